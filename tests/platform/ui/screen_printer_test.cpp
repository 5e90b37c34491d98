// Printing a screen that is hidden while it prints, into a PDF file: one real
// portrait page holding the screen's image.
#include "platform/ui/screen_printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

TEST(ScreenPrinter, PrintsAHiddenScreenOnOnePortraitPage) {
  QTemporaryDir dir;
  const QString file = dir.filePath("sheet.pdf");
  QWidget sheet;
  sheet.resize(900, 600);  // wider than high: still a portrait page
  auto* layout = new QVBoxLayout(&sheet);
  layout->addWidget(new QLabel("Bench Press 60 kg x 10"));
  ASSERT_FALSE(sheet.isVisible());

  zuv::ui::PdfScreenPrinter printer(file);
  ASSERT_EQ(printer.print(sheet), zuv::ui::PrintResult::Printed);
  EXPECT_EQ(printer.pagesPrinted(), 1);
  EXPECT_FALSE(sheet.isVisible());

  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
  const QString text = QString::fromLatin1(bytes);
  EXPECT_EQ(text.count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
  EXPECT_TRUE(text.contains(QRegularExpression("/Subtype\\s*/Image")));
  const auto box = QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)").match(text);
  ASSERT_TRUE(box.hasMatch());
  EXPECT_LT(box.captured(1).toDouble(), box.captured(2).toDouble());
}

TEST(ScreenPrinter, ReportsAFileThatCannotBeWritten) {
  QWidget sheet;
  sheet.resize(100, 100);
  zuv::ui::PdfScreenPrinter printer("/nonexistent-folder/sheet.pdf");
  EXPECT_EQ(printer.print(sheet), zuv::ui::PrintResult::Failed);
  EXPECT_EQ(printer.pagesPrinted(), 0);
}
