"""The limits every spoken line keeps, so that small children can follow it.

problems(LINES.tsv, FILES_DIR) measures every line listed in LINES.tsv and
returns a message for each limit it breaks.
"""
import os

import numpy as np

import speech

# Lines of this many syllables or more tell the child something and are spoken slowly.
LONG_LINE_SYLLABLES = 6
MAX_RATE = 3.5          # syllables per second of speech in a long line
PAUSE = (0.25, 0.4)     # seconds between two sentences
MIN_RANGE = 6.0         # semitones between the 10th and 90th pitch percentile
MIN_FALL = 4.0          # semitones from an exclamation's peak down to its end
MIN_RISE = 3.0          # semitones a question, or praise, climbs over its last half second
MAX_TAIL = 0.1          # seconds after the last word (the reverb's tail)
LEVEL_SPREAD = 2.0      # dB between the loudest and the quietest line

# The welcome's pieces are played one after another: each ends in a break
# like the pause between two sentences.
WELCOME = ('sp.wav', 'gut.wav', 'auf.wav')
WELCOME_SILENCE = (0.25, 0.4)   # seconds after a welcome piece's last sound

# Praise (a right answer) and oops (a wrong one) must not sound alike: praise
# is bright and climbs to a high end, oops sits lower and glides gently down.
PRAISE = ('guts.wav', 'bravo.wav', 'fan.wav', 'wau.wav', 'richtig.wav')
OOPS = ('fast.wav', 'traurig.wav', 'ups.wav', 'falsch.wav')
PRAISE_OVER_OOPS = 5.0  # semitones every praise line's median and top lie above every oops line's
TOP = 90                # percentile of the voiced frames taken as a line's top
PRAISE_END_DROP = 2.0   # semitones at most from a praise line's highest point down to its end
OOPS_MAX_FALL = 10.0    # semitones at most an oops line falls (not an octave's plunge)


def read_lines(path):
    """(file, what espeak-ng reads, the words) of every line."""
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if line and not line.startswith('#'):
                cols = line.split('\t')
                yield cols[0], cols[1], cols[2]


def sentence_count(words):
    return sum(words.count(c) for c in '.!?')


def problems(lines_path, files_dir):
    found, levels, tracks = [], {}, {}
    for name, said, words in read_lines(lines_path):
        path = os.path.join(files_dir, name)
        if not os.path.isfile(path):
            continue  # reported missing by the file checks
        x, rate = speech.read(path)
        syllables = speech.syllables(speech.phonemes('de', said))
        if syllables >= LONG_LINE_SYLLABLES:
            per_second = syllables / speech.speaking_time(x, rate)
            if per_second > MAX_RATE:
                found.append(f'{name}: {per_second:.2f} syllables per second, at most {MAX_RATE}')
        pauses = speech.pauses(x, rate)
        if len(pauses) != sentence_count(words) - 1:
            found.append(f'{name}: {len(pauses)} pauses for {sentence_count(words)} sentences')
        for p in pauses:
            if not PAUSE[0] <= p <= PAUSE[1]:
                found.append(f'{name}: a {p:.2f} s pause, must be {PAUSE[0]} to {PAUSE[1]} s')
        track = speech.pitch_track(x, rate)
        span = speech.semitone_range(track)
        if span < MIN_RANGE:
            found.append(f'{name}: pitch range {span:.1f} semitones, at least {MIN_RANGE}')
        if words.endswith('!') and name not in PRAISE and speech.final_fall(track) < MIN_FALL:
            found.append(f'{name}: falls {speech.final_fall(track):.1f} semitones at its end, '
                         f'at least {MIN_FALL}')
        if words.endswith('?') and speech.final_rise(track) < MIN_RISE:
            found.append(f'{name}: rises {speech.final_rise(track):.1f} semitones at its end, '
                         f'at least {MIN_RISE}')
        tail = speech.tail(x, rate)
        if name in WELCOME:
            if not WELCOME_SILENCE[0] <= tail <= WELCOME_SILENCE[1]:
                found.append(f'{name}: {tail:.2f} s of silence at its end, must be '
                             f'{WELCOME_SILENCE[0]} to {WELCOME_SILENCE[1]} s')
        elif tail > MAX_TAIL:
            found.append(f'{name}: {tail:.2f} s after the last word, at most {MAX_TAIL}')
        levels[name] = speech.speech_level(x, rate)
        tracks[name] = track
    if levels:
        loud, quiet = max(levels, key=levels.get), min(levels, key=levels.get)
        if levels[loud] - levels[quiet] > LEVEL_SPREAD:
            found.append(f'speech level {levels[quiet]:.1f} dB in {quiet} to {levels[loud]:.1f} dB '
                         f'in {loud}, at most {LEVEL_SPREAD} dB apart')
    return found + tune_problems(tracks)


def semitones(high, low):
    return 12 * np.log2(high / low)


def tune_problems(tracks):
    """What makes praise and oops sound alike, from the pitch tracks by file name.

    Lines missing from tracks are left out (the file checks report them).
    """
    found = []
    praise = {n: tracks[n] for n in PRAISE if n in tracks}
    oops = {n: tracks[n] for n in OOPS if n in tracks}
    for name, track in praise.items():
        rise, drop = speech.final_rise(track), speech.final_fall(track)
        if rise < MIN_RISE:
            found.append(f'{name}: praise rises {rise:.1f} semitones at its end, at least {MIN_RISE}')
        if drop > PRAISE_END_DROP:
            found.append(f'{name}: praise ends {drop:.1f} semitones below its highest point, '
                         f'at most {PRAISE_END_DROP}')
    for name, track in oops.items():
        fall = speech.final_fall(track)
        if fall > OOPS_MAX_FALL:
            found.append(f'{name}: oops falls {fall:.1f} semitones, at most {OOPS_MAX_FALL}')
    if praise and oops:
        for what, percentile in (('median', 50), ('top', TOP)):
            low_hz, low = min((speech.pitch_percentile(t, percentile), n) for n, t in praise.items())
            high_hz, high = max((speech.pitch_percentile(t, percentile), n) for n, t in oops.items())
            gap = semitones(low_hz, high_hz)
            if not gap >= PRAISE_OVER_OOPS:
                found.append(f'pitch {what} {low_hz:.0f} Hz in {low} (praise) lies {gap:.1f} '
                             f'semitones above {high_hz:.0f} Hz in {high} (oops), at least '
                             f'{PRAISE_OVER_OOPS}')
    return found
