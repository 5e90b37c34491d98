// The chart as the statistics windows drive it: two series on two value
// axes, labels on every k-th row, rendered to an image.
#include "platform/ui/chart.h"

#include "tests/support/chart_axes.h"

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
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

using namespace zuv::ui;
using zuv::test::AxisLabel;

namespace {
QValueAxis* valueAxis(QChart* chart, Qt::Alignment side) {
  for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
    if (axis->alignment() == side) return qobject_cast<QValueAxis*>(axis);
  }
  return nullptr;
}

// How far from a point its dot can reach, in pixels.
constexpr int kMarkerClearance = 5;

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

// Each column's line, in column order.
std::vector<ChartLine*> linesOf(const Chart& chart) {
  std::vector<ChartLine*> found;
  for (QGraphicsItem* item : chart.qtChart()->childItems()) {
    if (auto* line = qgraphicsitem_cast<ChartLine*>(item)) found.push_back(line);
  }
  return found;
}
// The points a line is drawn through, in all of its runs.
qsizetype pointsOf(const ChartLine& line) {
  qsizetype points = 0;
  for (const QList<QPointF>& run : line.runs()) points += run.size();
  return points;
}
// The series of each column's dots, in column order.
std::vector<QLineSeries*> dotsOf(const Chart& chart) {
  std::vector<QLineSeries*> found;
  for (QAbstractSeries* s : chart.qtChart()->series()) {
    auto* dots = qobject_cast<QLineSeries*>(s);
    if (dots != nullptr && !dots->lightMarker().isNull()) found.push_back(dots);
  }
  return found;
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
  EXPECT_EQ(zuv::test::DrawnAxis(chart).ticks, 6);
  EXPECT_EQ(right->min(), 76);
  EXPECT_EQ(right->max(), 83);
  EXPECT_EQ(zuv::test::DrawnAxis(chart, true).ticks, 6);
  EXPECT_EQ(chart.shownRowLabels(), (std::vector<QString>{"4/21", "", "4/23", "", "4/25", "", "4/27", ""}));
  auto* categories = qobject_cast<QCategoryAxis*>(chart.qtChart()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(categories, nullptr);
  EXPECT_EQ(categories->count(), 4);  // a boundary, tick and label on every second row

  // The series are drawn in their colours, each on its own axis.
  ASSERT_EQ(linesOf(chart).size(), 2);
  ASSERT_EQ(dotsOf(chart).size(), 2);
  EXPECT_EQ(linesOf(chart)[1]->valueAxis(), right);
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
  EXPECT_EQ(zuv::test::DrawnAxis(chart).ticks, 5);
}

TEST(Chart, EachValueAxisIsDrawnFromTheBoundsAndDivisionsSet) {
  // Scales as the screens set them, on their charts' sizes: the weight and
  // waist window, the intake chart and a sheet's row chart. Where a label
  // on every division would not stand clear, every k-th is labelled.
  struct Case {
    const char* what;
    double minimum, maximum;
    int divisions;
    QSize size;
    QStringList labels;    // from the bottom, where every division is labelled
    bool crowded = false;  // too little room for a label on every division
  };
  const Case cases[] = {
      {"weights 72.4 to 75.6", 70, 77, 5, {339, 250}, {"70", "71.4", "72.8", "74.2", "75.6", "77"}},
      {"weights on the intake chart", 68, 74, 5, {376, 206}, {"68", "69.2", "70.4", "71.6", "72.8", "74"}},
      {"chest", 93, 100, 5, {376, 206}, {"93", "94.4", "95.8", "97.2", "98.6", "100"}},
      {"a row's history", 38, 57, 5, {224, 133}, {"38", "41.8", "45.6", "49.4", "53.2", "57"}},
      {"calories", 1500, 3000, 5, {339, 250}, {"1500", "1800", "2100", "2400", "2700", "3000"}},
      {"eaten calories", 1106, 2348, 5, {339, 250}, {"1106", "1354.4", "1602.8", "1851.2", "2099.6", "2348"}},
      // A label on each division or on every second, with the type's height.
      {"temperatures", 35, 38, 10, {376, 206}, {}},
      {"pulses", 54, 71, 17, {376, 206}, {}, true},
      // More divisions than a hundred: each one a whole pulse.
      {"pulses 45 to 150", 44, 151, 107, {376, 206}, {}, true},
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
    const double step = (c.maximum - c.minimum) / c.divisions;
    const double perDivision = chart.qtChart()->plotArea().height() / c.divisions;
    for (const bool right : {false, true}) {
      const zuv::test::DrawnValueAxis axis = zuv::test::DrawnAxis(chart, right);
      ASSERT_TRUE(axis.found);
      EXPECT_EQ(axis.minimum, c.minimum);
      EXPECT_EQ(axis.maximum, c.maximum);
      EXPECT_EQ(axis.ticks, c.divisions + 1) << "every division keeps its tick";
      const std::vector<AxisLabel> drawn = zuv::test::ValueAxisLabels(chart, right);
      ASSERT_GE(drawn.size(), 2u);
      QStringList texts;
      for (const AxisLabel& l : drawn) texts << l.text;
      // One step between every two labels, from the minimum: every k-th
      // division, each label shown.
      const int k = int(std::lround((texts[1].toDouble() - texts[0].toDouble()) / step));
      ASSERT_GE(k, 1) << texts.join(' ').toStdString();
      QStringList everyKth;
      for (int tick = 0; tick <= c.divisions; tick += k) everyKth << QString::number(c.minimum + tick * step);
      EXPECT_EQ(texts, everyKth);
      if (c.crowded) {
        EXPECT_GT(k, 1) << "the divisions stand too close for a label each";
      }
      if (!c.labels.isEmpty()) {
        EXPECT_EQ(texts, c.labels);
      }
      // The labels stand clear of each other, and labels on every
      // (k - 1)-th division would not: less than a line and a margin apart.
      const double height = QFontMetricsF(chart.font()).height();
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_TRUE(drawn[i].shown) << drawn[i].text.toStdString();
        if (i > 0) {
          EXPECT_GE(drawn[i - 1].top - drawn[i].top, drawn[i].height) << drawn[i].text.toStdString();
        }
      }
      if (k > 1) {
        EXPECT_LT((k - 1) * perDivision, height + 3);
      }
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
  EXPECT_EQ(pointsOf(*linesOf(*chart)[0]), 3);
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
  const ChartLine* line = linesOf(chart)[0];
  const double narrow = chart.qtChart()->plotArea().width();
  EXPECT_LE(pointsOf(*line), 2 * narrow + 2 * 4);  // the end columns keep their three or four days
  EXPECT_GE(pointsOf(*line), narrow);
  EXPECT_EQ(dotsOf(chart)[0]->count(), 1000) << "every day keeps its dot";

  // Wide enough for a pixel a day, every day is drawn again.
  chart.resize(1200, 200);
  for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
  ASSERT_GE(chart.qtChart()->plotArea().width(), 1000);
  EXPECT_EQ(pointsOf(*line), 1000);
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

TEST(Chart, ALineBreaksAtARowWithoutAValue) {
  // Weight every day, and the calories eaten of every day but 12/27: no
  // line is drawn from 12/26's 1800 to 12/28's 2600, as if about 2200 had
  // been eaten that day; the days on either side keep theirs. The legend
  // names each column once, in its colour.
  Chart chart;
  chart.resize(400, 300);
  chart.setChartType(ChartType::Line);
  chart.setRowCount(5);
  chart.setColumnCount(2);
  chart.setSecondaryAxis(2, true);
  chart.setColumnLabel(1, "Weight");
  chart.setColumnLabel(2, "Calorie");
  const double calories[] = {1700, 1800, 0, 2600, 2500};
  for (int row = 1; row <= 5; ++row) {
    chart.setRow(row);
    chart.setColumn(1);
    chart.setData(70.0 + row);
    chart.setColumn(2);
    if (row != 3) chart.setData(calories[row - 1]);
    chart.setRowLabel(QStringLiteral("12/%1").arg(24 + row));
  }
  chart.setLegendVisible(true);
  const QImage image = chart.image();

  const QColor orange = Chart::defaultSeriesColour(2);
  QAbstractSeries* eaten = dotsOf(chart).at(1);
  QGraphicsView* view = chart.qtChart()->scene()->views().value(0);
  ASSERT_NE(view, nullptr);
  auto at = [&](double row, double value) {
    return view->mapFromScene(chart.qtChart()->mapToPosition(QPointF(row, value), eaten));
  };
  // The calorie line's pixels in a band between two days, clear of their
  // dots.
  auto lineBetween = [&](int from, int to) {
    const QPoint a = at(from, calories[from]);
    const QPoint b = at(to, calories[to]);
    int ink = 0;
    for (int x = a.x() + kMarkerClearance; x <= b.x() - kMarkerClearance; ++x) {
      for (int y = std::min(a.y(), b.y()) - 3; y <= std::max(a.y(), b.y()) + 3; ++y) {
        if (isNear(image.pixelColor(x, y), orange)) ++ink;
      }
    }
    return ink;
  };
  EXPECT_GT(lineBetween(0, 1), 10) << "12/25 to 12/26 are joined";
  EXPECT_GT(lineBetween(3, 4), 10) << "12/28 to 12/29 are joined";
  EXPECT_EQ(lineBetween(1, 3), 0) << "a line across 12/27, which has no value";

  QStringList names;
  for (QLegendMarker* marker : chart.qtChart()->legend()->markers()) {
    if (!marker->isVisible()) continue;
    names << marker->label();
    EXPECT_EQ(marker->brush().color(), Chart::defaultSeriesColour(int(names.size()))) << marker->label().toStdString();
  }
  EXPECT_EQ(names, (QStringList{"Weight", "Calorie"}));
}

TEST(Chart, ALineIsDrawnWithThePixelsOfQtsOwnLineSeries) {
  // A column drawn in place of Qt's line series draws the same pixels: the
  // same points on the plot, the same pen, the same clipping at its edge.
  Chart chart;
  chart.resize(420, 300);
  chart.setChartType(ChartType::Line);
  chart.setRowCount(60);
  chart.setMinimum(ChartAxis::Y, 70);
  chart.setMaximum(ChartAxis::Y, 76);
  for (int row = 1; row <= 60; ++row) {
    chart.setRow(row);
    // Above the axis' maximum now and then, to be cut at the plot's top.
    chart.setData(72 + 4.5 * std::sin(row * 0.7));
  }
  chart.image();
  const ChartLine* line = linesOf(chart).at(0);
  ASSERT_EQ(line->runs().size(), 1u);
  auto rendered = [&] {
    QImage picture(chart.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    chart.render(&painter);
    return picture;
  };
  dotsOf(chart).at(0)->hide();
  const QImage drawn = rendered();

  auto* qts = new QLineSeries;
  qts->setPen(QPen(Chart::defaultSeriesColour(1), 2));
  qts->append(line->runs()[0]);
  chart.qtChart()->addSeries(qts);
  for (QAbstractAxis* axis : chart.qtChart()->axes()) qts->attachAxis(axis);
  linesOf(chart).at(0)->hide();
  const QImage byQt = rendered();
  EXPECT_GT(pixelsNear(byQt, Chart::defaultSeriesColour(1)), 300);
  EXPECT_EQ(drawn, byQt);
}

TEST(Chart, EveryRunOfALineIsJoinedAndEveryRowWithoutAValueLeftOpen) {
  // Rows with a value (x) and without (-): gaps at the start and the end,
  // two in a row, lone values between gaps, and no gap at all.
  const char* const patterns[] = {"-xxx--x-xx-", "x-x-x", "xxxx", "-x-", "--xx--"};
  const QColor blue = Chart::defaultSeriesColour(1);
  for (const std::string pattern : patterns) {
    SCOPED_TRACE(pattern);
    const int rows = int(pattern.size());
    Chart chart;
    chart.resize(440, 260);
    chart.setChartType(ChartType::Line);
    chart.setRowCount(rows);
    chart.setMinimum(ChartAxis::Y, 0);
    chart.setMaximum(ChartAxis::Y, 30);
    auto valueOf = [](int row) { return 10.0 + 5 * (row % 3); };
    for (int row = 0; row < rows; ++row) {
      chart.setRow(row + 1);
      if (pattern[std::size_t(row)] == 'x') chart.setData(valueOf(row));
    }
    const QImage image = chart.image();
    QAbstractSeries* dots = dotsOf(chart).at(0);
    QGraphicsView* view = chart.qtChart()->scene()->views().value(0);
    ASSERT_NE(view, nullptr);
    auto xOf = [&](int row) { return view->mapFromScene(chart.qtChart()->mapToPosition(QPointF(row, 0), dots)).x(); };
    const QRectF plot = chart.qtChart()->plotArea();
    // The line's pixels down the plot between two rows, clear of their dots.
    auto inkBetween = [&](int from, int to) {
      int ink = 0;
      for (int x = xOf(from) + kMarkerClearance; x <= xOf(to) - kMarkerClearance; ++x) {
        for (int y = int(plot.top()); y <= int(plot.bottom()); ++y) ink += isNear(image.pixelColor(x, y), blue);
      }
      return ink;
    };
    for (int row = 0; row + 1 < rows; ++row) {
      const bool joined = pattern[std::size_t(row)] == 'x' && pattern[std::size_t(row) + 1] == 'x';
      if (joined) {
        EXPECT_GT(inkBetween(row, row + 1), 10) << "rows " << row << " and " << row + 1 << " are joined";
      } else {
        EXPECT_EQ(inkBetween(row, row + 1), 0) << "a line between rows " << row << " and " << row + 1;
      }
    }
    // Before the first row and after the last, nothing.
    EXPECT_EQ(inkBetween(-1, 0), 0);
    EXPECT_EQ(inkBetween(rows - 1, rows), 0);
    // Every value keeps its dot, a lone one too.
    for (int row = 0; row < rows; ++row) {
      if (pattern[std::size_t(row)] != 'x') continue;
      const QPoint at = view->mapFromScene(chart.qtChart()->mapToPosition(QPointF(row, valueOf(row)), dots));
      EXPECT_TRUE(isNear(image.pixelColor(at), blue)) << "the dot of row " << row;
    }
  }
}

TEST(Chart, EveryValueLabelIsTheRoundNumberItStandsFor) {
  // Each label reads the value of its tick, never a sum's rounding noise
  // ("-2e-08" for the 0 of -20 to 80).
  struct Case {
    const char* what;
    double minimum, maximum;
    int divisions;  // 0: an automatic scale around the minimum and maximum as values
    QStringList labels;
  };
  const Case cases[] = {
      {"shares of 0 to 60, an automatic scale", 0, 60, 0, {"-20", "0", "20", "40", "60", "80"}},
      {"-20 to 80 by 20", -20, 80, 5, {"-20", "0", "20", "40", "60", "80"}},
      {"tenths through zero", -0.3, 0.3, 6, {"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3"}},
      {"tenths from zero", 0, 1, 10, {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
      {"tenths up to zero",
       -1.2,
       0,
       12,
       {"-1.2", "-1.1", "-1", "-0.9", "-0.8", "-0.7", "-0.6", "-0.5", "-0.4", "-0.3", "-0.2", "-0.1", "0"}},
      {"sevenths of 4.9 through zero", -2.1, 2.8, 7, {"-2.1", "-1.4", "-0.7", "0", "0.7", "1.4", "2.1", "2.8"}},
      {"halves, none on zero",
       -5.5,
       3.5,
       9,
       {"-5.5", "-4.5", "-3.5", "-2.5", "-1.5", "-0.5", "0.5", "1.5", "2.5", "3.5"}},
      {"thousandths", -0.003, 0.002, 5, {"-0.003", "-0.002", "-0.001", "0", "0.001", "0.002"}},
      {"eaten calories", 1106, 2348, 5, {"1106", "1354.4", "1602.8", "1851.2", "2099.6", "2348"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Chart chart;
    chart.resize(400, 700);
    chart.setRowCount(2);
    if (c.divisions > 0) {
      chart.setMinimum(ChartAxis::Y, c.minimum);
      chart.setMaximum(ChartAxis::Y, c.maximum);
      chart.setMajorDivision(ChartAxis::Y, c.divisions);
    }
    chart.setRow(1);
    chart.setData(c.minimum);
    chart.setRow(2);
    chart.setData(c.maximum);
    chart.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(chart.grab().isNull());
    QStringList texts;
    for (const AxisLabel& l : zuv::test::ValueAxisLabels(chart)) {
      texts << l.text;
      EXPECT_TRUE(l.shown) << l.text.toStdString();
    }
    EXPECT_EQ(texts.join(' ').toStdString(), c.labels.join(' ').toStdString());
  }
}
