// The site's versions, kept by the service worker (sw.js). A new version
// found on the server is fetched in the background and waits; this page
// lets it take over only while its start screen shows (when it is loaded,
// and again after a game) and a parent's panel is not open on it, then
// loads itself anew in the new version. A game is never broken off for it,
// and a returning player has it at the latest on the second visit after it
// was put on the server.
(function () {
  if (!('serviceWorker' in navigator)) return;
  var startScreen = document.getElementById('start'), parents = document.getElementById('parents-panel');
  var registration = null, taking = false;

  // Only a page of an earlier version has a new one to take: on a first
  // visit the worker takes the page by itself.
  function take() {
    if (taking || !registration || !registration.waiting || !navigator.serviceWorker.controller || startScreen.hidden ||
        (parents && !parents.hidden)) return;
    taking = true;
    registration.waiting.postMessage('take');
  }
  navigator.serviceWorker.addEventListener('controllerchange', function () {
    if (taking) location.reload();
  });
  navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).then(function (r) {
    registration = r;
    take();
    r.addEventListener('updatefound', function () {
      var coming = r.installing;
      if (coming) coming.addEventListener('statechange', function () { if (coming.state === 'installed') take(); });
    });
  }).catch(function () { /* no worker: the page works, only not without a network */ });

  // The start screen again after a game: a version found meanwhile is taken,
  // and the server is asked for a newer one.
  new MutationObserver(function () {
    if (startScreen.hidden || !registration) return;
    take();
    registration.update().catch(function () {});
  }).observe(startScreen, {attributes: true, attributeFilter: ['hidden']});
  if (parents) new MutationObserver(take).observe(parents, {attributes: true, attributeFilter: ['hidden']});

  // The page has every file of its version (packs.js): the worker keeps
  // those it didn't see pass.
  window.pnKeepFiles = function () {
    navigator.serviceWorker.ready.then(function (r) { if (r.active) r.active.postMessage('keep'); });
  };
})();
