// The body figure of the setup screens (bodymap.gif: front view left, back
// view right) and where the control of each muscle box sits on it, so the
// muscle selection, the priority labels and the recovery days all stand on
// their muscles in the same places.
#pragma once

#include <QString>

#include <filesystem>

class QLabel;
class QWidget;

namespace zuv::setup {

// The figure at natural size with its top left corner at (left, top) in
// twips; the picture is taken from the installation folder.
QLabel* MakeBodyFigure(QWidget* parent, const std::filesystem::path& installationFolder, int leftTwips, int topTwips);

// Moves a muscle box's control (box index 0..17 in the muscle selection's
// order) onto its muscle on the figure.
void PlaceOnFigure(const QLabel* figure, QWidget* control, int boxIndex);

// The box index of a muscle box's caption ("Forearms", "Frontal Calf"), -1
// for none.
int FigureBoxOfCaption(const QString& caption);

} // namespace zuv::setup
