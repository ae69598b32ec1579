// What every browser test needs: the site served from a folder on a free
// port of localhost, Debian's chromium started headless, and the game's
// canvas read and driven in the game window's own pixels.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves the folder; what the browser accepts gzipped is sent gzipped, as a
// web server would. Counts the bytes sent.
export function serve(folder) {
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
      const headers = {'Content-Type': types[path.extname(target)] || 'application/octet-stream', 'Cache-Control': 'no-cache'};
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
    resolve({url: `http://localhost:${server.address().port}/`, sent, close: () => server.close()});
  }));
}

export async function startBrowser(width, height) {
  const args = [`--window-size=${width},${height}`];
  // chromium's sandbox needs user namespaces, which a root account in a container lacks
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.PN_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    defaultViewport: {width, height},
  });
}

export function fail(message) {
  throw new Error(message);
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The game window on the page's canvas, as the game lays it out: centred,
// at the largest whole scale that fits.
export class GameView {
  constructor(page) {
    this.page = page;
    const {width, height} = page.viewport();
    this.scale = Math.max(1, Math.min(Math.floor(width / 631), Math.floor(height / 424)));
    this.left = Math.floor((width - 631 * this.scale) / 2);
    this.top = Math.floor((height - 424 * this.scale) / 2);
  }

  // The page's point in the middle of game pixel (x, y).
  at(x, y) {
    return [this.left + x * this.scale + Math.floor(this.scale / 2), this.top + y * this.scale + Math.floor(this.scale / 2)];
  }

  async pixel(x, y) {
    const [px, py] = this.at(x, y);
    return this.page.evaluate((px, py) => {
      const d = document.getElementById('canvas').getContext('2d').getImageData(px, py, 1, 1).data;
      return [d[0], d[1], d[2]];
    }, px, py);
  }

  // A checksum of the W × H game pixels from (x, y) on.
  async sum(x, y, w, h) {
    const [px, py] = [this.left + x * this.scale, this.top + y * this.scale];
    return this.page.evaluate((px, py, w, h) => {
      const d = document.getElementById('canvas').getContext('2d').getImageData(px, py, w, h).data;
      let s = 0;
      for (let i = 0; i < d.length; i++) s = (s * 31 + d[i]) >>> 0;
      return s;
    }, px, py, w * this.scale, h * this.scale);
  }

  async waitPixel(ms, x, y, test, what) {
    const end = Date.now() + ms;
    for (;;) {
      const p = await this.pixel(x, y);
      if (test(p)) return p;
      if (Date.now() > end) fail(`${what} (pixel ${x},${y} is ${p})`);
      await sleep(30);
    }
  }

  async click(x, y) {
    const [px, py] = this.at(x, y);
    await this.page.mouse.click(px, py);
  }

  async drag(x1, y1, x2, y2) {
    const [ax, ay] = this.at(x1, y1);
    const [bx, by] = this.at(x2, y2);
    await this.page.mouse.move(ax, ay);
    await this.page.mouse.down();
    for (let i = 1; i <= 8; i++) await this.page.mouse.move(ax + ((bx - ax) * i) / 8, ay + ((by - ay) * i) / 8);
    await this.page.mouse.up();
  }

  // Waits until the game has taken in everything sent so far and is back
  // in its loop: not inside a handler, not holding for a sound.
  async idle(ms = 30000) {
    const turns = await this.page.evaluate(() => Module.pn.turns);
    await this.page.waitForFunction((t) => Module.pn.turns > t && Module.pn.waiting === 'input', {timeout: ms, polling: 20}, turns);
  }

  // Waits until the game holds for a sound it waits for.
  async busy(ms) {
    await this.page.waitForFunction(() => Module.pn.waiting === 'sound', {timeout: ms, polling: 10});
  }
}

export const same = (c) => (p) => p[0] === c[0] && p[1] === c[1] && p[2] === c[2];
export const not = (test) => (p) => !test(p);
export const reddish = (p) => p[0] > 180 && p[1] < 100 && p[2] < 100;
export const yellowish = (p) => p[0] > 200 && p[1] > 150 && p[2] < 100;

// A pixel of a screenshot of the page: what is really on the screen,
// whatever drew it.
export async function screenPixel(page, x, y) {
  const png = await page.screenshot({encoding: 'base64'});
  return page.evaluate(async (png, x, y) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const c = new OffscreenCanvas(image.width, image.height);
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const d = g.getImageData(x, y, 1, 1).data;
    return [d[0], d[1], d[2]];
  }, png, x, y);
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
