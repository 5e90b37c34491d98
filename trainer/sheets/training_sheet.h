// What the gym and Floorly training sheets share: the header with the
// "Nutrition" and page buttons, four row frames a page over the exercises of
// the work list "11" (a day without training, whose only row is "NoTrain",
// shows none and says so), each with its history chart or the placeholder
// in its place, the two
// one-shot page timers, and the load steps around the prescription. Each
// sheet adds the controls of its row frames and its own prescription.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"
#include "trainer/sheets/sheet_pages.h"

#include <array>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace zuv::ui {
class Chart;
class ScreenTimer;
} // namespace zuv::ui
namespace zuv::training {
struct HistoryChartData;
} // namespace zuv::training
namespace zuv::trainer {
struct RunState;
}

namespace zuv::sheets {

class TrainingSheet : public ui::Screen {
    Q_OBJECT

public:
    TrainingSheet(trainer::RunState& run, const PageCaptions& captions, const QString& writeInLine);
    ~TrainingSheet() override;

protected:
    void onLoad() override;
    void onUnload() override;

    // Builds frame i's own controls; fills them from the row the frame shows.
    virtual void buildFrame(QFrame* frame, int i) = 0;
    virtual void showRow(int i, const db::Recordset& row) = 0;
    // Works out the day's sets into the work list before the pages show.
    virtual void prescribe(db::Database& db) = 0;

    // The picture file a row's field names, when it is in the installation
    // folder.
    QString pictureFile(const basic::Variant& name) const;

    trainer::RunState& run_;
    std::array<QLabel*, kFramesPerPage> noGraph_{};
    // The notes on doing the exercises, the write-in line among them: a day
    // without training shows none.
    std::vector<QWidget*> exerciseNotes_;

private:
    void fillPage(int page);
    void showChart(int i, const training::HistoryChartData& data);
    void pageButtonClicked();
    void leaveForNutrition();

    PageCaptions captions_;
    std::optional<db::Database> database_;
    QPushButton* cmdEnd_;
    QPushButton* cmdNext_;
    QLabel* lblTitle_;
    QLabel* lblDate_;
    QLabel* lblNoTraining_;
    int exercises_ = 0; // the rows of the work list that are exercises
    std::array<QFrame*, kFramesPerPage> frames_{};
    std::array<ui::Chart*, kFramesPerPage> charts_{};
    ui::ScreenTimer* timer1_;
    ui::ScreenTimer* timer2_;
};

// The placeholder's text in frame i of the gym sheet.
QString GymNoGraphText(int i);

} // namespace zuv::sheets
