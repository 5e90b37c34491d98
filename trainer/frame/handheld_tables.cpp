// Creation of the handheld tables.
#include "trainer/frame/handheld_tables.h"

#include "platform/db/database.h"
#include "trainer/frame/settings_rows.h"

#include <string>

namespace zuv::trainer {

using db::FieldType;

// In "111", Date is a Text field; in "181", Date is a Date field. The sets are S1–S3 and Sin1–Sin3
// as Single, and R1–R3 and Rin1–Rin3 as Integer.
std::vector<db::FieldDef> HandheldWorkoutFields()
{
    return {{"ID", FieldType::Integer},    {"ExNum", FieldType::Integer},   {"TName", FieldType::Text},
            {"TMethod", FieldType::Text},  {"S1", FieldType::Single},       {"S2", FieldType::Single},
            {"S3", FieldType::Single},     {"R1", FieldType::Integer},      {"R2", FieldType::Integer},
            {"R3", FieldType::Integer},    {"Sin1", FieldType::Single},     {"Sin2", FieldType::Single},
            {"Sin3", FieldType::Single},   {"Rin1", FieldType::Integer},    {"Rin2", FieldType::Integer},
            {"Rin3", FieldType::Integer},  {"TargetPart", FieldType::Text}, {"Tbetween", FieldType::Integer},
            {"MeasureW", FieldType::Text}, {"Date", FieldType::Text}};
}

std::vector<db::FieldDef> HandheldNutritionFields()
{
    // The table has 53 fields: four leading ones, then 24 meal fields (P1, C1, F1 … F8), then
    // Tcalin, then another 24 ending in "in".
    std::vector<db::FieldDef> fields{{"ID", FieldType::Integer},
                                     {"Date", FieldType::Date},
                                     {"Tcal", FieldType::Integer},
                                     {"Mtime", FieldType::Integer}};
    // Meal by meal: protein, carbohydrate, fat; first the direction, then
    // what the handheld's user entered.
    for (const std::string suffix : {"", "in"}) {
        // Tcalin goes just before the entered meal fields, so each half of the table starts with
        // its calorie total.
        if (suffix == "in")
            fields.push_back({"Tcalin", FieldType::Integer});
        for (int meal = 1; meal <= 8; ++meal) {
            for (const char nutrient : {'P', 'C', 'F'})
                fields.push_back({std::string(1, nutrient) + std::to_string(meal) + suffix, FieldType::Integer});
        }
    }
    return fields;
}

void CreateHandheldTables(db::Database& db, std::string_view backupFolder)
{
    // No tables are made for a backup folder path of 30 characters or fewer. Example: a path of 31
    // characters creates both tables.
    if (CharacterCount(backupFolder) <= 30)
        return;
    // An existing table makes the creation fail; it is left as it is.
    try {
        // Each table is created in its own try block, so "181" is still attempted when creating
        // "111" throws.
        db.createTable("111", HandheldWorkoutFields());
    } catch (const db::DbError&) {}
    try {
        db.createTable("181", HandheldNutritionFields());
    } catch (const db::DbError&) {}
}

} // namespace zuv::trainer
