#!/usr/bin/python3
"""Validates the game's committed pictures and sounds against what the program expects.

Run with /usr/bin/python3 (needs PIL, numpy and espeak-ng).  Prints every failure and exits 1 if there
was any.
"""
import os
import struct
import sys
import wave

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, 'src', 'tools'))
import voice_limits  # noqa: E402

WHITE, BLACK, PURPLE = (255, 255, 255), (0, 0, 0), (124, 0, 252)

# name: (width, height, key colour or None for opaque pictures)
RESOURCE_BMPS = {
    'Image11': (187, 261, WHITE), 'Image2': (30, 76, PURPLE),
    'Image4': (40, 40, WHITE), 'Image5': (40, 40, WHITE), 'Image6': (40, 40, WHITE),
    'Image7': (40, 40, WHITE), 'Image20': (44, 41, BLACK), 'Image23': (44, 41, WHITE),
    'Image25': (44, 28, WHITE), 'Apfel': (40, 40, WHITE), 'Kirsche': (40, 40, WHITE),
    'Birne': (40, 40, WHITE), 'Traube': (40, 40, WHITE), 'Banane': (40, 40, WHITE),
    'frage': (40, 40, WHITE), 'leer': (300, 200, None), 'kafer': (44, 28, WHITE),
    'feind': (43, 34, WHITE), 'feind2': (43, 34, WHITE), 'ziel': (64, 99, WHITE),
    'Image30': (97, 95, WHITE), 'Image31': (100, 59, WHITE), 'Image32': (90, 90, WHITE),
}
FILE_BMPS = {
    'wiese': (497, 329, None), 'ja': (40, 40, WHITE), 'nein': (40, 40, WHITE),
    'tur': (73, 218, None), 'muster': (41, 40, WHITE),
    **{f'K\u00f6nig{n}': (30, 76, WHITE) for n in range(1, 8)},
    # The hunt picture is shown at its own size from (-15, 304) of its panel:
    # 540 wide reaches the panel's right edge; only the top rows are on screen.
    'eiersuch': (540, 464, None), 'Lok2': (38, 33, WHITE), 'eier': (41, 41, WHITE),
    # One picture for the room's 41 x 89 stretched element and the puzzle's
    # 89 x 89 centred one.
    'hase': (41, 89, WHITE), 'ei': (41, 41, WHITE), 'hase2': (31, 51, WHITE),
}
PAIRS = [('Image4', 'Apfel'), ('Image5', 'Banane'), ('Image6', 'Kirsche'),
         ('Image7', 'Birne'), ('Image25', 'kafer'), ('feind', 'feind2')]
# hot spot, on the hand?, reaches the bottom edge? (HAND's wrist runs off it, HAND2 ends above)
CURSORS = {'HAND': ((0, 0), False, True), 'HAND2': ((15, 16), True, False)}
ICON_SIZES = (48, 64, 128, 256)


def stem(name):
    return os.path.splitext(name)[0]


PRAISE_OOPS = [stem(n) for n in voice_limits.PRAISE + voice_limits.OOPS]
WELCOME = [stem(n) for n in voice_limits.WELCOME]
OTHER_SOUNDS = ['daspummelnest', 'mann', 'beenden', 'ja', 'nein', 'bisbald', 'regal', 'regal2',
                'muster', 'muster2', 'lok', 'lokinRegal', 'eier', 'eier2', 'kafer', 'ver', 'gew',
                'oster', 'osterhase', 'osterei', 'osterhe', 'uberrasch', 'oh', 'piep']
# name: (shortest, longest) in seconds.  A praise or oops sound and each
# welcome piece are short; a slowly spoken instruction takes up to 4 s.
SOUND_LIMITS = {**{n: (0, 1.2) for n in PRAISE_OOPS}, **{n: (0, 2.0) for n in WELCOME},
                **{n: (0, 4.0) for n in OTHER_SOUNDS}, 'marnolux': (3.0, 5.0)}
# Every sound the game waits for (plays synchronously): it stands still while
# one plays, so none lasts longer than WAITED_FOR_MAX.
WAITED_FOR = WELCOME + [stem(n) for n in voice_limits.PRAISE] + [
    'daspummelnest', 'bisbald', 'lokinRegal', 'ver', 'gew', 'osterhase', 'osterei', 'uberrasch', 'oh']
WAITED_FOR_MAX = 3.5
# The three welcome pieces, each with its break at the end, together.
WELCOME_TOTAL = 4.0

# Fringe test: a pixel between a key pixel and a drawn pixel on its far side is
# a blend toward the key when its colour lies on the line from the key colour to
# that drawn colour, between 15 % and 85 % of the way (closer to either end a blend can't be told from the colours
# themselves and doesn't show), within FRINGE_TOLERANCE of that line (room for
# the rounding of 8-bit channels and for shading in the neighbour).
FRINGE_T = (0.15, 0.85)
FRINGE_TOLERANCE = 6.0

failures = []


def fail(msg):
    failures.append(msg)


def read_bmp24(path):
    """Parses a 24-bit BMP strictly; returns (width, height, rows of RGB tuples) or None."""
    with open(path, 'rb') as f:
        data = f.read()
    name = os.path.basename(path)
    if data[:2] != b'BM' or len(data) < 54:
        fail(f'{name}: not a BMP file')
        return None
    size, _, _, offset = struct.unpack_from('<IHHI', data, 2)
    hsize, w, h, planes, bpp, comp = struct.unpack_from('<IiiHHI', data, 14)
    problems = []
    if size != len(data):
        problems.append(f'file size field {size} != {len(data)}')
    if hsize != 40:
        problems.append(f'header size {hsize}, not BITMAPINFOHEADER')
    if planes != 1 or bpp != 24 or comp != 0:
        problems.append(f'planes {planes}, {bpp} bits, compression {comp}; need 1, 24, 0')
    if h <= 0:
        problems.append('not bottom-up')
    stride = (w * 3 + 3) & ~3
    if not problems and offset + stride * h != len(data):
        problems.append('pixel data size does not match rows padded to 4 bytes')
    if problems:
        fail(f'{name}: ' + '; '.join(problems))
        return None
    rows = []
    for y in range(h - 1, -1, -1):
        base = offset + y * stride
        rows.append([(data[base + 3 * x + 2], data[base + 3 * x + 1], data[base + 3 * x])
                     for x in range(w)])
    return w, h, rows


def fringe_pixels(w, h, rows, key):
    """Drawn pixels between the key region and the drawing whose colour is a blend of both.

    For every key pixel above, below, left or right of p, the pixel on the far
    side of p (the drawing an outline would have been smoothed into) is the other
    end of the blend.  Diagonals are left out: there the far pixel is often just
    the outline, and a mix of outline and fill would look like a blend.
    """
    found = []
    for y in range(h):
        for x in range(w):
            p = rows[y][x]
            if p == key:
                continue
            for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
                kx, ky, qx, qy = x + dx, y + dy, x - dx, y - dy
                if not (0 <= kx < w and 0 <= ky < h and 0 <= qx < w and 0 <= qy < h):
                    continue
                q = rows[qy][qx]
                if rows[ky][kx] != key or q == key or q == p:
                    continue
                d = [q[c] - key[c] for c in range(3)]
                t = sum((p[c] - key[c]) * d[c] for c in range(3)) / sum(v * v for v in d)
                if not FRINGE_T[0] <= t <= FRINGE_T[1]:
                    continue
                off = sum((p[c] - key[c] - t * d[c]) ** 2 for c in range(3)) ** 0.5
                if off <= FRINGE_TOLERANCE:
                    found.append((x, y))
                    break
    return found


def check_picture(path, expected):
    name = os.path.basename(path)
    if not os.path.isfile(path):
        fail(f'{name}: missing')
        return None
    parsed = read_bmp24(path)
    if parsed is None:
        return None
    w, h, rows = parsed
    ew, eh, key = expected
    if (w, h) != (ew, eh):
        fail(f'{name}: {w} x {h}, expected {ew} x {eh}')
        return None
    if key is not None:
        if rows[h - 1][0] != key:
            fail(f'{name}: bottom-left pixel {rows[h - 1][0]}, expected key colour {key}')
        drawn = sum(1 for r in rows for p in r if p != key)
        if drawn == 0 or drawn == w * h:
            fail(f'{name}: {drawn} of {w * h} pixels drawn; a keyed picture needs both')
        fringe = fringe_pixels(w, h, rows, key)
        if fringe:
            fail(f'{name}: {len(fringe)} pixels blended toward the key colour, first at {fringe[:3]}')
    return rows


def check_jpeg(path, width, height):
    name = os.path.basename(path)
    if not os.path.isfile(path):
        fail(f'{name}: missing')
        return
    with open(path, 'rb') as f:
        data = f.read()
    if data[:2] != b'\xff\xd8':
        fail(f'{name}: not a JPEG file')
        return
    pos = 2
    while pos + 4 <= len(data):
        if data[pos] != 0xFF:
            fail(f'{name}: broken marker structure at byte {pos}')
            return
        marker = data[pos + 1]
        length = struct.unpack_from('>H', data, pos + 2)[0]
        if marker == 0xC0:
            _, h, w, comps = struct.unpack_from('>BHHB', data, pos + 4)
            if (w, h, comps) != (width, height, 3):
                fail(f'{name}: {w} x {h} with {comps} components, expected {width} x {height} with 3')
            return
        if 0xC1 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            fail(f'{name}: frame type 0x{marker:02X}; only baseline (0xC0) is decoded')
            return
        if marker == 0xDA:
            break
        pos += 2 + length
    fail(f'{name}: no baseline frame header')


def check_cursor(path, hot, on_hand, to_bottom):
    name = os.path.basename(path)
    if not os.path.isfile(path):
        fail(f'{name}: missing')
        return
    parsed = read_bmp24(path)
    if parsed is None:
        return
    w, h, rows = parsed
    if (w, h) != (32, 32):
        fail(f'{name}: {w} x {h}, expected 32 x 32')
        return
    colours = {p for r in rows for p in r}
    if not colours <= {WHITE, BLACK} or len(colours) != 2:
        fail(f'{name}: colours {sorted(colours)[:4]}, need pure white hand on pure black')
    x, y = hot
    if (rows[y][x] == WHITE) != on_hand:
        fail(f'{name}: hot spot {hot} is {"off" if on_hand else "on"} the hand')
    if (WHITE in rows[31]) != to_bottom:
        fail(f'{name}: the hand {"does not reach" if to_bottom else "reaches"} the bottom edge')
    return sum(r.count(WHITE) for r in rows)


def contrast(a, b):
    """Contrast ratio of two colours by their relative luminance, 1 to 21."""
    def lum(c):
        f = [v / 255 for v in c]
        f = [v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4 for v in f]
        return 0.2126 * f[0] + 0.7152 * f[1] + 0.0722 * f[2]
    hi, lo = sorted((lum(a), lum(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def edge_pixels(rows, key):
    """Drawn pixels with a key pixel above, below, left or right of them."""
    h, w = len(rows), len(rows[0])
    return [rows[y][x] for y in range(h) for x in range(w) if rows[y][x] != key and any(
        0 <= x + dx < w and 0 <= y + dy < h and rows[y + dy][x + dx] == key
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]


# The pattern game shows its fruits on these; a fruit's rim must stand out from them.
FRUIT_GROUNDS = {'the choice area': (128, 0, 255), 'the row bar': (0, 128, 255)}
MIN_RIM_CONTRAST = 3.0


def check_icon(path):
    name = os.path.basename(path)
    if not os.path.isfile(path):
        fail(f'{name}: missing')
        return
    with open(path, 'rb') as f:
        data = f.read()
    hsize, w, h, _, bpp, comp, _, _, _, used = struct.unpack_from('<IiiHHIIiiI', data, 14)
    if data[:2] != b'BM' or hsize != 40 or (w, h) != (32, 32) or bpp != 4 or comp != 0 \
            or used not in (0, 16):
        fail(f'{name}: need a 32 x 32 uncompressed 4-bit BMP with 16 colours')
    for size in ICON_SIZES:
        png = os.path.join(os.path.dirname(path), 'icons', f'pummelnest-{size}.png')
        if not os.path.isfile(png):
            fail(f'{os.path.basename(png)}: missing')
            continue
        with Image.open(png) as im:
            if im.format != 'PNG' or im.size != (size, size) or im.mode != 'RGBA':
                fail(f'{os.path.basename(png)}: {im.format} {im.size} {im.mode}, need RGBA PNG')


def sound_limits(name):
    """(shortest, longest) in seconds that the sound NAME may last."""
    low, high = SOUND_LIMITS[name]
    return low, min(high, WAITED_FOR_MAX) if name in WAITED_FOR else high


def check_sound(path, limits):
    name = os.path.basename(path)
    if not os.path.isfile(path):
        fail(f'{name}: missing')
        return
    try:
        with wave.open(path) as w:
            channels, width, rate, n = w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()
            frames = w.readframes(n)
    except (wave.Error, EOFError) as e:
        fail(f'{name}: not a PCM WAV file ({e})')
        return
    if width != 2 or channels != 1 or rate not in (22050, 44100):
        fail(f'{name}: {8 * width}-bit, {channels} channels, {rate} Hz; need 16-bit mono 22050/44100')
        return
    samples = struct.unpack(f'<{n}h', frames)
    seconds = n / rate
    low, high = limits
    if not low <= seconds <= high:
        fail(f'{name}: {seconds:.2f} s, must be {low} to {high} s')
    peak = max((abs(s) for s in samples), default=0)
    if peak < 8000:
        fail(f'{name}: nearly silent (peak {peak})')
    return samples, seconds


def main():
    res = os.path.join(HERE, 'resources')
    files = os.path.join(HERE, 'files')
    pictures = {}
    for name, exp in RESOURCE_BMPS.items():
        pictures[name] = check_picture(os.path.join(res, name + '.bmp'), exp)
    for name, exp in FILE_BMPS.items():
        pictures[name] = check_picture(os.path.join(files, name + '.bmp'), exp)
    check_jpeg(os.path.join(res, 'Image1.jpg'), 659, 389)

    for a, b in PAIRS:
        pa, pb = os.path.join(res, a + '.bmp'), os.path.join(res, b + '.bmp')
        if os.path.isfile(pa) and os.path.isfile(pb):
            with open(pa, 'rb') as fa, open(pb, 'rb') as fb:
                if fa.read() != fb.read():
                    fail(f'{a}.bmp and {b}.bmp differ; they must be the same picture')

    if pictures['leer'] and any(p != WHITE for r in pictures['leer'] for p in r):
        fail('leer.bmp: not pure white')

    # The maze shows the beetle cut to 42 x 27: nothing may be drawn in the cut-off
    # column and row.
    kafer = pictures['kafer']
    if kafer and (any(r[43] != WHITE for r in kafer) or any(p != WHITE for p in kafer[27])):
        fail('kafer.bmp: drawing reaches the last column or row, which the maze cuts off')

    # A chosen child is drawn over the room figure leaving out its white key, so
    # every child must cover every drawn pixel of the room figure.
    room = pictures['Image2']
    if room:
        for n in range(1, 8):
            child = pictures[f'K\u00f6nig{n}']
            if not child:
                continue
            peeking = [(x, y) for y in range(76) for x in range(30)
                       if room[y][x] != PURPLE and child[y][x] == WHITE]
            if peeking:
                fail(f'K\u00f6nig{n}.bmp: the room figure would show through at {len(peeking)} '
                     f'pixels, first {peeking[:3]}')

    hand_sizes = {name: check_cursor(os.path.join(res, name + '.bmp'), *expected)
                  for name, expected in CURSORS.items()}
    if None not in hand_sizes.values() and hand_sizes['HAND2'] >= hand_sizes['HAND']:
        fail('HAND2.bmp: the holding hand must be smaller than the grabbing hand')

    # The grape is as dark as both grounds it stands on: its rim has to be light.
    if pictures['Traube']:
        rim = edge_pixels(pictures['Traube'][12:], WHITE)
        for ground, colour in FRUIT_GROUNDS.items():
            low = sum(1 for p in rim if contrast(p, colour) < MIN_RIM_CONTRAST)
            if low > len(rim) // 10:
                fail(f'Traube.bmp: {low} of {len(rim)} rim pixels stand out less than '
                     f'{MIN_RIM_CONTRAST}:1 from {ground}')
    # The apple is shaded from red to green.
    if pictures['Apfel']:
        skin = [p for r in pictures['Apfel'][12:] for p in r]  # below the leaves
        red = sum(1 for r, g, b in skin if r > g + 80 and r > b + 80)
        green = sum(1 for r, g, b in skin if g > r + 20 and g > b + 40)
        if min(red, green) < 60:
            fail(f'Apfel.bmp: {red} red and {green} green pixels; the apple is shaded red to green')
    check_icon(os.path.join(res, 'MAINICON.bmp'))

    seconds = {}
    for name in SOUND_LIMITS:
        samples, seconds[name] = check_sound(os.path.join(files, name + '.wav'), sound_limits(name)) or ((), 0)
        # The logo sound loops: its ends must meet near silence or the loop clicks.
        if name == 'marnolux' and samples and max(abs(samples[0]), abs(samples[-1])) > 100:
            fail(f'marnolux.wav: loop ends at {samples[0]} / {samples[-1]}, would click')
    welcome = sum(seconds.get(n, 0) for n in WELCOME)
    if welcome > WELCOME_TOTAL:
        fail(f'welcome: {" + ".join(n + ".wav" for n in WELCOME)} last {welcome:.2f} s, '
             f'at most {WELCOME_TOTAL} s')
    # Both exit buttons ask the same question.
    with open(os.path.join(files, 'regal.wav'), 'rb') as a, open(os.path.join(files, 'regal2.wav'), 'rb') as b:
        if a.read() != b.read():
            fail('regal.wav and regal2.wav differ; both exits ask the same question')
    for problem in voice_limits.problems(os.path.join(HERE, 'src', 'voices', 'lines.tsv'), files):
        fail(problem)

    if failures:
        print('\n'.join(failures))
        print(f'{len(failures)} asset check(s) failed')
        return 1
    print('all asset checks passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
