// Chart windows.
#include "charts/chart_window.h"

#include "platform/db/failure_cause.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/services.h"
#include "trainer/frame/working_copy.h"

#include <QChart>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <charconv>
#include <exception>
#include <filesystem>
#include <iterator>
#include <limits>

namespace zuv::charts {

namespace {
QLineEdit* legendBox(QWidget* parent, const QString& name, const QString& text, const QColor& colour) {
  auto* box = ui::named(new QLineEdit(text, parent), name);
  box->setReadOnly(true);
  ui::showFromStart(box);
  box->setFrame(false);
  box->setFocusPolicy(Qt::NoFocus);
  box->setFont(ui::screenFont("Times New Roman", 9.75));
  QPalette p = box->palette();
  p.setColor(QPalette::Base, Qt::black);
  p.setColor(QPalette::Text, colour);
  box->setPalette(p);
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(text) + 8);
  return box;
}

// A record's value as the chart has always taken it: as the text of its
// fifteen significant digits; no value leaves the cell empty. Converted
// without building texts, ten years of days apiece.
double charted(const std::optional<double>& value) {
  if (!value) return std::numeric_limits<double>::quiet_NaN();
  char digits[32];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), *value, std::chars_format::general, 15);
  double read = 0;
  std::from_chars(std::begin(digits), written.ptr, read);
  return read;
}
}  // namespace

QString cannotDrawMessage(const std::exception& e) {
  // The working copy is made anew from temp.mdb at every START: a damaged
  // one costs nothing that START does not bring back. Anything but a file of
  // its own in its place or in place of its journal is not START's to
  // remove, so it is named as START names it, with what to do.
  QString what;
  if (const std::string inTheWay = trainer::NotAFileCause(std::filesystem::current_path(), trainer::kWorkingDatabase);
      !inTheWay.empty()) {
    what = QStringLiteral("The chart cannot be drawn: %1\n\n").arg(QString::fromStdString(inTheWay));
  } else if (db::causeOf(e) == db::FailureCause::Damaged) {
    what = QStringLiteral(
        "123.mdb is damaged, so the chart cannot be drawn. The next START makes it again from temp.mdb.\n\n");
  } else {
    what = QString::fromStdString(db::causeFirst(e, kWorkingCopy)) +
           QStringLiteral("The chart cannot be drawn from the records in 123.mdb.\n\n");
  }
  return what + QString::fromStdString(e.what());
}

void endWithLauncher(ui::Services& services) {
  const sys::StartOutcome outcome = services.starter.start("launcher.exe");
  if (!outcome) services.messages.inform(QString::fromStdString(outcome.message), {}, ui::BoxIcon::Exclamation);
  services.end.end();
}

ChartWindow::ChartWindow(const QString& caption, int widthTwips, int heightTwips, const QString& legend1,
                         const QString& legend2)
    : chart_(ui::named(new ui::Chart(this), "MSChart1")) {
  setWindowTitle(caption);
  setFont(ui::screenFont("Times New Roman", 9));
  setFixedSize(ui::twipsToPixels(widthTwips), ui::twipsToPixels(heightTwips));
  chart_->setGeometry(rect());
  // The window is small: the plot takes all of it.
  chart_->qtChart()->setMargins(QMargins(2, 2, 2, 2));
  chart_->qtChart()->setBackgroundRoundness(0);
  if (!legend1.isEmpty()) {
    QLineEdit* m1 = legendBox(this, "txtM1", legend1, ui::Chart::defaultSeriesColour(1));
    QLineEdit* m2 = legendBox(this, "txtM2", legend2, ui::Chart::defaultSeriesColour(2));
    m1->move(8, 6);
    m2->move(width() - m2->width() - 8, 6);
    // The plot starts under the legend boxes, so they cover none of its
    // axis labels.
    chart_->setGeometry(rect().adjusted(0, m1->y() + m1->sizeHint().height(), 0, 0));
  }
}

std::optional<db::Database> ChartWindow::openWorkingCopy() {
  // Before the first day there is no working copy. START writes it whole,
  // as a file of its own, and the charts write a body-size row into it:
  // anything else in its place or in place of its journal (a folder, a
  // link, even one to nothing) is refused before the file is opened, so
  // nothing is read or written through it. A file without a table is
  // refused by the first table read.
  if (!trainer::NotAFileCause(std::filesystem::current_path(), trainer::kWorkingDatabase).empty()) {
    throw db::CausedDbError("Not opened: '123.mdb' or '123.mdb-journal' is no file of its own.",
                            db::FailureCause::Damaged);
  }
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(kWorkingCopy, error))) return std::nullopt;
  return db::Database::open(kWorkingCopy);
}

void ChartWindow::noData(const QString& message, EmptyRule rule) {
  services().messages.inform(message);
  if (rule == EmptyRule::EndProgram) {
    endWithLauncher(services());
  } else {
    host().unload(this);
  }
}

namespace {
// A fixed border with a close box only: no maximise, no minimise.
constexpr Qt::WindowFlags kBorder =
    Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}  // namespace

bool ChartWindow::event(QEvent* event) {
  // The border's buttons are set as the child window takes the chart in,
  // before it is first drawn: a title bar once drawn with more buttons keeps
  // showing them until the user clicks it.
  if (event->type() == QEvent::ParentChange) {
    for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
      if (auto* sub = qobject_cast<QMdiSubWindow*>(up)) {
        sub->setWindowFlags(kBorder);
        break;
      }
    }
  }
  return ui::Screen::event(event);
}

void ChartWindow::fixBorder() {
  if (QMdiSubWindow* sub = host().childWindow(this)) {
    sub->setWindowFlags(kBorder);
    sub->setFixedSize(sub->sizeHint());
    sub->show();  // new flags hide a window
  }
}

void ChartWindow::fixBorderWhenShown() {
  QTimer::singleShot(0, this, [this] {
    if (isHosted() && host().isLoaded(screenName())) fixBorder();
  });
}

void ChartWindow::drawWhenShown(std::function<void()> draw) {
  QTimer::singleShot(0, this, [this, draw = std::move(draw)] {
    if (!isHosted() || !host().isLoaded(screenName())) return;
    fixBorder();
    try {
      draw();
    } catch (const std::exception& e) {
      // A failure closes this chart only, the first one too: another chart
      // may read other tables, and End starts the launcher.
      services().messages.inform(cannotDrawMessage(e), {}, ui::BoxIcon::Critical);
      if (host().isLoaded(screenName())) host().unload(this);
    }
  });
}

void ChartWindow::applyDateChart(const DateChartData& data) {
  ui::Chart& c = *chart_;
  c.setChartType(data.kind);
  c.setRowCount(data.rowCount);
  c.setColumnCount(2);
  c.setMinimum(ui::ChartAxis::Y, data.y.minimum);
  c.setMaximum(ui::ChartAxis::Y, data.y.maximum);
  c.setMajorDivision(ui::ChartAxis::Y, data.y.majorDivision);
  c.setMinimum(ui::ChartAxis::Y2, data.y2.minimum);
  c.setMaximum(ui::ChartAxis::Y2, data.y2.maximum);
  c.setMajorDivision(ui::ChartAxis::Y2, data.y2.majorDivision);
  c.setDivisionsPerLabel(data.divisionsPerLabel);
  c.setDivisionsPerTick(data.divisionsPerLabel);
  c.setSecondaryAxis(2, true);
  int row = 0;
  for (const DateChartRow& r : data.rows) {
    c.setRow(++row);
    c.setColumn(1);
    c.setData(charted(r.first));
    c.setColumn(2);
    c.setData(charted(r.second));
    c.setRowLabel(QString::fromStdString(r.label));
  }
  redraw();
}

void ChartWindow::showNote(const std::string& note) {
  if (note.empty()) return;
  auto* label = ui::named(new ui::Label(QString::fromStdString(note), this), "lblNote");
  label->setWordWrap(true);
  const int margin = 6;
  const int textWidth = width() - 2 * margin;
  const int textHeight = label->heightForWidth(textWidth);
  label->setGeometry(margin, height() + margin / 2, textWidth, textHeight);
  setFixedSize(width(), height() + textHeight + margin);
  label->show();
  if (isHosted()) fixBorder();
}

void ChartWindow::redraw() {
  chart_->refresh();
  drawn_ = true;
}

DateChartWindow::DateChartWindow(DateChartLayout layout)
    : ChartWindow(layout.caption, layout.widthTwips, layout.heightTwips, layout.legend1, layout.legend2),
      layout_(std::move(layout)) {}

void DateChartWindow::onLoad() {
  drawWhenShown([this] { draw(); });
}

void DateChartWindow::draw() {
  std::optional<db::Database> database = openWorkingCopy();
  const std::optional<DateChartData> data = database ? layout_.data(*database) : std::nullopt;
  if (!data) {
    noData(kNoDataMessage, layout_.emptyRule);
    return;
  }
  if (data->rowCount == 1 && layout_.oneRowMessage) services().messages.inform(kOneRowMessage);
  applyDateChart(*data);
  showNote(data->note);
}

}  // namespace zuv::charts
