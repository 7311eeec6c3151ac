/*
 * Prints reports and label sheets to PDF and reads the files back, so that the checks rest on what
 * stands on the page. A test builds a Report or LabelSheet, passes it to printToPdf with a path in
 * a temporary folder, and asks PdfReader for texts and boxes in millimetres. Tests that draw call
 * app() before they print or load pictures, because Qt's fonts and painting need a
 * QGuiApplication; those on file names and label places do without it. Pictures are flat colours,
 * since the reader finds them by colour. The label PDFs are compared with labelPlace, which has a
 * test of its own with fixed figures.
 */
#include "platform/report/Report.h"

#include "PdfReader.h"
#include "support/DeclaredPictures.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The model draws with Qt Gui alone.
QGuiApplication& app()
{
    // QGuiApplication keeps a reference to argc and uses argv as long as it lives, so both are
    // static. The object is made on the first call, shared by the later ones and not deleted,
    // because a process may hold just one at a time.
    static int argc = 1;
    static char name[] = "test_report";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* a = new QGuiApplication(argc, argv);
    return *a;
}

// The first cell numbers the rows from 0, so a test can look a row up by its text. "Acer palmatum
// 1" also matches inside "Acer palmatum 10"; the lookup gives row 1 because the first match counts
// and the rows stand in order.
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

// Counts the page objects in the raw bytes, without a PDF library. The [^s] keeps the page tree
// node "/Type /Pages" out of the count, and fromLatin1 turns each byte into one character, so
// binary streams do no harm to the search.
int pdfPages(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(pdf).count(page));
}

// A file that cannot be opened gives an empty array, the same as an empty file; a caller that
// needs the difference has to check for emptiness first.
QByteArray read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The two added rows carry the special cases: one has markup signs and an empty cell, the other a
// carriage return inside its first cell.
TEST(Report, PdfHoldsTitleHeadingsAndRowsAsPlainText)
{
    app();
    mb::test::TempFolder tmp;
    mb::Report r = cultureReport(2);
    r.rows.append({QStringLiteral("<b>Rosa</b> & 'Peace'"), QString(), QStringLiteral("Full sun")});
    r.rows.append(
        {QStringLiteral("Rosa 'Albertine'\rRambler"), QStringLiteral("Soil"), QStringLiteral("Loam")});
    ASSERT_TRUE(mb::printToPdf(r, tmp.file("text.pdf")));
    mb::test::PdfReader pdf(tmp.file("text.pdf"));
    ASSERT_TRUE(pdf.ok());
    const QString text = pdf.text(0);
    for (const char* s : {"Culture report", "Plant", "Requirement", "Grade", "Acer palmatum 1", "Acid",
                          "ZK004R01", "Page 1 of 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(text.contains("<b>Rosa</b> & 'Peace'")) << "row text is never read as markup";
    // The three boxes belong to the last row: both lines of its first cell and its third cell.
    // Tops that agree within 0.5 mm show that a cell of one line starts level with the first line
    // of a taller neighbour.
    const auto name = pdf.where(0, "Rosa 'Albertine'");
    const auto second = pdf.where(0, "Rambler");
    const auto soil = pdf.where(0, "Loam");
    ASSERT_TRUE(name && second && soil);
    EXPECT_GT(second->top(), name->bottom() - 0.5) << "a carriage return breaks the line in its cell";
    EXPECT_NEAR(soil->top(), name->top(), 0.5) << "the row's cells side by side";
}

// Row 1 gets a text too long for its column, and 300 rows force page breaks, so wrapping and
// repeated headings are checked in one document.
TEST(Report, LongTextsWrapInTheirColumnAndHeadingsComeOnEveryPage)
{
    app();
    mb::test::TempFolder tmp;
    mb::Report r = cultureReport(300);
    r.rows[1][0] = QStringLiteral("Acer palmatum 'Sango-kaku' with a very long note that cannot stand on one "
                                  "line of its column and goes on to the next lines of the same cell");
    ASSERT_TRUE(mb::printToPdf(r, tmp.file("wrap.pdf")));
    mb::test::PdfReader pdf(tmp.file("wrap.pdf"));
    // More than two pages are required so that the loop below sees at least two pages after the
    // first; with a single page it would pass without checking anything.
    ASSERT_GT(pdf.pages(), 2);
    // The heading of the second column marks where the first column has to end. The start and the
    // end of the long text are looked up apart, since they stand on different lines.
    const auto requirement = pdf.where(0, "Requirement");
    const auto start = pdf.where(0, "Acer palmatum 'Sango-kaku'");
    const auto end = pdf.where(0, "of the same cell");
    const auto next = pdf.where(0, "Acer palmatum 2");
    ASSERT_TRUE(requirement && start && end && next);
    // The boxes of neighbouring lines may overlap a little, so half a millimetre is allowed
    // wherever one text has to stand below another.
    EXPECT_GT(end->top(), start->bottom() - 0.5) << "wrapped onto lines below";
    EXPECT_LT(end->right(), requirement->left()) << "inside its column";
    EXPECT_GT(next->top(), end->bottom() - 0.5) << "the next row under the whole cell";
    for (int page = 1; page < pdf.pages(); ++page) {
        EXPECT_TRUE(pdf.where(page, "Requirement")) << "headings on page " << page + 1;
        EXPECT_TRUE(pdf.text(page).contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pdf.pages())));
    }
}

// Page counts are taken from the file's bytes with pdfPages, so this test does not depend on
// PdfReader. Three rows have to fit on one page, while 400 have to take more than three.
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

// With no columns, rows or pictures there is still one page, so printing succeeds and the file is
// not left without pages.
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
    // The folder "gone" is not created here. The call has to return false and fill in the error
    // text, and the last check makes sure that the missing folder was not made on the way.
    EXPECT_FALSE(mb::printToPdf(cultureReport(1), tmp.file("gone/report.pdf"), &error));
    EXPECT_TRUE(error.contains("does not exist")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(tmp.file("gone/report.pdf")));
}

// ------------------------------------------------------------------ pictures

namespace {

// A picture of one colour, opaque, as a file or in hand.
QImage solid(int w, int h, const QColor& c)
{
    // Format_RGB32 has no alpha channel. In a PDF a soft mask is an image object of its own, so a
    // picture with transparency could count twice in PdfReader::pictures.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// QImage::save picks the format from the suffix of the name, so "wide.png" is stored without loss
// and "p.jpg" as JPEG. A failed save is reported but does not stop the test, and the path is
// returned all the same.
QString pictureFile(const mb::test::TempFolder& tmp, const QString& name, const QImage& img)
{
    const QString file = tmp.file(name);
    EXPECT_TRUE(img.save(file)) << name.toStdString();
    return file;
}

} // namespace

TEST(ReportPictures, FitTheirBoxWithTheirAspectKept)
{
    // The smaller of the two ratios of box to source sets the scale. For 400x100 in 80x60 these
    // are 0.2 and 0.6, so 0.2 gives 80x20; for 100x400 they are 0.8 and 0.15, so 0.15 gives 15x60.
    // A scale above 1 is allowed: 40x30 doubles to 80x60.
    const struct {
        QSizeF source, box, fits;
    } cases[] = {
        {{400, 100}, {80, 60}, {80, 20}}, // wide: the width decides
        {{100, 400}, {80, 60}, {15, 60}}, // tall: the height decides
        {{40, 30}, {80, 60}, {80, 60}},   // small pictures grow to their box
        {{0, 0}, {80, 60}, {80, 60}},     // no size known: the box
        {{640, 480}, {0, 0}, {0, 0}},     // no box: nothing
    };
    for (const auto& c : cases) {
        const QSizeF got = mb::fitted(c.source, c.box);
        EXPECT_NEAR(got.width(), c.fits.width(), 0.01) << c.source.width() << "x" << c.source.height();
        EXPECT_NEAR(got.height(), c.fits.height(), 0.01) << c.source.width() << "x" << c.source.height();
    }

    app();
    mb::test::TempFolder tmp;
    mb::ReportPicture fromFile;
    // The same rule in pixels: 1600x400 in 200x200 scales by 1/8 to 200x50, and the picture in
    // hand, 100x400, by 1/2 to 50x200. A file that is not there gives a null image, which callers
    // have to expect.
    fromFile.file = pictureFile(tmp, "wide.png", solid(1600, 400, Qt::red));
    EXPECT_EQ(mb::fittedPicture(fromFile, QSize(200, 200)).size(), QSize(200, 50)) << "decoded small";
    mb::ReportPicture inHand;
    inHand.image = solid(100, 400, Qt::green);
    EXPECT_EQ(mb::fittedPicture(inHand, QSize(200, 200)).size(), QSize(50, 200));
    mb::ReportPicture missing;
    missing.file = tmp.file("nowhere.jpg");
    EXPECT_TRUE(mb::fittedPicture(missing, QSize(200, 200)).isNull());
}

// One picture is tied to row 1 and comes from a file, the other has no row set and comes from
// memory, so both sources and both positions are covered.
TEST(ReportPictures, StandUnderTheirRowAcrossTheTableInThePdf)
{
    app();
    mb::test::TempFolder tmp;
    mb::Report r = cultureReport(4);
    mb::ReportPicture wide;
    // No box is set here, so the default one applies. The sizes expected below follow from 80 by
    // 60 mm: a 4:1 picture becomes 80 by 20.
    wide.file = pictureFile(tmp, "wide.png", solid(400, 100, Qt::red));
    wide.row = 1;
    mb::ReportPicture tall;
    tall.image = solid(100, 400, Qt::blue);
    // A 1:4 picture in a box of 40 by 40 mm is held by the height and becomes 10 by 40.
    tall.box = {40, 40};
    r.pictures = {wide, tall}; // the second under the table
    const QString file = tmp.file("pictures.pdf");
    QString error;
    ASSERT_TRUE(mb::printToPdf(r, file, &error)) << error.toStdString();

    mb::test::PdfReader pdf(file);
    ASSERT_TRUE(pdf.ok());
    ASSERT_EQ(pdf.pages(), 1);
    const auto red = pdf.area(0, Qt::red);
    const auto blue = pdf.area(0, Qt::blue);
    const auto row1 = pdf.where(0, "Acer palmatum 1");
    const auto row2 = pdf.where(0, "Acer palmatum 2");
    const auto row3 = pdf.where(0, "Acer palmatum 3");
    ASSERT_TRUE(red && blue && row1 && row2 && row3);
    // The reader draws two pixels to a point, about 0.18 mm each, so a tolerance of 1 mm leaves
    // between five and six pixels for rounding and soft edges.
    EXPECT_NEAR(red->width(), 80, 1);
    EXPECT_NEAR(red->height(), 20, 1);
    EXPECT_GT(red->top(), row1->bottom()) << "under its row";
    EXPECT_LT(red->bottom(), row2->top()) << "before the next row";
    EXPECT_NEAR(blue->width(), 10, 1);
    EXPECT_NEAR(blue->height(), 40, 1);
    EXPECT_GT(blue->top(), row3->bottom()) << "under the table";
    EXPECT_EQ(mb::test::PdfReader::pictures(file), 2);
}

TEST(ReportPictures, ManyPicturesGoOnTheirPagesWhole)
{
    app();
    mb::test::TempFolder tmp;
    mb::Report r = cultureReport(200);
    // At 640x480 the picture has the 4:3 shape of the default box, so each one fills it and has to
    // measure 80 by 60 mm. JPEG may shift the red slightly, which the reader's colour tolerance
    // takes up.
    const QString file0 = pictureFile(tmp, "p.jpg", solid(640, 480, Qt::red));
    // Rows 5, 15 and so on to 195 give 20 pictures. The rows of text between them matter to the
    // reader: areas() returns one box for each unbroken band of coloured rows, so two pictures
    // that touched would count as one.
    for (int row = 5; row < 200; row += 10) {
        mb::ReportPicture p;
        p.file = file0;
        p.row = row;
        r.pictures << p;
    }
    const QString file = tmp.file("many.pdf");
    ASSERT_TRUE(mb::printToPdf(r, file));
    mb::test::PdfReader pdf(file);
    ASSERT_TRUE(pdf.ok());
    EXPECT_EQ(mb::test::PdfReader::pictures(file), 20) << "each picture drawn once";
    int drawn = 0;
    for (int page = 0; page < pdf.pages(); ++page)
        for (const QRectF& red : pdf.areas(page, Qt::red)) {
            ++drawn;
            // Whole: a picture cut at a page break would leave a short strip.
            EXPECT_NEAR(red.height(), 60, 1) << "page " << page;
            EXPECT_NEAR(red.width(), 80, 1) << "page " << page;
        }
    // The checks in the loop run just for areas that were found, so a picture lost at a page break
    // would pass them unseen. The total closes that gap, and a picture split over two pages would
    // push it above 20.
    EXPECT_EQ(drawn, 20);
}

// A picture that cannot be used must neither fail the print nor move the layout: the space of its
// box stays between its row and the next.
TEST(ReportPictures, AnUnreadablePictureLeavesItsBoxAndTheRestPrints)
{
    app();
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"not a picture", "not a picture"},
        // Wide, so that the box would narrow to it if it were read.
        {"more pixels than any camera makes", mb::test::declaredPng(60000, 20000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mb::test::TempFolder tmp;
        mb::Report r = cultureReport(3);
        mb::ReportPicture gone;
        gone.file = mb::test::writeBytes(tmp.file("broken.jpg"), c.bytes);
        gone.row = 0;
        r.pictures << gone;
        const QString file = tmp.file("broken.pdf");
        ASSERT_TRUE(mb::printToPdf(r, file));
        mb::test::PdfReader pdf(file);
        const auto row0 = pdf.where(0, "Acer palmatum 0");
        const auto row1 = pdf.where(0, "Acer palmatum 1");
        ASSERT_TRUE(row0 && row1);
        // Had the 60000x20000 picture set the size, 80 mm of width would give a height of only
        // 26.7 mm, well under the 55 asked for here. The 5 mm below the full box are tolerance.
        EXPECT_GT(row1->top() - row0->bottom(), 55) << "the 60 mm box stays";
    }
}

TEST(ReportProgress, CountsPicturesAndPagesAndCanStop)
{
    app();
    mb::test::TempFolder tmp;
    mb::Report r = cultureReport(120);
    // Rows 0, 40 and 80 get a picture, which makes the 3 in the totals below.
    for (int row = 0; row < 120; row += 40) {
        mb::ReportPicture p;
        p.image = solid(64, 48, Qt::red);
        p.row = row;
        r.pictures << p;
    }
    QVector<std::pair<int, int>> steps;
    // The callback is told how many steps are done and how many there are, and returns true to go
    // on. Collecting the pairs lets the whole sequence be checked afterwards.
    ASSERT_TRUE(mb::printToPdf(r, tmp.file("a.pdf"), nullptr, [&](int done, int total) {
        steps.append({done, total});
        return true;
    }));
    const int pages = mb::test::PdfReader(tmp.file("a.pdf")).pages();
    ASSERT_EQ(steps.size(), 3 + pages) << "each picture and each page";
    // The count starts at 1 and rises by one, and the total is the same from the first call on, so
    // the number of pages has to be known before the first step is reported.
    for (int i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].first, i + 1);
        EXPECT_EQ(steps[i].second, 3 + pages);
    }

    QString error;
    int calls = 0;
    // The first call returns true and the second false, so exactly two calls are expected. The
    // stop counts as a failure: the result is false, the error says so and no file remains.
    EXPECT_FALSE(mb::printToPdf(r, tmp.file("b.pdf"), &error, [&](int, int) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2) << "nothing more after the stop";
    EXPECT_TRUE(error.contains("stopped")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(tmp.file("b.pdf"))) << "no half-written file";
}

// ---------------------------------------------------------------- file names

TEST(ReportFileName, HoldsNoCharacterAFileNameCannot)
{
    // Separators, reserved signs and control characters each become a dash, while dots and spaces
    // at either end are dropped. So "../../etc/passwd" loses its first two dots and becomes
    // "-..-etc-passwd": the inner dots stay, but no separator is left. A title with nothing in it
    // falls back to "report".
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"On 16/09/2023 at Kew", "On 16-09-2023 at Kew.pdf"},
        {"Rosa - Bed 3", "Rosa - Bed 3.pdf"},
        {"a\\b:c*d?e\"f<g>h|i", "a-b-c-d-e-f-g-h-i.pdf"},
        {"Line\nbreak\tand\rreturn", "Line-break-and-return.pdf"},
        {"  ..hidden.  ", "hidden.pdf"},
        {"../../etc/passwd", "-..-etc-passwd.pdf"},
        {"", "report.pdf"},
        {" / ", "-.pdf"},
        {"Bäume – Übersicht", "Bäume – Übersicht.pdf"},
    };
    mb::test::TempFolder tmp;
    for (const auto& c : cases) {
        const QString name = mb::reportFileName(QString::fromUtf8(c.title));
        EXPECT_EQ(name.toStdString(), c.name) << c.title;
        // Opening the file for writing tries the name on the real file system, and the path check
        // shows that it did not lead out of the temporary folder.
        QFile f(tmp.file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << "writable: " << c.name;
        EXPECT_EQ(QFileInfo(f).absolutePath(), tmp.path()) << "stays in its folder: " << c.name;
    }
    // A title of 300 characters is cut to 120, and ".pdf" adds the other four.
    EXPECT_EQ(mb::reportFileName(QString(300, 'x')).size(), 124);
}

// -------------------------------------------------------------- label sheets

TEST(LabelSheet, LabelsFillAcrossThenDownFromTheFirstFreeOne)
{
    mb::LabelSheet sheet = mb::LabelSheet::a4TwoBySeven();
    EXPECT_EQ(sheet.perPage(), 14);
    // With `first` counted from 1 and `index` from 0, the slot is first - 1 + index. Slot / 14 is
    // the page, slot % 2 the column, and the row is the rest of the page's slots halved. Columns
    // are 101.6 mm apart and rows 38.1, so slot 13 stands at 4.7 + 101.6 = 106.3 and 15.1 + 6 *
    // 38.1 = 243.7. First 14 with index 1 is slot 14, the first label of page 1.
    const struct {
        int first, index, page;
        qreal left, top;
    } cases[] = {
        {1, 0, 0, 4.7, 15.1},     {1, 1, 0, 106.3, 15.1}, {1, 2, 0, 4.7, 53.2},
        {1, 13, 0, 106.3, 243.7}, {1, 14, 1, 4.7, 15.1},  {3, 0, 0, 4.7, 53.2},
        {14, 0, 0, 106.3, 243.7}, {14, 1, 1, 4.7, 15.1},  {0, 0, 0, 4.7, 15.1}, // before the sheet: label 1
        {99, 0, 0, 106.3, 243.7},                                               // beyond it: the last label
    };
    for (const auto& c : cases) {
        sheet.first = c.first;
        const mb::LabelPlace p = mb::labelPlace(sheet, c.index);
        EXPECT_EQ(p.page, c.page) << c.first << "/" << c.index;
        EXPECT_NEAR(p.rect.left(), c.left, 0.01) << c.first << "/" << c.index;
        EXPECT_NEAR(p.rect.top(), c.top, 0.01) << c.first << "/" << c.index;
        EXPECT_NEAR(p.rect.width(), 99.1, 0.01);
        EXPECT_NEAR(p.rect.height(), 38.1, 0.01);
    }
    // Labels skipped at the start take up room too: 14 labels from the third need 16 places and so
    // two pages, while 12 need exactly 14 and fit on one. Without labels there are no pages,
    // whatever `first` is.
    const struct {
        int labels, first, pages;
    } counts[] = {{0, 1, 0}, {1, 1, 1}, {14, 1, 1}, {15, 1, 2}, {14, 3, 2}, {12, 3, 1}, {30, 1, 3}};
    for (const auto& c : counts) {
        sheet.first = c.first;
        sheet.labels = QStringList();
        for (int i = 0; i < c.labels; ++i)
            sheet.labels << QStringLiteral("L%1").arg(i);
        EXPECT_EQ(sheet.pageCount(), c.pages) << c.labels << " from " << c.first;
    }
}

TEST(LabelSheet, PdfPutsEachTextOnItsLabel)
{
    app();
    mb::test::TempFolder tmp;
    mb::LabelSheet sheet = mb::LabelSheet::a4TwoBySeven();
    sheet.title = QStringLiteral("Plant labels");
    sheet.first = 3; // two labels of the sheet were used before
    // The numbers have two digits so that no name is part of another; "Label1" would also be found
    // in "Label10".
    for (int i = 1; i <= 14; ++i)
        sheet.labels << QStringLiteral("Label%1\rColour:- pink").arg(i, 2, 10, QLatin1Char('0'));
    const QString file = tmp.file("labels.pdf");
    QString error;
    ASSERT_TRUE(mb::printToPdf(sheet, file, &error)) << error.toStdString();

    mb::test::PdfReader pdf(file);
    ASSERT_TRUE(pdf.ok());
    ASSERT_EQ(pdf.pages(), 2);
    EXPECT_NEAR(pdf.pageSizeMm(0).width(), 210, 0.5);
    EXPECT_NEAR(pdf.pageSizeMm(0).height(), 297, 0.5);
    // Two used places leave 12 on the first page, so Label13 and Label14 move to the second. Each
    // text is looked up on the page labelPlace names, and its centre has to lie inside that label.
    for (int i = 0; i < 14; ++i) {
        const mb::LabelPlace place = mb::labelPlace(sheet, i);
        const QString name = QStringLiteral("Label%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const auto at = pdf.where(place.page, name);
        ASSERT_TRUE(at) << name.toStdString();
        EXPECT_TRUE(place.rect.contains(at->center())) << name.toStdString();
        EXPECT_NEAR(at->left(), place.rect.left() + sheet.padding, 1.5) << name.toStdString();
    }
    EXPECT_FALSE(pdf.text(0).contains("Label13")) << "the first page has 12 free labels";
    const auto first = pdf.where(0, "Label01");
    const auto colour = pdf.where(0, "Colour:- pink");
    ASSERT_TRUE(first && colour);
    EXPECT_GT(colour->top(), first->bottom() - 0.5) << "a carriage return breaks the line";
}

TEST(LabelSheet, EveryLineOfATextThatFitsIsDrawnAndATextThatDoesNotIsNamedCut)
{
    app();
    mb::test::TempFolder tmp;
    mb::LabelSheet tape = mb::LabelSheet::a4TwoBySeven();
    // Makes the sheet a strip with one label of 50 by 9 mm that fills its page, with no margins,
    // so there is room for one line but not for two.
    tape.columns = tape.rows = 1;
    tape.paper = tape.label = QSizeF(50, 9);
    tape.margins = {};
    tape.padding = 0.5;
    // Without a space there is nowhere to wrap, so this text runs over the side of the label and
    // not over its foot.
    const QString longWord = QString(60, QLatin1Char('W'));
    const struct {
        const char* how;
        bool onTape;
        QString text;
        bool cut;
    } cases[] = {
        {"four lines", false, "Acer palmatum 'Bloodgood'\rColour:- Deep red\rTree\rHeight: 3-5m", false},
        {"seven lines", false, "1a\r2b\r3c\r4d\r5e\r6f\r7g", false},
        {"ten lines", false, "1a\r2b\r3c\r4d\r5e\r6f\r7g\r8h\r9i\r10j", true},
        {"a word wider than the label", false, longWord, true},
        {"long lines that wrap past the foot", false, QString("Acer palmatum ").repeated(40), true},
        {"an empty text", false, "", false},
        {"one line on the tape", true, "Acer palmatum", false},
        {"two lines on the tape", true, "Acer palmatum 'Bloodgood'\rJapanese maple", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        mb::LabelSheet sheet = c.onTape ? tape : mb::LabelSheet::a4TwoBySeven();
        // The text under test comes second, after one that fits, so the expected {1} shows that
        // cutLabels returns positions in the list, counted from 0.
        sheet.labels = {QStringLiteral("Plain"), c.text};
        EXPECT_EQ(mb::cutLabels(sheet), c.cut ? QVector<int>{1} : QVector<int>{});
        if (c.cut || c.text.isEmpty())
            continue;
        // What fits is drawn whole: each line below the one before it.
        const QString file = tmp.file(QStringLiteral("fits.pdf"));
        ASSERT_TRUE(mb::printToPdf(sheet, file));
        mb::test::PdfReader pdf(file);
        // On the tape each page holds one label, so the second label is on page 1; taking the page
        // from labelPlace lets the same loop serve both sheets.
        const mb::LabelPlace place = mb::labelPlace(sheet, 1);
        // Holds the bottom of the line before. It starts below zero so that the first line passes,
        // and the 0.1 mm taken off later allows for boxes that just touch.
        qreal above = -1;
        for (const QString& line : c.text.split(QLatin1Char('\r'))) {
            const auto at = pdf.where(place.page, line);
            ASSERT_TRUE(at) << line.toStdString();
            EXPECT_TRUE(place.rect.contains(at->center())) << line.toStdString();
            EXPECT_GT(at->top(), above) << line.toStdString();
            above = at->bottom() - 0.1;
        }
    }
}
