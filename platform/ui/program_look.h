// What every program of the suite sets up once at its start, before its
// first window: the name its boxes and uncaptioned windows carry, the old
// screens' fonts, and the suite's icon, which every window then shows
// instead of the toolkit's own.
#pragma once

#include <QIcon>
#include <QString>

namespace zuv::ui {

void setUpProgramLook(const QString& displayName);

// The suite's icon, drawn here so that no program depends on a picture file.
QIcon suiteIcon();

}  // namespace zuv::ui
