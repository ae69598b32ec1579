// The game's sounds in the page's one audio context, made by the play tap
// (page.js) and kept for the page's life. Each sound comes whole (a WAV
// file), is decoded by the browser and played as one buffer from the
// browser's audio thread. A new sound cuts off the one playing, also while
// the one before it is still being decoded. After three seconds without
// sound the context is suspended, so that a quiet game costs the device
// nothing; the next sound resumes it. Out of sight the page is silent and
// goes on where it was when it is seen again. Loaded before the program
// (emcc --pre-js).
Module.pnSound = (function () {
  const restMs = 3000;
  let playing = null;  // the source playing, or null
  let asked = 0;  // the number of the latest sound asked for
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

  return {
    play(bytes, loop) {
      const sound = context();
      const number = ++asked;
      stop();
      clearTimeout(restTimer);
      if (!sound) return;
      if (sound.state === 'suspended' && visible()) sound.resume();
      sound.decodeAudioData(bytes.buffer).then((buffer) => {
        if (number !== asked) return;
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
      }, () => { if (number === asked) restLater(); });
    },
  };
})();
