// Printing a screen's image.
#include "platform/ui/screen_printer.h"

#include "platform/system/clock.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>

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
}  // namespace

bool printScreenImage(QWidget& screen, QPrinter& printer) {
  const QPixmap image = screenImage(screen);
  if (image.isNull()) return false;
  printer.setPageOrientation(QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The whole image on the one page, as large as fits, from the top left.
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSize fitted = image.size().scaled(page.size(), Qt::KeepAspectRatio);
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
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Portrait);
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    // No printer here: the page becomes a PDF file, by default one per
    // print in the user's documents, so a second page does not replace the first.
    const QString suggested =
        QDir(pdfFolder())
            .filePath(QStringLiteral("ZUV sheet ") + sys::now().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")) +
                      QStringLiteral(".pdf"));
    const QString file =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Save the sheet as a PDF file"),
                                     suggested, QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty()) return PrintResult::Cancelled;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
  } else {
    printer.setFromTo(1, 1);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;
  }
  if (!printScreenImage(screen, printer)) return PrintResult::Failed;
  savedFile_ = printer.outputFileName();
  return PrintResult::Printed;
}

PrintResult PdfScreenPrinter::print(QWidget& screen) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file_);
  if (!printScreenImage(screen, printer)) return PrintResult::Failed;
  ++pagesPrinted_;
  return PrintResult::Printed;
}

}  // namespace zuv::ui
