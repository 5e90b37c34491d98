// A control's own text and ground colours, kept whatever style sheet the
// screen, window or frame around it carries: under a style sheet Qt ignores
// a palette's text colour, so a colour set on the palette alone may be
// drawn in another.
#pragma once

#include <QColor>

class QWidget;

namespace zuv::ui {

void SetTextColour(QWidget* control, const QColor& colour);
void SetBackColour(QWidget* control, const QColor& colour);

}  // namespace zuv::ui
