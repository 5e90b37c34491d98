# Draws the exercise pictures <ID>.gif: the exercise's name over a front and
# a back body map on which the muscle groups it moves are painted (red for a
# prime mover, orange for a muscle that works along), with the prime muscle
# parts named beside them. The exercise editor shows a picture at about half
# its size, so every caption is set in type large enough to be read there
# (CAPTION_SIZE), and the drawing refuses an exercise whose captions do not
# fit rather than cut them. Used by make_catalogue.py.
import os

from PIL import Image, ImageDraw, ImageFont

import catalogue as cat

WIDTH, HEIGHT = 400, 300
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
BODY, OUTLINE, PRIME, ALONG = (205, 205, 205), (90, 90, 90), (215, 35, 35), (245, 165, 50)
# Every caption is black (no part of a body map is), in one size: at the
# half size the editor shows, its capitals stand about 8 px tall.
INK = (0, 0, 0)
CAPTION_SIZE = 22
LINE_STEP = 25
GAP = 6
MARGIN = 6

# Body outline of one view, boxes relative to the view's top left corner.
HEAD = (43, 0, 67, 26)
SHAPES = [
    (49, 24, 61, 36), (30, 34, 80, 112), (30, 108, 80, 130),           # neck, torso, pelvis
    (16, 48, 28, 94), (82, 48, 94, 94), (12, 92, 26, 134), (84, 92, 98, 134),  # arms
    (32, 128, 53, 186), (57, 128, 78, 186), (34, 184, 51, 232), (59, 184, 76, 232),  # legs
]
SHOULDERS = [(18, 34, 38, 54), (72, 34, 92, 54)]

# Where each muscle group is painted: ("front" or "back", kind, boxes).
REGIONS = {
    "Neck": [("front", "rect", [(49, 24, 61, 36)]), ("back", "rect", [(49, 24, 61, 36)])],
    "Traps": [("back", "poly", [(36, 36, 74, 36, 55, 64)])],
    "DeltF": [("front", "ellipse", SHOULDERS)],
    "DeltR": [("back", "ellipse", SHOULDERS)],
    "Lat": [("back", "rect", [(31, 56, 43, 98), (67, 56, 79, 98)])],
    "Backs": [("back", "rect", [(43, 46, 67, 74)])],
    "Erectors": [("back", "rect", [(49, 74, 61, 110)])],
    "Pecs": [("front", "rect", [(32, 37, 54, 58), (56, 37, 78, 58)])],
    "Biceps": [("front", "rect", [(17, 54, 27, 90), (83, 54, 93, 90)])],
    "Triceps": [("back", "rect", [(17, 54, 27, 90), (83, 54, 93, 90)])],
    "Forearm": [("front", "rect", [(13, 95, 25, 130), (85, 95, 97, 130)]),
                ("back", "rect", [(13, 95, 25, 130), (85, 95, 97, 130)])],
    "Abs": [("front", "rect", [(46, 61, 64, 106)])],
    "Obliques": [("front", "rect", [(32, 63, 44, 104), (66, 63, 78, 104)])],
    "Glut": [("back", "rect", [(31, 108, 79, 132)])],
    "Quads": [("front", "rect", [(33, 131, 50, 182), (60, 131, 77, 182)])],
    "Hams": [("back", "rect", [(33, 134, 52, 182), (58, 134, 77, 182)])],
    "Adds": [("front", "rect", [(49, 131, 53, 168), (57, 131, 61, 168)])],
    "Calf": [("back", "rect", [(35, 188, 50, 222), (60, 188, 75, 222)])],
    "FCalf": [("front", "rect", [(37, 188, 48, 226), (62, 188, 73, 226)])],
}
# The maps are drawn at SCALE of the boxes above, side by side at the left;
# the captions take the room to their right.
SCALE = 0.7
VIEW_WIDTH, VIEW_HEIGHT = 110, 232
VIEWS = {"front": MARGIN, "back": MARGIN + round(VIEW_WIDTH * SCALE) + 4}
TEXT_LEFT = MARGIN + 2 * round(VIEW_WIDTH * SCALE) + 14


def _font(size, bold=False):
    return ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"), size)


def _scaled(box, origin):
    ox, oy = origin
    return [round(v * SCALE) + (ox if i % 2 == 0 else oy) for i, v in enumerate(box)]


def _paint(draw, word, colour, top):
    for view, kind, boxes in REGIONS[word]:
        for box in boxes:
            shape = _scaled(box, (VIEWS[view], top))
            if kind == "ellipse":
                draw.ellipse(shape, fill=colour, outline=OUTLINE)
            elif kind == "poly":
                draw.polygon(shape, fill=colour, outline=OUTLINE)
            else:
                draw.rectangle(shape, fill=colour, outline=OUTLINE)


def _wrapped(text, font, width):
    """The text in lines no wider than width pixels, broken between words."""
    lines = []
    for word in text.split():
        if lines and font.getlength(lines[-1] + " " + word) <= width:
            lines[-1] += " " + word
        else:
            lines.append(word)
    for line in lines:
        if font.getlength(line) > width:
            raise ValueError(f"{line!r} is wider than {width} px at {font.size} px")
    return lines


def draw_exercise(row):
    image = Image.new("RGB", (WIDTH, HEIGHT), "white")
    draw = ImageDraw.Draw(image)
    regular, bold = _font(CAPTION_SIZE), _font(CAPTION_SIZE, bold=True)
    title = _wrapped(row["name"], bold, WIDTH - 2 * MARGIN)
    if len(title) > 2:
        raise ValueError(f"{row['name']!r} takes more than two lines")
    y = MARGIN
    for line in title:
        draw.text((MARGIN, y), line, fill=INK, font=bold)
        y += LINE_STEP
    top = y + MARGIN

    for view, left in VIEWS.items():
        origin = (left, top)
        draw.ellipse(_scaled(HEAD, origin), fill=BODY, outline=OUTLINE)
        for box in SHAPES:
            draw.rectangle(_scaled(box, origin), fill=BODY, outline=OUTLINE)
        for box in SHOULDERS:
            draw.ellipse(_scaled(box, origin), fill=BODY, outline=OUTLINE)
        name_width = regular.getlength(view)
        draw.text((left + (VIEW_WIDTH * SCALE - name_width) / 2, top + round(VIEW_HEIGHT * SCALE) + GAP), view,
                  fill=INK, font=regular)

    group_level = {}
    for part, level in row["parts"].items():
        word = next(w for w, _, parts in cat.GROUPS if part in parts)
        group_level[word] = max(group_level.get(word, 0), level)
    for level, colour in ((1, ALONG), (4, PRIME)):
        for word, _, _ in cat.GROUPS:
            if group_level.get(word) == level:
                _paint(draw, word, colour, top)

    # The captions beside the maps: a heading with its colour's swatch, then
    # its lines.
    y = top
    width = WIDTH - MARGIN - TEXT_LEFT

    def heading(text, colour):
        nonlocal y
        swatch = CAPTION_SIZE - 8
        draw.rectangle((TEXT_LEFT, y + 6, TEXT_LEFT + swatch, y + 6 + swatch), fill=colour, outline=OUTLINE)
        draw.text((TEXT_LEFT + swatch + 6, y), text, fill=INK, font=bold)
        y += LINE_STEP

    def lines(text):
        nonlocal y
        for line in _wrapped(text, regular, width):
            draw.text((TEXT_LEFT, y), line, fill=INK, font=regular)
            y += LINE_STEP

    heading("Prime movers", PRIME)
    for part in sorted(p for p, v in row["parts"].items() if v == 4):
        lines(cat.PARTS[part][1])
    along = sorted({w for w, level in group_level.items() if level == 1})
    if along:
        y += GAP
        heading("Works along", ALONG)
        names = {w: s for w, s, _ in cat.GROUPS}
        lines(", ".join(names[w] for w in along))
    if y > HEIGHT - MARGIN:
        raise ValueError(f"the captions of {row['name']!r} run past the picture's foot")
    return image.convert("P", palette=Image.ADAPTIVE, colors=64)


def draw_all(rows, folder):
    os.makedirs(folder, exist_ok=True)
    for row in rows:
        draw_exercise(row).save(os.path.join(folder, f"{row['id']}.gif"), format="GIF")
