// The handheld folder choosers.
#include "trainer/sheets/win_seek.h"

#include "platform/db/database.h"
#include "platform/system/settings_tools.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/screen.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/run_state.h"
#include "trainer/sheets/handheld_folders.h"
#include "trainer/sheets/sheet_look.h"
#include "trainer/sheets/sheet_seat.h"

#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTreeView>
#include <QVBoxLayout>

#include <stdexcept>

namespace zuv::sheets {

namespace {

QString pathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

QLabel* heading(const QString& name, const QString& caption)
{
    auto* label = ui::named(new ui::Label(caption), name);
    label->setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    return label;
}

// The folder list's icons and types. The list shows folders alone, by
// name: a file's icon and type, which the file system model works out for
// every file of a folder it reads from the type of its content, are never
// shown, and working them out is most of the reading.
class FolderIcons final : public QAbstractFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        return info.isDir() ? QAbstractFileIconProvider::icon(info) : QIcon();
    }
    QString type(const QFileInfo& info) const override
    {
        return info.isDir() ? QAbstractFileIconProvider::type(info) : QString();
    }
};

} // namespace

FolderChooser::FolderChooser(std::filesystem::path database, ui::MessageBoxes& messages, const Kind& kind,
                             const std::filesystem::path& start, QWidget* parent, std::filesystem::path dayInstallation)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), messages_(messages),
      database_(std::move(database)), dayInstallation_(std::move(dayInstallation)), kind_(kind),
      icons_(std::make_unique<FolderIcons>())
{
    setWindowTitle(QStringLiteral("Palm's setting"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* layout = new QVBoxLayout(this);
    // A fixed dialog border: the window keeps the size its contents ask for,
    // and so offers nothing to maximise.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* banner = ui::named(new ui::Label(kind.banner), "Label1", 0);
    banner->setWordWrap(true);
    banner->setAutoFillBackground(true);
    banner->setMargin(8);
    banner->setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    QPalette navy = banner->palette();
    navy.setColor(QPalette::Window, kSheetNavy);
    navy.setColor(QPalette::WindowText, Qt::white);
    banner->setPalette(navy);
    layout->addWidget(banner);
    for (int i = 0; i < kind.hints.size(); ++i) {
        auto* hint = ui::named(new ui::Label(kind.hints[i]), "lblHint", i);
        // The hints are the program's own words, some with their own bold.
        hint->setTextFormat(Qt::RichText);
        hint->setWordWrap(true);
        hint->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(hint);
    }

    layout->addWidget(heading(QStringLiteral("lblDrive"), QStringLiteral("1: Drive")));
    // One file system, one drive: its root.
    drvList_ = ui::named(new QComboBox, "drvList");
    drvList_->addItem(QStringLiteral("/"));
    layout->addWidget(drvList_);

    layout->addWidget(heading(QStringLiteral("lblFolderList"), QStringLiteral("2: Folder")));
    folders_ = new QFileSystemModel(this);
    folders_->setIconProvider(icons_.get());
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    folders_->setRootPath(QStringLiteral("/"));
    dirList_ = ui::named(new QTreeView, "dirList");
    dirList_->setModel(folders_);
    dirList_->setRootIndex(folders_->index(QStringLiteral("/")));
    for (int column = 1; column < folders_->columnCount(); ++column)
        dirList_->hideColumn(column);
    dirList_->header()->hide();
    dirList_->setMinimumSize(420, 260);
    layout->addWidget(dirList_, 1);
    lblFolder_ = ui::named(new ui::Label, "lblFolder");
    lblFolder_->setWordWrap(true);
    lblFolder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblFolder_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdExit_ = ui::named(new QPushButton(QStringLiteral("OK")), "cmdExit");
    cmdExit_->setEnabled(false);
    cmdExit_->setDefault(true);
    auto* cmdCancel = ui::named(new QPushButton(QStringLiteral("Cancel")), "cmdCancel");
    buttons->addWidget(cmdExit_);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    connect(dirList_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (shown_ != current)
            lookedElsewhere();
        folderChanged(folders_->filePath(current));
    });
    // The folders are read and sorted in the background, and other programs
    // make and remove folders beside the shown one while the chooser is open:
    // each change of the rows may move it, and it stays in view until the
    // user looks elsewhere. The list takes each change in first (it was
    // connected to the model before), and the scroll lays it out at once, so
    // the folder is never drawn out of view in between.
    const auto keep = [this] { keepShownInView(); };
    connect(folders_, &QFileSystemModel::directoryLoaded, this, keep);
    connect(folders_, &QAbstractItemModel::rowsInserted, this, keep);
    connect(folders_, &QAbstractItemModel::rowsRemoved, this, keep);
    connect(folders_, &QAbstractItemModel::rowsMoved, this, keep);
    connect(folders_, &QAbstractItemModel::layoutChanged, this, keep);
    // A model that starts anew has forgotten which folders were open.
    connect(folders_, &QAbstractItemModel::modelReset, this, [this] {
        if (!shownPath_.isEmpty())
            showFolder(shownPath_);
    });
    // A scroll of the user's own (the bar, its arrows, the wheel) and a
    // folder closed are looking elsewhere.
    connect(dirList_->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { lookedElsewhere(); });
    connect(dirList_, &QTreeView::collapsed, this, [this] { lookedElsewhere(); });
    connect(cmdExit_, &QPushButton::clicked, this, [this] { confirm(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    showFolder(pathText(start));
}

FolderChooser::~FolderChooser()
{
    // The model asks for icons on a reading thread of its own until it ends.
    delete folders_;
}

void FolderChooser::showFolder(const QString& path)
{
    const QModelIndex index = folders_->index(path);
    if (!index.isValid())
        return;
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
        dirList_->expand(above);
    shown_ = index;
    shownPath_ = folders_->filePath(index);
    dirList_->setCurrentIndex(index);
    dirList_->expand(index);
    keepShownInView();
    // The list reports the change itself, but not when the folder was
    // current already; the OK test runs in any case.
    folderChanged(folders_->filePath(index));
}

void FolderChooser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only now has the list its real height.
    keepShownInView();
}

void FolderChooser::keepShownInView()
{
    // The row is followed through the changes, never looked up by its path:
    // a look-up adds rows of its own while the model tells of a change.
    if (shown_.isValid())
        dirList_->scrollTo(shown_, QAbstractItemView::PositionAtCenter);
}

void FolderChooser::lookedElsewhere()
{
    shown_ = QPersistentModelIndex();
    shownPath_.clear();
}

void FolderChooser::folderChanged(const QString& path)
{
    folder_ = path;
    lblFolder_->setText(path);
    cmdExit_->setEnabled(kind_.qualifies(path));
}

void FolderChooser::confirm()
{
    if (!kind_.qualifies(folder_))
        return;
    const std::string chosen = folder_.toStdString();
    if (const QString why = whyNotStored(); !why.isEmpty()) {
        messages_.inform(why);
        chosen_ = chosen;
        accept();
        return;
    }
    try {
        db::Database db = db::Database::open(database_);
        db::Recordset setup = db.openRecordset("sokutei");
        if (setup.recordCount() == 0)
            throw std::runtime_error("The settings table \"sokutei\" has no row.");
        setup.moveFirst();
        setup.edit();
        setup.setField(kind_.field, chosen);
        setup.update();
        chosen_ = setup.field(kind_.field).toString();
        stored_ = true;
    } catch (const std::exception& e) {
        // The chooser stays with the folder chosen, and OK tries again.
        unstored_ = folder_;
        messages_.inform(
            QString::fromStdString(trainer::FailureMessage(
                "The folder could not be stored; it stays chosen in this window.", e, failureAdvice(), "click [OK]")),
            {}, ui::BoxIcon::Critical);
        return;
    }
    accept();
}

trainer::FailureAdvice FolderChooser::failureAdvice() const
{
    // The day's chooser writes the working copy; the stand-alone ones, and
    // the re-print tool's, write temp.mdb itself.
    return database_.filename() == trainer::kWorkingDatabase ? trainer::WorkingCopyFailureAdvice
                                                             : trainer::PersistentFileFailureAdvice;
}

void FolderChooser::reject()
{
    // Closed after OK could not store the folder: the program goes on (or
    // ends) without it, and says so.
    if (!unstored_.isEmpty())
        messages_.inform(QStringLiteral("The folder %1 is not stored, as this window was closed before it could be.")
                             .arg(unstored_));
    QDialog::reject();
}

QString FolderChooser::whyNotStored() const
{
    if (dayInstallation_.empty())
        return {};
    const QString kept = QStringLiteral("So the folder is not stored: it is used until you close Re-Output "
                                        "Directions. To keep it as a setting, choose it again while ZUV is closed.");
    try {
        if (!sys::isLockHeldElsewhere(sys::kMainProgramLock, dayInstallation_))
            return {};
        return QStringLiteral("ZUV is running, and a folder stored now would be undone when ZUV ends its day.\n") +
               kept;
    } catch (const std::exception& e) {
        return QStringLiteral("Whether ZUV is running cannot be told (%1), and a folder stored while it runs would be "
                              "undone when ZUV ends its day.\n")
                   .arg(QString::fromUtf8(e.what())) +
               kept;
    }
}

const FolderChooser::Kind kBackupFolderChooser{
    QStringLiteral("Please locate(open) the folder that your Palm's backup data files are."),
    {QStringLiteral("It's generally..."),
     QStringLiteral("<b><big>~/Palm/UserName(your login name of Palm)/Backup/</big></b>"),
     QStringLiteral("Please locate(open) the folder \"Backup\", otherwise Palm-output function will not work.")},
    "Chest",
    [](const QString& path) { return IsBackupFolderPath(path.toStdString()); }};

const FolderChooser::Kind kInstallFolderChooser{
    QStringLiteral("Please locate(open) the folder from which your handheld software installs files: ZUV places "
                   "train.pdb and nutri.pdb there."),
    {QStringLiteral("Generally, it is the install folder of your HotSync software, for example "
                    "[~/Palm/UserName/Install/]. Any folder you can write into will do; ZUV tells you where the "
                    "files are.")},
    "Biceps",
    [](const QString& path) { return IsInstallFolder(path.toStdString()); }};

WinSeek::WinSeek(trainer::RunState& run, ui::MessageBoxes& messages, QWidget* parent)
    : FolderChooser(HandheldFolderDatabase(run), messages, kBackupFolderChooser,
                    ChooserStartFolder(run.gPalmBackupFolder), parent)
{
    setObjectName(QStringLiteral("WinSeek"));
    connect(this, &QDialog::accepted, this, [this, &run] { run.gPalmBackupFolder = chosen(); });
}

WinSeek2::WinSeek2(trainer::RunState& run, ui::MessageBoxes& messages, QWidget* parent)
    : FolderChooser(HandheldFolderDatabase(run), messages, kInstallFolderChooser,
                    ChooserStartFolder(run.gPalmDesktopFolder), parent)
{
    setObjectName(QStringLiteral("WinSeek2"));
    connect(this, &QDialog::accepted, this, [this, &run] { run.gPalmDesktopFolder = chosen(); });
}

WinSeekSolo::WinSeekSolo(std::filesystem::path database, const std::filesystem::path& startFolder,
                         ui::MessageBoxes& messages, QWidget* parent)
    : FolderChooser(std::move(database), messages, kBackupFolderChooser, startFolder, parent)
{
    setObjectName(QStringLiteral("WinSeekSolo"));
}

WinSeek2Solo::WinSeek2Solo(std::filesystem::path database, const std::filesystem::path& startFolder,
                           ui::MessageBoxes& messages, QWidget* parent, std::filesystem::path dayInstallation)
    : FolderChooser(std::move(database), messages, kInstallFolderChooser, startFolder, parent,
                    std::move(dayInstallation))
{
    setObjectName(QStringLiteral("WinSeek2Solo"));
    connect(this, &QDialog::accepted, this, [this] {
        if (stored())
            messages_.inform(QStringLiteral("Setting for Palm has been done."));
    });
}

} // namespace zuv::sheets
