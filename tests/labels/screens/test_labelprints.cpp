/*
 * Prints label sheets to PDF files in a temporary folder and reads each file back to check its
 * page count, its page size in millimetres and its text. Tape designs come from tapeLabels and the
 * small label from smallLabel; both give a LabelSheet, whose layout name is compared as well.
 */
#include "labels/LabelPrints.h"

#include "platform/report/PdfReader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace mb::labels {
namespace {

TEST(LabelPrints, ATapeLabelIsOnePageOfTheDesignsSizeACopy)
{
    test::TempFolder tmp;
    // A design code gives the tape height first and the label length second: "18-50-B" with three
    // copies must give three pages, each 50 mm wide and 18 mm high.
    const struct {
        const char* design;
        int copies;
        QSizeF size;
    } cases[] = {{"9-40-A", 1, {40, 9}}, {"18-50-B", 3, {50, 18}}, {"24-55-A", 2, {55, 24}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        const LabelSheet sheet =
            tapeLabels(QString::fromLatin1(c.design), QStringLiteral("Rosa\rPink"), c.copies);
        EXPECT_EQ(sheet.layout, QStringLiteral("bro") + QString::fromLatin1(c.design));
        const QString file = tmp.file(QString::fromLatin1(c.design) + QStringLiteral(".pdf"));
        ASSERT_TRUE(printToPdf(sheet, file));
        test::PdfReader pdf(file);
        ASSERT_TRUE(pdf.ok());
        ASSERT_EQ(pdf.pages(), c.copies);
        for (int page = 0; page < c.copies; ++page) {
            EXPECT_NEAR(pdf.pageSizeMm(page).width(), c.size.width(), 0.5);
            EXPECT_NEAR(pdf.pageSizeMm(page).height(), c.size.height(), 0.5);
            const QString text = pdf.text(page);
            EXPECT_LT(text.indexOf("Rosa"), text.indexOf("Pink"));
            // indexOf gives -1 for a missing word, which would also pass the order check above.
            EXPECT_GE(text.indexOf("Rosa"), 0);
        }
    }
    // An unknown design gives a sheet without labels, even when two copies are asked for.
    EXPECT_TRUE(tapeLabels(QStringLiteral("9-99-Z"), QStringLiteral("x"), 2).labels.isEmpty());
}

TEST(LabelPrints, TheSmallLabelIsOne)
{
    test::TempFolder tmp;
    const LabelSheet sheet = smallLabel(QStringLiteral("Rosa canina"));
    EXPECT_EQ(sheet.layout, "zk648-1-dymo");
    const QString file = tmp.file(QStringLiteral("dymo.pdf"));
    ASSERT_TRUE(printToPdf(sheet, file));
    test::PdfReader pdf(file);
    ASSERT_EQ(pdf.pages(), 1);
    EXPECT_TRUE(pdf.text(0).contains("Rosa canina"));
    EXPECT_NEAR(pdf.pageSizeMm(0).width(), 89, 0.5);
}

} // namespace
} // namespace mb::labels
