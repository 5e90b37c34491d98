// What a printed sheet's PDF says of itself: how many pages it has and
// whether its first page stands upright. The print tests read the file the
// printer wrote rather than trusting the printer's own count.
#pragma once

#include <QImage>
#include <QString>

namespace zuv::test {

struct PrintedPdf {
    int pages = 0;
    bool portrait = false;
};

// A file that cannot be read has no pages.
PrintedPdf ReadPrintedPdf(const QString& file);

// The first printed page as a PDF reader draws it (the sheets are printed
// as the screen's picture, so what the page says is judged on its pixels);
// a null image for a file that cannot be read.
QImage ReadPrintedPage(const QString& file);

} // namespace zuv::test
