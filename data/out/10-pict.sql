-- Muscle pictures per muscle name as the exercise selection passes it; the
-- two deltoid groups share the row "Delts". The fields hold picture file
-- names of the installation folder: the muscle highlighted on a dark body
-- (pic) and on a white ground (picWhite).
CREATE TABLE "pict" (
  "name"     TEXT,
  "pic"      TEXT,
  "picWhite" TEXT,
  "ID"       LONG
);
INSERT INTO "pict" VALUES ('Neck', 'muscle-neck.gif', 'muscle-neck-white.gif', 1);
INSERT INTO "pict" VALUES ('Traps', 'muscle-traps.gif', 'muscle-traps-white.gif', 2);
INSERT INTO "pict" VALUES ('Delts', 'muscle-delts.gif', 'muscle-delts-white.gif', 3);
INSERT INTO "pict" VALUES ('Lats', 'muscle-lats.gif', 'muscle-lats-white.gif', 4);
INSERT INTO "pict" VALUES ('Backs', 'muscle-backs.gif', 'muscle-backs-white.gif', 5);
INSERT INTO "pict" VALUES ('Erectors', 'muscle-erectors.gif', 'muscle-erectors-white.gif', 6);
INSERT INTO "pict" VALUES ('Pecs', 'muscle-pecs.gif', 'muscle-pecs-white.gif', 7);
INSERT INTO "pict" VALUES ('Biceps', 'muscle-biceps.gif', 'muscle-biceps-white.gif', 8);
INSERT INTO "pict" VALUES ('Triceps', 'muscle-triceps.gif', 'muscle-triceps-white.gif', 9);
INSERT INTO "pict" VALUES ('Forearm', 'muscle-forearm.gif', 'muscle-forearm-white.gif', 10);
INSERT INTO "pict" VALUES ('Abs', 'muscle-abs.gif', 'muscle-abs-white.gif', 11);
INSERT INTO "pict" VALUES ('Obliques', 'muscle-obliques.gif', 'muscle-obliques-white.gif', 12);
INSERT INTO "pict" VALUES ('Gluts', 'muscle-gluts.gif', 'muscle-gluts-white.gif', 13);
INSERT INTO "pict" VALUES ('Quads', 'muscle-quads.gif', 'muscle-quads-white.gif', 14);
INSERT INTO "pict" VALUES ('Hamstrings', 'muscle-hamstrings.gif', 'muscle-hamstrings-white.gif', 15);
INSERT INTO "pict" VALUES ('Adductors', 'muscle-adductors.gif', 'muscle-adductors-white.gif', 16);
INSERT INTO "pict" VALUES ('Calf', 'muscle-calf.gif', 'muscle-calf-white.gif', 17);
INSERT INTO "pict" VALUES ('Frontal Calf', 'muscle-frontal-calf.gif', 'muscle-frontal-calf-white.gif', 18);
