// Printing the image of a screen: the screen as it looks (also one that is
// hidden while it prints), scaled onto one portrait page. With a printer the
// page goes through the print dialog; on a computer without one it goes
// into a PDF file the user names.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace zuv::ui {

enum class PrintResult {
  Printed,    // the page went to the printer or file
  Cancelled,  // the user closed the print or file dialog
  Failed,     // the printer or file could not take the page
};

class ScreenPrinter {
 public:
  virtual ~ScreenPrinter() = default;
  virtual PrintResult print(QWidget& screen) = 0;
  // The PDF file the last printed page went into; empty when it went to a
  // printer.
  virtual QString savedFile() const = 0;
};

// Where the PDF file dialog opens: the user's documents folder when there
// is one, otherwise the home folder.
QString pdfFolder();

// The print dialog, or the PDF file dialog where no printer is installed.
class DialogScreenPrinter final : public ScreenPrinter {
 public:
  PrintResult print(QWidget& screen) override;
  QString savedFile() const override { return savedFile_; }

 private:
  QString savedFile_;
};

// Prints into a PDF file, without a dialog; tests read the file back.
class PdfScreenPrinter final : public ScreenPrinter {
 public:
  explicit PdfScreenPrinter(QString file) : file_(std::move(file)) {}
  PrintResult print(QWidget& screen) override;
  QString savedFile() const override { return pagesPrinted_ > 0 ? file_ : QString(); }
  int pagesPrinted() const { return pagesPrinted_; }

 private:
  QString file_;
  int pagesPrinted_ = 0;
};

// Paints the screen's image on one page of a printer set up by the caller.
bool printScreenImage(QWidget& screen, QPrinter& printer);

}  // namespace zuv::ui
