// The web build played in another browser engine than chromium's, with the
// mouse (engines.mjs: Firefox ESR, or WebKitGTK as Safari's engine):
//  - the start screen shows its play button; the play tap starts the
//    page's sound, and the intro's sound reaches the sound output (a null
//    sink of the test's own: these engines start sound only where there is
//    an output);
//  - Esc skips the intro, a figure is chosen, and the shape puzzle is won
//    by dragging every piece home; the win is kept in the browser's storage
//    (m1.dat), and after a reload the reward stands on the shelf;
//  - a second tab is refused and says where the game is.
// Touch is left to chromium's test: WebKitGTK's driver has no touch
// pointer. Set E2E_SHOTS to a folder to keep screenshots, PLAY_RATE for
// another pace than ten times the game's.
// Usage: node play_in_engine.mjs SITE_FOLDER firefox|webkit
import {chooseFigure, escapeIntro, fail, reddish, screenPixels, serve, yellowish} from './site.mjs';
import {EngineView} from './engine_view.mjs';
import {Player} from '../play/games.mjs';
import {rate, sleep} from '../play/view.mjs';
import {engineNames, launch} from './engines.mjs';
import {startSoundSink} from './sound_sink.mjs';

const [folder, name] = process.argv.slice(2);
if (!folder || !engineNames.includes(name)) fail(`usage: play_in_engine.mjs SITE_FOLDER ${engineNames.join('|')}`);
const size = {width: 1000, height: 700};
const started = Date.now();
const since = () => `${((Date.now() - started) / 1000).toFixed(1)} s`;
const sink = await startSoundSink();
// the game's clock at the tests' pace, set before the page's own scripts
const site = await serve(folder, {prelude: `<script>window.pnClockRate = ${rate};</script>`});
let engine = null;
try {
  engine = await launch(name, size);
  console.log(`${name} started in ${since()}`);
  const page = await engine.newPage();
  const view = new EngineView(page, name);
  const loaded = () => page.waitForFunction(() => window.Module && Module.pn && Module.calledRun, {timeout: 30000});

  // The start screen: the play button's yellow, its green sign in the middle.
  await page.goto(site.url);
  await startScreen(page, 'at first');
  await loaded();
  if ((await page.evaluate(() => window.pnClockRate)) !== rate) fail('the page\'s clock is not at the tests\' pace');

  // The play tap starts the page's sound, and the intro is heard.
  const heard = sink.record();
  await page.click('#play');
  await page.waitForFunction(() => !document.getElementById('canvas').hidden, {timeout: 5000});
  await page.waitForFunction(() => window.pnAudio && window.pnAudio.state === 'running', {timeout: 10000})
    .catch(() => fail('the page\'s sound did not start with the play tap'));
  for (const end = Date.now() + 15000; heard.peak() < 2000; await sleep(50))
    if (Date.now() > end) fail(`no sound reached the sound output (peak ${heard.peak()})`);
  heard.stop();
  console.log(`the intro's sound reached the sound output (peak ${heard.peak()}) at ${since()}`);
  await view.idle();

  // A figure, and the shape puzzle won: the Player checks the stored m1.dat.
  await chooseFigure(view, await escapeIntro(page, view));
  await view.shot('room');
  await new Player(view).play('shapes');

  // Reloaded, the page shows the reward from the browser's storage.
  await page.reload();
  await startScreen(page, 'after the reload');
  await loaded();
  await page.click('#play');
  await view.idle();
  await chooseFigure(view, await escapeIntro(page, view));
  if (!reddish(await view.pixel(132, 234))) fail('the locomotive is not on the shelf after the reload');
  console.log(`after the reload the reward stands on the shelf at ${since()}`);

  // A second tab is told that the game is open elsewhere, and runs no game.
  const second = await engine.newPage();
  await second.goto(site.url);
  await second.waitForFunction(() => !document.getElementById('busy').hidden, {timeout: 5000})
    .catch(() => fail('a second tab was not refused'));
  if (await second.evaluate(() => typeof Module.pn !== 'undefined')) fail('the second tab started the game');
  const text = await second.evaluate(() => document.getElementById('busy').innerText);
  if (!/schon/.test(text)) fail(`the second tab says: ${text}`);
  console.log(`a second tab is refused; played in ${name} in ${since()}`);
} finally {
  if (engine) await engine.close();
  site.close();
  sink.stop();
}

// The start screen is shown: the play button's yellow left of its green
// sign, on the screen (within a moment: WebKitGTK paints the page after its load).
async function startScreen(page, when) {
  await page.waitForFunction(() => !document.getElementById('start').hidden, {timeout: 10000}).catch(() => fail(`no start screen ${when}`));
  const points = await page.evaluate(() => {
    const r = document.getElementById('play').getBoundingClientRect(), ratio = window.devicePixelRatio;
    const y = Math.round((r.top + r.height / 2) * ratio);
    return [[Math.round((r.left + 0.15 * r.width) * ratio), y], [Math.round((r.left + 0.53 * r.width) * ratio), y]];
  });
  for (const end = Date.now() + 15000; ; await sleep(100)) {
    const [button, sign] = await screenPixels(page, points);
    if (yellowish(button) && sign[1] > sign[0] && sign[1] > sign[2]) return;
    if (Date.now() > end) fail(`the start screen ${when} shows no play button: ${button}, ${sign}`);
  }
}
