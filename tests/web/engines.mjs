// The browser engines besides chromium that the web build is played in,
// from Debian's packages: Firefox ESR driven by puppeteer over WebDriver
// BiDi, and WebKitGTK (Safari's engine) through its WebKitWebDriver, classic
// WebDriver over HTTP (webdriver.mjs), on a virtual screen of its own.
// launch(name) gives {newPage(), close()}; the pages answer the calls of
// puppeteer's Page that GameView makes.
import {spawn} from 'node:child_process';
import puppeteer from 'puppeteer-core';
import {fail} from '../play/view.mjs';
import {WebDriverSession} from './webdriver.mjs';

export const engineNames = ['firefox', 'webkit'];

export async function launch(name, {width, height}) {
  if (name === 'firefox') return launchFirefox(width, height);
  if (name === 'webkit') return launchWebKit(width, height);
  fail(`no engine ${name}: one of ${engineNames.join(', ')}`);
}

async function launchFirefox(width, height) {
  const browser = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', executablePath: process.env.PN_FIREFOX || '/usr/bin/firefox-esr',
    headless: true, defaultViewport: {width, height},
  });
  return {newPage: () => browser.newPage(), close: () => browser.close()};
}

async function launchWebKit(width, height) {
  const screen = await startXvfb(`${width + 100}x${height + 200}`);
  try {
    const session = await WebDriverSession.start(process.env.PN_WEBKIT_DRIVER || 'WebKitWebDriver', {},
                                                 {...process.env, DISPLAY: screen.display});
    let first = session.firstPage();
    const sized = async (page) => {
      // the window's size, less the browser's own bars: the page's size as asked
      await page.command('POST', '/window/rect', {x: 0, y: 0, width, height});
      const [innerWidth, innerHeight] = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
      await page.command('POST', '/window/rect', {x: 0, y: 0, width: 2 * width - innerWidth, height: 2 * height - innerHeight});
      return page;
    };
    return {
      // the session's first tab, then new ones
      newPage: async () => {
        const page = first || (await session.newPage());
        first = null;
        return sized(page);
      },
      close: async () => {
        await session.close();
        screen.stop();
      },
    };
  } catch (e) {
    screen.stop();
    throw e;
  }
}

// Xvfb on a display number it picks itself (-displayfd), so that screens
// started side by side never share one.
function startXvfb(size) {
  const server = spawn('Xvfb', ['-displayfd', '3', '-noreset', '-screen', '0', `${size}x24`, '-nolisten', 'tcp'],
                       {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  return new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('Xvfb did not start')), 10000);
    server.on('exit', () => reject(new Error('Xvfb ended at once')));
    server.stdio[3].on('data', (d) => {
      text += d;
      if (!text.includes('\n')) return;
      clearTimeout(timer);
      resolve({display: `:${text.trim()}`, stop: () => server.kill()});
    });
  });
}
