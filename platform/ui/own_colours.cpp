// Controls' own colours, written in their own style sheets.
#include "platform/ui/own_colours.h"

#include <QPalette>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace zuv::ui {

namespace {

// A control's own colours go in its own style sheet, which wins over any
// sheet above it: under a style sheet Qt ignores a palette's text colour,
// and hands a control back the palette it had when a sheet was set each
// time it is placed anew. The rule picks out the control alone, not the
// controls inside it, and is written anew when a colour changes.
void SetOwnColour(QWidget* control, const char* property, const QColor& colour) {
  static const char* const kOwnRule = "zuvOwnRule";
  control->setProperty(property, colour.name());
  QStringList declarations;
  if (const QString ink = control->property("zuvOwnInk").toString(); !ink.isEmpty())
    declarations << QStringLiteral("color: %1;").arg(ink);
  if (const QString ground = control->property("zuvOwnGround").toString(); !ground.isEmpty())
    declarations << QStringLiteral("background-color: %1;").arg(ground);
  QString sheet = control->styleSheet();
  sheet.remove(control->property(kOwnRule).toString());
  const QString rule = QStringLiteral("*[zuvOwnLook=\"true\"] { %1 }").arg(declarations.join(QChar(' ')));
  control->setProperty("zuvOwnLook", true);
  control->setProperty(kOwnRule, rule);
  if (control->styleSheet() != sheet + rule) control->setStyleSheet(sheet + rule);
}

}  // namespace

void SetTextColour(QWidget* control, const QColor& colour) {
  SetOwnColour(control, "zuvOwnInk", colour);
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  palette.setColor(QPalette::ButtonText, colour);
  control->setPalette(palette);
}

void SetBackColour(QWidget* control, const QColor& colour) {
  SetOwnColour(control, "zuvOwnGround", colour);
  control->setAutoFillBackground(true);
  QPalette palette = control->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Base, colour);
  control->setPalette(palette);
}

}  // namespace zuv::ui
