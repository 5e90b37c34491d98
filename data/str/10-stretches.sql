-- The eighteen stretches of the warm-up and cool-down screens. The screens
-- move a cursor to the row of the chosen stretch by ID; its picture is
-- s<ID>.gif in the installation folder.
CREATE TABLE "StrTable" (
  "ID"      LONG,
  "Name"    TEXT,
  "Picture" TEXT,
  "HowTo"   MEMO
);
INSERT INTO "StrTable" VALUES (1, '1: Neck(left)', 's1.gif', 'Tilt the head towards the left shoulder; the left hand pulls it gently down. The right shoulder stays low.');
INSERT INTO "StrTable" VALUES (2, '2: Neck(right)', 's2.gif', 'Tilt the head towards the right shoulder; the right hand pulls it gently down. The left shoulder stays low.');
INSERT INTO "StrTable" VALUES (3, '3: Shoulder 1', 's3.gif', 'Bring one arm straight across the chest and press it towards the body with the other forearm. Change arms.');
INSERT INTO "StrTable" VALUES (4, '4: Shoulder 2', 's4.gif', 'Raise one arm, bend the elbow behind the head and push the elbow down with the other hand. Change arms.');
INSERT INTO "StrTable" VALUES (5, '5: Abs', 's5.gif', 'Lie face down, hands under the shoulders, and push the chest up while the hips stay on the floor.');
INSERT INTO "StrTable" VALUES (6, '6: Oblique(left)', 's6.gif', 'Stand with the feet apart, raise the right arm over the head and lean to the left.');
INSERT INTO "StrTable" VALUES (7, '7: Oblique(right)', 's7.gif', 'Stand with the feet apart, raise the left arm over the head and lean to the right.');
INSERT INTO "StrTable" VALUES (8, '8: Hip joint', 's8.gif', 'Sit with the soles of the feet together, hold the ankles and press the knees down with the elbows.');
INSERT INTO "StrTable" VALUES (9, '9: Quads(left)', 's9.gif', 'Stand on the right leg, hold the left ankle behind you and draw the heel to the buttock, knees together.');
INSERT INTO "StrTable" VALUES (10, '10: Quads(right)', 's10.gif', 'Stand on the left leg, hold the right ankle behind you and draw the heel to the buttock, knees together.');
INSERT INTO "StrTable" VALUES (11, '11: Adds(left)', 's11.gif', 'Stand wide, bend the right knee and shift the weight to the right until the inside of the left thigh stretches.');
INSERT INTO "StrTable" VALUES (12, '12: Adds(right)', 's12.gif', 'Stand wide, bend the left knee and shift the weight to the left until the inside of the right thigh stretches.');
INSERT INTO "StrTable" VALUES (13, '13: Hams(left)', 's13.gif', 'Put the left heel on a low step, keep the leg straight and lean forward from the hips with a flat back.');
INSERT INTO "StrTable" VALUES (14, '14: Hams(right)', 's14.gif', 'Put the right heel on a low step, keep the leg straight and lean forward from the hips with a flat back.');
INSERT INTO "StrTable" VALUES (15, '15: Wrist(palm side)', 's15.gif', 'Hold one arm out straight, palm up, and pull the fingers down and back with the other hand. Change hands.');
INSERT INTO "StrTable" VALUES (16, '16: Wrist(back side)', 's16.gif', 'Hold one arm out straight, palm down, and press the back of the hand down with the other hand. Change hands.');
INSERT INTO "StrTable" VALUES (17, '17: Ankle(out turn)', 's17.gif', 'Sit, hold one foot and turn the sole gently outwards. Change feet.');
INSERT INTO "StrTable" VALUES (18, '18: Ankle(in)', 's18.gif', 'Sit, hold one foot and turn the sole gently inwards. Change feet.');
