// The start screen and the day's route.
#include "trainer/frame/start_screen.h"

#include "platform/system/clock.h"
#include "platform/system/settings_tools.h"
#include "platform/system/work_folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"
#include "trainer/frame/handheld_tables.h"
#include "trainer/frame/main_window.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/frame/working_copy.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace zuv::trainer {

namespace {

QLabel* titleLabel(QWidget* parent, int index, const QString& caption, const QColor& colour, const QFont& font)
{
    auto* label = ui::named(new ui::Label(caption, parent), "lblSubTitle", index);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->adjustSize();
    return label;
}

QString qtext(const std::string& s)
{
    return QString::fromStdString(s);
}

// The fields of the settings row that the load and START read.
const std::initializer_list<std::string_view> kLoadedSettings = {"QX", "WMeasure", "LMeasure", "Data"};

} // namespace

AboutHalvek::AboutHalvek(RunState& run, std::function<bool()> isSecondCopy)
    : run_(run), isSecondCopy_(std::move(isSecondCopy))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ui::twipsToPixels(6195), ui::twipsToPixels(5550));
    setFont(ui::screenFont(QStringLiteral("Times New Roman"), 9));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    const QColor olive(192, 192, 0);
    auto* image2 = ui::named(new ui::Label(this), "Image2");
    image2->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The title picture is drawn wider than this window; it is shown scaled
    // into the space left of the buttons, below the title lines.
    const QPixmap title(QString::fromStdString(run_.file("title.gif").string()));
    if (!title.isNull())
        image2->setPixmap(title.scaledToWidth(ui::twipsToPixels(4200), Qt::SmoothTransformation));
    image2->adjustSize();
    image2->move(ui::twipsToPixels(240), ui::twipsToPixels(3000));
    titleLabel(this, 4, QStringLiteral("Your personal weight-training adviser"), olive,
               ui::screenFont(QStringLiteral("Times New Roman"), 12, false, true))
        ->move(ui::twipsToPixels(240), ui::twipsToPixels(120));
    titleLabel(this, 0, QStringLiteral("ZUV"), Qt::white, ui::screenFont(QStringLiteral("Times New Roman"), 72, true))
        ->move(ui::twipsToPixels(240), ui::twipsToPixels(300));
    auto* place = titleLabel(this, 3, QStringLiteral("GYM/Floorly"), olive,
                             ui::screenFont(QStringLiteral("Times New Roman"), 36));
    place->setAlignment(Qt::AlignCenter);
    place->move((width() - place->width()) / 2, ui::twipsToPixels(1950));

    const QFont buttonFont = ui::screenFont(QStringLiteral("Times New Roman"), 15.75);
    cmdStart_ = ui::named(new QPushButton(QStringLiteral("START"), this), "cmdStart");
    command1_ = ui::named(new QPushButton(QStringLiteral("EXIT"), this), "Command1");
    for (QPushButton* button : {cmdStart_, command1_}) {
        button->setFont(buttonFont);
        button->setFixedSize(ui::twipsToPixels(1290), ui::twipsToPixels(375));
    }
    cmdStart_->move(ui::twipsToPixels(4680), ui::twipsToPixels(4440));
    command1_->move(ui::twipsToPixels(4680), ui::twipsToPixels(4920));
    connect(cmdStart_, &QPushButton::clicked, this, &AboutHalvek::start);
    connect(command1_, &QPushButton::clicked, this, &AboutHalvek::exit);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void AboutHalvek::onLoad()
{
    // Read through a link, temp.mdb would be written through it too, first
    // by the handheld tables below: a link, as anything but the file
    // itself, is named before anything is read.
    if (const std::string inTheWay = NotAFileCause(run_.installationFolder, kMasterDatabase); !inTheWay.empty()) {
        failAndEnd(QString::fromStdString(inTheWay) +
                   QStringLiteral("\n\nZUV cannot read its settings from temp.mdb, so it cannot start."));
        return;
    }
    bool trainingRun = false;
    try {
        database_.emplace(db::Database::open(run_.file(kMasterDatabase)));
        const SetupStateRow setup = ReadSetupState(*database_);
        run_.gPalmBackupFolder = FieldText(setup.Chest);
        run_.gPalmDesktopFolder = FieldText(setup.Biceps);
        const ClientSettingsRow settings = ReadClientSettings(*database_, RowPosition::First, kLoadedSettings);
        run_.gFloorlyMode = FloorlyModeFlag(settings.QX);
        CreateHandheldTables(*database_, run_.gPalmBackupFolder);
        run_.gWeightInPounds = WeightInPoundsFlag(settings.WMeasure);
        run_.gLengthInInches = LengthInInchesFlag(settings.LMeasure);
        trainingRun = IsTrainingRunWord(settings.Data);
    } catch (const std::exception& e) {
        failAndEnd(QStringLiteral("ZUV cannot read its settings from temp.mdb, so it cannot start.\n\n") +
                   QString::fromUtf8(e.what()));
        return;
    }

    try {
        if (isSecondCopy_ && isSecondCopy_()) {
            leaving_ = true;
            services().messages.inform(QStringLiteral("ZUV is already open."), {}, ui::BoxIcon::Exclamation);
            services().end.end();
            return;
        }
    } catch (const std::exception& e) {
        // Without its lock two copies could work on one day's files.
        failAndEnd(QStringLiteral("ZUV cannot make sure that it runs only once on this installation, so it "
                                  "does not start.\n\n") +
                   QString::fromUtf8(e.what()));
        return;
    }

    if (trainingRun) {
        // The screen is still being loaded: leave it once its load is done.
        leaving_ = true;
        QTimer::singleShot(0, this, &AboutHalvek::takeTrainingRun);
        return;
    }

    try {
        sys::ensureWorkFolder();
    } catch (const std::exception&) {
        // The work folder is only needed by the handheld transfer, which
        // reports its own trouble.
    }
}

void AboutHalvek::onUnload()
{
    closeDatabase();
}

void AboutHalvek::start()
{
    if (leaving_)
        return;
    bool trainingRun = false;
    try {
        // Read again: the launcher may have written it since the load.
        trainingRun = IsTrainingRunWord(ReadClientSettings(*database_, RowPosition::First, kLoadedSettings).Data);
    } catch (const std::exception& e) {
        failAndEnd(QStringLiteral("ZUV cannot read its settings from temp.mdb, so it cannot start.\n\n") +
                   QString::fromUtf8(e.what()));
        return;
    }
    if (trainingRun) {
        takeTrainingRun();
        return;
    }
    if (isSettingsToolOpen())
        return;
    leaving_ = true;
    cmdStart_->setEnabled(false);
    if (!clockAccepted())
        return;
    closeDatabase();

    if (const CopyResult copy = MakeWorkingCopy(run_); !copy) {
        failAndEnd(qtext(CopyFailureMessage(copy,
                                            "The day's working copy 123.mdb could not be made from temp.mdb, so "
                                            "today's session cannot start. Nothing has been changed.",
                                            "Start ZUV again once that is done.")));
        return;
    }

    // The route decision runs inside the main window, which comes up first.
    auto* frame = qobject_cast<frmParent*>(host().load(QString::fromUtf8(kMainWindowName)));
    frame->setScreenNumber(QStringLiteral("6"));
    move(0, 0);

    RouteDecision decision;
    try {
        db::Database working = db::Database::open(run_.databasePath());
        decision = DecideDayRoute(working, sys::today(), run_.gFloorlyMode);
    } catch (const std::exception& e) {
        // 123.mdb was copied from temp.mdb a moment ago.
        failOnDayRecords(e);
        return;
    }
    takeRoute(decision);
}

bool AboutHalvek::clockAccepted()
{
    RouteFacts facts;
    try {
        facts = ReadRouteFacts(*database_);
    } catch (const std::exception& e) {
        failOnDayRecords(e);
        return false;
    }
    const std::string question = ClockBehindTheLogsQuestion(facts, sys::today());
    if (question.empty() || services().messages.askYesNo(qtext(question)))
        return true;
    // Stopped before the working copy: nothing of the day was written.
    closeDatabase();
    services().end.end();
    return false;
}

void AboutHalvek::failOnDayRecords(const std::exception& failure)
{
    // What cannot be read is in temp.mdb, where a correction lasts: the
    // working copy is made anew from it at every START.
    failAndEnd(QStringLiteral("The day's records in temp.mdb could not be read, so today's route cannot be "
                              "decided. Nothing has been changed.\n\n") +
               QString::fromUtf8(failure.what()));
}

bool AboutHalvek::isSettingsToolOpen()
{
    // The day's end copies the working copy back over temp.mdb whole: what a
    // settings tool stored there meanwhile would be lost.
    const sys::SettingsToolName* tool = nullptr;
    try {
        tool = sys::openSettingsTool(run_.installationFolder);
    } catch (const std::exception& e) {
        failAndEnd(QStringLiteral("ZUV cannot tell whether a settings tool is open, so today's session does not "
                                  "start.\n\n") +
                   QString::fromUtf8(e.what()));
        return true;
    }
    if (tool == nullptr)
        return false;
    services().messages.inform(
        QStringLiteral("The settings tool \"%1\" is open. Today's session would undo the changes made there, so it "
                       "does not start. Please close the settings tool, then start ZUV again.")
            .arg(QString::fromUtf8(tool->caption.data(), qsizetype(tool->caption.size()))),
        {}, ui::BoxIcon::Exclamation);
    exit();
    return true;
}

void AboutHalvek::takeRoute(const RouteDecision& decision)
{
    services().messages.inform(qtext(decision.message));
    if (decision.nextScreen.empty()) {
        services().end.end();
        return;
    }
    if (decision.showIntakePanel) {
        if (frmParent* frame = frmParent::of(*this))
            frame->setPanelVisible(Panel::Frame1, true);
    }
    host().unload(this);
    loadNext(qtext(decision.nextScreen));
}

void AboutHalvek::exit()
{
    if (leaving_)
        return;
    leaving_ = true;
    closeDatabase();
    // A launcher that cannot be started changes nothing: the program ends.
    services().starter.startIn(run_.installationFolder, kLauncherProgram, {});
    services().end.end();
}

void AboutHalvek::takeTrainingRun()
{
    leaving_ = true;
    closeDatabase();
    host().unload(this);
    loadNext(qtext(std::string(kTrainingRunScreen)));
}

void AboutHalvek::loadNext(const QString& name)
{
    try {
        host().load(name);
    } catch (const std::exception& e) {
        services().messages.inform(QString::fromUtf8(e.what()), {}, ui::BoxIcon::Critical);
        services().end.end(1);
    }
}

void AboutHalvek::closeDatabase()
{
    database_.reset();
}

void AboutHalvek::failAndEnd(const QString& message)
{
    leaving_ = true;
    closeDatabase();
    services().messages.inform(message, {}, ui::BoxIcon::Critical);
    services().end.end(1);
}

} // namespace zuv::trainer
