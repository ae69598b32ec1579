// A sound output of the test's own for browsers that play only where there
// is one: a PulseAudio server with a null sink (no sound card needed), met
// only at its own socket in a folder of its own, so that no session's server
// is used and nothing is written to the home folder. The browsers started
// after it play to it (PULSE_SERVER is set for this process and its
// children); what reaches it is recorded from the sink's monitor.
import {spawn, execFile} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fail, sleep} from '../play/view.mjs';

const run = (program, args, env) => new Promise((resolve) => execFile(program, args, {env}, (error) => resolve(!error)));

export async function startSoundSink() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pn-sink-'));
  const socket = path.join(folder, 'socket');
  const log = fs.openSync(path.join(folder, 'server.log'), 'a');
  // -n: no configuration file, only the two modules named
  const server = spawn('pulseaudio', ['-n', '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no',
                                      '-L', 'module-null-sink sink_name=speakers',
                                      '-L', `module-native-protocol-unix socket=${socket} auth-anonymous=1`],
                       {env: {...process.env, HOME: folder, XDG_RUNTIME_DIR: folder, PULSE_RUNTIME_PATH: path.join(folder, 'runtime')},
                        stdio: ['ignore', log, log]});
  Object.assign(process.env, {PULSE_SERVER: `unix:${socket}`, PULSE_COOKIE: path.join(folder, 'cookie')});
  for (let tries = 0; !(await run('pactl', ['info'], process.env)); tries++) {
    if (tries === 100 || server.exitCode !== null) fail(`pulseaudio did not start: ${fs.readFileSync(path.join(folder, 'server.log'), 'utf8')}`);
    await sleep(50);
  }

  return {
    // Records what the sink plays from now on; peak() is the loudest
    // sample so far (of 32767).
    record() {
      const recorder = spawn('parec', ['-d', 'speakers.monitor', '--raw', '--format=s16le', '--channels=1', '--rate=8000'],
                             {stdio: ['ignore', 'pipe', 'ignore']});
      let loudest = 0, odd = null;
      recorder.stdout.on('data', (chunk) => {
        const bytes = odd ? Buffer.concat([odd, chunk]) : chunk;
        const whole = bytes.length & ~1;
        for (let i = 0; i < whole; i += 2) loudest = Math.max(loudest, Math.abs(bytes.readInt16LE(i)));
        odd = whole < bytes.length ? bytes.subarray(whole) : null;
      });
      return {peak: () => loudest, stop: () => recorder.kill()};
    },
    stop() {
      server.kill();
      fs.rmSync(folder, {recursive: true, force: true});
    },
  };
}
