// The gym feedback screen opened until its first page is painted.
#include "bench/feedback/gym_feedback_opening.h"

#include "bench/support/daily_history.h"
#include "platform/ui/chart.h"
#include "platform/ui/screen_timer.h"
#include "trainer/app/program_screens.h"
#include "trainer/frame/main_window.h"

#include <sqlite3.h>

#include <QChart>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zuv::bench {

namespace {

constexpr int kChartsPerPage = 4;

// Ends the loop once the page is filled (its timer has run and switched
// itself off) and every history chart it shows on the screen has been
// painted with its drawing up to date: what the user waits for. A chart
// the screen's height leaves below the fold is painted when scrolled to.
class PagePaint : public QObject {
public:
    PagePaint(ui::Screen* screen, QEventLoop& loop)
        : loop_(loop), filled_(screen->findChild<ui::ScreenTimer*>(QStringLiteral("Timer1"))),
          charts_(screen->findChildren<ui::Chart*>())
    {
        for (ui::Chart* chart : charts_)
            if (QGraphicsView* view = chart->qtChart()->scene()->views().value(0))
                view->viewport()->installEventFilter(this);
    }
    bool painted() const
    {
        if (filled_ == nullptr || filled_->isEnabled())
            return false;
        int shown = 0;
        for (ui::Chart* chart : charts_) {
            if (!onScreen(chart))
                continue;
            ++shown;
            if (painted_.count(chart) == 0)
                return false;
        }
        return shown > 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && filled_ != nullptr && !filled_->isEnabled()) {
            for (ui::Chart* chart : charts_)
                if (onScreen(chart) && chart->isUpToDate() && chart->isAncestorOf(static_cast<QWidget*>(watched)))
                    painted_.insert(chart);
            // The paint is delivered first; the loop ends after it.
            if (painted())
                QTimer::singleShot(0, &loop_, &QEventLoop::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Shown, and not cut away whole by the window or a scrolled area.
    static bool onScreen(const ui::Chart* chart)
    {
        QRect shown = chart->rect();
        for (const QWidget* widget = chart; !widget->isWindow(); widget = widget->parentWidget()) {
            shown.translate(widget->pos());
            shown &= widget->parentWidget()->rect();
        }
        return chart->isVisible() && !shown.isEmpty();
    }

    QEventLoop& loop_;
    ui::ScreenTimer* filled_;
    QList<ui::Chart*> charts_;
    std::set<ui::Chart*> painted_;
};

} // namespace

GymFeedbackOpening::GymFeedbackOpening(const std::filesystem::path& folder) : run_(folder), host_(services_.services())
{
    run_.gDatabaseName = std::string(trainer::kWorkingDatabase);
    run_.gMasterDatabaseName = std::string(trainer::kMasterDatabase);
    trainer::RegisterProgramScreens(registry_);
    registry_.defineIn(host_, run_);
    host_.load(QString::fromUtf8(trainer::kMainWindowName));
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

ui::Screen* GymFeedbackOpening::open()
{
    QEventLoop loop;
    ui::Screen* screen = host_.load(QStringLiteral("frmPrint2"));
    PagePaint paint(screen, loop);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return paint.painted() ? screen : nullptr;
}

void GymFeedbackOpening::close(ui::Screen* screen)
{
    host_.unload(screen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int PlainReadForOpening(const std::filesystem::path& workingCopy)
{
    sqlite3* db = OpenPlain(workingCopy);
    // The work list, and the day's exercises from it.
    sqlite3_stmt* workList = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT * FROM \"11\" ORDER BY rowid", -1, &workList, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    int values = 0;
    std::vector<std::string> exercises;
    while (sqlite3_step(workList) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(workList); ++c) {
            values += sqlite3_column_type(workList, c) != SQLITE_NULL;
            if (std::string(sqlite3_column_name(workList, c)) == "Tname" &&
                sqlite3_column_type(workList, c) != SQLITE_NULL)
                exercises.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(workList, c)));
        }
    }
    sqlite3_finalize(workList);
    std::string names, chartColumns;
    for (std::size_t k = 0; k < exercises.size(); ++k) {
        names += names.empty() ? "?" : ", ?";
        if (k < std::size_t(kChartsPerPage))
            chartColumns += ", " + QuotedName(exercises[k]);
    }
    for (const char* table : {"14", "md"})
        values += StepAll(db, std::string("SELECT * FROM ") + QuotedName(table) + " ORDER BY rowid");
    values += StepAll(db, "SELECT * FROM \"27\" ORDER BY rowid LIMIT 1");
    values += StepAll(db, "SELECT * FROM \"15\" WHERE \"Tname\" IN (" + names + ")", exercises);
    values += StepAll(db, "SELECT \"Date\"" + chartColumns + " FROM \"17\" ORDER BY rowid");
    sqlite3_close(db);
    return values;
}

} // namespace zuv::bench
