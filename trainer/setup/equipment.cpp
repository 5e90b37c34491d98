// The gym equipment rule.
#include "trainer/setup/equipment.h"

#include "platform/basic/conversions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <string>

namespace zuv::setup {

namespace {

// Gives the text that a Tool field or an ID is compared by: null or empty gives an empty text, a
// string gives its own text, and any other value gives its shortest number text, so a numeric ID
// compares as number text.
std::string WithoutLeadingBlanks(const basic::Variant& value)
{
    if (value.isNullOrEmpty())
        return {};
    std::string text =
        value.type() == basic::VarType::String ? value.toString() : basic::ShortestNumberText(value.toDouble());
    // When the text is only blanks, find_first_not_of finds nothing and the whole text is erased,
    // so a blank Tool names nothing.
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
    return text;
}

} // namespace

bool NamesEquipment(const basic::Variant& tool, const basic::Variant& id)
{
    const std::string named = WithoutLeadingBlanks(tool);
    return !named.empty() && named == WithoutLeadingBlanks(id);
}

void SwitchOffExercisesWithMissingEquipment(db::Database& db)
{
    db::Recordset equipment = db.openRecordset("29");
    db::Recordset exercises = db.openRecordset("15");
    // With no pieces or no exercises the pass stops at once and nothing is written.
    if (equipment.recordCount() == 0 || exercises.recordCount() == 0)
        return;
    for (equipment.moveFirst(); !equipment.eof(); equipment.moveNext()) {
        // Only a NO switches anything off; any other value, nothing
        // included, is an item not answered yet.
        const basic::Variant answer = equipment.field("Can");
        if (answer.isNullOrEmpty() || answer.toDouble() != kEquipmentNo)
            continue;
        const basic::Variant id = equipment.field("ID");
        // The exercises are walked again from the first row for each piece answered no, so an
        // exercise needing two missing pieces is written twice.
        for (exercises.moveFirst(); !exercises.eof(); exercises.moveNext()) {
            if (NamesEquipment(exercises.field("Tool1"), id) || NamesEquipment(exercises.field("Tool2"), id)) {
                exercises.edit();
                exercises.setField("Can", int16_t(0));
                exercises.update();
            }
        }
    }
}

} // namespace zuv::setup
