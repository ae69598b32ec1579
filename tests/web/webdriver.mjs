// A small client of classic WebDriver (HTTP and JSON), enough to drive
// WebKitGTK's WebKitWebDriver as the browser tests drive a puppeteer page:
// a WebDriverPage answers the calls of puppeteer's Page that site.mjs's
// GameView and the tests make (evaluate, waitForFunction, goto, reload,
// click, mouse, keyboard, screenshot), so the same view drives it.
// Touch is not offered: WebKitWebDriver has no touch pointer.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import {fail, sleep} from '../play/view.mjs';

// A free port on localhost, for the driver to listen on.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    }).on('error', reject);
  });
}

// WebDriver's codes for the keys the tests press.
const keyCodes = {Escape: '\uE00C', Shift: '\uE008', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015'};
const keyCode = (name) => keyCodes[name] || (name.length === 1 ? name : fail(`no WebDriver code for the key ${name}`));

// One session of a driver program started here, with the capabilities
// given. The driver and its browser end with close().
export class WebDriverSession {
  static async start(program, capabilities = {}, env = process.env) {
    const port = await freePort();
    const driver = spawn(program, [`--port=${port}`], {env, stdio: ['ignore', 'ignore', 'pipe']});
    let log = '';
    driver.stderr.on('data', (d) => (log += d));
    const base = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; tries++) {
      if (driver.exitCode !== null) fail(`${program} ended at once: ${log}`);
      const ready = await fetch(`${base}/status`).then((r) => r.json()).then((r) => r.value.ready, () => false);
      if (ready) break;
      if (tries === 100) fail(`${program} did not answer on port ${port}`);
      await sleep(50);
    }
    const session = new WebDriverSession(driver, base);
    const {sessionId} = await session.send('POST', '/session', {capabilities: {alwaysMatch: capabilities}});
    session.id = sessionId;
    session.current = await session.command('GET', '/window');
    return session;
  }

  constructor(driver, base) {
    this.driver = driver;
    this.base = base;
  }

  async send(method, path, body) {
    const response = await fetch(this.base + path, {
      method, headers: {'Content-Type': 'application/json; charset=utf-8'}, body: body === undefined ? undefined : JSON.stringify(body)});
    const {value} = await response.json();
    if (!response.ok) fail(`WebDriver ${method} ${path}: ${value && value.error}: ${value && value.message}`);
    return value;
  }

  // A command of this session, in the window with `handle` where one is given.
  async command(method, path, body, handle) {
    if (handle && handle !== this.current) {
      await this.send('POST', `/session/${this.id}/window`, {handle});
      this.current = handle;
    }
    return this.send(method, `/session/${this.id}${path}`, body);
  }

  // The session's first window as a page; newPage() opens another tab.
  firstPage() {
    return new WebDriverPage(this, this.current);
  }

  async newPage() {
    const {handle} = await this.command('POST', '/window/new', {type: 'tab'});
    return new WebDriverPage(this, handle);
  }

  async close() {
    if (this.id) await this.send('DELETE', `/session/${this.id}`).catch(() => {});
    this.driver.kill();
  }
}

export class WebDriverPage {
  constructor(session, handle) {
    this.session = session;
    this.handle = handle;
    const pointer = (actions) => this.actions({type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'}, actions});
    const at = (x, y) => ({type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y)});
    this.mouse = {
      move: (x, y) => pointer([at(x, y)]),
      down: () => pointer([{type: 'pointerDown', button: 0}]),
      up: () => pointer([{type: 'pointerUp', button: 0}]),
      click: (x, y) => pointer([at(x, y), {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}]),
    };
    const keys = (actions) => this.actions({type: 'key', id: 'keyboard', actions});
    this.keyboard = {
      down: (name) => keys([{type: 'keyDown', value: keyCode(name)}]),
      up: (name) => keys([{type: 'keyUp', value: keyCode(name)}]),
      press: (name) => keys([{type: 'keyDown', value: keyCode(name)}, {type: 'keyUp', value: keyCode(name)}]),
    };
  }

  command(method, path, body) {
    return this.session.command(method, path, body, this.handle);
  }

  actions(source) {
    return this.command('POST', '/actions', {actions: [source]});
  }

  async goto(url) {
    await this.command('POST', '/url', {url});
  }

  async reload() {
    await this.command('POST', '/refresh', {});
  }

  // Runs fn(...args) in the page, awaits what it returns and gives that back.
  async evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn}).apply(null, Array.from(arguments).slice(0, -1)))
        .then((value) => done({value: value === undefined ? null : value}), (e) => done({error: String(e && e.stack || e)}));`;
    const result = await this.command('POST', '/execute/async', {script, args});
    if (result.error) fail(`in the page: ${result.error}`);
    return result.value;
  }

  async waitForFunction(fn, {timeout = 30000, polling = 100} = {}, ...args) {
    const end = Date.now() + timeout;
    for (;;) {
      if (await this.evaluate(fn, ...args)) return;
      if (Date.now() > end) fail(`waited ${timeout} ms in vain for ${String(fn).slice(0, 200)}`);
      await sleep(polling);
    }
  }

  // A click of the mouse in the middle of the element that the selector finds.
  async click(selector) {
    const [x, y] = await this.evaluate((selector) => {
      const r = document.querySelector(selector).getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    }, selector);
    await this.mouse.click(x, y);
  }

  // The page's visible part as a PNG: its base64 text, or written to `path`.
  async screenshot({path, encoding} = {}) {
    const png = await this.command('GET', '/screenshot');
    if (path) fs.writeFileSync(path, Buffer.from(png, 'base64'));
    return encoding === 'base64' ? png : Buffer.from(png, 'base64');
  }

  async close() {
    await this.command('DELETE', '/window');
    this.session.current = null;
  }
}
