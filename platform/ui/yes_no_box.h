// The Yes/No question box: the question icon, Yes and No with No as the
// default (Enter alone never says Yes), and a Help button when the question
// has a help topic. Help shows the topic's explanation without closing the
// question.
#pragma once

#include "platform/ui/message_boxes.h"

#include <QDialog>

#include <functional>

class QPushButton;

namespace zuv::ui {

class YesNoBox : public QDialog {
  Q_OBJECT

 public:
  YesNoBox(const QString& text, const QString& title, const HelpTopic& help, QWidget* parent = nullptr);

  // Escape and the close box answer No.
  bool answeredYes() const { return result() == QDialog::Accepted; }
  QPushButton* yesButton() const { return yes_; }
  QPushButton* noButton() const { return no_; }
  QPushButton* helpButton() const { return help_; }

 private:
  void showHelp();

  HelpTopic topic_;
  QPushButton* yes_;
  QPushButton* no_;
  QPushButton* help_ = nullptr;
};

}  // namespace zuv::ui
