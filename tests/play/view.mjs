// What the play description and its views share: failing, the game's pace,
// and colours that a view can test a pixel against.
//
// A view shows the game window and drives it in the window's own pixels
// (631 × 424); the desktop's (desktop.mjs) and the browser's (tests/web/site.mjs)
// answer the same calls:
//   click(x, y), drag(x1, y1, x2, y2)      the mouse, or a finger
//   press(key), hold(key), release(key)    the maze's keys: Up, Down, Left, Right, Stop
//   pixel(x, y) → [r, g, b], sum(x, y, w, h) → a checksum of that area
//   waitPixels(ms, [[x, y, colour], …], what) → the index of the one that came
//   watchPixel(ms, x, y, colour) → {seen, stop()}: watches from now on, in
//                                          the background, whether the pixel
//                                          shows the colour (seen: a promise)
//   idle(), busy(), still()                the game back in its loop with
//                                          everything handled; held by a
//                                          sound; the window at rest
//   shot(name)                             a screenshot in $E2E_SHOTS, if set
//   progress() → m1.dat's text, or null; savedWithin: how long a save may take to show

export function fail(message) {
  throw new Error(message);
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The game's clock runs PLAY_RATE times faster than the wall clock in the
// tests (PUMMELNEST_CLOCK_RATE, window.pnClockRate); every wait that stands
// for the game's own time goes through gameMs. Timeouts are upper bounds
// and stay as they are.
export const rate = Number(process.env.PLAY_RATE || 10);
if (!(rate > 0)) fail(`PLAY_RATE ${process.env.PLAY_RATE} is no rate`);
export const gameMs = (ms) => Math.ceil(ms / rate);
export const gameSleep = (ms) => sleep(gameMs(ms));

// The whole game window.
export const WINDOW = [0, 0, 631, 424];

// A colour is a test of a pixel [r, g, b]; `probe` says the same in the
// desktop probe's words, so that it can wait for it itself.
const colour = (test, probe) => Object.assign(test, {probe});
export const same = (c) => colour((p) => p[0] === c[0] && p[1] === c[1] && p[2] === c[2], `srgb(${c.join(',')})`);
export const not = (t) => colour((p) => !t(p), t.probe && !t.probe.startsWith('!') ? '!' + t.probe : undefined);
// strongly red, as the drawn rewards are
export const reddish = colour((p) => p[0] > 180 && p[1] < 100 && p[2] < 100, 'red');
// the room locomotive's yellow, the start button's
export const yellowish = (p) => p[0] > 200 && p[1] > 150 && p[2] < 100;
