// Printing the image of a screen: the screen as it looks (also one that is
// hidden while it prints), scaled onto one portrait page.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace zuv::ui {

class ScreenPrinter {
 public:
  virtual ~ScreenPrinter() = default;
  // True when the page went to the printer; false when the user cancelled
  // or the printer failed.
  virtual bool print(QWidget& screen) = 0;
};

// The default printer, through the print dialog.
class DialogScreenPrinter final : public ScreenPrinter {
 public:
  bool print(QWidget& screen) override;
};

// Prints into a PDF file, without a dialog; tests read the file back.
class PdfScreenPrinter final : public ScreenPrinter {
 public:
  explicit PdfScreenPrinter(QString file) : file_(std::move(file)) {}
  bool print(QWidget& screen) override;
  int pagesPrinted() const { return pagesPrinted_; }

 private:
  QString file_;
  int pagesPrinted_ = 0;
};

// Paints the screen's image on one page of a printer set up by the caller.
bool printScreenImage(QWidget& screen, QPrinter& printer);

}  // namespace zuv::ui
