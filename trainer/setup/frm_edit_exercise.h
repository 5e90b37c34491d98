// The exercise catalogue editor: the exercises of "15" as a list and the
// current one in detail with its picture; the user switches exercises on or
// off, chooses their set methods, weight unit and step, and corrects the
// estimated one-repetition maximum. Changes are stored when another
// exercise becomes current and when the screen closes, which also sets each
// exercise's set method back to the first one it allows.
#pragma once

#include "platform/ui/screen.h"
#include "trainer/setup/catalogue_editor.h"
#include "trainer/setup/wizard_screens.h"

#include <array>
#include <string_view>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zuv::ui {
class PictureView;
}

namespace zuv::setup {

class frmEditExercise : public ui::Screen {
    Q_OBJECT

public:
    explicit frmEditExercise(ScreenSeat seat);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void readCatalogue();
    void makeCurrent(int index);
    void showExercise();
    // Stores the shown exercise's changes; false (having said why) when its
    // boxes hold what cannot be stored, or the row could not be written,
    // which `retry` (the way the user took) tries again.
    bool storeCurrent(std::string_view retry);
    // The same, with a row that could not be written thrown as an
    // UnstoredChange.
    bool storeShown();
    void chooseValidity(bool valid);
    void changeUnit(bool toPounds);
    void stepEdited();
    void forward();
    EditedExercise* current();

    ScreenSeat seat_;
    std::vector<EditedExercise> exercises_;
    int current_ = -1;
    bool changed_ = false;
    // Which boxes the user changed since the exercise was shown: only
    // those are checked, what was stored stays as it was.
    bool stepTyped_ = false;
    bool maximumTyped_ = false;
    bool filling_ = false;
    bool loaded_ = false;
    QString readProblem_;

    QTableWidget* dbGrid1_;
    QLabel* lblData1_;
    QLabel* lblId_;
    QLabel* lblExName_;
    QLabel* label2_;
    ui::PictureView* browser_;
    std::array<QRadioButton*, 2> option1_{};
    std::array<QRadioButton*, 2> opMeasure_{};
    std::array<QCheckBox*, kAllowedSetCount> check2_{};
    std::array<QLabel*, 2> lblMeasure_{};
    QLineEdit* text1_;
    QLineEdit* text2_;
    QGroupBox* frame2_;
    QGroupBox* frame3_;
    QGroupBox* frame4_;
    QGroupBox* frame5_;
};

} // namespace zuv::setup
