#include "platform/report/Report.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QApplication& app()
{
    static int argc = 1;
    static char name[] = "test_report";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

mb::Report cultureReport(int rows)
{
    mb::Report r;
    r.layout = QStringLiteral("ZK004R01");
    r.title = QStringLiteral("Culture report");
    r.columns = {QStringLiteral("Plant"), QStringLiteral("Requirement"), QStringLiteral("Grade")};
    for (int i = 0; i < rows; ++i)
        r.rows.append(
            {QStringLiteral("Acer palmatum %1").arg(i), QStringLiteral("Soil"), QStringLiteral("Acid")});
    return r;
}

int pdfPages(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(pdf).count(page));
}

QByteArray read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Report, DocumentHoldsTitleHeadingsAndRowsAsPlainText)
{
    app();
    mb::Report r = cultureReport(2);
    r.rows.append({QStringLiteral("<b>Rosa</b> & 'Peace'"), QString(), QStringLiteral("Full sun")});
    auto doc = mb::reportDocument(r);
    const QString text = doc->toPlainText();
    for (const char* s : {"Culture report", "Plant", "Requirement", "Grade", "Acer palmatum 1", "Acid"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(text.contains("<b>Rosa</b> & 'Peace'")) << "row text is never read as markup";
}

TEST(Report, PdfIsWrittenWithAPagePerScreenfulOfRows)
{
    app();
    mb::test::TempFolder tmp;
    const QString one = tmp.file("one.pdf");
    const QString many = tmp.file("many.pdf");
    QString error;
    ASSERT_TRUE(mb::printToPdf(cultureReport(3), one, &error)) << error.toStdString();
    ASSERT_TRUE(mb::printToPdf(cultureReport(400), many, &error)) << error.toStdString();
    const QByteArray small = read(one);
    const QByteArray big = read(many);
    ASSERT_FALSE(small.isEmpty());
    EXPECT_TRUE(small.startsWith("%PDF"));
    EXPECT_EQ(pdfPages(small), 1);
    EXPECT_GT(pdfPages(big), 3) << "400 rows do not fit on a few pages";
}

TEST(Report, EmptyReportStillPrintsItsTitlePage)
{
    app();
    mb::test::TempFolder tmp;
    mb::Report r;
    r.title = QStringLiteral("Nothing to list");
    ASSERT_TRUE(mb::printToPdf(r, tmp.file("empty.pdf")));
    EXPECT_EQ(pdfPages(read(tmp.file("empty.pdf"))), 1);
}

TEST(Report, PdfIntoAMissingFolderFailsWithAReason)
{
    app();
    mb::test::TempFolder tmp;
    QString error;
    EXPECT_FALSE(mb::printToPdf(cultureReport(1), tmp.file("gone/report.pdf"), &error));
    EXPECT_TRUE(error.contains("does not exist")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(tmp.file("gone/report.pdf")));
}

TEST(Report, PrinterSetToAFilePrintsThere)
{
    app();
    mb::test::TempFolder tmp;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tmp.file("printed.pdf"));
    ASSERT_TRUE(mb::print(cultureReport(5), printer));
    EXPECT_EQ(printer.docName(), "Culture report");
    EXPECT_TRUE(read(tmp.file("printed.pdf")).startsWith("%PDF"));
}

TEST(Report, PreviewOpensOverItsParentAndCloses)
{
    app();
    QWidget parent;
    bool seen = false;
    QString title;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            title = d->windowTitle();
            d->reject();
        }
    });
    mb::preview(cultureReport(10), &parent);
    EXPECT_TRUE(seen);
    EXPECT_EQ(title, "Culture report");
}
