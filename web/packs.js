// The game's pictures and sounds come in two packs (web/make_site.py): the
// start pack (the font, the pictures, the intro's tune) before the program
// starts, the rest pack (the other sounds) as soon as the program runs, so
// that it has come while the intro plays. A sound asked for before then is
// waited for, with the page's sign that the game is coming. A pack that
// could not be fetched is tried again. Loaded before the program (emcc
// --pre-js).
Module.pnPacks = (function () {
  const retryMs = 2000;
  let rest = null;  // the rest pack's fetch, while it runs
  let restHere = false;

  function fetchPack(name) {
    return fetch(window.pnFiles[name], {credentials: 'same-origin'}).then((response) => {
      if (!response.ok) throw new Error(`${name}: ${response.status}`);
      return response.arrayBuffer();
    });
  }
  // 'PNPK', the header's length, the header ([[path, size], ...]), the files
  function unpack(buffer) {
    const view = new DataView(buffer);
    if (buffer.byteLength < 8 || view.getUint32(0) !== 0x504e504b) throw new Error('not a pack');
    const headerSize = view.getUint32(4, true);
    const files = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 8, headerSize)));
    let at = 8 + headerSize;
    for (const file of files) {
      const path = file[0], size = file[1];
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, new Uint8Array(buffer, at, size));
      at += size;
    }
  }
  function whenFetched(name) {
    return fetchPack(name).then(unpack).catch((e) => {
      console.warn(`pummelnest: ${e.message}; trying again`);
      return new Promise((again) => setTimeout(again, retryMs)).then(() => whenFetched(name));
    });
  }

  return {
    loadStart() { return whenFetched('start.pack'); },
    fetchRest() {
      if (!rest && !restHere) {
        rest = whenFetched('rest.pack').then(() => {
          restHere = true;
          rest = null;
          if (window.pnKeepFiles) window.pnKeepFiles();
        });
      }
      return rest || Promise.resolve();
    },
    pending() { return !restHere; },
    // The program waits here for a file of the rest pack.
    awaitRest() {
      window.pnStart.showComing(true);
      return this.fetchRest().then(() => window.pnStart.showComing(false));
    },
  };
})();
