"""The limits every spoken line keeps, so that small children can follow it.

problems(LINES.tsv, FILES_DIR) measures every line listed in LINES.tsv and
returns a message for each limit it breaks.
"""
import os

import speech

# Lines of this many syllables or more tell the child something and are spoken slowly.
LONG_LINE_SYLLABLES = 6
MAX_RATE = 3.5          # syllables per second of speech in a long line
PAUSE = (0.25, 0.4)     # seconds between two sentences
MIN_RANGE = 6.0         # semitones between the 10th and 90th pitch percentile
MIN_FALL = 4.0          # semitones from an exclamation's peak down to its end
MIN_RISE = 3.0          # semitones a question climbs over its last half second
MAX_TAIL = 0.1          # seconds after the last word (the reverb's tail)
LEVEL_SPREAD = 2.0      # dB between the loudest and the quietest line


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
    found, levels = [], {}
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
        if words.endswith('!') and speech.final_fall(track) < MIN_FALL:
            found.append(f'{name}: falls {speech.final_fall(track):.1f} semitones at its end, '
                         f'at least {MIN_FALL}')
        if words.endswith('?') and speech.final_rise(track) < MIN_RISE:
            found.append(f'{name}: rises {speech.final_rise(track):.1f} semitones at its end, '
                         f'at least {MIN_RISE}')
        tail = speech.tail(x, rate)
        if tail > MAX_TAIL:
            found.append(f'{name}: {tail:.2f} s after the last word, at most {MAX_TAIL}')
        levels[name] = speech.speech_level(x, rate)
    if levels:
        loud, quiet = max(levels, key=levels.get), min(levels, key=levels.get)
        if levels[loud] - levels[quiet] > LEVEL_SPREAD:
            found.append(f'speech level {levels[quiet]:.1f} dB in {quiet} to {levels[loud]:.1f} dB '
                         f'in {loud}, at most {LEVEL_SPREAD} dB apart')
    return found
