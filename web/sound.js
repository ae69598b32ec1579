// The game's sounds in the page's one audio context, made by the play tap
// (page.js) and kept for the page's life. Each sound comes whole (its
// samples, as the program read them) and is played as one buffer from the
// browser's audio thread. A new sound cuts off the one playing. After three
// seconds without sound the context is suspended, so that a quiet game costs
// the device nothing; the next sound resumes it. Out of sight the page is silent and
// goes on where it was when it is seen again. Loaded before the program
// (emcc --pre-js).
Module.pnSound = (function () {
  const restMs = 3000;
  let playing = null;  // the source playing, or null
  let restTimer = null;

  function context() { return window.pnAudio || null; }
  function visible() { return document.visibilityState !== 'hidden'; }

  function stop() {
    if (!playing) return;
    playing.onended = null;
    try { playing.stop(); } catch (e) { /* not started */ }
    playing.disconnect();
    playing = null;
  }
  function restLater() {
    clearTimeout(restTimer);
    restTimer = setTimeout(() => {
      const sound = context();
      if (!playing && sound && sound.state === 'running') sound.suspend();
    }, restMs);
  }

  document.addEventListener('visibilitychange', () => {
    const sound = context();
    if (!sound) return;
    if (!visible()) {
      if (sound.state === 'running') sound.suspend();
    } else if (playing && sound.state === 'suspended') {
      sound.resume();
    }
  });

  // The samples of each channel as the numbers -1 … 1 an audio buffer holds.
  function toBuffer(sound, samples, format) {
    const size = format.sampleBytes, step = format.channels * size;
    const frames = Math.floor(samples.length / step);
    const buffer = sound.createBuffer(format.channels, Math.max(1, frames), format.rate);
    const view = new DataView(samples.buffer, samples.byteOffset, samples.length);
    const read = size === 1 ? (at) => (view.getUint8(at) - 128) / 128
      : size === 2 ? (at) => view.getInt16(at, true) / 32768
        : size === 3 ? (at) => ((view.getUint8(at) | view.getUint8(at + 1) << 8 | view.getInt8(at + 2) << 16)) / 8388608
          : format.floating ? (at) => view.getFloat32(at, true) : (at) => view.getInt32(at, true) / 2147483648;
    for (let c = 0; c < format.channels; c++) {
      const out = buffer.getChannelData(c);
      for (let i = 0, at = c * size; i < frames; i++, at += step) out[i] = read(at);
    }
    return buffer;
  }

  return {
    // Plays the samples (a view of the program's memory, read at once).
    play(samples, format, loop) {
      const sound = context();
      stop();
      clearTimeout(restTimer);
      if (!sound) return;
      // a suspended context takes the sound as it wakes
      if (sound.state === 'suspended' && visible()) sound.resume();
      let buffer;
      try {
        buffer = toBuffer(sound, samples, format);
      } catch (e) {
        // a rate this browser can't play: silence, as where no sound device is
        restLater();
        return;
      }
      const source = sound.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      source.connect(sound.destination);
      source.onended = () => {
        if (playing !== source) return;
        playing.disconnect();
        playing = null;
        restLater();
      };
      source.start();
      playing = source;
    },
  };
})();
