// Small pictures the intake screens draw themselves where no picture file
// ships: the heart beside the pulse clock.
#pragma once

#include <QPixmap>

namespace zuv::intake {

// A red heart crossed by a pulse line, size pixels square.
QPixmap PulsePictogram(int size);

} // namespace zuv::intake
