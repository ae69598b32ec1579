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
//    the smaller one runs. A busy machine may deliver that news late, so
//    a tab that decided to run still writes its number in the browser's
//    database, in one transaction that reads first: of tabs that decided
//    within a moment of one another, only the first to write runs.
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
  function giveWay() {
    state = 'refused';
    channel.close();
    refuse();
  }
  setTimeout(function () {
    if (heardRunning || smallerRival) return giveWay();
    state = 'deciding';
    firstToWrite(me, function (first) {
      if (!first || heardRunning) return giveWay();
      state = 'running';
      channel.postMessage({type: 'running'});
      run();
    });
  }, listenMs);

  // Whether this tab is the first of those deciding now to write its
  // number; where the browser keeps no database for the page, the channel
  // alone decides. The number stays a moment (and goes with the page).
  function firstToWrite(number, done) {
    var answered = false;
    function answer(first) {
      if (!answered) done(first);
      answered = true;
    }
    var momentMs = 1500;
    try {
      var open = indexedDB.open('pummelnest-one-tab', 1);
      open.onupgradeneeded = function () { open.result.createObjectStore('decided'); };
      open.onerror = function () { answer(true); };
      open.onsuccess = function () {
        var db = open.result, first = true;
        var t = db.transaction('decided', 'readwrite'), store = t.objectStore('decided');
        var read = store.get('tab');
        read.onsuccess = function () {
          var other = read.result;
          if (other && other.number !== number && Math.abs(Date.now() - other.at) < momentMs) first = false;
          else store.put({number: number, at: Date.now()}, 'tab');
        };
        t.oncomplete = function () {
          answer(first);
          if (!first) return;
          window.addEventListener('pagehide', function () {
            try { db.transaction('decided', 'readwrite').objectStore('decided').delete('tab'); } catch (e) { /* gone */ }
          });
        };
        t.onabort = function () { answer(true); };
      };
    } catch (e) {
      answer(true);
    }
  }

  // 52 random bits, as a number that two tabs compare alike
  function randomNumber() {
    var words = new Uint32Array(2);
    (window.crypto || {getRandomValues: function (a) { a[0] = Math.random() * 4294967296; a[1] = Math.random() * 4294967296; return a; }})
      .getRandomValues(words);
    return (words[0] & 0xFFFFF) * 4294967296 + words[1];
  }
};
