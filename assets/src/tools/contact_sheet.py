"""Review sheet: every picture at 2x, key colour see-through over a checkerboard.

usage: contact_sheet.py CATALOGUE OUT_DIR SHEET.png
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

from render_pictures import read_catalogue

SCALE = 2
SHEET_WIDTH = 2440
GAP = 12
LABEL_H = 24


def checkerboard(size, cell=8):
    board = Image.new('RGB', size, (204, 204, 204))
    draw = ImageDraw.Draw(board)
    for y in range(0, size[1], cell):
        for x in range((y // cell % 2) * cell, size[0], 2 * cell):
            draw.rectangle([x, y, x + cell - 1, y + cell - 1], fill=(160, 160, 160))
    return board


def label(text, font):
    """The name in the built-in bitmap font, doubled so that it reads at a glance."""
    w = int(font.getlength(text)) + 2
    small = Image.new('RGB', (w, 11), (255, 255, 255))
    ImageDraw.Draw(small).text((1, 0), text, fill=(0, 0, 0), font=font)
    return small.resize((2 * w, 22), Image.NEAREST)


def see_through(img, kind):
    """RGBA view of a picture as the game draws it."""
    if kind == 'png':
        return img.convert('RGBA')
    rgb = img.convert('RGB')
    if kind in ('opaque', 'jpeg', 'icon16'):
        return rgb.convert('RGBA')
    key = (0, 0, 0) if kind == 'cursor' else rgb.getpixel((0, rgb.height - 1))
    alpha = Image.new('L', rgb.size)
    alpha.putdata([0 if p == key else 255 for p in rgb.getdata()])
    out = rgb.convert('RGBA')
    out.putalpha(alpha)
    return out


def main():
    catalogue, out_dir, sheet_path = sys.argv[1:4]
    tiles = []
    seen = {}
    for out, (_, _, _, kind, _) in read_catalogue(catalogue):
        with open(os.path.join(out_dir, out), 'rb') as f:
            data = f.read()
        name = os.path.basename(out)
        if data in seen:
            seen[data][0].append(name)
            continue
        img = Image.open(os.path.join(out_dir, out))
        img.load()
        view = see_through(img, kind)
        view = view.resize((view.width * SCALE, view.height * SCALE), Image.NEAREST)
        entry = ([name], view)
        seen[data] = entry
        tiles.append(entry)

    # Tallest first packs the shelf rows with less waste.
    tiles.sort(key=lambda t: -t[1].height)
    font = ImageFont.load_default()
    placed = []
    x = y = GAP
    row_h = 0
    for names, view in tiles:
        w, h = view.size
        label_w = max(len(n) for n in names) * 12
        cell_w = max(w, label_w)
        cell_h = h + LABEL_H * len(names)
        if x + cell_w > SHEET_WIDTH - GAP and x > GAP:
            x = GAP
            y += row_h + GAP
            row_h = 0
        placed.append((x, y, names, view))
        x += cell_w + GAP
        row_h = max(row_h, cell_h)
    sheet = Image.new('RGB', (SHEET_WIDTH, y + row_h + GAP), (255, 255, 255))
    draw = ImageDraw.Draw(sheet)
    for x, y, names, view in placed:
        sheet.paste(checkerboard(view.size), (x, y))
        sheet.paste(view, (x, y), view)
        draw.rectangle([x - 1, y - 1, x + view.width, y + view.height], outline=(90, 90, 90))
        for i, n in enumerate(names):
            sheet.paste(label(n, font), (x, y + view.height + 3 + i * LABEL_H))
    sheet.save(sheet_path, 'PNG', optimize=True)


if __name__ == '__main__':
    main()
