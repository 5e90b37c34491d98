// The two handheld folder choosers, small modal windows alike but for their
// texts, the test that enables OK and what they write: the backup-folder
// chooser takes the HotSync backup folder (the import reads the handheld's
// backups there), the install-folder chooser the install folder (the export
// places its files there). OK stores the folder in the first row of
// "sokutei" of the chooser's database; Cancel stores nothing.
//
// WinSeek and WinSeek2 are the main program's: they open in the stored
// folder, store into the file the sheets' seat names and hand the folder to
// the run. WinSeekSolo and WinSeek2Solo stand alone (the handheld folders
// tool, the re-print tool's export): they open in the folder their program
// was started from, never in a stored one, store into the database file they
// are given, and the install-folder one confirms the setting in a message.
#pragma once

#include "trainer/frame/day_failure.h"

#include <QDialog>
#include <QPersistentModelIndex>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class QAbstractFileIconProvider;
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
    ~FolderChooser() override;

    // The folder a chooser looks at.
    QString folder() const { return folder_; }
    // Shows the folder in the folder list, as a click on it does.
    void showFolder(const QString& path);
    // The folder OK stored, as the database holds it, or kept unstored for
    // this run; empty before.
    const std::string& chosen() const { return chosen_; }
    // Whether OK stored the folder.
    bool stored() const { return stored_; }

    // What makes one chooser: its texts, the "sokutei" field it stores into
    // and the rule that enables OK.
    struct Kind {
        QString banner;
        QStringList hints;
        const char* field;
        bool (*qualifies)(const QString& path);
    };

protected:
    // Opens in the start folder, expanded down to it, with it selected and
    // in view. With a dayInstallation, OK stores nothing while that
    // installation's main program runs, and says why.
    FolderChooser(std::filesystem::path database, ui::MessageBoxes& messages, const Kind& kind,
                  const std::filesystem::path& start, QWidget* parent, std::filesystem::path dayInstallation = {});

    void showEvent(QShowEvent* event) override;
    // Cancel and the close box: a folder OK could not store is told as not
    // stored.
    void reject() override;

    ui::MessageBoxes& messages_;

private:
    void folderChanged(const QString& path);
    void keepShownInView();
    void lookedElsewhere();
    void confirm();
    QString whyNotStored() const;
    // The advice for the file the chooser writes.
    trainer::FailureAdvice failureAdvice() const;

    std::filesystem::path database_;
    std::filesystem::path dayInstallation_;
    const Kind& kind_;
    std::string chosen_;
    bool stored_ = false;
    // The folder OK could not store, if any.
    QString unstored_;
    QString folder_;
    // The folder showFolder put in view, kept there through every change of
    // the rows around it; none once the user looks elsewhere. Its path finds
    // it again after the model starts anew.
    QPersistentModelIndex shown_;
    QString shownPath_;
    std::unique_ptr<QAbstractFileIconProvider> icons_;
    QComboBox* drvList_;
    QTreeView* dirList_;
    QFileSystemModel* folders_;
    QLabel* lblFolder_;
    QPushButton* cmdExit_;
};

// The HotSync backup folder: OK only on a folder named "Backup".
extern const FolderChooser::Kind kBackupFolderChooser;
// The install folder: OK on any folder the user may write into.
extern const FolderChooser::Kind kInstallFolderChooser;

class WinSeek : public FolderChooser {
    Q_OBJECT

public:
    WinSeek(trainer::RunState& run, ui::MessageBoxes& messages, QWidget* parent = nullptr);
};

class WinSeek2 : public FolderChooser {
    Q_OBJECT

public:
    WinSeek2(trainer::RunState& run, ui::MessageBoxes& messages, QWidget* parent = nullptr);
};

class WinSeekSolo : public FolderChooser {
    Q_OBJECT

public:
    WinSeekSolo(std::filesystem::path database, const std::filesystem::path& startFolder, ui::MessageBoxes& messages,
                QWidget* parent = nullptr);
};

// Says "Setting for Palm has been done." once the folder is stored.
class WinSeek2Solo : public FolderChooser {
    Q_OBJECT

public:
    WinSeek2Solo(std::filesystem::path database, const std::filesystem::path& startFolder, ui::MessageBoxes& messages,
                 QWidget* parent = nullptr, std::filesystem::path dayInstallation = {});
};

} // namespace zuv::sheets
