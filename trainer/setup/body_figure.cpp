// The body figure and the places of the muscle boxes on it.
#include "trainer/setup/body_figure.h"

#include "trainer/setup/muscle_selection.h"
#include "trainer/setup/wizard_screens.h"

#include <QLabel>

#include <array>

namespace zuv::setup {

namespace {

// Top left corner of each box's control on the figure, in the picture's
// pixels, in box order: beside or on its muscle, clear of its neighbours.
constexpr std::array<QPoint, kMuscleBoxCount> kPlaces = {{
    {140, 60},  // Neck
    {332, 86},  // Traps
    {14, 96},   // Delts
    {326, 166}, // Lat
    {380, 120}, // Backs
    {344, 204}, // Erectors
    {94, 118},  // Pecs
    {168, 146}, // Biceps
    {398, 144}, // Triceps
    {2, 230},   // Forearms
    {100, 176}, // Abs
    {136, 208}, // Obliques
    {346, 260}, // Gluts
    {46, 330},  // Quads
    {350, 330}, // Hams
    {104, 290}, // Adductors
    {344, 424}, // Calf
    {80, 440},  // Frontal Calf
}};

} // namespace

QLabel* MakeBodyFigure(QWidget* parent, const std::filesystem::path& installationFolder, int leftTwips, int topTwips)
{
    return MakeSetupPicture(parent, QStringLiteral("Image1"), installationFolder / "bodymap.gif", leftTwips, topTwips);
}

void PlaceOnFigure(const QLabel* figure, QWidget* control, int boxIndex)
{
    control->move(figure->pos() + kPlaces[std::size_t(boxIndex)]);
    control->raise();
}

int FigureBoxOfCaption(const QString& caption)
{
    for (int i = 0; i < kMuscleBoxCount; ++i) {
        if (QString::fromUtf8(MuscleBoxTable()[std::size_t(i)].caption.data(),
                              qsizetype(MuscleBoxTable()[std::size_t(i)].caption.size())) == caption)
            return i;
    }
    return -1;
}

} // namespace zuv::setup
