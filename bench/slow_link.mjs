// A slow shared link of our own: serves a folder over HTTP on localhost as
// the README asks a web server to (the site's headers, the right types,
// compressed with brotli or gzip), but sends every response through one
// link of a given rate with a given latency before each response's first
// byte. The responses in flight share the link fairly: a scheduler hands
// out the link's bytes a packet at a time, round robin. The browser's own
// throttling can't do this: it doesn't slow a service worker's fetches.
//
// Every response is recorded: its path, the bytes sent for its body (as
// compressed), when its request came and its last byte went, and whether
// the service worker asked for it (see `fromWorker`).
//
// The folder is read from disk on each request: files replaced while it
// runs are served new. Each file is compressed once per content (its
// modification time and size) and kept in memory.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {promisify} from 'node:util';
import zlib from 'node:zlib';
import {siteHeaders, types} from '../tests/web/site.mjs';

const PACKET = 1500;
const TICK_MS = 4;
const compressors = {
  br: (bytes) => promisify(zlib.brotliCompress)(bytes, {params: {
    [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}}),
  gzip: (bytes) => promisify(zlib.gzip)(bytes, {level: 9}),
};
// already compressed in themselves: sent as they are
const incompressible = /^(image|audio|video|font)\//;

// One link: `send` queues a response's body; the queued bodies go out a
// packet each in turn, as fast as the rate's tokens come in.
class Link {
  constructor(bytesPerSecond) {
    this.rate = bytesPerSecond;
    this.queue = [];
    this.tokens = 0;
    this.last = 0;
    this.timer = null;
  }

  send(res, body) {
    if (!Number.isFinite(this.rate)) return res.end(body);
    // an idle link saves nothing up
    if (!this.queue.length) [this.tokens, this.last] = [0, performance.now()];
    const flow = {res, body, at: 0, blocked: false};
    res.on('close', () => this.drop(flow));
    this.queue.push(flow);
    this.pump();
  }

  drop(flow) {
    const i = this.queue.indexOf(flow);
    if (i >= 0) this.queue.splice(i, 1);
  }

  pump() {
    this.timer = null;
    const now = performance.now();
    this.tokens += ((now - this.last) * this.rate) / 1000;
    this.last = now;
    for (let turns = 0; turns < this.queue.length;) {
      const flow = this.queue.shift();
      if (flow.blocked) {
        this.queue.push(flow);
        turns++;
        continue;
      }
      const n = Math.min(PACKET, flow.body.length - flow.at);
      if (this.tokens < n) {
        this.queue.unshift(flow);
        break;
      }
      this.tokens -= n;
      turns = 0;
      const chunk = flow.body.subarray(flow.at, flow.at + n);
      flow.at += n;
      if (flow.at >= flow.body.length) {
        flow.res.end(chunk);
        continue;
      }
      this.queue.push(flow);
      if (!flow.res.write(chunk)) {
        flow.blocked = true;
        flow.res.once('drain', () => {
          flow.blocked = false;
        });
      }
    }
    if (this.queue.length && !this.timer) this.timer = setTimeout(() => this.pump(), TICK_MS);
  }
}

// Starts the link's server on a free port of localhost. Options:
// encoding 'br' | 'gzip' (what the browser accepts of it is sent so),
// rate in bits per second (Infinity: as fast as localhost goes), latency
// in ms before each response's first byte.
// Returns {url, log, now(), inFlight(), setPace(), prepare(), close()}: `log` holds a
// record per response; times are ms on the clock of `now()`.
export function startSlowLink(folder, {encoding = 'br', rate = 1.6e6, latency = 150} = {}) {
  if (!compressors[encoding]) throw new Error(`no encoding ${encoding}: br or gzip`);
  const link = new Link(rate / 8);
  let wait = latency;
  const packed = new Map();  // file → {mtimeMs, size, bytes: Promise}
  const workerScripts = new Set();
  const log = [];
  let inFlight = 0;

  // The file's bytes as sent: compressed where that makes them smaller.
  function body(file, stat, type) {
    const kept = packed.get(file);
    if (kept && kept.mtimeMs === stat.mtimeMs && kept.size === stat.size) return kept.bytes;
    const bytes = fs.promises.readFile(file).then(async (raw) => {
      if (incompressible.test(type)) return {raw: true, bytes: raw};
      const squeezed = await compressors[encoding](raw);
      return squeezed.length < raw.length ? {raw: false, bytes: squeezed} : {raw: true, bytes: raw};
    });
    packed.set(file, {mtimeMs: stat.mtimeMs, size: stat.size, bytes});
    return bytes;
  }

  function fileFor(urlPath) {
    const file = path.join(folder, path.normalize(decodeURIComponent(urlPath)).replace(/^(\.\.[/\\])+/, ''));
    return file.endsWith(path.sep) ? path.join(file, 'index.html') : file;
  }

  // Whether the service worker asked: its script comes with
  // "Service-Worker: script"; a worker's own fetches name the worker's
  // script as their referrer (a page's name the page). A page's request
  // that the worker passes on keeps the page as its referrer: it counts as
  // the page's.
  function fromWorker(req) {
    if (req.headers['service-worker'] === 'script') return true;
    const referrer = req.headers.referer;
    return Boolean(referrer) && workerScripts.has(new URL(referrer).pathname);
  }

  const server = http.createServer(async (req, res) => {
    const url = new URL(req.url, 'http://localhost');
    const due = new Promise((resolve) => setTimeout(resolve, wait));
    if (req.headers['service-worker'] === 'script') workerScripts.add(url.pathname);
    const record = {path: url.pathname, bytes: 0, start: performance.now(), end: null, status: 0,
                    worker: fromWorker(req), dest: req.headers['sec-fetch-dest'] || '', encoding: ''};
    log.push(record);
    inFlight++;
    res.on('close', () => {
      inFlight--;
      record.end = performance.now();
      record.complete = res.writableFinished;
    });
    const file = fileFor(url.pathname);
    const type = types[path.extname(file)] || 'application/octet-stream';
    let sent = null, stat = null;
    try {
      stat = await fs.promises.stat(file);
      if (stat.isFile()) sent = await body(file, stat, type);
    } catch {
      // missing: a 404 below
    }
    await due;
    if (!sent) {
      record.status = 404;
      res.writeHead(404, {'Content-Length': 0});
      return res.end();
    }
    const accepted = (req.headers['accept-encoding'] || '').split(',').map((s) => s.trim().split(';')[0]);
    const compressed = !sent.raw && accepted.includes(encoding);
    // validators as a static server sends them: a browser that has the file asks whether it changed
    const tag = `"${stat.size.toString(16)}-${Math.round(stat.mtimeMs).toString(16)}${compressed ? '-' + encoding : ''}"`;
    const validators = {ETag: tag, 'Last-Modified': stat.mtime.toUTCString()};
    if (req.headers['if-none-match'] === tag) {
      record.status = 304;
      res.writeHead(304, validators);
      return res.end();
    }
    let bytes = sent.bytes;
    const headers = {'Content-Type': type, 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding', ...validators, ...siteHeaders};
    if (compressed) headers['Content-Encoding'] = record.encoding = encoding;
    else if (!sent.raw) bytes = await fs.promises.readFile(file);
    headers['Content-Length'] = bytes.length;
    record.status = 200;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') return res.end();
    record.bytes = bytes.length;
    link.send(res, bytes);
  });

  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://localhost:${server.address().port}/`,
    log,
    now: () => performance.now(),
    inFlight: () => inFlight,
    // A new rate (bits per second) and latency (ms) for the responses to come.
    setPace(bits, ms) {
      link.rate = bits / 8;
      wait = ms;
    },
    // Compresses every file of the folder now, so that the first visit
    // doesn't wait for it.
    async prepare() {
      const files = fs.readdirSync(folder, {recursive: true}).map((f) => path.join(folder, f));
      await Promise.all(files.map(async (file) => {
        const stat = fs.statSync(file);
        if (stat.isFile()) await body(file, stat, types[path.extname(file)] || 'application/octet-stream');
      }));
    },
    close() {
      server.close();
      server.closeAllConnections();
    },
  })));
}
