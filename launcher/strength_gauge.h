// One of the menu's two strength gauges: a speedometer-like dial with 41
// ticks on an arc from the lower left over the top to the lower right, scale
// figures 45 to 225 at every eighth tick, a red needle from the dial's
// centre to the tick it shows, the caption, the value and its unit.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace zuv::launcher {

// The names its controls carry on the menu window.
struct GaugeNames {
  QString caption;      // "lblBench"
  QString captionText;  // "Bench Press"
  QString figures;      // "lblFigure2", indexed 0..4
  QString needle;       // "LineMeter2"
  QString value;        // "lblNowWeight2"
  int unitIndex;        // lblMeasure(index)
};

class StrengthGauge : public QWidget {
  Q_OBJECT

 public:
  StrengthGauge(const GaugeNames& names, QWidget* parent = nullptr);

  // Moves the needle to tick 0..40.
  void showTick(int tick);
  int tick() const { return tick_; }
  void showValue(const QString& value, const QString& unit);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointF pointOnArc(int tick, double radius) const;

  int tick_ = 0;
  QLabel* value_;
  QLabel* unit_;
};

}  // namespace zuv::launcher
