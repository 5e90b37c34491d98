# Draws the exercise pictures <ID>.gif: the exercise's name over a front and
# a back body map on which the muscle groups it moves are painted (red for a
# prime mover, orange for a muscle that works along), with the prime muscle
# parts named beside them. Used by make_catalogue.py.
import os
import textwrap

from PIL import Image, ImageDraw, ImageFont

import catalogue as cat

WIDTH, HEIGHT = 400, 300
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
BODY, OUTLINE, PRIME, ALONG = (205, 205, 205), (90, 90, 90), (215, 35, 35), (245, 165, 50)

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
VIEWS = {"front": (12, 50), "back": (132, 50)}


def _font(size, bold=False):
    return ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"), size)


def _offset(box, origin):
    ox, oy = origin
    return [v + (ox if i % 2 == 0 else oy) for i, v in enumerate(box)]


def _paint(draw, word, colour):
    for view, kind, boxes in REGIONS[word]:
        for box in boxes:
            shape = _offset(box, VIEWS[view])
            if kind == "ellipse":
                draw.ellipse(shape, fill=colour, outline=OUTLINE)
            elif kind == "poly":
                draw.polygon(shape, fill=colour, outline=OUTLINE)
            else:
                draw.rectangle(shape, fill=colour, outline=OUTLINE)


def draw_exercise(row):
    image = Image.new("RGB", (WIDTH, HEIGHT), "white")
    draw = ImageDraw.Draw(image)
    title = textwrap.wrap(row["name"], 34)
    for line_number, line in enumerate(title[:2]):
        draw.text((10, 8 + 22 * line_number), line, fill="black", font=_font(17, bold=True))

    for view, origin in VIEWS.items():
        draw.ellipse(_offset(HEAD, origin), fill=BODY, outline=OUTLINE)
        for box in SHAPES:
            draw.rectangle(_offset(box, origin), fill=BODY, outline=OUTLINE)
        for box in SHOULDERS:
            draw.ellipse(_offset(box, origin), fill=BODY, outline=OUTLINE)
        draw.text((origin[0] + 40, HEIGHT - 15), view, fill=OUTLINE, font=_font(10))

    group_level = {}
    for part, level in row["parts"].items():
        word = next(w for w, _, parts in cat.GROUPS if part in parts)
        group_level[word] = max(group_level.get(word, 0), level)
    for level, colour in ((1, ALONG), (4, PRIME)):
        for word, _, _ in cat.GROUPS:
            if group_level.get(word) == level:
                _paint(draw, word, colour)

    y = 62
    small, heading = _font(11), _font(11, bold=True)
    draw.text((250, y), "Prime movers", fill=PRIME, font=heading)
    y += 16
    for part in sorted(p for p, v in row["parts"].items() if v == 4):
        for line in textwrap.wrap(cat.PARTS[part][1], 24):
            draw.text((250, y), line, fill="black", font=small)
            y += 14
    along = sorted({w for w, level in group_level.items() if level == 1})
    if along:
        y += 8
        draw.text((250, y), "Works along", fill=ALONG, font=heading)
        y += 16
        names = {w: s for w, s, _ in cat.GROUPS}
        for line in textwrap.wrap(", ".join(names[w] for w in along), 24):
            draw.text((250, y), line, fill="black", font=small)
            y += 14
    place = "Floorly (home, no equipment)" if row["floorly"] else "Gym"
    draw.text((250, HEIGHT - 16), place, fill=OUTLINE, font=_font(10))
    return image.convert("P", palette=Image.ADAPTIVE, colors=64)


def draw_all(rows, folder):
    os.makedirs(folder, exist_ok=True)
    for row in rows:
        draw_exercise(row).save(os.path.join(folder, f"{row['id']}.gif"), format="GIF")
