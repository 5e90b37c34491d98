// What every chart window of the statistics program shares: a child window
// of the main window with a fixed border and a close box, its chart control
// MSChart1 filling it, the two legend boxes of the two-series charts, the
// messages over an empty or one-row table, the two ways out when there is
// nothing to draw (the window closes, or the launcher is started and the
// program ends), and the one way out when the records cannot be read: the
// window says why and closes, and the program stays for the other charts.
//
// A window draws once, when it is loaded; while it stays open it is not
// drawn again. Each opens the working copy "123.mdb" of the current folder
// for itself.
#pragma once

#include "charts/chart_data.h"
#include "platform/db/database.h"
#include "platform/db/database_files.h"
#include "platform/ui/chart.h"
#include "platform/ui/screen.h"

#include <QString>

#include <functional>
#include <optional>

namespace zuv::charts {

inline const QString kNoDataMessage = QStringLiteral("Data have not been made yet.");
inline const QString kOneRowMessage =
    QStringLiteral("More than two records of data are necessary for this statistics.");

inline constexpr const char* kWorkingCopy = db::kWorkingCopyFile.data();

// The message over records that cannot be read: the file and the reason;
// for a damaged file, also that the next START makes it again.
QString cannotDrawMessage(const std::exception& e);

// What follows the empty-data message.
enum class EmptyRule { CloseWindow, EndProgram };

// Starts the launcher and ends the statistics program; a launcher that
// cannot be started is reported first.
void endWithLauncher(ui::Services& services);

class ChartWindow : public ui::Screen {
  Q_OBJECT

 public:
  // Size in twips; legends empty for a window without legend boxes.
  ChartWindow(const QString& caption, int widthTwips, int heightTwips, const QString& legend1 = {},
              const QString& legend2 = {});

  ui::Chart* chart() const { return chart_; }
  // Whether the chart shows the tables' records yet.
  bool isDrawn() const { return drawn_; }

 protected:
  // The working copy; none before the first day, when nothing stands under
  // its name. A file of nothing is refused as damaged; anything but a file of
  // its own in its place or in place of its journal (a folder, a link of any
  // kind) is refused before the file is opened (trainer::NotAFileCause).
  std::optional<db::Database> openWorkingCopy();
  // The empty-data message and the window's rule after it.
  void noData(const QString& message, EmptyRule rule);
  // Runs the drawing once the window is up, so a message shows over it; a
  // failure (a table missing, a row that cannot be read) is reported, and
  // then the window closes: the other charts stay within reach.
  void drawWhenShown(std::function<void()> draw);
  void applyDateChart(const DateChartData& data);
  // A note under the chart, which the window grows to hold; nothing for
  // an empty one.
  void showNote(const std::string& note);
  // Gives the window its fixed border once the main window holds it.
  void fixBorderWhenShown();
  // Draws the chart now, from what the window has set on it.
  void redraw();

 protected:
  bool event(QEvent* event) override;

 private:
  void fixBorder();

  ui::Chart* chart_;
  bool drawn_ = false;
};

// The two-series charts over dates.
struct DateChartLayout {
  QString caption;
  int widthTwips;
  int heightTwips;
  QString legend1;
  QString legend2;
  EmptyRule emptyRule;
  bool oneRowMessage;
  std::function<std::optional<DateChartData>(db::Database&)> data;
};

class DateChartWindow : public ChartWindow {
  Q_OBJECT

 public:
  explicit DateChartWindow(DateChartLayout layout);

 protected:
  void onLoad() override;

 private:
  void draw();

  DateChartLayout layout_;
};

}  // namespace zuv::charts
