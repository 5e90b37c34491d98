// What every program of the suite sets on its application object before its
// first window: its name, the title its message boxes and untitled windows
// carry, the suite's icon on every window, the old screens' fonts and the
// default font of every text that names none.
#pragma once

#include <QIcon>
#include <QString>

namespace zuv::ui {

// The file of the suite's icon, installed beside the programs.
inline constexpr const char* kSuiteIconFile = "zuv.png";

// Once per program, after the application object is made.
void setUpProgram(const QString& name, const QString& title);

// The title given to setUpProgram; the program's name until then.
QString programTitle();

// The suite's icon, read from beside the running program; a null icon when
// the file is missing (the window system's own then stands in).
QIcon suiteIcon();

}  // namespace zuv::ui
