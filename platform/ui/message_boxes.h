// Message boxes behind a small interface. The programs report everything to
// the user in boxes with fixed sentences and ask Yes/No questions; tests plug
// in the scripted version, which answers from a queue and keeps every text.
#pragma once

#include <QString>

#include <deque>
#include <vector>

class QWidget;

namespace zuv::ui {

enum class BoxIcon { None, Information, Exclamation, Critical, Question };

// The help a Yes/No box offers on its Help button: a help file and a topic
// number in it, which the program keeps, and the short text the button
// shows, which says what the question asks and what each answer does.
struct HelpTopic {
  QString file;
  int context = 0;
  QString explanation;
  bool isSet() const { return !file.isEmpty(); }
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // A box with an OK button; returns when it is closed. An empty title
  // gives the program's title.
  void inform(const QString& text, const QString& title = {}, BoxIcon icon = BoxIcon::None) {
    showInform(text, title, icon);
  }
  // A question with Yes and No (No the default, the question icon) and, when
  // a topic is given, a Help button. True for Yes.
  bool askYesNo(const QString& text, const QString& title = {}, const HelpTopic& help = {}) {
    return showYesNo(text, title, help);
  }

 protected:
  virtual void showInform(const QString& text, const QString& title, BoxIcon icon) = 0;
  virtual bool showYesNo(const QString& text, const QString& title, const HelpTopic& help) = 0;
};

// Real boxes, modal over the active window.
class DialogMessageBoxes final : public MessageBoxes {
 protected:
  void showInform(const QString& text, const QString& title, BoxIcon icon) override;
  bool showYesNo(const QString& text, const QString& title, const HelpTopic& help) override;
};

// A scripted box moves the focus as a real one does: the control that has
// it loses it while the box is up and gets it back as the box closes, both
// for another window (Qt::ActiveWindowFocusReason).
class ScriptedMessageBoxes final : public MessageBoxes {
 public:
  struct Shown {
    enum class Kind { Inform, YesNo } kind;
    QString text;
    QString title;
    BoxIcon icon;
    HelpTopic help;
    bool answer;  // the Yes/No answer given; false for an OK box
  };

  void answerYes() { answers_.push_back(true); }
  void answerNo() { answers_.push_back(false); }

  const std::vector<Shown>& shown() const { return shown_; }
  std::vector<QString> texts() const;
  std::size_t unansweredLeft() const { return answers_.size(); }

 protected:
  void showInform(const QString& text, const QString& title, BoxIcon icon) override;
  // A question nobody scripted an answer for is a test fault: logic_error.
  bool showYesNo(const QString& text, const QString& title, const HelpTopic& help) override;

 private:
  std::deque<bool> answers_;
  std::vector<Shown> shown_;
};

}  // namespace zuv::ui
