// Printing a screen that is hidden while it prints, into a PDF file: one real
// portrait page holding the screen's image, the file it went into, and the
// folder the PDF file dialog opens in.
#include "platform/ui/screen_printer.h"
#include "tests/support/full_disk_file.h"
#include "tests/support/printed_pdf.h"
#include "tests/support/small_file_system.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <memory>

TEST(ScreenPrinter, PrintsAHiddenScreenOnOnePortraitPage) {
  QTemporaryDir dir;
  const QString file = dir.filePath("sheet.pdf");
  QWidget sheet;
  sheet.resize(900, 600);  // wider than high: still a portrait page
  auto* layout = new QVBoxLayout(&sheet);
  layout->addWidget(new QLabel("Bench Press 60 kg x 10"));
  ASSERT_FALSE(sheet.isVisible());

  zuv::ui::PdfScreenPrinter printer(file);
  EXPECT_TRUE(printer.savedFile().isEmpty());
  ASSERT_EQ(printer.print(sheet), zuv::ui::PrintResult::Printed);
  EXPECT_EQ(printer.pagesPrinted(), 1);
  EXPECT_EQ(printer.savedFile(), file);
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
  EXPECT_TRUE(printer.savedFile().isEmpty());
  EXPECT_EQ(printer.failure().cause, "The PDF file /nonexistent-folder/sheet.pdf cannot be written.");
  // The system's own words, in the desktop's language.
  EXPECT_EQ(printer.failure().detail, QString::fromUtf8(std::strerror(ENOENT)) + ".");
}

// A page the disk has no room for is not in any file: no empty or cut file
// is left under the name, an older file of the name stays as it was, and
// the failure says the disk is full, naming the file. Once there is room
// the same printer prints the page.
TEST(ScreenPrinter, APageTheDiskHasNoRoomForLeavesNoFileAndSaysTheDiskIsFull) {
  QTemporaryDir dir;
  QWidget sheet;
  sheet.resize(300, 200);
  for (const bool older : {false, true}) {
    const QString file = dir.filePath("sheet.pdf");
    if (older) {
      QFile olderFile(file);
      ASSERT_TRUE(olderFile.open(QIODevice::WriteOnly));
      olderFile.write("the older sheet");
    }
    const QStringList there = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    qint64 room = 1000;
    zuv::ui::PdfScreenPrinter printer(file, [&room](const QString& name) -> std::unique_ptr<QFileDevice> {
      return std::make_unique<zuv::test::FullDiskFile>(name, room);
    });
    EXPECT_EQ(printer.print(sheet), zuv::ui::PrintResult::Failed);
    EXPECT_EQ(printer.failure().cause,
              "The disk is full: " + file + " cannot be written. Please make room on the disk.");
    EXPECT_EQ(printer.failure().detail, QString::fromUtf8(std::strerror(ENOSPC)) + ".");
    EXPECT_TRUE(printer.savedFile().isEmpty());
    EXPECT_EQ(printer.pagesPrinted(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), there) << "a file was left";
    if (older) {
      QFile olderFile(file);
      ASSERT_TRUE(olderFile.open(QIODevice::ReadOnly));
      EXPECT_EQ(olderFile.readAll(), QByteArray("the older sheet"));
    }

    room = 1 << 30;
    EXPECT_EQ(printer.print(sheet), zuv::ui::PrintResult::Printed);
    EXPECT_TRUE(printer.failure().cause.isEmpty());
    EXPECT_EQ(printer.savedFile(), file);
    EXPECT_EQ(zuv::test::ReadPrintedPdf(file).pages, 1);
    QFile::remove(file);
  }
}

// A page smaller than the buffer a file's writes pass through, printed on
// a real full disk: its bytes fail to reach the disk only as the buffer is
// emptied, after every write was taken. That is a failure like any other:
// the older file of the name keeps its bytes and no other file is left.
TEST(ScreenPrinter, ASmallPageOnAFullDiskIsAFailureAndTheOlderFileStays) {
  zuv::test::SmallFileSystem disk(64 << 10);
  const QString folder = QString::fromStdString(disk.path().string());
  const QString file = folder + "/sheet.pdf";
  QWidget sheet;
  sheet.resize(40, 30);
  zuv::ui::PdfScreenPrinter printer(file);
  ASSERT_EQ(printer.print(sheet), zuv::ui::PrintResult::Printed);
  const auto bytes = [&file] {
    QFile pdf(file);
    return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
  };
  const QByteArray older = bytes();
  ASSERT_LT(older.size(), 16 * 1024) << "the page fits in the write buffer";

  disk.fillLeaving(0);
  EXPECT_EQ(printer.print(sheet), zuv::ui::PrintResult::Failed);
  EXPECT_EQ(printer.failure().cause, "The disk is full: " + file + " cannot be written. Please make room on the disk.");
  EXPECT_EQ(printer.failure().detail, QString::fromUtf8(std::strerror(ENOSPC)) + ".");
  EXPECT_TRUE(printer.savedFile().isEmpty());
  EXPECT_EQ(bytes(), older);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{".filler", "sheet.pdf"}));

  disk.makeRoom();
  EXPECT_EQ(printer.print(sheet), zuv::ui::PrintResult::Printed);
  EXPECT_EQ(zuv::test::ReadPrintedPdf(file).pages, 1);
}

TEST(ScreenPrinter, PdfFilesStartInTheDocumentsFolderElseInTheHomeFolder) {
  QTemporaryDir home;
  const QByteArray oldHome = qgetenv("HOME");
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());

  EXPECT_EQ(zuv::ui::pdfFolder(), home.path()) << "no documents folder";
  ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
  EXPECT_EQ(zuv::ui::pdfFolder(), home.path() + "/Documents");

  qputenv("HOME", oldHome);
  if (oldConfig.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", oldConfig);
  }
}
