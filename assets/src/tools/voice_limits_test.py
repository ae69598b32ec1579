"""The rule that keeps praise and oops apart, tried on made-up pitch tracks.

run: /usr/bin/python3 assets/src/tools/voice_limits_test.py
"""
import re
import unittest

import numpy as np

import speech
import voice_limits as vl


def glide(seconds, start_hz, end_hz):
    """A pitch track gliding evenly in semitones, one value per analysis frame."""
    t = np.linspace(0, 1, int(round(seconds / speech.HOP)))
    return start_hz * (end_hz / start_hz) ** t


def heads(found):
    """Each message up to its first number: what broke the rule, and where."""
    return sorted(re.match(r'[^0-9]*', m).group(0) for m in found)


# One tune for all: up to 300 Hz and an octave's plunge at the end.
SHARED = np.concatenate([glide(0.4, 280, 300), [np.nan] * 3, glide(0.25, 300, 130)])
PRAISE = glide(0.6, 270, 400)
OOPS = glide(0.6, 225, 140)


def tracks(**changed):
    """Every praise line rising, every oops line falling gently, but for CHANGED (stem: track)."""
    found = {n: PRAISE for n in vl.PRAISE} | {n: OOPS for n in vl.OOPS}
    return found | {n + '.wav': t for n, t in changed.items()}


class TuneTest(unittest.TestCase):
    def test_praise_and_oops_apart(self):
        shared_praise = [f'{n}: praise rises ' for n in vl.PRAISE] + \
            [f'{n}: praise ends ' for n in vl.PRAISE]
        for case, given, expected in [
                ('bright praise, gentle oops', tracks(), []),
                ('one tune for all', {n: SHARED for n in vl.PRAISE + vl.OOPS},
                 shared_praise + [f'{n}: oops falls ' for n in vl.OOPS]
                 + ['pitch median ', 'pitch top ']),
                ('praise falling back at its end',
                 tracks(bravo=np.concatenate([glide(0.4, 270, 400), glide(0.2, 400, 300)])),
                 ['bravo.wav: praise ends ', 'bravo.wav: praise rises ']),
                ('praise level to its end', tracks(guts=glide(0.6, 330, 330)),
                 ['guts.wav: praise rises ']),
                ('oops plunging', tracks(ups=glide(0.3, 260, 120)), ['ups.wav: oops falls ']),
                ('oops as high as praise', tracks(traurig=glide(0.6, 330, 200)),
                 ['pitch median ', 'pitch top ']),
                ('no oops line measured', {n: PRAISE for n in vl.PRAISE}, [])]:
            with self.subTest(case):
                self.assertEqual(heads(vl.tune_problems(given)), sorted(expected))


if __name__ == '__main__':
    unittest.main()
