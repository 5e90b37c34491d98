// The gym sheet's prescription and its copy into the handheld's work list.
#pragma once

#include "trainer/records/training_arithmetic.h"

namespace zuv::db {
class Database;
}
namespace zuv::training {
class PrescriptionNotices;
}

namespace zuv::sheets {

// The gym sheet's prescription: every set of the work list "11" from its
// weight step alone (the apparatus's base weight is not counted on the
// sheet), then the sets and rests copied row for row into the handheld's
// work list "111". Returns false when "111" has fewer rows than were
// prescribed; the rows it has are copied. The re-printed sheet keeps the
// weights uncut (WeightCut::None).
bool PrescribeGymSheet(db::Database& db, training::PrescriptionNotices& notices,
                       training::WeightCut cut = training::WeightCut::OneDecimal);

} // namespace zuv::sheets
