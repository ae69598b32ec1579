// The web build played in Debian's headless chromium as a child plays it
// with a mouse: the start screen, the intro and Esc, a figure, the room, the
// whole pattern game and the shape puzzle, the door; the page reloaded shows
// the rewards again from the browser's storage; a second tab is refused.
// Usage: node play_in_browser.mjs SITE_FOLDER
import {GameView, fail, firstPaint, not, reddish, same, screenPixel, serve, startBrowser, yellowish} from './site.mjs';
import {playPattern, playShapes, storedWins} from './games.mjs';

const site = await serve(process.argv[2] || fail('usage: play_in_browser.mjs SITE_FOLDER'));
const browser = await startBrowser(1300, 900);  // the game at scale 2
const started = Date.now();
try {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  // every sound the game sends to the page's audio output is listened to
  await page.evaluateOnNewDocument(() => {
    window.pnHeard = 0;
    const connect = AudioNode.prototype.connect;
    AudioNode.prototype.connect = function (target, ...rest) {
      if (target instanceof AudioDestinationNode) {
        const tap = target.context.createAnalyser();
        connect.call(this, tap);
        const samples = new Float32Array(tap.fftSize);
        const listen = setInterval(() => {
          if (target.context.state === 'closed') return clearInterval(listen);
          tap.getFloatTimeDomainData(samples);
          const loudest = samples.reduce((m, v) => Math.max(m, Math.abs(v)), 0);
          window.pnHeard = Math.max(window.pnHeard, loudest);
        }, 20);
      }
      return connect.call(this, target, ...rest);
    };
  });
  const view = new GameView(page);

  // The start screen: a big yellow play button in the middle, at once.
  await page.goto(site.url, {waitUntil: 'load'});
  const paint = await firstPaint(page);
  console.log(`start screen painted ${Math.round(paint)} ms after navigation`);
  // the button's yellow left of its green play sign, in the middle of the page
  const [button, sign] = [await screenPixel(page, 515, 450), await screenPixel(page, 660, 450)];
  if (!yellowish(button) || !(sign[1] > sign[0] && sign[1] > sign[2])) fail(`the start screen shows no play button in the middle: ${button}, ${sign}`);
  await page.waitForFunction(() => window.Module && Module.pn && Module.calledRun, {timeout: 30000});
  console.log(`game loaded ${Date.now() - started} ms after the start; ${(site.sent.bytes / 1e6).toFixed(2)} MB sent`);

  // Its click starts the intro with its sound; Esc skips to the selection.
  await page.click('#play');
  await page.waitForFunction(() => !document.getElementById('canvas').hidden, {timeout: 5000});
  await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running',
                             {timeout: 10000}).catch(() => fail('the page\'s sound did not start with the click'));
  await page.waitForFunction(() => window.pnHeard > 0.01, {timeout: 15000}).catch(() => fail('no sound reached the audio output'));
  console.log(`the intro's sound reached the audio output (peak ${(await page.evaluate(() => window.pnHeard)).toFixed(2)})`);
  await view.idle();
  await page.keyboard.press('Escape');
  const door = [541, 212];
  const meadow = await view.waitPixel(10000, ...door, (p) => p[1] > p[2] && p[1] > 60, 'Esc did not bring the figure selection');
  await view.idle();

  // The leftmost figure; the room, and its welcome heard.
  await view.click(87, 286);
  await view.waitPixel(5000, ...door, not(same(meadow)), 'no room after choosing a figure');
  await view.busy(5000);
  await view.idle();
  const shelfBefore = await view.sum(40, 150, 160, 110);

  await playPattern(view);
  await storedWins(page, '10000');
  await playShapes(view);
  await storedWins(page, '11000');
  if ((await view.sum(40, 150, 160, 110)) === shelfBefore) fail('the shelf did not change with two rewards');

  // The door's yes says goodbye and brings the start screen back.
  await view.click(...door);
  await view.waitPixel(5000, ...door, same([191, 191, 255]), 'the door did not ask');
  await view.idle();
  await view.click(284, 252);
  await page.waitForFunction(() => !document.getElementById('start').hidden, {timeout: 30000})
    .catch(() => fail('the start screen did not come back after the door\'s yes'));
  if (!yellowish(await screenPixel(page, 515, 450))) fail('the start screen after leaving shows no play button');

  // Reloaded, the page remembers the figure's rewards.
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.pn && Module.calledRun, {timeout: 30000});
  await page.click('#play');
  await view.idle();
  await page.keyboard.press('Escape');
  await view.waitPixel(10000, ...door, same(meadow), 'Esc did not bring the figure selection after the reload');
  await view.idle();
  await view.click(87, 286);
  await view.waitPixel(5000, ...door, not(same(meadow)), 'no room after the reload');
  if (!reddish(await view.pixel(132, 234))) fail('the locomotive is not on the shelf after the reload');
  if ((await view.sum(40, 150, 160, 110)) === shelfBefore) fail('the shelf is empty after the reload');
  console.log('after the reload the rewards stand on the shelf again');

  // A smaller page: the room is laid out anew, centred at scale 1.
  const doorColour = await view.pixel(...door);
  await page.setViewport({width: 1000, height: 600});
  const small = view;
  await page.waitForFunction(() => Module.pn.layout.game[2] === 631, {timeout: 3000}).catch(() => fail('the game was not laid out at scale 1 for a smaller page'));
  await small.waitPixel(3000, ...door, same(doorColour), 'the game was not laid out anew for a smaller page');
  if (!reddish(await small.pixel(132, 234))) fail('the shelf is not where it should be on the smaller page');

  // A second tab is told, with a picture, that the game is open elsewhere.
  const second = await browser.newPage();
  await second.setViewport({width: 1300, height: 900});
  await second.goto(site.url, {waitUntil: 'load'});
  await second.waitForFunction(() => !document.getElementById('busy').hidden, {timeout: 5000})
    .catch(() => fail('a second tab was not refused'));
  const text = await second.evaluate(() => document.getElementById('busy').innerText);
  if (!/schon/.test(text)) fail(`the second tab says: ${text}`);
  if (await second.evaluate(() => typeof Module.pn !== 'undefined')) fail('the second tab started the game');
  // the picture's yellow play button, left of its sign
  const picture = await second.evaluate(() => {
    const r = document.querySelector('#busy circle').getBoundingClientRect();
    return [Math.round(r.left + 0.15 * r.width), Math.round(r.top + r.height / 2)];
  });
  if (!yellowish(await screenPixel(second, ...picture))) fail('the second tab shows no picture');
  console.log('a second tab is refused');

  if (errors.length) fail(`the page reported errors:\n${errors.join('\n')}`);
  console.log(`played in the browser in ${Math.round((Date.now() - started) / 1000)} s`);
} finally {
  await browser.close();
  site.close();
}
