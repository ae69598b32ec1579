// The page around the game: the start screen and its play button, one game
// at a time (one_tab.js), the whole screen on a tablet, the sign to turn an
// upright phone, and a word for a parent where the progress can't be kept.
// The program is loaded only in the tab that runs the game; its files are
// the ones index.html names (by their checksum). A new version of the site
// is taken only here, on the start screen (updates.js).
(function () {
  var startScreen = document.getElementById('start'), canvas = document.getElementById('canvas');
  var noStore = document.getElementById('nostore'), coming = document.getElementById('coming');
  var files = window.pnFiles = JSON.parse(document.querySelector('meta[name="pn-files"]').content);

  // no long-press menu anywhere on the page
  document.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // On a tablet or a phone the game takes the whole screen from the play
  // tap on, where the browser lets a page do so; the browser's own gesture
  // leaves it. (With a keyboard, Esc is the game's own key: the browser
  // would take the first one to leave full screen.)
  function askFullScreen() {
    if (!(navigator.maxTouchPoints > 0) || document.fullscreenElement || document.webkitFullscreenElement) return;
    var page = document.documentElement;
    try {
      var asked = page.requestFullscreen ? page.requestFullscreen({navigationUI: 'hide'})
                : page.webkitRequestFullscreen ? page.webkitRequestFullscreen() : null;
      if (asked && asked.catch) asked.catch(function () {});
    } catch (e) { /* refused: the game plays in the page as it is */ }
  }

  // Held upright where turning the device would show the game much larger,
  // a picture above the game shows the device being turned; it goes once
  // the device is turned. The game's shape (631 × 424) makes the gain of
  // turning a phone at most 1.49 times; a tablet's is about 1.3.
  var turn = document.getElementById('turn');
  function updateTurn() {
    var w = window.innerWidth, h = window.innerHeight;
    var now = Math.min(w / 631, h / 424), turned = Math.min(h / 631, w / 424);
    var wanted = !canvas.hidden && turned >= 1.4 * now;
    if (wanted) turn.style.height = Math.max(0, (h - 424 * now) / 2) + 'px';
    turn.hidden = !wanted;
  }
  window.addEventListener('resize', updateTurn);
  new MutationObserver(updateTurn).observe(canvas, {attributes: true, attributeFilter: ['hidden']});

  // The page's one sound context, made at once (making one takes the
  // browser a while) and silent until the play tap lets it play.
  function makeSoundContext() {
    var Context = window.AudioContext || window.webkitAudioContext;
    try {
      if (Context) window.pnAudio = new Context();
    } catch (e) { /* no sound device: the game plays silently */ }
  }
  makeSoundContext();

  window.Module = {
    canvas: canvas,
    locateFile: function (name) { return files[name] || name; },
  };
  // The start screen's click: the program may not be there yet, so the
  // click is kept for it. The page's sound context (sound.js) is let play here,
  // as browsers let a page play sound only after a visitor's action.
  var start = window.pnStart = {
    clicked: false,
    waiter: null,
    // Told by storage.js, once: on the start screen until the play tap, or
    // for a while over the game where the tap came first.
    cannotKeep: function () {
      noStore.hidden = false;
      if (start.played) setTimeout(function () { noStore.hidden = true; }, 8000);
    },
    played: false,
    // The sign that the game is coming, drawn without words: from the play
    // tap until the game's first frame, and while it waits for its files.
    showComing: function (on) { if (coming.hidden === on) coming.hidden = !on; },
  };
  document.getElementById('play').addEventListener('click', function () {
    askFullScreen();
    // The children's progress is kept even where the browser makes room
    // (it may clear a site's storage otherwise), where the browser agrees.
    if (!start.played && navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    if (!window.pnAudio) makeSoundContext();
    if (window.pnAudio && window.pnAudio.state === 'suspended') window.pnAudio.resume();
    startScreen.hidden = true;
    noStore.hidden = true;
    canvas.hidden = false;
    start.showComing(true);
    start.played = true;
    start.clicked = true;
    if (start.waiter) start.waiter();
  });

  pnOneTab(function () {
    var script = document.createElement('script');
    script.src = files['pummelnest.js'];
    document.body.appendChild(script);
  }, function () {
    startScreen.hidden = true;
    document.getElementById('busy').hidden = false;
  });
})();
