// The web build as a tablet game, in headless chromium with touch: at a
// tablet's and a phone's size the game window stands centred and whole and
// the maze's on-screen keys beside the field; on the tablet the whole game
// is finished by touch alone (the intro tapped away, the maze steered by the
// on-screen keys) up to the end scene; offline, the service worker's copy
// starts and plays, and the progress survives. A hidden page stands still.
// Usage: node play_by_touch.mjs SITE_FOLDER
import {GameView, fail, not, same, screenPixels, serve, sleep, startBrowser, storedFile, yellowish} from './site.mjs';
import {door, playEggs, playMaze, playPattern, playShapes, playWords, storedWins} from './games.mjs';

const site = await serve(process.argv[2] || fail('usage: play_by_touch.mjs SITE_FOLDER'));
const browser = await startBrowser(1280, 800);
const started = Date.now();
const tablet = {width: 1280, height: 800, hasTouch: true, isMobile: true, isLandscape: true};
const phones = [{width: 844, height: 390, hasTouch: true, isMobile: true, isLandscape: true},
                {width: 390, height: 844, hasTouch: true, isMobile: true, isLandscape: false}];
const padKeys = {Up: [1, 0], Left: [0, 1], Stop: [1, 1], Right: [2, 1], Down: [1, 2]};

try {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.setViewport(tablet);
  const view = new GameView(page, {touch: true});
  await page.goto(site.url, {waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.pn && Module.calledRun, {timeout: 30000});

  await page.tap('#play');
  await view.idle();
  const selection = await tapAwayIntro(page, view);
  await checkCentred(page, tablet, 'tablet');
  await chooseFigure(view, selection);

  await playPattern(view);
  await storedWins(page, '10000');
  await playShapes(view);
  await playEggs(view);
  await storedWins(page, '11100');
  await playMaze(view, async (key) => view.tapKey(...padKeys[key]), () => checkPadBeside(page, 'tablet'));
  await playWords(view);
  await storedWins(page, '11111');

  // A hidden page stands still: its sound stops and no timer runs meanwhile.
  await setHidden(page, true);
  const hiddenAt = await view.sum(0, 0, 631, 424);
  await sleep(1500);
  if ((await page.evaluate(() => Module.SDL2.audioContext && Module.SDL2.audioContext.state)) === 'running') fail('the sound plays on in a hidden page');
  if ((await view.sum(0, 0, 631, 424)) !== hiddenAt) fail('the game went on in a hidden page');
  await setHidden(page, false);

  // Every reward on the shelf: the egg opens, the scene plays, the progress
  // is cleared and the start screen comes back.
  await page.waitForFunction(() => !document.getElementById('start').hidden, {timeout: 60000})
    .catch(() => fail('the end scene did not bring the start screen back'));
  const cleared = await storedFile(page, 'm1.dat');
  if (String.fromCharCode(...cleared) !== '0\r\n'.repeat(13)) fail(`after the end scene m1.dat holds ${JSON.stringify(String.fromCharCode(...cleared))}`);
  console.log(`the whole game finished by touch in ${Math.round((Date.now() - started) / 1000)} s`);

  // Offline: the service worker's copy starts and plays; a win is kept.
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000})
    .catch(() => fail('no service worker controls the page after a visit'));
  // no network at all: the page and the browser offline, the server gone
  await page.setOfflineMode(true);
  site.close();
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.pn && Module.calledRun, {timeout: 30000})
    .catch(() => fail('the game did not start offline'));
  await page.tap('#play');
  await view.idle();
  await chooseFigure(view, await tapAwayIntro(page, view));
  await playShapes(view);
  await storedWins(page, '01000');
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.pn && Module.calledRun, {timeout: 30000});
  await page.tap('#play');
  await view.idle();
  await chooseFigure(view, await tapAwayIntro(page, view));
  await storedWins(page, '01000');
  console.log('offline the game starts and plays, and keeps its progress');

  // At a phone's size, either way round: centred and whole, the maze's keys
  // beside the field.
  for (const phone of phones) {
    await page.setViewport(phone);
    await sleep(300);
    await checkCentred(page, phone, `phone ${phone.width}x${phone.height}`);
  }
  await view.click(364, 260);
  await view.idle();
  for (const phone of phones) {
    await page.setViewport(phone);
    await sleep(300);
    await view.idle();
    await checkPadBeside(page, `phone ${phone.width}x${phone.height}`);
    await checkCentred(page, phone, `phone ${phone.width}x${phone.height}, maze`);
  }
  if (errors.length) fail(`the page reported errors:\n${errors.join('\n')}`);
  console.log(`played by touch in ${Math.round((Date.now() - started) / 1000)} s`);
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

// The leftmost figure, and the room's welcome heard.
async function chooseFigure(view, selection) {
  await view.click(87, 286);
  await view.waitPixel(5000, ...door, not(same(selection)), 'no room after choosing a figure');
  await view.busy(5000);
  await view.idle();
}

// The game window lies wholly on the page, centred along at least one
// side, with the game's own pixels at its corners (the screenshot's).
async function checkCentred(page, size, what) {
  const {game, pad} = await page.evaluate(() => Module.pn.layout);
  const [x, y, w, h] = game;
  if (x < 0 || y < 0 || x + w > size.width || y + h > size.height) fail(`${what}: the game window is not whole: ${game}`);
  const centredX = Math.abs(x - (size.width - w) / 2) <= 1, centredY = Math.abs(y - (size.height - h) / 2) <= 1;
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
  const {game, pad} = await page.evaluate(() => Module.pn.layout);
  const size = page.viewport();
  const [gx, gy, gw, gh] = game, [px, py, pw, ph] = pad;
  if (!pw) fail(`${what}: no on-screen keys beside the maze`);
  if (px < 0 || py < 0 || px + pw > size.width || py + ph > size.height) fail(`${what}: the keys are not whole on the page: ${pad}`);
  const overlaps = px < gx + gw && gx < px + pw && py < gy + gh && gy < py + ph;
  if (overlaps) fail(`${what}: the keys cover the field: keys ${pad}, game ${game}`);
  const button = await page.evaluate((x, y) => {
    const d = document.getElementById('canvas').getContext('2d').getImageData(x, y, 1, 1).data;
    return [d[0], d[1], d[2]];
  }, px + 80 + 4, py + 4);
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
