// The game view for the engines driven over WebDriver (engines.mjs), whose
// every command takes tens of milliseconds while the game runs at the
// tests' pace: a pixel read from the test would miss what shows only for a
// few frames (the finished locomotive driving off, the pattern game's
// ball). Here the page itself looks at the pixel in every animation frame
// and keeps each colour it showed; the test asks for that list now and then.
// Screenshots are named after the engine.
import path from 'node:path';
import {GameView} from './site.mjs';
import {sleep} from '../play/view.mjs';

let watches = 0;

export class EngineView extends GameView {
  constructor(page, engine) {
    super(page);
    this.engine = engine;
  }

  async shot(name) {
    if (process.env.E2E_SHOTS) await this.page.screenshot({path: path.join(process.env.E2E_SHOTS, `web-${this.engine}-${name}.png`)});
  }

  watchPixel(ms, x, y, test) {
    const id = ++watches, end = Date.now() + ms;
    let stopped = false;
    const seen = (async () => {
      const [px, py] = await this.canvasAt(x, y);
      await this.page.evaluate((id, px, py, ms) => {
        const colours = ((window.pnWatches = window.pnWatches || {})[id] = []);
        const g = document.getElementById('canvas').getContext('2d'), until = performance.now() + ms;
        const look = () => {
          if (!window.pnWatches[id] || performance.now() > until) return;
          const d = g.getImageData(px, py, 1, 1).data;
          if (!colours.some((c) => c[0] === d[0] && c[1] === d[1] && c[2] === d[2])) colours.push([d[0], d[1], d[2]]);
          requestAnimationFrame(look);
        };
        look();
      }, id, px, py, ms);
      try {
        while (!stopped && Date.now() < end) {
          if ((await this.page.evaluate((id) => window.pnWatches[id], id)).some(test)) return true;
          await sleep(50);
        }
        return false;
      } finally {
        await this.page.evaluate((id) => delete window.pnWatches[id], id);
      }
    })().catch(() => false);
    return {seen, stop: () => (stopped = true)};
  }
}
