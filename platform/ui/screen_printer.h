// Printing the image of a screen: the screen as it looks (also one that is
// hidden while it prints), scaled onto one portrait page. With a printer the
// page goes through the print dialog; on a computer without one it goes
// into a PDF file the user names. A page for a file is made whole in memory
// first, and the file takes it only once every byte of it is written: a
// full disk leaves no empty or half-written file, and an older file of that
// name stays as it was.
#pragma once

#include <QFileDevice>
#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace zuv::ui {

enum class PrintResult {
  Printed,    // the page went to the printer or file
  Cancelled,  // the user closed the print or file dialog
  Failed,     // the printer or file could not take the page
};

// Why a page did not reach its file: the cause in plain words with the file
// named ("The disk is full: … cannot be written. Please make room on the
// disk."), and the system's own words for it.
struct PrintFailure {
  QString cause;
  QString detail;
};

class ScreenPrinter {
 public:
  virtual ~ScreenPrinter() = default;
  virtual PrintResult print(QWidget& screen) = 0;
  // The PDF file the last printed page went into; empty when it went to a
  // printer.
  virtual QString savedFile() const = 0;
  // Why the last print failed when its page did not reach its file; an
  // empty cause when a printer failed.
  virtual PrintFailure failure() const = 0;
};

// The device a PDF page is written through: for a file, one that gives the
// page the file's name only once it is whole; a device file (/dev/null) is
// written as it is. Tests give one that fails as a full disk does.
using PdfDevice = std::function<std::unique_ptr<QFileDevice>(const QString& file)>;
std::unique_ptr<QFileDevice> pdfDevice(const QString& file);

// Where the PDF file dialog opens: the user's documents folder when there
// is one, otherwise the home folder.
QString pdfFolder();

// The print dialog, or the PDF file dialog where no printer is installed.
class DialogScreenPrinter final : public ScreenPrinter {
 public:
  PrintResult print(QWidget& screen) override;
  QString savedFile() const override { return savedFile_; }
  PrintFailure failure() const override { return failure_; }

 private:
  QString savedFile_;
  PrintFailure failure_;
};

// Prints into a PDF file, without a dialog; tests read the file back.
class PdfScreenPrinter final : public ScreenPrinter {
 public:
  explicit PdfScreenPrinter(QString file, PdfDevice device = pdfDevice)
      : file_(std::move(file)), device_(std::move(device)) {}
  PrintResult print(QWidget& screen) override;
  QString savedFile() const override { return savedFile_; }
  PrintFailure failure() const override { return failure_; }
  int pagesPrinted() const { return pagesPrinted_; }

 private:
  QString file_;
  PdfDevice device_;
  QString savedFile_;
  PrintFailure failure_;
  int pagesPrinted_ = 0;
};

// Paints the screen's image on one page of a printer or PDF writer set up
// by the caller.
bool printScreenImage(QWidget& screen, QPagedPaintDevice& page);

}  // namespace zuv::ui
