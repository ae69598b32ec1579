// Measures the web build in headless chromium: the sizes of its files (raw
// and gzipped), the time from navigation to the start screen's first paint
// on localhost, what the first visit loads, and the page's use of a core
// while the figure selection waits for a click.
// Usage: node bench/web_measure.mjs SITE_FOLDER   (after tests/web/run.sh once)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {GameView, fail, firstPaint, serve, sleep, startBrowser} from '../tests/web/site.mjs';

const folder = process.argv[2] || fail('usage: web_measure.mjs SITE_FOLDER');
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
let raw = 0, packed = 0;
for (const name of fs.readdirSync(folder).sort()) {
  if (!fs.statSync(path.join(folder, name)).isFile()) continue;  // the icons' folder
  const bytes = fs.readFileSync(path.join(folder, name));
  const gz = zlib.gzipSync(bytes, {level: 9}).length;
  raw += bytes.length;
  packed += gz;
  console.log(`${name.padEnd(20)} ${mb(bytes.length).padStart(10)} ${mb(gz).padStart(10)} gzipped`);
}
console.log(`${'all files'.padEnd(20)} ${mb(raw).padStart(10)} ${mb(packed).padStart(10)} gzipped`);

const site = await serve(folder);
const browser = await startBrowser(1280, 800);
try {
  const paints = [];
  for (let i = 0; i < 5; i++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(site.url, {waitUntil: 'load'});
    paints.push(await firstPaint(page));
    await context.close();
  }
  paints.sort((a, b) => a - b);
  console.log(`start screen's first paint after navigation: ${paints.map(Math.round).join(', ')} ms (median ${Math.round(paints[2])} ms)`);

  site.sent.bytes = 0;
  site.sent.files = [];
  const page = await browser.newPage();
  await page.goto(site.url, {waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.pn && Module.calledRun, {timeout: 30000});
  console.log(`first visit: ${mb(site.sent.bytes)} sent (gzip as the browser accepts it), ${site.sent.files.length} files`);
  const view = new GameView(page);
  await page.click('#play');
  await view.idle();
  await page.keyboard.press('Escape');
  await view.idle();
  // the sound device rests after 3 s of silence
  await sleep(5000);
  const before = await page.metrics();
  const seconds = 10;
  await sleep(seconds * 1000);
  const after = await page.metrics();
  const busy = after.TaskDuration - before.TaskDuration;
  console.log(`figure selection, idle: ${((100 * busy) / seconds).toFixed(2)} % of a core on the page's main thread over ${seconds} s`);
} finally {
  await browser.close();
  site.close();
}
