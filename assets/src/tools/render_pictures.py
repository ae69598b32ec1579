"""Render every picture of the catalogue from its SVG into the output folder.

usage: render_pictures.py CATALOGUE SVG_DIR OUT_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

import bmpio

# Pixels whose alpha is at least this are drawn; everything else becomes the
# key colour.  A hard cut keeps outlines free of pixels blended toward the key.
ALPHA_CUT = 128
# A drawn pixel this close to the key colour would vanish in the game, so it
# is moved to a safe neighbour colour instead.
KEY_NEAR = 6


def rgba_from_svg(svg, width, height):
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, 'p.png')
        subprocess.run(['rsvg-convert', '-w', str(width), '-h', str(height),
                        '-o', png, svg], check=True)
        img = Image.open(png).convert('RGBA')
        img.load()
    if img.size != (width, height):
        raise SystemExit(f'{svg}: rendered {img.size}, expected {width}x{height}')
    return img


def safe_colour(key):
    """A colour that reads like the key but is never taken for it."""
    return tuple(c - 5 if c >= 128 else c + 10 for c in key)


def keyed(img, key):
    safe = safe_colour(key)
    out = []
    for r, g, b, a in img.getdata():
        if a < ALPHA_CUT:
            out.append(key)
        elif max(abs(r - key[0]), abs(g - key[1]), abs(b - key[2])) <= KEY_NEAR:
            out.append(safe)
        else:
            out.append((r, g, b))
    res = Image.new('RGB', img.size)
    res.putdata(out)
    return res


def opaque(img):
    base = Image.new('RGBA', img.size, (255, 255, 255, 255))
    return Image.alpha_composite(base, img).convert('RGB')


def cursor(img):
    """White where the hand is drawn, black (transparent) elsewhere."""
    out = [(255, 255, 255) if a >= ALPHA_CUT else (0, 0, 0) for (_, _, _, a) in img.getdata()]
    res = Image.new('RGB', img.size)
    res.putdata(out)
    return res


ICON_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


# The colours the icon is drawn with; stray blends are mapped onto these only.
ICON_USED = (0, 1, 4, 7, 8, 9, 11, 15)


def icon16(img):
    """Map onto the classic 16-colour palette; transparent parts become black."""
    flat = Image.new('RGBA', img.size, (0, 0, 0, 255))
    solid = [(r, g, b, 255) if a >= ALPHA_CUT else (0, 0, 0, 255) for (r, g, b, a) in img.getdata()]
    flat.putdata(solid)
    rows = []
    w, h = img.size
    data = list(flat.getdata())
    for y in range(h):
        row = []
        for x in range(w):
            r, g, b, _ = data[y * w + x]
            row.append(min(ICON_USED, key=lambda i: (ICON_PALETTE[i][0] - r) ** 2 * 3
                           + (ICON_PALETTE[i][1] - g) ** 2 * 4 + (ICON_PALETTE[i][2] - b) ** 2 * 2))
        rows.append(row)
    return bmpio.bmp4_bytes(rows, w, h, ICON_PALETTE)


def jpeg_bytes(img):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, 'p.jpg')
        img.save(path, 'JPEG', quality=92, optimize=False, progressive=False, subsampling=0)
        with open(path, 'rb') as f:
            return f.read()


def png_bytes(img):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, 'p.png')
        img.save(path, 'PNG', optimize=True)
        with open(path, 'rb') as f:
            return f.read()


def parse_key(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def build(entry, svg_dir):
    svg, width, height, kind, key = entry
    img = rgba_from_svg(os.path.join(svg_dir, svg), width, height)
    if kind == 'keyed':
        return bmpio.bmp24_bytes(keyed(img, parse_key(key)))
    if kind == 'opaque':
        return bmpio.bmp24_bytes(opaque(img))
    if kind == 'jpeg':
        return jpeg_bytes(opaque(img))
    if kind == 'cursor':
        return bmpio.bmp24_bytes(cursor(img))
    if kind == 'icon16':
        return icon16(img)
    if kind == 'png':
        return png_bytes(img)
    raise SystemExit(f'unknown kind {kind}')


def read_catalogue(path):
    rows = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            out, svg, w, h, kind, key = line.split('\t')
            rows.append((out, (svg, int(w), int(h), kind, key)))
    return rows


def main():
    catalogue, svg_dir, out_dir = sys.argv[1:4]
    only = set(sys.argv[4:])
    done = {}
    for out, entry in read_catalogue(catalogue):
        if only and out not in only and os.path.basename(out) not in only:
            continue
        target = os.path.join(out_dir, out)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if entry in done:
            # Paired pictures share one rendering, so their bytes are identical.
            shutil.copyfile(done[entry], target)
            continue
        with open(target, 'wb') as f:
            f.write(build(entry, svg_dir))
        done[entry] = target


if __name__ == '__main__':
    main()
