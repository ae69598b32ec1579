// The five games won as a child plays them, through a GameView (mouse or
// finger), each step once the game has answered the one before. The same
// positions and checks as the desktop's end-to-end tests.
import {fail, not, reddish, same, sleep, storedFile, yellowish} from './site.mjs';

export const door = [541, 212];
export const yes = [284, 252];
const white = same([255, 255, 255]), red = same([255, 0, 0]), blue = same([0, 0, 255]);

// The progress file in the browser's storage records exactly these wins.
export async function storedWins(page, wins) {
  const deadline = Date.now() + 5000;
  let lines;
  do {
    const bytes = await storedFile(page, 'm1.dat');
    lines = bytes ? String.fromCharCode(...bytes).split('\r\n') : [];
    if (lines.slice(0, 5).join('') === wins) return;
    await sleep(50);
  } while (Date.now() < deadline);
  fail(`the stored m1.dat does not record the wins ${wins}: ${JSON.stringify(lines.slice(0, 5))}`);
}

// The pattern game, as on the desktop: each choice tried until the gauge
// counts it; the ball carries it to the gap and comes home; twenty right
// answers bring the room back with the reward on the shelf.
export async function playPattern(view) {
  const board = [122, 155], boardColour = same([9, 9, 255]), ball = [259, 280], yellow = same([255, 255, 0]);
  const gauge = [208, 313, 249, 100];
  await view.click(452, 284);
  await view.waitPixel(3000, ...board, boardColour, 'the apple did not open the pattern game');
  await view.idle();
  let answers = 0;
  while (boardColour(await view.pixel(...board))) {
    if (answers >= 40) fail(`the pattern game is not won after ${answers} answers`);
    let right = false;
    for (const choice of [[292, 277], [332, 277], [372, 277]]) {
      const before = await view.sum(...gauge);
      await view.click(...choice);
      await view.idle();
      if ((await view.sum(...gauge)) !== before) {
        right = true;
        break;
      }
    }
    if (!right) fail('no choice was taken as the right one');
    answers++;
    await view.waitPixel(2000, ...ball, not(yellow), `the ball did not roll off after right answer ${answers}`);
    const end = Date.now() + 15000;
    while (!yellow(await view.pixel(...ball)) && boardColour(await view.pixel(...board))) {
      if (Date.now() > end) fail(`the ball did not come back after right answer ${answers}`);
      await sleep(50);
    }
    await view.idle();
  }
  console.log(`pattern game won with ${answers} right answers`);
}

// The shape puzzle: each red piece dragged onto its yellow part; the
// finished locomotive drives off and stands on the shelf.
export async function playShapes(view) {
  const [ax, ay] = [48, 72];
  const green = same([0, 225, 0]);
  if (!yellowish(await view.pixel(260, 345))) fail('no yellow locomotive in the room');
  await view.click(262, 340);
  await view.waitPixel(3000, ax + 2, ay + 2, green, 'the locomotive did not open the shape puzzle');
  await view.idle();
  const drops = [
    [345, 2, 39, 25, 66, 75], [345, 210, 148, 97, 178, 111],
    [408, 28, 52, 209, 84, 241], [408, 28, 166, 209, 198, 241], [408, 28, 268, 208, 300, 241],
    [344, 104, 227, 20, 283, 72], [344, 104, 11, 124, 67, 176], [344, 104, 123, 124, 179, 176], [344, 104, 227, 124, 283, 176],
  ];
  for (const [hx, hy, tx, ty, mx, my] of drops) {
    await view.drag(ax + hx + 10, ay + hy + 10, ax + tx + 10, ay + ty + 10);
    await view.idle();
    if (!same([255, 0, 0])(await view.pixel(ax + mx, ay + my))) fail(`the part at (${tx}, ${ty}) did not turn red`);
  }
  await view.waitPixel(15000, ax + 5, ay + 250, reddish, 'the finished locomotive does not drive off');
  await view.waitPixel(15000, ax + 2, ay + 2, not(green), 'the room did not come back after the drive-off');
  await view.idle();
  if (!reddish(await view.pixel(132, 234))) fail('no locomotive on the shelf after the drive-off');
  console.log('shape puzzle won');
}

// The egg hunt: the seven markers tapped one by one, each visit left by the
// exit and yes; the twentieth find, on the third visit, puts the eggs on
// the shelf.
export async function playEggs(view) {
  const frames = [[70, 282], [269, 390], [275, 243], [408, 293], [432, 411], [515, 207], [472, 167]];
  const doorColour = await view.pixel(...door);
  const shelf = await view.pixel(108, 188);
  let finds = 0;
  for (let visit = 1; visit <= 3 && finds < 20; visit++) {
    await view.click(308, 277);
    await view.waitPixel(3000, ...door, not(same(doorColour)), 'the eggs did not open the hunt');
    await view.idle();
    for (const [x, y] of frames) {
      await view.click(x + 10, y);
      await view.idle();
      finds++;
      if (finds === 20) break;
      if (!red(await view.pixel(x, y))) fail(`find ${finds} shows no frame`);
    }
    if (finds === 20) break;
    await view.click(552, 408);
    await view.idle();
    await view.click(...yes);
    await view.waitPixel(3000, ...door, same(doorColour), `yes did not bring the room back after visit ${visit}`);
    await view.idle();
  }
  await view.waitPixel(5000, ...door, same(doorColour), 'the twentieth find did not close the hunt');
  await view.idle();
  if (same(shelf)(await view.pixel(108, 188))) fail('no eggs on the shelf');
  console.log('egg hunt won over three visits');
}

// The maze at level 1: each key (given by `press`, a key name) moves the
// beetle until a wall stops it; the stop halts it halfway once; the way
// reaches the house, which moves the room's beetle onto the shelf.
// `opened` runs once the maze stands, before the first key.
export async function playMaze(view, press, opened = async () => {}) {
  const buttonFace = same([212, 208, 200]);
  const ground = [20, 300];
  const beetle = await view.pixel(364, 260);
  await view.click(364, 260);
  await view.waitPixel(3000, ...ground, buttonFace, 'the beetle did not open the maze');
  await view.idle();
  await view.click(252, 117);
  await view.idle();
  await opened();
  const leg = async (key) => {
    await press(key);
    await view.idle();
    await view.still();
  };
  await leg('Up');
  await leg('Right');
  await press('Down');
  await view.idle();
  const moving = await view.sum(0, 0, 631, 424);
  await sleep(400);
  if ((await view.sum(0, 0, 631, 424)) === moving) fail('the beetle does not move after Down');
  await press('Stop');
  await view.idle();
  const stopped = await view.sum(0, 0, 631, 424);
  await sleep(500);
  if ((await view.sum(0, 0, 631, 424)) !== stopped) fail('the stop did not stop the beetle');
  for (const key of ['Down', 'Left', 'Up', 'Right', 'Up', 'Left', 'Down', 'Right']) {
    await leg(key);
    if (!buttonFace(await view.pixel(...ground))) break;
  }
  await view.waitPixel(5000, ...ground, not(buttonFace), 'the beetle did not reach the house');
  await view.idle();
  if (!same(beetle)(await view.pixel(54, 254))) fail('the room\'s beetle is not on the shelf');
  console.log('maze won at level 1');
}

// The word puzzle: each coloured letter dragged onto a white letter of its
// kind; with both words spelled the finish brings the room back.
export async function playWords(view) {
  const [px, py] = [86, 73];
  const green = same([0, 128, 0]);
  await view.click(356, 308);
  await view.waitPixel(3000, px + 5, py + 300, green, 'the hare did not open the word puzzle');
  await view.idle();
  if (!white(await view.pixel(px + 82, py + 26))) fail('the O of Osterhase is not white at first');
  const moves = [
    [40, 216, 80, 8], [136, 216, 104, 8], [112, 200, 120, 8], [248, 200, 128, 8], [48, 272, 144, 8], [243, 152, 155, 8],
    [148, 128, 172, 8], [262, 256, 190, 8], [174, 112, 206, 8], [328, 248, 232, 40], [312, 112, 256, 40], [360, 136, 272, 40],
    [392, 120, 280, 40], [376, 192, 296, 40], [402, 248, 306, 40], [458, 129, 322, 41],
  ];
  for (const [hx, hy, tx, ty] of moves) {
    await view.drag(px + hx + 3, py + hy + 20, px + tx + 3, py + ty + 20);
    await view.idle();
  }
  await view.waitPixel(3000, px + 475, py + 307, green, 'the exit circle did not go: not every letter was placed');
  if (!blue(await view.pixel(px + 82, py + 26))) fail('the O of Osterhase did not take the blue O\'s colour');
  await view.waitPixel(5000, px + 5, py + 300, not(green), 'the finish did not bring the room back');
  await view.idle();
  console.log('word puzzle won');
}
