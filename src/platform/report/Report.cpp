#include "platform/report/Report.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace mb {

namespace {

int columnCount(const Report& r)
{
    int n = int(r.columns.size());
    if (n == 0)
        for (const QStringList& row : r.rows)
            n = std::max(n, int(row.size()));
    return n;
}

void fill(QTextDocument& doc, const Report& r)
{
    QTextCursor c(&doc);
    QTextCharFormat titleFormat;
    titleFormat.setFontPointSize(14);
    titleFormat.setFontWeight(QFont::Bold);
    QTextBlockFormat titleBlock;
    titleBlock.setBottomMargin(8);
    c.setBlockFormat(titleBlock);
    c.insertText(r.title, titleFormat);

    const int cols = columnCount(r);
    if (cols == 0)
        return;
    const bool headed = !r.columns.isEmpty();
    QTextTableFormat tf;
    tf.setBorder(0.5);
    tf.setBorderBrush(Qt::gray);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderCollapse(true);
    tf.setCellPadding(3);
    tf.setCellSpacing(0);
    tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tf.setHeaderRowCount(headed ? 1 : 0);
    c.movePosition(QTextCursor::End);
    QTextTable* table = c.insertTable(int(r.rows.size()) + (headed ? 1 : 0), cols, tf);

    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    QTextCharFormat plain;
    int row = 0;
    if (headed) {
        for (int i = 0; i < cols; ++i) {
            QTextTableCell cell = table->cellAt(0, i);
            QTextCharFormat f = cell.format();
            f.setBackground(QColor(235, 235, 235));
            cell.setFormat(f);
            cell.firstCursorPosition().insertText(r.columns.value(i), heading);
        }
        ++row;
    }
    // Text goes in as text: a row can never inject markup.
    for (const QStringList& values : r.rows) {
        for (int i = 0; i < cols; ++i)
            table->cellAt(row, i).firstCursorPosition().insertText(values.value(i), plain);
        ++row;
    }
}

} // namespace

std::unique_ptr<QTextDocument> reportDocument(const Report& report)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDocumentMargin(0);
    QFont f = doc->defaultFont();
    f.setPointSize(9);
    doc->setDefaultFont(f);
    fill(*doc, report);
    return doc;
}

int render(const Report& report, QPagedPaintDevice& device)
{
    auto doc = reportDocument(report);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    doc->documentLayout()->setPaintDevice(&device);

    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    QFont footFont = doc->defaultFont();
    footFont.setPointSize(8);
    painter.setFont(footFont);
    const qreal footHeight = painter.fontMetrics().height() * 2.0;
    const qreal bodyHeight = page.height() - footHeight;
    doc->setPageSize(QSizeF(page.width(), bodyHeight));
    const int pages = std::max(1, doc->pageCount());

    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        const QRectF clip(0, i * bodyHeight, page.width(), bodyHeight);
        painter.translate(0, -clip.top());
        doc->drawContents(&painter, clip);
        painter.restore();

        painter.setFont(footFont);
        painter.setPen(Qt::black);
        const QRectF foot(0, bodyHeight, page.width(), footHeight);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, report.layout);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages));
    }
    painter.end();
    return pages;
}

bool printToPdf(const Report& report, const QString& file, QString* error)
{
    auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (file.isEmpty())
        return failed(QStringLiteral("No file was given for the PDF"));
    if (!QFileInfo(QFileInfo(file).absolutePath()).isDir())
        return failed(QStringLiteral("The folder of %1 does not exist").arg(file));
    QPdfWriter pdf(file);
    pdf.setTitle(report.title);
    pdf.setCreator(QStringLiteral("Marrowby"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    if (columnCount(report) > 5)
        pdf.setPageOrientation(QPageLayout::Landscape);
    if (render(report, pdf) == 0)
        return failed(QStringLiteral("The file %1 cannot be written").arg(file));
    return true;
}

bool print(const Report& report, QPrinter& printer)
{
    if (printer.docName().isEmpty())
        printer.setDocName(report.title);
    return render(report, printer) > 0;
}

void preview(const Report& report, QWidget* parent)
{
    QPrintPreviewDialog dialog(parent);
    dialog.setWindowTitle(report.title.isEmpty() ? QStringLiteral("Print preview") : report.title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&report](QPrinter* printer) { print(report, *printer); });
    dialog.exec();
}

} // namespace mb
