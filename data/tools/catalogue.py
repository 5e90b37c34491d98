# The exercise catalogue of the suite, as one readable table.
#
# Everything the shipped databases hold about exercises is made from this
# file by make_catalogue.py: table "15" of temp.mdb, the exercise columns of
# "16" and "17", the part and availability queries, out.mdb "15" and the
# <ID>.gif pictures. Edit here, then run make_catalogue.py and commit both.
#
# Row order is catalogue order; IDs are given in that order from 1. Names
# are keys everywhere (columns of "16"/"17", criteria texts), so they stay
# unique ignoring letter case and never hold a single or double quote.

# The muscle groups in their fixed order (the group's number is its position):
# field word, selection name, and the member's muscle parts in serving order.
GROUPS = [
    ("Neck", "Neck", [2, 3]),
    ("Traps", "Traps", [1]),
    ("DeltF", "Delts(front,side)", [19, 20]),
    ("DeltR", "Delt(rear)", [21, 22]),
    ("Lat", "Lats", [33]),
    ("Backs", "Backs", [35, 36, 37, 38]),
    ("Erectors", "Erectors", [34]),
    ("Pecs", "Pecs", [23, 24, 27, 28, 25, 26]),
    ("Biceps", "Biceps", [14, 15, 13]),
    ("Triceps", "Triceps", [17, 16, 18]),
    ("Forearm", "Forearm", [4, 5, 6, 7, 8, 9, 10, 11, 12]),
    ("Abs", "Abs", [31, 32]),
    ("Obliques", "Obliques", [29, 30]),
    ("Glut", "Gluts", [59, 60, 61]),
    ("Quads", "Quads", [40, 39, 42, 43, 41, 44]),
    ("Hams", "Hamstrings", [45, 46, 47]),
    ("Adds", "Adductors", [48, 49, 50, 53, 51, 52]),
    ("Calf", "Calf", [54, 55, 56]),
    ("FCalf", "Frontal Calf", [57, 58]),
]

# Stored query of each part (column mK) and the availability query of each group.
PART_QUERY = {
    2: "q19", 3: "q7", 1: "q43", 19: "q24", 20: "q25", 21: "q22", 22: "q2", 33: "q21",
    35: "q45", 36: "q29", 37: "q79", 38: "q86", 34: "q39",
    23: "q49", 24: "q5", 27: "q47", 28: "q4", 25: "q48", 26: "q51",
    14: "q38", 15: "q37", 13: "q31", 17: "q34", 16: "q33", 18: "q35",
    4: "q85", 5: "q87", 6: "q26", 7: "q67", 8: "q69", 9: "q59", 10: "q27", 11: "q44", 12: "q16",
    31: "q82", 32: "q81", 29: "q74", 30: "q18", 59: "q57", 60: "q62", 61: "q3",
    40: "q54", 39: "q17", 42: "q72", 43: "q83", 41: "q61", 44: "q63",
    45: "q55", 46: "q78", 47: "q77", 48: "q58", 49: "q68", 50: "q56", 53: "q76", 51: "q6", 52: "q52",
    54: "q89", 55: "q88", 56: "q14", 57: "q42", 58: "q66",
}
AVAILABILITY_QUERY = {
    "Neck": "q28", "Traps": "q43", "DeltF": "q23", "DeltR": "q22", "Lat": "q21", "Backs": "q75",
    "Erectors": "q39", "Pecs": "q46", "Biceps": "q36", "Triceps": "q32", "Forearm": "q41",
    "Abs": "q8", "Obliques": "q71", "Glut": "q9", "Quads": "q53", "Hams": "q13", "Adds": "q73",
    "Calf": "q1", "FCalf": "q15",
}

# The muscle parts m1..m61: short key used below, and the name the pictures show.
PARTS = {
    1: ("traps_upper", "upper trapezius"),
    2: ("neck_flex", "neck flexors"),
    3: ("neck_ext", "neck extensors"),
    4: ("wrist_flex", "wrist flexors"),
    5: ("wrist_ext", "wrist extensors"),
    6: ("brachiorad", "brachioradialis"),
    7: ("grip", "finger flexors (grip)"),
    8: ("pronators", "forearm pronators"),
    9: ("supinators", "forearm supinators"),
    10: ("radial_dev", "radial wrist deviators"),
    11: ("ulnar_dev", "ulnar wrist deviators"),
    12: ("finger_ext", "finger extensors"),
    13: ("brachialis", "brachialis"),
    14: ("biceps_long", "biceps, long head"),
    15: ("biceps_short", "biceps, short head"),
    16: ("triceps_lat", "triceps, lateral head"),
    17: ("triceps_long", "triceps, long head"),
    18: ("triceps_med", "triceps, medial head"),
    19: ("delt_front", "front deltoid"),
    20: ("delt_side", "side deltoid"),
    21: ("delt_rear", "rear deltoid"),
    22: ("ext_rot", "shoulder external rotators"),
    23: ("pec_mid", "middle chest"),
    24: ("pec_upper", "upper chest"),
    25: ("pec_lower", "lower chest"),
    26: ("pec_inner", "inner chest"),
    27: ("pec_outer", "outer chest"),
    28: ("serratus", "serratus anterior"),
    29: ("obl_rot", "obliques (rotation)"),
    30: ("obl_side", "obliques (side bend)"),
    31: ("abs_upper", "upper abdominals"),
    32: ("abs_lower", "lower abdominals"),
    33: ("lats", "latissimus dorsi"),
    34: ("erectors", "spinal erectors"),
    35: ("rhomboids", "rhomboids"),
    36: ("teres_major", "teres major"),
    37: ("traps_lower", "lower trapezius"),
    38: ("traps_mid", "middle trapezius"),
    39: ("rect_fem", "rectus femoris"),
    40: ("vast_lat", "vastus lateralis"),
    41: ("hip_flex", "hip flexors (iliopsoas)"),
    42: ("vast_med", "vastus medialis"),
    43: ("vast_int", "vastus intermedius"),
    44: ("sartorius", "sartorius and TFL"),
    45: ("hams_hip", "hamstrings (hip extension)"),
    46: ("hams_semi", "inner hamstrings"),
    47: ("hams_short", "biceps femoris, short head"),
    48: ("add_magnus", "adductor magnus"),
    49: ("add_longus", "adductor longus"),
    50: ("add_brevis", "adductor brevis"),
    51: ("pectineus", "pectineus"),
    52: ("gracilis", "gracilis"),
    53: ("add_minimus", "adductor minimus"),
    54: ("gastroc_med", "calf, inner head"),
    55: ("gastroc_lat", "calf, outer head"),
    56: ("soleus", "soleus"),
    57: ("tib_ant", "tibialis anterior"),
    58: ("toe_ext", "toe extensors"),
    59: ("glute_max", "gluteus maximus"),
    60: ("glute_med", "gluteus medius"),
    61: ("glute_min", "gluteus minimus"),
}

# Parts with no sensible body-weight exercise: the small wrist movers need a
# load held in the hand, so only gym exercises serve them.
NO_FLOORLY_PARTS = {4, 5, 10, 11, 12}

# The equipment checklist "29" by ID (its names are shipped with "29");
# exercises name their equipment by key.
EQUIPMENT = {
    "barbell": 1,         # Barbell (plates, EZ bar and plates for plate exercises go with it)
    "dumbbells": 2,       # Dumbbells
    "flat_bench": 3,      # Flat Bench
    "incline_bench": 4,   # Incline Bench
    "decline_bench": 5,   # Decline Bench
    "squat_rack": 6,      # Power Rack
    "smith": 7,           # Smith Machine
    "cable": 8,           # Cable Crossover (adjustable pulleys)
    "lat_pulldown": 9,    # Lat Pulldown Machine
    "seated_row": 10,     # Seated Row Machine
    "pullup_bar": 11,     # Chin-up Bar
    "dip_bars": 12,       # Dip Bars
    "leg_press": 13,      # Leg Press Machine
    "leg_ext": 14,        # Leg Extension Machine
    "leg_curl": 15,       # Leg Curl Machine
    "hack_squat": 16,     # Hack Squat Machine
    "calf_machine": 17,   # Calf Raise Machine
    "hip_machine": 18,    # Hip Adductor Machine (the inner/outer thigh machine)
    "pec_deck": 19,       # Pec Deck Machine (also reverse flyes)
    "preacher": 20,       # Preacher Bench
    "back_ext": 21,       # Back Extension Bench
    "neck_machine": 22,   # Neck Machine
}

# Preference tier inside a part query (smaller comes first): the lift that
# moves the most load through the most muscle is preferred, isolation and
# fixed-path machines come after it.
#   1 heavy barbell basics   2 other free-weight compounds and main variants
#   3 machine and cable compounds   4 free-weight isolation   5 cable/machine isolation
# Floorly rows use the same scale among themselves.

# Set methods allowed, letters of "Straight", "Pyramid", "RestAndPose", "Drop".
# Heavy barbell lifts leave out drop sets (stripping plates alone is slow and
# unsafe); small joints (neck, wrist, rotator cuff, shin) keep to straight
# and pyramid sets; machines, cables and dumbbells allow all four.
HEAVY = "SPR"
ALL = "SPRD"
SMALL = "SP"
# Light loads leave out the pyramid: a beginner's start weight there is a few
# kilograms, and 60, 70 and 80 % of it round to the same weight step, so the
# "pyramid" would be two or three identical sets.
LIGHT_HEAVY = "SR"
LIGHT = "SRD"
LIGHT_SMALL = "S"


def G(name, category, wtimes, tool, equipment, sets, tier, prime, along=()):
    """A gym exercise. tool is the bar weight in kg the weight grid starts from.

    A gym exercise is prescribed as an external load, so each one moves a
    bar, dumbbells, a cable or a machine; what the body's own weight loads
    (push-ups, rows under a table, leg raises) is on the Floorly list, whose
    load is a repetition count."""
    return dict(name=name, floorly=False, category=category, wtimes=wtimes, tool=tool,
                equipment=list(equipment), sets=sets, tier=tier, prime=list(prime),
                along=list(along), explanation=None)


def F(name, category, tier, prime, along, explanation):
    """A Floorly (home, no equipment) exercise; explanation says how to load it."""
    assert name.startswith("(FL)")
    return dict(name=name, floorly=True, category=category, wtimes=None, tool=None,
                equipment=[], sets="", tier=tier, prime=list(prime), along=list(along),
                explanation=explanation)


UP, LOW = "Upbody", "Lowbody"

EXERCISES = [
    # Chest
    G("Bench Press(standard)", UP, 1.0, 20, ["barbell", "flat_bench"], HEAVY, 1, ["pec_mid"],
      ["pec_upper", "pec_lower", "pec_inner", "pec_outer", "delt_front", "triceps_lat", "triceps_med", "triceps_long"]),
    G("Incline Bench Press", UP, 0.8, 20, ["barbell", "incline_bench"], HEAVY, 1, ["pec_upper"],
      ["pec_mid", "delt_front", "triceps_lat", "triceps_med"]),
    G("Decline Bench Press", UP, 0.95, 20, ["barbell", "decline_bench"], HEAVY, 1, ["pec_lower"],
      ["pec_mid", "triceps_lat", "triceps_med"]),
    G("Dumbbell Bench Press", UP, 0.35, 0, ["dumbbells", "flat_bench"], ALL, 2, ["pec_mid", "pec_outer"],
      ["pec_inner", "delt_front", "triceps_lat", "triceps_med"]),
    G("Incline Dumbbell Press", UP, 0.3, 0, ["dumbbells", "incline_bench"], ALL, 2, ["pec_upper"],
      ["pec_outer", "delt_front", "triceps_lat"]),
    G("Smith Machine Bench Press", UP, 0.9, 0, ["smith", "flat_bench"], ALL, 3, ["pec_mid"],
      ["pec_inner", "delt_front", "triceps_lat", "triceps_med"]),
    G("Decline Dumbbell Press", UP, 0.35, 0, ["dumbbells", "decline_bench"], ALL, 2, ["pec_lower"],
      ["pec_mid", "delt_front", "triceps_lat", "triceps_med", "triceps_long"]),
    G("Dumbbell Fly", UP, 0.2, 0, ["dumbbells", "flat_bench"], ALL, 4, ["pec_outer"],
      ["pec_mid", "pec_inner", "delt_front"]),
    G("Cable Crossover", UP, 0.25, 0, ["cable"], ALL, 5, ["pec_inner", "pec_lower"],
      ["pec_mid", "delt_front"]),
    G("Pec Deck Fly", UP, 0.5, 0, ["pec_deck"], ALL, 5, ["pec_inner"],
      ["pec_mid", "pec_outer", "delt_front"]),
    G("Dumbbell Pullover", UP, 0.3, 0, ["dumbbells", "flat_bench"], ALL, 4, ["serratus"],
      ["pec_mid", "pec_outer", "lats", "teres_major", "triceps_long"]),
    # Lats, upper back and lower back
    G("Deadlift", LOW, 1.2, 20, ["barbell"], HEAVY, 1, ["erectors", "glute_max"],
      ["hams_hip", "traps_upper", "traps_mid", "rhomboids", "lats", "grip", "vast_lat", "vast_int", "add_magnus"]),
    G("Lat Pulldown", UP, 0.8, 0, ["lat_pulldown"], ALL, 1, ["lats", "teres_major"],
      ["biceps_long", "biceps_short", "brachialis", "rhomboids", "traps_lower", "delt_rear"]),
    G("Barbell Row", UP, 0.8, 20, ["barbell"], HEAVY, 1, ["lats", "rhomboids", "traps_mid"],
      ["teres_major", "delt_rear", "biceps_long", "biceps_short", "brachialis", "erectors"]),
    G("Wide-Grip Lat Pulldown", UP, 0.75, 0, ["lat_pulldown"], ALL, 2, ["lats", "teres_major"],
      ["biceps_long", "biceps_short", "brachialis", "brachiorad", "rhomboids", "traps_lower", "grip"]),
    G("Underhand Lat Pulldown", UP, 0.75, 0, ["lat_pulldown"], ALL, 2, ["lats"],
      ["teres_major", "biceps_long", "biceps_short", "brachialis", "rhomboids", "grip"]),
    G("One-Arm Dumbbell Row", UP, 0.35, 0, ["dumbbells", "flat_bench"], ALL, 2, ["lats", "rhomboids"],
      ["teres_major", "traps_mid", "delt_rear", "biceps_long", "brachialis"]),
    G("Seated Cable Row", UP, 0.8, 0, ["seated_row"], ALL, 3, ["rhomboids", "traps_mid", "lats"],
      ["teres_major", "delt_rear", "biceps_long", "biceps_short", "erectors"]),
    G("Straight-Arm Pulldown", UP, 0.35, 0, ["cable"], ALL, 5, ["lats", "teres_major"],
      ["triceps_long"]),
    G("Dumbbell Prone Y Raise", UP, 0.06, 0, ["dumbbells", "incline_bench"], LIGHT_SMALL, 4, ["traps_lower"],
      ["traps_mid", "delt_rear", "ext_rot"]),
    # A plate held to the chest is the load; the body's own weight is not counted.
    G("Weighted Back Extension", LOW, 0.25, 0, ["back_ext", "barbell"], HEAVY, 2, ["erectors"],
      ["glute_max", "hams_hip"]),
    G("Good Morning", LOW, 0.5, 20, ["barbell", "squat_rack"], HEAVY, 2, ["hams_hip", "erectors"],
      ["glute_max", "add_magnus"]),
    # Shoulders
    G("Overhead Press", UP, 0.6, 20, ["barbell", "squat_rack"], HEAVY, 1, ["delt_front"],
      ["delt_side", "triceps_lat", "triceps_med", "traps_upper", "pec_upper"]),
    G("Dumbbell Shoulder Press", UP, 0.25, 0, ["dumbbells", "incline_bench"], ALL, 2, ["delt_front"],
      ["delt_side", "triceps_lat", "triceps_med", "traps_upper"]),
    G("Smith Machine Shoulder Press", UP, 0.55, 0, ["smith", "incline_bench"], ALL, 3, ["delt_front"],
      ["delt_side", "triceps_lat"]),
    G("Dumbbell Lateral Raise", UP, 0.1, 0, ["dumbbells"], LIGHT, 4, ["delt_side"],
      ["delt_front", "traps_upper"]),
    # After the lateral raise: it loads the side delts as well, but the narrow
    # pull strains many shoulders, so it is the second choice.
    # On the EZ bar: a beginner's upright row and reverse curl stay below the
    # 20 kg of the Olympic bar.
    G("Upright Row", UP, 0.4, 10, ["barbell"], HEAVY, 4, ["delt_side", "traps_upper"],
      ["delt_front", "biceps_long", "brachiorad"]),
    G("Dumbbell Front Raise", UP, 0.12, 0, ["dumbbells"], ALL, 4, ["delt_front"],
      ["pec_upper", "delt_side"]),
    G("Face Pull", UP, 0.3, 0, ["cable"], ALL, 3, ["delt_rear", "ext_rot"],
      ["traps_mid", "rhomboids", "traps_lower"]),
    G("Bent-Over Dumbbell Rear Delt Raise", UP, 0.08, 0, ["dumbbells"], LIGHT, 4, ["delt_rear"],
      ["rhomboids", "traps_mid", "ext_rot"]),
    G("Reverse Pec Deck", UP, 0.35, 0, ["pec_deck"], ALL, 5, ["delt_rear"],
      ["rhomboids", "traps_mid"]),
    G("Side-Lying Dumbbell External Rotation", UP, 0.04, 0, ["dumbbells", "flat_bench"], LIGHT_SMALL, 4, ["ext_rot"],
      ["delt_rear"]),
    G("Cable External Rotation", UP, 0.08, 0, ["cable"], LIGHT_SMALL, 5, ["ext_rot"],
      ["delt_rear"]),
    G("Barbell Shrug", UP, 1.0, 20, ["barbell"], HEAVY, 1, ["traps_upper"],
      ["traps_mid", "grip"]),
    G("Dumbbell Shrug", UP, 0.45, 0, ["dumbbells"], ALL, 2, ["traps_upper"],
      ["grip"]),
    # Arms
    G("Barbell Curl", UP, 0.45, 20, ["barbell"], LIGHT_HEAVY, 2, ["biceps_long", "biceps_short"],
      ["brachialis", "brachiorad", "wrist_flex"]),
    G("EZ-Bar Curl", UP, 0.4, 10, ["barbell"], ALL, 2, ["biceps_long", "biceps_short"],
      ["brachialis", "brachiorad"]),
    G("Incline Dumbbell Curl", UP, 0.12, 0, ["dumbbells", "incline_bench"], ALL, 4, ["biceps_long"],
      ["biceps_short"]),
    G("Preacher Curl", UP, 0.35, 10, ["barbell", "preacher"], ALL, 4, ["biceps_short"],
      ["brachialis"]),
    G("Hammer Curl", UP, 0.15, 0, ["dumbbells"], ALL, 4, ["brachialis", "brachiorad"],
      ["biceps_long", "grip"]),
    G("Cable Curl", UP, 0.35, 0, ["cable"], ALL, 5, ["biceps_short", "biceps_long"],
      ["brachialis"]),
    G("Close-Grip Bench Press", UP, 0.8, 20, ["barbell", "flat_bench"], HEAVY, 1, ["triceps_lat", "triceps_med"],
      ["triceps_long", "pec_mid", "pec_inner", "delt_front"]),
    G("Lying Triceps Extension", UP, 0.35, 10, ["barbell", "flat_bench"], ALL, 2, ["triceps_long", "triceps_med"],
      ["triceps_lat"]),
    G("Overhead Dumbbell Triceps Extension", UP, 0.2, 0, ["dumbbells"], ALL, 4, ["triceps_long"],
      ["triceps_med"]),
    G("Cable Triceps Pushdown", UP, 0.4, 0, ["cable"], ALL, 5, ["triceps_lat", "triceps_med"],
      ["triceps_long"]),
    G("Dumbbell Kickback", UP, 0.08, 0, ["dumbbells", "flat_bench"], LIGHT, 4, ["triceps_lat"],
      ["triceps_long", "triceps_med"]),
    # Forearms and grip
    G("Reverse Barbell Curl", UP, 0.3, 10, ["barbell"], HEAVY, 2, ["brachiorad", "wrist_ext", "finger_ext"],
      ["brachialis", "biceps_long"]),
    G("Barbell Wrist Curl", UP, 0.5, 20, ["barbell", "flat_bench"], LIGHT_SMALL, 4, ["wrist_flex"],
      ["grip"]),
    G("Dumbbell Reverse Wrist Curl", UP, 0.06, 0, ["dumbbells", "flat_bench"], LIGHT_SMALL, 4, ["wrist_ext"],
      ["finger_ext"]),
    G("Barbell Finger Curl", UP, 0.5, 20, ["barbell"], LIGHT_SMALL, 4, ["grip"],
      ["wrist_flex"]),
    G("Dumbbell Wrist Pronation", UP, 0.05, 0, ["dumbbells"], LIGHT_SMALL, 4, ["pronators"],
      ["brachiorad"]),
    G("Dumbbell Wrist Supination", UP, 0.05, 0, ["dumbbells"], LIGHT_SMALL, 4, ["supinators"],
      ["brachiorad", "biceps_short"]),
    G("Dumbbell Radial Deviation", UP, 0.05, 0, ["dumbbells"], LIGHT_SMALL, 4, ["radial_dev"],
      ["wrist_flex", "wrist_ext"]),
    G("Dumbbell Ulnar Deviation", UP, 0.05, 0, ["dumbbells"], LIGHT_SMALL, 4, ["ulnar_dev"],
      ["wrist_flex", "wrist_ext"]),
    # Neck
    G("Neck Machine Flexion", UP, 0.15, 0, ["neck_machine"], SMALL, 3, ["neck_flex"]),
    G("Neck Machine Extension", UP, 0.2, 0, ["neck_machine"], SMALL, 3, ["neck_ext"],
      ["traps_upper"]),
    G("Lying Plate Neck Flexion", UP, 0.08, 0, ["barbell", "flat_bench"], LIGHT_SMALL, 4, ["neck_flex"]),
    G("Lying Plate Neck Extension", UP, 0.1, 0, ["barbell", "flat_bench"], LIGHT_SMALL, 4, ["neck_ext"],
      ["traps_upper"]),
    # Abdominals and obliques
    G("Weighted Decline Sit-up", UP, 0.15, 0, ["decline_bench", "barbell"], HEAVY, 2, ["abs_upper"],
      ["abs_lower", "hip_flex"]),
    G("Cable Crunch", UP, 0.4, 0, ["cable"], ALL, 3, ["abs_upper"],
      ["abs_lower", "obl_rot"]),
    G("Cable Reverse Crunch", UP, 0.3, 0, ["cable"], ALL, 3, ["abs_lower"],
      ["abs_upper", "hip_flex", "obl_rot"]),
    G("Dumbbell Bench Leg Raise", UP, 0.1, 0, ["dumbbells", "flat_bench"], LIGHT_HEAVY, 4, ["abs_lower"],
      ["hip_flex", "sartorius"]),
    G("Cable Woodchopper", UP, 0.2, 0, ["cable"], ALL, 3, ["obl_rot"],
      ["abs_upper", "delt_front"]),
    G("Plate Russian Twist", UP, 0.1, 0, ["barbell"], LIGHT_HEAVY, 4, ["obl_rot"],
      ["abs_upper", "hip_flex"]),
    G("Dumbbell Side Bend", UP, 0.35, 0, ["dumbbells"], ALL, 4, ["obl_side"],
      ["erectors"]),
    # Thighs and hips
    G("Squat", LOW, 1.0, 20, ["barbell", "squat_rack"], HEAVY, 1, ["vast_lat", "vast_med", "vast_int", "glute_max"],
      ["rect_fem", "add_magnus", "hams_hip", "erectors"]),
    G("Front Squat", LOW, 0.8, 20, ["barbell", "squat_rack"], HEAVY, 1, ["vast_lat", "vast_med", "vast_int"],
      ["rect_fem", "glute_max", "erectors", "abs_upper"]),
    G("Leg Press", LOW, 1.8, 0, ["leg_press"], ALL, 3, ["vast_lat", "vast_med", "vast_int"],
      ["rect_fem", "glute_max", "add_magnus"]),
    G("Hack Squat", LOW, 1.0, 0, ["hack_squat"], ALL, 3, ["vast_lat", "vast_med", "vast_int"],
      ["rect_fem", "glute_max"]),
    G("Dumbbell Lunge", LOW, 0.25, 0, ["dumbbells"], ALL, 2, ["vast_lat", "glute_max"],
      ["vast_med", "vast_int", "add_magnus", "hams_hip"]),
    G("Bulgarian Split Squat", LOW, 0.2, 0, ["dumbbells", "flat_bench"], ALL, 2, ["vast_lat", "vast_med", "glute_max"],
      ["vast_int", "rect_fem", "add_magnus"]),
    G("Leg Extension", LOW, 0.45, 0, ["leg_ext"], ALL, 5, ["rect_fem", "vast_lat", "vast_med", "vast_int"]),
    G("Cable Hip Flexion", LOW, 0.1, 0, ["cable"], ALL, 5, ["hip_flex", "sartorius"],
      ["rect_fem"]),
    G("Romanian Deadlift", LOW, 0.9, 20, ["barbell"], HEAVY, 1, ["hams_hip", "glute_max"],
      ["hams_semi", "erectors", "add_magnus", "grip"]),
    G("Dumbbell Single-Leg Romanian Deadlift", LOW, 0.2, 0, ["dumbbells"], ALL, 2, ["hams_hip", "glute_max"],
      ["hams_semi", "glute_med", "erectors"]),
    G("Lying Leg Curl", LOW, 0.35, 0, ["leg_curl"], ALL, 5, ["hams_semi", "hams_short"],
      ["hams_hip", "gastroc_med", "gastroc_lat"]),
    G("Seated Leg Curl", LOW, 0.4, 0, ["leg_curl"], ALL, 5, ["hams_semi", "hams_short"],
      ["hams_hip"]),
    G("Barbell Hip Thrust", LOW, 0.8, 20, ["barbell", "flat_bench"], HEAVY, 1, ["glute_max"],
      ["hams_hip", "glute_med", "add_magnus"]),
    G("Hip Abduction Machine", LOW, 0.5, 0, ["hip_machine"], ALL, 5, ["glute_med", "glute_min"],
      ["sartorius"]),
    G("Cable Hip Abduction", LOW, 0.08, 0, ["cable"], ALL, 5, ["glute_med", "glute_min"],
      ["sartorius"]),
    G("Sumo Deadlift", LOW, 1.2, 20, ["barbell"], HEAVY, 1, ["add_magnus", "add_longus", "glute_max", "erectors"],
      ["hams_hip", "vast_lat", "vast_med", "traps_upper", "grip"]),
    G("Dumbbell Sumo Squat", LOW, 0.35, 0, ["dumbbells"], ALL, 2, ["add_magnus", "add_longus"],
      ["vast_lat", "vast_med", "glute_max"]),
    G("Hip Adduction Machine", LOW, 0.5, 0, ["hip_machine"], ALL, 5,
      ["add_longus", "add_brevis", "pectineus", "gracilis", "add_minimus"], ["add_magnus"]),
    G("Cable Hip Adduction", LOW, 0.08, 0, ["cable"], ALL, 5,
      ["add_longus", "add_brevis", "pectineus", "gracilis", "add_minimus"], ["add_magnus"]),
    # Lower legs
    G("Standing Calf Raise", LOW, 0.9, 0, ["calf_machine"], ALL, 3, ["gastroc_med", "gastroc_lat"],
      ["soleus"]),
    G("Dumbbell Single-Leg Calf Raise", LOW, 0.15, 0, ["dumbbells"], ALL, 4, ["gastroc_med", "gastroc_lat"],
      ["soleus"]),
    G("Seated Calf Raise", LOW, 0.5, 0, ["calf_machine"], ALL, 3, ["soleus"],
      ["gastroc_med", "gastroc_lat"]),
    G("Dumbbell Tibialis Raise", LOW, 0.05, 0, ["dumbbells", "flat_bench"], LIGHT_SMALL, 4, ["tib_ant"],
      ["toe_ext"]),
    G("Cable Dorsiflexion", LOW, 0.05, 0, ["cable"], LIGHT_SMALL, 5, ["tib_ant", "toe_ext"]),

    # Floorly: home exercises without equipment ("(FL)" names, IDs of at most 135).
    F("(FL)Push-up", UP, 1, ["pec_mid"], ["pec_outer", "pec_inner", "delt_front", "triceps_lat", "triceps_med"],
      "Lower in 3 seconds until the chest nearly touches the floor. Too hard: knees down. Too easy: feet on a chair."),
    F("(FL)Wide Push-up", UP, 2, ["pec_outer"], ["pec_mid", "delt_front"],
      "Hands one and a half shoulder widths apart; lower slowly and stretch the chest at the bottom."),
    F("(FL)Decline Push-up", UP, 2, ["pec_upper"], ["pec_mid", "delt_front", "triceps_lat"],
      "Feet on a chair or sofa; the higher the feet, the heavier the load."),
    F("(FL)Diamond Push-up", UP, 2, ["pec_inner", "triceps_lat", "triceps_med"], ["pec_mid", "delt_front"],
      "Thumbs and index fingers touch under the chest; elbows stay close to the body."),
    F("(FL)Incline Push-up", UP, 3, ["pec_lower"], ["pec_mid", "triceps_lat"],
      "Hands on a sturdy table or the seat of a chair, body straight; press away and pause."),
    F("(FL)Scapular Push-up", UP, 4, ["serratus"], [],
      "Arms straight in the push-up position; let the chest sink between the shoulder blades, then push the floor away."),
    F("(FL)Table Inverted Row", UP, 1, ["lats", "rhomboids", "traps_mid", "teres_major"],
      ["biceps_long", "biceps_short", "brachialis", "delt_rear"],
      "Lie under a sturdy table, grip its edge and pull the chest up to it; bend the knees to make it easier."),
    F("(FL)Superman", LOW, 1, ["erectors"], ["glute_max", "hams_hip", "traps_lower"],
      "Lie face down, lift arms, chest and legs together and hold 2 seconds at the top."),
    F("(FL)Prone Y Raise", UP, 3, ["traps_lower"], ["traps_mid", "delt_rear"],
      "Lie face down, thumbs up, arms in a Y; lift the arms from the shoulder blades and hold 2 seconds."),
    F("(FL)Prone T Raise", UP, 3, ["delt_rear", "traps_mid"], ["rhomboids"],
      "Lie face down, arms out to the sides; squeeze the shoulder blades and lift the arms, hold 2 seconds."),
    F("(FL)Prone W Raise", UP, 4, ["ext_rot"], ["delt_rear", "traps_lower"],
      "Lie face down, elbows bent at your sides in a W; turn the hands up and back and hold 2 seconds."),
    F("(FL)Pike Push-up", UP, 1, ["delt_front"], ["delt_side", "triceps_lat", "triceps_med", "pec_upper"],
      "Hips high, body in an upside-down V; lower the head between the hands. Feet on a chair makes it heavier."),
    F("(FL)Wall Handstand Push-up", UP, 2, ["delt_front", "delt_side"], ["triceps_lat", "triceps_med", "traps_upper"],
      "Kick up to a handstand facing the wall; lower the head to a cushion and press up. Partial range first."),
    F("(FL)Elevated Pike Shrug", UP, 2, ["traps_upper"], ["delt_front"],
      "Pike position with feet on a chair, arms straight; let the body sink between the shoulders and shrug it up."),
    F("(FL)Towel Curl", UP, 2, ["biceps_long", "biceps_short"], ["brachialis"],
      "Stand on the middle of a towel, palms up on its ends; curl against the resistance of your own leg, 3 s up and 3 s down."),
    F("(FL)Reverse Towel Curl", UP, 3, ["brachialis", "brachiorad"], ["biceps_long"],
      "As the towel curl with palms down; keep the wrists straight."),
    F("(FL)Chair Dip", UP, 1, ["triceps_lat", "triceps_med"], ["pec_lower", "delt_front"],
      "Hands on the edge of a steady chair behind you; lower until the upper arms are level. Straight legs are heavier."),
    F("(FL)Bodyweight Triceps Extension", UP, 2, ["triceps_long"], ["triceps_lat", "triceps_med"],
      "Hands on a table edge, body straight; bend only the elbows to bring the forehead to the hands, then press back."),
    F("(FL)Fingertip Push-up", UP, 2, ["grip"], ["pec_mid", "triceps_lat", "delt_front"],
      "Push-ups on spread fingertips; start on the knees until the fingers are strong."),
    F("(FL)Towel Wring", UP, 4, ["pronators", "supinators"], ["grip", "wrist_flex"],
      "Wring a rolled towel hard in one direction, then the other; each full twist counts one."),
    F("(FL)Lying Neck Flexion", UP, 4, ["neck_flex"], [],
      "Lie on your back, tuck the chin and lift the head a few centimetres; hold 2 seconds."),
    F("(FL)Lying Neck Extension", UP, 4, ["neck_ext"], ["traps_upper"],
      "Lie face down, head over the edge of the bed; lift the head to level and hold 2 seconds."),
    F("(FL)Crunch", UP, 2, ["abs_upper"], ["abs_lower"],
      "Lift the shoulder blades off the floor and breathe out; arms crossed on the chest, hands at the temples is heavier."),
    F("(FL)Standing Knee Raise", LOW, 3, ["hip_flex", "sartorius"], ["rect_fem", "abs_lower"],
      "Stand on one leg holding a chair back; drive the other knee above hip height, hold 2 seconds, lower slowly."),
    F("(FL)Reverse Crunch", UP, 2, ["abs_lower"], ["abs_upper", "hip_flex"],
      "Knees bent, roll the pelvis off the floor towards the chest and lower slowly."),
    F("(FL)Lying Leg Raise", UP, 3, ["abs_lower"], ["hip_flex", "sartorius", "rect_fem"],
      "Lie on your back, hands under the hips; raise straight legs to vertical, lower without touching the floor."),
    F("(FL)Bicycle Crunch", UP, 2, ["obl_rot"], ["abs_upper", "abs_lower", "hip_flex"],
      "Bring each elbow towards the opposite knee; a left and a right count one."),
    F("(FL)Russian Twist", UP, 3, ["obl_rot"], ["abs_upper", "hip_flex"],
      "Sit leaning back, feet off the floor; turn the shoulders to touch the floor beside each hip."),
    F("(FL)Side Plank Hip Dip", UP, 2, ["obl_side"], ["glute_med"],
      "In a side plank on the forearm, lower the hip to the floor and lift it high; both sides."),
    F("(FL)Bodyweight Squat", LOW, 2, ["vast_lat", "vast_med", "vast_int"], ["glute_max", "rect_fem"],
      "Feet shoulder width, sit back and down until the thighs are level; 3 seconds down."),
    F("(FL)Bulgarian Split Squat", LOW, 2, ["vast_lat", "vast_med", "glute_max"], ["vast_int", "rect_fem", "add_magnus"],
      "Rear foot on a chair, lower the back knee towards the floor; each leg counts separately."),
    F("(FL)Lunge", LOW, 2, ["vast_lat", "glute_max"], ["vast_med", "vast_int", "add_magnus"],
      "Long step forward, back knee close to the floor, push back; alternate legs."),
    F("(FL)Sissy Squat", LOW, 4, ["rect_fem", "vast_med"], ["vast_lat", "vast_int"],
      "Hold a door frame, rise on the toes and lean back as the knees go forward; go only as deep as the knees allow."),
    F("(FL)Single-Leg Romanian Deadlift", LOW, 2, ["hams_hip"], ["glute_max", "glute_med", "erectors"],
      "Stand on one leg, hinge at the hip with a flat back until the body is level; slow and balanced."),
    F("(FL)Sliding Leg Curl", LOW, 2, ["hams_semi", "hams_short"], ["hams_hip", "glute_max"],
      "Lie on your back, heels on a towel on a smooth floor; lift the hips and pull the heels in."),
    F("(FL)Nordic Hamstring Curl", LOW, 3, ["hams_semi", "hams_short"], ["hams_hip", "gastroc_med", "gastroc_lat"],
      "Kneel with the heels hooked under a sofa; lower the body as slowly as you can, catch with the hands."),
    F("(FL)Glute Bridge", LOW, 2, ["glute_max"], ["hams_hip"],
      "Lie on your back, feet close to the hips; lift the hips to a straight line and squeeze 2 seconds."),
    F("(FL)Single-Leg Glute Bridge", LOW, 2, ["glute_max", "hams_hip"], ["hams_semi"],
      "As the glute bridge on one foot, the other leg raised; shoulders on a sofa makes it heavier."),
    F("(FL)Side-Lying Leg Raise", LOW, 3, ["glute_med", "glute_min"], ["sartorius", "obl_side"],
      "Lie on your side, raise the straight top leg with the toes pointing forward; lower in 3 seconds."),
    F("(FL)Clamshell", LOW, 4, ["glute_med"], ["glute_min"],
      "Lie on your side, knees bent; open the top knee as far as the pelvis stays still."),
    F("(FL)Sumo Squat", LOW, 2, ["add_magnus", "add_longus"], ["vast_lat", "vast_med", "glute_max"],
      "Feet wide and turned out; sit straight down, knees over the toes."),
    F("(FL)Side-Lying Hip Adduction", LOW, 3, ["add_longus", "add_brevis", "pectineus", "add_minimus"], ["gracilis"],
      "Lie on your side, top foot in front on the floor; raise the straight bottom leg and hold 1 second."),
    F("(FL)Copenhagen Side Plank", LOW, 3, ["add_longus", "add_brevis", "gracilis"], ["obl_side", "pectineus", "add_minimus"],
      "Side plank with the top leg on a sofa seat; raise and lower the hips. Knee on the sofa is easier."),
    F("(FL)Single-Leg Calf Raise", LOW, 2, ["gastroc_med", "gastroc_lat"], ["soleus"],
      "On one foot on a stair edge, heel down deep and up high; 2 seconds at the top."),
    F("(FL)Bent-Knee Calf Raise", LOW, 3, ["soleus"], ["gastroc_med", "gastroc_lat"],
      "Knees bent and kept bent, rise on the toes of both feet on a stair edge."),
    F("(FL)Wall Tibialis Raise", LOW, 2, ["tib_ant", "toe_ext"], [],
      "Lean the back on a wall, heels a foot away; lift the toes as high as you can and lower slowly."),
]
