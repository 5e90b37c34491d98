-- The muscle selection, the sport presets of the muscle priority and the
-- gym equipment checklist of the setup wizard.

-- The selected muscle groups and their priority. The nineteen group rows
-- stand in group order; the frontal calf is spelled "Fcalf" here. The
-- muscle-selection screen appends its four "Option" rows itself.
CREATE TABLE "31" (
  "ID"     SMALLINT,
  "name"   TEXT,
  "Hit"    SMALLINT DEFAULT 0,
  "sports" SMALLINT,
  "Order"  SMALLINT
);
-- Until the setup wizard asks, the user trains for "General fitness"
-- (sport 19): its groups are selected and its priority applies. The rear
-- deltoids are never selected on their own; they are trained with the
-- deltoids.
INSERT INTO "31" VALUES (1, 'Neck', 0, 19, 19);
INSERT INTO "31" VALUES (2, 'Traps', 1, 19, 12);
INSERT INTO "31" VALUES (3, 'DeltF', 1, 19, 7);
INSERT INTO "31" VALUES (4, 'DeltR', 0, 19, 8);
INSERT INTO "31" VALUES (5, 'Lat', 1, 19, 3);
INSERT INTO "31" VALUES (6, 'Backs', 1, 19, 6);
INSERT INTO "31" VALUES (7, 'Erectors', 1, 19, 9);
INSERT INTO "31" VALUES (8, 'Pecs', 1, 19, 2);
INSERT INTO "31" VALUES (9, 'Biceps', 1, 19, 11);
INSERT INTO "31" VALUES (10, 'Triceps', 1, 19, 10);
INSERT INTO "31" VALUES (11, 'Forearm', 1, 19, 16);
INSERT INTO "31" VALUES (12, 'Abs', 1, 19, 14);
INSERT INTO "31" VALUES (13, 'Obliques', 0, 19, 17);
INSERT INTO "31" VALUES (14, 'Glut', 1, 19, 5);
INSERT INTO "31" VALUES (15, 'Quads', 1, 19, 1);
INSERT INTO "31" VALUES (16, 'Hams', 1, 19, 4);
INSERT INTO "31" VALUES (17, 'Adds', 1, 19, 15);
INSERT INTO "31" VALUES (18, 'Calf', 1, 19, 13);
INSERT INTO "31" VALUES (19, 'Fcalf', 0, 19, 18);

-- Default priority (1 comes first) of each muscle group per sport. The
-- groups a sport works hardest lead, most important first; the others follow
-- in a general order that puts the large muscles before the small ones. The
-- rear deltoids always follow the deltoids.
CREATE TABLE "2" (
  "Sports" TEXT,
  "Neck" SMALLINT,
  "Traps" SMALLINT,
  "DeltF" SMALLINT,
  "DeltR" SMALLINT,
  "Lat" SMALLINT,
  "Backs" SMALLINT,
  "Erectors" SMALLINT,
  "Pecs" SMALLINT,
  "Biceps" SMALLINT,
  "Triceps" SMALLINT,
  "Forearm" SMALLINT,
  "Abs" SMALLINT,
  "Obliques" SMALLINT,
  "Glut" SMALLINT,
  "Quads" SMALLINT,
  "Hams" SMALLINT,
  "Adds" SMALLINT,
  "Calf" SMALLINT,
  "Fcalf" SMALLINT
);
-- 0: Baseball: Obliques, DeltF, Lat, Triceps, Backs, Quads
INSERT INTO "2" VALUES ('0', 19, 13, 2, 3, 4, 6, 11, 8, 12, 5, 17, 15, 1, 10, 7, 9, 16, 14, 18);
-- 1: Tennis: DeltF, Obliques, Quads, Lat, Backs, Triceps, Calf, Fcalf
INSERT INTO "2" VALUES ('1', 19, 15, 1, 2, 5, 6, 13, 10, 14, 7, 18, 16, 3, 12, 4, 11, 17, 8, 9);
-- 2: Soccer: Quads, Calf, Abs, Obliques
INSERT INTO "2" VALUES ('2', 19, 15, 10, 11, 6, 9, 12, 5, 14, 13, 17, 3, 4, 8, 1, 7, 16, 2, 18);
-- 3: Rugby: Quads
INSERT INTO "2" VALUES ('3', 19, 12, 7, 8, 3, 6, 9, 2, 11, 10, 17, 14, 15, 5, 1, 4, 16, 13, 18);
-- 4: Bicycle: Quads, Glut, Calf, Fcalf, DeltF, Triceps, Forearm
INSERT INTO "2" VALUES ('4', 19, 15, 5, 6, 10, 12, 13, 9, 14, 7, 8, 16, 17, 2, 1, 11, 18, 3, 4);
-- 5: Basketball: Quads, Calf, DeltF, Triceps, Fcalf
INSERT INTO "2" VALUES ('5', 19, 14, 3, 4, 8, 11, 12, 7, 13, 5, 18, 15, 16, 10, 1, 9, 17, 2, 6);
-- 6: Volleyball: Quads, Calf, DeltF, Biceps, Fcalf
INSERT INTO "2" VALUES ('6', 19, 14, 3, 4, 8, 11, 12, 7, 5, 13, 18, 15, 16, 10, 1, 9, 17, 2, 6);
-- 7: Ski: Quads, Glut, Adds, Obliques, Calf, Fcalf
INSERT INTO "2" VALUES ('7', 19, 16, 11, 12, 8, 10, 13, 7, 15, 14, 18, 17, 4, 2, 1, 9, 3, 5, 6);
-- 8: Skate: Quads, Adds, Calf, Fcalf
INSERT INTO "2" VALUES ('8', 19, 15, 10, 11, 6, 9, 12, 5, 14, 13, 18, 16, 17, 8, 1, 7, 2, 3, 4);
-- 9: Shot-Put: Quads, Glut, Pecs, DeltF, Hams, Traps, Biceps, Forearm
INSERT INTO "2" VALUES ('9', 19, 7, 4, 5, 10, 11, 12, 3, 8, 13, 9, 15, 16, 2, 1, 6, 17, 14, 18);
-- 10: High Jump: Glut, Hams, Abs
INSERT INTO "2" VALUES ('10', 19, 13, 8, 9, 6, 7, 10, 5, 12, 11, 17, 3, 15, 1, 4, 2, 16, 14, 18);
-- 11: Running: Quads, Hams, Calf, Adds, Fcalf, Abs, DeltF, Biceps
INSERT INTO "2" VALUES ('11', 19, 16, 7, 8, 11, 13, 14, 10, 9, 15, 18, 6, 17, 12, 1, 2, 4, 3, 5);
-- 12: Golf: Obliques, Quads
INSERT INTO "2" VALUES ('12', 19, 13, 8, 9, 4, 7, 10, 3, 12, 11, 17, 15, 1, 6, 2, 5, 16, 14, 18);
-- 13: Gymnastics: Abs, Quads, Calf
INSERT INTO "2" VALUES ('13', 19, 14, 9, 10, 5, 8, 11, 4, 13, 12, 17, 1, 15, 7, 2, 6, 16, 3, 18);
-- 14: Karate: Quads, Abs, Obliques, Adds
INSERT INTO "2" VALUES ('14', 19, 15, 10, 11, 6, 9, 12, 5, 14, 13, 17, 2, 3, 8, 1, 7, 4, 16, 18);
-- 15: Sprint: Quads, Calf, DeltF, Triceps, Biceps
INSERT INTO "2" VALUES ('15', 19, 13, 3, 4, 8, 11, 12, 7, 6, 5, 17, 14, 15, 10, 1, 9, 16, 2, 18);
-- 16: Weight Lifting: Quads, DeltF, Calf, Biceps, Forearm, Fcalf
INSERT INTO "2" VALUES ('16', 19, 15, 2, 3, 9, 12, 13, 8, 5, 14, 6, 16, 17, 11, 1, 10, 18, 4, 7);
-- 17: Power Lifting: Quads, Pecs, Erectors, Glut, Hams, Triceps, DeltF, Adds, Abs, Biceps, Forearm
INSERT INTO "2" VALUES ('17', 19, 15, 7, 8, 13, 14, 3, 2, 11, 6, 12, 10, 17, 4, 1, 5, 9, 16, 18);
-- 18: BodyBuilding: Quads, Pecs, Lat, Hams, Glut, Backs, DeltF, Erectors, Triceps, Biceps, Traps, Calf, Abs, Obliques, Adds, Forearm, Fcalf, Neck
INSERT INTO "2" VALUES ('18', 19, 12, 7, 8, 3, 6, 9, 2, 11, 10, 17, 14, 15, 5, 1, 4, 16, 13, 18);
-- 19: General fitness: Quads, Pecs, Lat, Hams, Glut, Backs, DeltF, Erectors, Triceps, Biceps, Traps, Calf, Abs, Adds, Forearm
INSERT INTO "2" VALUES ('19', 19, 12, 7, 8, 3, 6, 9, 2, 11, 10, 16, 14, 17, 5, 1, 4, 15, 13, 18);

-- The 22 pieces of gym equipment, then the "End" row. The exercise catalogue
-- names the equipment an exercise needs by these IDs. Can: 1 the gym has it,
-- 2 it has not, 0 not answered yet.
CREATE TABLE "29" (
  "ID"   SMALLINT,
  "Tool" TEXT,
  "Can"  SMALLINT DEFAULT 0
);
INSERT INTO "29" VALUES (1, 'Barbell', 0);
INSERT INTO "29" VALUES (2, 'Dumbbells', 0);
INSERT INTO "29" VALUES (3, 'Flat Bench', 0);
INSERT INTO "29" VALUES (4, 'Incline Bench', 0);
INSERT INTO "29" VALUES (5, 'Decline Bench', 0);
INSERT INTO "29" VALUES (6, 'Power Rack', 0);
INSERT INTO "29" VALUES (7, 'Smith Machine', 0);
INSERT INTO "29" VALUES (8, 'Cable Crossover', 0);
INSERT INTO "29" VALUES (9, 'Lat Pulldown Machine', 0);
INSERT INTO "29" VALUES (10, 'Seated Row Machine', 0);
INSERT INTO "29" VALUES (11, 'Chin-up Bar', 0);
INSERT INTO "29" VALUES (12, 'Dip Bars', 0);
INSERT INTO "29" VALUES (13, 'Leg Press Machine', 0);
INSERT INTO "29" VALUES (14, 'Leg Extension Machine', 0);
INSERT INTO "29" VALUES (15, 'Leg Curl Machine', 0);
INSERT INTO "29" VALUES (16, 'Hack Squat Machine', 0);
INSERT INTO "29" VALUES (17, 'Calf Raise Machine', 0);
INSERT INTO "29" VALUES (18, 'Hip Adductor Machine', 0);
INSERT INTO "29" VALUES (19, 'Pec Deck Machine', 0);
INSERT INTO "29" VALUES (20, 'Preacher Bench', 0);
INSERT INTO "29" VALUES (21, 'Back Extension Bench', 0);
INSERT INTO "29" VALUES (22, 'Neck Machine', 0);
-- The end marker has no ID of its own, and the screen shows no count on it.
INSERT INTO "29" VALUES (NULL, 'End', 0);
