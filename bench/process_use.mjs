// Chromium's processes as Linux shows them in /proc: which of the browser's
// descendants is which (--type=renderer, gpu-process, utility…), the
// processor time each used, and a renderer's memory.
import fs from 'node:fs';

const TICKS_PER_SECOND = 100;  // USER_HZ, the unit of /proc/<pid>/stat's times

function read(file) {
  try {
    return fs.readFileSync(file, 'utf8');
  } catch {
    return null;  // the process has ended
  }
}

// /proc/<pid>/stat's fields after the command's name, which may hold spaces
function statFields(pid) {
  const stat = read(`/proc/${pid}/stat`);
  return stat && stat.slice(stat.lastIndexOf(')') + 2).split(' ');
}

// The browser's process and all its descendants: [{pid, type}], type being
// the --type= of the command line ('browser' for the browser itself).
export function chromiumProcesses(browserPid) {
  const parents = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const fields = statFields(name);
    if (fields) parents.set(Number(name), Number(fields[1]));
  }
  const family = new Set([browserPid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, parent] of parents) {
      if (family.has(parent) && !family.has(pid)) {
        family.add(pid);
        grew = true;
      }
    }
  }
  return [...family].map((pid) => {
    // chromium's children rewrite their command line as one string
    const args = (read(`/proc/${pid}/cmdline`) || '').split(/[\0 ]/);
    const type = args.find((a) => a.startsWith('--type='));
    const sub = args.find((a) => a.startsWith('--utility-sub-type='));
    return {pid, type: type ? type.slice(7) : 'browser', sub: sub ? sub.slice(19) : ''};
  });
}

// user + system time of the process, all its threads, in seconds
export function cpuSeconds(pid) {
  const fields = statFields(pid);
  return fields ? (Number(fields[11]) + Number(fields[12])) / TICKS_PER_SECOND : 0;
}

// Resident and proportional set size in MB (/proc/<pid>/smaps_rollup).
export function memory(pid) {
  const rollup = read(`/proc/${pid}/smaps_rollup`) || '';
  const kb = (key) => Number((rollup.match(new RegExp(`^${key}:\\s+(\\d+) kB`, 'm')) || [0, 0])[1]);
  return {rss: kb('Rss') / 1024, pss: kb('Pss') / 1024};
}

// The renderer that runs the page: of the browser's renderers, the one
// holding the most memory (the game's program and its files), where a
// spare renderer may wait beside it.
export function pageRenderer(browserPid) {
  const renderers = chromiumProcesses(browserPid).filter((p) => p.type === 'renderer');
  return renderers.sort((a, b) => memory(b.pid).rss - memory(a.pid).rss)[0] || null;
}

// The share of a core (%) each process used over `ms`: the browser's
// processes grouped as the page's renderer, the GPU process, the audio
// service and the rest.
export async function coreUse(browserPid, ms) {
  const renderer = pageRenderer(browserPid);
  const processes = chromiumProcesses(browserPid);
  const before = new Map(processes.map((p) => [p.pid, cpuSeconds(p.pid)]));
  const started = performance.now();
  await new Promise((resolve) => setTimeout(resolve, ms));
  const seconds = (performance.now() - started) / 1000;
  const share = {renderer: 0, gpu: 0, audio: 0, rest: 0};
  for (const p of processes) {
    const used = Math.max(0, cpuSeconds(p.pid) - before.get(p.pid));
    const group = renderer && p.pid === renderer.pid ? 'renderer' : p.type === 'gpu-process' ? 'gpu'
                : /AudioService/.test(p.sub) ? 'audio' : 'rest';
    share[group] += (100 * used) / seconds;
  }
  return share;
}
