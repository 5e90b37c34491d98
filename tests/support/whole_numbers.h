// Whether every number a screen's labels show can be read whole: a label
// too narrow for its number drops digits at one end (its start, when the
// label is right-aligned), and a fitted text that ends in "..." has lost
// digits at its end. Either way the user reads another number than the one
// stored, without a word. Part of the readable-text walk.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace zuv::test {

// One line per visible label that cuts a number it shows: the screen, the
// label's name, its text and what is cut.
QStringList LabelsCuttingNumbers(QWidget& screen, const QString& screenName);

} // namespace zuv::test
