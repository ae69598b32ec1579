// The children's progress in the browser's own storage (IndexedDB): one
// record per file of the progress folder, as the game has always kept them
// there (database "/progress", store "FILE_DATA", key "/progress/m1.dat",
// value {timestamp: Date, mode, contents: Uint8Array}). Read once before the
// program starts, into the folder in memory; written after every save.
//  - A record that is no such file is set aside (copied into a database of
//    its own) and read as nothing won; the next save of that file replaces it.
//  - Storage the page can't reach (none at all, refused, too small, or not
//    answering) leaves the game playing without keeping progress: the start
//    screen tells a parent, and nothing is ever written over what may be
//    stored.
//  - A save that fails is told to the program once per visit (its error box
//    names the file, as on the desktop); the game goes on.
//  - A parent's file of the progress (parents.js) replaces all stored files
//    at once; the program then writes nothing more, and the page is loaded
//    anew to read them.
// Loaded before the program (emcc --pre-js), after game.js.
Module.pnStorage = (function () {
  const database = '/progress', store = 'FILE_DATA', version = 21, folder = '/progress';
  const asideDatabase = 'pummelnest-set-aside';
  const largest = 64 * 1024;
  const fileMode = 33152;  // 0100600: a file readable by its owner only, as the game makes them
  const patienceMs = 5000;
  let db = null;
  const stored = new Map();  // file name -> the bytes last stored
  let failedFile = null;
  let told = false;
  let replaced = false;
  let loadEnded;
  const loaded = new Promise((resolve) => { loadEnded = resolve; });

  function inTime(promise, what) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(what + ': no answer')), patienceMs);
      promise.then((v) => { clearTimeout(timer); resolve(v); }, (e) => { clearTimeout(timer); reject(e); });
    });
  }

  function request(r) {
    return new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = (e) => { e.preventDefault(); reject(r.error || new Error('refused')); };
    });
  }

  function finished(t) {
    return new Promise((resolve, reject) => {
      t.oncomplete = () => resolve();
      t.onerror = (e) => { e.preventDefault(); reject(t.error || new Error('refused')); };
      t.onabort = () => reject(t.error || new Error('aborted'));
    });
  }

  function open() {
    return new Promise((resolve, reject) => {
      const r = window.indexedDB.open(database, version);
      r.onupgradeneeded = () => {
        const files = r.result.objectStoreNames.contains(store) ? r.transaction.objectStore(store) : r.result.createObjectStore(store);
        if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', {unique: false});
      };
      r.onblocked = () => reject(new Error('blocked by another page'));
      request(r).then(resolve, reject);
    });
  }

  // The record's file, or null where it is no file of the progress folder.
  function fileOf(key, value) {
    if (typeof key !== 'string' || !key.startsWith(folder + '/')) return null;
    const name = key.slice(folder.length + 1);
    if (!/^[A-Za-z0-9._-]{1,64}$/.test(name) || name === '.' || name === '..') return null;
    if (!value || !(value.timestamp instanceof Date) || isNaN(value.timestamp.getTime())) return null;
    if (!(value.contents instanceof Uint8Array) || value.contents.length > largest) return null;
    return {name, contents: value.contents};
  }

  async function readAll() {
    const records = [];
    const t = db.transaction([store], 'readonly');
    await new Promise((resolve, reject) => {
      const cursor = t.objectStore(store).openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) return resolve();
        records.push({key: c.key, value: c.value});
        c.continue();
      };
      cursor.onerror = (e) => { e.preventDefault(); reject(cursor.error); };
    });
    return records;
  }

  async function setAside(damaged) {
    const r = window.indexedDB.open(asideDatabase, 1);
    r.onupgradeneeded = () => r.result.createObjectStore('records', {autoIncrement: true});
    const aside = await request(r);
    const t = aside.transaction(['records'], 'readwrite');
    for (const d of damaged) t.objectStore('records').add({key: String(d.key), value: d.value, setAside: new Date()});
    await finished(t);
    aside.close();
  }

  async function load() {
    FS.mkdir(folder);
    db = await inTime(open(), 'opening the progress');
    const damaged = [];
    // (no destructuring in loops here: the build's optimizer can't read it)
    for (const record of await inTime(readAll(), 'reading the progress')) {
      if (record.key === folder) continue;  // the folder's own record
      const file = fileOf(record.key, record.value);
      if (!file) {
        if (typeof record.key === 'string' && record.key.startsWith(folder + '/')) damaged.push(record);
        continue;
      }
      FS.writeFile(folder + '/' + file.name, file.contents);
      stored.set(file.name, file.contents);
    }
    if (damaged.length) {
      console.warn('Pummelnest: ' + damaged.length + ' damaged progress record(s) set aside:', damaged.map((d) => d.key));
      await inTime(setAside(damaged), 'setting damaged records aside').catch((e) => console.warn('Pummelnest: not set aside:', e));
    }
  }

  function same(a, b) {
    return a && b && a.length === b.length && a.every((v, i) => v === b[i]);
  }

  async function write() {
    const files = [];
    for (const name of FS.readdir(folder)) {
      const path = folder + '/' + name;
      if (name === '.' || name === '..' || !FS.isFile(FS.stat(path).mode)) continue;
      const contents = FS.readFile(path);
      if (!same(stored.get(name), contents)) files.push({name, contents, stat: FS.stat(path)});
    }
    if (!files.length) return;
    try {
      const t = db.transaction([store], 'readwrite');
      for (const f of files)
        t.objectStore(store).put({timestamp: new Date(f.stat.mtime), mode: f.stat.mode, contents: f.contents}, folder + '/' + f.name);
      await inTime(finished(t), 'storing the progress');
      for (const f of files) stored.set(f.name, f.contents);
    } catch (e) {
      console.warn('Pummelnest: the progress could not be stored:', e);
      if (!failedFile) failedFile = files[0].name;
      Module.pn.wakeNow();
    }
  }

  return {
    usable: false,
    // Reads the stored progress into the folder; never fails: storage the
    // page can't reach leaves the folder empty and the storage unused.
    async load() {
      try {
        await load();
        this.usable = true;
      } catch (e) {
        console.warn('Pummelnest: the progress can\'t be kept in this browser:', e);
        db = null;
        if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
        for (const name of FS.readdir(folder)) if (name !== '.' && name !== '..') FS.unlink(folder + '/' + name);
        stored.clear();
        this.usable = false;
      }
      if (!this.usable && window.pnStart) window.pnStart.cannotKeep();
      loadEnded();
    },
    // Writes the files that changed since they were last stored.
    save() {
      return this.usable && !replaced ? write() : Promise.resolve();
    },
    // The stored files of the progress (a Map of name -> bytes) once they
    // have been read; null where the storage can't be used.
    async files() {
      await loaded;
      if (!this.usable) return null;
      const files = new Map();
      for (const record of await inTime(readAll(), 'reading the progress')) {
        const file = record.key !== folder && fileOf(record.key, record.value);
        if (file) files.set(file.name, file.contents);
      }
      return files;
    },
    // Replaces every stored file of the progress by these (a Map of name ->
    // bytes) in one transaction: all of them, or where that fails (an
    // exception) nothing. False, with nothing written, where the storage
    // can't be used. Once replaced, the program's own files are never
    // written over them: the page is to be loaded anew.
    async replace(files) {
      await loaded;
      if (!this.usable) return false;
      replaced = true;
      let t = null;
      try {
        t = db.transaction([store], 'readwrite');
        const records = t.objectStore(store);
        records.delete(IDBKeyRange.bound(folder + '/', folder + '0', false, true));
        files.forEach((contents, name) => records.put({timestamp: new Date(), mode: fileMode, contents}, folder + '/' + name));
        await inTime(finished(t), 'replacing the progress');
        return true;
      } catch (e) {
        replaced = false;
        try { t.abort(); } catch (ignored) { /* ended already */ }
        throw e;
      }
    },
    // The file whose save failed, once per visit; null otherwise.
    takeFailure() {
      if (!failedFile || told) return null;
      told = true;
      return failedFile;
    },
  };
})();
