// Unit screen.
#include "launcher/frm_measure.h"

#include "launcher/launcher_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/settings_rows.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace zuv::launcher {

namespace {
// One group box of the unit screen: the object names of the frame and of its two options, the
// captions, and a standard icon. The metric option names o1, o3 and o5 are the ones onUnload reads
// back, so they must stay in step with it.
struct UnitFrame {
  const char* frame;
  const char* caption;
  const char* metricName;
  const char* metric;
  const char* otherName;
  const char* other;
  QStyle::StandardPixmap icon;
};

// The order sets both the stacking and the order of the stored units. The frames start at 700
// twips and step 1500 each, so after three frames top is 5200, where the ISO note is placed.
const UnitFrame kFrames[] = {
    {"Frame1", "Length", "o1", "cm", "o2", "inch", QStyle::SP_ToolBarHorizontalExtensionButton},
    {"Frame2", "Weight", "o3", "kg", "o4", "pound", QStyle::SP_ArrowDown},
    {"Frame3", "Body temperature", "o5", "Celsius", "o6", "Fahrenheit", QStyle::SP_MessageBoxInformation},
};
}  // namespace

frmMeasure::frmMeasure() {
  makeFixedWindow(this, "Measure Unit", 8835, 6465);
  makeBlack(this);

  auto* instruction =
      ui::named(new ui::Label("Please select measure unit used in your country.", this), "lblInstruction");
  instruction->setAlignment(Qt::AlignCenter);
  instruction->setStyleSheet("background-color: #606060; color: white;");
  instruction->setGeometry(ui::twipsRect(0, 0, 8835, 400));

  int top = 700;
  for (const UnitFrame& f : kFrames) {
    auto* frame = ui::named(new QGroupBox(f.caption, this), f.frame);
    frame->setGeometry(ui::twipsRect(480, top, 7800, 1200));
    auto* picture = new ui::Label(frame);
    picture->setPixmap(style()->standardIcon(f.icon).pixmap(32, 32));
    picture->setGeometry(ui::twipsRect(240, 420, 600, 600));
    ui::named(new QRadioButton(f.metric, frame), f.metricName)->setGeometry(ui::twipsRect(1200, 500, 2600, 400));
    auto* other = ui::named(new QRadioButton(f.other, frame), f.otherName);
    other->setGeometry(ui::twipsRect(4400, 500, 2600, 400));
    // The non-metric option starts chosen, so pressing Forward at once stores {false, false,
    // false}: inch, pound and Fahrenheit.
    other->setChecked(true);
    // Only the weight frame carries the gram note, one row below its options.
    if (QString(f.frame) == "Frame2") {
      auto* note = ui::named(new ui::Label("Measure unit for nutrition is gram (g).", frame), "Label1");
      note->setGeometry(ui::twipsRect(1200, 860, 6400, 300));
    }
    top += 1500;
  }
  auto* isoNote =
      ui::named(new ui::Label("Measure unit by International Organization for Standardization (ISO)", this), "Label2");
  isoNote->setWordWrap(true);
  isoNote->setGeometry(ui::twipsRect(1680, top, 3400, 600));

  auto* next = ui::named(new QPushButton("Forward>>", this), "cmdNext");
  next->setGeometry(ui::twipsRect(6600, 5700, 1800, 450));
  // The handler runs under runGuarded, so a failure while leaving or loading is shown and ends the
  // launcher instead of escaping the event loop.
  connect(next, &QPushButton::clicked, this, [this] { runGuarded(services(), [this] { forward(); }); });
}

void frmMeasure::onLoad() {
  centreOnScreen(this);
  // The database stays open in database_ from load until onUnload resets it. If temp.mdb is not a
  // plain file, this throws before anything opens.
  database_ = openPersistentDatabase();
}

void frmMeasure::onUnload() {
  // Each unit depends only on whether the metric option of its frame is chosen.
  try {
    // The units go in the order length, weight, temperature, each true when its metric option is
    // chosen. For example, cm, pound and Celsius store {true, false, true}.
    trainer::StoreUnits(*database_, {control<QRadioButton>("o1")->isChecked(), control<QRadioButton>("o3")->isChecked(),
                                     control<QRadioButton>("o5")->isChecked()});
  } catch (const std::exception&) {
    // Any failure of the store becomes UnstoredChange with the advice text; the throw skips the
    // reset below, so the database stays open.
    throw ui::UnstoredChange("The measure units could not be stored.", trainer::PersistentFileFailureAdvice);
  }
  database_.reset();
}

void frmMeasure::forward() {
  ui::ScreenHost& host = this->host();
  // The leave runs onUnload and its store. When it returns false, RegistName is not loaded and
  // this screen stays.
  if (!host.leave(*this, "click [Forward>>]")) return;
  // "RegistName" is the name defineLauncherScreens gives ProfileRegistName.
  host.load("RegistName");
}

}  // namespace zuv::launcher
