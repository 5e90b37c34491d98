// Chart over Qt Charts.
#include "platform/ui/chart.h"

#include "platform/ui/controls.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QHash>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace zuv::ui {

namespace {
// Light blue and orange first (the statistics windows' two series), then
// the palette.
const QColor kDefaultColours[] = {QColor(128, 128, 255), QColor(255, 128, 0), QColor(0, 160, 0),
                                  QColor(192, 0, 0),     QColor(128, 0, 128), QColor(0, 128, 128)};

// The range an automatic scale shows: the values with some room around.
std::pair<double, double> automaticRange(const std::vector<double>& values) {
  if (values.empty()) return {0, 1};
  auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  double low = *lo;
  double high = *hi;
  const double room = high > low ? (high - low) * 0.1 : std::max(1.0, std::abs(high) * 0.1);
  low = std::floor(low - room);
  high = std::ceil(high + room);
  return {low, high};
}

constexpr int kChartMargin = 4;
// A scale is drawn in the divisions its screen sets: pulses of 45 to 150
// take 107, a whole beat each. The most a screen sets is a division per
// beat from -1 to 1000 (a pulse of 0 beside 999, the most the three-digit
// box takes); only a damaged value asks for more, and each division costs
// the paint about a millisecond for its label.
constexpr int kMostDivisions = 1001;
// Room between two category labels, and the least room between two ticks
// for every tick to be drawn: closer ticks stand only under their labels.
constexpr double kLabelGap = 4;
constexpr double kLeastTickSpacing = 4;
// Qt Charts draws its axis labels and legend names as markup: a label is
// handed over escaped, so that a typed name shows as it was typed.
QString asChartText(const QString& label) { return label.toHtmlEscaped(); }
// Room a value label takes beyond its font's height: Qt lays each out in a
// box a margin taller, on whole pixels, and leaves out one that overlaps.
constexpr double kValueLabelGap = 3;
constexpr int kLineWidth = 2;
// The stacking height of Qt's series on a chart.
constexpr qreal kSeriesZ = 4;
constexpr int kMarkerSide = 3 * kLineWidth;

// A point's marker: a dot of three line widths across, in the line's
// colour. Drawn once and stamped on every point, where a dot drawn as a
// shape for each point made ten years of days slow to paint.
QImage markerOf(const QColor& colour) {
  QImage marker(kMarkerSide, kMarkerSide, QImage::Format_ARGB32_Premultiplied);
  marker.fill(Qt::transparent);
  QPainter painter(&marker);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(QRectF(0, 0, kMarkerSide, kMarkerSide));
  return marker;
}

// Legend and axis texts are the widget's: the program's type size in dark
// ink, where Qt's own theme draws them small and grey. A label never gets
// cut to "...": the category labels and the value labels are chosen to
// stand clear of each other.
void addAxis(QChart* chart, QAbstractAxis* axis, Qt::Alignment side, const QFont& font) {
  axis->setTruncateLabels(false);
  axis->setLabelsFont(font);
  axis->setLabelsBrush(QBrush(Qt::black));
  chart->addAxis(axis, side);
}

// A scale its screen set is drawn as set: from its minimum to its maximum
// in its major divisions, a tick on each. An automatic scale is the chart's
// own: round steps around the values. Either way a label shows its value
// with as many decimals as it needs (71.4 on a scale of 70 to 77 in five).
// Gives the divisions drawn; which of them carry a label, and so a grid
// line, comes with the plot's height (Chart::labelValueAxes).
int applyScale(QValueAxis* axis, const ValueScale& scale, const std::vector<double>& values) {
  double low = scale.minimum;
  double high = scale.maximum;
  int divisions = std::clamp(scale.majorDivision, 1, kMostDivisions);
  if (scale.automatic) {
    const auto [from, to] = automaticRange(values);
    const RoundTicks ticks = roundTicks(from, to, divisions);
    low = ticks.minimum;
    high = ticks.maximum;
    divisions = ticks.divisions;
  }
  // A scale set upside down or empty would draw nothing: it still gets a
  // unit of room.
  if (!(high > low)) high = low + 1;
  axis->setRange(low, high);
  axis->setLabelFormat("%g");
  axis->setMinorGridLineVisible(false);
  return divisions;
}

// Where Qt is to place the labelled ticks of an axis from `low` to `high`
// in `divisions`, a label on every k-th from `low`. Qt places them, and
// writes their labels, by a running sum: from the anchor back down by whole
// intervals, then up again interval by interval. Its rounding would show
// in a label near zero ("-2e-08" for the 0 of -20 to 80 by 20), and could
// push the tick on the maximum off the axis. So the interval is a hair
// short of k divisions, which keeps every tick on the axis, and anchor and
// interval are whole multiples of a power of two small enough to leave
// each sum of them exact: the anchor, the labelled value nearest zero (0
// itself where that is one), is then met exactly, and the values further
// out stray from theirs by far less than the six digits a label shows.
struct LabelledTicks {
  double anchor;
  double interval;
};
LabelledTicks labelledTicks(double low, double high, int divisions, int k) {
  const double labelStep = k * (high - low) / divisions;
  const int labels = divisions / k;
  const double nearestZero = std::clamp(std::round(-low / labelStep), 0.0, double(labels));
  double anchor = low + nearestZero * labelStep;
  if (std::abs(anchor) < labelStep * 1e-9) anchor = 0;
  // Every value of the axis a whole multiple of the quantum below 2^51 of
  // them: each sum of two stays exact in a double's 53 bits.
  const double largest = std::max({std::abs(low), std::abs(high), high - low});
  const double quantum = std::ldexp(1.0, std::ilogb(largest) + 1 - 51);
  double onQuantum = std::round(anchor / quantum) * quantum;
  if (onQuantum < low) onQuantum += quantum;
  if (onQuantum > high) onQuantum -= quantum;
  return {onQuantum, std::floor(labelStep * (1 - 1e-9) / quantum) * quantum};
}

// Which divisions of a value axis carry a label: every k-th, where k is the
// smallest that leaves each label `labelHeight` of the axis' `length` (at
// most every division, at least the first alone).
int valueLabelSpacing(double length, int divisions, double labelHeight) {
  divisions = std::max(divisions, 1);
  const double perDivision = length / divisions;
  if (!(perDivision > 0)) return divisions;
  // A hair of tolerance keeps a spacing that fits exactly.
  const double k = std::ceil(labelHeight / perDivision - 1e-9);
  return int(std::clamp(k, 1.0, double(divisions)));
}
}  // namespace

RoundTicks roundTicks(double low, double high, int divisions) {
  if (!(high > low) || divisions < 1) return {low, low + 1, 1, 1};
  const double raw = (high - low) / divisions;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = 10 * power;
  for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
    if (raw <= factor * power * (1 + 1e-9)) {
      step = factor * power;
      break;
    }
  }
  // A hair of tolerance keeps a bound that is already round where it is.
  const double first = std::floor(low / step + 1e-9);
  const double last = std::ceil(high / step - 1e-9);
  return {first * step, last * step, std::max(1, int(std::lround(last - first))), step};
}

QList<QPointF> drawnPoints(const QList<QPointF>& points, int rows, const QRectF& plot) {
  if (rows <= plot.width()) return points;
  const double perRow = plot.width() / rows;
  auto columnOf = [&](const QPointF& p) { return std::floor(plot.left() + (p.x() + 0.5) * perRow); };
  QList<QPointF> drawn;
  qsizetype first = 0;
  while (first < points.size()) {
    const double column = columnOf(points[first]);
    qsizetype end = first + 1;
    qsizetype lowest = first;
    qsizetype highest = first;
    for (; end < points.size() && columnOf(points[end]) == column; ++end) {
      if (points[end].y() < points[lowest].y()) lowest = end;
      if (points[end].y() > points[highest].y()) highest = end;
    }
    // A column at either end of the line has no neighbour to cover what
    // its thinned line would leave out: it keeps every point.
    if (first == 0 || end == points.size()) {
      for (qsizetype i = first; i < end; ++i) drawn.append(points[i]);
    } else {
      drawn.append(points[std::min(lowest, highest)]);
      if (lowest != highest) drawn.append(points[std::max(lowest, highest)]);
    }
    first = end;
  }
  return drawn;
}

ChartLine::ChartLine(const QPen& pen, QValueAxis* x, QValueAxis* y, QGraphicsItem* parent)
    : QGraphicsItem(parent), pen_(pen), x_(x), y_(y) {
  // Where Qt draws its series (over the grid at 2 and the axes at 3), and
  // under the dots added after it.
  setZValue(kSeriesZ);
}

void ChartLine::setRuns(std::vector<QList<QPointF>> runs) {
  runs_ = std::move(runs);
  update();
}

void ChartLine::setPlot(const QRectF& plot) {
  if (plot.size() != size_) {
    prepareGeometryChange();
    size_ = plot.size();
  }
  setPos(plot.topLeft());
}

// The plot, and the pixel around it that the clip may take in (paint).
QRectF ChartLine::boundingRect() const { return QRectF(QPointF(-1, -1), size_ + QSizeF(2, 2)); }

// Placed as Qt places a series' points on its plot, so that the line meets
// its dots and its axes' ticks as a series' line would.
void ChartLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const double minX = x_->min();
  const double minY = y_->min();
  const double deltaX = size_.width() / (x_->max() - minX);
  const double deltaY = size_.height() / (y_->max() - minY);
  auto placed = [&](const QPointF& p) {
    return QPointF((p.x() - minX) * deltaX, (p.y() - minY) * -deltaY + size_.height());
  };
  // As Qt clips a series: out to the whole pixels the plot's edges lie in
  // (each edge by the fraction of a pixel it lies off one, the far edges
  // at least by that of the near), so that a line along an edge shows whole.
  QRectF clip(QPointF(0, 0), size_);
  const double left = pos().x() - int(pos().x());
  const double top = pos().y() - int(pos().y());
  const double right = (size_.width() + 0.5) - int(size_.width() + 0.5);
  const double bottom = (size_.height() + 0.5) - int(size_.height() + 0.5);
  clip.adjust(-left, -top, std::max(left, right), std::max(top, bottom));
  painter->save();
  painter->setClipRect(clip);
  painter->setPen(pen_);
  painter->setBrush(Qt::NoBrush);
  for (const QList<QPointF>& run : runs_) {
    QPointF from = placed(run.front());
    for (qsizetype i = 1; i < run.size(); ++i) {
      const QPointF to = placed(run[i]);
      painter->drawLine(from, to);
      from = to;
    }
  }
  painter->restore();
}

Chart::Chart(QWidget* parent) : QWidget(parent), view_(new QChartView), note_(new Label) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(view_);
  // The note reads in the chart's own dark ink on its white, whatever the
  // screen's colours around it (a style sheet of its own outweighs the
  // screen's, which sets the labels of a dark screen light).
  note_->setObjectName(QStringLiteral("chartNote"));
  note_->setWordWrap(true);
  note_->setStyleSheet(
      QStringLiteral("QLabel { color: black; background: white; padding: 2px %1px; }").arg(kChartMargin));
  note_->hide();
  layout->addWidget(note_);
  view_->setRenderHint(QPainter::Antialiasing);
  QChart* chart = view_->chart();
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setVisible(false);
  // The screens give a chart just the room it fills (a sheet's row chart is
  // a few centimetres wide): Qt's wide margins and rounded frame would leave
  // the axes too little room for their values.
  chart->setMargins(QMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin));
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setBackgroundRoundness(0);
  // Chosen again once the plot has its final width, after the layout that
  // emits this has ended.
  // The lines follow the plot at once, as Qt's series do.
  connect(chart, &QChart::plotAreaChanged, this, [this] {
    placeLinePoints();
    QMetaObject::invokeMethod(
        this, [this] { fitToPlot(); }, Qt::QueuedConnection);
  });
  setColumnCount(1);
}

Chart::~Chart() = default;

QChart* Chart::qtChart() const { return view_->chart(); }

void Chart::setNote(const QString& note, const QString& brief) {
  noteText_ = note;
  noteBrief_ = brief.isEmpty() ? note : brief;
  fitNote();
}

QString Chart::shownNote() const { return note_->isHidden() ? QString() : note_->text(); }

void Chart::fitNote() {
  if (noteText_.isEmpty()) {
    note_->hide();
    return;
  }
  // The whole note where it leaves the plot two thirds of the chart.
  note_->setText(noteText_);
  const bool fits = note_->heightForWidth(std::max(1, width())) <= height() / 3;
  note_->setText(fits ? noteText_ : noteBrief_);
  setPlainToolTip(note_, fits ? QString() : noteText_);
  note_->show();
}

void Chart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitNote();
}

void Chart::changed() {
  dirty_ = true;
  if (rebuildQueued_) return;
  rebuildQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    rebuildQueued_ = false;
    // A chart its screen hid (a sheet's row without a history) is rebuilt
    // when it is shown, if ever: a screen opens without building charts
    // nobody sees.
    const bool hiddenByItsScreen = testAttribute(Qt::WA_WState_ExplicitShowHide) && isHidden();
    if (dirty_ && !hiddenByItsScreen) refresh();
  });
}

void Chart::setChartType(ChartType type) {
  type_ = type;
  changed();
}

void Chart::setRowCount(int rows) {
  rows = std::max(rows, 0);
  cells_.resize(std::size_t(rows), std::vector<std::optional<double>>(std::size_t(columns_)));
  rowLabels_.resize(std::size_t(rows));
  row_ = std::clamp(row_, 1, std::max(rows, 1));
  changed();
}

void Chart::setColumnCount(int columns) {
  columns_ = std::max(columns, 1);
  for (auto& r : cells_) r.resize(std::size_t(columns_));
  columnLabels_.resize(std::size_t(columns_));
  secondary_.resize(std::size_t(columns_), false);
  colours_.resize(std::size_t(columns_));
  column_ = std::clamp(column_, 1, columns_);
  changed();
}

void Chart::checkCell(int row, int column) const {
  if (row < 1 || row > rowCount() || column < 1 || column > columns_) {
    throw std::out_of_range("Chart cell " + std::to_string(row) + "," + std::to_string(column) + " is outside " +
                            std::to_string(rowCount()) + " rows and " + std::to_string(columns_) + " columns");
  }
}

void Chart::setRow(int row) {
  checkCell(row, column_);
  row_ = row;
}

void Chart::setColumn(int column) {
  if (column < 1 || column > columns_) checkCell(row_, column);
  column_ = column;
}

void Chart::setData(const QString& text) {
  bool ok = false;
  const double value = QLocale::c().toDouble(text.trimmed(), &ok);
  setData(ok ? value : std::numeric_limits<double>::quiet_NaN());
}

void Chart::setData(double value) {
  checkCell(row_, column_);
  cells_[std::size_t(row_ - 1)][std::size_t(column_ - 1)] =
      std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
  changed();
}

std::optional<double> Chart::data(int row, int column) const {
  checkCell(row, column);
  return cells_[std::size_t(row - 1)][std::size_t(column - 1)];
}

void Chart::setRowLabel(const QString& label) {
  checkCell(row_, column_);
  rowLabels_[std::size_t(row_ - 1)] = label;
  changed();
}

QString Chart::rowLabel(int row) const {
  checkCell(row, 1);
  return rowLabels_[std::size_t(row - 1)];
}

void Chart::setColumnLabel(int column, const QString& label) {
  checkCell(row_, column);
  columnLabels_[std::size_t(column - 1)] = label;
  changed();
}

ValueScale& Chart::scaleOf(ChartAxis axis) {
  if (axis == ChartAxis::X) throw std::invalid_argument("The category axis has no value scale");
  if (axis == ChartAxis::Y2) y2Used_ = true;
  return axis == ChartAxis::Y ? y_ : y2_;
}

ValueScale Chart::valueScale(ChartAxis axis) const { return axis == ChartAxis::Y2 ? y2_ : y_; }

void Chart::setMinimum(ChartAxis axis, double minimum) {
  ValueScale& s = scaleOf(axis);
  s.minimum = minimum;
  s.automatic = false;
  changed();
}

void Chart::setMaximum(ChartAxis axis, double maximum) {
  ValueScale& s = scaleOf(axis);
  s.maximum = maximum;
  s.automatic = false;
  changed();
}

void Chart::setMajorDivision(ChartAxis axis, int divisions) {
  ValueScale& s = scaleOf(axis);
  s.majorDivision = divisions;
  s.automatic = false;
  changed();
}

void Chart::setDivisionsPerLabel(int k) {
  perLabel_ = std::max(k, 1);
  changed();
}

void Chart::setDivisionsPerTick(int k) {
  perTick_ = std::max(k, 1);
  changed();
}

void Chart::setSecondaryAxis(int column, bool secondary) {
  checkCell(row_, column);
  secondary_[std::size_t(column - 1)] = secondary;
  changed();
}

void Chart::setSeriesColour(int column, const QColor& colour) {
  checkCell(row_, column);
  colours_[std::size_t(column - 1)] = colour;
  changed();
}

void Chart::setLegendVisible(bool visible) {
  legend_ = visible;
  changed();
}

QColor Chart::colourOf(int column) const {
  const QColor set = colours_[std::size_t(column - 1)];
  if (set.isValid()) return set;
  return defaultSeriesColour(column);
}

QColor Chart::defaultSeriesColour(int column) {
  return kDefaultColours[std::size_t(column - 1) % std::size(kDefaultColours)];
}

std::vector<QString> Chart::shownRowLabels() const {
  std::vector<QString> shown(rowLabels_.size());
  for (const int r : labelledRows_) shown[std::size_t(r)] = rowLabels_[std::size_t(r)];
  return shown;
}

QRectF Chart::plotArea() const {
  const QChart* chart = view_->chart();
  const QRectF plot = chart->plotArea();
  if (plot.width() > 1 && chart->size().toSize() == view_->size()) return plot.toRect();
  // Not laid out at the widget's size yet: the widget less its margins and
  // the value axes' labels.
  constexpr int kValueLabels = 40;
  const int left = kChartMargin + kValueLabels;
  return QRectF(left, kChartMargin, std::max(1, view_->width() - 2 * left), std::max(1, view_->height()));
}

void Chart::fitToPlot() {
  labelCategories();
  labelValueAxes();
  placeLinePoints();
}

// The lines are thinned for the plot's width only when it changes: Qt
// places every point handed to it again.
void Chart::placeLinePoints() {
  for (const Line& l : lines_) l.drawn->setPlot(view_->chart()->plotArea());
  const QRectF plot = plotArea();
  if (plot == pointsPlot_) return;
  pointsPlot_ = plot;
  for (const Line& l : lines_) {
    std::vector<QList<QPointF>> thinned;
    thinned.reserve(l.runs.size());
    for (const QList<QPointF>& run : l.runs) thinned.push_back(drawnPoints(run, rowCount(), plot));
    l.drawn->setRuns(std::move(thinned));
  }
}

// A label on every k-th division from the minimum, and a grid line under
// it; the divisions between keep their ticks. Qt would leave out whichever
// labels overlap the one below, at uneven steps (44, 54, 64, 75 ...).
void Chart::labelValueAxes() {
  const double length = plotArea().height();
  for (ValueAxis& v : valueAxes_) {
    const double labelHeight = QFontMetricsF(v.axis->labelsFont()).height() + kValueLabelGap;
    const int k = valueLabelSpacing(length, v.divisions, labelHeight);
    if (k == v.perLabel) continue;
    v.perLabel = k;
    const LabelledTicks ticks = labelledTicks(v.axis->min(), v.axis->max(), v.divisions, k);
    v.axis->setTickType(QValueAxis::TicksDynamic);
    v.axis->setTickAnchor(ticks.anchor);
    v.axis->setTickInterval(ticks.interval);
    v.axis->setMinorTickCount(k - 1);
  }
}

// The labels go on every k-th row, from the first, each only where it
// stands clear of the last one shown, as Qt itself would leave them out.
void Chart::labelCategories() {
  if (categories_ == nullptr) return;
  const QRectF plot = plotArea();
  if (plot == labelledPlot_) return;
  labelledPlot_ = plot;
  const int rows = rowCount();
  const double perRow = plot.width() / std::max(rows, 1);
  const QFontMetricsF metrics(categories_->labelsFont());
  // A day's label is tried on row after row until it stands clear: each
  // distinct label is measured once.
  QHash<QString, double> halfWidths;
  std::vector<int> labelled;
  // A label also stays under the plot: beside it stand the lowest labels of
  // the value axes, whose lower halves reach down beside the plot's bottom.
  double clearFrom = 0;
  const double clearTo = plot.width();
  for (int r = 0; r < rows; r += perLabel_) {
    const double centre = (r + 0.5) * perRow;
    const QString& label = rowLabels_[std::size_t(r)];
    if (centre < clearFrom || label.isEmpty()) continue;
    auto known = halfWidths.constFind(label);
    if (known == halfWidths.constEnd()) known = halfWidths.insert(label, metrics.horizontalAdvance(label) / 2);
    const double half = *known;
    if (centre - half < clearFrom || centre + half > clearTo) continue;
    labelled.push_back(r);
    clearFrom = centre + half + kLabelGap;
  }
  // A boundary, and so a tick, on every labelled row, and on every k-th row
  // while such ticks stand apart.
  std::vector<int> boundaries = labelled;
  if (perTick_ * perRow >= kLeastTickSpacing) {
    for (int r = 0; r < rows; r += perTick_) boundaries.push_back(r);
    std::sort(boundaries.begin(), boundaries.end());
    boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
  }
  const QStringList old = categories_->categoriesLabels();
  if (labelled == labelledRows_ && int(boundaries.size()) == old.size()) return;
  labelledRows_ = std::move(labelled);
  for (const QString& label : old) categories_->remove(label);
  // Qt wants each label once, so repeated and blank labels are told apart
  // by invisible marks; an empty label would shift every label of the axis
  // to the boundary before its own, so a blank one carries a mark too.
  QSet<QString> used;
  std::size_t next = 0;
  for (const int r : boundaries) {
    const bool shown = next < labelledRows_.size() && labelledRows_[next] == r;
    if (shown) ++next;
    QString label = shown ? asChartText(rowLabels_[std::size_t(r)]) : QString();
    if (label.isEmpty()) label = QChar(0x200B);
    while (used.contains(label)) label += QChar(0x200B);
    used.insert(label);
    categories_->append(label, r);
  }
}

// The axes and the legend take their room, labels and all, before any
// point is placed: a series placed on a plot that then shrinks for them
// would be placed again, point by point. A chart not yet at its widget's
// size is laid out on the event loop.
void Chart::layOutAxes() {
  QChart* chart = view_->chart();
  if (chart->size().toSize() != view_->size()) return;
  chart->layout()->activate();
  labelCategories();
  labelValueAxes();
  chart->layout()->activate();
}

void Chart::showEvent(QShowEvent* event) {
  if (dirty_) refresh();
  QWidget::showEvent(event);
}

void Chart::refresh() {
  dirty_ = false;
  QChart* chart = view_->chart();
  // Qt deletes what shows a removed axis or series only when the event loop
  // comes round again: hidden first, a modal box opened meanwhile shows no
  // former axis beside the new one.
  for (QAbstractSeries* series : chart->series()) series->hide();
  for (QAbstractAxis* axis : chart->axes()) axis->hide();
  chart->removeAllSeries();
  for (const Line& l : lines_) delete l.drawn;
  lines_.clear();
  valueAxes_.clear();
  pointsPlot_ = QRectF();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
  chart->legend()->setVisible(legend_);
  chart->legend()->setFont(font());
  chart->legend()->setLabelColor(Qt::black);
  const int rows = rowCount();

  // Category axis: its boundaries and labels come once the plot's width is
  // known (labelCategories).
  auto* x = new QCategoryAxis;
  x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  x->setStartValue(-0.5);
  x->setRange(-0.5, std::max(rows, 1) - 0.5);
  x->setGridLineVisible(false);
  addAxis(chart, x, Qt::AlignBottom, font());
  categories_ = x;
  labelledRows_.clear();
  labelledPlot_ = QRectF();

  bool anySecondary = false;
  std::vector<double> primaryValues;
  std::vector<double> secondaryValues;
  for (int c = 1; c <= columns_; ++c) {
    const bool second = secondary_[std::size_t(c - 1)];
    anySecondary = anySecondary || second;
    for (int r = 0; r < rows; ++r) {
      if (const auto v = cells_[std::size_t(r)][std::size_t(c - 1)]) {
        (second ? secondaryValues : primaryValues).push_back(*v);
      }
    }
  }
  auto* y = new QValueAxis;
  valueAxes_.push_back({y, applyScale(y, y_, primaryValues)});
  addAxis(chart, y, Qt::AlignLeft, font());
  QValueAxis* y2 = nullptr;
  if (anySecondary || y2Used_) {
    y2 = new QValueAxis;
    // Set without any series on it, the right axis repeats the left's data.
    valueAxes_.push_back({y2, applyScale(y2, y2_, anySecondary ? secondaryValues : primaryValues)});
    // The plot's grid is the left axis's: the right one mostly divides its
    // range otherwise, and two grids would each mislead the reader of the
    // other axis.
    y2->setGridLineVisible(false);
    addAxis(chart, y2, Qt::AlignRight, font());
  }

  auto attach = [&](QAbstractSeries* series, bool second) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(second && y2 != nullptr ? y2 : y);
  };
  auto nameOf = [&](int c) {
    const QString& l = columnLabels_[std::size_t(c - 1)];
    return l.isEmpty() ? QStringLiteral("C%1").arg(c) : asChartText(l);
  };
  auto leftOutOfLegend = [&](QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
  };

  if (type_ == ChartType::Bar) {
    QBarSeries* onPrimary = nullptr;
    QBarSeries* onSecondary = nullptr;
    for (int c = 1; c <= columns_; ++c) {
      const bool second = secondary_[std::size_t(c - 1)] && y2 != nullptr;
      QBarSeries*& series = second ? onSecondary : onPrimary;
      if (series == nullptr) series = new QBarSeries;
      auto* set = new QBarSet(nameOf(c));
      set->setColor(colourOf(c));
      set->setBorderColor(colourOf(c));
      for (int r = 0; r < rows; ++r) *set << cells_[std::size_t(r)][std::size_t(c - 1)].value_or(0.0);
      series->append(set);
    }
    if (onPrimary != nullptr) attach(onPrimary, false);
    if (onSecondary != nullptr) attach(onSecondary, true);
  } else {
    for (int c = 1; c <= columns_; ++c) {
      const bool second = secondary_[std::size_t(c - 1)];
      Line line;
      // A row without a value ends a run: no line is drawn across it, as
      // if the day had a value between its neighbours'. A run of one row
      // is its dot alone.
      QList<QPointF> run;
      auto endRun = [&] {
        if (run.size() > 1) line.runs.push_back(run);
        run.clear();
      };
      for (int r = 0; r < rows; ++r) {
        if (const auto v = cells_[std::size_t(r)][std::size_t(c - 1)]) {
          run.append(QPointF(r, *v));
          line.points.append(run.back());
        } else {
          endRun();
        }
      }
      endRun();
      QPen pen(colourOf(c));
      pen.setWidth(kLineWidth);
      // The column's name in the legend, with its colour: a line series in
      // its pen that holds no point, as its ChartLine draws the line.
      auto* named = new QLineSeries;
      named->setName(nameOf(c));
      named->setPen(pen);
      attach(named, second);
      line.drawn = new ChartLine(pen, x, second && y2 != nullptr ? y2 : y, chart);
      // Every point's dot, over its line: a series of its own without a
      // line, so that only the line is thinned to the plot's width.
      line.dots = new QLineSeries;
      line.dots->setPen(Qt::NoPen);
      line.dots->setLightMarker(markerOf(colourOf(c)));
      line.dots->setMarkerSize(kMarkerSide);
      attach(line.dots, second);
      leftOutOfLegend(line.dots);
      lines_.push_back(std::move(line));
    }
  }

  // The points are given whole once the axes and the legend have taken
  // their room: each series is placed once, not again for each point or
  // for a plot that then shrinks.
  layOutAxes();
  for (const Line& l : lines_) l.dots->replace(l.points);
  fitToPlot();
}

QImage Chart::image() {
  if (size().isEmpty()) resize(400, 300);
  if (QLayout* l = layout()) l->activate();
  // Laid out now, not on the event loop, so the labels are chosen for the
  // plot as it is drawn.
  view_->chart()->resize(view_->size());
  refresh();
  view_->chart()->layout()->activate();
  fitToPlot();
  QImage picture(size(), QImage::Format_ARGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  render(&painter);
  return picture;
}

}  // namespace zuv::ui
