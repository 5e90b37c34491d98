// What the launcher's windows share: their fixed size in twips, the black
// background with white captions, a place in the middle of the screen, the
// pictures they load from the installation folder, and the one way every
// handler reports a failure it cannot recover from (the message, then the
// end of the launcher) instead of letting it escape the event loop.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"
#include "platform/ui/services.h"

#include <QString>

#include <exception>
#include <functional>

class QLabel;
class QWidget;

namespace zuv::launcher {

// A window without minimise, maximise or close buttons, of fixed size.
void makeFixedWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips);
// Black background, white texts; entry boxes and buttons keep their colours.
void makeBlack(QWidget* window);
void centreOnScreen(QWidget* window);

// A label showing a picture file of the installation folder, scaled into the
// rectangle (twips); empty when the file is missing.
QLabel* pictureLabel(QWidget* parent, const QString& file, int left, int top, int width, int height);

// The persistent database of the installation folder. Anything but the file
// itself in its place or in its journal's is refused (std::runtime_error
// naming it, with what to do) before the file is opened.
db::Database openPersistentDatabase();

// Runs the handler; a failure is shown to the user and ends the launcher.
void runGuarded(ui::Services& services, const std::function<void()>& handler);

}  // namespace zuv::launcher
