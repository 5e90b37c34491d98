// Shared window helpers of the launcher.
#include "launcher/launcher_window.h"

#include "platform/db/failure_cause.h"
#include "platform/ui/controls.h"
#include "platform/ui/measures.h"
#include "trainer/frame/working_copy.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zuv::launcher {

void makeFixedWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips) {
  window->setWindowTitle(caption);
  // CustomizeWindowHint with only the title hint leaves a title bar without the system buttons.
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Both dimensions are fixed, so the user cannot resize the window.
  window->setFixedSize(ui::twipsToPixels(widthTwips), ui::twipsToPixels(heightTwips));
}

void makeBlack(QWidget* window) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

void centreOnScreen(QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the window keeps its position.
  if (screen == nullptr) return;
  // frameGeometry includes the title bar, so the whole window is centred and not only its client
  // area.
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

QLabel* pictureLabel(QWidget* parent, const QString& file, int left, int top, int width, int height) {
  auto* label = new ui::Label(parent);
  label->setGeometry(ui::twipsRect(left, top, width, height));
  label->setAlignment(Qt::AlignCenter);
  const QPixmap picture(file);
  // A missing or unreadable file leaves the label empty, but it is still placed and returned.
  if (!picture.isNull()) {
    // The picture is scaled into the label's pixel size with its aspect ratio kept; the centre
    // alignment places any margin evenly.
    label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  return label;
}

db::Database openPersistentDatabase() {
  // Every window of the launcher writes temp.mdb: as in every program of the
  // suite, only the file itself, never through a link, nor with its journal
  // written through one.
  if (const std::string inTheWay = trainer::NotAFileCause(std::filesystem::current_path(), trainer::kMasterDatabase);
      !inTheWay.empty()) {
    // The message names the cause first, then adds that the launcher cannot go on.
    throw std::runtime_error(inTheWay + "\n\nThe launcher cannot go on with the records in temp.mdb.");
  }
  return db::Database::open(std::string(trainer::kMasterDatabase));
}

void runGuarded(ui::Services& services, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const db::DbError& e) {
    services.messages.inform(QString::fromStdString(db::causeFirst(e, "temp.mdb")) +
                                 QStringLiteral("The launcher cannot go on with the records in temp.mdb.\n\n") +
                                 QString::fromStdString(e.what()),
                             {}, ui::BoxIcon::Critical);
    // Each failure ends the launcher with exit code 1 after the user has closed the message.
    services.end.end(1);
  } catch (const std::exception& e) {
    services.messages.inform(QString::fromStdString(e.what()), {}, ui::BoxIcon::Critical);
    services.end.end(1);
  }
}

}  // namespace zuv::launcher
