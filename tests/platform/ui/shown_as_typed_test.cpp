// Every maker of a shown text (the label, the OK box, the Yes/No box and its
// help, the tooltip, the chart's axis labels and legend names) shows a
// stored or typed text as it stands: a name typed as markup reads as typed,
// never bold with a broken picture, judged on what is drawn.
#include "platform/ui/chart.h"
#include "platform/ui/controls.h"
#include "platform/ui/inform_box.h"
#include "platform/ui/yes_no_box.h"
#include "tests/support/shown_text.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <functional>

using namespace zuv::ui;

namespace {

struct Maker {
  const char* name;
  // Shows the text through the maker; true when it is shown as typed.
  std::function<bool(const QString&)> showsAsTyped;
};

bool LabelShows(QLabel& label, const QString& text) {
  label.resize(400, 40);
  return label.text() == text && zuv::test::DrawnAsTyped(label);
}

void PrintTo(const Maker& maker, std::ostream* out) { *out << maker.name; }

const Maker kMakers[] = {
    {"LabelMadeWithItsText",
     [](const QString& text) {
       Label label(text);
       return LabelShows(label, text);
     }},
    {"LabelGivenItsTextLater",
     [](const QString& text) {
       Label label;
       // Through the plain QLabel as well, as screens reach their labels.
       static_cast<QLabel&>(label).setText(text);
       return LabelShows(label, text);
     }},
    {"OkBox",
     [](const QString& text) {
       InformBox box(text, "ZUV", BoxIcon::Critical);
       box.show();
       auto* label = box.findChild<QLabel*>("qt_msgbox_label");
       return label != nullptr && label->text() == text && zuv::test::DrawnAsTyped(*label);
     }},
    {"YesNoBox",
     [](const QString& text) {
       YesNoBox box(text, "ZUV", {});
       box.show();
       auto* label = box.findChild<QLabel*>("text");
       return label != nullptr && label->text() == text && zuv::test::DrawnAsTyped(*label);
     }},
    {"YesNoBoxHelp",
     [](const QString& text) {
       YesNoBox box("Delete?", "ZUV", {"DEMO.HLP", 1000, text});
       box.show();
       return zuv::test::BoxTextDrawnAsTyped([&] { box.helpButton()->click(); }) == text;
     }},
    {"ToolTip",
     [](const QString& text) {
       QWidget control;
       setPlainToolTip(&control, text);
       return zuv::test::ShownToolTip(control) == text;
     }},
    {"ChartRowLabel",
     [](const QString& text) {
       Chart chart;
       chart.resize(500, 300);
       chart.show();
       chart.setRowCount(1);
       chart.setData(5);
       chart.setRowLabel(text);
       return zuv::test::DrawnChartTexts(chart).contains(text);
     }},
    {"ChartLegendName",
     [](const QString& text) {
       Chart chart;
       chart.resize(500, 300);
       chart.show();
       chart.setRowCount(2);
       chart.setColumnCount(2);
       chart.setColumnLabel(1, text);
       chart.setLegendVisible(true);
       return zuv::test::DrawnChartTexts(chart).contains(text);
     }},
};

// Texts Qt would take for markup: tags, a picture, an entity, and a plain
// ampersand beside them.
const char* const kTypedTexts[] = {"<b>bold</b><img src=x>", "Tom &amp; <i>Jerry</i>", "<p>2L bottle & 5lb</p>"};

class ShownAsTyped : public ::testing::TestWithParam<std::tuple<Maker, const char*>> {};

TEST_P(ShownAsTyped, AsItStands) {
  const auto& [maker, text] = GetParam();
  EXPECT_TRUE(maker.showsAsTyped(QString::fromUtf8(text))) << maker.name << ": " << text;
}

INSTANTIATE_TEST_SUITE_P(EveryMaker, ShownAsTyped,
                         ::testing::Combine(::testing::ValuesIn(kMakers), ::testing::ValuesIn(kTypedTexts)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index % 3);
                         });

}  // namespace
