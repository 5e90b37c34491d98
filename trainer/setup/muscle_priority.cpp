// The muscle priority list.
#include "trainer/setup/muscle_priority.h"

#include "platform/db/checked_field.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/frame/stored_fields.h"
#include "trainer/setup/shown_settings.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace zuv::setup {

namespace {

struct DisplayName {
    std::string_view rowName;
    std::string_view shown;
};
constexpr DisplayName kDisplayNames[] = {{"DeltF", "Delts"}, {"Fcalf", "Frontal Calf"}};
constexpr std::string_view kRearDeltoidRowName = "DeltR";

} // namespace

std::string PriorityListText(std::string_view rowName)
{
    for (const DisplayName& d : kDisplayNames) {
        if (d.rowName == rowName)
            return std::string(d.shown);
    }
    return std::string(rowName);
}

std::string RowNameOfListText(std::string_view listText)
{
    for (const DisplayName& d : kDisplayNames) {
        if (d.shown == listText)
            return std::string(d.rowName);
    }
    return std::string(listText);
}

std::vector<std::string> ListedMuscles(db::Database& db)
{
    // "q84" gives the groups in their priority order; whether each is
    // selected, and its place, are read where they are stored, so a damaged
    // Hit or Order is named by its row of "31", where it can be corrected.
    std::vector<std::string> ordered;
    db::Recordset priority = db.openRecordset("q84");
    if (priority.recordCount() > 0) {
        for (priority.moveFirst(); !priority.eof(); priority.moveNext())
            ordered.push_back(trainer::FieldText(priority.field("name")));
    }
    std::set<std::string> selected;
    db::Recordset rows = db.openRecordset("31");
    if (rows.recordCount() > 0) {
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            const std::string name = trainer::FieldText(rows.field("name"));
            // The rear deltoids' row is never listed, whatever it holds (the
            // selection stores it as 0). Any other Hit but 0 or 1 is refused:
            // left out, the group would lose its place when the list is
            // stored.
            if (name == kRearDeltoidRowName || std::find(ordered.begin(), ordered.end(), name) == ordered.end())
                continue;
            // "q84" lists the groups by their place; a damaged one would
            // list its group out of place, and storing that list would
            // rewrite every group's place from it.
            db::numberBy(rows, trainer::stored::kPriorityPlace);
            if (StoredTick(rows, "Hit"))
                selected.insert(name);
        }
    }
    std::vector<std::string> listed;
    for (const std::string& name : ordered) {
        if (selected.contains(name))
            listed.push_back(PriorityListText(name));
    }
    return listed;
}

void StorePriorityOrder(db::Database& db, const std::vector<std::string>& listTexts)
{
    db::Recordset rows = db.openRecordset("31");
    for (std::size_t i = 0; i < listTexts.size(); ++i) {
        const std::string name = RowNameOfListText(listTexts[i]);
        if (rows.recordCount() > 0) {
            rows.moveFirst();
            rows.findFirst("name = " + db::quoteCriteriaText(name));
        }
        if (rows.recordCount() == 0 || rows.noMatch())
            throw std::runtime_error("The muscle selection \"31\" has no row \"" + name + "\".");
        rows.edit();
        rows.setField("Order", int16_t(i));
        rows.update();
    }
}

void MoveListItem(std::vector<std::string>& items, int from, int to)
{
    const int n = int(items.size());
    if (from == to || from < 0 || to < 0 || from >= n || to >= n)
        return;
    std::string item = std::move(items[std::size_t(from)]);
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, std::move(item));
}

} // namespace zuv::setup
