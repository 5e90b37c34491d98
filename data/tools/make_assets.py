#!/usr/bin/env python3
"""Draws the shipped pictures and synthesises the two sounds.

    python3 data/tools/make_assets.py [OUTPUT_ROOT]

writes into OUTPUT_ROOT/pictures and OUTPUT_ROOT/sounds (default: the data
folder beside this script). Everything is computed, nothing is random, so a
rerun reproduces the committed files byte for byte:

- bodymap.gif: front and back view of the body with the nineteen muscle
  groups, sized for the muscular-pain screen (its labels sit on the groups);
- muscle-<name>.gif and muscle-<name>-white.gif: one muscle group highlighted,
  on a dark and on a white ground (the rows of out.mdb "pict");
- s1.gif .. s18.gif: the eighteen stretches;
- title.gif, recovery-curve.gif, recovery-mark.gif: the title picture, the
  recovery diagram of the recovery-days screen and the marker the analysis
  screen moves over the body map;
- bench-press.gif, squat.gif, equipment.gif, nutrition.gif: the setup's
  pictures: the two lifts whose ten-repetition maxima the first screen asks
  for, the gym beside the equipment screen's title, and the plate of the
  nutrition-limits screen;
- zuv.png: the suite's icon, a dumbbell on a round ground, for the windows
  and the desktop's menu entries;
- forward.wav, poms.wav: short soft chimes.
"""
import math
import os
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rasterlib import Canvas  # noqa: E402

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
SKIN = (206, 178, 150)
SKIN_DARK = (88, 80, 76)
SKIN_LIGHT = (214, 214, 214)
OUTLINE = (60, 40, 30)
HIGHLIGHT = (220, 30, 30)
DARK_YELLOW = (192, 192, 0)
INK = (30, 50, 110)
ARROW = (210, 40, 40)

# Distinct, calm colours for the groups on the body map.
GROUP_COLOURS = {
    "Neck": (196, 120, 100), "Traps": (170, 100, 140), "Delts": (210, 140, 70),
    "Lats": (120, 120, 190), "Backs": (100, 150, 170), "Erectors": (150, 110, 80),
    "Pecs": (200, 90, 90), "Biceps": (110, 160, 100), "Triceps": (90, 140, 120),
    "Forearm": (170, 160, 90), "Abs": (220, 170, 90), "Obliques": (190, 130, 160),
    "Gluts": (160, 90, 110), "Quads": (90, 130, 190), "Hamstrings": (130, 100, 170),
    "Adductors": (100, 170, 160), "Calf": (180, 120, 60), "Frontal Calf": (120, 170, 80),
}


# --- the body ---------------------------------------------------------------
# Coordinates of a figure about 560 units tall, x measured from its middle.
# The arms hang a little away from the body, as on an anatomy chart.

def body_outline(side):
    s = side
    return {
        "arm_upper": [(62 * s, 92), (84 * s, 190)],
        "arm_lower": [(84 * s, 190), (104 * s, 282)],
        "thigh": [(28 * s, 262), (30 * s, 380)],
        "shin": [(30 * s, 380), (30 * s, 515)],
    }


def draw_body(c, cx, top, k, skin):
    def pt(x, y):
        return (cx + x * k, top + y * k)

    c.ellipse(cx, top + 38 * k, 24 * k, 30 * k, skin)
    c.rect(cx - 12 * k, top + 60 * k, cx + 12 * k, top + 90 * k, skin)
    c.polygon([pt(-64, 86), pt(64, 86), pt(52, 160), pt(42, 235), pt(54, 268),
               pt(-54, 268), pt(-42, 235), pt(-52, 160)], skin)
    for side in (-1, 1):
        limbs = body_outline(side)
        c.line(pt(*limbs["arm_upper"][0]), pt(*limbs["arm_upper"][1]), 30 * k, skin)
        c.line(pt(*limbs["arm_lower"][0]), pt(*limbs["arm_lower"][1]), 22 * k, skin)
        c.ellipse(*pt(107 * side, 300), 11 * k, 16 * k, skin)
        c.line(pt(*limbs["thigh"][0]), pt(*limbs["thigh"][1]), 50 * k, skin)
        c.line(pt(*limbs["shin"][0]), pt(*limbs["shin"][1]), 32 * k, skin)
        c.ellipse(*pt(36 * side, 532), 16 * k, 12 * k, skin)


def muscle_shapes(view):
    """The regions of each muscle group: ellipses (cx, cy, rx, ry) and polygons."""
    shapes = {}

    def both(name, cx, cy, rx, ry):
        shapes.setdefault(name, []).extend(
            [("e", (cx, cy, rx, ry)), ("e", (-cx, cy, rx, ry))])

    if view == "front":
        shapes["Neck"] = [("e", (0, 74, 10, 12))]
        both("Traps", 24, 84, 14, 5)
        both("Delts", 66, 104, 16, 19)
        both("Pecs", 25, 122, 25, 18)
        both("Biceps", 74, 142, 11, 28)
        both("Forearm", 94, 236, 10, 34)
        shapes["Abs"] = [("e", (0, 188, 18, 46))]
        both("Obliques", 35, 198, 9, 30)
        both("Quads", 31, 312, 18, 52)
        both("Adductors", 11, 292, 8, 32)
        both("Frontal Calf", 25, 440, 7, 42)
    else:
        shapes["Neck"] = [("e", (0, 72, 9, 10))]
        shapes["Traps"] = [("p", [(0, 64), (52, 92), (0, 150), (-52, 92)])]
        both("Delts", 66, 104, 16, 19)
        both("Backs", 26, 126, 13, 18)
        both("Triceps", 75, 146, 11, 29)
        both("Lats", 38, 170, 15, 40)
        both("Erectors", 9, 208, 6, 42)
        both("Forearm", 94, 236, 10, 34)
        both("Gluts", 23, 266, 22, 22)
        both("Hamstrings", 29, 325, 17, 48)
        both("Calf", 31, 420, 14, 40)
    return shapes


def draw_muscles(c, cx, top, k, view, colour_of):
    for name, shapes in muscle_shapes(view).items():
        rgb = colour_of(name)
        if rgb is None:
            continue
        for kind, data in shapes:
            if kind == "e":
                x, y, rx, ry = data
                c.ellipse(cx + x * k, top + y * k, rx * k, ry * k, rgb)
            else:
                c.polygon([(cx + x * k, top + y * k) for x, y in data], rgb)


def body_map(path):
    # 7335 x 8580 twips at 15 twips a pixel: front view left, back view right.
    c = Canvas(489, 572, BLACK)
    for cx, view in ((122, "front"), (366, "back")):
        draw_body(c, cx, 6, 1.0, SKIN)
        draw_muscles(c, cx, 6, 1.0, view, GROUP_COLOURS.get)
    c.save_gif(path)


def muscle_picture(path, name, background, skin):
    c = Canvas(200, 236, background)
    for cx, view in ((50, "front"), (150, "back")):
        draw_body(c, cx, 8, 0.4, skin)
        draw_muscles(c, cx, 8, 0.4, view,
                     lambda group: HIGHLIGHT if group == name else None)
    c.save_gif(path)


# --- the stretches -------------------------------------------------------------
# A pose names its joints; limbs join them. "l" is the person's left.

STANDING = {
    "head": (187, 50), "neck": (187, 74), "hip": (187, 160),
    "lsh": (207, 82), "rsh": (167, 82), "lel": (212, 122), "rel": (162, 122),
    "lha": (214, 160), "rha": (160, 160), "lhip": (197, 160), "rhip": (177, 160),
    "lkn": (199, 210), "rkn": (175, 210), "lft": (201, 258), "rft": (173, 258),
}

BONES = [("neck", "hip"), ("lsh", "rsh"), ("lsh", "lel"), ("lel", "lha"),
         ("rsh", "rel"), ("rel", "rha"), ("lhip", "rhip"), ("lhip", "lkn"),
         ("lkn", "lft"), ("rhip", "rkn"), ("rkn", "rft")]


def pose(**changes):
    joints = dict(STANDING)
    joints.update(changes)
    return joints


def mirrored(joints):
    flipped = {}
    for name, (x, y) in joints.items():
        twin = {"l": "r", "r": "l"}.get(name[0], "") + name[1:] if name[0] in "lr" else name
        flipped[twin] = (374 - x, y)
    return flipped


def mirror_arrows(arrows):
    return [((374 - a[0], a[1]), (374 - b[0], b[1])) for a, b in arrows]


def stretch_poses():
    neck_left = pose(head=(201, 56), lel=(236, 52), lha=(204, 34))
    shoulder_1 = pose(rel=(194, 98), rha=(228, 94), lel=(224, 122), lha=(200, 100))
    shoulder_2 = pose(rel=(176, 26), rha=(197, 66), lel=(212, 40), lha=(180, 24))
    abs_ = {"head": (96, 166), "neck": (116, 188), "hip": (205, 248),
            "lsh": (120, 192), "rsh": (112, 192), "lel": (124, 222), "rel": (116, 222),
            "lha": (126, 252), "rha": (118, 252), "lhip": (205, 248), "rhip": (205, 248),
            "lkn": (262, 252), "rkn": (262, 252), "lft": (320, 254), "rft": (320, 254)}
    oblique_left = pose(head=(215, 56), neck=(204, 78), lsh=(222, 88), rsh=(184, 80),
                        rel=(196, 36), rha=(232, 20), lel=(238, 126), lha=(206, 156),
                        lhip=(199, 160), rhip=(175, 160), lkn=(212, 210), rkn=(160, 210),
                        lft=(226, 258), rft=(148, 258))
    hip_joint = {"head": (187, 118), "neck": (187, 140), "hip": (187, 226),
                 "lsh": (207, 148), "rsh": (167, 148), "lel": (226, 194), "rel": (148, 194),
                 "lha": (194, 246), "rha": (180, 246), "lhip": (199, 226), "rhip": (175, 226),
                 "lkn": (252, 230), "rkn": (122, 230), "lft": (193, 252), "rft": (181, 252)}
    quads_left = pose(head=(187, 50), neck=(187, 74), lsh=(190, 82), rsh=(184, 82),
                      lel=(204, 124), lha=(214, 166), rel=(162, 102), rha=(140, 116),
                      lhip=(188, 160), rhip=(186, 160), lkn=(192, 214), lft=(214, 166),
                      rkn=(186, 210), rft=(186, 258))
    adds_left = {"head": (168, 72), "neck": (168, 96), "hip": (170, 176),
                 "lsh": (186, 102), "rsh": (150, 102), "lel": (176, 142), "rel": (140, 140),
                 "lha": (152, 182), "rha": (134, 180), "lhip": (180, 176), "rhip": (160, 176),
                 "lkn": (224, 218), "rkn": (128, 206), "lft": (272, 258), "rft": (120, 258)}
    hams_left = {"head": (238, 96), "neck": (216, 110), "hip": (176, 166),
                 "lsh": (214, 114), "rsh": (212, 116), "lel": (230, 146), "rel": (226, 148),
                 "lha": (242, 178), "rha": (238, 180), "lhip": (176, 166), "rhip": (176, 166),
                 "lkn": (220, 190), "lft": (266, 212), "rkn": (172, 212), "rft": (172, 258)}
    side_arm = {"head": (182, 50), "neck": (182, 74), "hip": (182, 160),
                "lsh": (184, 82), "rsh": (180, 82), "lhip": (183, 160), "rhip": (181, 160),
                "lkn": (185, 210), "rkn": (179, 210), "lft": (186, 258), "rft": (178, 258)}
    wrist_palm = dict(side_arm, rel=(226, 86), rha=(268, 90), lel=(214, 124), lha=(266, 74))
    wrist_back = dict(side_arm, rel=(226, 86), rha=(268, 90), lel=(214, 118), lha=(262, 100))
    ankle = {"head": (158, 132), "neck": (166, 156), "hip": (160, 242),
             "lsh": (170, 162), "rsh": (166, 162), "lel": (204, 192), "rel": (198, 196),
             "lha": (236, 238), "rha": (232, 242), "lhip": (160, 242), "rhip": (160, 242),
             "lkn": (212, 198), "lft": (240, 250), "rkn": (230, 244), "rft": (300, 250)}

    extras = {  # (arrows, props)
        "neck": [((222, 70), (240, 96))],
        "shoulder_1": [((244, 100), (212, 100))],
        "shoulder_2": [((146, 34), (168, 46))],
        "abs": [((90, 150), (84, 124))],
        "oblique": [((250, 36), (276, 70))],
        "hip": [((110, 206), (110, 236)), ((264, 206), (264, 236))],
        "quads": [((232, 170), (222, 150))],
        "adds": [((110, 150), (84, 150))],
        "hams": [((256, 120), (270, 150))],
        "wrist_palm": [((290, 92), (282, 66))],
        "wrist_back": [((290, 86), (290, 116))],
        "ankle_out": [((268, 228), (286, 244))],
        "ankle_in": [((286, 228), (268, 244))],
    }
    step = [("box", (236, 214, 310, 258))]
    wrist_hand_up = [("line", ((268, 90), (274, 70)))]
    wrist_hand_down = [("line", ((268, 90), (276, 112)))]
    return [
        (neck_left, extras["neck"], []),
        (mirrored(neck_left), mirror_arrows(extras["neck"]), []),
        (shoulder_1, extras["shoulder_1"], []),
        (shoulder_2, extras["shoulder_2"], []),
        (abs_, extras["abs"], []),
        (oblique_left, extras["oblique"], []),
        (mirrored(oblique_left), mirror_arrows(extras["oblique"]), []),
        (hip_joint, extras["hip"], []),
        (quads_left, extras["quads"], []),
        (mirrored(quads_left), mirror_arrows(extras["quads"]), []),
        (adds_left, extras["adds"], []),
        (mirrored(adds_left), mirror_arrows(extras["adds"]), []),
        (hams_left, extras["hams"], step),
        (mirrored(hams_left), mirror_arrows(extras["hams"]),
         [("box", (374 - 310, 214, 374 - 236, 258))]),
        (wrist_palm, extras["wrist_palm"], wrist_hand_up),
        (wrist_back, extras["wrist_back"], wrist_hand_down),
        (ankle, extras["ankle_out"], []),
        (ankle, extras["ankle_in"], []),
    ]


STRETCH_CAPTIONS = [
    "1: Neck(left)", "2: Neck(right)", "3: Shoulder 1", "4: Shoulder 2", "5: Abs",
    "6: Oblique(left)", "7: Oblique(right)", "8: Hip joint", "9: Quads(left)",
    "10: Quads(right)", "11: Adds(left)", "12: Adds(right)", "13: Hams(left)",
    "14: Hams(right)", "15: Wrist(palm side)", "16: Wrist(back side)",
    "17: Ankle(out turn)", "18: Ankle(in)",
]


def stretch_picture(path, caption, joints, arrows, props):
    # 5610 x 4230 twips: the picture view of the stretch screens.
    c = Canvas(374, 282, (250, 248, 240))
    c.text((374 - Canvas.text_width(caption, 2)) // 2, 8, caption, 2, INK)
    c.rect(20, 262, 354, 264, (150, 150, 150))
    for kind, data in props:
        if kind == "box":
            c.rect(*data, (170, 150, 120))
        else:
            c.line(*data, 8, INK)
    for a, b in BONES:
        if a in joints and b in joints:
            c.line(joints[a], joints[b], 8, INK)
    c.ellipse(*joints["head"], 15, 15, INK)
    c.ellipse(*joints["head"], 10, 10, (250, 248, 240))
    for a, b in arrows:
        c.arrow(a, b, 3, ARROW)
    c.save_gif(path)


# --- the other pictures ----------------------------------------------------------

def title_picture(path):
    c = Canvas(400, 120, BLACK)
    c.text((400 - Canvas.text_width("ZUV", 12)) // 2, 10, "ZUV", 12, DARK_YELLOW)
    line = "WEIGHT TRAINING AND NUTRITION ADVISER"
    c.text((400 - Canvas.text_width(line, 1)) // 2, 104, line, 1, WHITE)
    c.save_gif(path)


def recovery_curve(path):
    c = Canvas(300, 150, BLACK)
    base = 80
    c.line((20, 20), (20, 130), 2, WHITE)
    c.line((20, base), (290, base), 1, (120, 120, 120))
    points = []
    for x in range(20, 291):
        t = (x - 20) / 270
        y = base + 45 * math.sin(math.pi * t / 0.25) if t < 0.25 else \
            base - 30 * math.sin(math.pi * (t - 0.25) / 0.5) if t < 0.75 else \
            base + 8 * math.sin(math.pi * (t - 0.75) / 0.5)
        points.append((x, y))
    c.polyline(points, 3, (0, 255, 255))
    a, b = (88, 30), (175, 30)
    c.text(a[0] - 6, a[1] - 24, "A", 3, WHITE)
    c.text(b[0] - 6, b[1] - 24, "B", 3, WHITE)
    c.line((a[0], a[1] + 2), (b[0], b[1] + 2), 4, (255, 0, 0))
    c.text(24, 136, "DAMAGE", 1, WHITE)
    c.text(110, 136, "RECOVERY", 1, WHITE)
    c.text(210, 136, "TOO MUCH REST", 1, WHITE)
    c.save_gif(path)


def recovery_mark(path):
    c = Canvas(16, 16, BLACK)
    c.polygon([(8, 0), (16, 8), (8, 16), (0, 8)], DARK_YELLOW)
    c.ellipse(7.5, 7.5, 2.5, 2.5, WHITE)
    c.save_gif(path)


# --- the setup's pictures ---------------------------------------------------------
# Drawn light on the black of the setup screens, the lifts from the side.

STEEL = (190, 190, 196)
BENCH = (110, 90, 70)
FIGURE = SKIN_LIGHT


def plate(c, cx, cy, r):
    c.ellipse(cx, cy, r, r, DARK_YELLOW)
    c.ring(cx, cy, r * 0.6, r * 0.6, 1, (120, 120, 0))
    c.ellipse(cx, cy, 2.5, 2.5, STEEL)


def up_and_down(c, x, y, reach):
    c.arrow((x, y), (x, y - reach), 3, ARROW)
    c.arrow((x, y), (x, y + reach), 3, ARROW)


def bench_press_picture(path):
    # 2700 x 1620 twips: above the bench-press box of the start-weights screen.
    c = Canvas(180, 108, BLACK)
    c.rect(8, 100, 172, 101, (90, 90, 90))
    c.rect(36, 68, 120, 73, BENCH)
    for x in (44, 112):
        c.rect(x, 73, x + 4, 100, BENCH)
    # Lying on the bench, feet on the floor, the bar pressed up over the chest.
    c.ellipse(40, 58, 9, 9, FIGURE)
    c.polyline([(50, 62), (104, 62)], 12, FIGURE)
    c.polyline([(104, 62), (132, 54), (140, 98)], 9, FIGURE)
    c.rect(136, 96, 152, 100, FIGURE)
    c.polyline([(60, 58), (66, 38), (70, 20)], 6, FIGURE)
    plate(c, 70, 18, 15)
    up_and_down(c, 98, 34, 20)
    c.save_gif(path)


def squat_picture(path):
    # 2700 x 1620 twips: above the squat box of the start-weights screen.
    c = Canvas(180, 108, BLACK)
    c.rect(8, 100, 172, 101, (90, 90, 90))
    # Down in the squat: hips back, knees over the feet, the bar on the back.
    plate(c, 84, 30, 15)
    c.ellipse(96, 16, 9, 9, FIGURE)
    c.polyline([(90, 30), (66, 62)], 13, FIGURE)
    c.polyline([(66, 62), (100, 68), (92, 98)], 10, FIGURE)
    c.rect(88, 95, 108, 100, FIGURE)
    c.polyline([(90, 32), (100, 42), (86, 32)], 5, FIGURE)
    up_and_down(c, 134, 50, 28)
    c.save_gif(path)


def equipment_picture(path):
    # 2100 x 960 twips: beside the title of the equipment screen.
    c = Canvas(140, 64, BLACK)
    c.rect(4, 61, 136, 62, (90, 90, 90))
    # A barbell resting on its rack, a dumbbell on the floor before it.
    for x in (34, 104):
        c.rect(x, 16, x + 3, 61, STEEL)
        c.rect(x - 4, 58, x + 7, 61, STEEL)
        c.rect(x - 2, 14, x + 6, 16, STEEL)
    c.rect(10, 10, 130, 12, STEEL)
    for x in (14, 116):
        c.rect(x, 0, x + 9, 22, DARK_YELLOW)
    c.rect(52, 49, 88, 51, STEEL)
    for x in (48, 82):
        c.rect(x, 42, x + 9, 58, DARK_YELLOW)
    c.save_gif(path)


def nutrition_picture(path):
    # 2160 x 1080 twips: the nutrition-limits screen's picture.
    c = Canvas(144, 72, BLACK)
    c.ellipse(72, 36, 34, 33, (235, 235, 235))
    c.ellipse(72, 36, 26, 25, (250, 250, 250))
    c.ring(72, 36, 26, 25, 1, (200, 200, 200))
    # A balanced plate: meat, rice and greens.
    c.ellipse(62, 29, 11, 8, (170, 80, 60))
    c.ellipse(83, 31, 10, 9, (245, 240, 220))
    c.ellipse(72, 48, 13, 6, (70, 160, 70))
    # Fork at the left, knife at the right.
    c.rect(20, 18, 22, 66, STEEL)
    for x in (16, 19, 22, 25):
        c.rect(x, 6, x + 1, 19, STEEL)
    c.rect(16, 18, 26, 20, STEEL)
    c.rect(122, 34, 124, 66, STEEL)
    c.polygon([(121, 6), (128, 13), (126, 36), (121, 36)], STEEL)
    c.save_gif(path)


# --- the sounds ------------------------------------------------------------------

RATE = 22050


def chime(path, notes):
    """Soft sine notes with a quick attack and a long fade, one after another."""
    samples = []
    for frequency, seconds in notes:
        count = int(RATE * seconds)
        for i in range(count):
            t = i / RATE
            envelope = min(1.0, t / 0.01) * math.exp(-5.0 * t / seconds)
            value = math.sin(2 * math.pi * frequency * t) + 0.25 * math.sin(4 * math.pi * frequency * t)
            samples.append(int(round(9000 * envelope * value)))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", s) for s in samples))


def suite_icon(path):
    see_through = (255, 0, 255)
    c = Canvas(64, 64, see_through)
    c.ellipse(31.5, 31.5, 31.5, 31.5, INK)
    c.rect(12, 29, 51, 34, WHITE)
    for x0, x1 in ((14, 20), (43, 49)):
        c.rect(x0, 16, x1, 47, DARK_YELLOW)
    for x0, x1 in ((8, 12), (51, 55)):
        c.rect(x0, 22, x1, 41, DARK_YELLOW)
    c.save_png(path, transparent=see_through)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    pictures = os.path.join(root, "pictures")
    sounds = os.path.join(root, "sounds")
    os.makedirs(pictures, exist_ok=True)
    os.makedirs(sounds, exist_ok=True)

    body_map(os.path.join(pictures, "bodymap.gif"))
    for name in GROUP_COLOURS:
        slug = name.lower().replace(" ", "-")
        muscle_picture(os.path.join(pictures, f"muscle-{slug}.gif"), name, BLACK, SKIN_DARK)
        muscle_picture(os.path.join(pictures, f"muscle-{slug}-white.gif"), name, WHITE, SKIN_LIGHT)
    for n, (caption, (joints, arrows, props)) in enumerate(zip(STRETCH_CAPTIONS, stretch_poses()), 1):
        stretch_picture(os.path.join(pictures, f"s{n}.gif"), caption, joints, arrows, props)
    title_picture(os.path.join(pictures, "title.gif"))
    recovery_curve(os.path.join(pictures, "recovery-curve.gif"))
    recovery_mark(os.path.join(pictures, "recovery-mark.gif"))
    bench_press_picture(os.path.join(pictures, "bench-press.gif"))
    squat_picture(os.path.join(pictures, "squat.gif"))
    equipment_picture(os.path.join(pictures, "equipment.gif"))
    nutrition_picture(os.path.join(pictures, "nutrition.gif"))
    suite_icon(os.path.join(pictures, "zuv.png"))

    # C6 then G6: a light "go on" for the pulse clock.
    chime(os.path.join(sounds, "forward.wav"), [(1046.5, 0.18), (1568.0, 0.30)])
    # C5, E5, G5: the analysis moving on.
    chime(os.path.join(sounds, "poms.wav"), [(523.25, 0.16), (659.25, 0.16), (783.99, 0.36)])


if __name__ == "__main__":
    main()
