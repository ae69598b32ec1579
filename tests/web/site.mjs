// What every browser test needs: the site served from a folder on a free
// port of localhost, Debian's chromium started headless, pages whose game
// runs at the tests' pace, and the game's canvas read and driven in the game
// window's own pixels: a view of the play description (tests/play/view.mjs).
import crypto from 'node:crypto';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import {door, figure} from '../play/games.mjs';
import {WINDOW, fail, gameMs, not, rate, same, sleep} from '../play/view.mjs';

export {fail, sleep};
export {not, reddish, same, yellowish} from '../play/view.mjs';

// The type each of the site's files is sent as (the benchmark's slow link too).
export const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.ogg': 'audio/ogg',
};

// The headers the README asks a parent's web server to send: the page may
// run only its own files and WebAssembly, and no file is read as another
// type than the one it is sent as.
export const siteHeaders = {
  'Content-Security-Policy': "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'; " +
    "img-src 'self' data:; object-src 'none'; base-uri 'none'; frame-ancestors 'none'",
  'X-Content-Type-Options': 'nosniff',
};

// The policy with a prelude's own inline scripts allowed by their checksum.
function policyFor(prelude) {
  const sums = [...prelude.matchAll(/<script>([\s\S]*?)<\/script>/g)]
    .map((m) => `'sha256-${crypto.createHash('sha256').update(m[1]).digest('base64')}'`);
  return siteHeaders['Content-Security-Policy'].replace("script-src 'self'", ["script-src 'self'", ...sums].join(' '));
}

// Serves the folder with the headers above; what the browser accepts
// gzipped is sent gzipped, as a web server would. Counts the bytes sent
// and the files sent whole (not those answered "not modified"). A `prelude` (HTML) is put into
// every page before its first script: for browsers whose driver can't run a
// script in a new document before the page's own.
export function serve(folder, {prelude = ''} = {}) {
  const sent = {bytes: 0, files: []};
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    const file = path.join(folder, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ''));
    const target = file.endsWith(path.sep) ? path.join(file, 'index.html') : file;
    fs.readFile(target, (error, body) => {
      if (error) {
        res.writeHead(404);
        return res.end();
      }
      if (prelude && target.endsWith('.html')) body = Buffer.from(String(body).replace('<script', prelude + '<script'));
      // a file asked for again comes as "not modified" where it is the same
      const tag = `"${crypto.createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
      const headers = {'Content-Type': types[path.extname(target)] || 'application/octet-stream', 'Cache-Control': 'no-cache',
                       ETag: tag, ...siteHeaders, 'Content-Security-Policy': policyFor(prelude)};
      if (req.headers['if-none-match'] === tag) {
        res.writeHead(304, headers);
        return res.end();
      }
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        body = zlib.gzipSync(body, {level: 6});
        headers['Content-Encoding'] = 'gzip';
      }
      sent.bytes += body.length;
      sent.files.push(url.pathname);
      res.writeHead(200, headers);
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    const close = () => {
      server.close();
      server.closeAllConnections();
    };
    resolve({url: `http://localhost:${server.address().port}/`, sent, close});
  }));
}

export async function startBrowser(width, height) {
  // A screen as large as the window: headless chromium's own is 800 × 600,
  // and a page put into full screen (the tablet's play tap) would shrink the
  // window to it, beneath the emulated tablet's 1024 × 768; touches beyond
  // it then come as events the game can't cancel.
  const args = [`--window-size=${width},${height}`, `--screen-info={0,0 ${width}x${height}}`];
  // chromium's sandbox needs user namespaces, which a root account in a container lacks
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.PN_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    defaultViewport: {width, height},
  });
}

// A page in a fresh, empty profile (its own storage, no service worker),
// `size` its viewport, whose game runs at the tests' rate; `prepare(page)`
// runs before anything is loaded. Collects what the page reports as errors
// (the browser's own look for a favicon aside).
export async function freshPage(browser, {size, prepare} = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  if (size) await page.setViewport(size);
  await page.evaluateOnNewDocument((rate) => { window.pnClockRate = rate; }, rate);
  if (prepare) await prepare(page);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => m.type() === 'error' && !/favicon\.ico$/.test(m.location().url || '') && errors.push(m.text()));
  return {page, context, errors};
}

// A new page whose game runs its clock at the tests' rate.
export async function openPage(browser) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument((rate) => {
    window.pnClockRate = rate;
  }, rate);
  return page;
}

// The maze's keys on the keyboard, and their cells on the pad of on-screen keys.
const keyNames = {Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight', Stop: 'Shift'};
const padKeys = {Up: [1, 0], Left: [0, 1], Stop: [1, 1], Right: [2, 1], Down: [1, 2]};

// The game window on the page's canvas, where the game says it laid it out;
// drives it with the mouse and the keyboard, or with a finger and the
// on-screen keys where `touch` is set.
export class GameView {
  constructor(page, {touch = false} = {}) {
    this.page = page;
    this.touch = touch;
    this.savedWithin = 5000;  // the page's storage is written a moment after the game's file
  }

  // The game window's place in canvas pixels, its canvas pixels per game
  // pixel, and the canvas's pixels per CSS pixel.
  async layout() {
    const {layout, ratio} = await this.page.evaluate(() => ({layout: Module.pn.layout, ratio: Module.pn.ratio}));
    const [left, top, width] = layout.game;
    return {left, top, scale: width / 631, pad: layout.pad, ratio};
  }

  // The canvas pixel in the middle of game pixel (x, y).
  async canvasAt(x, y) {
    const l = await this.layout();
    return [Math.floor(l.left + (x + 0.5) * l.scale), Math.floor(l.top + (y + 0.5) * l.scale)];
  }

  // The page's point (CSS pixels) in the middle of game pixel (x, y).
  async at(x, y) {
    const l = await this.layout();
    return [(l.left + (x + 0.5) * l.scale) / l.ratio, (l.top + (y + 0.5) * l.scale) / l.ratio];
  }

  async pixel(x, y) {
    const [px, py] = await this.canvasAt(x, y);
    return this.page.evaluate((px, py) => {
      const d = document.getElementById('canvas').getContext('2d').getImageData(px, py, 1, 1).data;
      return [d[0], d[1], d[2]];
    }, px, py);
  }

  // A checksum of the W × H game pixels from (x, y) on.
  async sum(x, y, w, h) {
    const l = await this.layout();
    const [px, py] = [Math.floor(l.left + x * l.scale), Math.floor(l.top + y * l.scale)];
    return this.page.evaluate((px, py, w, h) => {
      const d = document.getElementById('canvas').getContext('2d').getImageData(px, py, w, h).data;
      let s = 0;
      for (let i = 0; i < d.length; i++) s = (s * 31 + d[i]) >>> 0;
      return s;
    }, px, py, Math.max(1, Math.round(w * l.scale)), Math.max(1, Math.round(h * l.scale)));
  }

  // Waits for the colour; returns the pixel.
  async waitPixel(ms, x, y, test, what) {
    await this.waitPixels(ms, [[x, y, test]], what);
    return this.pixel(x, y);
  }

  // Waits until any of the pixels [x, y, colour] is its colour; returns its index.
  async waitPixels(ms, points, what) {
    const end = Date.now() + ms;
    for (;;) {
      for (const [i, [x, y, test]] of points.entries()) if (test(await this.pixel(x, y))) return i;
      if (Date.now() > end) fail(`${what} (pixel ${points[0][0]},${points[0][1]} is ${await this.pixel(points[0][0], points[0][1])})`);
      await sleep(10);
    }
  }

  watchPixel(ms, x, y, test) {
    let stopped = false;
    const seen = (async () => {
      const end = Date.now() + ms;
      while (!stopped && Date.now() < end) {
        if (test(await this.pixel(x, y))) return true;
        await sleep(10);
      }
      return false;
    })().catch(() => false);
    return {seen, stop: () => (stopped = true)};
  }

  async tapAt(px, py) {
    if (this.touch) await this.page.touchscreen.tap(px, py);
    else await this.page.mouse.click(px, py);
  }

  async click(x, y) {
    await this.tapAt(...(await this.at(x, y)));
  }

  async drag(x1, y1, x2, y2) {
    const [ax, ay] = await this.at(x1, y1);
    const [bx, by] = await this.at(x2, y2);
    const steps = 8;
    if (this.touch) {
      const t = this.page.touchscreen;
      await t.touchStart(ax, ay);
      for (let i = 1; i <= steps; i++) await t.touchMove(ax + ((bx - ax) * i) / steps, ay + ((by - ay) * i) / steps);
      await t.touchEnd();
      return;
    }
    await this.page.mouse.move(ax, ay);
    await this.page.mouse.down();
    for (let i = 1; i <= steps; i++) await this.page.mouse.move(ax + ((bx - ax) * i) / steps, ay + ((by - ay) * i) / steps);
    await this.page.mouse.up();
  }

  // The page's point in the middle of the on-screen key in cell (cx, cy)
  // of the pad beside the game.
  async keyAt(cx, cy) {
    const {pad, ratio} = await this.layout();
    if (!pad[2]) fail('no on-screen keys are shown');
    const cell = pad[2] / 3.5, gap = cell / 4;  // three buttons and two gaps of a quarter
    return [(pad[0] + cx * (cell + gap) + cell / 2) / ratio, (pad[1] + cy * (cell + gap) + cell / 2) / ratio];
  }

  async tapKey(cx, cy) {
    await this.tapAt(...(await this.keyAt(cx, cy)));
  }

  // A maze key: Up, Down, Left, Right or Stop.
  async press(key) {
    if (this.touch) await this.tapKey(...padKeys[key]);
    else await this.page.keyboard.press(keyNames[key]);
  }

  // Held down: the keyboard repeats it; a finger stays on the key.
  async hold(key) {
    if (this.touch) await this.page.touchscreen.touchStart(...(await this.keyAt(...padKeys[key])));
    else await this.page.keyboard.down(keyNames[key]);
  }

  async release(key) {
    if (this.touch) await this.page.touchscreen.touchEnd();
    else await this.page.keyboard.up(keyNames[key]);
  }

  // Waits until the game has taken in everything sent so far and is back
  // in its loop: not inside a handler, not holding for a sound. A game
  // already resting in its loop with nothing due is woken for one more
  // turn, which it would not take otherwise.
  async idle(ms = 30000) {
    const turns = await this.page.evaluate(() => {
      const t = Module.pn.turns;
      Module.pn.wakeNow();
      return t;
    });
    await this.page.waitForFunction((t) => Module.pn.turns > t && Module.pn.waiting === 'input', {timeout: ms, polling: 20}, turns);
  }

  // Waits until the game holds for a sound it waits for.
  async busy(ms = 5000) {
    await this.page.waitForFunction(() => Module.pn.waiting === 'sound', {timeout: ms, polling: 5})
      .catch(() => fail(`the game was not held by a sound within ${ms / 1000} s`));
  }

  // Waits until the game window has stayed the same for more than three
  // ticks of the maze's 125 ms timer, so a beetle still running would have moved.
  async still(timeout = 30000) {
    const quiet = gameMs(400), end = Date.now() + timeout;
    let last = await this.sum(...WINDOW), since = Date.now();
    while (Date.now() - since < quiet) {
      if (Date.now() > end) fail('the game window did not come to rest');
      await sleep(Math.min(50, quiet / 4));
      const now = await this.sum(...WINDOW);
      if (now !== last) [last, since] = [now, Date.now()];
    }
  }

  // A screenshot of the page in $E2E_SHOTS, where it is set.
  async shot(name) {
    if (process.env.E2E_SHOTS) await this.page.screenshot({path: path.join(process.env.E2E_SHOTS, `web-${this.touch ? 'touch' : 'mouse'}-${name}.png`)});
  }

  // The progress file m1.dat as the page's storage holds it.
  async progress() {
    const bytes = await storedFile(this.page, 'm1.dat');
    return bytes ? String.fromCharCode(...bytes) : null;
  }
}

// Esc skips the intro; returns the selection's colour at the door's place.
export async function escapeIntro(page, view) {
  await page.keyboard.press('Escape');
  const meadow = await view.waitPixel(10000, ...door, (p) => p[1] > p[2] && p[1] > 60, 'Esc did not bring the figure selection');
  await view.idle();
  return meadow;
}

// The leftmost figure, and the room's welcome heard.
export async function chooseFigure(view, selection) {
  await view.click(...figure);
  await view.waitPixel(5000, ...door, not(same(selection)), 'no room after choosing a figure');
  await view.busy(5000);
  await view.idle();
}

// Pixels of a screenshot of the page, at [x, y] points: what is really on
// the screen, whatever drew it.
export async function screenPixels(page, points) {
  const png = await page.screenshot({encoding: 'base64'});
  return page.evaluate(async (png, points) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const c = new OffscreenCanvas(image.width, image.height);
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    return points.map(([x, y]) => Array.from(g.getImageData(x, y, 1, 1).data.slice(0, 3)));
  }, png, points);
}

export async function screenPixel(page, x, y) {
  return (await screenPixels(page, [[x, y]]))[0];
}

// The bytes of a progress file as the browser's storage holds them.
export async function storedFile(page, name) {
  return page.evaluate((name) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/progress');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/progress/' + name);
      get.onsuccess = () => resolve(get.result && get.result.contents ? Array.from(get.result.contents) : null);
      get.onerror = () => reject(get.error);
    };
  }), name);
}

// Milliseconds from navigation to the page's first paint with content.
export async function firstPaint(page) {
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0, {timeout: 5000});
  return page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
}
