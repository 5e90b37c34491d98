// The export dialog frmPalmConvert ("ZUV to Palm"): writes the day's
// handheld work list "111" and nutrition direction "181" of the sheets' file
// as train.pdb and nutri.pdb through the handheld-database component (a
// Floorly day its nutrition direction alone), places them in the install
// folder the user chose, tells where they are, and starts the install
// command of the settings store when one is set. A file that cannot be
// written, or placed, is told in one box, the cause first, and nothing is
// handed over; where the install folder cannot take the files, the box
// offers to choose another. Its one button, Convert, is the way out.
#pragma once

#include "palm_db.h"
#include "trainer/sheets/handheld_files.h"

#include <QDialog>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <vector>

class QPushButton;

namespace zuv::ui {
class ScreenHost;
}
namespace zuv::trainer {
struct RunState;
}

namespace zuv::sheets {

// The settings store's install command (section "Handheld", key
// "InstallCommand"): a program, by its full path, that takes the paths of
// the two files as its arguments. Empty when none is set.
std::filesystem::path HandheldInstallCommand();

class frmPalmConvert : public QDialog {
    Q_OBJECT

public:
    frmPalmConvert(trainer::RunState& run, ui::ScreenHost& host, QWidget* parent = nullptr);

    // The load steps: the install folder must be set, through its chooser
    // when it is not. False (after saying so) when it stays unset; the
    // dialog is then not shown.
    bool load();

private:
    // The install folder's chooser of the seat; a confirmed folder becomes
    // the run's. True when a folder was confirmed.
    bool chooseInstallFolder();
    void convert();
    // Writes the file in the work folder; its failure, where it fails.
    std::optional<handheld::PalmDB::Failure> exportTable(HandheldFile file);
    // Takes the files out of the install folder, where an earlier send left them.
    static void withdraw(const std::filesystem::path& installFolder, std::initializer_list<HandheldFile> files);
    // Places the written files in the install folder and says so. Where
    // the folder cannot take them, says why and offers to choose another.
    void handOver(std::filesystem::path installFolder, const std::filesystem::path& workFolder,
                  const std::vector<HandheldFile>& sent);
    // Starts the settings store's install command, if one is set, on the
    // placed files; says what became of it.
    QString startInstallCommand(const std::filesystem::path& installFolder,
                                const std::vector<std::filesystem::path>& files);
    void showPageButton();

    trainer::RunState& run_;
    ui::ScreenHost& host_;
    QPushButton* cmdOut_;
};

} // namespace zuv::sheets
