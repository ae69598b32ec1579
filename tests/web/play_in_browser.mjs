// The web build played in Debian's headless chromium, in one browser: as a
// child plays it with a mouse, and as a tablet game with touch.
//  - With the mouse: the start screen, the intro with its sound and Esc, a
//    figure, the room; the shape puzzle begun with the mouse, left by its
//    exit and found again as it was left; the door's yes brings the start
//    screen back.
//  - By touch at a tablet's size, the game window centred and whole: the
//    intro tapped away, the whole game finished by touch alone (the maze
//    steered by the on-screen keys beside the field, one of its legs by a
//    finger held on a key) up to the end scene, which clears the
//    progress; a hidden page stands still meanwhile. Offline, the service
//    worker's copy starts and plays, and the progress survives. At a
//    phone's size the game window stands centred and whole and the maze's
//    keys beside the field.
//  - With the mouse again: reloaded, the page shows the rewards from the
//    browser's storage; a smaller page lays the game out anew; a second
//    tab is refused.
// Every win is checked in the stored m1.dat. Set E2E_SHOTS to a folder to
// keep screenshots, PLAY_RATE for another pace than ten times the game's.
// Usage: node play_in_browser.mjs SITE_FOLDER
import {GameView, chooseFigure, escapeIntro, fail, firstPaint, openPage, reddish, same, screenPixel, screenPixels, serve, sleep, startBrowser,
        storedFile, yellowish} from './site.mjs';
import {Player, dialogForm, door, games, savedWins, yes} from '../play/games.mjs';

const site = await serve(process.argv[2] || fail('usage: play_in_browser.mjs SITE_FOLDER'));
const desk = {width: 1300, height: 900};  // the game at scale 2
// a 9.7-inch tablet, at two device pixels per CSS pixel
const tablet = {width: 1024, height: 768, deviceScaleFactor: 2, hasTouch: true, isMobile: true, isLandscape: true};
const laptop = {width: 1280, height: 800};
const phones = [{width: 844, height: 390, hasTouch: true, isMobile: true, isLandscape: true},
                {width: 390, height: 844, hasTouch: true, isMobile: true, isLandscape: false}];
// The game window's place on the canvas (device pixels) at each size, as
// large as fits: 3.25 device pixels per game pixel on the tablet.
const expectedPlace = {'1024x768': [0, 80, 2048, 1376], '1280x800': [45, 0, 1190, 800], '844x390': [132, 0, 580, 390],
                       '390x844': [0, 291, 390, 262]};
const browser = await startBrowser(desk.width, desk.height);
const started = Date.now();
const since = () => `${Math.round((Date.now() - started) / 1000)} s`;
try {
  const page = await openPage(browser);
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
  const mouse = new GameView(page), finger = new GameView(page, {touch: true});
  const loaded = () => page.waitForFunction(() => window.Module && Module.pn && Module.calledRun, {timeout: 30000});

  // The start screen: a big yellow play button in the middle, at once.
  await page.goto(site.url, {waitUntil: 'load'});
  const paint = await firstPaint(page);
  console.log(`start screen painted ${Math.round(paint)} ms after navigation`);
  // the button's yellow left of its green play sign, in the middle of the page
  const [button, sign] = [await screenPixel(page, 515, 450), await screenPixel(page, 660, 450)];
  if (!yellowish(button) || !(sign[1] > sign[0] && sign[1] > sign[2])) fail(`the start screen shows no play button in the middle: ${button}, ${sign}`);
  await loaded();
  console.log(`game loaded ${Date.now() - started} ms after the start; ${(site.sent.bytes / 1e6).toFixed(2)} MB sent`);

  // Its click starts the intro with its sound; Esc skips to the selection.
  await page.click('#play');
  await page.waitForFunction(() => !document.getElementById('canvas').hidden, {timeout: 5000});
  await page.waitForFunction(() => window.pnAudio && window.pnAudio.state === 'running',
                             {timeout: 10000}).catch(() => fail('the page\'s sound did not start with the click'));
  await page.waitForFunction(() => window.pnHeard > 0.01, {timeout: 15000}).catch(() => fail('no sound reached the audio output'));
  console.log(`the intro's sound reached the audio output (peak ${(await page.evaluate(() => window.pnHeard)).toFixed(2)})`);
  await mouse.idle();
  const meadow = await escapeIntro(page, mouse);
  await chooseFigure(mouse, meadow);
  const shelf = [40, 150, 160, 110], emptyShelf = await mouse.sum(...shelf);

  // The shape puzzle begun with the mouse: one piece dragged home, then
  // left by its exit and yes; it is found again as it was left.
  await games.shapes.play(mouse, {leaveAfter: 1});
  await games.shapes.play(mouse, {filledBefore: 1, leaveAfter: 0});

  // The door's yes says goodbye and brings the start screen back.
  await mouse.click(...door);
  await mouse.waitPixel(5000, ...door, dialogForm, 'the door did not ask');
  await mouse.idle();
  await mouse.click(...yes);
  await page.waitForFunction(() => !document.getElementById('start').hidden, {timeout: 30000})
    .catch(() => fail('the start screen did not come back after the door\'s yes'));
  if (!yellowish(await screenPixel(page, 515, 450))) fail('the start screen after leaving shows no play button');
  console.log(`the mouse's part played at ${since()}`);

  // A tablet: the page is loaded again for touch.
  await page.setViewport(tablet);
  await loaded();
  await page.tap('#play');
  // the play tap asks for the whole screen, and the game goes on in it
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement, {timeout: 3000})
    .catch(() => fail('the play tap did not ask for full screen'));
  await finger.idle();
  const selection = await tapAwayIntro(page, finger);
  await checkCentred(page, tablet, 'tablet');
  await tapAnswered(page, finger, selection);
  await new Player(finger).playAll({maze: {opened: () => checkPadBeside(page, 'tablet')}});

  // A hidden page stands still: its sound stops and no timer runs meanwhile.
  await setHidden(page, true);
  const hiddenAt = await finger.sum(0, 0, 631, 424);
  await sleep(1500);
  if ((await page.evaluate(() => window.pnAudio && window.pnAudio.state)) === 'running') fail('the sound plays on in a hidden page');
  if ((await finger.sum(0, 0, 631, 424)) !== hiddenAt) fail('the game went on in a hidden page');
  await setHidden(page, false);

  // Every reward on the shelf: the egg opens, the scene plays, the progress
  // is cleared and the start screen comes back.
  await page.waitForFunction(() => !document.getElementById('start').hidden, {timeout: 60000})
    .catch(() => fail('the end scene did not bring the start screen back'));
  const cleared = await storedFile(page, 'm1.dat');
  if (String.fromCharCode(...cleared) !== '0\r\n'.repeat(13)) fail(`after the end scene m1.dat holds ${JSON.stringify(String.fromCharCode(...cleared))}`);
  console.log(`the whole game finished by touch at ${since()}`);

  // Offline: the service worker's copy starts and plays; a win is kept.
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000})
    .catch(() => fail('no service worker controls the page after a visit'));
  // no network at all: the page and the browser offline, the server gone
  await page.setOfflineMode(true);
  site.close();
  await page.reload({waitUntil: 'load'});
  await loaded().catch(() => fail('the game did not start offline'));
  await page.tap('#play');
  await finger.idle();
  await chooseFigure(finger, await tapAwayIntro(page, finger));
  await new Player(finger).play('shapes');
  await page.reload({waitUntil: 'load'});
  await loaded();
  await page.tap('#play');
  await finger.idle();
  await chooseFigure(finger, await tapAwayIntro(page, finger));
  await savedWins(finger, '01000');
  console.log('offline the game starts and plays, and keeps its progress');

  // At a phone's size, either way round: centred and whole, the maze's keys
  // beside the field.
  for (const phone of phones) {
    await page.setViewport(phone);
    await sleep(300);
    await checkCentred(page, phone, `phone ${phone.width}x${phone.height}`);
    // upright, a picture above the game asks for the phone to be turned
    const sign = await page.evaluate(() => {
      const turn = document.getElementById('turn');
      return turn.hidden ? null : turn.getBoundingClientRect().toJSON();
    });
    if (phone.isLandscape && sign) fail('the sign to turn the phone shows on a phone lying on its side');
    if (!phone.isLandscape && !(sign && sign.height > 100)) fail(`upright, no sign to turn the phone: ${JSON.stringify(sign)}`);
    if (sign && sign.bottom > (await finger.layout()).top / (await finger.layout()).ratio + 1) fail('the sign to turn the phone covers the game');
  }
  await page.setViewport(phones[0]);
  await sleep(300);
  if (!(await page.evaluate(() => document.getElementById('turn').hidden))) fail('the sign to turn the phone stays once it is turned');
  await finger.click(364, 260);
  await finger.idle();
  for (const phone of phones) {
    await page.setViewport(phone);
    await sleep(300);
    await finger.idle();
    await checkPadBeside(page, `phone ${phone.width}x${phone.height}`);
    await checkCentred(page, phone, `phone ${phone.width}x${phone.height}, maze`);
  }

  // With the mouse again, reloaded (still offline): the page remembers the
  // figure's rewards.
  await page.setViewport(desk);
  await loaded();
  await page.click('#play');
  await mouse.idle();
  await chooseFigure(mouse, await escapeIntro(page, mouse));
  if (!reddish(await mouse.pixel(132, 234))) fail('the locomotive is not on the shelf after the reload');
  if ((await mouse.sum(...shelf)) === emptyShelf) fail('the shelf is empty after the reload');
  console.log('after the reload the rewards stand on the shelf again');
  await page.setViewport(laptop);
  await page.waitForFunction(() => Module.pn.layout.game[3] === 800, {timeout: 3000}).catch(() => {});
  await checkCentred(page, laptop, 'laptop');

  // A smaller page: the room is laid out anew, centred at scale 1.
  const doorColour = await mouse.pixel(...door);
  await page.setViewport({width: 1000, height: 600});
  await page.waitForFunction(() => Module.pn.layout.game[3] === 600, {timeout: 3000}).catch(() => fail('the game was not laid out anew to fill a smaller page'));
  await mouse.waitPixel(3000, ...door, same(doorColour), 'the game was not laid out anew for a smaller page');
  if (!reddish(await mouse.pixel(132, 234))) fail('the shelf is not where it should be on the smaller page');

  // A second tab is told, with a picture, that the game is open elsewhere.
  const second = await openPage(browser);
  await second.setViewport(desk);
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

  if (errors.length) fail(`the page reported errors: ${JSON.stringify(errors)}`);
  console.log(`played in the browser in ${since()}`);
} finally {
  await browser.close();
  site.close();
}

// Taps the intro, as a child without Esc would; returns the selection's
// colour at the door's place.
async function tapAwayIntro(page, view) {
  await page.touchscreen.tap(5, 5);
  const selection = await view.waitPixel(10000, ...door, (p) => p[1] > p[2] && p[1] > 60, 'a tap did not end the intro');
  await view.idle();
  return selection;
}

// The game window lies wholly on the page, centred along at least one
// side, as large as fits where no keys stand beside it, with the game's own
// pixels at its corners: the screenshot's device pixels are the canvas's,
// not stretched.
// A tap is answered as a click is, at once: from the finger's lift on the
// leftmost figure to the frame that brings the room (the first frame put
// that covers most of the game window). A page that left a touch waiting
// for the game's next timer answered after a second. The bound leaves room
// for a busy machine; bench/web_slow.mjs measures the figure.
async function tapAnswered(page, view, selection) {
  await page.evaluate(() => {
    const tap = window.pnTap = {lifted: 0, answered: 0};
    addEventListener('touchend', () => { tap.lifted = performance.now(); }, {capture: true, once: true});
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (image, dx, dy, x, y, w, h) {
      const [, , gw, gh] = Module.pn.layout.game;
      if (tap.lifted && !tap.answered && w * h > (gw * gh) / 2) tap.answered = performance.now();
      return put.apply(this, arguments);
    };
  });
  await chooseFigure(view, selection);
  const {lifted, answered} = await page.evaluate(() => window.pnTap);
  const ms = answered - lifted;
  console.log(`a tap on a figure was answered with the room ${ms.toFixed(1)} ms after the finger lifted`);
  if (!lifted || !answered || ms > 250) fail(`a tap was answered late: ${JSON.stringify(await page.evaluate(() => window.pnTap))}`);
}

async function checkCentred(page, size, what) {
  const {layout: {game, pad}, canvas} = await page.evaluate(() => ({
    layout: Module.pn.layout, canvas: [document.getElementById('canvas').width, document.getElementById('canvas').height]}));
  const ratio = size.deviceScaleFactor || 1;
  if (canvas.join() !== [size.width * ratio, size.height * ratio].join()) fail(`${what}: the canvas has ${canvas} pixels`);
  const expected = expectedPlace[`${size.width}x${size.height}`];
  if (expected && !pad[2] && game.join() !== expected.join()) fail(`${what}: the game window lies at ${game}, not ${expected}`);
  const [x, y, w, h] = game;
  if (x < 0 || y < 0 || x + w > canvas[0] || y + h > canvas[1]) fail(`${what}: the game window is not whole: ${game}`);
  const centredX = Math.abs(x - (canvas[0] - w) / 2) <= 1, centredY = Math.abs(y - (canvas[1] - h) / 2) <= 1;
  if (!(centredX || centredY) || (!pad[2] && !(centredX && centredY))) fail(`${what}: the game window is not centred: ${game}`);
  const points = [[x + 2, y + 2], [x + w - 3, y + h - 3]];
  const onScreen = await screenPixels(page, points);
  const drawn = await page.evaluate((points) => points.map(([px, py]) =>
    Array.from(document.getElementById('canvas').getContext('2d').getImageData(px, py, 1, 1).data.slice(0, 3))), points);
  const corners = onScreen.map((screen, i) => [screen, drawn[i]]);
  for (const [screen, drawn] of corners)
    if (screen.join() !== drawn.join()) fail(`${what}: the screen shows ${screen} where the game drew ${drawn}`);
}

// The pad of on-screen keys lies on the page beside the field, not over it,
// and its keys are large enough for a finger.
async function checkPadBeside(page, what) {
  const {game, pad, ratio} = await page.evaluate(() => ({...Module.pn.layout, ratio: Module.pn.ratio}));
  const size = page.viewport();
  const [gx, gy, gw, gh] = game, [px, py, pw, ph] = pad;
  if (!pw) fail(`${what}: no on-screen keys beside the maze`);
  if (pw / ratio < 224) fail(`${what}: the keys are ${pw / ratio} CSS pixels wide`);
  if (px < 0 || py < 0 || px + pw > size.width * ratio || py + ph > size.height * ratio) fail(`${what}: the keys are not whole on the page: ${pad}`);
  const overlaps = px < gx + gw && gx < px + pw && py < gy + gh && gy < py + ph;
  if (overlaps) fail(`${what}: the keys cover the field: keys ${pad}, game ${game}`);
  const button = await page.evaluate((x, y) => {
    const d = document.getElementById('canvas').getContext('2d').getImageData(x, y, 1, 1).data;
    return [d[0], d[1], d[2]];
  }, px + (80 + 4) * ratio, py + 4 * ratio);
  if (!yellowish(button)) fail(`${what}: the up key is not drawn: ${button}`);
}

// Hides or shows the page as a tab switch would.
async function setHidden(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
    Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}
