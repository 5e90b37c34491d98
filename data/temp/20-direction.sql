-- The direction and feedback tables: the day's work list and its handheld
-- copy, the nutrition direction and its handheld copy, the nutrition
-- feedback, the meal rows and the two aerobic tables. The direction log "16"
-- and the training history "17" are built with the exercise catalogue.
--
-- Numeric fields that a writer does not set read 0 in an appended row.

-- The day's work list. The route decision reads its last row and relies on
-- the table never being empty: it ships with the no-training marker, which
-- also makes a training-only run before any direction end with "nothing to
-- train today" instead of an empty workout.
CREATE TABLE "11" (
  "ID"          SMALLINT DEFAULT 0,
  "Tname"       TEXT,
  "TnameJ"      TEXT,
  "Weight"      SINGLE DEFAULT 0,
  "Tmethod"     TEXT,
  "Explanation" MEMO,
  "TargetPart"  TEXT,
  "Target"      TEXT,
  "NegaTarget"  TEXT,
  "pictWhite"   TEXT,
  "pict"        TEXT,
  "pictNega"    TEXT,
  "MeasureW"    TEXT,
  "Snum"        SMALLINT DEFAULT 0,
  "S1"          SINGLE DEFAULT 0,
  "S2"          SINGLE DEFAULT 0,
  "S3"          SINGLE DEFAULT 0,
  "R1"          SMALLINT DEFAULT 0,
  "R2"          SMALLINT DEFAULT 0,
  "R3"          SMALLINT DEFAULT 0,
  "Tbetween"    SMALLINT DEFAULT 0,
  "Sin1"        SINGLE DEFAULT 0,
  "Sin2"        SINGLE DEFAULT 0,
  "Sin3"        SINGLE DEFAULT 0,
  "Rin1"        SMALLINT DEFAULT 0,
  "Rin2"        SMALLINT DEFAULT 0,
  "Rin3"        SMALLINT DEFAULT 0,
  "MaxWResult"  SINGLE DEFAULT 0
);
INSERT INTO "11" ("Tname") VALUES ('NoTrain');

-- The work list in the handheld's shape. The main program creates it at its
-- first start when it is missing; it ships with exactly that definition (no
-- defaults, no key) so both ways give the same table.
CREATE TABLE "111" (
  "ID"         SMALLINT,
  "ExNum"      SMALLINT,
  "TName"      TEXT,
  "TMethod"    TEXT,
  "S1"         SINGLE,
  "S2"         SINGLE,
  "S3"         SINGLE,
  "R1"         SMALLINT,
  "R2"         SMALLINT,
  "R3"         SMALLINT,
  "Sin1"       SINGLE,
  "Sin2"       SINGLE,
  "Sin3"       SINGLE,
  "Rin1"       SMALLINT,
  "Rin2"       SMALLINT,
  "Rin3"       SMALLINT,
  "TargetPart" TEXT,
  "Tbetween"   SMALLINT,
  "MeasureW"   TEXT,
  "Date"       TEXT
);

-- One row per direction day: meal count and grams per meal. A new row's diet
-- mode is 1, "gain muscle and lose fat", the goal the analysis screen
-- recommends; an empty value would silently mean "gain weight".
CREATE TABLE "18" (
  "Date"     DATETIME,
  "Mtime"    SMALLINT DEFAULT 0,
  "c1" DOUBLE DEFAULT 0,
  "c2" DOUBLE DEFAULT 0,
  "c3" DOUBLE DEFAULT 0,
  "c4" DOUBLE DEFAULT 0,
  "c5" DOUBLE DEFAULT 0,
  "c6" DOUBLE DEFAULT 0,
  "c7" DOUBLE DEFAULT 0,
  "c8" DOUBLE DEFAULT 0,
  "P1" DOUBLE DEFAULT 0,
  "P2" DOUBLE DEFAULT 0,
  "P3" DOUBLE DEFAULT 0,
  "P4" DOUBLE DEFAULT 0,
  "P5" DOUBLE DEFAULT 0,
  "P6" DOUBLE DEFAULT 0,
  "P7" DOUBLE DEFAULT 0,
  "P8" DOUBLE DEFAULT 0,
  "f1" DOUBLE DEFAULT 0,
  "f2" DOUBLE DEFAULT 0,
  "f3" DOUBLE DEFAULT 0,
  "f4" DOUBLE DEFAULT 0,
  "F5" DOUBLE DEFAULT 0,
  "F6" DOUBLE DEFAULT 0,
  "F7" DOUBLE DEFAULT 0,
  "F8" DOUBLE DEFAULT 0,
  "Tcal"     DOUBLE DEFAULT 0,
  "DietMode" SMALLINT DEFAULT 1
);

-- The latest nutrition direction in the handheld's shape; same rule as "111".
CREATE TABLE "181" (
  "ID"     SMALLINT,
  "Date"   DATETIME,
  "Tcal"   SMALLINT,
  "Mtime"  SMALLINT,
  "P1" SMALLINT,
  "C1" SMALLINT,
  "F1" SMALLINT,
  "P2" SMALLINT,
  "C2" SMALLINT,
  "F2" SMALLINT,
  "P3" SMALLINT,
  "C3" SMALLINT,
  "F3" SMALLINT,
  "P4" SMALLINT,
  "C4" SMALLINT,
  "F4" SMALLINT,
  "P5" SMALLINT,
  "C5" SMALLINT,
  "F5" SMALLINT,
  "P6" SMALLINT,
  "C6" SMALLINT,
  "F6" SMALLINT,
  "P7" SMALLINT,
  "C7" SMALLINT,
  "F7" SMALLINT,
  "P8" SMALLINT,
  "C8" SMALLINT,
  "F8" SMALLINT,
  "Tcalin" SMALLINT,
  "P1in" SMALLINT,
  "C1in" SMALLINT,
  "F1in" SMALLINT,
  "P2in" SMALLINT,
  "C2in" SMALLINT,
  "F2in" SMALLINT,
  "P3in" SMALLINT,
  "C3in" SMALLINT,
  "F3in" SMALLINT,
  "P4in" SMALLINT,
  "C4in" SMALLINT,
  "F4in" SMALLINT,
  "P5in" SMALLINT,
  "C5in" SMALLINT,
  "F5in" SMALLINT,
  "P6in" SMALLINT,
  "C6in" SMALLINT,
  "F6in" SMALLINT,
  "P7in" SMALLINT,
  "C7in" SMALLINT,
  "F7in" SMALLINT,
  "P8in" SMALLINT,
  "C8in" SMALLINT,
  "F8in" SMALLINT
);

-- What was eaten per meal on a direction day.
CREATE TABLE "19" (
  "Date"     DATETIME,
  "c1" DOUBLE DEFAULT 0,
  "c2" DOUBLE DEFAULT 0,
  "c3" DOUBLE DEFAULT 0,
  "c4" DOUBLE DEFAULT 0,
  "c5" DOUBLE DEFAULT 0,
  "c6" DOUBLE DEFAULT 0,
  "c7" DOUBLE DEFAULT 0,
  "c8" DOUBLE DEFAULT 0,
  "P1" DOUBLE DEFAULT 0,
  "P2" DOUBLE DEFAULT 0,
  "P3" DOUBLE DEFAULT 0,
  "P4" DOUBLE DEFAULT 0,
  "P5" DOUBLE DEFAULT 0,
  "P6" DOUBLE DEFAULT 0,
  "P7" DOUBLE DEFAULT 0,
  "P8" DOUBLE DEFAULT 0,
  "f1" DOUBLE DEFAULT 0,
  "f2" DOUBLE DEFAULT 0,
  "f3" DOUBLE DEFAULT 0,
  "f4" DOUBLE DEFAULT 0,
  "F5" DOUBLE DEFAULT 0,
  "F6" DOUBLE DEFAULT 0,
  "F7" DOUBLE DEFAULT 0,
  "F8" DOUBLE DEFAULT 0,
  "Tcal"     SMALLINT DEFAULT 0,
  "Pratio"   DOUBLE DEFAULT 0,
  "Cratio"   DOUBLE DEFAULT 0,
  "Fratio"   DOUBLE DEFAULT 0,
  "Npercent" SMALLINT DEFAULT 0
);

-- The day's direction split into meals 1..8; the nutrition direction steps
-- through as many rows as the day has meals, so all eight ship.
CREATE TABLE "12" (
  "Protein"     DOUBLE DEFAULT 0,
  "Carbo"       DOUBLE DEFAULT 0,
  "Fat"         DOUBLE DEFAULT 0,
  "Tcal"        DOUBLE DEFAULT 0,
  "SpecialMeal" SMALLINT DEFAULT 0
);
INSERT INTO "12" DEFAULT VALUES;
INSERT INTO "12" DEFAULT VALUES;
INSERT INTO "12" DEFAULT VALUES;
INSERT INTO "12" DEFAULT VALUES;
INSERT INTO "12" DEFAULT VALUES;
INSERT INTO "12" DEFAULT VALUES;
INSERT INTO "12" DEFAULT VALUES;
INSERT INTO "12" DEFAULT VALUES;

-- An aerobic direction per day; the analysis screen opens the table but
-- nothing fills it yet.
CREATE TABLE "13" (
  "Date"    DATETIME,
  "Kind"    TEXT,
  "Minutes" SMALLINT DEFAULT 0
);

-- The dates of no-training direction days.
CREATE TABLE "32" (
  "Date" DATETIME
);

-- The start of every day reads the row keys of the nutrition direction and
-- feedback; slim date indexes let it do so without reading every wide row.
-- The rows keep the order in which they were added.
CREATE INDEX "18 by Date" ON "18" ("Date");
CREATE INDEX "19 by Date" ON "19" ("Date");
