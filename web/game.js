// The page's side of the game: the canvas, waiting for input, the start
// screen, and writing the progress through to the browser's storage
// (storage.js). Loaded before the program (emcc --pre-js); the page
// (index.html, page.js) starts it.
Module.pn = (function () {
  const canvas = document.getElementById('canvas');
  let context = null;
  let wake = null;
  const start = window.pnStart;
  let saving = Promise.resolve();
  let saveQueued = false;

  function wakeSoon() {
    // a task of its own: SDL's own listeners see the event first
    if (wake) setTimeout(() => wake && wake(), 0);
  }
  for (const type of ['mousedown', 'mouseup', 'mousemove', 'touchstart', 'touchmove', 'touchend', 'touchcancel',
                      'keydown', 'keyup', 'wheel', 'resize', 'visibilitychange', 'focus', 'blur']) {
    window.addEventListener(type, wakeSoon, {capture: true, passive: true});
  }

  // What was saved is in the browser's storage before the page may be closed.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') Module.pn.saveStorage();
  });

  // The page's size, read anew only when it changes: reading it on every
  // turn of the game's loop costs the page a style check each time.
  let viewport = null;
  window.addEventListener('resize', () => { viewport = null; });

  return {
    viewport() {
      if (!viewport) viewport = [Math.max(1, Math.floor(window.innerWidth)), Math.max(1, Math.floor(window.innerHeight))];
      return viewport;
    },
    // A pixel of the canvas for each of the screen's: on a high-density
    // screen the canvas has more pixels than its CSS size.
    sizeCanvas(width, height, cssWidth, cssHeight) {
      canvas.width = width;
      canvas.height = height;
      canvas.style.width = cssWidth + 'px';
      canvas.style.height = cssHeight + 'px';
      this.ratio = width / cssWidth;
      context = canvas.getContext('2d', {alpha: false});
    },
    putPixels(frame, width, height, x, y, w, h) {
      if (start.played) start.showComing(false);
      const pixels = new Uint8ClampedArray(HEAPU8.buffer, frame, width * height * 4);
      context.putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
    },
    // What the program waits for now ('input' in its loop, 'sound' while a
    // sound is waited for, '' while it runs) and how often it came back to
    // its loop: the tests read both to know when the game has answered.
    waiting: '',
    turns: 0,
    // Where the game window and the pad lie, in canvas pixels; the tests
    // divide by the ratio for CSS pixels.
    layout: null,
    ratio: 1,
    // the text of the error box that is up, '' for none (for the tests)
    box: '',
    waitForInput(timeoutMs, forSound) {
      this.waiting = forSound ? 'sound' : 'input';
      if (!forSound) this.turns++;
      return new Promise((resolve) => {
        let timer = null;
        wake = () => {
          wake = null;
          Module.pn.waiting = '';
          if (timer !== null) clearTimeout(timer);
          resolve();
        };
        if (timeoutMs >= 0) timer = setTimeout(wake, timeoutMs);
      });
    },
    awaitStart() {
      if (!start.clicked) {
        document.getElementById('start').hidden = false;
        canvas.hidden = true;
      }
      return new Promise((resolve) => {
        const go = () => {
          start.waiter = null;
          start.clicked = false;
          resolve();
        };
        if (start.clicked) go();
        else start.waiter = go;
      });
    },
    saveStorage() {
      if (saveQueued) return;
      saveQueued = true;
      saving = saving.then(() => {
        saveQueued = false;
        return Module.pnStorage.save();
      });
    },
    awaitStorage() {
      return saving;
    },
    // The name of the progress file whose save failed, once per visit.
    takeStorageFailure() {
      return Module.pnStorage.takeFailure();
    },
    // Wakes the waiting program at once, for news of the page's own.
    wakeNow() {
      wakeSoon();
    },
  };
})();

// The start pack and the stored progress are read before the program starts;
// the rest pack is fetched as soon as it runs.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  // the tests play at a faster clock: they set this before the page runs
  if (window.pnClockRate) ENV.PUMMELNEST_CLOCK_RATE = String(window.pnClockRate);
  addRunDependency('start pack');
  Module.pnPacks.loadStart().then(() => removeRunDependency('start pack'));
  addRunDependency('progress');
  Module.pnStorage.load().then(() => removeRunDependency('progress'));
});
Module.onRuntimeInitialized = () => Module.pnPacks.fetchRest();
