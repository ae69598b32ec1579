"""Minimal Windows BMP writers: 24-bit and 4-bit palette, BITMAPINFOHEADER, bottom-up."""
import struct


def _headers(width, height, bits, palette_entries, image_size):
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, image_size,
                       2835, 2835, palette_entries, 0)
    offset = 14 + 40 + 4 * palette_entries
    file_header = struct.pack('<2sIHHI', b'BM', offset + image_size, 0, 0, offset)
    return file_header + info


def bmp24_bytes(img):
    """img: PIL image in mode RGB."""
    width, height = img.size
    stride = (width * 3 + 3) & ~3
    pad = b'\0' * (stride - width * 3)
    raw = img.tobytes()
    rows = []
    for y in range(height - 1, -1, -1):
        row = raw[y * width * 3:(y + 1) * width * 3]
        # BMP stores blue, green, red.
        bgr = bytearray(row)
        bgr[0::3], bgr[2::3] = row[2::3], row[0::3]
        rows.append(bytes(bgr) + pad)
    data = b''.join(rows)
    return _headers(width, height, 24, 0, len(data)) + data


def bmp4_bytes(indices, width, height, palette):
    """indices: list of rows of palette indices 0..15; palette: 16 RGB tuples."""
    stride = ((width + 1) // 2 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = indices[y]
        packed = bytearray()
        for x in range(0, width, 2):
            hi = row[x]
            lo = row[x + 1] if x + 1 < width else 0
            packed.append((hi << 4) | lo)
        packed += b'\0' * (stride - len(packed))
        rows.append(bytes(packed))
    data = b''.join(rows)
    pal = b''.join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    return _headers(width, height, 4, 16, len(data)) + pal + data
