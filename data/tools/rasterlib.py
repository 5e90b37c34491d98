"""Small drawing kit for the shipped pictures: a paletted canvas with filled
shapes, thick lines and a 5x7 capital-letter font, written out as GIF89a.

Pure standard library, so the pictures come out byte for byte the same on
every machine that regenerates them.
"""
import math
import struct
import zlib

FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11111", "00010", "00100", "00010", "00001", "10001", "01110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    " ": ["00000"] * 7,
    ":": ["00000", "01100", "01100", "00000", "01100", "01100", "00000"],
    "(": ["00010", "00100", "01000", "01000", "01000", "00100", "00010"],
    ")": ["01000", "00100", "00010", "00010", "00010", "00100", "01000"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    ",": ["00000", "00000", "00000", "00000", "01100", "00100", "01000"],
    "/": ["00001", "00001", "00010", "00100", "01000", "10000", "10000"],
}


class Canvas:
    """A picture of palette indexes; colours are registered as they are used."""

    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.palette = []
        self.pixels = bytearray([self.colour(background)]) * (width * height)

    def colour(self, rgb):
        if rgb not in self.palette:
            if len(self.palette) == 256:
                raise ValueError("more than 256 colours in one picture")
            self.palette.append(rgb)
        return self.palette.index(rgb)

    def plot(self, x, y, index):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = index

    def span(self, y, x0, x1, index):
        if not 0 <= y < self.height:
            return
        x0 = max(0, x0)
        x1 = min(self.width - 1, x1)
        if x0 <= x1:
            row = y * self.width
            self.pixels[row + x0:row + x1 + 1] = bytes([index]) * (x1 - x0 + 1)

    def rect(self, x0, y0, x1, y1, rgb):
        index = self.colour(rgb)
        for y in range(round(y0), round(y1) + 1):
            self.span(y, round(x0), round(x1), index)

    def ellipse(self, cx, cy, rx, ry, rgb):
        index = self.colour(rgb)
        for y in range(math.floor(cy - ry), math.ceil(cy + ry) + 1):
            dy = (y - cy) / ry if ry else 0
            if abs(dy) > 1:
                continue
            half = rx * math.sqrt(1 - dy * dy)
            self.span(y, round(cx - half), round(cx + half), index)

    def ring(self, cx, cy, rx, ry, width, rgb):
        steps = max(24, int(2 * math.pi * max(rx, ry) / 2))
        points = [(cx + rx * math.cos(2 * math.pi * i / steps),
                   cy + ry * math.sin(2 * math.pi * i / steps)) for i in range(steps + 1)]
        self.polyline(points, width, rgb)

    def polygon(self, points, rgb):
        """Even-odd scanline fill through pixel centres."""
        index = self.colour(rgb)
        ys = [p[1] for p in points]
        for y in range(math.floor(min(ys)), math.ceil(max(ys)) + 1):
            yc = y + 0.5
            crossings = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    crossings.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            crossings.sort()
            for a, b in zip(crossings[0::2], crossings[1::2]):
                self.span(y, math.ceil(a - 0.5), math.floor(b - 0.5), index)

    def line(self, p0, p1, width, rgb):
        """A thick segment with round ends."""
        (x0, y0), (x1, y1) = p0, p1
        length = math.hypot(x1 - x0, y1 - y0)
        r = width / 2
        if length > 0:
            nx, ny = -(y1 - y0) / length * r, (x1 - x0) / length * r
            self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                          (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], rgb)
        self.ellipse(x0, y0, r, r, rgb)
        self.ellipse(x1, y1, r, r, rgb)

    def polyline(self, points, width, rgb):
        for a, b in zip(points, points[1:]):
            self.line(a, b, width, rgb)

    def arrow(self, p0, p1, width, rgb):
        (x0, y0), (x1, y1) = p0, p1
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        head = 4 * width
        base = (x1 - ux * head, y1 - uy * head)
        self.line(p0, base, width, rgb)
        self.polygon([(x1, y1),
                      (base[0] - uy * head * 0.6, base[1] + ux * head * 0.6),
                      (base[0] + uy * head * 0.6, base[1] - ux * head * 0.6)], rgb)

    def text(self, x, y, words, scale, rgb):
        index = self.colour(rgb)
        for ch in words.upper():
            glyph = FONT[ch]
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        for sy in range(scale):
                            self.span(y + gy * scale + sy, x + gx * scale,
                                      x + gx * scale + scale - 1, index)
            x += 6 * scale

    @staticmethod
    def text_width(words, scale):
        return len(words) * 6 * scale - scale

    def save_gif(self, path):
        with open(path, "wb") as out:
            out.write(encode_gif(self.width, self.height, self.palette, bytes(self.pixels)))

    def save_png(self, path, transparent=None):
        """PNG for the desktop's menus, which read no GIF; the colour
        `transparent`, if given, is left see-through."""
        with open(path, "wb") as out:
            out.write(encode_png(self.width, self.height, self.palette, bytes(self.pixels), transparent))


def encode_png(width, height, palette, pixels, transparent):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\x00" + pixels[y * width:(y + 1) * width] for y in range(height))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(rgb) for rgb in palette))
    if transparent is not None and transparent in palette:
        alpha = [0 if rgb == transparent else 255 for rgb in palette]
        png += chunk(b"tRNS", bytes(alpha))
    png += chunk(b"IDAT", zlib.compress(rows, 9))
    png += chunk(b"IEND", b"")
    return png


def encode_gif(width, height, palette, pixels):
    bits = max(1, (len(palette) - 1).bit_length())
    table = list(palette) + [(0, 0, 0)] * ((1 << bits) - len(palette))
    head = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | (bits - 1), 0, 0)
    head += b"".join(bytes(rgb) for rgb in table)
    min_code = max(2, bits)
    data = lzw(pixels, min_code)
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255]
                      for i in range(0, len(data), 255))
    image = b"," + struct.pack("<HHHHB", 0, 0, width, height, 0) + bytes([min_code]) + blocks + b"\x00"
    return head + image + b";"


def lzw(pixels, min_code):
    clear = 1 << min_code
    end = clear + 1
    out = bytearray()
    state = {"acc": 0, "n": 0}

    def emit(code, size):
        state["acc"] |= code << state["n"]
        state["n"] += size
        while state["n"] >= 8:
            out.append(state["acc"] & 0xFF)
            state["acc"] >>= 8
            state["n"] -= 8

    def fresh():
        return {(i,): i for i in range(clear)}, end + 1, min_code + 1

    codes, next_code, size = fresh()
    emit(clear, size)
    word = (pixels[0],)
    for p in pixels[1:]:
        longer = word + (p,)
        if longer in codes:
            word = longer
            continue
        emit(codes[word], size)
        if next_code < 4096:
            codes[longer] = next_code
            next_code += 1
            # The decoder learns each code one step later, so it widens
            # its codes once the table has grown past the current width.
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            codes, next_code, size = fresh()
        word = (p,)
    emit(codes[word], size)
    emit(end, size)
    if state["n"]:
        out.append(state["acc"] & 0xFF)
    return bytes(out)
