// The gym feedback screen opened once in a fresh process, for the feedback
// benchmark: the program starts as the main program does, shows its main
// window, then opens the screen on the folder's working copy and, once its
// first page is painted, writes "painted" and the milliseconds the opening
// took, and ends at once (the day is not booked).
//   zuv_feedback_first_open --open FOLDER
// With "--floor" it does the plain work instead: reads the rows the opening
// needs with plain SQLite and shows a bare window as large as the main
// window, and writes the same line once that window is painted.
#include "bench/feedback/gym_feedback_opening.h"
#include "platform/ui/program_look.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// A plain window that ends the loop after its first paint.
class BareWindow : public QWidget {
public:
    explicit BareWindow(QEventLoop& loop) : loop_(loop) {}
    bool painted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        painted_ = true;
        QTimer::singleShot(0, &loop_, &QEventLoop::quit);
    }

private:
    QEventLoop& loop_;
    bool painted_ = false;
};

void say(const QElapsedTimer& clock)
{
    std::printf("painted %.3f\n", double(clock.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    const bool open = argc == 3 && std::strcmp(argv[1], "--open") == 0;
    const bool floor = argc == 3 && std::strcmp(argv[1], "--floor") == 0;
    if (!open && !floor) {
        std::fputs("usage: zuv_feedback_first_open --open|--floor FOLDER\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zuv::ui::setUpProgram(QStringLiteral("trainer"), QStringLiteral("ZUV"));
    QApplication::setQuitOnLastWindowClosed(false);
    const std::filesystem::path folder = argv[2];
    QElapsedTimer clock;
    if (open) {
        zuv::bench::GymFeedbackOpening opening(folder);
        clock.start();
        if (opening.open() == nullptr)
            return 1;
        say(clock);
    }
    clock.start();
    const int values = zuv::bench::PlainReadForOpening(folder / "123.mdb");
    QEventLoop loop;
    BareWindow window(loop);
    if (const QScreen* display = QGuiApplication::primaryScreen())
        window.setGeometry(display->availableGeometry());
    window.show();
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    if (!window.painted() || values == 0)
        return 1;
    say(clock);
}
