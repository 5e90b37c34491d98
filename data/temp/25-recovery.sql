-- The muscle-recovery tables of the direction run, all keyed by position
-- and by the nineteen muscle-group words.

-- Row 1: meal hours of meals 1..8 (Neck..Pecs), the training meal (FCalf)
-- and whether more meals a day are possible (Glut).
-- Row before the last: minimum recovery days of each group.
-- Last row: a marker (Calf) that nothing reads.
CREATE TABLE "21" (
  "Neck" DOUBLE DEFAULT 0,
  "Traps" DOUBLE DEFAULT 0,
  "DeltF" DOUBLE DEFAULT 0,
  "DeltR" DOUBLE DEFAULT 0,
  "Lat" DOUBLE DEFAULT 0,
  "Backs" DOUBLE DEFAULT 0,
  "Erectors" DOUBLE DEFAULT 0,
  "Pecs" DOUBLE DEFAULT 0,
  "Biceps" DOUBLE DEFAULT 0,
  "Triceps" DOUBLE DEFAULT 0,
  "Forearm" DOUBLE DEFAULT 0,
  "Abs" DOUBLE DEFAULT 0,
  "Obliques" DOUBLE DEFAULT 0,
  "Glut" DOUBLE DEFAULT 0,
  "Quads" DOUBLE DEFAULT 0,
  "Hams" DOUBLE DEFAULT 0,
  "Adds" DOUBLE DEFAULT 0,
  "Calf" DOUBLE DEFAULT 0,
  "FCalf" DOUBLE DEFAULT 0
);
-- Meal hours for the seed's four meals (7, 12, 16, 20 o'clock; meals 5..8
-- unset), training before the third meal, more meals "Not Possible" until
-- the user says otherwise on the analysis screen.
INSERT INTO "21" VALUES (7, 12, 16, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3);
-- Recovery days: 3 for every group, the value the recovery-days screen
-- announces as its default. Backs and FCalf are set by no screen and keep it.
INSERT INTO "21" VALUES (3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3);
INSERT INTO "21" VALUES (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The recovery summary: one row per group, in group order, rewritten by
-- every analysis. RecoveryRate stays empty until a code is decided; an empty
-- code counts as recovered.
CREATE TABLE "22" (
  "Mname"        TEXT,
  "TimeAfterHit" DOUBLE DEFAULT 0,
  "PainDegree"   DOUBLE DEFAULT 0,
  "RecoveryRate" SMALLINT
);
INSERT INTO "22" VALUES ('Neck', -1, 0, NULL);
INSERT INTO "22" VALUES ('Traps', -1, 0, NULL);
INSERT INTO "22" VALUES ('DeltF', -1, 0, NULL);
INSERT INTO "22" VALUES ('DeltR', -1, 0, NULL);
INSERT INTO "22" VALUES ('Lat', -1, 0, NULL);
INSERT INTO "22" VALUES ('Backs', -1, 0, NULL);
INSERT INTO "22" VALUES ('Erectors', -1, 0, NULL);
INSERT INTO "22" VALUES ('Pecs', -1, 0, NULL);
INSERT INTO "22" VALUES ('Biceps', -1, 0, NULL);
INSERT INTO "22" VALUES ('Triceps', -1, 0, NULL);
INSERT INTO "22" VALUES ('Forearm', -1, 0, NULL);
INSERT INTO "22" VALUES ('Abs', -1, 0, NULL);
INSERT INTO "22" VALUES ('Obliques', -1, 0, NULL);
INSERT INTO "22" VALUES ('Glut', -1, 0, NULL);
INSERT INTO "22" VALUES ('Quads', -1, 0, NULL);
INSERT INTO "22" VALUES ('Hams', -1, 0, NULL);
INSERT INTO "22" VALUES ('Adds', -1, 0, NULL);
INSERT INTO "22" VALUES ('Calf', -1, 0, NULL);
INSERT INTO "22" VALUES ('FCalf', -1, 0, NULL);

-- Recovery code 1..6 of each group per direction date; empty until the
-- recovery step decides a code for the group.
CREATE TABLE "23" (
  "Date" DATETIME,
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
  "FCalf" SMALLINT
);

-- Days since each group was last trained, per direction date. The step that
-- appends a row fills all nineteen fields; should it stop half-way, -1
-- ("never trained", so recovered) is the harmless reading.
CREATE TABLE "24" (
  "Date" DATETIME,
  "Neck" SMALLINT DEFAULT -1,
  "Traps" SMALLINT DEFAULT -1,
  "DeltF" SMALLINT DEFAULT -1,
  "DeltR" SMALLINT DEFAULT -1,
  "Lat" SMALLINT DEFAULT -1,
  "Backs" SMALLINT DEFAULT -1,
  "Erectors" SMALLINT DEFAULT -1,
  "Pecs" SMALLINT DEFAULT -1,
  "Biceps" SMALLINT DEFAULT -1,
  "Triceps" SMALLINT DEFAULT -1,
  "Forearm" SMALLINT DEFAULT -1,
  "Abs" SMALLINT DEFAULT -1,
  "Obliques" SMALLINT DEFAULT -1,
  "Glut" SMALLINT DEFAULT -1,
  "Quads" SMALLINT DEFAULT -1,
  "Hams" SMALLINT DEFAULT -1,
  "Adds" SMALLINT DEFAULT -1,
  "Calf" SMALLINT DEFAULT -1,
  "FCalf" SMALLINT DEFAULT -1
);

-- Muscle-hit tally per booked training day. The seed row's -1 ends every
-- backward walk of the days-since-trained step; a new day's row starts at 0
-- and the booking adds to it.
CREATE TABLE "25" (
  "Date" DATETIME,
  "Neck" SMALLINT DEFAULT 0,
  "Traps" SMALLINT DEFAULT 0,
  "DeltF" SMALLINT DEFAULT 0,
  "DeltR" SMALLINT DEFAULT 0,
  "Lat" SMALLINT DEFAULT 0,
  "Backs" SMALLINT DEFAULT 0,
  "Erectors" SMALLINT DEFAULT 0,
  "Pecs" SMALLINT DEFAULT 0,
  "Biceps" SMALLINT DEFAULT 0,
  "Triceps" SMALLINT DEFAULT 0,
  "Forearm" SMALLINT DEFAULT 0,
  "Abs" SMALLINT DEFAULT 0,
  "Obliques" SMALLINT DEFAULT 0,
  "Glut" SMALLINT DEFAULT 0,
  "Quads" SMALLINT DEFAULT 0,
  "Hams" SMALLINT DEFAULT 0,
  "Adds" SMALLINT DEFAULT 0,
  "Calf" SMALLINT DEFAULT 0,
  "FCalf" SMALLINT DEFAULT 0
);
INSERT INTO "25" VALUES ('1969-05-16', -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);

-- The day's load per muscle part during the exercise selection. m28 is
-- written by nothing and read by the chest picker as a load: 0 keeps the
-- part open.
CREATE TABLE "28" (
  "m1" SMALLINT DEFAULT 0,
  "m2" SMALLINT DEFAULT 0,
  "m3" SMALLINT DEFAULT 0,
  "m4" SMALLINT DEFAULT 0,
  "m5" SMALLINT DEFAULT 0,
  "m6" SMALLINT DEFAULT 0,
  "m7" SMALLINT DEFAULT 0,
  "m8" SMALLINT DEFAULT 0,
  "m9" SMALLINT DEFAULT 0,
  "m10" SMALLINT DEFAULT 0,
  "m11" SMALLINT DEFAULT 0,
  "m12" SMALLINT DEFAULT 0,
  "m13" SMALLINT DEFAULT 0,
  "m14" SMALLINT DEFAULT 0,
  "m15" SMALLINT DEFAULT 0,
  "m16" SMALLINT DEFAULT 0,
  "m17" SMALLINT DEFAULT 0,
  "m18" SMALLINT DEFAULT 0,
  "m19" SMALLINT DEFAULT 0,
  "m20" SMALLINT DEFAULT 0,
  "m21" SMALLINT DEFAULT 0,
  "m22" SMALLINT DEFAULT 0,
  "m23" SMALLINT DEFAULT 0,
  "m24" SMALLINT DEFAULT 0,
  "m25" SMALLINT DEFAULT 0,
  "m26" SMALLINT DEFAULT 0,
  "m27" SMALLINT DEFAULT 0,
  "m28" SMALLINT DEFAULT 0,
  "m29" SMALLINT DEFAULT 0,
  "m30" SMALLINT DEFAULT 0,
  "m31" SMALLINT DEFAULT 0,
  "m32" SMALLINT DEFAULT 0,
  "m33" SMALLINT DEFAULT 0,
  "m34" SMALLINT DEFAULT 0,
  "m35" SMALLINT DEFAULT 0,
  "m36" SMALLINT DEFAULT 0,
  "m37" SMALLINT DEFAULT 0,
  "m38" SMALLINT DEFAULT 0,
  "m39" SMALLINT DEFAULT 0,
  "m40" SMALLINT DEFAULT 0,
  "m41" SMALLINT DEFAULT 0,
  "m42" SMALLINT DEFAULT 0,
  "m43" SMALLINT DEFAULT 0,
  "m44" SMALLINT DEFAULT 0,
  "m45" SMALLINT DEFAULT 0,
  "m46" SMALLINT DEFAULT 0,
  "m47" SMALLINT DEFAULT 0,
  "m48" SMALLINT DEFAULT 0,
  "m49" SMALLINT DEFAULT 0,
  "m50" SMALLINT DEFAULT 0,
  "m51" SMALLINT DEFAULT 0,
  "m52" SMALLINT DEFAULT 0,
  "m53" SMALLINT DEFAULT 0,
  "m54" SMALLINT DEFAULT 0,
  "m55" SMALLINT DEFAULT 0,
  "m56" SMALLINT DEFAULT 0,
  "m57" SMALLINT DEFAULT 0,
  "m58" SMALLINT DEFAULT 0,
  "m59" SMALLINT DEFAULT 0,
  "m60" SMALLINT DEFAULT 0,
  "m61" SMALLINT DEFAULT 0
);
INSERT INTO "28" DEFAULT VALUES;
