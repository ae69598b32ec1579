// The file a parent keeps of the children's progress: the progress files of
// all seven figures in one small JSON text, to keep safe or to carry to
// another browser or device. It is written and read here; parents.js offers
// it on the start screen and storage.js keeps the progress.
//
//   {
//     "format": "pummelnest-spielstand",
//     "version": 1,
//     "saved": "2025-04-01T09:30:00.000Z",
//     "figures": {
//       "m1.dat": "MA0KMQ0KMA0K…",
//       …
//     },
//     "crc32": "5d1c0a2b"
//   }
//
//  - "figures" holds, for each figure that has a progress file (m1.dat for
//    the leftmost … m7.dat for the rightmost), the file's bytes in base64.
//    A figure left out has no file: it starts afresh. Each file is one the
//    game writes and reads: text lines each "0" or "1", each ended by CR LF,
//    LF or CR, at most 64 kB.
//  - "saved" tells when the file was made (ISO 8601, UTC); it is only shown.
//  - "crc32" is the CRC-32 (the one of zip and PNG) of the ASCII text
//    "pummelnest-spielstand 1\n", then the "saved" text and "\n", then a line
//    "NAME BASE64\n" for each figure in the order of their names: eight
//    lowercase hexadecimal digits.
// Nothing else may stand in it; the whole file is at most 64 kB. A file is
// taken whole or not at all.
window.pnProgressBackup = (function () {
  const format = 'pummelnest-spielstand', version = 1;
  const names = ['m1.dat', 'm2.dat', 'm3.dat', 'm4.dat', 'm5.dat', 'm6.dat', 'm7.dat'];
  const largest = 64 * 1024;
  const keys = ['format', 'version', 'saved', 'figures', 'crc32'];

  const crcTable = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    return c;
  });

  function crc32(text) {
    let c = 0xFFFFFFFF;
    for (let i = 0; i < text.length; i++) c = crcTable[(c ^ text.charCodeAt(i)) & 0xFF] ^ (c >>> 8);
    return ((c ^ 0xFFFFFFFF) >>> 0).toString(16).padStart(8, '0');
  }

  function checked(saved, figures) {
    let text = format + ' ' + version + '\n' + saved + '\n';
    for (const name of Object.keys(figures).sort()) text += name + ' ' + figures[name] + '\n';
    return crc32(text);
  }

  function toBase64(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i++) text += String.fromCharCode(bytes[i]);
    return btoa(text);
  }

  // The bytes, or null where the text is not base64 as toBase64 writes it.
  function fromBase64(text) {
    if (!/^[A-Za-z0-9+/]*={0,2}$/.test(text) || text.length % 4) return null;
    const decoded = atob(text);
    const bytes = Uint8Array.from(decoded, (c) => c.charCodeAt(0));
    return toBase64(bytes) === text ? bytes : null;
  }

  // Whether the bytes are a progress file as the game writes and reads it.
  function isProgressFile(bytes) {
    if (bytes.length > largest) return false;
    let line = 0;  // the length of the line so far
    for (let i = 0; i < bytes.length; i++) {
      const b = bytes[i];
      if (b === 13 || b === 10) {
        if (line !== 1) return false;
        if (b === 13 && bytes[i + 1] === 10) i++;
        line = 0;
      } else if ((b === 48 || b === 49) && line === 0) {
        line = 1;
      } else {
        return false;
      }
    }
    return line === 0;
  }

  // A file that is refused: `reason` is 'foreign' (no such file, or one
  // that does not hold what it should), 'damaged' (its check does not
  // match) or 'newer' (a later version of the format).
  function refused(reason) {
    const e = new Error('refused: ' + reason);
    e.reason = reason;
    return e;
  }

  function isObject(value) {
    return value !== null && typeof value === 'object' && !Array.isArray(value);
  }

  return {
    names,
    largest,
    isProgressFile,
    // The file's name for a save on this day (the local date).
    fileName(date) {
      const two = (n) => String(n).padStart(2, '0');
      return `pummelnest-spielstand-${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())}.json`;
    },
    // The file's text for the figures' files (a Map of name -> bytes).
    write(files, date) {
      const figures = {};
      for (const name of names) if (files.has(name)) figures[name] = toBase64(files.get(name));
      const saved = date.toISOString();
      return JSON.stringify({format, version, saved, figures, crc32: checked(saved, figures)}, null, 2) + '\n';
    },
    // The figures' files (a Map of name -> bytes) from the file's bytes;
    // throws an error whose `reason` tells why a file is refused.
    read(bytes) {
      if (bytes.length > largest) throw refused('foreign');
      let text;
      try {
        text = new TextDecoder('utf-8', {fatal: true}).decode(bytes);
      } catch (e) {
        throw refused('foreign');
      }
      // a file that names the format but is no longer whole was damaged
      const broken = refused(text.includes('"' + format + '"') ? 'damaged' : 'foreign');
      let file;
      try {
        file = JSON.parse(text);
      } catch (e) {
        throw broken;
      }
      if (!isObject(file) || file.format !== format) throw broken;
      if (Number.isInteger(file.version) && file.version > version) throw refused('newer');
      const shaped = file.version === version && Object.keys(file).length === keys.length && keys.every((k) => k in file) &&
                     typeof file.saved === 'string' && /^[0-9A-Za-z:.+-]{1,40}$/.test(file.saved) &&
                     isObject(file.figures) && Object.values(file.figures).every((v) => typeof v === 'string') &&
                     typeof file.crc32 === 'string' && /^[0-9a-f]{8}$/.test(file.crc32);
      if (!shaped || checked(file.saved, file.figures) !== file.crc32) throw broken;
      // whole: from here on only a file made elsewhere is refused
      const files = new Map();
      for (const name of Object.keys(file.figures)) {
        const contents = names.includes(name) ? fromBase64(file.figures[name]) : null;
        if (!contents || !isProgressFile(contents)) throw refused('foreign');
        files.set(name, contents);
      }
      return files;
    },
  };
})();
