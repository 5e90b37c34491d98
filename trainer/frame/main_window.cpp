// The main window and its part of the screen protocol.
#include "trainer/frame/main_window.h"

#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/own_colours.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/question_help.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/day_route.h"
#include "trainer/frame/working_copy.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zuv::trainer {

namespace {

const QColor kPanelGrey(64, 64, 64);
const QColor kStepWhite(255, 255, 255);
const QColor kStepYellow(255, 255, 0);

const char* panelName(Panel which)
{
    switch (which) {
    case Panel::Frame1:
        return "Frame1";
    case Panel::Picture1:
        return "Picture1";
    case Panel::Picture2:
        return "Picture2";
    case Panel::Picture3:
        return "Picture3";
    }
    return "";
}

QString labelName(const StepLabelRef& ref)
{
    return ui::Screen::arrayName(QString::fromUtf8(ref.array.data(), static_cast<int>(ref.array.size())), ref.index);
}

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// A caption wider than its panel wraps onto more lines and never loses
// letters: the panel's layout places a label by its one-line height, so the
// room of its other lines is kept here.
void wrapInPanel(QLabel* label, QFrame* panel)
{
    label->setWordWrap(true);
    const QMargins margins = panel->layout()->contentsMargins();
    label->setMinimumHeight(label->heightForWidth(panel->width() - margins.left() - margins.right()));
}

} // namespace

frmParent::frmParent(ToolbarHandler toolbarHandler, FrameKind kind, RunState* run)
    : toolbarHandler_(std::move(toolbarHandler)), kind_(kind), run_(run)
{
    workArea()->setBackground(QBrush(Qt::black));
    if (kind_ == FrameKind::Reprint) {
        setWindowTitle(QStringLiteral("Re-Output Directions"));
        topEdge()->addWidget(buildToolbar());
        // Along the bottom, and nothing is ever written there.
        static_cast<QBoxLayout*>(layout())->addWidget(ui::named(new QStatusBar(this), "sbStatusBar"));
        return;
    }
    setWindowTitle(QStringLiteral("ZUV GYM"));
    topEdge()->addWidget(buildToolbar());
    buildPanels();
}

void frmParent::buildPanels()
{
    // Panels in their docking order along the left edge.
    QFrame* frame1 = buildPanel("Frame1", 1875);
    addHeading(frame1, 0, QStringLiteral("Generating "));
    addHeading(frame1, 5, QStringLiteral("directions"));
    addStepLabel(frame1, "lblOut", 2, QStringLiteral("Basic condition"));
    addStepLabel(frame1, "lblOut", 0, QStringLiteral("Weight and Waist"));
    addStepLabel(frame1, "lblOut", 1, QStringLiteral("Body size"));
    addStepLabel(frame1, "lblOut", 3, QStringLiteral("Muscular pain"));
    addStepLabel(frame1, "lblOut", 4, QStringLiteral("Analysis"));

    QFrame* picture1 = buildPanel("Picture1", 2565);
    addHeading(picture1, 2, QStringLiteral("Settings"));
    const std::pair<int, const char*> settings[] = {{0, "Weight for basic exercise"},
                                                    {1, "Gym Equipment"},
                                                    {4, "Set Methodology"},
                                                    {10, "Edit Exercise"},
                                                    {5, "Set Recovery"},
                                                    {2, "Select muscle"},
                                                    {3, "Set muscle priority"},
                                                    {7, "Set Nutrition"},
                                                    {6, "Meal Schedule"}};
    for (const auto& [index, caption] : settings)
        addStepLabel(picture1, "lblConfigMenu", index, QString::fromUtf8(caption));

    QFrame* picture2 = buildPanel("Picture2", 1665);
    addHeading(picture2, 1, QStringLiteral("Action"));
    addStepLabel(picture2, "lblGo", 1, QStringLiteral("Warm up"));
    addStepLabel(picture2, "lblGo", 2, QStringLiteral("Training"));
    addStepLabel(picture2, "lblGo", 3, QStringLiteral("Cool down"));

    QFrame* picture3 = buildPanel("Picture3", 1965);
    addHeading(picture3, 4, QStringLiteral("OUTPUT"));
    addStepLabel(picture3, "lblGo", 5, QStringLiteral("Output"));
    addHeading(picture3, 3, QStringLiteral("FEEDBACK"));
    addStepLabel(picture3, "lblGo", 4, QStringLiteral("Feedback"));
    auto* note = new ui::Label(QStringLiteral("Please click Windows maximize button to see full page of directions if "
                                              "scroll-bar is hidden."));
    ui::SetTextColour(note, kStepWhite);
    wrapInPanel(note, picture3);
    picture3->layout()->addWidget(note);
    label1_ = ui::named(new ui::Label(picture3), "Label1");
    label1_->hide();
}

QToolBar* frmParent::buildToolbar()
{
    auto* toolbar = ui::named(new QToolBar, "Toolbar1");
    toolbar->setFixedHeight(ui::twipsToPixels(855));
    toolbar->setMovable(false);
    const std::pair<ToolbarButton, const char*> buttons[] = {{ToolbarButton::Print, "Print"},
                                                             {ToolbarButton::ZuvToPalm, "ZUV to Palm"},
                                                             {ToolbarButton::PalmToZuv, "Palm to ZUV"}};
    for (const auto& [which, caption] : buttons) {
        if (kind_ == FrameKind::Reprint && which == ToolbarButton::PalmToZuv)
            continue;
        auto* button = ui::named(new QToolButton, "Toolbar1Button", static_cast<int>(which));
        button->setText(QString::fromUtf8(caption));
        connect(button, &QToolButton::clicked, this, [this, button] {
            if (toolbarHandler_)
                toolbarHandler_(*this, button->text());
        });
        toolbar->addWidget(button);
    }
    txtInstruction_ = ui::named(new QLineEdit, "txtInstruction");
    txtInstruction_->setFrame(false);
    txtInstruction_->setReadOnly(true);
    txtInstruction_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 11.25));
    // At least its old width, and the whole width the toolbar has to spare,
    // so a sentence that stands still is read whole.
    txtInstruction_->setMinimumWidth(ui::twipsToPixels(8565));
    txtInstruction_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QPalette face = txtInstruction_->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    txtInstruction_->setPalette(face);
    // A separator and margins keep the scrolling text inside its own box,
    // clear of the buttons' captions.
    txtInstruction_->setTextMargins(8, 0, 8, 0);
    toolbar->addSeparator();
    toolbar->addWidget(txtInstruction_);
    // The two hidden boxes live on the toolbar but take no place on it.
    txtScreen_ = ui::named(new QLineEdit(QStringLiteral("Text1"), toolbar), "txtScreen");
    txtScreen_->hide();
    txtDirection_ = ui::named(new QLineEdit(QStringLiteral("Text1"), toolbar), "txtDirection");
    txtDirection_->hide();
    if (kind_ == FrameKind::Reprint) {
        // The sheet kind, small and red at the toolbar's end.
        auto* spacer = new QWidget;
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        toolbar->addWidget(spacer);
        label1_ = ui::named(new ui::Label, "Label1");
        label1_->setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        // A deep red: the pure one does not stand out enough from the
        // toolbar's light grey at this small size.
        ui::SetTextColour(label1_, QColor(204, 0, 0));
        label1_->setContentsMargins(0, 0, 8, 0);
        toolbar->addWidget(label1_);
    }
    return toolbar;
}

QFrame* frmParent::buildPanel(const char* name, int widthTwips)
{
    auto* panel = ui::named(new QFrame, QString::fromUtf8(name));
    panel->setFixedWidth(ui::twipsToPixels(widthTwips));
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, kPanelGrey);
    panel->setPalette(grey);
    auto* layout = new QVBoxLayout(panel);
    layout->setAlignment(Qt::AlignTop);
    layout->setContentsMargins(6, 8, 4, 8); // the panels are narrow; keep the room for the captions
    panel->hide();
    leftEdge()->addWidget(panel);
    return panel;
}

QLabel* frmParent::addHeading(QFrame* panel, int index, const QString& caption)
{
    auto* heading = ui::named(new ui::Label(caption), "lblMode", index);
    heading->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 14, true));
    ui::SetTextColour(heading, kStepWhite);
    panel->layout()->addWidget(heading);
    return heading;
}

QLabel* frmParent::addStepLabel(QFrame* panel, const char* array, int index, const QString& caption)
{
    auto* label = ui::named(new ui::Label(caption), QString::fromUtf8(array), index);
    label->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 12));
    ui::SetTextColour(label, kStepWhite);
    wrapInPanel(label, panel);
    panel->layout()->addWidget(label);
    return label;
}

frmParent* frmParent::of(const ui::Screen& screen)
{
    return qobject_cast<frmParent*>(screen.host().frame());
}

QString frmParent::screenNumber() const
{
    return txtScreen_->text();
}
void frmParent::setScreenNumber(const QString& number)
{
    txtScreen_->setText(number);
}
QString frmParent::instruction() const
{
    return txtInstruction_->text();
}
QString frmParent::instructionSentence() const
{
    return instructionText_.sentence();
}
void frmParent::setInstruction(const QString& text)
{
    instructionText_.write(text);
    showInstruction();
}
void frmParent::rotateInstruction()
{
    instructionText_.rotate();
    showInstruction();
}
void frmParent::restInstruction()
{
    instructionText_.rest();
    showInstruction();
}
void frmParent::showInstruction()
{
    txtInstruction_->setText(instructionText_.shown());
    // The line shows its text from the first character; a long sentence is
    // cut at the box's right edge rather than shown from its end.
    txtInstruction_->setCursorPosition(0);
}
void frmParent::childLoading(const QString& name)
{
    // The warm-up opens the training-only run and stays loaded all through
    // it; no day of directions or feedback shows it.
    if (name == QString::fromUtf8(kTrainingRunScreen.data(), qsizetype(kTrainingRunScreen.size()))) {
        trainingRun_ = true;
        explainToolbarInTrainingRun();
    }
    // Only the first-run route opens the setup's first screen, and the setup
    // ends the program: the run is the setup's from here on.
    if (name == QString::fromUtf8(kFirstSetupScreen.data(), qsizetype(kFirstSetupScreen.size())))
        setupRun_ = true;
    instructionText_.beginStep();
    showInstruction();
}
void frmParent::explainToolbarInTrainingRun()
{
    // The run shows no sheet and makes no day, so its screens leave every
    // toolbar button off; each says where its work is done instead.
    ui::setPlainToolTip(toolbarButton(ToolbarButton::Print),
                        QStringLiteral("Print: the training run shows no sheet to print; the launcher's Re-Output "
                                       "prints the last direction"));
    ui::setPlainToolTip(toolbarButton(ToolbarButton::ZuvToPalm),
                        QStringLiteral("ZUV to Palm: the training run sends nothing; the launcher's Re-Output sends "
                                       "the last direction to the handheld"));
    ui::setPlainToolTip(toolbarButton(ToolbarButton::PalmToZuv),
                        QStringLiteral("Palm to ZUV: the handheld's results are taken in the day's feedback "
                                       "(the launcher's Feedback), not in the training run"));
}
QString frmParent::direction() const
{
    return txtDirection_->text();
}
QString frmParent::sheetKind() const
{
    return label1_->text();
}
void frmParent::setSheetKind(const QString& kind)
{
    label1_->setText(kind);
}

QFrame* frmParent::panel(Panel which) const
{
    return control<QFrame>(QString::fromUtf8(panelName(which)));
}

void frmParent::setPanelVisible(Panel which, bool visible)
{
    panel(which)->setVisible(visible);
}

QLabel* frmParent::stepLabel(const StepLabelRef& ref) const
{
    return control<QLabel>(labelName(ref));
}

void frmParent::paintStepLabel(const StepLabelRef& ref, bool yellow)
{
    ui::SetTextColour(stepLabel(ref), yellow ? kStepYellow : kStepWhite);
}

bool frmParent::isPaintedYellow(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText) == kStepYellow;
}

QToolButton* frmParent::toolbarButton(ToolbarButton which) const
{
    return control<QToolButton>(QStringLiteral("Toolbar1Button"), static_cast<int>(which));
}

void frmParent::setToolbarButtonEnabled(ToolbarButton which, bool enabled)
{
    toolbarButton(which)->setEnabled(enabled);
}

void frmParent::arrange()
{
    host().tileChildWindows();
}

void frmParent::applyLoadProtocol(const QString& screen)
{
    const ScreenProtocol* p = ProtocolOf(screen.toStdString());
    if (p == nullptr)
        return;
    if (kind_ == FrameKind::Reprint) {
        // No panels, step labels or screen numbers here: a sheet enables its
        // buttons and names its kind.
        for (ToolbarButton b : p->enable)
            setToolbarButtonEnabled(b, true);
        if (!p->sheetKind.empty())
            setSheetKind(text(p->sheetKind));
        return;
    }
    if (!p->number.empty())
        setScreenNumber(text(p->number));
    for (Panel shown : p->show)
        setPanelVisible(shown, true);
    for (Panel hidden : p->hide)
        setPanelVisible(hidden, false);
    for (const StepLabelRef& ref : p->yellow)
        paintStepLabel(ref, true);
    for (const StepLabelRef& ref : p->white)
        paintStepLabel(ref, false);
    for (ToolbarButton b : {ToolbarButton::Print, ToolbarButton::ZuvToPalm, ToolbarButton::PalmToZuv})
        setToolbarButtonEnabled(b, std::find(p->enable.begin(), p->enable.end(), b) != p->enable.end());
    if (!p->sheetKind.empty())
        setSheetKind(text(p->sheetKind));
}

void frmParent::applyUnloadProtocol(const QString& screen)
{
    const ScreenProtocol* p = ProtocolOf(screen.toStdString());
    if (p == nullptr || kind_ == FrameKind::Reprint)
        return;
    for (const StepLabelRef& ref : p->whiteOnUnload)
        paintStepLabel(ref, false);
}

void frmParent::onLoad()
{
    // Without a window manager nothing maximises a window; taking the whole
    // screen first gives the same result there and changes nothing elsewhere.
    if (const QScreen* display = QGuiApplication::primaryScreen())
        setGeometry(display->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    connect(&host(), &ui::ScreenHost::screenLoaded, this, [this](const QString& name) {
        if (name != screenName())
            applyLoadProtocol(name);
    });
    connect(&host(), &ui::ScreenHost::screenUnloaded, this, [this](const QString& name) {
        if (name != screenName())
            applyUnloadProtocol(name);
    });
}

const QString frmParent::kCloseQuestion =
    QStringLiteral("Closing ZUV now does not keep what you have entered today. Close it?");

namespace {

// The setup writes temp.mdb screen by screen, and each screen stores what it
// shows as it unloads, the nutrition limits excepted: only their [Forward]
// stores them. Until its last screen stores the setup-finished mark, every
// start takes the first-run route again.
const QString kSetupNextStart = QStringLiteral("ZUV's next start runs the setting again from its first screen.");
const QString kNutritionLimitsScreen = QStringLiteral("frmSetNutri");

} // namespace

QString frmParent::setupKept(bool childFailed, bool nutritionLimitsOpen)
{
    if (childFailed)
        return QStringLiteral("The settings made before the open screen are kept, and ") + kSetupNextStart;
    if (nutritionLimitsOpen)
        return QStringLiteral("The settings made so far are kept, but not the nutrition limits on the \"Set "
                              "Nutrition\" screen: only its [Forward] stores them. ") +
               kSetupNextStart;
    return QStringLiteral("The settings made so far are kept, and ") + kSetupNextStart;
}

bool frmParent::isLoaded(const QString& screen) const
{
    return isHosted() && host().isLoaded(screen);
}

bool frmParent::agreesToUserClose()
{
    // Asked before any screen unloads, so No leaves the open screen and its
    // entries as they were. The training-only run keeps what its workout
    // wrote, and the re-print tool holds no entries: nothing to ask there.
    if (kind_ == FrameKind::Reprint || trainingRun_)
        return true;
    // What is kept is told in the question, and again once the screens have
    // unloaded.
    nutritionLimitsOpenAtClose_ = setupRun_ && isLoaded(kNutritionLimitsScreen);
    const QString question = setupRun_
                                 ? QStringLiteral("Closing ZUV now stops the setting here. ") +
                                       setupKept(false, nutritionLimitsOpenAtClose_) + QStringLiteral(" Close it?")
                                 : kCloseQuestion;
    if (!common::Confirm(services().messages, question))
        return false;
    // The day is dropped: written now, before the screens unload, so none
    // of them saves into a working copy nothing will keep.
    txtDirection_->setText(QStringLiteral("Back"));
    return true;
}

QString frmParent::toldOnChildFailure(const std::exception& failure) const
{
    // The screen goes with the window: what it showed is lost, and the way to
    // store it again is a new start.
    constexpr std::string_view notKept = "What the screen showed is not kept, as ZUV closes now.";
    const std::string_view retry = trainingRun_ ? "start the ZUV launcher and click [Action]" : "start ZUV";
    if (const auto* unstored = dynamic_cast<const ui::UnstoredChange*>(&failure))
        return unstored->toldWithout(notKept, retry);
    if (run_ == nullptr)
        return ui::FrameScreen::toldOnChildFailure(failure);
    // The setup writes temp.mdb itself, whatever file the day would write.
    const FailureAdvice advice = setupRun_ ? PersistentFileFailureAdvice : FailureAdviceFor(*run_);
    return QString::fromStdString(
        FailureMessage("What the open screen showed could not be stored, and it is not kept, as ZUV closes now.",
                       failure, advice, retry));
}

void frmParent::onUnload()
{
    // Only the user's close box ends the day here; the program's own ways
    // out unload this window by code and go on.
    if (unloadReason() != ui::UnloadReason::UserClose)
        return;
    // Nothing copies the working copy back, so the day is dropped. The
    // training-only run works on the persistent database itself: its
    // workout has written what was typed, and there is no day to enter
    // again.
    txtDirection_->setText(QStringLiteral("Back"));
    if (trainingRun_) {
        // A workout whose entries could not be saved has said why: what it
        // could not save is not kept, and nothing says otherwise.
        const QString kept = childFailedToUnload()
                                 ? QStringLiteral("What the workout could not save, as told before, is not kept, "
                                                  "only what it saved before that")
                                 : QStringLiteral("What you entered in the workout is kept");
        services().messages.inform(
            QStringLiteral("ZUV ends the training-only run here. ") + kept +
            QStringLiteral("; to train again, start the ZUV launcher and click [Action] there."));
    } else if (setupRun_) {
        // The setup wrote temp.mdb itself and never used the day's working
        // copy, which the next START makes anew: there is no day to drop.
        const QString kept = setupKept(childFailedToUnload(), nutritionLimitsOpenAtClose_);
        services().messages.inform(QStringLiteral("ZUV stops the setting here. ") + kept);
    } else {
        const std::string told = "Please do not quit the program on the way(You might click [X]).\r\n"
                                 "You need to re-start the program to enter the record today once again.";
        // No program shows what was dropped: the working copy is made anew.
        const std::string message =
            kind_ == FrameKind::Day && run_ != nullptr ? DroppedDayMessage(told, DropDay(*run_)) : told;
        services().messages.inform(QString::fromStdString(message));
    }
    services().end.end();
}

} // namespace zuv::trainer
