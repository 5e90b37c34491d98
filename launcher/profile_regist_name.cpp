// Profile form.
#include "launcher/profile_regist_name.h"

#include "launcher/launcher_window.h"
#include "platform/system/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/settings_rows.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <array>

namespace zuv::launcher {

namespace {
// The number boxes: name, tooltip, and where Enter moves the focus once the
// box is filled.
struct NumberBox {
  // The object name of the box, which control<> finds it by.
  const char* name;
  // nullptr means the box gets no tooltip.
  const char* tooltip;
  // The object name of the widget that Enter moves the focus to.
  const char* next;
};
// The chain runs Year, Month, Day, Height, FatRatio, then the Male option. txtName is wired to
// txtYear separately, and the intake box has no next.
const std::array<NumberBox, 5> kEnterBoxes = {{
    {"txtYear", "(e.g. 1965)", "txtMonth"},
    {"txtMonth", "1 to 12", "txtDay"},
    {"txtDay", "1 to 31", "txtHeight"},
    {"txtHeight", nullptr, "txtFatRatio"},
    {"txtFatRatio", nullptr, "oMale"},
}};

// A named label placed at a rectangle already converted from twips.
QLabel* label(QWidget* parent, const char* name, const QString& text, QRect where) {
  auto* l = ui::named(new ui::Label(text, parent), name);
  l->setGeometry(where);
  return l;
}

// length caps the characters typed: 4 for the year, 2 for month, day and fat ratio, 3 for height,
// 30 for the name.
QLineEdit* box(QWidget* parent, const char* name, int length, QRect where) {
  auto* b = ui::named(new QLineEdit(parent), name);
  ui::showFromStart(b);
  common::LimitTyping(b, length);
  b->setGeometry(where);
  return b;
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption, QRect where) {
  auto* o = ui::named(new QRadioButton(caption, parent), name);
  o->setGeometry(where);
  return o;
}

// A small silver explanation that wraps under an activity option.
QLabel* greyNote(QWidget* parent, const QString& text, QRect where) {
  auto* note = new ui::Label(text, parent);
  note->setWordWrap(true);
  note->setStyleSheet("color: silver;");
  note->setFont(ui::screenFont("MS Sans Serif", 7));
  note->setGeometry(where);
  return note;
}

// The position plus one is the stored activity level: oLifeQuiet 1, oLifeActive 2, oLifeHard 3.
// entries() depends on this order.
const char* const kActivityOptions[] = {"oLifeQuiet", "oLifeActive", "oLifeHard"};
}  // namespace

ProfileRegistName::ProfileRegistName() {
  makeFixedWindow(this, "Initial Data", 8895, 7215);
  makeBlack(this);
  using ui::twipsRect;

  auto* instruction = ui::named(new ui::Label("Please enter all information below.", this), "lblInstruction");
  instruction->setAlignment(Qt::AlignCenter);
  instruction->setStyleSheet("background-color: #606060; color: white;");
  instruction->setGeometry(twipsRect(0, 0, 8895, 400));
  // An empty label stays when bodymap.gif is missing from the current folder.
  pictureLabel(this, "bodymap.gif", 120, 600, 1700, 2000)->setObjectName("Image1");

  label(this, "lblName", "Name", twipsRect(2040, 600, 1500, 300));
  box(this, "txtName", 30, twipsRect(3600, 560, 3600, 330));

  label(this, "lblBirthday", "Birthday", twipsRect(2040, 1080, 1500, 300));
  label(this, "lblYear", "Year", twipsRect(3600, 1080, 500, 300));
  box(this, "txtYear", 4, twipsRect(4100, 1040, 800, 330));
  label(this, "lblMonth", "Month", twipsRect(5050, 1080, 700, 300));
  box(this, "txtMonth", 2, twipsRect(5750, 1040, 500, 330));
  label(this, "lblDay", "Day", twipsRect(6400, 1080, 500, 300));
  box(this, "txtDay", 2, twipsRect(6900, 1040, 500, 330));
  auto* fourDigits = label(this, "Label5", "4 digits", twipsRect(4100, 1390, 1000, 260));
  fourDigits->setStyleSheet("color: red;");

  label(this, "lblHeight", "Height (integer)", twipsRect(2040, 1740, 1500, 300));
  box(this, "txtHeight", 3, twipsRect(4100, 1700, 700, 330));
  // "cm" is a design text; onLoad replaces it from the settings row's LMeasure.
  label(this, "lblLMeasure", "cm", twipsRect(4900, 1740, 2500, 300));

  label(this, "lblFatRatio", "Body-fat ratio(integer %)", twipsRect(2040, 2220, 2400, 300));
  box(this, "txtFatRatio", 2, twipsRect(4500, 2180, 500, 330));
  label(this, "Label3", "Please enter 0 if not known", twipsRect(5100, 2220, 2800, 300));

  auto* gender = ui::named(new QGroupBox("Gender", this), "Frame1");
  gender->setGeometry(twipsRect(2040, 2700, 1800, 1300));
  option(gender, "oMale", "Male", twipsRect(200, 350, 1400, 330));
  option(gender, "oFemale", "Female", twipsRect(200, 750, 1400, 330));

  auto* activity = ui::named(new QGroupBox("Activity level", this), "Frame2");
  activity->setGeometry(twipsRect(3960, 2700, 4800, 1300));
  const char* activityCaptions[] = {"Sedentary", "Active", "Athletic"};
  const char* activityNotes[] = {"Most people belongs to this.", "If you walk more than 2 hours a day.",
                                 "exercise 5 or more times per week"};
  for (int i = 0; i < 3; ++i) {
    // The three options stand 1550 twips apart, at 150, 1700 and 3250, each with its note below.
    option(activity, kActivityOptions[i], activityCaptions[i], twipsRect(150 + i * 1550, 350, 1450, 330));
    greyNote(activity, activityNotes[i], twipsRect(150 + i * 1550, 700, 1450, 520));
  }

  auto* days = ui::named(new QGroupBox("How many times can you train per week (approx.)", this), "Frame3");
  days->setGeometry(twipsRect(2040, 4140, 6720, 800));
  for (int i = 1; i <= 7; ++i) {
    // The options are named oT1 to oT7, and entries() rebuilds the same names to read the training
    // days back.
    option(days, QByteArray("oT" + QByteArray::number(i)).constData(), QString::number(i),
           twipsRect(200 + (i - 1) * 900, 380, 800, 330));
  }

  auto* energy =
      ui::named(new QGroupBox("How much energy (kilo calorie) do you usually take per day?", this), "Frame5");
  energy->setGeometry(twipsRect(2040, 5080, 6720, 800));
  auto* notKnown = option(energy, "Option1", "not known", twipsRect(200, 380, 1600, 330));
  // A lone option that the intake box clears again, so it must not hold on
  // to being chosen.
  notKnown->setAutoExclusive(false);
  auto* intake = box(energy, "txtAveCal", 4, twipsRect(2400, 340, 900, 330));
  // The tooltip shows the range 1000 to 9999.
  ui::setPlainToolTip(intake, "(1000-9999)");
  label(energy, "lblKcal", "kcal", twipsRect(3400, 380, 800, 300));

  auto* exit = ui::named(new QPushButton("Exit", this), "Command1");
  exit->setGeometry(twipsRect(240, 6300, 1500, 450));
  auto* next = ui::named(new QPushButton("Forward>>", this), "cmdNext");
  next->setGeometry(twipsRect(7080, 6300, 1600, 450));
  // Forward stays hidden until validateProfileEntries finds the entries valid.
  next->hide();

  // Key filters: digits only in the number boxes; Enter in a filled box
  // moves on, in the intake box it is dropped.
  using common::KeyFilterVariant;
  // Enter in the name box moves on to txtYear.
  common::InstallDigitKeyFilter(control<QLineEdit>("txtName"), KeyFilterVariant::NameEnterToNext,
                                control<QLineEdit>("txtYear"));
  for (const NumberBox& b : kEnterBoxes) {
    auto* edit = control<QLineEdit>(b.name);
    // Enter moves the focus only once the box is filled, to the widget named in the table.
    common::InstallDigitKeyFilter(edit, KeyFilterVariant::DigitsEnterWhenFilled, control<QWidget>(b.next));
    if (b.tooltip != nullptr) ui::setPlainToolTip(edit, b.tooltip);
  }
  // The intake box takes digits only, and Enter moves nothing.
  common::InstallDigitKeyFilter(intake, KeyFilterVariant::Digits);
  // The filter lets eventFilter see the intake box losing focus.
  intake->installEventFilter(this);

  // Every text change runs the validation again, so Forward shows or hides as the user types.
  for (QLineEdit* edit : findChildren<QLineEdit*>()) ui::onChange(edit, [this] { validateProfileEntries(); });
  for (QRadioButton* o : findChildren<QRadioButton*>()) {
    // The not-known option is left out here; its own handler below also fills the intake box.
    if (o == notKnown) continue;
    connect(o, &QRadioButton::clicked, this, [this] { validateProfileEntries(); });
  }
  connect(notKnown, &QRadioButton::clicked, this, [this, notKnown, intake] {
    // Being non-exclusive, a click on a chosen not-known option would clear it, so it is set
    // chosen again.
    notKnown->setChecked(true);
    // The validation runs before the box is set. "0000" reads as 0, which is not above 700, so the
    // intake passes only through intakeNotKnown.
    validateProfileEntries();
    intake->setText("0000");
  });
  connect(next, &QPushButton::clicked, this, [this] { runGuarded(services(), [this] { forward(); }); });
  // Exit goes through takeWayOut, the same path as any other way out.
  connect(exit, &QPushButton::clicked, this, [this] { takeWayOut(); });
}

bool ProfileRegistName::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the intake box takes back "not known"; the validation is not run.
  if (event->type() == QEvent::FocusOut && watched == findChild<QLineEdit*>("txtAveCal")) {
    control<QRadioButton>("Option1")->setChecked(false);
  }
  // Every event is passed on to the base filter, so none is swallowed here.
  return ui::Screen::eventFilter(watched, event);
}

void ProfileRegistName::onLoad() {
  centreOnScreen(this);
  // The database stays open in database_ until onUnload resets it.
  database_ = openPersistentDatabase();
  db::Recordset settings = database_->openRecordset("27");
  settings.moveFirst();
  const basic::Variant unit = settings.field("LMeasure");
  // A null LMeasure, or any text other than "cm", shows the inches caption.
  const bool centimetres = !unit.isNull() && unit.toString() == "cm";
  control<QLabel>("lblLMeasure")->setText(centimetres ? "cm" : "inches(1foot=12inches)");
}

ProfileEntries ProfileRegistName::entries() const {
  // The texts are converted to UTF-8 std::string, which ProfileEntries holds.
  auto text = [this](const char* name) { return control<QLineEdit>(name)->text().toStdString(); };
  auto chosen = [this](const char* name) { return control<QRadioButton>(name)->isChecked(); };
  ProfileEntries e;
  e.name = text("txtName");
  e.year = text("txtYear");
  e.month = text("txtMonth");
  e.day = text("txtDay");
  e.height = text("txtHeight");
  e.fatRatio = text("txtFatRatio");
  e.intake = text("txtAveCal");
  e.intakeNotKnown = chosen("Option1");
  // With neither option chosen, gender stays empty; it is not required.
  if (chosen("oMale")) e.gender = Gender::Male;
  if (chosen("oFemale")) e.gender = Gender::Female;
  for (int i = 0; i < 3; ++i) {
    // Each chosen option maps its index plus one: oLifeActive gives level 2.
    if (chosen(kActivityOptions[i])) e.activityLevel = i + 1;
  }
  for (int i = 1; i <= 7; ++i) {
    // oTn gives n training days; with none chosen the value stays empty and the entries are not
    // valid.
    if (chosen(QByteArray("oT" + QByteArray::number(i)).constData())) e.trainingDays = i;
  }
  return e;
}

void ProfileRegistName::validateProfileEntries() {
  // The year of today's date is passed as currentYear, and a birth year must lie strictly below
  // it.
  control<QPushButton>("cmdNext")->setVisible(profileEntriesValid(entries(), basic::Year(sys::today())));
}

void ProfileRegistName::onUnload() {
  // The value-initialised result is read only after storeProfile has returned.
  ProfileStoreResult stored{};
  try {
    stored = storeProfile(*database_, entries(), basic::Year(sys::today()));
  } catch (const std::exception&) {
    // Any store failure becomes UnstoredChange; the throw skips the reset, so the database stays
    // open.
    throw ui::UnstoredChange("Your initial data could not be stored.", trainer::PersistentFileFailureAdvice);
  }
  // The year message is shown, nothing was written, yet the unload goes on and the database is
  // closed.
  if (stored == ProfileStoreResult::YearNotFourDigits) services().messages.inform("Year must be 4-digit");
  database_.reset();
}

void ProfileRegistName::forward() {
  // Leaving the intake box takes "not known" back without a check, so the
  // way on may still show for entries that are no longer whole: its click
  // checks them first, and hides it for them.
  validateProfileEntries();
  // Entries that have just failed the check end the click here.
  if (control<QPushButton>("cmdNext")->isHidden()) return;
  ui::ScreenHost& host = this->host();
  // leave runs onUnload and its store; when it refuses, AboutHalvek is not loaded.
  if (!host.leave(*this, "click [Forward>>]")) return;
  host.load("AboutHalvek");
}

void ProfileRegistName::takeWayOut() {
  // Under runGuarded, failures other than the handled UnstoredChange are shown and end the
  // launcher.
  runGuarded(services(), [this] { exitLauncher(); });
}

void ProfileRegistName::exitLauncher() {
  auto* name = control<QLineEdit>("txtName");
  const QString typed = name->text();
  // The no-profile name goes in before the unload, so the store keeps nothing under what was typed
  // and the next start asks again.
  name->setText(QString::fromUtf8(trainer::kNoProfileName.data(), trainer::kNoProfileName.size()));
  // services is taken before the unload, so the end below does not reach it through this screen
  // afterwards.
  ui::Services& services = this->services();
  try {
    host().unload(this);
  } catch (const ui::UnstoredChange& unstored) {
    // The form stays loaded with what was typed; the user chooses between
    // ending without it and staying to store it once the cause is lifted.
    name->setText(typed);
    // The advice names Forward only while it is shown.
    const bool forwardShown = !control<QPushButton>("cmdNext")->isHidden();
    if (!services.messages.askYesNo(
            unstored.told(forwardShown ? "click [Forward>>] or [Exit]" : "click [Exit]") +
            QStringLiteral("\n\nEnd the launcher now all the same? Yes ends it, and what you typed here is not "
                           "kept: the next start begins again with the disclaimer. No keeps this screen with what "
                           "you typed."))) {
      // No keeps the screen loaded and the launcher running.
      return;
    }
  }
  // The end is reached after a successful unload or a Yes.
  services.end.end();
}

}  // namespace zuv::launcher
