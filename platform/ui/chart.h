// The chart control of the history and statistics screens, over Qt Charts,
// with the operations those screens drive it by: a bar or line type, a grid
// of rows (categories) and columns (series) filled cell by cell through the
// current row and column, a label per row, a primary (left) and a secondary
// (right) value axis with minimum, maximum and major divisions, labels and
// ticks on every k-th row of the category axis, which column goes on the
// secondary axis, series colours and a legend. Settings collect and the
// picture is rebuilt once the event loop runs (a chart its screen hid: once
// it is shown again), or at once on refresh().
// Legend and axis texts are in the widget's own font and dark ink. A value
// axis whose scale was set runs from exactly its minimum to its maximum with
// a tick on each of its major divisions; an axis never set takes round steps
// around its values. Every k-th division of a value axis is labelled, from
// its minimum, with one k for the whole axis: the smallest whose labels
// stand clear of each other at the plot's height, measured with the axis'
// font; the divisions between keep their ticks. A value label reads the
// number of its tick with as many decimals as it needs, and no rounding
// noise (0, not -2e-08). Of the category labels only those that stand clear
// of their neighbours at the chart's width are built (a day per row over ten
// years would otherwise build thousands of labels to show a dozen), and they
// are chosen again when the width changes.
// A note under the plot, when one is set, tells where a row's date left
// rows out of the drawing.
// A cell never filled stays empty and is not drawn, and a column's line
// breaks there: it is drawn by one ChartLine a column, however often it
// breaks, and named in the legend once, in its colour. Every point of a
// line carries a marker, so a point between two gaps still shows. A line
// with more rows than the plot has pixels across is drawn thinned to what
// its pixel columns show (drawnPoints), and thinned again when the width
// changes.
#pragma once

#include "platform/ui/chart_type.h"

#include <QColor>
#include <QGraphicsItem>
#include <QImage>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

QT_BEGIN_NAMESPACE
class QCategoryAxis;
class QLineSeries;
class QValueAxis;
class QChart;
class QChartView;
class QLabel;
QT_END_NAMESPACE

namespace zuv::ui {

enum class ChartAxis { X = 0, Y = 1, Y2 = 2 };

struct ValueScale {
  double minimum = 0;
  double maximum = 100;
  int majorDivision = 5;
  bool automatic = true;  // until a bound or the division is set
};

// The axis of an automatic scale: its range widened to whole multiples of
// a round step (1, 2, 2.5 or 5 times a power of ten) near the range's span
// over its divisions, so that every tick carries a round number.
struct RoundTicks {
  double minimum = 0;
  double maximum = 1;
  int divisions = 1;
  double step = 1;
};
RoundTicks roundTicks(double low, double high, int divisions);

// The points of a line over `rows` rows (x from 0 to rows - 1) that a plot
// of `plot`'s width draws: all of them while every row has a pixel column
// of its own; else the lowest and the highest point of each pixel column,
// in row order, and every point of the line's first and last column.
// Columns a pixel apart are bridged by the line's own width, so the line
// through them covers what the line through all of them does, at a
// fraction of the segments to paint.
QList<QPointF> drawnPoints(const QList<QPointF>& points, int rows, const QRectF& plot);

// A column's line on the chart's plot, broken where a row has no value:
// each run of two rows or more drawn as Qt draws a line series (a segment
// in the pen between every two neighbours, clipped to the plot), against
// the category axis and the value axis it is given. Qt's line series joins
// all of its points, so a line that breaks a thousand times would take a
// thousand series, each with the costs of a series; this draws them all at
// the cost of their segments.
class ChartLine : public QGraphicsItem {
 public:
  enum { Type = UserType + 1 };
  ChartLine(const QPen& pen, QValueAxis* x, QValueAxis* y, QGraphicsItem* parent);
  int type() const override { return Type; }
  QValueAxis* valueAxis() const { return y_; }
  // The runs' points in values (x: the row from 0), as drawn.
  void setRuns(std::vector<QList<QPointF>> runs);
  const std::vector<QList<QPointF>>& runs() const { return runs_; }
  // The plot, in the parent's coordinates.
  void setPlot(const QRectF& plot);
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QPen pen_;
  QValueAxis* x_;
  QValueAxis* y_;
  QSizeF size_;
  std::vector<QList<QPointF>> runs_;
};

class Chart : public QWidget {
  Q_OBJECT

 public:
  explicit Chart(QWidget* parent = nullptr);
  ~Chart() override;

  void setChartType(ChartType type);
  ChartType chartType() const { return type_; }

  // Changing the counts keeps the cells that remain; new cells are empty.
  void setRowCount(int rows);
  int rowCount() const { return int(cells_.size()); }
  void setColumnCount(int columns);
  int columnCount() const { return columns_; }

  // The current cell, counted from 1; out of range is std::out_of_range.
  void setRow(int row);
  int row() const { return row_; }
  void setColumn(int column);
  int column() const { return column_; }

  // The current cell's value, given as a number or as its text (leading
  // blanks allowed); a text that is no number, or a value that is not
  // finite, empties the cell.
  void setData(const QString& text);
  void setData(double value);
  std::optional<double> data(int row, int column) const;

  void setRowLabel(const QString& label);  // the current row's
  QString rowLabel(int row) const;
  void setColumnLabel(int column, const QString& label);  // the legend's name

  void setMinimum(ChartAxis axis, double minimum);
  void setMaximum(ChartAxis axis, double maximum);
  void setMajorDivision(ChartAxis axis, int divisions);
  ValueScale valueScale(ChartAxis axis) const;

  void setDivisionsPerLabel(int k);
  void setDivisionsPerTick(int k);
  int divisionsPerLabel() const { return perLabel_; }
  int divisionsPerTick() const { return perTick_; }

  void setSecondaryAxis(int column, bool secondary);
  void setSeriesColour(int column, const QColor& colour);
  // The colour a column's series has until one is set; legends beside a
  // chart use it so that they match.
  static QColor defaultSeriesColour(int column);
  void setLegendVisible(bool visible);

  // A note under the plot, in the chart's own place (the plot gives up the
  // note's height): where a row's date left rows out of the drawing. A
  // chart too small to hold the note in a third of its height shows the
  // brief form, with the note as its tooltip. An empty note takes it away.
  void setNote(const QString& note, const QString& brief = {});
  QString note() const { return noteText_; }
  // The text the note line shows now: the note or its brief form.
  QString shownNote() const;

  // Rebuilds the picture now.
  void refresh();
  // The chart as it looks at its current size (rebuilt first).
  QImage image();
  // The labels the category axis shows, one per row, empty where skipped.
  std::vector<QString> shownRowLabels() const;
  // Whether the picture shows what was last set.
  bool isUpToDate() const { return !dirty_; }

  QChart* qtChart() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void changed();
  void fitNote();
  void layOutAxes();
  void fitToPlot();
  void labelCategories();
  void labelValueAxes();
  void placeLinePoints();
  QRectF plotArea() const;
  ValueScale& scaleOf(ChartAxis axis);
  void checkCell(int row, int column) const;
  QColor colourOf(int column) const;

  ChartType type_ = ChartType::Line;
  int columns_ = 1;
  int row_ = 1;
  int column_ = 1;
  std::vector<std::vector<std::optional<double>>> cells_;  // [row][column]
  std::vector<QString> rowLabels_;
  std::vector<QString> columnLabels_;
  std::vector<bool> secondary_;
  std::vector<QColor> colours_;
  ValueScale y_;
  ValueScale y2_;
  bool y2Used_ = false;
  int perLabel_ = 1;
  int perTick_ = 1;
  bool legend_ = false;
  bool dirty_ = true;
  bool rebuildQueued_ = false;
  QChartView* view_;
  QLabel* note_;
  QString noteText_;
  QString noteBrief_;
  QCategoryAxis* categories_ = nullptr;
  std::vector<int> labelledRows_;  // the rows whose label the axis shows
  QRectF labelledPlot_;            // the plot they were chosen for
  // The value axes as drawn, each with its divisions and the spacing of its
  // labels, chosen again when the plot's height changes.
  struct ValueAxis {
    QValueAxis* axis;
    int divisions;
    int perLabel = 0;
  };
  std::vector<ValueAxis> valueAxes_;
  // Each column's line: its runs of two rows or more, each to be thinned
  // to the plot it was last drawn for; what draws them; and the column's
  // dots, with all of its points.
  struct Line {
    std::vector<QList<QPointF>> runs;
    ChartLine* drawn;
    QLineSeries* dots;
    QList<QPointF> points;
  };
  std::vector<Line> lines_;
  QRectF pointsPlot_;
};

}  // namespace zuv::ui
