// Reading a printed PDF's page count and orientation.
#include "tests/support/printed_pdf.h"

#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>

namespace zuv::test {

PrintedPdf ReadPrintedPdf(const QString& file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(pdf.readAll());
    const auto box = QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)").match(text);
    return {static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page[^s]"))),
            box.hasMatch() && box.captured(1).toDouble() < box.captured(2).toDouble()};
}

QImage ReadPrintedPage(const QString& file)
{
    QPdfDocument pdf;
    if (pdf.load(file) != QPdfDocument::Error::None || pdf.pageCount() == 0)
        return {};
    // Two pixels a point: fine enough to tell bold from plain letters.
    return pdf.render(0, (pdf.pagePointSize(0) * 2).toSize());
}

} // namespace zuv::test
