// The web game in rough surroundings:
//  - storage the page can't use: no IndexedDB at all (a private mode, a
//    policy), a quota too small to keep anything, and one damaged record in
//    the stored progress. In each the game starts and plays; where it can't
//    keep progress a parent is told once, and a damaged record is set aside
//    (read as nothing won) and never stops a start again;
//  - the other sounds late on a slow link, their first fetch failed: the
//    intro skipped before they came shows the sign that the game is coming
//    and waits; once they come the game goes on;
//  - two tabs opened in the same instant, twenty times with the browser's
//    locks and twenty times without them: exactly one runs the game.
// Usage: node rough_page.mjs SITE_FOLDER
import {GameView, chooseFigure, escapeIntro, fail, freshPage, serve, sleep, startBrowser, storedFile} from './site.mjs';
import {Player, door} from '../play/games.mjs';

const site = await serve(process.argv[2] || fail('usage: rough_page.mjs SITE_FOLDER'));
const browser = await startBrowser(1300, 900);
const cannotCreate = 'Datei m1.dat kann nicht erstellt werden.';

// A fresh, empty profile for each case.
const fresh = (prepare) => freshPage(browser, {prepare});

async function begin(page) {
  await page.goto(site.url, {waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.calledRun, {timeout: 30000})
    .catch(() => fail('the program did not start'));
}

// The play tap, the intro skipped, the first figure chosen: the room shows.
async function intoRoom(page, View = GameView) {
  const view = new View(page);
  await page.click('#play');
  await view.idle();
  await chooseFigure(view, await escapeIntro(page, view));
  return view;
}

// Where the browser keeps nothing, a win is looked for in the game's own file.
class UnkeptView extends GameView {
  async progress() {
    return this.page.evaluate(() => new TextDecoder().decode(FS.readFile('/progress/m1.dat'))).catch(() => null);
  }
}

const noticeShown = (page) => page.evaluate(() => !document.getElementById('nostore').hidden);

try {
  // No IndexedDB: the start screen says the progress can't be kept; the game plays.
  {
    const {page, context, errors} = await fresh((p) => p.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', {get() { throw new DOMException('blocked by a policy', 'SecurityError'); }});
    }));
    await begin(page);
    if (!(await noticeShown(page))) fail('without IndexedDB the start screen does not say the progress can\'t be kept');
    const view = await intoRoom(page, UnkeptView);
    await new Player(view).play('shapes');
    if (await page.evaluate(() => Module.pn.box)) fail(`without IndexedDB a box says ${await page.evaluate(() => Module.pn.box)}`);
    if (errors.length) fail(`without IndexedDB the page reported errors: ${JSON.stringify(errors)}`);
    console.log('without IndexedDB the game starts and plays, and a parent is told');
    await context.close();
  }

  // The other sounds late: their first fetch fails, the second is held.
  {
    let release, tries = 0;
    const held = new Promise((resolve) => { release = resolve; });
    const {page, context, errors} = await fresh(async (p) => {
      await p.setBypassServiceWorker(true);
      await p.setRequestInterception(true);
      p.on('request', async (r) => {
        if (!/\/rest\.\w+\.pack$/.test(r.url())) return r.continue();
        if (++tries === 1) return r.abort('failed');
        await held;
        return r.continue();
      });
    });
    await begin(page);
    const coming = () => page.evaluate(() => !document.getElementById('coming').hidden);
    await page.click('#play');
    await page.waitForFunction(() => Module.pn.waiting === 'input' && document.getElementById('coming').hidden, {timeout: 10000})
      .catch(() => fail('the intro did not start before the other sounds came'));
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('coming').hidden, {timeout: 10000})
      .catch(() => fail('a sound not yet there was not waited for with the sign'));
    await sleep(1000);
    if (!(await coming()) || (await page.evaluate(() => Module.pn.waiting)) !== '') fail('the game did not wait for the sounds to come');
    release();
    await page.waitForFunction(() => document.getElementById('coming').hidden, {timeout: 10000})
      .catch(() => fail('the sign stayed after the sounds came'));
    const view = new GameView(page);
    const meadow = await view.waitPixel(10000, ...door, (p) => p[1] > p[2] && p[1] > 60, 'no figure selection after the sounds came');
    await view.idle();
    await chooseFigure(view, meadow);
    const thrown = errors.filter((e) => !/Failed to load resource/.test(e));
    if (tries < 2 || thrown.length) fail(`late sounds: ${tries} fetches, errors ${JSON.stringify(thrown)}`);
    console.log('sounds that came late were waited for with the sign, a failed fetch tried again; the game went on');
    await context.close();
  }

  // A quota too small for anything: the game plays; a parent is told once.
  {
    const {page, context, errors} = await fresh(async (p) => {
      const cdp = await p.target().createCDPSession();
      await cdp.send('Storage.overrideQuotaForOrigin', {origin: site.url.replace(/\/$/, ''), quotaSize: 1});
    });
    await begin(page);
    const notice = await noticeShown(page);
    const view = new UnkeptView(page);
    const boxes = [];
    const watch = setInterval(async () => {
      const box = await page.evaluate(() => Module.pn.box).catch(() => '');
      if (box && boxes[boxes.length - 1] !== box) boxes.push(box);
    }, 20);
    await page.click('#play');
    await view.idle();
    if (!notice) {
      // the figures' fresh files are the first save, while the intro plays
      await page.waitForFunction(() => Module.pn.box !== '', {timeout: 5000, polling: 20})
        .catch(() => fail('with a full quota the failed save was not told'));
      if (await page.evaluate(() => Module.pn.box) !== cannotCreate) fail(`with a full quota the box says ${await page.evaluate(() => Module.pn.box)}`);
      await page.keyboard.press('Enter');
      await view.idle();
    }
    await chooseFigure(view, await escapeIntro(page, view));
    const player = new Player(view);
    await player.play('shapes');
    await player.play('words');
    await sleep(1000);
    clearInterval(watch);
    if (boxes.length > (notice ? 0 : 1)) fail(`with a full quota the failed saves were told ${boxes.length} times: ${JSON.stringify(boxes)}`);
    if (errors.length) fail(`with a full quota the page reported errors: ${JSON.stringify(errors)}`);
    console.log(`with a full quota the game plays; told ${notice ? 'on the start screen' : 'once, in the game\'s box'}`);
    await context.close();
  }

  // A damaged record: set aside, read as nothing won; the next visit starts as usual.
  {
    const {page, context, errors} = await fresh();
    await page.goto(site.url + 'sw.js');  // a page of the site that runs no game
    await page.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open('/progress', 21);
      open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
      open.onsuccess = () => {
        const t = open.result.transaction('FILE_DATA', 'readwrite');
        t.objectStore('FILE_DATA').put({timestamp: 'yesterday', mode: 33188, contents: new TextEncoder().encode('1\r\n1\r\n')},
                                       '/progress/m1.dat');
        t.oncomplete = () => { open.result.close(); resolve(); };
        t.onerror = () => reject(t.error);
      };
      open.onerror = () => reject(open.error);
    }));
    await begin(page);
    if (await noticeShown(page)) fail('a damaged record made the page say the progress can\'t be kept');
    const view = await intoRoom(page);
    await new Player(view).play('shapes');
    const kept = String.fromCharCode(...((await storedFile(page, 'm1.dat')) || []));
    if (!kept.startsWith('0\r\n1\r\n')) fail(`after a damaged record the win is stored as ${JSON.stringify(kept)}`);
    const aside = await page.evaluate(() => new Promise((resolve) => {
      const open = indexedDB.open('pummelnest-set-aside');
      open.onsuccess = () => {
        if (!open.result.objectStoreNames.contains('records')) return resolve(0);
        const count = open.result.transaction('records').objectStore('records').count();
        count.onsuccess = () => resolve(count.result);
      };
      open.onerror = () => resolve(0);
    }));
    if (aside !== 1) fail(`${aside} damaged record(s) set aside, not 1`);
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction(() => window.Module && Module.calledRun, {timeout: 30000})
      .catch(() => fail('the page did not start again after a damaged record'));
    if (errors.length) fail(`with a damaged record the page reported errors: ${JSON.stringify(errors)}`);
    console.log('a damaged record is set aside; the game starts and keeps the next win');
    await context.close();
  }

  // Two tabs opened in the same instant: exactly one runs the game.
  for (const locks of [true, false]) {
    const context = await browser.createBrowserContext();
    for (let round = 1; round <= 20; round++) {
      const pages = await Promise.all([context.newPage(), context.newPage()]);
      for (const page of pages) {
        await page.evaluateOnNewDocument((locks) => {
          if (!locks) Object.defineProperty(Navigator.prototype, 'locks', {get: () => undefined});
        }, locks);
        // the election is all this looks at: the program itself is not needed
        await page.setRequestInterception(true);
        page.on('request', (r) => (/\/pummelnest\.\w+\.js$/.test(r.url()) ? r.respond({contentType: 'text/javascript', body: ''}) : r.continue()));
      }
      await Promise.all(pages.map((p) => p.goto(site.url, {waitUntil: 'load'})));
      const decided = await Promise.all(pages.map((p) => p.waitForFunction(() => {
        if (document.querySelector('script[src^="pummelnest."]')) return 'runs';
        return document.getElementById('busy').hidden ? false : 'refused';
      }, {timeout: 10000, polling: 20}).then((h) => h.jsonValue()).catch(() => 'undecided')));
      const running = decided.filter((d) => d === 'runs').length;
      if (running !== 1 || decided.includes('undecided'))
        fail(`two tabs at once ${locks ? 'with' : 'without'} the locks, round ${round}: ${decided.join(', ')}`);
      await Promise.all(pages.map((p) => p.close()));
      // a closed tab lets go of its lock a moment later; without the locks
      // the winner's number stays in the database for a moment
      await sleep(locks ? 100 : 1600);
    }
    console.log(`two tabs at once, 20 times ${locks ? 'with' : 'without'} the browser's locks: exactly one ran the game`);
    await context.close();
  }
} finally {
  await browser.close();
  site.close();
}
