-- The food list of the nutrition sheet: everyday foods with their protein,
-- carbohydrate and fat in grams per unit, from standard food-composition
-- tables (rounded to one decimal). The sheet reads them through the stored
-- query "MListQ" and filters on the day each food was last taken.
CREATE TABLE "Food" (
  "ID"      LONG,
  "Name"    TEXT,
  "Unit"    TEXT,
  "Protein" DOUBLE,
  "Carbo"   DOUBLE,
  "Fat"     DOUBLE,
  "Recent"  DATETIME
);

-- "Recent" is the day the food was last eaten. The shipped days are those of
-- a sample diet ending in mid-December 2026: staples within the last week,
-- others within the month or the year, a few foods eaten longer ago, so each
-- period of the sheet lists more than the shorter one before it. A new
-- installation folder gets the sample moved to end the day before it is laid
-- out (data/lay-out/ml.sql.in).
INSERT INTO "Food" VALUES ( 1, 'Chicken breast, skinless, roasted', '100 g',             31.0,  0.0,  3.6, '2026-12-13');
INSERT INTO "Food" VALUES ( 2, 'Turkey breast, roasted',           '100 g',             29.0,  0.0,  1.0, '2026-10-03');
INSERT INTO "Food" VALUES ( 3, 'Beef, ground 90% lean, cooked',    '100 g',             26.0,  0.0, 11.0, '2026-11-25');
INSERT INTO "Food" VALUES ( 4, 'Pork loin, roasted',               '100 g',             27.3,  0.0,  7.0, '2026-09-12');
INSERT INTO "Food" VALUES ( 5, 'Salmon, baked',                    '100 g',             22.1,  0.0, 12.4, '2026-12-04');
INSERT INTO "Food" VALUES ( 6, 'Mackerel, baked',                  '100 g',             23.9,  0.0, 17.8, '2025-11-08');
INSERT INTO "Food" VALUES ( 7, 'Tuna, canned in water, drained',   '100 g',             23.6,  0.0,  0.8, '2026-08-21');
INSERT INTO "Food" VALUES ( 8, 'Shrimp, boiled',                   '100 g',             24.0,  0.2,  0.3, '2025-08-16');
INSERT INTO "Food" VALUES ( 9, 'Egg, whole',                       '1 large (50 g)',     6.3,  0.4,  4.8, '2026-12-13');
INSERT INTO "Food" VALUES (10, 'Egg white',                        '1 large (33 g)',     3.6,  0.2,  0.1, '2025-05-03');
INSERT INTO "Food" VALUES (11, 'Tofu, firm',                       '100 g',             17.3,  2.8,  8.7, '2026-11-14');
INSERT INTO "Food" VALUES (12, 'Natto',                            '1 pack (50 g)',      8.3,  6.1,  5.0, '2026-07-05');
INSERT INTO "Food" VALUES (13, 'Lentils, boiled',                  '1 cup (198 g)',     17.9, 39.9,  0.8, '2024-11-23');
INSERT INTO "Food" VALUES (14, 'Black beans, boiled',              '1 cup (172 g)',     15.2, 40.8,  0.9, '2024-06-08');
INSERT INTO "Food" VALUES (15, 'Milk, whole',                      '1 cup (244 g)',      7.7, 11.7,  7.9, '2026-12-11');
INSERT INTO "Food" VALUES (16, 'Milk, skim',                       '1 cup (245 g)',      8.3, 12.2,  0.2, '2026-06-14');
INSERT INTO "Food" VALUES (17, 'Greek yogurt, plain, nonfat',      '1 cup (170 g)',     17.3,  6.1,  0.7, '2026-12-02');
INSERT INTO "Food" VALUES (18, 'Cottage cheese, 2% fat',           '100 g',             11.8,  3.7,  2.3, '2026-05-30');
INSERT INTO "Food" VALUES (19, 'Cheddar cheese',                   '1 slice (28 g)',     7.0,  0.4,  9.3, '2026-04-18');
INSERT INTO "Food" VALUES (20, 'Whey protein powder',              '1 scoop (30 g)',    24.0,  2.0,  1.5, '2026-12-09');
INSERT INTO "Food" VALUES (21, 'Oats, rolled, dry',                '40 g',               5.3, 27.0,  2.6, '2026-12-12');
INSERT INTO "Food" VALUES (22, 'White rice, cooked',               '1 cup (158 g)',      4.3, 44.5,  0.4, '2026-12-10');
INSERT INTO "Food" VALUES (23, 'Brown rice, cooked',               '1 cup (195 g)',      5.5, 45.8,  1.8, '2026-03-07');
INSERT INTO "Food" VALUES (24, 'Pasta, cooked',                    '1 cup (140 g)',      8.1, 43.2,  1.3, '2026-11-20');
INSERT INTO "Food" VALUES (25, 'Whole-wheat bread',                '1 slice (28 g)',     3.6, 12.0,  1.1, '2026-12-08');
INSERT INTO "Food" VALUES (26, 'White bread',                      '1 slice (25 g)',     2.3, 12.7,  0.8, '2023-09-30');
INSERT INTO "Food" VALUES (27, 'Potato, baked with skin',          '1 medium (173 g)',   4.3, 36.6,  0.2, '2026-11-17');
INSERT INTO "Food" VALUES (28, 'Sweet potato, baked',              '1 medium (114 g)',   2.3, 23.6,  0.2, '2026-02-14');
INSERT INTO "Food" VALUES (29, 'Corn flakes',                      '30 g',               2.0, 25.0,  0.1, '2023-02-11');
INSERT INTO "Food" VALUES (30, 'Banana',                           '1 medium (118 g)',   1.3, 27.0,  0.4, '2026-12-12');
INSERT INTO "Food" VALUES (31, 'Apple',                            '1 medium (182 g)',   0.5, 25.1,  0.3, '2026-11-22');
INSERT INTO "Food" VALUES (32, 'Orange',                           '1 medium (131 g)',   1.2, 15.4,  0.2, '2026-01-24');
INSERT INTO "Food" VALUES (33, 'Orange juice',                     '1 cup (248 g)',      1.7, 25.8,  0.5, '2024-01-20');
INSERT INTO "Food" VALUES (34, 'Broccoli, boiled',                 '1 cup (156 g)',      3.7, 11.2,  0.6, '2026-12-07');
INSERT INTO "Food" VALUES (35, 'Spinach, raw',                     '1 cup (30 g)',       0.9,  1.1,  0.1, '2026-10-25');
INSERT INTO "Food" VALUES (36, 'Avocado',                          '1/2 fruit (100 g)',  2.0,  8.5, 14.7, '2025-03-22');
INSERT INTO "Food" VALUES (37, 'Almonds',                          '28 g',               6.0,  6.1, 14.2, '2026-11-30');
INSERT INTO "Food" VALUES (38, 'Peanut butter',                    '2 tbsp (32 g)',      7.0,  7.7, 16.4, '2026-11-01');
INSERT INTO "Food" VALUES (39, 'Olive oil',                        '1 tbsp (13.5 g)',    0.0,  0.0, 13.5, '2026-11-28');
INSERT INTO "Food" VALUES (40, 'Butter',                           '1 tbsp (14 g)',      0.1,  0.0, 11.5, '2022-12-03');

-- The list as the nutrition sheet shows it: alphabetical, one row per food.
CREATE VIEW "MListQ" AS
  SELECT "Name", "Unit", "Protein", "Carbo", "Fat", "Recent"
  FROM "Food"
  ORDER BY "Name";
