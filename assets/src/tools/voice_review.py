"""Review of the spoken lines: a table of measures and one picture per line.

usage: voice_review.py LINES.tsv FILES_DIR REVIEW_DIR

Writes REVIEW_DIR/voices.md (length, syllables, speaking rate, pitch range,
pauses, tail, level and the synthesiser's phonemes of every line) and
REVIEW_DIR/voices/NAME.png (the spectrogram over the pitch track).
"""
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import speech
import voice_limits

PX_PER_SECOND = 200
SPEC_HEIGHT = 160        # 0 ... SPEC_TOP_HZ
SPEC_TOP_HZ = 8000
TRACK_HEIGHT = 120       # TRACK_HZ[0] ... TRACK_HZ[1] on a semitone scale
TRACK_HZ = (100.0, 600.0)
GRID_HZ = (150, 200, 300, 400)
LABEL = 14


def spectrogram(x, rate, width):
    """Grey picture of the log spectrum, dark where loud, 60 dB deep."""
    n_fft, hop = 512, rate / PX_PER_SECOND
    window = np.hanning(n_fft)
    padded = np.concatenate([np.zeros(n_fft // 2), x, np.zeros(n_fft + int(width * hop))])
    cols = []
    for i in range(width):
        start = int(round(i * hop))
        cols.append(np.abs(np.fft.rfft(padded[start:start + n_fft] * window)))
    mag = 20 * np.log10(np.maximum(np.array(cols).T, 1e-9))
    top_bin = int(SPEC_TOP_HZ / (rate / n_fft))
    mag = mag[:top_bin][::-1]
    level = np.clip((mag - (mag.max() - 60)) / 60, 0, 1)
    grey = (255 * (1 - level)).astype(np.uint8)
    return Image.fromarray(grey, 'L').resize((width, SPEC_HEIGHT), Image.BILINEAR).convert('RGB')


def track_y(hz):
    lo, hi = np.log2(TRACK_HZ[0]), np.log2(TRACK_HZ[1])
    return int(round((TRACK_HEIGHT - 1) * (1 - (np.log2(hz) - lo) / (hi - lo))))


def pitch_panel(track, width, font):
    panel = Image.new('RGB', (width, TRACK_HEIGHT), (255, 255, 255))
    draw = ImageDraw.Draw(panel)
    for hz in GRID_HZ:
        y = track_y(hz)
        draw.line([(0, y), (width, y)], fill=(215, 215, 215))
        draw.text((2, y - 11), f'{hz} Hz', fill=(150, 150, 150), font=font)
    step = PX_PER_SECOND * speech.HOP
    for i, hz in enumerate(track):
        if not np.isnan(hz) and TRACK_HZ[0] <= hz <= TRACK_HZ[1]:
            x, y = int(i * step), track_y(hz)
            draw.rectangle([x, y - 1, x + 1, y + 1], fill=(200, 30, 30))
    return panel


def picture(name, words, x, rate, track, font):
    width = max(int(len(x) / rate * PX_PER_SECOND), 240)
    img = Image.new('RGB', (width, LABEL + SPEC_HEIGHT + 2 + TRACK_HEIGHT), (255, 255, 255))
    ImageDraw.Draw(img).text((2, 1), f'{name}  {words}', fill=(0, 0, 0), font=font)
    img.paste(spectrogram(x, rate, width), (0, LABEL))
    img.paste(pitch_panel(track, width, font), (0, LABEL + SPEC_HEIGHT + 2))
    return img


def pitch(track):
    """Median, top (90th percentile) and end of the pitch track in Hz."""
    return ', '.join(f'{hz:.0f}' for hz in (speech.pitch_percentile(track, 50),
                                            speech.pitch_percentile(track, voice_limits.TOP),
                                            speech.end_pitch(track)))


def main():
    lines, files, review = sys.argv[1:4]
    font = ImageFont.load_default()
    os.makedirs(os.path.join(review, 'voices'), exist_ok=True)
    rows = []
    for name, said, words in voice_limits.read_lines(lines):
        x, rate = speech.read(os.path.join(files, name))
        track = speech.pitch_track(x, rate)
        phonemes = speech.phonemes('de', said)
        syllables = speech.syllables(phonemes)
        pauses = ', '.join(f'{p:.2f}' for p in speech.pauses(x, rate)) or '-'
        rows.append(f'| {name} | {words} | {len(x) / rate:.2f} | {syllables} '
                    f'| {syllables / speech.speaking_time(x, rate):.1f} '
                    f'| {speech.semitone_range(track):.1f} | {pitch(track)} | {pauses} '
                    f'| {speech.tail(x, rate):.2f} '
                    f'| {speech.speech_level(x, rate):.1f} | `{phonemes}` |')
        stem = os.path.splitext(name)[0]
        # a small palette keeps the review pictures light in the repository
        picture(name, words, x, rate, track, font).quantize(32).save(
            os.path.join(review, 'voices', stem + '.png'), 'PNG', optimize=True)
    with open(os.path.join(review, 'voices.md'), 'w', encoding='utf-8') as out:
        out.write('# Spoken lines\n\n'
                  'Measured on the files by build.sh; the limits are in '
                  '`src/tools/voice_limits.py`. Rate: syllables per second of speech '
                  '(pauses between sentences left out). Range: semitones between the 10th and '
                  '90th percentile of the pitch track. Pitch: its median, top (90th percentile) '
                  'and end in Hz. Tail: seconds after the last word. '
                  'Level: RMS dB of the speech. `voices/NAME.png`: spectrogram (0 to 8 kHz) '
                  'over the pitch track (100 to 600 Hz).\n\n'
                  '| File | Words | Seconds | Syllables | Rate | Range | Pitch | Pauses | Tail | Level '
                  '| Phonemes |\n|---|---|---|---|---|---|---|---|---|---|---|\n')
        out.write('\n'.join(rows) + '\n')


if __name__ == '__main__':
    main()
