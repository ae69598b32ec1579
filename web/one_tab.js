// One game at a time: of the site's tabs, exactly one runs the game; the
// others only say where it is. pnOneTab(run, refuse) calls exactly one of
// them, once.
//  - With the browser's locks (pages from https or localhost) the tab that
//    holds the lock runs the game, for as long as it lives.
//  - Without them (plain http from another computer) the tabs hold an
//    election over a broadcast channel: each new tab announces itself with
//    a random number and listens for a while. A tab that hears a running
//    game, or a rival with a smaller number, gives way; the others run. A
//    running game answers every newcomer, and a tab that decides to run
//    says so at once, so that rivals still listening give way too. Two tabs
//    opened in the same instant both hear each other's number, and only
//    the smaller one runs.
window.pnOneTab = function (run, refuse) {
  if (navigator.locks) {
    navigator.locks.request('pummelnest', {ifAvailable: true}, function (lock) {
      if (!lock) return refuse();
      run();
      // held while the page lives
      return new Promise(function () {});
    });
    return;
  }
  if (!window.BroadcastChannel) return run();
  var listenMs = 400;
  var channel = new BroadcastChannel('pummelnest');
  var me = randomNumber();
  var state = 'listening';
  var heardRunning = false, smallerRival = false;
  channel.onmessage = function (e) {
    var m = e.data || {};
    if (m.type === 'running') heardRunning = true;
    if (m.type === 'claim') {
      if (state === 'running') channel.postMessage({type: 'running'});
      else if (m.number < me) smallerRival = true;
    }
  };
  channel.postMessage({type: 'claim', number: me});
  setTimeout(function () {
    if (heardRunning || smallerRival) {
      state = 'refused';
      channel.close();
      return refuse();
    }
    state = 'running';
    channel.postMessage({type: 'running'});
    run();
  }, listenMs);

  // 52 random bits, as a number that two tabs compare alike
  function randomNumber() {
    var words = new Uint32Array(2);
    (window.crypto || {getRandomValues: function (a) { a[0] = Math.random() * 4294967296; a[1] = Math.random() * 4294967296; return a; }})
      .getRandomValues(words);
    return (words[0] & 0xFFFFF) * 4294967296 + words[1];
  }
};
