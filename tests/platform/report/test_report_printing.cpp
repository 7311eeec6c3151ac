/*
 * Drives the printing front end, from a QPrinter set to a PDF file to the print dialog, the
 * preview and the progress window, without a real printer. Reports and label sheets go in through
 * print, printWithDialog, preview or printToPdf, and what comes out is read back with PdfReader or
 * taken from the dialog. The fixture's prompter stands in for the user at the print dialog, and
 * its answers have to be queued before the call that asks. Modal windows are handled by a callback
 * that is likewise set up beforehand.
 */
#include "platform/report/ReportPrinting.h"

#include "PdfReader.h"
#include "support/screen/ScreenTest.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace mb;

namespace {

// The slashes in the title are there on purpose: they may show in a window title but not in a file
// name, so the tests can tell the two uses apart.
Report spreeReport(int rows)
{
    Report r;
    r.layout = QStringLiteral("ZK604R06");
    r.title = QStringLiteral("On 16/09/2023 at Kew");
    r.columns = {QStringLiteral("Plants Purchased"), QStringLiteral("Cost")};
    for (int i = 0; i < rows; ++i)
        r.rows.append({QStringLiteral("Acer palmatum %1").arg(i), QStringLiteral("4.50")});
    return r;
}

// `first` counts places on the sheet from 1, while the numbers in the texts follow the list. With
// first = 3, Label01 stands in the third place.
LabelSheet labels(int count, int first)
{
    LabelSheet s = LabelSheet::a4TwoBySeven();
    s.title = QStringLiteral("Labels for 16/09/2023");
    s.first = first;
    for (int i = 0; i < count; ++i)
        s.labels << QStringLiteral("Label%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    return s;
}

using Printing = test::ScreenTest;

} // namespace

TEST_F(Printing, APrinterSetToAFilePrintsThereUnderAFileName)
{
    test::TempFolder tmp;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tmp.file("printed.pdf"));
    ASSERT_TRUE(print(spreeReport(5), printer));
    // The printer came without a document name, so print() sets one from the title, in the form
    // reportFileName gives. The second printer below has a name already and keeps it.
    EXPECT_EQ(printer.docName(), "On 16-09-2023 at Kew.pdf") << "the title holds a folder separator";
    test::PdfReader pdf(tmp.file("printed.pdf"));
    ASSERT_TRUE(pdf.ok());
    EXPECT_TRUE(pdf.text(0).contains("Acer palmatum 4"));

    QPrinter named(QPrinter::HighResolution);
    named.setOutputFormat(QPrinter::PdfFormat);
    named.setOutputFileName(tmp.file("named.pdf"));
    named.setDocName(QStringLiteral("Sprees"));
    ASSERT_TRUE(print(spreeReport(1), named));
    EXPECT_EQ(named.docName(), "Sprees") << "a name given stays";
}

TEST_F(Printing, ThePrintDialogOffersAFileNameAndPrintsWhereChosen)
{
    test::TempFolder tmp;
    const QString file = tmp.file("chosen.pdf");
    // The answers are used in order: the first call prints to the file, the second is cancelled.
    prompter.answerPrint(true, file).answerPrint(false);
    EXPECT_EQ(printWithDialog(spreeReport(3), prompter), Printed::Yes);
    ASSERT_NE(prompter.last(), nullptr);
    EXPECT_EQ(prompter.last()->kind, ScriptedPrompter::Kind::Print);
    EXPECT_EQ(prompter.last()->title, "On 16/09/2023 at Kew");
    EXPECT_EQ(prompter.last()->text, "On 16-09-2023 at Kew.pdf") << "the name the dialog offers";
    EXPECT_TRUE(test::PdfReader(file).ok());

    // The file of the first print has to go, or the check after the cancelled one would find it
    // and fail.
    QFile::remove(file);
    EXPECT_EQ(printWithDialog(spreeReport(3), prompter), Printed::Cancelled);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(Printing, ALabelSheetOnAPrinterStandsWhereItsPdfDoes)
{
    test::TempFolder tmp;
    const LabelSheet sheet = labels(14, 3);
    prompter.answerPrint(true, tmp.file("printed.pdf"));
    ASSERT_EQ(printWithDialog(sheet, prompter), Printed::Yes);
    EXPECT_EQ(prompter.last()->text, "Labels for 16-09-2023.pdf");
    ASSERT_TRUE(printToPdf(sheet, tmp.file("written.pdf")));

    test::PdfReader printed(tmp.file("printed.pdf"));
    test::PdfReader written(tmp.file("written.pdf"));
    ASSERT_TRUE(printed.ok() && written.ok());
    ASSERT_EQ(printed.pages(), 2);
    // Label01 is the first text, and Label12 and Label13 stand on either side of the page break:
    // from the third place on, the first page has room for 12.
    for (const auto& [page, text] :
         {std::pair{0, "Label01"}, std::pair{0, "Label12"}, std::pair{1, "Label13"}}) {
        const auto a = printed.where(page, text);
        const auto b = written.where(page, text);
        ASSERT_TRUE(a && b) << text;
        // The printer prints the whole paper: no margin moves the labels.
        EXPECT_NEAR(a->left(), b->left(), 1) << text;
        EXPECT_NEAR(a->top(), b->top(), 1) << text;
        // Takes the list position from the text: "Label12" without its first five characters is
        // 12, less one gives index 11.
        EXPECT_TRUE(labelPlace(sheet, QString(text).mid(5).toInt() - 1).rect.contains(a->center())) << text;
    }
}

TEST_F(Printing, PreviewOpensOverItsParentAndCloses)
{
    QWidget parent;
    bool seen = false;
    QString title, docName;
    // Has to be set before preview(), which does not return until the dialog is closed. The values
    // are copied out in the callback because the dialog may be gone afterwards.
    test::whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
        seen = true;
        title = d->windowTitle();
        docName = d->printer()->docName();
        d->reject();
    });
    preview(spreeReport(10), &parent);
    EXPECT_TRUE(seen);
    EXPECT_EQ(title, "On 16/09/2023 at Kew");
    EXPECT_EQ(docName, "On 16-09-2023 at Kew.pdf") << "printing from the preview offers a file it can write";

    seen = false;
    test::whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
        seen = true;
        EXPECT_TRUE(d->printer()->fullPage()) << "labels are placed from the paper's edge";
        d->reject();
    });
    preview(labels(3, 1), &parent);
    EXPECT_TRUE(seen);
}

TEST_F(Printing, ProgressIsShownAndCancelStopsThePdf)
{
    test::TempFolder tmp;
    QWidget parent;
    parent.show();
    Report r = spreeReport(150);
    for (int row = 0; row < 150; row += 50) {
        ReportPicture p;
        p.image = QImage(32, 32, QImage::Format_RGB32);
        // A QImage made from a size alone has undefined pixels, so it is filled before use.
        p.image.fill(Qt::red);
        p.row = row;
        r.pictures << p;
    }

    ReportProgressWindow shown(&parent, r.title, 0);
    const ReportProgress inner = shown.progress();
    int lastDone = 0, lastTotal = 0;
    // The wrapper notes the last numbers and passes on the window's own answer, which decides
    // whether printing continues. The dialog can then be compared with what printToPdf really
    // reported.
    ASSERT_TRUE(printToPdf(r, tmp.file("whole.pdf"), nullptr, [&](int done, int total) {
        lastDone = done;
        lastTotal = total;
        return inner(done, total);
    }));
    QProgressDialog* d = shown.dialog();
    EXPECT_EQ(d->objectName(), "ReportProgress");
    EXPECT_TRUE(d->isVisible()) << "shown while the work goes on";
    EXPECT_EQ(d->maximum(), lastTotal);
    EXPECT_EQ(d->value(), lastDone);
    EXPECT_EQ(lastDone, lastTotal);

    // The user presses Cancel part way: the file is not written.
    ReportProgressWindow again(&parent, r.title, 0);
    const ReportProgress second = again.progress();
    QString error;
    EXPECT_FALSE(printToPdf(r, tmp.file("stopped.pdf"), &error, [&](int done, int total) {
        const bool going = second(done, total);
        // The answer for step 2 was taken before the click, so this step still returns true and
        // the stop comes with a later one. Three pictures and at least one page make four steps or
        // more, so there is one to come.
        if (done == 2)
            QTest::mouseClick(again.dialog()->findChild<QPushButton*>(), Qt::LeftButton);
        return going;
    }));
    EXPECT_TRUE(again.dialog()->wasCanceled());
    EXPECT_TRUE(error.contains("stopped")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(tmp.file("stopped.pdf")));
}
