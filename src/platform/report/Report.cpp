#include "platform/report/Report.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QSemaphore>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace mb {

namespace {

constexpr qreal kMmPerInch = 25.4;
// The document's own unit: Qt's layout pixels, scaled to the device when drawn.
constexpr qreal kLayoutDpi = 96;
// Pictures are decoded no finer than this, whatever the printer's resolution.
constexpr int kPictureDpi = 200;

qreal mmToPixels(qreal mm, qreal dpi)
{
    return mm / kMmPerInch * dpi;
}

QString pictureName(int index)
{
    return QStringLiteral("mb-picture:%1").arg(index);
}

int columnCount(const Report& r)
{
    int n = int(r.columns.size());
    if (n == 0)
        for (const QStringList& row : r.rows)
            n = std::max(n, int(row.size()));
    return n;
}

// The size a picture is drawn at, in millimetres: its box, narrowed to its
// aspect. A picture whose size cannot be read keeps its box, drawn empty.
QSizeF pictureSizeMm(const ReportPicture& p)
{
    QSize source = p.image.size();
    if (!p.file.isEmpty()) {
        QImageReader reader(p.file);
        reader.setAutoTransform(true);
        source = reader.size();
        if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
            source.transpose();
    }
    if (source.isEmpty())
        return p.box;
    return fitted(QSizeF(source), p.box);
}

// A document whose pictures are handed to it a page at a time: only the
// pictures of the page being drawn are held decoded.
class PictureDocument : public QTextDocument {
public:
    QHash<QString, QImage> current;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::ImageResource) {
            const auto it = current.constFind(name.toString());
            if (it != current.constEnd() && !it.value().isNull())
                return it.value();
            // The layout sizes a picture to the device only when it has an
            // image; its size is in its format, so a blank stands in until
            // its page is drawn, and for a picture that cannot be read.
            static const QImage blank = [] {
                QImage img(1, 1, QImage::Format_RGB32);
                img.fill(Qt::white);
                return img;
            }();
            return blank;
        }
        return QTextDocument::loadResource(type, name);
    }
};

struct Placed {
    int picture = 0;
    int position = 0; // of the picture's character in the document
    QSize pixels;     // decoded size
};

void insertPicture(QTextCursor& c, const Report& r, int index, QVector<Placed>& placed)
{
    const QSizeF mm = pictureSizeMm(r.pictures.at(index));
    QTextImageFormat f;
    f.setName(pictureName(index));
    f.setWidth(mmToPixels(mm.width(), kLayoutDpi));
    f.setHeight(mmToPixels(mm.height(), kLayoutDpi));
    placed.append(Placed{index, c.position(),
                         QSize(std::max(1, int(std::lround(mmToPixels(mm.width(), kPictureDpi)))),
                               std::max(1, int(std::lround(mmToPixels(mm.height(), kPictureDpi)))))});
    c.insertImage(f);
    c.insertText(QStringLiteral(" "));
}

void fill(PictureDocument& doc, const Report& r, QVector<Placed>& placed)
{
    QTextCursor c(&doc);
    QTextCharFormat titleFormat;
    titleFormat.setFontPointSize(14);
    titleFormat.setFontWeight(QFont::Bold);
    QTextBlockFormat titleBlock;
    titleBlock.setBottomMargin(8);
    c.setBlockFormat(titleBlock);
    c.insertText(r.title, titleFormat);

    // Pictures by the row they follow; the rest come after the table.
    QHash<int, QVector<int>> underRow;
    QVector<int> after;
    for (int i = 0; i < r.pictures.size(); ++i) {
        const int row = r.pictures.at(i).row;
        if (row >= 0 && row < r.rows.size())
            underRow[row].append(i);
        else
            after.append(i);
    }

    const int cols = columnCount(r);
    if (cols > 0) {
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
        const int tableRows = int(r.rows.size()) + int(underRow.size()) + (headed ? 1 : 0);
        QTextTable* table = c.insertTable(tableRows, cols, tf);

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
        for (int at = 0; at < r.rows.size(); ++at) {
            const QStringList& values = r.rows.at(at);
            for (int i = 0; i < cols; ++i)
                table->cellAt(row, i).firstCursorPosition().insertText(values.value(i), plain);
            ++row;
            const auto pics = underRow.constFind(at);
            if (pics == underRow.constEnd())
                continue;
            table->mergeCells(row, 0, 1, cols);
            QTextCursor pc = table->cellAt(row, 0).firstCursorPosition();
            for (int index : *pics)
                insertPicture(pc, r, index, placed);
            ++row;
        }
    }
    if (!after.isEmpty()) {
        c.movePosition(QTextCursor::End);
        c.insertBlock();
        for (int index : after)
            insertPicture(c, r, index, placed);
    }
}

std::unique_ptr<PictureDocument> makeDocument(const Report& report, QVector<Placed>& placed)
{
    auto doc = std::make_unique<PictureDocument>();
    doc->setDocumentMargin(0);
    QFont f = doc->defaultFont();
    f.setPointSize(9);
    doc->setDefaultFont(f);
    fill(*doc, report, placed);
    return doc;
}

// The document position of a picture's line, in layout units.
qreal pictureTop(const QTextDocument& doc, int position)
{
    const QTextBlock block = doc.findBlock(position);
    const QRectF rect = doc.documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    return rect.top() + (line.isValid() ? line.y() : 0);
}

// Decodes pictures on a pool of threads; the caller hears of each as it is ready.
class PictureLoader {
public:
    explicit PictureLoader(const Report& report) : report_(report) {}

    // Loads `wanted` into `out`, calling `each` on the calling thread after
    // every picture; false when `each` stopped the work.
    bool load(const QVector<Placed>& wanted, QHash<QString, QImage>& out, const std::function<bool()>& each)
    {
        QVector<QImage> images(wanted.size());
        QSemaphore ready;
        std::atomic<bool> stop{false};
        for (int i = 0; i < wanted.size(); ++i)
            pool_.start([&, i] {
                if (!stop.load())
                    images[i] = fittedPicture(report_.pictures.at(wanted.at(i).picture), wanted.at(i).pixels);
                ready.release();
            });
        bool going = true;
        for (int i = 0; i < wanted.size(); ++i) {
            ready.acquire();
            if (going && each && !each()) {
                going = false;
                stop.store(true);
            }
        }
        pool_.waitForDone();
        if (!going)
            return false;
        for (int i = 0; i < wanted.size(); ++i)
            out.insert(pictureName(wanted.at(i).picture), images.at(i));
        return true;
    }

private:
    const Report& report_;
    QThreadPool pool_;
};

} // namespace

QSizeF fitted(const QSizeF& source, const QSizeF& box)
{
    if (source.isEmpty() || box.isEmpty())
        return box;
    return source.scaled(box, Qt::KeepAspectRatio);
}

QImage fittedPicture(const ReportPicture& picture, const QSize& size)
{
    if (!picture.file.isEmpty()) {
        QImageReader reader(picture.file);
        reader.setAutoTransform(true);
        QSize source = reader.size();
        const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        if (turned)
            source.transpose();
        if (source.isEmpty())
            return {};
        // Decoding at the reduced size is several times faster than decoding whole.
        QSize scaled = fitted(QSizeF(source), QSizeF(size)).toSize().expandedTo(QSize(1, 1));
        if (scaled.width() < source.width()) {
            if (turned)
                scaled.transpose();
            reader.setScaledSize(scaled);
        }
        return reader.read();
    }
    if (picture.image.isNull())
        return {};
    const QSize target = fitted(QSizeF(picture.image.size()), QSizeF(size)).toSize().expandedTo(QSize(1, 1));
    return picture.image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

std::unique_ptr<QTextDocument> reportDocument(const Report& report)
{
    QVector<Placed> placed;
    return makeDocument(report, placed);
}

int render(const Report& report, QPagedPaintDevice& device, const ReportProgress& progress)
{
    QVector<Placed> placed;
    auto doc = makeDocument(report, placed);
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

    // Pictures by page; a picture's line never crosses a page break.
    QVector<QVector<Placed>> onPage(pages);
    for (const Placed& p : placed) {
        const int at = std::clamp(int(pictureTop(*doc, p.position) / bodyHeight), 0, pages - 1);
        onPage[at].append(p);
    }
    const int total = int(placed.size()) + pages;
    int done = 0;
    auto step = [&] { return !progress || progress(++done, total); };
    PictureLoader loader(report);

    for (int i = 0; i < pages; ++i) {
        doc->current.clear();
        if (!loader.load(onPage.at(i), doc->current, step)) {
            painter.end();
            return 0;
        }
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
        if (!step()) {
            painter.end();
            return 0;
        }
    }
    painter.end();
    return pages;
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

int render(const LabelSheet& sheet, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const qreal dpi = device.logicalDpiX();
    // The page's paint rectangle may start inside the paper; labels are
    // measured from the paper's edge.
    const QPointF origin = device.pageLayout().paintRectPixels(int(dpi)).topLeft();
    QFont font = painter.font();
    font.setPointSizeF(sheet.fontPoints);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int pages = std::max(1, sheet.pageCount());
    int page = 0;
    for (int i = 0; i < sheet.labels.size(); ++i) {
        const LabelPlace place = labelPlace(sheet, i);
        while (page < place.page) {
            device.newPage();
            ++page;
        }
        const QRectF r = place.rect.adjusted(sheet.padding, sheet.padding, -sheet.padding, -sheet.padding);
        const QRectF px(mmToPixels(r.left(), dpi) - origin.x(), mmToPixels(r.top(), dpi) - origin.y(),
                        mmToPixels(r.width(), dpi), mmToPixels(r.height(), dpi));
        QString text = sheet.labels.at(i);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        painter.save();
        painter.setClipRect(px);
        painter.drawText(px, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        painter.restore();
    }
    painter.end();
    return pages;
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
