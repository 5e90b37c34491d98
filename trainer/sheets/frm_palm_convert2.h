// The import dialog frmPalmConvert2 ("Palm to ZUV"): brings what was entered
// on the handheld back into the feedback screen that is up. On a training
// page it copies the HotSync backup of train.pdb, has the handheld-database
// component read it into "PalmTemp" and sets off the training feedback
// screen's import (in Floorly mode it reads no file and only sets off the
// Floorly feedback screen's import); on a nutrition page it does the same
// with nutri.pdb and fills the nutrition feedback's boxes itself. A backup
// of another day is reported and nothing is taken from it. Its one button,
// Convert, is the way out.
#pragma once

#include "trainer/sheets/handheld_files.h"

#include <QDialog>

#include <filesystem>
#include <optional>

class QPushButton;

namespace zuv::ui {
class ScreenHost;
class Screen;
} // namespace zuv::ui
namespace zuv::trainer {
struct RunState;
}

namespace zuv::sheets {

class frmPalmConvert2 : public QDialog {
    Q_OBJECT

public:
    frmPalmConvert2(trainer::RunState& run, ui::ScreenHost& host, const QString& sheetKind, QWidget* parent = nullptr);
    // The backup's copy goes with the dialog, whatever became of it: once
    // Convert has read it into "PalmTemp" nothing reads it again, and a
    // refused one must not stay in the work folder.
    ~frmPalmConvert2() override;

    // The load steps: the old "PalmTemp" goes, and the page's backup is
    // copied into the work folder. False when a message has already said
    // why nothing can be taken (no backup to copy, no screen to take the
    // results): the dialog is then not shown, as its Convert could only
    // say so again.
    bool load();

private:
    bool loadTraining();
    bool loadNutrition();
    // Copies the page's HotSync backup into the work folder; says so and
    // gives false when it cannot, a work folder without room first.
    bool copyBackup(HandheldFile file);
    void convert();
    bool readIntoPalmTemp(HandheldFile file);
    void importNutrition();
    // The screen of that name when it is up.
    ui::Screen* openScreen(const QString& name) const;
    void switchOnImport(const QString& screen);

    trainer::RunState& run_;
    ui::ScreenHost& host_;
    QString sheetKind_;
    std::filesystem::path workFolder_;
    std::optional<HandheldFile> copied_; // the backup copied at load
    QString notCopied_;                  // why none was, to say again when Convert has nothing to read
    QPushButton* cmdOK_;
};

} // namespace zuv::sheets
