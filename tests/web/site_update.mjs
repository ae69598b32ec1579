// The site's versions as a returning family meets them.
//  - The first visit downloads every file once: the service worker keeps
//    what the page fetches, and afterwards holds every file of the version.
//  - A new version put on the server while a game is played: the new
//    worker fetches it in the background and the game goes on untouched in
//    the old version; the next start screen (the door's yes) loads the new
//    version, nothing of the old one is loaded after that, and the
//    progress won before is still there.
//  - A family whose browser keeps the site from before its files were
//    named by their checksum (whose pages can't let a new version take
//    over) has the new version at the second visit after it was put on
//    the server.
// Usage: node site_update.mjs SITE_FOLDER MAKE_SITE SITE_CONFIG
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {GameView, chooseFigure, escapeIntro, fail, freshPage, openPage, serve, startBrowser, storedFile} from './site.mjs';
import {Player, dialogForm, door, yes} from '../play/games.mjs';

const [built, makeSite, config] = process.argv.slice(2);
if (!config) fail('usage: site_update.mjs SITE_FOLDER MAKE_SITE SITE_CONFIG');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pummelnest-site-'));
const next = fs.mkdtempSync(path.join(os.tmpdir(), 'pummelnest-next-'));
fs.cpSync(built, folder, {recursive: true});
const filesOf = (dir, sub = '') => fs.readdirSync(path.join(dir, sub), {withFileTypes: true})
  .flatMap((e) => (e.isDirectory() ? filesOf(dir, path.join(sub, e.name)) : [path.join(sub, e.name)]));
const site = await serve(folder);
const browser = await startBrowser(1300, 900);
try {
  const page = await openPage(browser);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const view = new GameView(page);
  // every file the worker's cache holds, by name
  const kept = () => page.evaluate(async () => {
    const names = await caches.keys();
    const all = await Promise.all(names.map(async (n) => (await (await caches.open(n)).keys()).map((r) => new URL(r.url).pathname)));
    return {caches: names, files: all.flat()};
  });

  // The first visit: each file once, and then all of them kept.
  await page.goto(site.url, {waitUntil: 'load'});
  const oldFiles = filesOf(folder).filter((f) => f !== 'sw.js');
  await page.waitForFunction((count) => caches.keys().then(async (names) => names.length === 1 &&
    (await (await caches.open(names[0])).keys()).length === count), {timeout: 30000}, oldFiles.length)
    .catch(async () => fail(`the first visit did not keep every file: ${JSON.stringify(await kept())}`));
  const twice = site.sent.files.filter((f, i, all) => all.indexOf(f) !== i);
  if (twice.length) fail(`the first visit downloaded files twice: ${twice.join(', ')}`);
  console.log(`the first visit sent ${site.sent.files.length} files once each (${(site.sent.bytes / 1e6).toFixed(2)} MB) and kept them all`);

  // A game in play: the shape puzzle won, the figure still in the room.
  await page.click('#play');
  await view.idle();
  await escapeIntro(page, view);
  await chooseFigure(view, await view.pixel(...door));
  await new Player(view).play('shapes');
  const wins = await view.progress();

  // The new version on the server, found by the browser meanwhile.
  execFileSync('python3', [makeSite, config, next, '--stamp', `version ${Date.now()}`]);
  const newFiles = filesOf(next);
  const oldNames = oldFiles.filter((f) => f !== 'index.html' && !newFiles.includes(f));
  if (!oldNames.some((f) => f.startsWith('pummelnest.'))) fail('the new version has the old program\'s name');
  fs.rmSync(folder, {recursive: true});
  fs.cpSync(next, folder, {recursive: true});
  const versionBefore = await page.evaluate(() => window.pnFiles['pummelnest.js']);
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
  await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting), {timeout: 30000})
    .catch(() => fail('the new version was not fetched in the background'));
  // the game goes on in its own version: the room answers the door
  await view.click(...door);
  await view.waitPixel(5000, ...door, dialogForm, 'the door did not ask during the update');
  if ((await page.evaluate(() => window.pnFiles['pummelnest.js'])) !== versionBefore) fail('the page changed its version during a game');
  console.log('a new version was fetched in the background while the game went on');

  // The door's yes: the start screen brings the new version.
  const sentBefore = site.sent.files.length;
  const reloaded = page.waitForNavigation({timeout: 30000});
  await view.idle();
  await view.click(...yes);
  await reloaded.catch(() => fail('the start screen after the game did not load the new version'));
  await page.waitForFunction(() => window.Module && Module.calledRun, {timeout: 30000});
  const html = await page.content();
  if (!html.includes('version ')) fail('the page shown after the update is not the new one');
  const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.slice(1)));
  const stale = [...loaded, ...site.sent.files.slice(sentBefore).map((f) => f.slice(1))].filter((f) => oldNames.includes(f));
  if (stale.length) fail(`files of the old version were loaded after the update: ${stale.join(', ')}`);
  const after = await kept();
  if (after.caches.length !== 1 || after.files.some((f) => oldNames.includes(f.slice(1)))) fail(`the old version is still kept: ${JSON.stringify(after)}`);
  const stored = await storedFile(page, 'm1.dat');
  if (!stored || String.fromCharCode(...stored) !== wins) fail(`the progress changed in the update: ${JSON.stringify(stored && String.fromCharCode(...stored))}`);
  if (errors.length) fail(`the page reported errors: ${errors.join('; ')}`);
  console.log(`the next start screen loaded the new version (${loaded.length} files, none of the old); the progress stayed`);
  await earlierSite();
} finally {
  await browser.close();
  site.close();
  fs.rmSync(folder, {recursive: true, force: true});
  fs.rmSync(next, {recursive: true, force: true});
}

// The site as the browser kept it before its files were named by their
// checksum: a page whose script only registers the worker, and that worker
// (every file fetched again on install, taken at once, cache first).
async function earlierSite() {
  const earlierWorker = `
const CACHE = 'pummelnest-earlier';
const FILES = ['./', 'earlier.js', 'pummelnest.js'];
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('pummelnest-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(event.request, {ignoreSearch: true}))
    .then((kept) => kept || fetch(event.request)));
});`;

  const earlier = fs.mkdtempSync(path.join(os.tmpdir(), 'pummelnest-earlier-'));
  fs.writeFileSync(path.join(earlier, 'index.html'), '<!doctype html><title>Pummelnest</title><script src="earlier.js"></script>');
  fs.writeFileSync(path.join(earlier, 'earlier.js'), "navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'});");
  fs.writeFileSync(path.join(earlier, 'pummelnest.js'), '// the earlier program');
  fs.writeFileSync(path.join(earlier, 'sw.js'), earlierWorker);
  const server = await serve(earlier);
  const {page, context} = await freshPage(browser);
  try {
    await page.goto(server.url, {waitUntil: 'load'});
    await page.waitForFunction(() => navigator.serviceWorker.controller &&
      caches.open('pummelnest-earlier').then((c) => c.keys()).then((k) => k.length === 3), {timeout: 15000})
      .catch(() => fail('the earlier site was not kept'));
    // the new version on the server; the first visit after it shows the kept page
    fs.rmSync(earlier, {recursive: true});
    fs.cpSync(built, earlier, {recursive: true});
    await page.reload({waitUntil: 'load'});
    if (await page.evaluate(() => !!document.querySelector('meta[name="pn-files"]'))) fail('the kept page was not shown on the first visit');
    await page.waitForFunction(() => caches.keys().then((k) => k.length === 1 && k[0] !== 'pummelnest-earlier'), {timeout: 30000})
      .catch(async () => fail(`the new version did not replace the earlier one: ${await page.evaluate(() => caches.keys())}`));
    // the second visit: the new version
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction(() => window.Module && Module.calledRun, {timeout: 30000})
      .catch(() => fail('the second visit after the update did not start the new version'));
    console.log('a site kept from before the files had checksums gives way to the new version at the second visit');
  } finally {
    await context.close();
    server.close();
    fs.rmSync(earlier, {recursive: true, force: true});
  }
}
