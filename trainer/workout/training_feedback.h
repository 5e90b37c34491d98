// What the gym and Floorly training feedback screens share: four row frames
// a page over the day's work list "11", each frame standing on one row and
// showing it in its controls, with the exercise's history chart or the
// placeholder in its place; two pages turned by the page button; the
// "Nutrition" button that books the day and goes on to the nutrition
// feedback; and the seam of the handheld import.
//
// A frame writes what was entered or worked out in it back into its row
// when it leaves the row (a page fill) and when the screen closes. Filling
// a frame evaluates its row from the stored entries, so every shown result
// is the one its entries give.
//
// The day is booked before the screen is left: a booking that fails is
// reported and the screen stays, so no day ends without its results.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"
#include "trainer/records/records_booking.h"
#include "trainer/records/training_arithmetic.h"
#include "trainer/sheets/sheet_pages.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zuv::ui {
class Chart;
class Label;
class ScreenTimer;
} // namespace zuv::ui
namespace zuv::trainer {
struct RunState;
}

namespace zuv::workout {

// Where a frame stands on the screen, in twips.
struct FramePlace {
    int left;
    int top;
    int width;
    int height;
};

struct FeedbackLook {
    training::TrainingPlace place;
    sheets::PageCaptions captions;
    std::array<FramePlace, sheets::kFramesPerPage> frames;
    QString noGraphText; // the placeholder's text in every frame
    QString instruction; // the main window's instruction line
    QString hint;        // the red line under the title
};

class TrainingFeedback : public ui::Screen {
    Q_OBJECT

public:
    TrainingFeedback(trainer::RunState& run, FeedbackLook look);
    ~TrainingFeedback() override;

protected:
    void onLoad() override;
    void onUnload() override;

    // Builds frame k's own controls and binds them to fields of its row.
    virtual void buildFrame(QFrame* frame, int k) = 0;
    // Works out the day's sets into the work list before the pages show.
    virtual void prescribe(db::Database& database) = 0;
    // Works out frame k's result from its controls.
    virtual void evaluateRow(int k) = 0;

    // Frame k's hidden result label, bound to the row's MaxWResult and cut
    // to one decimal (and held to `cap`, where one is given) at every change.
    ui::Label* makeResultLabel(QWidget* frame, int k, std::optional<double> cap = std::nullopt);
    // An entry box of frame k for what was done, right-aligned, of
    // `length` characters (LimitTyping).
    static QLineEdit* makeEntryBox(QWidget* frame, const QString& name, int k, int length);
    // A box that copies a set's prescription into its entries; the page
    // button clears them all before it turns the page.
    QCheckBox* makeAsDirectedBox(QWidget* frame, const QString& name, int k);

    // A heading over a column of the whole sheet, carried by frame 0.
    struct ColumnHeading {
        QString caption;
        int left;
        int top;
        int width;
    };
    // The head of frame k: the exercise's name, number and target muscle,
    // bound to their fields; frame 0 also carries the "Target Part" heading
    // and the screen's own column heading.
    void buildRowHead(QFrame* frame, int k, const ColumnHeading& columnHeading);

    // Frame k shows `field` of its row in the control; entry boxes, and the
    // labels marked writable, write a changed text back into the row.
    void bind(int k, QLineEdit* box, std::string field);
    void bind(int k, QLabel* label, std::string field, bool writable = false);

    // The handheld import, run once each time Timer2 is switched on (the
    // import dialog does so after reading the handheld's file into
    // "PalmTemp"): the entries of the day's rows, or a message why not.
    virtual void importHandheldResults();

    // Whether frame k stands on a row of the work list (a hidden frame on
    // a short list stands past its end), and is not being filled.
    bool takesChanges(int k) const;

    // Whether a row, as stored, holds a figure the frames' rules would
    // change (an entry above its limit). A page fill first runs every such
    // row through a frame, so a row the page does not show is booked as a
    // frame would have left it.
    virtual bool breaksFrameRules(db::Recordset&) const { return false; }

    // Tells the user: at once, or while a page fills, after the page is
    // shown (each change that brought it, as typing it would).
    void tell(const QString& text);

    const training::RepetitionTable& repetitions() const { return repetitions_; }
    trainer::RunState& run_;

private:
    struct Binding {
        QWidget* control;
        std::string field;
        bool writable;
        QString shown; // the text the row gave the control
    };
    struct RowFrame {
        QFrame* frame = nullptr;
        ui::Chart* chart = nullptr;
        QLabel* noGraph = nullptr;
        std::vector<Binding> bindings;
        std::optional<int> row; // 0 is the first row of "11"
    };

    // Refuses to open on a work list the booking would refuse, or one a
    // page could not show (its rows would be booked as not done), naming
    // its damaged row.
    void refuseUnbookableWorkList();
    // Reads every field the frames show, on every row, as a page would.
    void readEveryShownField(db::Recordset& workList) const;
    // Fills the page, or keeps why it could not (unreadPage_).
    void fillPage(int page);
    void showPage(int page);
    // Frame 0 takes each row that breaks the frames' rules and stores it back.
    void settleStoredRows();
    void showRow(int k, int row, db::Recordset& workList);
    // What follows a store of the frames, which decides what its message
    // says of entries that could not be stored: the page stays with them,
    // to try again by `retry`; a page fill goes on from the rows as stored;
    // or the page closes without them, by code or with the main window,
    // which drops the whole day.
    enum class PageAfter { Stays, Fills, Closes, ClosesWithTheDay };
    // Stores what the frames changed in their rows; false, after saying
    // why and what becomes of the entries, when a row could not take them.
    bool writeBack(PageAfter page, std::string_view retry = {});
    static QString unstoredEntriesFate(PageAfter page, const std::exception& failure, std::string_view retry);
    void pageButtonClicked();
    // Writes the frames back and books the day; false, after saying why,
    // when the day could not be booked. The page stays to try again, or it
    // closes: by code, leaving the typed results in the day's work list, or
    // with the main window, which drops the day and its entries.
    bool bookTheDay(PageAfter page);
    void leaveForNutrition();

    FeedbackLook look_;
    std::optional<db::Database> database_;
    training::RepetitionTable repetitions_;
    std::array<RowFrame, sheets::kFramesPerPage> frames_{};
    std::vector<QCheckBox*> asDirected_;
    bool filling_ = false;
    bool fillingPage_ = false;
    std::vector<QString> heldNotices_;
    bool booked_ = false;
    // Why the last page could not show the work list; the day is not
    // booked while it stands, as its rows would be booked as not done.
    std::optional<std::string> unreadPage_;
    QPushButton* cmdEnd_;
    QPushButton* cmdNext_;
    QLabel* lblTitle_;
    QLabel* lblDate_;
    ui::ScreenTimer* timer1_;
    ui::ScreenTimer* timer2_;
    ui::ScreenTimer* timer3_;
};

} // namespace zuv::workout
