-- The muscle order of a training day and the selected muscles.
--
-- The selection walks the muscle groups in the order of "q65" ("Balanced
-- Hit") or "q64" ("Optimized Hit") and stops once the day's exercise slots
-- are used up, so the order decides which groups a short day trains.
--
-- "Balanced Hit" (for two or fewer sessions a week: every session is a whole
-- body session) follows the full-body order strength coaches use: a leg
-- push, an upper-body push and an upper-body pull first (squat, bench,
-- pulldown), then the hip hinge and the overhead press, the rest of the back
-- and the hips; the arms after the big lifts that already tire them; calves,
-- shins, forearms and neck, the small muscles, late; the trunk stabilisers
-- (abs, obliques, spinal erectors) last, so they are fresh for every heavy
-- lift before them. Large before small, alternating lower and upper body.
--
-- "Optimized Hit" (for more than four sessions a week) puts the user's own
-- priority first: the groups the user ranked highest ("31".Order, set on the
-- muscle priority screen or by the sport's preset) are trained first in the
-- session, while the body is fresh (the priority principle); groups of equal
-- rank keep the balanced order. Groups still recovering from earlier days are
-- left out by the selection itself, so frequent sessions rotate through the
-- body on their own.
--
-- Every group has a row in both orders, the rear deltoids included.

-- One row per muscle group: its word, its number, and its place in the
-- balanced order. Nothing writes this table; the two queries read it.
CREATE TABLE "MuscleOrder" ("Mname" TEXT, "ID" SMALLINT, "Balanced" SMALLINT);
INSERT INTO "MuscleOrder" ("Mname", "ID", "Balanced") VALUES
  ('Quads', 15, 1),
  ('Pecs', 8, 2),
  ('Lat', 5, 3),
  ('Hams', 16, 4),
  ('DeltF', 3, 5),
  ('Backs', 6, 6),
  ('Glut', 14, 7),
  ('DeltR', 4, 8),
  ('Traps', 2, 9),
  ('Triceps', 10, 10),
  ('Biceps', 9, 11),
  ('Adds', 17, 12),
  ('Calf', 18, 13),
  ('FCalf', 19, 14),
  ('Forearm', 11, 15),
  ('Neck', 1, 16),
  ('Abs', 12, 17),
  ('Obliques', 13, 18),
  ('Erectors', 7, 19);

-- Each order carries its table's rowid as "_rowid" and the balanced place, so
-- a damaged row is named where a database tool finds it and a damaged place
-- is told rather than followed.
CREATE VIEW "q65" AS
SELECT rowid AS "_rowid", "Mname", "ID", "Balanced" FROM "MuscleOrder" ORDER BY "Balanced";

-- "31" names the frontal calf "Fcalf"; names are matched ignoring case. A
-- group whose "31" row has no Order comes after every ranked group.
CREATE VIEW "q64" AS
SELECT m.rowid AS "_rowid", m."Mname" AS "Mname", m."ID" AS "ID", m."Balanced" AS "Balanced"
FROM "MuscleOrder" AS m
LEFT JOIN "31" AS s ON s."name" = m."Mname" COLLATE NOCASE AND s."name" <> 'Option'
ORDER BY COALESCE(s."Order", 32767), m."Balanced";

-- The selected muscles: the nineteen muscle rows of "31" (not the "Option"
-- rows) in priority order, so the muscle priority screen lists the chosen
-- groups as currently ranked. The rear deltoids have no box of their own on
-- the muscle-selection screen, which always stores their Hit as 0 and marks
-- their exercises through the "Delts" box; they are therefore selected
-- exactly when the front and side deltoids are, or they could never be
-- trained.
-- Hit of the rear delts is worked out, not stored, so it has no column of
-- its own to be read back from; no screen writes Hit through this query.
CREATE VIEW "q84" AS
SELECT "31".rowid AS "_rowid", "ID", "name",
  CASE WHEN "name" = 'DeltR'
       THEN (SELECT f."Hit" FROM "31" AS f WHERE f."name" = 'DeltF')
       ELSE "Hit" END AS "Hit",
  "sports", "Order"
FROM "31"
WHERE "name" <> 'Option'
ORDER BY COALESCE("Order", 32767), "ID";
