// The web game on a slow shared link (bench/slow_link.mjs, 1.6 Mbit/s and
// 150 ms by default), in headless chromium as a tablet of 1024 × 768 CSS px
// at two device pixels each, played by finger.
//
// VISITS fresh visits (an empty profile each): the start screen's first
// paint after navigation, the play button tapped as soon as it shows, the
// intro's first frame after that tap, and every byte the server sent until
// it has been idle for 3 s after the intro started: per path, the page's
// and the service worker's, each path sent more than once flagged.
//
// Then one more fresh visit at localhost's speed (the same server, its link
// unthrottled): the sound contexts made and closed, the gaps between the
// sound callbacks while the intro plays, a core's share used by the page's
// renderer (and the GPU process) while the intro plays and while the
// figure selection idles, the renderer's memory at the selection, tap →
// answer (a finger's touchstart to the next frame), and sound after a rest
// (a tap after ≥ 4 s of silence to the sound handed to the output).
//
// Usage: node bench/web_slow.mjs SITE_FOLDER [--encoding br|gzip] [--visits 5]
//        [--mbit 1.6] [--latency 150]          (bench/web_slow.sh runs it all)
import os from 'node:os';
import {startSlowLink} from './slow_link.mjs';
import {installProbes} from './page_probes.mjs';
import {coreUse, memory, pageRenderer} from './process_use.mjs';
import {GameView, fail, not, same, sleep, startBrowser} from '../tests/web/site.mjs';
import {dialogForm, door, figure} from '../tests/play/games.mjs';

const options = {encoding: 'br', visits: 5, mbit: 1.6, latency: 150};
const rest = process.argv.slice(2);
const folder = rest.shift() || fail('usage: web_slow.mjs SITE_FOLDER [--encoding br|gzip] [--visits 5] [--mbit 1.6] [--latency 150]');
while (rest.length) {
  const key = rest.shift().replace(/^--/, '');
  if (!(key in options)) fail(`unknown option --${key}`);
  options[key] = key === 'encoding' ? rest.shift() : Number(rest.shift());
}

const tablet = {width: 1024, height: 768, deviceScaleFactor: 2, hasTouch: true, isMobile: true, isLandscape: true};
const no = [332, 252];  // the dialog's no, beside its yes
const REST_MS = 4000;   // silence before a tap whose sound is timed
const GAP_MS = 23;      // a sound callback later than this after the last one

const sorted = (xs) => [...xs].sort((a, b) => a - b);
const median = (xs) => {
  const s = sorted(xs);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const mb = (n) => (n / 1e6).toFixed(2);
const size = (n) => (n >= 1e5 ? `${mb(n)} MB` : `${(n / 1e3).toFixed(1)} kB`);
const sec = (ms) => (ms / 1000).toFixed(1);
const spread = (xs, show) => `${show(median(xs))} (${show(Math.min(...xs))}–${show(Math.max(...xs))})`;

// A fresh profile's page, as a tablet, with the probes in place.
async function openVisit(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.setViewport(tablet);
  await page.evaluateOnNewDocument(installProbes);
  return {context, page, errors};
}

// The page's time of the first touchstart after input number `n`.
async function touchAfter(page, n) {
  const handle = await page.waitForFunction((n) => {
    const touch = pnBench.inputs.slice(n).find((i) => i.type === 'touchstart');
    return touch && touch.t;
  }, {timeout: 10000, polling: 10}, n);
  return handle.jsonValue();
}

// What came after page time t: the first frame, and so on (page_probes.mjs),
// once the first frame is there.
async function frameAfter(page, t, timeout) {
  await page.waitForFunction((t) => pnBench.after(t).put !== null, {timeout, polling: 20}, t);
  return page.evaluate((t) => pnBench.after(t), t);
}

// Navigates, taps the play button as soon as it shows; returns the first
// paint and the tap, in ms after navigation.
async function startGame(page, url, timeout) {
  await page.goto(url, {waitUntil: 'domcontentloaded', timeout});
  const button = await page.waitForSelector('#play', {visible: true, timeout});
  const box = await button.boundingBox();
  const n = await page.evaluate(() => pnBench.inputs.length);
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  const tap = await touchAfter(page, n);
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0, {timeout});
  const paint = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
  return {paint, tap};
}

// Waits until nothing has been sent for `ms` after `since` (the link's clock).
async function linkQuiet(link, records, since, ms) {
  for (const end = link.now() + 300000; link.now() < end; await sleep(100)) {
    const last = Math.max(since, ...records().map((r) => r.end ?? Infinity));
    if (link.inFlight() === 0 && link.now() - last >= ms) return;
  }
  fail('the link never came to rest');
}

async function slowVisit(browser, link) {
  const {context, page, errors} = await openVisit(browser);
  try {
    const from = link.log.length, started = link.now();
    const records = () => link.log.slice(from);
    const {paint, tap} = await startGame(page, link.url, 120000);
    const intro = await frameAfter(page, tap, 400000);
    await linkQuiet(link, records, link.now(), 3000);
    const audio = await page.evaluate(() => ({contexts: pnBench.contexts.length, closes: pnBench.closes}));
    return {paint, tap, intro: intro.put - tap, shown: intro.shown, started, records: records(), errors, ...audio};
  } finally {
    await context.close();
  }
}

// The bytes sent per path: {path: {page, worker, times sent, times answered
// "not modified", first asked, last answered}}, in the order first asked.
function perPath(records) {
  const paths = new Map();
  for (const r of records) {
    const p = paths.get(r.path) || {page: 0, worker: 0, times: 0, unchanged: 0, start: r.start, end: 0};
    p[r.worker ? 'worker' : 'page'] += r.bytes;
    if (r.bytes > 0) p.times++;
    if (r.status === 304) p.unchanged++;
    p.end = Math.max(p.end, r.end ?? 0);
    paths.set(r.path, p);
  }
  return paths;
}

const total = (records) => records.reduce((sum, r) => sum + r.bytes, 0);
const twice = (records) => [...perPath(records)].filter(([, p]) => p.times > 1).map(([path]) => path);

function reportVisits(visits) {
  const load = `the machine's load ${machineLoad.toFixed(1)} at the start, ${os.loadavg()[0].toFixed(1)} now`;
  const label = `${options.encoding}, ${options.mbit} Mbit/s, ${options.latency} ms; ${load}`;
  console.log(`\n### ${visits.length} fresh visits over the slow link (${label})\n`);
  console.log('| measure | median (range) |\n|---|---|');
  console.log(`| start screen's first paint after navigation | ${spread(visits.map((v) => v.paint), (x) => `${Math.round(x)} ms`)} |`);
  console.log(`| play tapped after navigation | ${spread(visits.map((v) => v.tap), (x) => `${Math.round(x)} ms`)} |`);
  console.log(`| intro's first frame after the play tap | ${spread(visits.map((v) => v.intro), (x) => `${sec(x)} s`)} |`);
  console.log(`| canvas shown at that frame | ${visits.map((v) => (v.shown ? 'yes' : 'no')).join(', ')} |`);
  console.log(`| bytes sent in the visit | ${spread(visits.map((v) => total(v.records)), (x) => `${mb(x)} MB`)} |`);
  const worker = visits.map((v) => total(v.records.filter((r) => r.worker)));
  console.log(`| of them asked by the service worker | ${spread(worker, (x) => `${mb(x)} MB`)} |`);
  console.log(`| responses per visit | ${spread(visits.map((v) => v.records.length), String)} |`);
  const again = [...new Set(visits.flatMap((v) => twice(v.records)))];
  console.log(`| paths sent more than once | ${again.length ? again.join(', ') : 'none'} |`);
  console.log(`| sound contexts made (closed) per visit | ${visits.map((v) => `${v.contexts} (${v.closes})`).join(', ')} |`);
  const errors = visits.flatMap((v) => v.errors);
  if (errors.length) console.log(`| page errors | ${[...new Set(errors)].join('; ')} |`);

  const first = visits[0];
  console.log(`\nThe first visit, per path (s after navigation; × where sent more than once):\n`);
  console.log('| path | page | service worker | first asked | last answered |\n|---|---:|---:|---:|---:|');
  for (const [path, p] of perPath(first.records)) {
    const mark = (p.times > 1 ? ` ×${p.times}` : '') + (p.unchanged ? ` (${p.unchanged} × not modified)` : '');
    console.log(`| ${path}${mark} | ${p.page ? size(p.page) : ''} | ${p.worker ? size(p.worker) : ''} | ` +
                `${sec(p.start - first.started)} | ${sec(p.end - first.started)} |`);
  }
  console.log(`| all | ${mb(total(first.records.filter((r) => !r.worker)))} MB | ${mb(total(first.records.filter((r) => r.worker)))} MB | | |`);
}

// Taps game pixel `at` by finger; returns the touch's page time and what
// answered it: the next frame (after a screen that had been still for
// 300 ms or not), the first sound handed to the output.
async function tap(page, view, at) {
  const n = await page.evaluate(() => pnBench.inputs.length);
  await view.click(...at);
  const t = await touchAfter(page, n);
  const answer = await frameAfter(page, t, 10000);
  const still = await page.evaluate((t) => !pnBench.puts.some((p) => p > t - 300 && p <= t), t);
  return {t, frame: answer.put - t, still};
}

// The sound handed to the output after page time t, within 5 s: a loud
// sound callback (ScriptProcessorNode) or a buffer started (Web Audio), in
// ms after t, the buffer's own wait ahead included.
async function soundAfter(page, t) {
  const handle = await page.waitForFunction((t) => {
    const a = pnBench.after(t);
    return (a.loud !== null || a.start !== null) && a;
  }, {timeout: 5000, polling: 5}, t).catch(() => null);
  if (!handle) return null;
  const a = await handle.jsonValue();
  return a.loud !== null ? {ms: a.loud - t, how: 'callback'} : {ms: a.start.t - t + a.start.ahead, how: 'buffer started'};
}

async function silence(page) {
  await page.waitForFunction((ms) => performance.now() - pnBench.lastSound() >= ms, {timeout: 60000, polling: 100}, REST_MS);
}

// The gaps between the page's sound callbacks from page time t for ms.
async function callbackGaps(page, t, ms) {
  return page.evaluate((t, ms, limit) => {
    const times = pnBench.callbacks.filter((c) => c >= t && c <= t + ms);
    const gaps = times.slice(1).map((c, i) => c - times[i]);
    return {count: times.length, over: gaps.filter((g) => g > limit).length, longest: Math.max(0, ...gaps),
            bufferMs: pnBench.sampleRate ? (1000 * pnBench.bufferFrames) / pnBench.sampleRate : 0};
  }, t, ms, GAP_MS);
}

// The state, rate and latency of the sound context made last.
async function lastContext(page) {
  return page.evaluate(() => {
    const c = pnBench.contexts[pnBench.contexts.length - 1];
    return c && {state: c.state, rate: c.sampleRate, latency: 1000 * ((c.baseLatency || 0) + (c.outputLatency || 0))};
  });
}

async function measuresVisit(browser, link) {
  link.setPace(Infinity, 0);
  const {context, page, errors} = await openVisit(browser);
  const pid = browser.process().pid;
  const view = new GameView(page, {touch: true});
  try {
    const figures = {};
    const {tap: played} = await startGame(page, link.url, 60000);
    const intro = await frameAfter(page, played, 120000);
    figures.firstContext = await lastContext(page);
    const [introCpu] = await Promise.all([coreUse(pid, 10000), sleep(12000)]);
    figures.introCpu = introCpu;
    figures.gaps = await callbackGaps(page, intro.put, 12000);

    await page.touchscreen.tap(5, 5);  // a tap skips the intro
    const selection = await view.waitPixel(10000, ...door, (p) => p[1] > p[2] && p[1] > 60, 'a tap did not end the intro');
    await view.idle();
    await sleep(5000);  // the sound device rests after 3 s of silence
    figures.idleCpu = await coreUse(pid, 10000);
    const renderer = pageRenderer(pid);
    figures.memory = renderer ? memory(renderer.pid) : null;

    const answers = [], sounds = [];
    await silence(page);
    const chosen = await tap(page, view, figure);
    answers.push({what: 'figure → room', ...chosen});
    // the room timer's first tick plays the welcome, a second after the room came: not in the median
    sounds.push({what: 'figure (the welcome, due 1 s after the room by the room timer)', aside: true, ...(await soundAfter(page, chosen.t))});
    await view.waitPixel(10000, ...door, not(same(selection)), 'no room after choosing a figure');
    await view.idle(60000);
    for (let i = 0; i < 3; i++) {
      await silence(page);
      const asked = await tap(page, view, door);
      answers.push({what: 'door → question', ...asked});
      sounds.push({what: 'door (its question)', ...(await soundAfter(page, asked.t))});
      await view.waitPixel(10000, ...door, dialogForm, 'the door did not ask');
      await view.idle(30000);
      await sleep(500);
      answers.push({what: 'no → room', ...(await tap(page, view, no))});
      await view.waitPixel(10000, ...door, not(dialogForm), 'the room did not come back after no');
      await view.idle(30000);
    }
    figures.answers = answers;
    figures.sounds = sounds;
    figures.audio = await page.evaluate(() => ({contexts: pnBench.contexts.length, closes: pnBench.closes,
                                                callbacks: pnBench.callbacks.length, starts: pnBench.starts.length}));
    figures.lastContext = await lastContext(page);
    figures.errors = errors;
    return figures;
  } finally {
    await context.close();
  }
}

function reportMeasures(f) {
  const pct = (x) => `${x.toFixed(1)} %`;
  const cpu = (c) => `renderer ${pct(c.renderer)}; GPU process ${pct(c.gpu)}, audio service ${pct(c.audio)}, the rest of chromium ${pct(c.rest)}`;
  console.log(`\n### One more fresh visit at localhost's speed (the same server, unthrottled; ${options.encoding}; ` +
              `the machine's load ${os.loadavg()[0].toFixed(1)})\n`);
  console.log('| measure | figure |\n|---|---|');
  console.log(`| sound contexts made (closed) in the visit | ${f.audio.contexts} (${f.audio.closes}) |`);
  const context = (c) => (c ? `${c.state}, ${c.rate} Hz, base + output latency ${c.latency.toFixed(1)} ms` : 'none');
  console.log(`| sound context at the intro's first frame | ${context(f.firstContext)} |`);
  console.log(`| the last one made, at the end of the visit | ${context(f.lastContext)} |`);
  const g = f.gaps;
  console.log(`| sound callbacks in 12 s of intro | ${g.count ? `${g.count} (buffer ${g.bufferMs.toFixed(1)} ms), ${g.over} gaps > ${GAP_MS} ms, longest ${g.longest.toFixed(1)} ms`
                                                            : 'no callbacks (Web Audio plays buffers)'} |`);
  console.log(`| a core while the intro plays (10 s) | ${cpu(f.introCpu)} |`);
  console.log(`| a core while the figure selection idles (10 s) | ${cpu(f.idleCpu)} |`);
  if (f.memory) console.log(`| renderer's memory at the selection after the intro | RSS ${f.memory.rss.toFixed(0)} MB, PSS ${f.memory.pss.toFixed(0)} MB |`);
  const frames = f.answers.map((a) => a.frame);
  console.log(`| tap → answer (touchstart → next frame) | ${spread(frames, (x) => `${Math.round(x)} ms`)} over ${frames.length} taps |`);
  for (const a of f.answers) console.log(`| — ${a.what} | ${Math.round(a.frame)} ms${a.still ? '' : ' (the screen was moving)'} |`);
  const heard = f.sounds.filter((s) => s.ms !== undefined && !s.aside);
  if (heard.length) console.log(`| sound after ≥ ${REST_MS / 1000} s of silence: tap → handed to the output | ${spread(heard.map((s) => s.ms), (x) => `${Math.round(x)} ms`)} (${heard[0].how}; the output's latency comes on top) |`);
  for (const s of f.sounds) console.log(`| — ${s.what} | ${s.ms === undefined ? 'no sound within 5 s' : `${Math.round(s.ms)} ms`} |`);
  if (f.errors.length) console.log(`| page errors | ${[...new Set(f.errors)].join('; ')} |`);
}

const machineLoad = os.loadavg()[0];
const link = await startSlowLink(folder, {encoding: options.encoding, rate: options.mbit * 1e6, latency: options.latency});
const browser = await startBrowser(tablet.width, tablet.height);
try {
  await link.prepare();
  const visits = [];
  for (let i = 0; i < options.visits; i++) {
    visits.push(await slowVisit(browser, link));
    const v = visits[visits.length - 1];
    console.error(`visit ${i + 1}: paint ${Math.round(v.paint)} ms, intro ${sec(v.intro)} s after the tap, ${mb(total(v.records))} MB`);
  }
  reportVisits(visits);
  reportMeasures(await measuresVisit(browser, link));
} finally {
  await browser.close();
  link.close();
}
