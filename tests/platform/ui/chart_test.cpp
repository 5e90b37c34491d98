// The chart as the statistics windows drive it: two series on two value
// axes, labels on every k-th row, rendered to an image.
#include "platform/ui/chart.h"

#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

using namespace zuv::ui;

namespace {
QValueAxis* valueAxis(QChart* chart, Qt::Alignment side) {
  for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
    if (axis->alignment() == side) return qobject_cast<QValueAxis*>(axis);
  }
  return nullptr;
}

bool isNear(QColor p, QColor colour) {
  return std::abs(p.red() - colour.red()) < 24 && std::abs(p.green() - colour.green()) < 24 &&
         std::abs(p.blue() - colour.blue()) < 24;
}

int pixelsNear(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (isNear(image.pixelColor(x, y), colour)) ++count;
    }
  }
  return count;
}

// The smallest rectangle holding every pixel of the colour.
QRect areaOf(const QImage& image, QColor colour) {
  QRect area;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (isNear(image.pixelColor(x, y), colour)) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

// A column's line, and the series of its points' dots, in column order.
std::vector<QLineSeries*> seriesOf(const Chart& chart, bool dots) {
  std::vector<QLineSeries*> found;
  for (QAbstractSeries* s : chart.qtChart()->series()) {
    auto* line = qobject_cast<QLineSeries*>(s);
    if (line != nullptr && (line->pen().style() == Qt::NoPen) == dots) found.push_back(line);
  }
  return found;
}
std::vector<QLineSeries*> linesOf(const Chart& chart) { return seriesOf(chart, false); }
std::vector<QLineSeries*> dotsOf(const Chart& chart) { return seriesOf(chart, true); }

// A value axis' labels as Qt laid them out, from the bottom: their text,
// the top of their box, and whether they are shown.
struct AxisLabel {
  QString text;
  double top;
  bool shown;
  double height;  // of the box Qt lays the label out in
};
std::vector<AxisLabel> valueLabels(const Chart& chart, Qt::Alignment side) {
  const QRectF plot = chart.qtChart()->plotArea();
  std::vector<AxisLabel> labels;
  for (QGraphicsItem* item : chart.qtChart()->scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text == nullptr || text->toPlainText().isEmpty()) continue;
    const QRectF box = text->sceneBoundingRect();
    const bool onSide = side == Qt::AlignLeft ? box.center().x() < plot.left() : box.center().x() > plot.right();
    if (onSide && box.center().y() < plot.bottom() + 2)
      labels.push_back({text->toPlainText(), box.top(), text->isVisible(), box.height()});
  }
  std::sort(labels.begin(), labels.end(), [](const AxisLabel& a, const AxisLabel& b) { return a.top > b.top; });
  return labels;
}

// The axis labels Qt laid out and shows.
QStringList shownAxisLabels(const Chart& chart) {
  QStringList labels;
  for (QGraphicsItem* item : chart.qtChart()->scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text != nullptr && text->isVisible() && !text->toPlainText().isEmpty()) labels << text->toPlainText();
  }
  return labels;
}
}  // namespace

TEST(Chart, TwoSeriesOnTwoAxesWithLabelsEverySecondRow) {
  Chart chart;
  chart.resize(500, 360);
  // Weight and waist over 8 days, as a two-series date chart fills it.
  const double weight[] = {72.4, 73.0, 73.8, 74.1, 75.6, 75.0, 74.2, 73.9};
  const double waist[] = {81.0, 80.5, 80.2, 79.9, 79.5, 79.6, 79.0, 78.4};
  chart.setChartType(ChartType::Line);
  chart.setRowCount(8);
  chart.setColumnCount(2);
  chart.setMinimum(ChartAxis::Y, 70);
  chart.setMaximum(ChartAxis::Y, 77);
  chart.setMajorDivision(ChartAxis::Y, 5);
  chart.setMinimum(ChartAxis::Y2, 76);
  chart.setMaximum(ChartAxis::Y2, 83);
  chart.setMajorDivision(ChartAxis::Y2, 5);
  chart.setDivisionsPerLabel(2);
  chart.setDivisionsPerTick(2);
  for (int i = 1; i <= 8; ++i) {
    chart.setRow(i);
    chart.setColumn(1);
    chart.setData(QString::number(weight[i - 1]));
    chart.setColumn(2);
    chart.setSecondaryAxis(2, true);
    chart.setData(" " + QString::number(waist[i - 1]));
    chart.setRowLabel(QStringLiteral("4/%1").arg(20 + i));
  }
  const QImage image = chart.image();

  QValueAxis* left = valueAxis(chart.qtChart(), Qt::AlignLeft);
  QValueAxis* right = valueAxis(chart.qtChart(), Qt::AlignRight);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  // The set ranges 70..77 and 76..83, each in its five divisions.
  EXPECT_EQ(left->min(), 70);
  EXPECT_EQ(left->max(), 77);
  EXPECT_EQ(left->tickCount(), 6);
  EXPECT_EQ(right->min(), 76);
  EXPECT_EQ(right->max(), 83);
  EXPECT_EQ(right->tickCount(), 6);
  EXPECT_EQ(chart.shownRowLabels(), (std::vector<QString>{"4/21", "", "4/23", "", "4/25", "", "4/27", ""}));
  auto* categories = qobject_cast<QCategoryAxis*>(chart.qtChart()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(categories, nullptr);
  EXPECT_EQ(categories->count(), 4);  // a boundary, tick and label on every second row

  // The series are drawn in their colours, each on its own axis.
  ASSERT_EQ(linesOf(chart).size(), 2);
  ASSERT_EQ(dotsOf(chart).size(), 2);
  EXPECT_TRUE(linesOf(chart)[1]->attachedAxes().contains(right));
  EXPECT_TRUE(dotsOf(chart)[1]->attachedAxes().contains(right));
  EXPECT_GT(pixelsNear(image, QColor(128, 128, 255)), 100);
  EXPECT_GT(pixelsNear(image, QColor(255, 128, 0)), 100);
}

TEST(Chart, OneRowIsABarAndEmptyCellsStayEmpty) {
  Chart chart;
  chart.resize(300, 200);
  chart.setChartType(ChartType::Bar);
  chart.setRowCount(1);
  chart.setRow(1);
  chart.setData("62");
  chart.setRowLabel("3/7");
  EXPECT_FALSE(chart.image().isNull());
  EXPECT_EQ(chart.data(1, 1), 62.0);

  chart.setChartType(ChartType::Line);
  chart.setRowCount(3);  // grows, keeping the cell already set
  EXPECT_EQ(chart.data(1, 1), 62.0);
  EXPECT_FALSE(chart.data(3, 1).has_value());
  chart.setRow(2);
  chart.setData("abc");
  EXPECT_FALSE(chart.data(2, 1).has_value());
  EXPECT_THROW(chart.setRow(4), std::out_of_range);
  EXPECT_THROW(chart.setRow(0), std::out_of_range);

  // A scale set upside down still draws.
  chart.setMinimum(ChartAxis::Y, 10);
  chart.setMaximum(ChartAxis::Y, 5);
  EXPECT_FALSE(chart.image().isNull());
  EXPECT_EQ(valueAxis(chart.qtChart(), Qt::AlignLeft)->max(), 11);
  // Repeated labels (the same day in two years) are kept apart.
  chart.setRow(2);
  chart.setRowLabel("3/7");
  chart.refresh();
  EXPECT_EQ(chart.shownRowLabels()[1], "3/7");
}

TEST(Chart, AnAutomaticScaleTicksOnRoundNumbers) {
  struct Case {
    double low, high;
    int divisions;
    RoundTicks ticks;
  };
  const Case cases[] = {
      {1106, 2348, 5, {1000, 2500, 6, 250}}, {70, 77, 5, {70, 78, 4, 2}},
      {0, 100, 5, {0, 100, 5, 20}},          {-3, 7, 5, {-4, 8, 6, 2}},
      {62.5, 63.5, 5, {62.4, 63.6, 6, 0.2}}, {10, 11, 1, {10, 11, 1, 1}},
  };
  for (const Case& c : cases) {
    const RoundTicks t = roundTicks(c.low, c.high, c.divisions);
    EXPECT_NEAR(t.minimum, c.ticks.minimum, 1e-9) << c.low << ".." << c.high;
    EXPECT_NEAR(t.maximum, c.ticks.maximum, 1e-9) << c.low << ".." << c.high;
    EXPECT_EQ(t.divisions, c.ticks.divisions) << c.low << ".." << c.high;
    EXPECT_NEAR(t.step, c.ticks.step, 1e-9) << c.low << ".." << c.high;
  }

  // Shares of 19 to 60 per cent, no scale set: the chart's own round steps.
  Chart chart;
  chart.resize(334, 264);
  chart.setRowCount(2);
  chart.setRow(1);
  chart.setData(19.0);
  chart.setRow(2);
  chart.setData(60.0);
  chart.image();
  QValueAxis* axis = valueAxis(chart.qtChart(), Qt::AlignLeft);
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->min(), 0);
  EXPECT_EQ(axis->max(), 80);
  EXPECT_EQ(axis->tickCount(), 5);
}

TEST(Chart, EachValueAxisIsDrawnFromTheBoundsAndDivisionsSet) {
  // Scales as the screens set them, on their charts' sizes: the weight and
  // waist window, the intake chart and a sheet's row chart.
  struct Case {
    const char* what;
    double minimum, maximum;
    int divisions;
    QSize size;
    QStringList labels;  // from the bottom
    bool everyLabelShown;
  };
  const Case cases[] = {
      {"weights 72.4 to 75.6", 70, 77, 5, {339, 250}, {"70", "71.4", "72.8", "74.2", "75.6", "77"}, true},
      {"weights on the intake chart", 68, 74, 5, {376, 206}, {"68", "69.2", "70.4", "71.6", "72.8", "74"}, true},
      {"chest", 93, 100, 5, {376, 206}, {"93", "94.4", "95.8", "97.2", "98.6", "100"}, true},
      {"a row's history", 38, 57, 5, {224, 133}, {"38", "41.8", "45.6", "49.4", "53.2", "57"}, true},
      {"calories", 1500, 3000, 5, {339, 250}, {"1500", "1800", "2100", "2400", "2700", "3000"}, true},
      {"eaten calories", 1106, 2348, 5, {339, 250}, {"1106", "1354.4", "1602.8", "1851.2", "2099.6", "2348"}, true},
      {"temperatures",
       35,
       38,
       10,
       {376, 206},
       {"35", "35.3", "35.6", "35.9", "36.2", "36.5", "36.8", "37.1", "37.4", "37.7", "38"},
       false},
      {"pulses", 54, 71, 17, {376, 206}, {}, false},
      // More divisions than a hundred: each one a whole pulse.
      {"pulses 45 to 150", 44, 151, 107, {376, 206}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Chart chart;
    chart.resize(c.size);
    chart.setRowCount(2);
    chart.setColumnCount(2);
    chart.setSecondaryAxis(2, true);
    for (const ChartAxis axis : {ChartAxis::Y, ChartAxis::Y2}) {
      chart.setMinimum(axis, c.minimum);
      chart.setMaximum(axis, c.maximum);
      chart.setMajorDivision(axis, c.divisions);
    }
    for (int row = 1; row <= 2; ++row) {
      chart.setRow(row);
      for (int column = 1; column <= 2; ++column) {
        chart.setColumn(column);
        chart.setData(c.minimum + (c.maximum - c.minimum) * (row + column) / 5);
      }
    }
    chart.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(chart.grab().isNull());
    QStringList labels = c.labels;
    if (labels.isEmpty()) {
      for (int tick = 0; tick <= c.divisions; ++tick) labels << QString::number(c.minimum + tick);
    }
    for (const Qt::Alignment side : {Qt::AlignLeft, Qt::AlignRight}) {
      QValueAxis* axis = valueAxis(chart.qtChart(), side);
      ASSERT_NE(axis, nullptr);
      EXPECT_EQ(axis->min(), c.minimum);
      EXPECT_EQ(axis->max(), c.maximum);
      EXPECT_EQ(axis->tickCount(), c.divisions + 1);
      const std::vector<AxisLabel> drawn = valueLabels(chart, side);
      QStringList texts;
      for (const AxisLabel& l : drawn) texts << l.text;
      EXPECT_EQ(texts, labels);
      // A label is left out only where it would overlap the shown one
      // below it; shown labels stand clear of each other.
      const double height = QFontMetricsF(axis->labelsFont()).height();
      const AxisLabel* below = nullptr;
      for (const AxisLabel& l : drawn) {
        EXPECT_TRUE(l.shown || !c.everyLabelShown) << l.text.toStdString();
        if (below != nullptr) {
          const double gap = below->top - l.top;
          if (l.shown) {
            EXPECT_GE(gap, height - 1.5) << l.text.toStdString() << " overlaps " << below->text.toStdString();
          } else {
            EXPECT_LT(gap, l.height) << l.text.toStdString() << " left out with room beside "
                                     << below->text.toStdString();
          }
        }
        if (l.shown) below = &l;
      }
      EXPECT_TRUE(drawn.front().shown) << "the minimum's label";
    }
  }
}

TEST(Chart, ASeriesOfOnePointShowsItsMarker) {
  // One feedback day against many directed days: one point of a line.
  Chart chart;
  chart.resize(400, 300);
  chart.setChartType(ChartType::Line);
  chart.setRowCount(6);
  chart.setColumnCount(2);
  for (int row = 1; row <= 6; ++row) {
    chart.setRow(row);
    chart.setColumn(1);
    chart.setData(2000.0 + row);
  }
  chart.setRow(1);
  chart.setColumn(2);
  chart.setData(1500.0);
  const QImage image = chart.image();

  ASSERT_EQ(dotsOf(chart).size(), 2);
  QLineSeries* eaten = dotsOf(chart)[1];
  EXPECT_EQ(eaten->count(), 1);
  EXPECT_FALSE(eaten->lightMarker().isNull());
  EXPECT_GT(pixelsNear(image, Chart::defaultSeriesColour(2)), 10) << "the lone point is drawn";
  // A dot three line widths (two pixels) across, its edge blended.
  const QRect dot = areaOf(image, Chart::defaultSeriesColour(2));
  EXPECT_GE(dot.width(), 4);
  EXPECT_LE(dot.width(), 7);
  EXPECT_GE(dot.height(), 4);
  EXPECT_LE(dot.height(), 7);
}

TEST(Chart, AChartAsSmallAsASheetsRowChartShowsWholeAxisValues) {
  // A training sheet's row chart (3360 x 1995 twips): eight days of one
  // exercise, the scale two below and above the results, every second day
  // labelled.
  Chart chart;
  chart.resize(224, 133);
  chart.setChartType(ChartType::Line);
  chart.setRowCount(8);
  chart.setMinimum(ChartAxis::Y, 58);
  chart.setMaximum(ChartAxis::Y, 72);
  chart.setMajorDivision(ChartAxis::Y, 5);
  chart.setDivisionsPerLabel(2);
  chart.setDivisionsPerTick(2);
  QStringList days;
  for (int row = 1; row <= 8; ++row) {
    chart.setRow(row);
    chart.setData(60.0 + row);
    days << QStringLiteral("3/%1").arg(10 + row);
    chart.setRowLabel(days.back());
  }
  chart.show();
  QCoreApplication::processEvents();  // Qt lays the axes out on the event loop
  EXPECT_FALSE(chart.grab().isNull());

  const QStringList values = {"58", "60.8", "63.6", "66.4", "69.2", "72"};
  int valuesShown = 0;
  int daysShown = 0;
  for (const QString& label : shownAxisLabels(chart)) {
    // A label cut for want of room ("...", "3/...") is neither.
    EXPECT_TRUE(values.contains(label) || days.contains(label)) << label.toStdString();
    valuesShown += values.contains(label);
    daysShown += days.contains(label);
  }
  EXPECT_GE(valuesShown, 3);
  EXPECT_GE(daysShown, 3);
}

TEST(Chart, EachLabelStandsUnderItsOwnPoint) {
  // Three days, the last without a value or a label yet: the days' labels
  // under their points, nothing under the last row or at the axis' start.
  Chart chart;
  chart.resize(334, 250);
  chart.setChartType(ChartType::Line);
  chart.setRowCount(3);
  chart.setColumnCount(2);
  chart.setSecondaryAxis(2, true);
  for (int i = 1; i <= 2; ++i) {
    chart.setRow(i);
    chart.setColumn(1);
    chart.setData(2000 + 100 * i);
    chart.setColumn(2);
    chart.setData(1900 + 50 * i);
    chart.setRowLabel(QStringLiteral("12/%1").arg(13 + i));
  }
  const QImage image = chart.image();
  const QRectF plot = chart.qtChart()->plotArea();
  // Dark pixels in the label band under the plot, within reach of x but off
  // the one-pixel tick line at x.
  auto inkNear = [&](double x, int reach) {
    int ink = 0;
    for (int y = int(plot.bottom()) + 2; y < int(plot.bottom()) + 22 && y < image.height(); ++y) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const int px = int(std::lround(x)) + dx;
        if (std::abs(dx) > 1 && px >= 0 && px < image.width() && image.pixelColor(px, y).lightness() < 160) ++ink;
      }
    }
    return ink;
  };
  auto rowX = [&](double row) { return plot.left() + (row + 0.5) / 3 * plot.width(); };
  EXPECT_GT(inkNear(rowX(0), 10), 10) << "12/14 under the first point";
  EXPECT_GT(inkNear(rowX(1), 10), 10) << "12/15 under the second point";
  EXPECT_LT(inkNear(rowX(2), 10), 5) << "no label under the row without a day";
  EXPECT_LT(inkNear(rowX(-0.5), 8), 5) << "no label at the axis' start";
}

TEST(Chart, ARebuiltChartShowsNoLabelOfItsFormerAxes) {
  // Shown empty first, then drawn, and painted before the event loop comes
  // round again (as behind a message box that opens at once).
  Chart chart;
  chart.resize(340, 270);
  chart.show();
  QCoreApplication::processEvents();
  chart.setRowCount(2);
  chart.setMinimum(ChartAxis::Y, 70);
  chart.setMaximum(ChartAxis::Y, 78);
  for (int row = 1; row <= 2; ++row) {
    chart.setRow(row);
    chart.setData(72.0 + row);
  }
  chart.refresh();
  EXPECT_FALSE(chart.grab().isNull());
  for (const QString& label : shownAxisLabels(chart)) EXPECT_FALSE(label.startsWith("0.")) << label.toStdString();
}

TEST(Chart, TheGridFollowsTheLeftAxisAlone) {
  // Weight 72..80 in steps of 2 and a fat ratio 14..20 in steps of 2 divide
  // the plot differently: lines of both would give the eye two grids, each
  // right for one axis only.
  Chart chart;
  chart.resize(340, 270);
  chart.setChartType(ChartType::Line);
  chart.setRowCount(4);
  chart.setColumnCount(2);
  chart.setMinimum(ChartAxis::Y, 72);
  chart.setMaximum(ChartAxis::Y, 80);
  chart.setMajorDivision(ChartAxis::Y, 4);
  chart.setMinimum(ChartAxis::Y2, 14);
  chart.setMaximum(ChartAxis::Y2, 20);
  chart.setMajorDivision(ChartAxis::Y2, 3);
  chart.setSecondaryAxis(2, true);
  for (int row = 1; row <= 4; ++row) {
    chart.setRow(row);
    chart.setColumn(1);
    chart.setData(QString::number(78 - row));
    chart.setColumn(2);
    chart.setData(QString::number(18 - row * 0.5));
  }
  const QImage image = chart.image();
  QAbstractSeries* onLeft = chart.qtChart()->series().value(0);
  ASSERT_NE(onLeft, nullptr);
  QGraphicsView* view = chart.qtChart()->scene()->views().value(0);
  ASSERT_NE(view, nullptr);
  auto rowOf = [&](double value) {
    return view->mapFromScene(chart.qtChart()->mapToPosition(QPointF(0, value), onLeft)).y();
  };
  std::vector<int> ticks;
  for (int value = 72; value <= 80; value += 2) ticks.push_back(rowOf(value));

  // Down a column between two rows, every grey line is a line of the left axis.
  const int x = view->mapFromScene(chart.qtChart()->mapToPosition(QPointF(1.5, 76), onLeft)).x();
  int lines = 0;
  for (int y = rowOf(80) + 2; y <= rowOf(72) - 2; ++y) {
    const QColor p = image.pixelColor(x, y);
    const bool grey = p.red() < 245 && std::abs(p.red() - p.green()) < 8 && std::abs(p.green() - p.blue()) < 8;
    if (!grey || (y > 0 && image.pixelColor(x, y - 1) == p)) continue;
    ++lines;
    const bool onATick = std::any_of(ticks.begin(), ticks.end(), [y](int t) { return std::abs(t - y) <= 1; });
    EXPECT_TRUE(onATick) << "a grid line at row " << y << " meets no value of the left axis";
  }
  EXPECT_GE(lines, 3);  // 74, 76 and 78
}

TEST(Chart, AChartItsScreenHidIsBuiltOnlyOnceShown) {
  QWidget screen;
  auto* chart = new Chart(&screen);
  chart->hide();
  screen.show();
  chart->setChartType(ChartType::Line);
  chart->setRowCount(3);
  for (int i = 1; i <= 3; ++i) {
    chart->setRow(i);
    chart->setData(double(10 * i));
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(chart->qtChart()->series().isEmpty());

  chart->show();
  QCoreApplication::processEvents();
  ASSERT_EQ(linesOf(*chart).size(), 1);
  EXPECT_EQ(linesOf(*chart)[0]->count(), 3);
}

TEST(DrawnPoints, AColumnKeepsItsLowestAndHighestInRowOrderAndTheEndColumnsKeepAll) {
  // Ten rows on five pixels: two rows a column (three for fifteen).
  const QRectF plot(0, 0, 5, 100);
  struct Case {
    const char* what;
    QList<QPointF> points;
    int rows;
    QList<QPointF> drawn;
  };
  const Case cases[] = {
      {"every row a pixel of its own", {{0, 5}, {1, 9}, {2, 1}}, 3, {{0, 5}, {1, 9}, {2, 1}}},
      {"falling then rising",
       {{0, 5}, {1, 9}, {2, 8}, {3, 2}, {4, 3}, {5, 3}, {6, 7}, {7, 1}, {8, 4}, {9, 6}},
       10,
       {{0, 5}, {1, 9}, {2, 8}, {3, 2}, {4, 3}, {6, 7}, {7, 1}, {8, 4}, {9, 6}}},
      {"a column's middle points are left out, but not at the line's ends",
       {{0, 5}, {1, 9}, {2, 7}, {3, 4}, {4, 6}, {5, 5}, {6, 1}, {7, 3}, {8, 2}},
       15,
       {{0, 5}, {1, 9}, {2, 7}, {3, 4}, {4, 6}, {6, 1}, {7, 3}, {8, 2}}},
      {"a flat column keeps one point", {{0, 1}, {2, 4}, {3, 4}, {9, 2}}, 10, {{0, 1}, {2, 4}, {9, 2}}},
      {"empty rows leave their columns out", {{0, 1}, {8, 2}, {9, 3}}, 10, {{0, 1}, {8, 2}, {9, 3}}},
  };
  for (const Case& c : cases) EXPECT_EQ(drawnPoints(c.points, c.rows, plot), c.drawn) << c.what;
}

TEST(DrawnPoints, EveryPixelColumnSpansWhatAllItsPointsSpan) {
  // Ten years of noisy days on a window's plot, which starts off a whole pixel.
  const QRectF plot(37.5, 0, 281, 200);
  QList<QPointF> points;
  for (int r = 0; r < 3650; ++r) {
    if (r % 17 != 3) points.append(QPointF(r, 2000 + (r * 7919) % 300 + 40 * std::sin(r / 90.0)));
  }
  const QList<QPointF> drawn = drawnPoints(points, 3650, plot);
  // Two points a column, and every point of the two end columns.
  EXPECT_LE(drawn.size(), 2 * 282 + 2 * 14);
  EXPECT_EQ(drawn.front(), points.front());
  EXPECT_EQ(drawn.back(), points.back());
  auto spans = [&](const QList<QPointF>& line) {
    std::map<int, std::pair<double, double>> span;
    for (const QPointF& p : line) {
      const int column = int(std::floor(plot.left() + (p.x() + 0.5) * plot.width() / 3650));
      auto [at, fresh] = span.try_emplace(column, p.y(), p.y());
      at->second = {std::min(at->second.first, p.y()), std::max(at->second.second, p.y())};
    }
    return span;
  };
  EXPECT_EQ(spans(drawn), spans(points));
  EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); }));
}

TEST(Chart, ALineOfMoreDaysThanPixelsIsThinnedForTheWidthItIsShownAtAndEveryDotStays) {
  Chart chart;
  chart.resize(300, 200);
  chart.setChartType(ChartType::Line);
  chart.setRowCount(1000);
  for (int row = 1; row <= 1000; ++row) {
    chart.setRow(row);
    chart.setData(70 + row % 7);
  }
  chart.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(linesOf(chart).size(), 1);
  QLineSeries* line = linesOf(chart)[0];
  const double narrow = chart.qtChart()->plotArea().width();
  EXPECT_LE(line->count(), 2 * narrow + 2 * 4);  // the end columns keep their three or four days
  EXPECT_GE(line->count(), narrow);
  EXPECT_EQ(dotsOf(chart)[0]->count(), 1000) << "every day keeps its dot";

  // Wide enough for a pixel a day, every day is drawn again.
  chart.resize(1200, 200);
  for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
  ASSERT_GE(chart.qtChart()->plotArea().width(), 1000);
  EXPECT_EQ(line->count(), 1000);
}

TEST(Chart, TheLegendNamesEachLineOnce) {
  Chart chart;
  chart.resize(334, 264);
  chart.setChartType(ChartType::Line);
  chart.setColumnCount(3);
  chart.setRowCount(2);
  const QStringList names = {"Protein", "carbo.", "Fat"};
  for (int c = 1; c <= 3; ++c) {
    chart.setColumnLabel(c, names[c - 1]);
    for (int row = 1; row <= 2; ++row) {
      chart.setRow(row);
      chart.setColumn(c);
      chart.setData(10.0 * c + row);
    }
  }
  chart.setLegendVisible(true);
  chart.image();
  QStringList shown;
  for (QLegendMarker* marker : chart.qtChart()->legend()->markers()) {
    if (marker->isVisible()) shown << marker->label();
  }
  EXPECT_EQ(shown, names);
}
