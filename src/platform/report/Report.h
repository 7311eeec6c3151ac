#pragma once

#include <QImage>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QPagedPaintDevice;

// The report writer's document model and its PDF output. It draws with Qt Gui
// only; printers, the print dialog and the preview window are the screens
// side's (ReportPrinting.h).
namespace mb {

// A picture in a report, from a file (read when the report is drawn) or an
// image in hand, scaled to fit its box with its aspect kept.
struct ReportPicture {
    QString file;       // used when given
    QImage image;       // used when there is no file
    QSizeF box{80, 60}; // millimetres
    int row = -1;       // drawn under that row of the table, across its columns; -1: under the table
};

// Rows printed through a named layout. The layouts themselves are not ours:
// every name gets the same plain one (title, column headings repeated on
// each page, the rows with their pictures, the layout name and page numbers
// at the foot).
struct Report {
    QString layout;
    QString title;
    QStringList columns;
    QVector<QStringList> rows;
    QVector<ReportPicture> pictures;
};

// Asked as long work goes on: `done` of `total` steps. Returning false stops
// the work; the output is then not written.
using ReportProgress = std::function<bool(int done, int total)>;

// Paints the report on a printer or PDF writer: the title, then a table with
// its headings on every page, its rows as plain text wrapped in their
// columns and its pictures, the layout's name and page numbers at the foot.
// A row or a line of pictures is never cut by a page break. The pictures are
// decoded on several threads, a few pages ahead. Gives the number of pages,
// 0 when the device could not be opened or the work was stopped.
int render(const Report& report, QPagedPaintDevice& device, const ReportProgress& progress = {});

// Writes the report as a PDF file; false (with a reason) when it cannot.
bool printToPdf(const Report& report, const QString& file, QString* error = nullptr,
                const ReportProgress& progress = {});

// The name a PDF of a report with this title is offered under: the title
// with every character a file name cannot hold (folder separators among
// them) made a hyphen, and ".pdf".
QString reportFileName(const QString& title);

// A picture read from its file or taken from its image, scaled to fit `size`
// pixels with its aspect kept; a null image when the file cannot be read.
QImage fittedPicture(const ReportPicture& picture, const QSize& size);
// The largest size of `source`'s aspect that fits in `box`.
QSizeF fitted(const QSizeF& source, const QSizeF& box);

// A sheet of labels: a grid of columns x rows labels on each page, filled
// across and then down, from label `first` (1 is top left) of the first
// page, so a sheet with some labels used can go through again. Labels beyond
// a page go on to the next one from its top left. Sizes in millimetres, from
// the paper's edges.
struct LabelSheet {
    QString layout;
    QString title;
    int columns = 2;
    int rows = 7;
    QSizeF paper{210, 297};
    QSizeF label{99.1, 38.1};
    QMarginsF margins{4.7, 15.1, 4.7, 15.1}; // left, top, right, bottom of the grid
    QSizeF gap{2.5, 0};                      // between labels, across and down
    qreal padding = 3;                       // inside each label
    qreal fontPoints = 10;
    QString fontFamily;    // empty: the painter's own
    int fontWeight = 400;  // QFont::Weight
    int fontStretch = 100; // QFont::Stretch, below 100 narrow
    int first = 1;
    QStringList labels; // one text each; carriage returns or line feeds break lines

    // The A4 sheet of 14 labels, two across and seven down.
    static LabelSheet a4TwoBySeven();
    int perPage() const { return columns * rows; }
    // Pages the labels take from `first`.
    int pageCount() const;
};

// Where label `index` (0 for the first text) goes: its page from 0 and its
// rectangle on the page in millimetres.
struct LabelPlace {
    int page = 0;
    QRectF rect;
};
LabelPlace labelPlace(const LabelSheet& sheet, int index);

// Paints the labels; gives the number of pages, 0 when the device could not
// be opened. The device's page is the whole paper.
int render(const LabelSheet& sheet, QPagedPaintDevice& device);
// The labels whose text is cut when they are drawn: lines that run past the
// foot of the label, or a word wider than it. Indexes into `labels`.
QVector<int> cutLabels(const LabelSheet& sheet);
bool printToPdf(const LabelSheet& sheet, const QString& file, QString* error = nullptr);

} // namespace mb
