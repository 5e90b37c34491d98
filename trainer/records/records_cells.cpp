// Cells of the direction log and the training history; see records_cells.h.
#include "records_cells.h"

#include "platform/basic/conversions.h"
#include "platform/basic/errors.h"

namespace zuv::training {

std::string cellNumberText(float value)
{
    return basic::Str(value);
}

std::string historyCell(float result, std::string_view setMethod)
{
    if (result == 0)
        return std::string(kNotDoneCell);
    return cellNumberText(result) + "/" + std::string(setMethod);
}

bool isResultCell(std::string_view cell)
{
    return cell.find('/') != std::string_view::npos;
}

double cellNumber(std::string_view cell)
{
    try {
        return basic::Val(cell.substr(0, cell.find('/')));
    } catch (const basic::OverflowError&) {
        // A hand-edited cell must not stop a booking or a chart.
        return 0;
    }
}

bool isRestartMark(std::string_view cell)
{
    return cell.find('Y') != std::string_view::npos;
}

} // namespace zuv::training
