"""Measurements of a spoken line: pitch track, pauses, speaking rate, loudness.

Used by check.py (the limits every line must keep) and by the review generators.
Needs numpy.
"""
import re
import struct
import subprocess
import wave

import numpy as np

HOP = 0.01           # seconds between analysis frames
WINDOW = 0.025       # seconds of sound per pitch frame
F0_RANGE = (110.0, 700.0)
VOICED_NCCF = 0.6    # normalised autocorrelation peak that counts as voiced
SPEECH_DB = -40.0    # frames quieter than this (relative to the loudest) are silence
PAUSE_MIN = 0.2      # a silence this long inside a line is a pause between sentences or clauses


def read(path):
    """(samples as float in -1 ... 1, sample rate) of a 16-bit mono WAV."""
    with wave.open(path) as w:
        rate, n = w.getframerate(), w.getnframes()
        data = w.readframes(n)
    return np.array(struct.unpack(f'<{n}h', data), dtype=float) / 32768.0, rate


def frame_levels(x, rate):
    """RMS level in dB of every HOP-long frame."""
    hop = int(round(HOP * rate))
    n = len(x) // hop
    frames = x[:n * hop].reshape(n, hop)
    rms = np.sqrt(np.mean(frames ** 2, axis=1))
    return 20 * np.log10(np.maximum(rms, 1e-9))


def speech_frames(x, rate):
    levels = frame_levels(x, rate)
    return levels > levels.max() + SPEECH_DB


def pauses(x, rate):
    """Lengths in seconds of the silences between the first and the last speech frame."""
    active = speech_frames(x, rate)
    idx = np.flatnonzero(active)
    if len(idx) == 0:
        return []
    found, run = [], 0
    for a in active[idx[0]:idx[-1] + 1]:
        if a:
            if run * HOP >= PAUSE_MIN:
                found.append(run * HOP)
            run = 0
        else:
            run += 1
    return found


def tail(x, rate):
    """Seconds from the end of the last speech frame to the end of the file."""
    active = speech_frames(x, rate)
    idx = np.flatnonzero(active)
    return (len(active) - 1 - idx[-1]) * HOP if len(idx) else 0.0


def speaking_time(x, rate):
    """Seconds of speech: first to last speech frame, less the pauses."""
    active = speech_frames(x, rate)
    idx = np.flatnonzero(active)
    if len(idx) == 0:
        return 0.0
    return (idx[-1] - idx[0] + 1) * HOP - sum(pauses(x, rate))


def pitch_track(x, rate):
    """Fundamental frequency in Hz per HOP frame, NaN where unvoiced or silent.

    Normalised autocorrelation over a WINDOW-long frame; of the lags whose peak
    comes within 90 % of the best one the shortest is taken, which keeps the
    track from dropping an octave.
    """
    hop, win = int(round(HOP * rate)), int(round(WINDOW * rate))
    lo, hi = int(rate / F0_RANGE[1]), int(rate / F0_RANGE[0])
    active = speech_frames(x, rate)
    track = np.full(len(active), np.nan)
    for i in np.flatnonzero(active):
        start = i * hop + hop // 2 - win // 2
        if start < 0 or start + win + hi > len(x):
            continue
        a = x[start:start + win] - np.mean(x[start:start + win])
        energy_a = np.dot(a, a)
        if energy_a <= 0:
            continue
        nccf = np.empty(hi - lo + 1)
        for k, lag in enumerate(range(lo, hi + 1)):
            b = x[start + lag:start + lag + win]
            b = b - np.mean(b)
            nccf[k] = np.dot(a, b) / np.sqrt(energy_a * max(np.dot(b, b), 1e-12))
        best = nccf.max()
        if best < VOICED_NCCF:
            continue
        peaks = [k for k in range(1, len(nccf) - 1)
                 if nccf[k] >= nccf[k - 1] and nccf[k] >= nccf[k + 1] and nccf[k] >= 0.9 * best]
        k = peaks[0] if peaks else int(np.argmax(nccf))
        track[i] = rate / (lo + k)
    return track


def semitone_range(track, low=10, high=90):
    """Semitones between the low-th and high-th percentile of the voiced frames."""
    voiced = track[~np.isnan(track)]
    if len(voiced) < 5:
        return 0.0
    p_low, p_high = np.percentile(voiced, [low, high])
    return 12 * np.log2(p_high / p_low)


def pitch_percentile(track, percentile):
    """Hz below which that percentile of the voiced frames lie; NaN without voice."""
    voiced = track[~np.isnan(track)]
    return float(np.percentile(voiced, percentile)) if len(voiced) else float('nan')


def _voiced(track):
    """The voiced frames in order, each the median of itself and its neighbours."""
    v = track[~np.isnan(track)]
    if len(v) < 3:
        return v
    return np.median(np.stack([v[:-2], v[1:-1], v[2:]]), axis=0)


def end_pitch(track):
    """Hz at the line's end: its last three voiced frames; NaN with fewer."""
    v = _voiced(track)
    return float(np.median(v[-3:])) if len(v) >= 3 else float('nan')


def final_fall(track):
    """Semitones from the highest voiced frame down to the line's end."""
    v = _voiced(track)
    return 12 * np.log2(v.max() / end_pitch(track)) if len(v) >= 3 else 0.0


def final_rise(track, span=0.5):
    """Semitones the line's end lies above the lowest point of its last span seconds of voice."""
    v = _voiced(track)[-int(round(span / HOP)):]
    return 12 * np.log2(end_pitch(track) / v.min()) if len(v) >= 3 else 0.0


def rms_db(x):
    return 20 * np.log10(max(np.sqrt(np.mean(x ** 2)), 1e-9))


def speech_level(x, rate):
    """RMS level in dB over the speech frames only, so pauses don't lower it."""
    hop = int(round(HOP * rate))
    active = speech_frames(x, rate)
    parts = [x[i * hop:(i + 1) * hop] for i in np.flatnonzero(active)]
    return rms_db(np.concatenate(parts)) if parts else -180.0


# espeak-ng's phoneme mnemonics for German vowels and diphthongs; one per syllable.
_VOWEL = re.compile(r"aI|aU|OY|[aAEeiouy2WY]:|UR|E2|[aAEIOUYW9@3iouey]")


def phonemes(voice, text):
    """The phoneme mnemonics espeak-ng produces for the text, words split by spaces."""
    out = subprocess.run(['espeak-ng', '-v', voice, '-q', '-x', '--sep= ', text],
                         check=True, capture_output=True, text=True).stdout
    return ' '.join(out.split())


def syllables(phoneme_text):
    """Count of vowel nuclei in space-separated phoneme mnemonics."""
    return sum(1 for p in phoneme_text.split() if _VOWEL.fullmatch(p.lstrip("',")))
