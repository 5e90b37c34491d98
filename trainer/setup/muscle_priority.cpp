// The muscle priority list.
#include "trainer/setup/muscle_priority.h"

#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "trainer/frame/settings_rows.h"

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
    std::vector<std::string> listed;
    db::Recordset rows = db.openRecordset("q84");
    if (rows.recordCount() == 0)
        return listed;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const std::string name = trainer::FieldText(rows.field("name"));
        const basic::Variant hit = rows.field("Hit");
        if (name == kRearDeltoidRowName || hit.numberOrZero() != 1)
            continue;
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
