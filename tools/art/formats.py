"""Writers for the file formats in art/, all byte-for-byte reproducible."""

import struct

import numpy as np
from PIL import Image

VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def _palette_image(idx, palette):
    img = Image.fromarray(idx, "P")
    flat = [v for c in palette for v in c]
    img.putpalette(flat)
    return img


def save_png_indexed(path, picture, palette):
    """A palette PNG; clear pixels use one extra entry after the palette."""
    if picture.opaque.all():
        idx = picture.to_indexed(palette)
        _palette_image(idx, palette).save(path, optimize=False)
        return
    clear = len(palette)
    idx = picture.to_indexed(list(palette) + [(0, 0, 0)], transparent_index=clear)
    img = _palette_image(idx, list(palette) + [(0, 0, 0)])
    img.save(path, optimize=False, transparency=bytes([255] * clear + [0]))


def save_png_rgba(path, image):
    image.save(path, optimize=False)


def save_png_rgb(path, picture):
    Image.fromarray(picture.rgb, "RGB").save(path, optimize=False)


# --- GIF -------------------------------------------------------------------

def _lzw(data, min_size):
    """GIF's variable-width LZW, codes packed least significant bit first."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out = bytearray()
    acc = nbits = 0

    def emit(code, size):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    def fresh():
        return {bytes([i]): i for i in range(clear)}, min_size + 1, end + 1

    table, size, nxt = fresh()
    emit(clear, size)
    w = b""
    for k in data:
        wk = w + bytes([k])
        if wk in table:
            w = wk
            continue
        emit(table[w], size)
        if nxt < 4096:
            table[wk] = nxt
            nxt += 1
            if nxt > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table, size, nxt = fresh()
        w = bytes([k])
    if w:
        emit(table[w], size)
    emit(end, size)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def _blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def save_gif(path, frames, palette, delay_cs=10, transparent_index=0):
    """An endlessly looping GIF of whole frames (index arrays) sharing one
    256-entry global palette; each frame is cleared to the background before
    the next is drawn."""
    h, w = frames[0].shape
    table = bytearray(768)
    for i, c in enumerate(palette):
        table[3 * i:3 * i + 3] = bytes(c)
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", w, h, 0xF7, transparent_index, 0)
    out += table
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01" + struct.pack("<H", 0) + b"\x00"
    for f in frames:
        if f.shape != (h, w):
            raise ValueError("frames differ in size")
        out += b"\x21\xf9\x04" + struct.pack("<BHB", (2 << 2) | 1, delay_cs,
                                             transparent_index) + b"\x00"
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, w, h, 0)
        out += b"\x08" + _blocks(_lzw(f.astype(np.uint8).tobytes(), 8))
    out += b"\x3b"
    with open(path, "wb") as fh:
        fh.write(out)


# --- ICO -------------------------------------------------------------------

def _ico_image(picture):
    """One 4-bit icon image in the VGA palette: header, palette, colour
    pixels and the transparency mask, rows bottom-up."""
    idx = picture.to_indexed(VGA + [(0, 0, 0)], transparent_index=16)
    h, w = idx.shape
    colour = np.where(idx == 16, 0, idx).astype(np.uint8)
    xor_row = ((w * 4 + 31) // 32) * 4
    and_row = ((w + 31) // 32) * 4
    xor = bytearray()
    andm = bytearray()
    for y in range(h - 1, -1, -1):
        row = colour[y]
        packed = bytes((int(row[x]) << 4) | int(row[x + 1]) for x in range(0, w, 2))
        xor += packed + bytes(xor_row - len(packed))
        bits = np.packbits(idx[y] == 16).tobytes()
        andm += bits + bytes(and_row - len(bits))
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 4, 0,
                         len(xor) + len(andm), 0, 0, 16, 0)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA)
    return header + pal + bytes(xor) + bytes(andm)


def save_ico(path, pictures):
    images = [_ico_image(p) for p in pictures]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for p, data in zip(pictures, images):
        h, w = p.opaque.shape
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    with open(path, "wb") as fh:
        fh.write(out)
