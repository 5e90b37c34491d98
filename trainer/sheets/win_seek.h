// The two handheld folder choosers, small modal windows alike but for their
// texts, the test that enables OK and what they write: WinSeek chooses the
// HotSync backup folder (the import reads the handheld's backups there),
// WinSeek2 the install folder (the export places its files there). OK
// stores the folder in the first row of "sokutei" of the working copy and
// in the run's variable; Cancel stores nothing.
#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>
#include <string>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace zuv::ui {
class MessageBoxes;
}
namespace zuv::trainer {
struct RunState;
}

namespace zuv::sheets {

class FolderChooser : public QDialog {
    Q_OBJECT

public:
    // The folder a chooser looks at.
    QString folder() const { return folder_; }
    // Shows the folder in the folder list, as a click on it does.
    void showFolder(const QString& path);

protected:
    struct Texts {
        QString banner;
        QStringList hints;
    };
    FolderChooser(trainer::RunState& run, ui::MessageBoxes& messages, const Texts& texts, const char* field,
                  std::string& variable, std::function<bool(const QString&)> qualifies, QWidget* parent);

private:
    void folderChanged(const QString& path);
    void confirm();

    trainer::RunState& run_;
    ui::MessageBoxes& messages_;
    const char* field_;
    std::string& variable_;
    std::function<bool(const QString&)> qualifies_;
    QString folder_;
    QComboBox* drvList_;
    QTreeView* dirList_;
    QFileSystemModel* folders_;
    QLabel* lblFolder_;
    QPushButton* cmdExit_;
};

// The HotSync backup folder: OK only on a folder named "Backup".
class WinSeek : public FolderChooser {
    Q_OBJECT

public:
    WinSeek(trainer::RunState& run, ui::MessageBoxes& messages, QWidget* parent = nullptr);
};

// The install folder: OK on any folder the user may write into.
class WinSeek2 : public FolderChooser {
    Q_OBJECT

public:
    WinSeek2(trainer::RunState& run, ui::MessageBoxes& messages, QWidget* parent = nullptr);
};

} // namespace zuv::sheets
