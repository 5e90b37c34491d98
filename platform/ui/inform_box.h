// The box that tells the user something: the message with its icon, one OK
// button, and room for the whole title however short the message is.
#pragma once

#include "platform/ui/message_boxes.h"

#include <QMessageBox>

namespace zuv::ui {

class InformBox : public QMessageBox {
 public:
  InformBox(const QString& text, const QString& title, BoxIcon icon, QWidget* parent = nullptr);
};

}  // namespace zuv::ui
