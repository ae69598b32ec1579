// The real binary's game window on an X screen as a view of the play
// description: pixels and waits through the probe tests/e2e/x_probe.cpp
// ($PN_X_PROBE), the mouse and the keyboard through xdotool. Coordinates are
// the game window's; on the screen it stands at (ORIGIN_X, ORIGIN_Y), shown
// at PLAY_SCALE (quarter steps: "1", "1.5", "2.25" …), as tests/e2e/play.sh has it.
//
// Run by the end-to-end scripts once the room stands (tests/e2e/play.sh,
// play_steps): node desktop.mjs STEP …, each STEP a game of games.mjs
// (everyGame: each game of the table in turn)
// (played and its win checked in m1.dat) or openMaze. The environment
// names the game: GAME_WINDOW, ORIGIN_X, ORIGIN_Y, PLAY_DIR, and
// optionally PLAY_SCALE, PLAY_RATE, PLAY_WON (the games won before, as
// five digits), E2E_SHOTS.
import {execFile} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import {Player, openMaze} from './games.mjs';
import {fail, gameMs, sleep} from './view.mjs';

// X's names for the maze's keys; Shift on its own stops the beetle.
const keys = {Up: 'Up', Down: 'Down', Left: 'Left', Right: 'Right', Stop: 'Shift_L'};

// Runs a program; resolves to its exit status and output.
function run(program, args) {
  return new Promise((resolve, reject) => {
    execFile(program, args, (error, stdout, stderr) => {
      if (error && typeof error.code !== 'number') return reject(error);
      resolve({status: error ? error.code : 0, out: stdout.trim(), err: stderr.trim()});
    });
  });
}

// A scale as quarters: "1" is 4, "1.5" 6.
export function quarters(scale = '1') {
  const m = /^(\d+)(?:\.(0|25|5|50|75))?$/.exec(scale) || fail(`PLAY_SCALE ${scale}`);
  return 4 * Number(m[1]) + ({undefined: 0, 0: 0, 25: 1, 5: 2, 50: 2, 75: 3})[m[2]];
}

export class DesktopView {
  constructor({probe, window, originX, originY, scale = '1', playDir, shots = ''}) {
    Object.assign(this, {probe, window: String(window), originX, originY, playDir, shots});
    this.q = quarters(scale);
    this.savedWithin = 0;  // the real binary writes m1.dat before it goes on
  }

  // Screen pixels that N window pixels take, rounded up.
  scaled(n) {
    return Math.floor((n * this.q + 3) / 4);
  }

  // The first screen pixel that shows window pixel (x, y).
  screen(x, y) {
    return [this.originX + this.scaled(x), this.originY + this.scaled(y)];
  }

  // The screen point in the middle of window pixel (x, y).
  middle(x, y) {
    const q = this.q;
    return [this.originX + Math.floor((2 * x * q + q) / 8), this.originY + Math.floor((2 * y * q + q) / 8)];
  }

  async ask(...args) {
    const r = await run(this.probe, args.map(String));
    if (r.status === 2) fail(`x_probe ${args.join(' ')}: ${r.err}`);
    return r;
  }

  async xdotool(...args) {
    const r = await run('xdotool', args.map(String));
    if (r.status !== 0) fail(`xdotool ${args.join(' ')}: ${r.err}`);
  }

  async pixel(x, y) {
    const {out} = await this.ask('pixel', ...this.screen(x, y));
    return out.replace(/^srgb\(|\)$/g, '').split(',').map(Number);
  }

  async sum(x, y, w, h) {
    return (await this.ask('sum', ...this.screen(x, y), this.scaled(w), this.scaled(h))).out;
  }

  async waitPixel(ms, x, y, colour, what) {
    return this.waitPixels(ms, [[x, y, colour]], what);
  }

  // The probe waits itself where it knows every colour; otherwise the
  // pixels are looked at here.
  async waitPixels(ms, points, what) {
    if (points.every(([, , c]) => c.probe)) {
      const r = await this.ask('wait', ms, ...points.flatMap(([x, y, c]) => [...this.screen(x, y), c.probe]));
      if (r.status === 0) return Number(r.out) - 1;
    } else {
      const end = Date.now() + ms;
      do {
        for (const [i, [x, y, c]] of points.entries()) if (c(await this.pixel(x, y))) return i;
        await sleep(10);
      } while (Date.now() < end);
    }
    const [x, y] = points[0];
    fail(`${what} (pixel ${x},${y} is ${await this.pixel(x, y)})`);
  }

  watchPixel(ms, x, y, colour) {
    let child;
    const seen = new Promise((resolve) => {
      child = execFile(this.probe, ['wait', ms, ...this.screen(x, y), colour.probe].map(String), (error) => resolve(!error));
    });
    return {seen, stop: () => child.kill()};
  }

  async click(x, y) {
    await this.xdotool('mousemove', ...this.middle(x, y), 'click', 1);
  }

  // Drags with the left button in small steps, so that the game sees the moves.
  async drag(x1, y1, x2, y2) {
    const steps = 8;
    await this.xdotool('mousemove', ...this.middle(x1, y1), 'mousedown', 1);
    for (let i = 1; i <= steps; i++)
      await this.xdotool('mousemove', ...this.middle(x1 + Math.trunc(((x2 - x1) * i) / steps), y1 + Math.trunc(((y2 - y1) * i) / steps)));
    await this.xdotool('mouseup', 1);
  }

  async press(key) {
    await this.xdotool('key', keys[key]);
  }

  // Held down, the X server repeats the key.
  async hold(key) {
    await this.xdotool('keydown', keys[key]);
  }

  async release(key) {
    await this.xdotool('keyup', keys[key]);
  }

  // Waits until the game has handled everything sent to it so far, every
  // sound it waited for included: it answers three pings in a row at once.
  // It answers only in its loop; between two sounds of one handler it may
  // answer one, but the next, sent a moment later, finds the next sound
  // playing. "At once" is quicker than the shortest waited-for sound (half
  // a second of the game's time) and the pause between pings shorter still.
  async idle(ms = 30000) {
    const prompt = Math.min(100, Math.max(15, gameMs(150))), spacing = Math.min(30, gameMs(100));
    const end = Date.now() + ms;
    for (let quick = 0; quick < 3;) {
      if (Date.now() > end) fail(`the game did not come back to its loop within ${ms / 1000} s`);
      if (quick) await sleep(spacing);
      quick = (await this.ask('ping', this.window, prompt)).status === 0 ? quick + 1 : 0;
    }
  }

  // Waits until a sound holds the game for a second of its time.
  async busy(ms = 5000) {
    if ((await this.ask('busy', this.window, gameMs(1000), ms)).status !== 0) fail(`the game was not held by anything within ${ms / 1000} s`);
  }

  // Waits until the game window has stayed the same for more than three
  // ticks of the maze's 125 ms timer, so a beetle still running would have moved.
  async still(ms = 30000) {
    const r = await this.ask('still', ms, gameMs(400), ...this.screen(0, 0), this.scaled(631), this.scaled(424));
    if (r.status !== 0) fail('the game window did not come to rest');
  }

  async shot(name) {
    if (!this.shots) return;
    const r = await run('import', ['-window', 'root', '-depth', '8', path.join(this.shots, `${name}.png`)]);
    if (r.status !== 0) fail(`no screenshot ${name}: ${r.err}`);
  }

  async progress() {
    try {
      return fs.readFileSync(path.join(this.playDir, 'm1.dat'), 'latin1');
    } catch (e) {
      if (e.code === 'ENOENT') return null;
      throw e;
    }
  }
}

if (import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
  const env = process.env;
  const need = (name) => env[name] || fail(`${name} is not set`);
  const view = new DesktopView({
    probe: need('PN_X_PROBE'), window: need('GAME_WINDOW'), originX: Number(need('ORIGIN_X')), originY: Number(need('ORIGIN_Y')),
    scale: env.PLAY_SCALE || '1', playDir: need('PLAY_DIR'), shots: env.E2E_SHOTS || '',
  });
  const player = new Player(view, env.PLAY_WON || undefined);
  try {
    for (const step of process.argv.slice(2)) {
      if (step === 'openMaze') await openMaze(view);
      else if (step === 'everyGame') await player.playAll();
      else await player.play(step);
    }
  } catch (e) {
    console.error(`FAIL: ${e.message}`);
    process.exit(1);
  }
}
