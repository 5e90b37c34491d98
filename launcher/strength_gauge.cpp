// Strength gauge dial.
#include "launcher/strength_gauge.h"

#include "launcher/gauge_values.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen.h"

#include <QLabel>
#include <QPainter>
#include <QtMath>

namespace zuv::launcher {

namespace {
constexpr int kSize = 190;
constexpr double kRadius = 70;
// Tick 0 at the lower left (225 degrees), tick 40 at the lower right (-45).
constexpr double kStartDegrees = 225;
// With 40 as the last tick, each tick spans 270 / 40 = 6.75 degrees.
constexpr double kSweepDegrees = 270;
}  // namespace

StrengthGauge::StrengthGauge(const GaugeNames& names, QWidget* parent) : QWidget(parent) {
  setFixedSize(kSize, kSize);
  setObjectName(names.needle);

  auto* caption = ui::named(new ui::Label(names.captionText, this), names.caption);
  caption->setAlignment(Qt::AlignCenter);
  caption->setGeometry(0, kSize - 22, kSize, 20);
  caption->setFont(ui::screenFont("Arial", 10, true));

  for (int i = 0; i < 5; ++i) {
    // Figure i sits on tick (i + 1) * 8 and reads (i + 1) * 45: tick 8 shows 45 and tick 40 shows
    // 225. Tick 0 gets no figure.
    const int tick = (i + 1) * 8;
    auto* figure = ui::named(new ui::Label(QString::number((i + 1) * 45), this), names.figures, i);
    figure->setFont(ui::screenFont("Arial", 7));
    figure->setAlignment(Qt::AlignCenter);
    const QPointF at = pointOnArc(tick, kRadius + 14);  // outside the dial, clear of the value
    // Subtracting half the label's 30 by 16 box centres the figure on the arc point.
    figure->setGeometry(int(at.x()) - 15, int(at.y()) - 8, 30, 16);
  }

  value_ = ui::named(new ui::Label("0", this), names.value);
  value_->setFont(ui::screenFont("Arial", 27.75, true));
  value_->setStyleSheet("color: red;");
  value_->setAlignment(Qt::AlignCenter);
  value_->setGeometry(35, 100, 120, 45);

  unit_ = ui::named(new ui::Label("kg", this), "lblMeasure", names.unitIndex);
  unit_->setAlignment(Qt::AlignCenter);
  unit_->setGeometry(70, 142, 50, 16);
}

QPointF StrengthGauge::pointOnArc(int tick, double radius) const {
  // Angles run counter-clockwise from the right: tick 0 gives 225 degrees, and tick 20 gives 225 -
  // 270 * 20 / 40 = 90, the top centre. The sine is negated because screen y grows downwards.
  const double angle = qDegreesToRadians(kStartDegrees - kSweepDegrees * tick / kLastTick);
  const QPointF centre(kSize / 2.0, kSize / 2.0);
  return centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
}

void StrengthGauge::showTick(int tick) {
  // Clamping keeps out-of-range ticks on the dial. update() only schedules a repaint, so the
  // needle moves at the next paintEvent.
  tick_ = std::clamp(tick, 0, kLastTick);
  update();
}

void StrengthGauge::showValue(const QString& value, const QString& unit) {
  value_->setText(value);
  unit_->setText(unit);
}

void StrengthGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::white, 1));
  for (int k = 0; k <= kLastTick; ++k) {
    // Tick 0 and every eighth tick, the ones that carry figures, start 10 pixels inside the rim
    // instead of 5.
    const double inner = k % 8 == 0 ? kRadius - 10 : kRadius - 5;
    painter.drawLine(pointOnArc(k, inner), pointOnArc(k, kRadius));
  }
  painter.setPen(QPen(Qt::red, 6, Qt::SolidLine, Qt::RoundCap));
  // At radius 0, pointOnArc gives the centre (95, 95). The needle ends 5 pixels short of the rim,
  // level with the inner end of the short ticks.
  painter.drawLine(pointOnArc(0, 0), pointOnArc(tick_, kRadius - 5));
}

}  // namespace zuv::launcher
