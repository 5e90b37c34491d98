// Printing a screen's image.
#include "platform/ui/screen_printer.h"

#include <QApplication>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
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

bool DialogScreenPrinter::print(QWidget& screen) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setFromTo(1, 1);
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  if (dialog.exec() != QDialog::Accepted) return false;
  return printScreenImage(screen, printer);
}

bool PdfScreenPrinter::print(QWidget& screen) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file_);
  if (!printScreenImage(screen, printer)) return false;
  ++pagesPrinted_;
  return true;
}

}  // namespace zuv::ui
