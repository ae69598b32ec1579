// The table of games as the game itself has it (tests/support/list_games.cpp,
// its path in PN_LIST_GAMES): each game's name, its line in the progress
// file, its screen and its exit, in progress-line order.
// Run by hand, the one built in build/ is taken.
import {execFileSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import {fileURLToPath} from 'node:url';
import {fail} from './view.mjs';

let table = null;

export function gameTable() {
  if (!table) {
    const built = fileURLToPath(new URL('../../build/tests/list_games', import.meta.url));
    const program = process.env.PN_LIST_GAMES || (existsSync(built) ? built : fail('PN_LIST_GAMES does not name the program that lists the games'));
    table = JSON.parse(execFileSync(program, {encoding: 'utf8'}));
  }
  return table;
}

// A digit per game of the table, none of them won.
export const noneWon = () => '0'.repeat(gameTable().games.length);
