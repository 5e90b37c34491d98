-- Settings that every program of the suite shares: the one settings row,
-- the setup state, the set-method parameters and the nutrition limits.
-- Each of these tables holds exactly one row; programs read it as the first
-- row or as the last row, so a second row would split the settings.
-- Dates are stored as 'YYYY-MM-DD' text in DATETIME columns.

CREATE TABLE "27" (
  "Name"          TEXT,
  "Height"        TEXT,
  "BDate"         DATETIME,
  "FatRatio"      DOUBLE,
  "Sex"           TEXT,
  "LifeIntensity" SMALLINT,
  "TFreq"         SMALLINT,
  "Ttime"         SMALLINT,
  "BasicCal"      DOUBLE,
  "LMeasure"      TEXT,
  "WMeasure"      TEXT,
  "Tempmeasure"   TEXT,
  "QX"            SMALLINT,
  "Tmode"         SMALLINT,
  "Change"        SMALLINT,
  "MFreq"         SMALLINT,
  "Data"          TEXT
);
-- "Your Name" tells the launcher that the profile has not been entered yet;
-- it then asks for units and profile, which overwrite the values below.
-- Until then: metric units, gym training (QX 0), "Balanced Hit" (Tmode 0),
-- "Middle (recommended)" speed of change (Change 3), four meals a day.
-- BasicCal stays below 1000 so that the base calories come from the
-- profile until the user states a real daily intake. The route word is empty
-- (a normal start).
INSERT INTO "27" VALUES (
  'Your Name', '170', '1980-01-01', 0, 'Male', 1, 3, 3, 0,
  'cm', 'g', 'c', 0, 0, 3, 4, '');

-- Body-measurement names serve as settings here: Chest is the handheld's
-- HotSync backup folder, Biceps the handheld desktop folder, Thigh the
-- first-run marker.
CREATE TABLE "sokutei" (
  "Chest"  TEXT,
  "Biceps" TEXT,
  "Thigh"  TEXT
);
-- A folder text longer than 40 characters counts as not set, so both folders
-- start as an explanation of what to choose; the setup is not finished yet.
INSERT INTO "sokutei" VALUES (
  'Not set yet: choose the HotSync backup folder',
  'Not set yet: choose the handheld desktop folder',
  'NotYet');

-- Loads (% of the one-repetition maximum) and rests (seconds) of the four
-- gym set methods. Stored as text: the settings screens write the item of
-- their lists as it stands.
CREATE TABLE "md" (
  "StWt"     TEXT,
  "StRest"   TEXT,
  "PyWt1"    TEXT,
  "PyWt2"    TEXT,
  "PyWt3"    TEXT,
  "PyRest1"  TEXT,
  "RPWt"     TEXT,
  "RPRest"   TEXT,
  "DropWt1"  TEXT,
  "DropWt2"  TEXT,
  "DropWt3"  TEXT,
  "DropRest" TEXT
);
-- The values of the screens' "default" buttons: rising pyramid loads,
-- falling drop-set loads, each an item of its list.
INSERT INTO "md" VALUES (
  '70', '180', '60', '70', '80', '180', '80', '20', '80', '60', '40', '5');

-- Nutrition limits: lowest and highest daily calories, highest protein per
-- meal in grams, and a meal count carried through by the limits screen.
CREATE TABLE "bound" (
  "MiniC"    DOUBLE,
  "maxc"     DOUBLE,
  "MaxP"     DOUBLE,
  "MealTime" DOUBLE
);
-- 1200 kcal is a floor below which a training adult should not diet without
-- supervision; 4000 kcal covers a heavy athlete in a gain phase. 50 g is the
-- protein per meal that the limits screen names as its default. MealTime
-- follows the seed meal count of "27".
INSERT INTO "bound" VALUES (1200, 4000, 50, 4);
