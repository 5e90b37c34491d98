// A small program of the suite's kind for the start-up measure: it maps the
// fonts, loads a start screen through the screen host and, when the screen
// has been painted for the first time, writes "shown" and ends at once.
// With "--exit" it ends before making any window: the plain process start;
// with "--stay" it stays open, for a measure taken from outside
// (first_paint.py).
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/screen_host.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool stayOpen = false;

class StartScreen : public zuv::ui::Screen {
 public:
  StartScreen() {
    setWindowTitle("ZUV");
    resize(zuv::ui::twipsToPixels(10065), zuv::ui::twipsToPixels(7530));
    auto* layout = new QVBoxLayout(this);
    auto* title = zuv::ui::named(new zuv::ui::Label("ZUV"), "lblTitle");
    title->setFont(zuv::ui::screenFont("Times New Roman", 72, true));
    layout->addWidget(title);
    for (int i = 0; i < 6; ++i) {
      layout->addWidget(zuv::ui::named(new QPushButton(QStringLiteral("Program %1").arg(i)), "cmdJump", i));
    }
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    zuv::ui::Screen::paintEvent(event);
    if (stayOpen) return;
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    std::_Exit(0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--exit") == 0) return 0;
  stayOpen = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
  QApplication app(argc, argv);
  zuv::ui::installFontMapping();
  zuv::ui::ScriptedServices services;
  zuv::ui::ScreenHost host(services.services());
  host.define<StartScreen>("AboutHalvek", zuv::ui::Placement::OwnWindow);
  host.load("AboutHalvek");
  return app.exec();
}
