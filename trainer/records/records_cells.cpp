// Cells of the direction log and the training history; see records_cells.h.
#include "records_cells.h"

#include "platform/basic/errors.h"

namespace zuv::training {

bool isResultCell(std::string_view cell)
{
    return cell.find('/') != std::string_view::npos;
}

double cellNumber(std::string_view cell)
{
    try {
        return trainer::CellNumber(cell);
    } catch (const basic::OverflowError&) {
        return 0;
    }
}

bool isRestartMark(std::string_view cell)
{
    return cell.find('Y') != std::string_view::npos;
}

} // namespace zuv::training
