// The fifteen chart windows of the statistics program, one class each, named
// as the main window's menu knows them. The date charts differ only in their
// caption, size, legends, data and what an empty table leads to; the
// nutrient-share chart and the two monthly charts draw their own way.
#pragma once

#include "charts/chart_window.h"

namespace zuv::charts {

#define ZUV_DATE_CHART_WINDOW(name)     \
  class name : public DateChartWindow { \
   public:                              \
    name();                             \
  };

ZUV_DATE_CHART_WINDOW(frmStatsWEandWA)
ZUV_DATE_CHART_WINDOW(frmStatsWEandCH)
ZUV_DATE_CHART_WINDOW(frmStatsWEandFat)
ZUV_DATE_CHART_WINDOW(frmStatsWEandBi)
ZUV_DATE_CHART_WINDOW(frmStatsWEandThigh)
ZUV_DATE_CHART_WINDOW(frmStatsWAandCH)
ZUV_DATE_CHART_WINDOW(frmStatsWAandFat)
ZUV_DATE_CHART_WINDOW(frmStatsWAandBi)
ZUV_DATE_CHART_WINDOW(frmStatsWAandThigh)
ZUV_DATE_CHART_WINDOW(frmStatsWEandCal)
ZUV_DATE_CHART_WINDOW(frmStatsWAandCal)
ZUV_DATE_CHART_WINDOW(frmStatsAsNUandHisNU)

#undef ZUV_DATE_CHART_WINDOW

// The shares of protein, carbohydrate and fat in the eaten calories.
class frmStatsPCFHist : public ChartWindow {
  Q_OBJECT

 public:
  frmStatsPCFHist();

 protected:
  void onLoad() override;

 private:
  void draw();
};

// Days of the last month with something recorded per muscle group. Unlike
// the date charts these draw before the window shows.
class MonthlyChartWindow : public ChartWindow {
  Q_OBJECT

 public:
  MonthlyChartWindow(const QString& caption, int widthTwips, MonthlyCount count);

 protected:
  void onLoad() override;

 private:
  MonthlyCount count_;
};

class frmStatsMuscle : public MonthlyChartWindow {
  Q_OBJECT

 public:
  frmStatsMuscle();
};

class frmStatsPain : public MonthlyChartWindow {
  Q_OBJECT

 public:
  frmStatsPain();
};

}  // namespace zuv::charts
