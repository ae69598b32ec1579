// How each of the five games is played and won, from the room and back to
// it, as a child plays: every click, drag and key waits until the game has
// answered it (idle: the sounds it waits for included) before the next, so
// that nothing depends on input dropped while a sound holds the game. Each
// win is saved as its reward comes onto the shelf: m1.dat must then record
// exactly the games won so far.
// Played through a view (view.mjs): the real binary on an X screen
// (desktop.mjs) or the web build in chromium, by mouse or by finger
// (tests/web/site.mjs). Each game expects the room on the screen and ends
// there; every wait for the game's own pace goes through gameMs.
import {gameTable, noneWon} from './table.mjs';
import {WINDOW, fail, gameSleep, not, reddish, same, sleep, yellowish} from './view.mjs';

// The room's door, the dialog's yes and its form (which covers the door),
// and the leftmost figure at the player selection.
export const door = [541, 212];
export const yes = [284, 252];
export const dialogForm = same([191, 191, 255]);
export const figure = [87, 286];

const yellow = same([255, 255, 0]), red = same([255, 0, 0]), blue = same([0, 0, 255]), white = same([255, 255, 255]);
const is = async (view, [x, y], colour) => colour(await view.pixel(x, y));

// How each game of the table is played, by its name; `play` says how it was won.
export const games = {
  pattern: {play: playPattern},
  shapes: {play: playShapes},
  eggs: {play: playEggs},
  maze: {play: playMaze},
  words: {play: playWords},
};

// Plays games one after the other through a view and checks each win's
// save; `won` holds the games won before, one digit per line of m1.dat.
export class Player {
  constructor(view, won = noneWon()) {
    this.view = view;
    this.won = won;
  }

  async play(name, options) {
    const entry = gameTable().games.find((g) => g.name === name) || fail(`no game ${name} in the table of games`);
    const game = games[name] || fail(`no way to win ${name} is described in tests/play/games.mjs`);
    const started = Date.now();
    const how = await game.play(this.view, options);
    this.won = this.won.slice(0, entry.line - 1) + '1' + this.won.slice(entry.line);
    await savedWins(this.view, this.won);
    console.log(`${name} won ${how} in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  }

  // Every game of the table, in its order; `options` by game name.
  async playAll(options = {}) {
    for (const {name} of gameTable().games) await this.play(name, options[name]);
  }
}

// m1.dat records exactly WINS (a digit per game, 1 for won, in its lines' order)
// as won, within the view's time for a save to show.
export async function savedWins(view, wins) {
  const deadline = Date.now() + view.savedWithin;
  for (;;) {
    const text = await view.progress();
    const lines = text === null ? [] : text.split('\n').map((l) => l.replace(/\r$/, ''));
    if ([...wins].every((w, i) => lines[i] === w)) return;
    if (Date.now() >= deadline) fail(`m1.dat does not record the wins ${wins}: ${JSON.stringify(text)}`);
    await sleep(50);
  }
}

// The pattern game: the apple in the room opens the board. Each choice is
// tried until one is right, which the gauge tells at once (it counts the
// right answers; a wrong one changes nothing); the ball then rolls off,
// carries the answer to the gap and comes home, 3 px every 100 ms, about
// seven seconds a round. The twentieth right answer brings the room back
// with the reward on the shelf.
async function playPattern(view) {
  const apple = [452, 284], choices = [[292, 277], [332, 277], [372, 277]];
  const ball = [259, 280];  // the ball's middle where it rests
  const board = [122, 155], boardColour = same([9, 9, 255]);
  const gauge = [208, 313, 249, 100];
  await view.click(...apple);
  await view.waitPixel(3000, ...board, boardColour, 'the apple did not open the pattern game');
  await view.idle();
  await view.shot('pattern');
  let answers = 0;
  while (await is(view, board, boardColour)) {
    if (answers >= 40) fail(`the pattern game is not won after ${answers} answers`);
    let right = false;
    for (const choice of choices) {
      const before = await view.sum(...gauge);
      // the ball is watched from the click on: at a faster clock its
      // round may be over before the game is found back in its loop
      const rolled = view.watchPixel(30000, ...ball, not(yellow));
      await view.click(...choice);
      await view.idle();
      if ((await view.sum(...gauge)) !== before) {
        right = true;
        if (!(await rolled.seen)) fail(`the ball did not roll off after right answer ${answers + 1}`);
        break;
      }
      rolled.stop();
    }
    if (!right) fail('no choice was taken as the right one');
    answers++;
    // the round ends with the ball back home, or the win with the room
    await view.waitPixels(15000, [[...ball, yellow], [...board, not(boardColour)]], `the ball did not come back after right answer ${answers}`);
    await view.idle();
  }
  return `with ${answers} right answers`;
}

// The shape puzzle: the yellow locomotive in the room opens it with its red
// pieces at home and the blue exit. Each piece is dragged onto a yellow part
// of its form, the next drag once the part has turned red and its praise
// has ended; the finished locomotive drives off over the play area's left
// edge, and the room comes back with the reward on the shelf and without the
// yellow locomotive. The puzzle is found as it was left, with `filledBefore`
// parts red (none at first), which are not dragged again; with `leaveAfter`
// only that many more parts are filled and the puzzle is left by its exit
// and yes.
async function playShapes(view, {filledBefore = 0, leaveAfter = Infinity} = {}) {
  const [ax, ay] = [48, 72];  // the play area's top-left in the window
  const at = (x, y) => [ax + x, ay + y];
  const green = same([0, 225, 0]);
  const loco = [262, 340], locoBody = [260, 345], exit = [541, 336], reward = [132, 234];
  // piece's top-left at home, target's top-left, target's middle (all in the play area)
  const drops = [
    [345, 2, 39, 25, 66, 75], [345, 210, 148, 97, 178, 111],
    [408, 28, 52, 209, 84, 241], [408, 28, 166, 209, 198, 241], [408, 28, 268, 208, 300, 241],
    [344, 104, 227, 20, 283, 72], [344, 104, 11, 124, 67, 176], [344, 104, 123, 124, 179, 176], [344, 104, 227, 124, 283, 176],
  ];
  if (!(await is(view, locoBody, yellowish))) fail(`no yellow locomotive in the room (${await view.pixel(...locoBody)})`);
  await view.click(...loco);
  await view.waitPixel(3000, ...at(2, 2), green, 'the locomotive did not open the shape puzzle');
  await view.idle();
  await view.shot('shapes');
  if (!(await is(view, exit, blue))) fail('the puzzle\'s blue exit is not shown');
  if (!filledBefore && !(await is(view, at(372, 52), reddish))) fail('the tall red piece is not at its home');
  let shown = 0;
  for (const [, , , , mx, my] of drops) if (await is(view, at(mx, my), red)) shown++;
  if (shown !== filledBefore) fail(`the puzzle shows ${shown} red part(s) on entering, not ${filledBefore}`);
  let filled = 0, drove;
  for (const [hx, hy, tx, ty, mx, my] of drops) {
    if (await is(view, at(mx, my), red)) continue;
    if (filled === leaveAfter) {
      await view.click(...exit);
      await view.waitPixel(5000, ...door, dialogForm, 'the puzzle\'s exit did not ask');
      await view.idle();
      await view.click(...yes);
      await view.waitPixel(3000, ...at(2, 2), not(green), 'yes did not bring the room back from the puzzle');
      await view.idle();
      if (!(await is(view, locoBody, yellowish))) fail('the unfinished locomotive is not in the room');
      return `up to ${filled} part(s), and left`;
    }
    // After the last part the finished locomotive drives off, which it
    // does only with every part red; at a faster clock that may be over
    // before the game is found back in its loop: watched from the drag on,
    // left of the lower left square part, which passes there for a while.
    const last = shown + filled + 1 === drops.length;
    if (last) drove = view.watchPixel(30000, ...at(5, 176), reddish);
    await view.drag(...at(hx + 10, hy + 10), ...at(tx + 10, ty + 10));
    await view.idle();
    if (!last && !(await is(view, at(mx, my), red))) fail(`the part at (${tx}, ${ty}) did not turn red`);
    filled++;
  }
  if (!(await drove.seen)) fail('the finished locomotive does not drive off');
  await view.shot('shapes-driving');
  await view.waitPixel(15000, ...at(2, 2), not(green), 'the room did not come back after the drive-off');
  await view.idle();
  if (await is(view, exit, blue)) fail('the puzzle\'s exit is still there');
  if (!(await is(view, reward, reddish))) fail('no locomotive on the shelf after the drive-off');
  if (await is(view, locoBody, yellowish)) fail('the room\'s locomotive is still there after the drive-off');
  return filled === drops.length ? 'with every part' : `with the last ${filled} parts`;
}

// The egg hunt: no marker shows its frame on entering. The markers are
// clicked one by one, each once its praise has ended and the frame of the
// one before shows; all seven frames stand at the end of a visit, which is
// left by the exit and yes. The twentieth find, on the third visit, closes
// the hunt and puts the eggs on the shelf.
async function playEggs(view) {
  const entry = [308, 277], exit = [552, 408], reward = [108, 188];
  // each marker's left frame column at its middle row
  const frames = [[70, 282], [269, 390], [275, 243], [408, 293], [432, 411], [515, 207], [472, 167]];
  const room = same(await view.pixel(...door));
  const shelf = same(await view.pixel(...reward));
  let finds = 0;
  for (let visit = 1; visit <= 3 && finds < 20; visit++) {
    await view.click(...entry);
    await view.waitPixel(3000, ...door, not(room), 'the eggs did not open the hunt');
    await view.idle();
    if (visit === 1) await view.shot('eggs');
    for (const frame of frames)
      if (await is(view, frame, red)) fail(`the frame at (${frame}) is shown on entering visit ${visit}`);
    for (const [x, y] of frames) {
      if (finds === 19 && (await is(view, door, room))) fail('the hunt closed before the twentieth find');
      await view.click(x + 10, y);
      await view.idle();
      if (++finds === 20) break;
      if (!(await is(view, [x, y], red))) fail(`find ${finds} shows no frame`);
    }
    if (finds === 20) break;
    for (const frame of frames)
      if (!(await is(view, frame, red))) fail(`the frame at (${frame}) went before the end of visit ${visit}`);
    await view.click(...exit);
    await view.idle();
    await view.click(...yes);
    await view.waitPixel(3000, ...door, room, `yes did not bring the room back after visit ${visit}`);
    await view.idle();
  }
  await view.waitPixel(5000, ...door, room, 'the twentieth find did not close the hunt');
  await view.idle();
  if (await is(view, reward, shelf)) fail('no eggs on the shelf');
  return 'over three visits';
}

// The maze at level 1 (no birds): each arrow moves the beetle until a wall
// stops it, the next one once the window stands still. One leg is driven by
// the arrow held down (the X server's key repeat; a finger on the on-screen
// key), which must not change the motion, and the stop (Shift; the pad's
// middle) halts the beetle halfway. The way reaches the house, which moves
// the room's beetle onto the shelf.
export const maze = {beetle: [364, 260], level1: [252, 117], ground: [20, 300], shelf: [54, 254]};
const buttonFace = same([212, 208, 200]);

// The beetle in the room clicked and level 1 chosen: the maze runs.
export async function openMaze(view) {
  await view.click(...maze.beetle);
  await view.waitPixel(3000, ...maze.ground, buttonFace, 'the beetle did not open the maze');
  await view.idle();
  await view.click(...maze.level1);
  await view.idle();
}

// `opened` runs once the maze stands, before the first key.
async function playMaze(view, {opened = async () => {}} = {}) {
  const beetle = same(await view.pixel(...maze.beetle));
  await openMaze(view);
  await opened();
  await view.shot('maze');
  // Waits until the beetle has run into a wall: the window at rest, and
  // still the same once the game has been found in its loop again (a busy
  // machine that holds the game up makes the window look at rest).
  const atWall = async () => {
    for (let tries = 0; ; tries++) {
      await view.still();
      const before = await view.sum(...WINDOW);
      await view.idle();
      if ((await view.sum(...WINDOW)) === before) return;
      if (tries === 20) fail('the beetle did not come to rest');
    }
  };
  // Taps KEY and waits until the beetle has run into the next wall.
  const leg = async (key) => {
    await view.press(key);
    await view.idle();
    await atWall();
  };
  await leg('Up');
  // along the top with the arrow held down
  await view.hold('Right');
  await view.idle();
  await atWall();
  await view.release('Right');
  // Down through the first bird's column, the longest run: the beetle moves
  // after Down, and the stop, given as soon as it moves, halts it before the
  // wall: the window stays the same for 0.5 s of the game's time (four
  // ticks), and Down moves the beetle on from there.
  const changed = async (from, what) => {
    const end = Date.now() + 5000;
    while ((await view.sum(...WINDOW)) === from) if (Date.now() > end) fail(what);
  };
  const atTop = await view.sum(...WINDOW);
  await view.press('Down');
  await changed(atTop, 'the beetle does not move after Down');
  await view.press('Stop');
  await view.idle();
  const stopped = await view.sum(...WINDOW);
  await view.shot('maze-stopped');
  await gameSleep(500);
  if ((await view.sum(...WINDOW)) !== stopped) fail('the stop did not stop the beetle');
  await view.press('Down');
  await changed(stopped, 'the beetle had reached the wall before the stop');
  await view.idle();
  await atWall();
  for (const key of ['Left', 'Up', 'Right', 'Up', 'Left', 'Down', 'Right']) {
    if (!(await is(view, maze.ground, buttonFace))) break;
    await leg(key);
  }
  await view.waitPixel(5000, ...maze.ground, not(buttonFace), 'the beetle did not reach the house');
  await view.idle();
  if (!(await is(view, maze.shelf, beetle))) fail('the room\'s beetle is not on the shelf');
  if (await is(view, maze.beetle, beetle)) fail('the room\'s beetle is still in its old place');
  return 'at level 1';
}

// The word puzzle: the hare opens it with every target letter white. Each
// coloured letter goes onto a white letter of its kind, the next once its
// praise has ended (and the word's own sound, after a word's last letter);
// a placed letter takes the loose one's colour. With both words spelled the
// exit circle goes for the two seconds before the finish brings the room
// back.
async function playWords(view) {
  const [px, py] = [86, 73];  // the panel's top-left
  const at = (x, y) => [px + x, py + y];
  const hare = [356, 308], green = same([0, 128, 0]);
  const o = at(82, 26);  // a point of the first O's left stroke
  // a letter's home in the panel, its target's place in the panel
  const moves = [
    [40, 216, 80, 8], [136, 216, 104, 8], [112, 200, 120, 8], [248, 200, 128, 8], [48, 272, 144, 8], [243, 152, 155, 8],
    [148, 128, 172, 8], [262, 256, 190, 8], [174, 112, 206, 8], [328, 248, 232, 40], [312, 112, 256, 40], [360, 136, 272, 40],
    [392, 120, 280, 40], [376, 192, 296, 40], [402, 248, 306, 40], [458, 129, 322, 41],
  ];
  await view.click(...hare);
  await view.waitPixel(3000, ...at(5, 300), green, 'the hare did not open the word puzzle');
  await view.idle();
  await view.shot('words');
  if (!(await is(view, o, white))) fail('the O of Osterhase is not white at first');
  for (const [i, [hx, hy, tx, ty]] of moves.entries()) {
    await view.drag(...at(hx + 3, hy + 20), ...at(tx + 3, ty + 20));
    await view.idle();
    // the first move places the blue O
    if (i === 0 && !(await is(view, o, blue))) fail('the O of Osterhase did not take the blue O\'s colour');
  }
  // the words stand complete for the finish's two seconds of the game's time
  await view.shot('words-complete');
  await view.waitPixels(3000, [[...at(475, 307), green], [...at(5, 300), not(green)]],
                        'the exit circle did not go: not every letter was placed');
  await view.waitPixel(5000, ...at(5, 300), not(green), 'the finish did not bring the room back');
  await view.idle();
  return 'with both words';
}
