// What the benchmark watches inside the page, put in before the page's own
// scripts run (page.evaluateOnNewDocument(installProbes)); it all lands in
// window.pnBench, on the page's performance.now() clock:
//  - puts: each putImageData on a canvas of the page (a frame of the
//    game), with whether that canvas was shown;
//  - inputs: each touchstart, mousedown and click, as a capturing listener
//    on the window sees it first;
//  - contexts, closes: sound contexts made and closed;
//  - callbacks, loud: each ScriptProcessorNode callback of the page, and
//    those that handed anything but silence to the output;
//  - starts: each AudioBufferSourceNode started, with the context's time
//    and the time it was started for.
// It only looks: every call goes on to the browser's own.
export function installProbes() {
  const limit = 200000;
  const keep = (list, item) => list.length < limit && list.push(item);
  const probe = window.pnBench = {puts: [], shown: [], inputs: [], contexts: [], closes: 0, callbacks: [], loud: [], starts: [],
                                  bufferFrames: 0, sampleRate: 0};

  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    const result = put.apply(this, args);
    // a canvas outside the page is no frame (the toolkit makes cursors so)
    if (this.canvas.isConnected) {
      keep(probe.puts, performance.now());
      keep(probe.shown, !this.canvas.hidden);
    }
    return result;
  };

  for (const type of ['touchstart', 'mousedown', 'click'])
    window.addEventListener(type, () => keep(probe.inputs, {type, t: performance.now()}), {capture: true, passive: true});

  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Context = window[name];
    if (!Context || Context.pnCounted) continue;
    const Counted = function (...args) {
      const context = new Context(...args);
      probe.contexts.push(context);
      return context;
    };
    Counted.prototype = Context.prototype;
    Counted.pnCounted = true;
    window[name] = Counted;
    const close = Context.prototype.close;
    Context.prototype.close = function (...args) {
      probe.closes++;
      return close.apply(this, args);
    };
  }

  // The game's handler of a ScriptProcessorNode runs inside ours, which
  // then looks at what it wrote.
  const Base = window.BaseAudioContext || window.AudioContext;
  if (Base && Base.prototype.createScriptProcessor) {
    const create = Base.prototype.createScriptProcessor;
    const handlerSlot = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
    Base.prototype.createScriptProcessor = function (...args) {
      const node = create.apply(this, args);
      probe.bufferFrames = node.bufferSize;
      probe.sampleRate = this.sampleRate;
      let handler = null;
      const watched = function (event) {
        if (handler) handler.call(this, event);
        const now = performance.now();
        keep(probe.callbacks, now);
        const samples = event.outputBuffer.getChannelData(0);
        for (let i = 0; i < samples.length; i++) {
          if (samples[i] !== 0) {
            keep(probe.loud, now);
            break;
          }
        }
      };
      Object.defineProperty(node, 'onaudioprocess', {
        configurable: true,
        get: () => handler,
        set: (h) => {
          handler = h;
          handlerSlot.set.call(node, h ? watched : null);
        },
      });
      return node;
    };
  }

  if (window.AudioBufferSourceNode) {
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (when = 0, ...rest) {
      keep(probe.starts, {t: performance.now(), now: this.context.currentTime, when,
                          seconds: this.buffer ? this.buffer.duration : 0});
      return start.call(this, when, ...rest);
    };
  }

  // When the page last handed sound to the output (or will have ended a
  // buffer it started), on the performance.now() clock; -Infinity for never.
  probe.lastSound = () => {
    let last = probe.loud.length ? probe.loud[probe.loud.length - 1] : -Infinity;
    for (const s of probe.starts) last = Math.max(last, s.t + (Math.max(0, s.when - s.now) + s.seconds) * 1000);
    return last;
  };
  // The first frame, loud callback and buffer started after time t.
  probe.after = (t) => {
    const i = probe.puts.findIndex((p) => p > t);
    const start = probe.starts.find((s) => s.t > t);
    return {
      put: i < 0 ? null : probe.puts[i],
      shown: i < 0 ? null : probe.shown[i],
      loud: probe.loud.find((l) => l > t) ?? null,
      start: start ? {t: start.t, ahead: Math.max(0, start.when - start.now) * 1000} : null,
    };
  };
}
