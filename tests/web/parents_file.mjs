// The parents' corner of the start screen, in headless chromium:
//  - only the sign held for two seconds opens the panel: a tap, a press
//    of one second, a press moved off the sign, a press elsewhere do not;
//    by the mouse on a laptop's page and by a finger on a tablet's;
//  - "Spielstand sichern" downloads one file that holds every stored
//    figure's file byte for byte, checked by a CRC-32 as zip's;
//  - in a fresh browser profile "Spielstand laden" stores exactly those
//    files, the page starts anew and the figure's reward stands on the shelf;
//  - a damaged file, a picture, JSON of another shape, an unknown figure, a
//    figure's file that is no progress file, a file too large, a newer
//    version and a file that can't be read are refused in German, and the
//    stored progress stays byte for byte as it was;
//  - where the browser keeps nothing, a save says there is nothing to save.
// Set E2E_SHOTS to a folder to keep screenshots.
// Usage: node parents_file.mjs SITE_FOLDER
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {GameView, chooseFigure, escapeIntro, fail, freshPage, reddish, serve, sleep, startBrowser, storedFile} from './site.mjs';

const site = await serve(process.argv[2] || fail('usage: parents_file.mjs SITE_FOLDER'));
const laptop = {width: 1280, height: 800};
const tablet = {width: 1024, height: 768, deviceScaleFactor: 2, hasTouch: true, isMobile: true, isLandscape: true};
const browser = await startBrowser(laptop.width, laptop.height);
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pn-parents-'));
const downloads = path.join(folder, 'downloads'), made = path.join(folder, 'made');
fs.mkdirSync(downloads);
fs.mkdirSync(made);
const lines = (...wins) => wins.map((w) => `${w}\r\n`).join('') + '0\r\n'.repeat(13 - wins.length);
// the leftmost figure has won the shape puzzle, the fourth three games
const progress = {'m1.dat': lines(0, 1), 'm2.dat': lines(), 'm3.dat': lines(), 'm4.dat': lines(1, 1, 1), 'm5.dat': lines(),
                  'm6.dat': lines(), 'm7.dat': lines()};
const unchanged = 'Es wurde nichts geändert.';

async function begin(page) {
  await page.goto(site.url, {waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.calledRun, {timeout: 30000}).catch(() => fail('the program did not start'));
}

// Stores the files as the game keeps them, before the page runs.
async function storeProgress(page, files) {
  await page.goto(site.url + 'sw.js');
  await page.evaluate((files) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/progress', 21);
    open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    open.onsuccess = () => {
      const t = open.result.transaction('FILE_DATA', 'readwrite');
      for (const [name, text] of Object.entries(files))
        t.objectStore('FILE_DATA').put({timestamp: new Date(), mode: 33152, contents: new TextEncoder().encode(text)}, '/progress/' + name);
      t.oncomplete = () => { open.result.close(); resolve(); };
      t.onerror = () => reject(t.error);
    };
    open.onerror = () => reject(open.error);
  }), files);
}

// Every stored record of the progress, its bytes and all.
const storedRecords = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const open = indexedDB.open('/progress');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    if (!open.result.objectStoreNames.contains('FILE_DATA')) return resolve('');
    const t = open.result.transaction('FILE_DATA'), files = t.objectStore('FILE_DATA');
    const [keys, values] = [files.getAllKeys(), files.getAll()];
    t.oncomplete = () => resolve(JSON.stringify(keys.result.map((k, i) => [k, values.result[i].mode, Array.from(values.result[i].contents || [])])));
    t.onerror = () => reject(t.error);
  };
}));

const panelOpen = (page) => page.evaluate(() => !document.getElementById('parents-panel').hidden);
const message = (page) => page.evaluate(() => document.getElementById('parents-message').textContent);

async function shot(page, name) {
  if (process.env.E2E_SHOTS) await page.screenshot({path: path.join(process.env.E2E_SHOTS, `parents-${name}.png`)});
}

// The middle of the sign, and how far its ring has filled (0 … 1).
async function sign(page) {
  return page.evaluate(() => {
    const r = document.getElementById('parents').getBoundingClientRect();
    const offset = parseFloat(getComputedStyle(document.querySelector('#parents .hold')).strokeDashoffset);
    return {x: r.left + r.width / 2, y: r.top + r.height / 2, filled: 1 - offset / 132};
  });
}

// A press of the mouse or a finger at (x, y) for `ms`, moved to `moveTo`
// halfway where given; whether the panel was open at the end.
async function press(page, {x, y, ms, touch = false, moveTo = null, during = async () => {}}) {
  if (touch) {
    await page.touchscreen.touchStart(x, y);
  } else {
    await page.mouse.move(x, y);
    await page.mouse.down();
  }
  await sleep(ms / 2);
  if (moveTo && touch) await page.touchscreen.touchMove(...moveTo);
  else if (moveTo) await page.mouse.move(...moveTo, {steps: 5});
  await during();
  await sleep(ms / 2);
  const open = await panelOpen(page);
  if (touch) await page.touchscreen.touchEnd();
  else await page.mouse.up();
  return open;
}

// Picks the file in the panel's chooser; returns the panel's answer.
async function loadFile(page, file, {touch = false} = {}) {
  const [chooser] = await Promise.all([page.waitForFileChooser({timeout: 5000}), touch ? page.tap('#parents-load') : page.click('#parents-load')]);
  await chooser.accept([file]);
  await page.waitForFunction(() => document.getElementById('parents-message').textContent !== '', {timeout: 5000})
    .catch(() => fail(`the panel said nothing on loading ${path.basename(file)}`));
  return message(page);
}

// CRC-32 as zip and PNG have it, of the text's UTF-8 bytes: the test's own,
// apart from the page's (Debian's Node has no zlib.crc32 yet).
function crc32(text) {
  let crc = 0xFFFFFFFF;
  for (const byte of Buffer.from(text, 'utf8')) {
    crc ^= byte;
    for (let k = 0; k < 8; k++) crc = crc & 1 ? (crc >>> 1) ^ 0xEDB88320 : crc >>> 1;
  }
  return (crc ^ 0xFFFFFFFF) >>> 0;
}

// The file's text with a new check, as a file made by another program would carry.
function signed(file) {
  const names = Object.keys(file.figures).sort();
  const text = `${file.format} ${file.version}\n${file.saved}\n` + names.map((n) => `${n} ${file.figures[n]}\n`).join('');
  return JSON.stringify({...file, crc32: crc32(text).toString(16).padStart(8, '0')});
}

// Downloads of the profile's pages go to the downloads folder.
async function allowDownloads(context) {
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads, browserContextId: context.id});
}

async function waitForDownload(ms) {
  const end = Date.now() + ms;
  for (;;) {
    const done = fs.readdirSync(downloads).filter((f) => f.endsWith('.json'));
    if (done.length) return path.join(downloads, done[0]);
    if (Date.now() > end) fail('the save brought no download');
    await sleep(50);
  }
}

const started = Date.now();
const since = () => `${((Date.now() - started) / 1000).toFixed(1)} s`;
try {
  // A laptop's page with stored progress: the sign opens the panel only when held.
  let saved;
  {
    const {page, context, errors} = await freshPage(browser, {size: laptop, prepare: (p) => storeProgress(p, progress)});
    await allowDownloads(context);
    await begin(page);
    await shot(page, 'laptop-start');
    const {x, y} = await sign(page);
    const refused = [
      ['a tap on the sign', {x, y, ms: 100}],
      ['a press of one second', {x, y, ms: 1000, during: async () => {
        const {filled} = await sign(page);
        if (!(filled > 0.1 && filled < 0.5)) fail(`half a second into a press the ring is ${filled} filled`);
        await shot(page, 'laptop-hold');
      }}],
      ['a press of 2.4 s moved off the sign halfway', {x, y, ms: 2400, moveTo: [x - 150, y + 150]}],
      ['a press of 2.4 s beside the play button', {x: 200, y: 400, ms: 2400}],
    ];
    for (const [what, how] of refused) {
      if (await press(page, how)) fail(`${what} opened the parents' panel`);
      await sleep(300);
      if (await panelOpen(page)) fail(`${what} opened the parents' panel afterwards`);
      if ((await sign(page)).filled > 0.01) fail(`after ${what} the ring stays filled`);
    }
    await page.mouse.click(640, 30);
    if (await panelOpen(page)) fail('a click at the top opened the parents\' panel');
    if (!(await press(page, {x, y, ms: 2400}))) fail('a press of 2.4 s did not open the panel');
    console.log(`only the sign held for two seconds opens the panel, by the mouse (${since()})`);

    // Saved: one download that holds every figure's file as stored.
    await shot(page, 'laptop-panel');
    await page.click('#parents-save');
    const file = await waitForDownload(10000);
    if (!/^pummelnest-spielstand-\d{4}-\d\d-\d\d\.json$/.test(path.basename(file))) fail(`the save is named ${path.basename(file)}`);
    saved = fs.readFileSync(file, 'utf8');
    const kept = JSON.parse(saved);
    if (kept.format !== 'pummelnest-spielstand' || kept.version !== 1) fail(`the save names ${kept.format} ${kept.version}`);
    if (signed(kept) !== JSON.stringify(kept)) fail('the save\'s check is not the CRC-32 of its figures');
    const names = Object.keys(kept.figures).sort();
    if (names.join() !== Object.keys(progress).join()) fail(`the save holds ${names}`);
    for (const name of names) {
      const bytes = Buffer.from(kept.figures[name], 'base64');
      const stored = Buffer.from(await storedFile(page, name));
      if (!bytes.equals(stored) || stored.toString() !== progress[name]) fail(`the save's ${name} is ${JSON.stringify(bytes.toString())}`);
    }
    if (!/Gesichert/.test(await message(page))) fail(`after the save the panel says ${await message(page)}`);
    console.log(`the save downloads ${path.basename(file)} (${saved.length} bytes) with every figure's file (${since()})`);

    // What is refused changes nothing.
    const damaged = saved.replace(/("m1\.dat": ")(.)/, (_, head, c) => head + (c === 'A' ? 'B' : 'A'));
    const cases = [
      ['a byte changed', damaged, /beschädigt/],
      ['a save cut short', saved.slice(0, saved.length / 2), /beschädigt/],
      ['a picture', fs.readFileSync(new URL('../../web/icons/pummelnest-192.png', import.meta.url)), /kein Spielstand von Pummelnest/],
      ['JSON of another shape', JSON.stringify({files: kept.figures}), /kein Spielstand von Pummelnest/],
      ['an unknown figure', signed({...kept, figures: {...kept.figures, 'm8.dat': kept.figures['m1.dat']}}), /kein Spielstand von Pummelnest/],
      ['a figure\'s file that is no progress file', signed({...kept, figures: {...kept.figures, 'm2.dat': btoa('1\r\n2\r\n')}}),
       /kein Spielstand von Pummelnest/],
      ['a file of 65 kB', saved.replace('{', '{' + ' '.repeat(65 * 1024)), /kein Spielstand von Pummelnest/],
      ['a newer version', signed({...kept, version: 2}), /neueren Version/],
      ['a file that can\'t be read', saved, /konnte nicht gelesen werden/, true],
    ];
    const before = await storedRecords(page);
    await page.evaluate(() => { window.pnSamePage = true; });
    for (const [i, [what, contents, expected, unreadable]] of cases.entries()) {
      const file = path.join(made, `case-${i}.json`);
      fs.writeFileSync(file, contents);
      // the browser fails to read it, once
      if (unreadable) await page.evaluate(() => {
        const read = FileReader.prototype.readAsArrayBuffer;
        FileReader.prototype.readAsArrayBuffer = function () {
          FileReader.prototype.readAsArrayBuffer = read;
          setTimeout(() => this.dispatchEvent(new ProgressEvent('error')));
        };
      });
      const said = await loadFile(page, file);
      if (!expected.test(said) || !said.includes(unchanged)) fail(`${what}: the panel says ${JSON.stringify(said)}`);
      if (i === 0) await shot(page, 'laptop-refused');
    }
    await sleep(1500);  // a load would have started the page anew by now
    if (!(await page.evaluate(() => window.pnSamePage)) || !(await panelOpen(page))) fail('a refused file started the page anew');
    if ((await storedRecords(page)) !== before) fail('a refused file changed the stored progress');
    console.log(`${cases.length} files refused in German; the stored progress stays byte for byte (${since()})`);

    // A saved set without a figure leaves that figure without a file.
    const one = path.join(made, 'one.json');
    fs.writeFileSync(one, signed({...kept, figures: {'m4.dat': kept.figures['m4.dat']}}));
    await Promise.all([loadFile(page, one), page.waitForNavigation({waitUntil: 'load', timeout: 10000})]);
    const left = JSON.parse(await storedRecords(page)).map(([key, , bytes]) => [key, Buffer.from(bytes).toString()]);
    if (JSON.stringify(left) !== JSON.stringify([['/progress/m4.dat', progress['m4.dat']]])) fail(`a set of one figure left ${JSON.stringify(left)}`);
    if (errors.length) fail(`the page reported errors: ${JSON.stringify(errors)}`);
    await context.close();
  }

  // A fresh profile on a tablet: held by a finger, the save is loaded; the
  // page starts anew with it, and the figure's reward is on the shelf.
  {
    const {page, context, errors} = await freshPage(browser, {size: tablet});
    await begin(page);
    if ((await storedRecords(page)) !== '[]') fail(`a fresh profile holds progress: ${await storedRecords(page)}`);
    await shot(page, 'tablet-start');
    const {x, y} = await sign(page);
    if (await press(page, {x, y, ms: 150, touch: true})) fail('a tap of a finger opened the panel');
    if (!(await press(page, {x, y, ms: 2400, touch: true, during: () => shot(page, 'tablet-hold')}))) fail('a finger held 2.4 s did not open the panel');
    await shot(page, 'tablet-panel');
    const small = await page.evaluate(() => [...document.querySelectorAll('#parents-panel button')]
      .map((b) => b.getBoundingClientRect()).filter((r) => r.width < 48 || r.height < 48).length);
    if (small) fail(`${small} of the panel's buttons are smaller than 48 CSS px`);
    const file = path.join(made, 'kept.json');
    fs.writeFileSync(file, saved);
    const [said] = await Promise.all([loadFile(page, file, {touch: true}), page.waitForNavigation({waitUntil: 'load', timeout: 10000})]);
    if (!/geladen/.test(said)) fail(`on loading the panel said ${said}`);
    await page.waitForFunction(() => window.Module && Module.calledRun, {timeout: 30000}).catch(() => fail('the program did not start after loading'));
    for (const [name, text] of Object.entries(progress)) {
      const stored = await storedFile(page, name);
      if (!stored || Buffer.from(stored).toString() !== text) fail(`after loading ${name} holds ${JSON.stringify(stored && Buffer.from(stored).toString())}`);
    }
    // the leftmost figure's locomotive stands on the shelf
    const finger = new GameView(page, {touch: true});
    await page.tap('#play');
    await finger.idle();
    await chooseFigure(finger, await escapeIntro(page, finger));
    if (!reddish(await finger.pixel(132, 234))) fail('after loading, the locomotive is not on the leftmost figure\'s shelf');
    console.log(`a fresh profile loads the save by touch: every file stored as saved, the reward on the shelf (${since()})`);

    // refused on the tablet too, as it looks there
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction(() => window.Module && Module.calledRun, {timeout: 30000});
    if (!(await press(page, {x, y, ms: 2400, touch: true}))) fail('after a reload the panel did not open');
    const before = await storedRecords(page);
    const damaged = path.join(made, 'case-0.json');
    if (!/beschädigt/.test(await loadFile(page, damaged, {touch: true}))) fail(`on the tablet a damaged file: ${await message(page)}`);
    await shot(page, 'tablet-refused');
    if ((await storedRecords(page)) !== before) fail('on the tablet a damaged file changed the stored progress');
    await page.tap('#parents-close');
    if (await panelOpen(page)) fail('the close button left the panel open');
    if (errors.length) fail(`the page reported errors: ${JSON.stringify(errors)}`);
    await context.close();
  }

  // No storage at all: a save says there is nothing to save, and downloads nothing.
  {
    const {page, context} = await freshPage(browser, {size: laptop, prepare: (p) => p.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', {get() { throw new DOMException('blocked by a policy', 'SecurityError'); }});
    })});
    await allowDownloads(context);
    await begin(page);
    const {x, y} = await sign(page);
    if (!(await press(page, {x, y, ms: 2400}))) fail('without storage the panel did not open');
    const files = fs.readdirSync(downloads).length;
    await page.click('#parents-save');
    await page.waitForFunction(() => document.getElementById('parents-message').textContent !== '', {timeout: 5000});
    if (!/nichts zu sichern/.test(await message(page))) fail(`without storage a save says ${await message(page)}`);
    await sleep(500);
    if (fs.readdirSync(downloads).length !== files) fail('without storage a save downloaded a file');
    console.log(`without storage a save says there is nothing to save (${since()})`);
    await context.close();
  }
  console.log(`the parents' corner tested in ${since()}`);
} finally {
  await browser.close();
  site.close();
  fs.rmSync(folder, {recursive: true, force: true});
}
