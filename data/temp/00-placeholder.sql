-- The settings row; the full schema and seed rows of this database follow in
-- the other scripts of this folder.
CREATE TABLE IF NOT EXISTS "27" ("Name" TEXT);
