// What a printed sheet's PDF says of itself: how many pages it has and
// whether its first page stands upright. The print tests read the file the
// printer wrote rather than trusting the printer's own count.
#pragma once

#include <QString>

namespace zuv::test {

struct PrintedPdf {
    int pages = 0;
    bool portrait = false;
};

// A file that cannot be read has no pages.
PrintedPdf ReadPrintedPdf(const QString& file);

// The text the printed pages hold, as a reader of the PDF takes it from
// them, page after page; empty for a file that cannot be read.
QString ReadPrintedText(const QString& file);

} // namespace zuv::test
