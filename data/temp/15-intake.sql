-- The daily intake tables: the condition of each direction day, the weekly
-- body sizes and the pain degree of each muscle group. They ship empty; the
-- intake screens append one row per day.
--
-- A row that a screen appends holds 0 in every numeric field the screen does
-- not set, because the later screens of the day read those fields before
-- they write them. The two sleep fields of "3" are the exception: no screen
-- enters them, and the condition gate adds points when their product is
-- below 6, so they stay empty (NULL) and the sleep rule never fires on a
-- value the user did not give.

CREATE TABLE "3" (
  "Date"          DATETIME,
  "Temp"          DOUBLE DEFAULT 0,
  "Pulse"         DOUBLE DEFAULT 0,
  "s1" SMALLINT DEFAULT 0,
  "s2" SMALLINT DEFAULT 0,
  "s3" SMALLINT DEFAULT 0,
  "s4" SMALLINT DEFAULT 0,
  "s5" SMALLINT DEFAULT 0,
  "s6" SMALLINT DEFAULT 0,
  "s7" SMALLINT DEFAULT 0,
  "s8" SMALLINT DEFAULT 0,
  "s9" SMALLINT DEFAULT 0,
  "s10" SMALLINT DEFAULT 0,
  "s11" SMALLINT DEFAULT 0,
  "s12" SMALLINT DEFAULT 0,
  "s13" SMALLINT DEFAULT 0,
  "s14" SMALLINT DEFAULT 0,
  "s15" SMALLINT DEFAULT 0,
  "s16" SMALLINT DEFAULT 0,
  "s17" SMALLINT DEFAULT 0,
  "s18" SMALLINT DEFAULT 0,
  "SleepTime"     DOUBLE,
  "SleepDegree"   DOUBLE,
  "MedicalResult" TEXT DEFAULT '',
  "Weight"        DOUBLE DEFAULT 0,
  "Waist"         DOUBLE DEFAULT 0,
  "ShoulderJ"     SMALLINT DEFAULT 0,
  "ArmJ"          SMALLINT DEFAULT 0,
  "GJ"            SMALLINT DEFAULT 0,
  "KneeJ"         SMALLINT DEFAULT 0
);

CREATE TABLE "33" (
  "Date"     DATETIME,
  "Chest"    DOUBLE DEFAULT 0,
  "Biceps"   DOUBLE DEFAULT 0,
  "Thigh"    DOUBLE DEFAULT 0,
  "FatRatio" DOUBLE DEFAULT 0,
  "Weight"   DOUBLE DEFAULT 0,
  "Waist"    DOUBLE DEFAULT 0
);

-- Pain degree 0..5 of each muscle group per direction day; a row appended
-- with its date alone reads "no pain" everywhere.
CREATE TABLE "26" (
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
