// A new version of the site, put on the server over the old one, replaces
// the old files on the next visit: the service worker fetches the new
// files whole, removes the old cache, and the children's progress stays.
// Usage: node site_update.mjs SITE_FOLDER SERVICE_WORKER_SCRIPT SERVICE_WORKER_SOURCE
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fail, serve, sleep, startBrowser} from './site.mjs';

const [built, script, source] = process.argv.slice(2);
if (!source) fail('usage: site_update.mjs SITE_FOLDER SERVICE_WORKER_SCRIPT SERVICE_WORKER_SOURCE');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pummelnest-site-'));
fs.cpSync(built, folder, {recursive: true});
const site = await serve(folder);
const browser = await startBrowser(1280, 800);
try {
  const page = await browser.newPage();
  const caches = () => page.evaluate(() => caches.keys());
  await page.goto(site.url, {waitUntil: 'load'});
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 15000})
    .catch(() => fail('no service worker took the page'));
  const [old] = await caches();
  // a child's progress as the game keeps it
  await page.waitForFunction(() => window.Module && Module.calledRun, {timeout: 30000});
  await page.evaluate(() => {
    FS.writeFile('/progress/m1.dat', '1\r\n0\r\n0\r\n0\r\n0\r\n' + '0\r\n'.repeat(8));
    return Module.pnStorage.save();
  }).catch(() => fail('the test could not write a progress file'));

  // the new version: another page, and the service worker that names it
  const marker = `<!-- version ${Date.now()} -->`;
  fs.appendFileSync(path.join(folder, 'index.html'), marker);
  execFileSync('cmake', [`-DSITE=${folder}`, `-DSOURCE=${source}`, '-P', script]);
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction((old) => caches.keys().then((k) => k.length === 1 && k[0] !== old), {timeout: 15000}, old)
    .catch(async () => fail(`the old files were not replaced: caches ${await caches()}`));
  await page.reload({waitUntil: 'load'});
  const html = await page.content();
  if (!html.includes(marker.slice(5, -4))) fail('the new page is not the one shown after the update');
  await page.waitForFunction(() => window.Module && Module.calledRun, {timeout: 30000});
  const kept = await page.evaluate(() => new TextDecoder().decode(FS.readFile('/progress/m1.dat')));
  if (!kept.startsWith('1\r\n')) fail(`the progress was lost in the update: ${JSON.stringify(kept)}`);
  console.log(`the new version replaced ${old} with ${(await caches())[0]}; the progress stayed`);
} finally {
  await browser.close();
  site.close();
  fs.rmSync(folder, {recursive: true, force: true});
}
