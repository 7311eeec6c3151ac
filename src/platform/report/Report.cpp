#include "platform/report/Report.h"
#include "platform/imaging/PixelCeiling.h"
#include "platform/imaging/ShownPicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPdfWriter>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>
#include <vector>

namespace mb {

namespace {

constexpr qreal kMmPerInch = 25.4;
constexpr qreal kPointsPerInch = 72;
// Pictures are decoded no finer than this, whatever the printer's resolution.
constexpr int kPictureDpi = 200;
// Pictures decoded ahead of the page being drawn, at most.
constexpr int kPicturesAhead = 24;

qreal mmToPixels(qreal mm, qreal dpi)
{
    return mm / kMmPerInch * dpi;
}

int columnCount(const Report& r)
{
    int n = int(r.columns.size());
    if (n == 0)
        for (const QStringList& row : r.rows)
            n = std::max(n, int(row.size()));
    return n;
}

// Texts from the tables break lines with carriage returns.
QString cellText(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// The size a picture is drawn at, in millimetres: its box, narrowed to its
// aspect. A picture whose size cannot be read keeps its box, drawn empty.
QSizeF pictureSizeMm(const ReportPicture& p)
{
    const QSize source = p.file.isEmpty() ? p.image.size() : imaging::uprightSize(p.file);
    if (source.isEmpty())
        return p.box;
    return fitted(QSizeF(source), p.box);
}

// What goes down the pages, in order: the title, the table's rows with a
// line of pictures under some of them, and the pictures after the table.
struct Item {
    enum class Kind { Title, Row, Pictures } kind = Kind::Row;
    int row = -1;           // Row: the report's row
    QVector<int> pictures;  // Pictures: the report's pictures, left to right
    QVector<QRectF> places; // Pictures: their rectangles, from the line's top left
    bool inTable = false;   // Pictures under a row: inside the table's frame
    qreal height = 0;
    int page = 0;
    qreal y = 0;
};

// The report laid out on the pages of one device, in its pixels.
struct Layout {
    QFont titleFont, bodyFont, headingFont, footFont;
    qreal width = 0;      // of the page's paint area
    qreal bodyHeight = 0; // above the foot
    qreal footHeight = 0;
    qreal pad = 0; // inside each cell
    qreal border = 0;
    qreal gap = 0; // between pictures
    int cols = 0;
    QVector<qreal> colX, colW;
    qreal headHeight = 0;
    QVector<Item> items;
    int pages = 1;
};

qreal textHeight(const QFontMetricsF& fm, const QString& text, qreal width)
{
    if (text.isEmpty() || (!text.contains(QLatin1Char('\n')) && fm.horizontalAdvance(text) <= width))
        return fm.height();
    return fm.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
}

qreal naturalWidth(const QFontMetricsF& fm, const QString& text)
{
    qreal w = 0;
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line.toString()));
    return w;
}

// Columns share the page as their texts ask: each gets what its widest text
// needs, and when that is more than the page holds, the narrow columns keep
// theirs and the wide ones share the rest.
QVector<qreal> columnWidths(const QVector<qreal>& natural, qreal width)
{
    const int n = int(natural.size());
    QVector<qreal> w(n, 0);
    qreal sum = 0;
    for (qreal x : natural)
        sum += x;
    if (sum <= width || n == 0) {
        for (int i = 0; i < n; ++i)
            w[i] = sum > 0 ? natural[i] * width / sum : width / n;
        return w;
    }
    QVector<bool> fixed(n, false);
    qreal left = width;
    int open = n;
    for (bool changed = true; changed && open > 0;) {
        changed = false;
        const qreal share = left / open;
        for (int i = 0; i < n; ++i)
            if (!fixed[i] && natural[i] <= share) {
                fixed[i] = true;
                w[i] = natural[i];
                left -= natural[i];
                --open;
                changed = true;
            }
    }
    qreal wide = 0;
    for (int i = 0; i < n; ++i)
        if (!fixed[i])
            wide += natural[i];
    for (int i = 0; i < n; ++i)
        if (!fixed[i])
            w[i] = natural[i] * left / wide;
    return w;
}

Layout layOut(const Report& r, QPagedPaintDevice& device)
{
    Layout l;
    const qreal dpi = device.logicalDpiY();
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    l.bodyFont.setPointSizeF(9);
    l.titleFont = l.bodyFont;
    l.titleFont.setPointSizeF(14);
    l.titleFont.setWeight(QFont::Bold);
    l.headingFont = l.bodyFont;
    l.headingFont.setWeight(QFont::Bold);
    l.footFont = l.bodyFont;
    l.footFont.setPointSizeF(8);
    const QFontMetricsF body(l.bodyFont, &device);
    const QFontMetricsF heading(l.headingFont, &device);
    const QFontMetricsF title(l.titleFont, &device);
    l.width = page.width();
    l.footHeight = QFontMetricsF(l.footFont, &device).height() * 2.0;
    l.bodyHeight = page.height() - l.footHeight;
    l.pad = 2.25 / kPointsPerInch * dpi;
    l.border = 0.5 / kPointsPerInch * dpi;
    l.gap = mmToPixels(2, dpi);
    l.cols = columnCount(r);

    // Column widths from the widest text of each column.
    if (l.cols > 0) {
        QVector<qreal> natural(l.cols, 0);
        for (int c = 0; c < l.cols; ++c)
            natural[c] = naturalWidth(heading, r.columns.value(c));
        for (const QStringList& row : r.rows)
            for (int c = 0; c < l.cols && c < row.size(); ++c)
                natural[c] = std::max(natural[c], naturalWidth(body, cellText(row.at(c))));
        for (qreal& w : natural)
            w += 2 * l.pad;
        l.colW = columnWidths(natural, l.width);
        qreal x = 0;
        for (qreal w : l.colW) {
            l.colX << x;
            x += w;
        }
        if (!r.columns.isEmpty())
            for (int c = 0; c < l.cols; ++c)
                l.headHeight = std::max(
                    l.headHeight, textHeight(heading, r.columns.at(c), l.colW[c] - 2 * l.pad) + 2 * l.pad);
    }

    // Pictures by the row they follow; the rest come after the table.
    QHash<int, QVector<int>> underRow;
    QVector<int> after;
    for (int i = 0; i < r.pictures.size(); ++i) {
        const int row = r.pictures.at(i).row;
        if (row >= 0 && row < r.rows.size() && l.cols > 0)
            underRow[row].append(i);
        else
            after.append(i);
    }
    // A line of pictures, wrapped across the width; none taller than a page.
    auto pictureLines = [&](const QVector<int>& pictures, bool inTable) {
        const qreal inset = inTable ? l.pad : 0;
        const qreal room = l.width - 2 * inset;
        const qreal tallest = l.bodyHeight - l.headHeight - 2 * l.pad - l.gap;
        Item line;
        line.kind = Item::Kind::Pictures;
        line.inTable = inTable;
        qreal x = inset;
        auto close = [&] {
            if (line.pictures.isEmpty())
                return;
            qreal h = 0;
            for (const QRectF& p : line.places)
                h = std::max(h, p.height());
            line.height = h + (inTable ? 2 * l.pad : l.gap);
            l.items << line;
            line.pictures.clear();
            line.places.clear();
            x = inset;
        };
        for (int index : pictures) {
            const QSizeF mm = pictureSizeMm(r.pictures.at(index));
            QSizeF px(mmToPixels(mm.width(), dpi), mmToPixels(mm.height(), dpi));
            const QSizeF limit(room, tallest);
            if (!limit.isEmpty() && (px.width() > limit.width() || px.height() > limit.height()))
                px = fitted(px, limit);
            if (!line.pictures.isEmpty() && x + px.width() > inset + room)
                close();
            line.pictures << index;
            line.places << QRectF(QPointF(x, inTable ? l.pad : 0), px);
            x += px.width() + l.gap;
        }
        close();
    };

    Item t;
    t.kind = Item::Kind::Title;
    t.height = r.title.isEmpty() ? 0 : title.height() + 8.0 / 96 * dpi;
    l.items << t;
    for (int i = 0; i < r.rows.size() && l.cols > 0; ++i) {
        Item row;
        row.row = i;
        const QStringList& values = r.rows.at(i);
        for (int c = 0; c < l.cols; ++c)
            row.height =
                std::max(row.height, textHeight(body, cellText(values.value(c)), l.colW[c] - 2 * l.pad));
        row.height += 2 * l.pad;
        l.items << row;
        if (const auto pics = underRow.constFind(i); pics != underRow.constEnd())
            pictureLines(*pics, true);
    }
    if (!after.isEmpty())
        pictureLines(after, false);

    // Down the pages: an item that does not fit goes on to the next page,
    // where the table's headings come again while the table goes on.
    // A row keeps the first line of its pictures with it.
    int pageNo = 0;
    qreal y = 0;
    bool headed = false;
    for (int i = 0; i < l.items.size(); ++i) {
        Item& it = l.items[i];
        const bool tableItem = it.kind == Item::Kind::Row || it.inTable;
        const qreal head = tableItem && !headed ? l.headHeight : 0;
        qreal keep = it.height;
        if (it.kind == Item::Kind::Row && i + 1 < l.items.size() && l.items.at(i + 1).inTable &&
            head + keep + l.items.at(i + 1).height <= l.bodyHeight)
            keep += l.items.at(i + 1).height;
        if (y > 0 && y + head + keep > l.bodyHeight) {
            ++pageNo;
            y = 0;
            headed = false;
        }
        if (tableItem && !headed) {
            y += l.headHeight;
            headed = true;
        }
        it.page = pageNo;
        it.y = y;
        y += it.height;
        if (!tableItem)
            headed = false;
    }
    l.pages = pageNo + 1;
    return l;
}

// Decodes the pictures on a pool of threads, in the order they are drawn and
// a few pages ahead of the page being drawn, so only those are held decoded.
class PictureQueue {
public:
    PictureQueue(const Report& report, QVector<std::pair<int, QSize>> order)
        : report_(report), order_(std::move(order)), images_(order_.size()), ready_(order_.size(), false)
    {
    }
    ~PictureQueue()
    {
        stop_.store(true);
        pool_.waitForDone();
    }
    // The picture at `at` of the order, waiting for it; those up to
    // kPicturesAhead beyond it are set going.
    QImage take(int at)
    {
        while (started_ < std::min(int(order_.size()), at + 1 + kPicturesAhead)) {
            const int i = started_++;
            pool_.start([this, i] {
                QImage img;
                if (!stop_.load())
                    img = fittedPicture(report_.pictures.at(order_.at(i).first), order_.at(i).second);
                QMutexLocker lock(&mutex_);
                images_[i] = std::move(img);
                ready_[i] = true;
                done_.wakeAll();
            });
        }
        QMutexLocker lock(&mutex_);
        while (!ready_[at])
            done_.wait(&mutex_);
        return std::exchange(images_[at], QImage());
    }

private:
    const Report& report_;
    QVector<std::pair<int, QSize>> order_;
    QVector<QImage> images_;
    std::vector<bool> ready_;
    int started_ = 0;
    std::atomic<bool> stop_{false};
    QMutex mutex_;
    QWaitCondition done_;
    QThreadPool pool_;
};

void drawCellBox(QPainter& p, const Layout& l, const QRectF& box)
{
    p.setPen(QPen(QColor(Qt::gray), l.border));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

void drawHeadings(QPainter& p, const Report& r, const Layout& l, qreal y)
{
    p.setFont(l.headingFont);
    for (int c = 0; c < l.cols; ++c) {
        const QRectF box(l.colX[c], y, l.colW[c], l.headHeight);
        p.fillRect(box, QColor(235, 235, 235));
        drawCellBox(p, l, box);
        p.setPen(Qt::black);
        p.drawText(box.adjusted(l.pad, l.pad, -l.pad, -l.pad),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, r.columns.at(c));
    }
}

} // namespace

QSizeF fitted(const QSizeF& source, const QSizeF& box)
{
    if (source.isEmpty() || box.isEmpty())
        return box;
    return source.scaled(box, Qt::KeepAspectRatio);
}

QImage fittedPicture(const ReportPicture& picture, const QSize& size)
{
    return picture.file.isEmpty() ? imaging::fitted(picture.image, size)
                                  : imaging::readFitted(picture.file, size);
}

int render(const Report& report, QPagedPaintDevice& device, const ReportProgress& progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const Layout l = layOut(report, device);
    const qreal dpi = device.logicalDpiY();

    // Pictures in the order they are drawn, each at the size it is drawn.
    QVector<std::pair<int, QSize>> order;
    for (const Item& it : l.items)
        for (int i = 0; i < it.pictures.size(); ++i) {
            const QSizeF px = it.places.at(i).size() * (qreal(kPictureDpi) / dpi);
            order.append({it.pictures.at(i), px.toSize().expandedTo(QSize(1, 1))});
        }
    PictureQueue pictures(report, order);
    int nextPicture = 0;
    const int total = int(order.size()) + l.pages;
    int done = 0;
    auto step = [&] { return !progress || progress(++done, total); };

    int item = 0;
    for (int pageNo = 0; pageNo < l.pages; ++pageNo) {
        if (pageNo > 0)
            device.newPage();
        bool headed = false;
        for (; item < l.items.size() && l.items.at(item).page == pageNo; ++item) {
            const Item& it = l.items.at(item);
            const bool tableItem = it.kind == Item::Kind::Row || it.inTable;
            if (tableItem && !headed && !report.columns.isEmpty())
                drawHeadings(painter, report, l, it.y - l.headHeight);
            headed = tableItem;
            switch (it.kind) {
            case Item::Kind::Title:
                painter.setFont(l.titleFont);
                painter.setPen(Qt::black);
                painter.drawText(QRectF(0, it.y, l.width, it.height), Qt::AlignLeft | Qt::AlignTop,
                                 report.title);
                break;
            case Item::Kind::Row: {
                painter.setFont(l.bodyFont);
                const QStringList& values = report.rows.at(it.row);
                for (int c = 0; c < l.cols; ++c) {
                    const QRectF box(l.colX[c], it.y, l.colW[c], it.height);
                    drawCellBox(painter, l, box);
                    painter.setPen(Qt::black);
                    // Text goes in as text: a row can never inject markup.
                    painter.drawText(box.adjusted(l.pad, l.pad, -l.pad, -l.pad),
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                     cellText(values.value(c)));
                }
                break;
            }
            case Item::Kind::Pictures:
                if (it.inTable)
                    drawCellBox(painter, l, QRectF(0, it.y, l.width, it.height));
                for (int i = 0; i < it.pictures.size(); ++i) {
                    const QImage img = pictures.take(nextPicture++);
                    if (!img.isNull())
                        painter.drawImage(it.places.at(i).translated(0, it.y), img);
                    if (!step()) {
                        painter.end();
                        return 0;
                    }
                }
                break;
            }
        }
        painter.setFont(l.footFont);
        painter.setPen(Qt::black);
        const QRectF foot(0, l.bodyHeight, l.width, l.footHeight);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, report.layout);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(pageNo + 1).arg(l.pages));
        if (!step()) {
            painter.end();
            return 0;
        }
    }
    painter.end();
    return l.pages;
}

namespace {

bool failed(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// The checks before a PDF file is written: a name, and a folder to hold it.
bool pdfTarget(const QString& file, QString* error)
{
    if (file.isEmpty())
        return failed(error, QStringLiteral("No file was given for the PDF"));
    if (!QFileInfo(QFileInfo(file).absolutePath()).isDir())
        return failed(error, QStringLiteral("The folder of %1 does not exist").arg(file));
    return true;
}

} // namespace

bool printToPdf(const Report& report, const QString& file, QString* error, const ReportProgress& progress)
{
    if (!pdfTarget(file, error))
        return false;
    bool stopped = false;
    const ReportProgress watch = [&](int done, int total) {
        if (progress && !progress(done, total))
            stopped = true;
        return !stopped;
    };
    {
        QPdfWriter pdf(file);
        pdf.setTitle(report.title);
        pdf.setCreator(QStringLiteral("Marrowby"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        if (columnCount(report) > 5)
            pdf.setPageOrientation(QPageLayout::Landscape);
        if (render(report, pdf, watch) > 0)
            return true;
    }
    // A stopped or failed file is not left half written.
    QFile::remove(file);
    if (stopped)
        return failed(error, QStringLiteral("The PDF was not written: stopped"));
    return failed(error, QStringLiteral("The file %1 cannot be written").arg(file));
}

QString reportFileName(const QString& title)
{
    QString name;
    name.reserve(title.size());
    for (const QChar ch : title) {
        static const QString kNotInNames = QStringLiteral("/\\:*?\"<>|");
        if (ch.category() == QChar::Other_Control || kNotInNames.contains(ch))
            name += QLatin1Char('-');
        else
            name += ch;
    }
    // Blanks and dots at either end make names that hide or vanish.
    while (!name.isEmpty() && (name.front().isSpace() || name.front() == QLatin1Char('.')))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back().isSpace() || name.back() == QLatin1Char('.')))
        name.chop(1);
    if (name.size() > 120)
        name = name.left(120).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("report");
    return name + QStringLiteral(".pdf");
}

// ------------------------------------------------------------- label sheets

LabelSheet LabelSheet::a4TwoBySeven()
{
    LabelSheet s;
    s.layout = QStringLiteral("ZK004L02");
    return s;
}

int LabelSheet::pageCount() const
{
    if (labels.isEmpty())
        return 0;
    const int per = std::max(1, perPage());
    const int start = std::clamp(first, 1, per) - 1;
    return (start + int(labels.size()) + per - 1) / per;
}

LabelPlace labelPlace(const LabelSheet& sheet, int index)
{
    LabelPlace p;
    const int per = std::max(1, sheet.perPage());
    const int slot = std::clamp(sheet.first, 1, per) - 1 + index;
    p.page = slot / per;
    const int cell = slot % per;
    const int across = std::max(1, sheet.columns);
    const int col = cell % across;
    const int row = cell / across;
    p.rect = QRectF(sheet.margins.left() + col * (sheet.label.width() + sheet.gap.width()),
                    sheet.margins.top() + row * (sheet.label.height() + sheet.gap.height()),
                    sheet.label.width(), sheet.label.height());
    return p;
}

namespace {

QFont labelFont(const LabelSheet& sheet, QFont font)
{
    font.setPointSizeF(sheet.fontPoints);
    if (!sheet.fontFamily.isEmpty())
        font.setFamily(sheet.fontFamily);
    font.setWeight(QFont::Weight(sheet.fontWeight));
    font.setStretch(sheet.fontStretch);
    return font;
}

// A label's text as drawn: its lines end with carriage returns or line feeds.
QString labelLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The room for label `index`'s text on the page, in the device's pixels.
QRectF labelTextRect(const LabelSheet& sheet, int index, qreal dpi, const QPointF& origin)
{
    const QRectF r =
        labelPlace(sheet, index).rect.adjusted(sheet.padding, sheet.padding, -sheet.padding, -sheet.padding);
    return QRectF(mmToPixels(r.left(), dpi) - origin.x(), mmToPixels(r.top(), dpi) - origin.y(),
                  mmToPixels(r.width(), dpi), mmToPixels(r.height(), dpi));
}

constexpr int kLabelTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

int render(const LabelSheet& sheet, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const qreal dpi = device.logicalDpiX();
    // The page's paint rectangle may start inside the paper; labels are
    // measured from the paper's edge.
    const QPointF origin = device.pageLayout().paintRectPixels(int(dpi)).topLeft();
    painter.setFont(labelFont(sheet, painter.font()));
    painter.setPen(Qt::black);
    const int pages = std::max(1, sheet.pageCount());
    int page = 0;
    for (int i = 0; i < sheet.labels.size(); ++i) {
        const LabelPlace place = labelPlace(sheet, i);
        while (page < place.page) {
            device.newPage();
            ++page;
        }
        const QRectF px = labelTextRect(sheet, i, dpi, origin);
        painter.save();
        painter.setClipRect(px);
        painter.drawText(px, kLabelTextFlags, labelLines(sheet.labels.at(i)));
        painter.restore();
    }
    painter.end();
    return pages;
}

QVector<int> cutLabels(const LabelSheet& sheet)
{
    // Measured on the kind of page the labels are drawn on, never shown.
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&sink);
    pdf.setPageSize(QPageSize(sheet.paper, QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const qreal dpi = pdf.logicalDpiX();
    const QFontMetricsF metrics(labelFont(sheet, QFont()), &pdf);
    QVector<int> cut;
    QHash<QString, bool> fits; // by text: a sheet repeats its texts
    for (int i = 0; i < sheet.labels.size(); ++i) {
        const QString text = labelLines(sheet.labels.at(i));
        if (text.trimmed().isEmpty())
            continue;
        const QRectF room = labelTextRect(sheet, i, dpi, {});
        const QString key = QString::number(room.width()) + QLatin1Char('x') +
                            QString::number(room.height()) + QLatin1Char('|') + text;
        auto known = fits.constFind(key);
        if (known == fits.constEnd()) {
            const QRectF needed =
                metrics.boundingRect(QRectF(QPointF(0, 0), room.size()), kLabelTextFlags, text);
            // A hair of slack: the measure and the drawing round apart.
            const qreal slack = dpi / 300;
            known = fits.insert(key, needed.width() <= room.width() + slack &&
                                         needed.height() <= room.height() + slack);
        }
        if (!*known)
            cut << i;
    }
    return cut;
}

bool printToPdf(const LabelSheet& sheet, const QString& file, QString* error)
{
    if (!pdfTarget(file, error))
        return false;
    {
        QPdfWriter pdf(file);
        pdf.setTitle(sheet.title);
        pdf.setCreator(QStringLiteral("Marrowby"));
        pdf.setPageSize(QPageSize(sheet.paper, QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        if (render(sheet, pdf) > 0)
            return true;
    }
    QFile::remove(file);
    return failed(error, QStringLiteral("The file %1 cannot be written").arg(file));
}

} // namespace mb
