// Printing a screen's image.
#include "platform/ui/screen_printer.h"

#include "platform/db/failure_cause.h"
#include "platform/system/clock.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <optional>

namespace zuv::ui {

namespace {
// The screen's image, also of a screen that is hidden: its layout is brought
// up to date first so a never-shown screen is not printed half laid out.
QPixmap screenImage(QWidget& screen) {
  screen.ensurePolished();
  if (QLayout* layout = screen.layout()) layout->activate();
  QApplication::sendPostedEvents(&screen, QEvent::LayoutRequest);
  return screen.grab();
}

// The page as a PDF document in memory, as the printer is set up to print
// it; empty when it cannot be painted.
QByteArray pdfPage(QWidget& screen, const QPrinter& printer) {
  QBuffer page;
  page.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&page);
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    if (!printScreenImage(screen, writer)) return {};
  }
  return page.data();
}

// Why `file` did not take the page, from the system's error number.
PrintFailure cannotWrite(int error, const QString& file) {
  const std::string name = file.toStdString();
  const db::FailureCause cause = db::causeOfErrnoAt(error, QFileInfo(file).absolutePath().toStdString());
  const std::string sentence = db::causeSentence(cause, name);
  return {QString::fromStdString(sentence.empty() ? "The PDF file " + name + " cannot be written." : sentence),
          QString::fromUtf8(std::strerror(error)) + QLatin1Char('.')};
}

// Writes the page into its file whole, or leaves the file as it was and
// answers why not.
std::optional<PrintFailure> writeWhole(const QByteArray& page, const QString& file, const PdfDevice& device) {
  const std::unique_ptr<QFileDevice> out = device(file);
  auto* whole = qobject_cast<QSaveFile*>(out.get());
  // The system's error number is read right after the call that failed.
  errno = 0;
  if (!out->open(QIODevice::WriteOnly)) return cannotWrite(errno, file);
  errno = 0;
  // A page smaller than the device's buffer meets a full disk only as the
  // buffer is emptied, and a commit does not report that failure: it would
  // give the name an empty file. So every byte is on its way to the disk
  // before the commit.
  if (out->write(page) != page.size() || !out->flush()) {
    const int error = errno;
    if (whole != nullptr) whole->cancelWriting();
    return cannotWrite(error, file);
  }
  errno = 0;
  if (whole != nullptr && !whole->commit()) return cannotWrite(errno, file);
  return std::nullopt;
}

// A page for a PDF file: made in memory, then written whole.
PrintResult printIntoFile(QWidget& screen, const QPrinter& printer, const QString& file, const PdfDevice& device,
                          PrintFailure& failure) {
  const QByteArray page = pdfPage(screen, printer);
  if (page.isEmpty()) return PrintResult::Failed;
  if (std::optional<PrintFailure> failed = writeWhole(page, file, device)) {
    failure = *failed;
    return PrintResult::Failed;
  }
  return PrintResult::Printed;
}
}  // namespace

std::unique_ptr<QFileDevice> pdfDevice(const QString& file) {
  const QFileInfo info(file);
  if (info.exists() && !info.isFile() && !info.isDir()) return std::make_unique<QFile>(file);
  return std::make_unique<QSaveFile>(file);
}

bool printScreenImage(QWidget& screen, QPagedPaintDevice& page) {
  const QPixmap image = screenImage(screen);
  if (image.isNull()) return false;
  page.setPageOrientation(QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&page)) return false;
  // The whole image on the one page, as large as fits, from the top left.
  const QRect area = page.pageLayout().paintRectPixels(page.logicalDpiX());
  const QSize fitted = image.size().scaled(area.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(QPoint(0, 0), fitted), image);
  return painter.end();
}

QString pdfFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A documents folder that is not there would leave the file dialog in the
  // program's own folder.
  if (!documents.isEmpty() && QDir(documents).exists()) return documents;
  return QDir::homePath();
}

PrintResult DialogScreenPrinter::print(QWidget& screen) {
  savedFile_.clear();
  failure_ = {};
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Portrait);
  QString file;
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    // No printer here: the page becomes a PDF file, by default one per
    // print in the user's documents, so a second page does not replace the first.
    const QString suggested =
        QDir(pdfFolder())
            .filePath(QStringLiteral("ZUV sheet ") + sys::now().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")) +
                      QStringLiteral(".pdf"));
    file = QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Save the sheet as a PDF file"),
                                        suggested, QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty()) return PrintResult::Cancelled;
  } else {
    printer.setFromTo(1, 1);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;
    // The dialog's "print to file" is a PDF file like any other.
    if (printer.outputFormat() == QPrinter::PdfFormat) file = printer.outputFileName();
  }
  if (file.isEmpty()) return printScreenImage(screen, printer) ? PrintResult::Printed : PrintResult::Failed;
  const PrintResult result = printIntoFile(screen, printer, file, pdfDevice, failure_);
  if (result == PrintResult::Printed) savedFile_ = file;
  return result;
}

PrintResult PdfScreenPrinter::print(QWidget& screen) {
  savedFile_.clear();
  failure_ = {};
  const QPrinter printer(QPrinter::HighResolution);
  const PrintResult result = printIntoFile(screen, printer, file_, device_, failure_);
  if (result == PrintResult::Printed) {
    savedFile_ = file_;
    ++pagesPrinted_;
  }
  return result;
}

}  // namespace zuv::ui
