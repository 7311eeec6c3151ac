#pragma once

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

namespace mb::test {

// Reads a written PDF back as another program would: its pages, where a
// text stands and where a picture of one colour was drawn, in millimetres
// from the page's top left corner.
class PdfReader {
public:
    explicit PdfReader(const QString& file) : doc_(std::make_unique<QPdfDocument>())
    {
        ok_ = doc_->load(file) == QPdfDocument::Error::None;
    }
    bool ok() const { return ok_; }
    int pages() const { return doc_->pageCount(); }
    QString text(int page) const { return doc_->getAllText(page).text(); }
    QString title() const { return doc_->metaData(QPdfDocument::MetaDataField::Title).toString(); }
    QSizeF pageSizeMm(int page) const { return doc_->pagePointSize(page) * kMmPerPoint; }

    // The box of the first occurrence of `what` on the page; nothing when absent.
    std::optional<QRectF> where(int page, const QString& what) const
    {
        const int at = text(page).indexOf(what);
        if (at < 0)
            return std::nullopt;
        const QRectF pt = doc_->getSelectionAtIndex(page, at, int(what.size())).boundingRectangle();
        return QRectF(pt.topLeft() * kMmPerPoint, pt.size() * kMmPerPoint);
    }

    // The boxes of the pixels near `colour` when the page is drawn, one for
    // each band of rows that holds them, top to bottom.
    QVector<QRectF> areas(int page, const QColor& colour) const
    {
        const QSizeF pt = doc_->pagePointSize(page);
        const QImage img =
            doc_->render(page, (pt * kPixelsPerPoint).toSize()).convertToFormat(QImage::Format_RGB32);
        const qreal mm = kMmPerPoint / kPixelsPerPoint;
        QVector<QRectF> out;
        bool open = false;
        int left = 0, right = 0, top = 0;
        for (int y = 0; y <= img.height(); ++y) {
            int l = img.width(), r = -1;
            if (y < img.height()) {
                const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                for (int x = 0; x < img.width(); ++x)
                    if (near(line[x], colour)) {
                        l = std::min(l, x);
                        r = std::max(r, x);
                    }
            }
            if (r >= 0 && !open) {
                open = true;
                top = y;
                left = l;
                right = r;
            } else if (r >= 0) {
                left = std::min(left, l);
                right = std::max(right, r);
            } else if (open) {
                open = false;
                out.append(QRectF(left * mm, top * mm, (right - left + 1) * mm, (y - top) * mm));
            }
        }
        return out;
    }
    // The box of all of them; nothing when there is none.
    std::optional<QRectF> area(int page, const QColor& colour) const
    {
        const QVector<QRectF> all = areas(page, colour);
        if (all.isEmpty())
            return std::nullopt;
        QRectF box = all.first();
        for (const QRectF& r : all)
            box |= r;
        return box;
    }

    // How many pictures the file holds, as the PDF lists them.
    static int pictures(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        return int(f.readAll().count("/Subtype /Image"));
    }

private:
    static constexpr qreal kMmPerPoint = 25.4 / 72;
    static constexpr qreal kPixelsPerPoint = 2;
    static bool near(QRgb p, const QColor& c)
    {
        return std::abs(qRed(p) - c.red()) < 60 && std::abs(qGreen(p) - c.green()) < 60 &&
               std::abs(qBlue(p) - c.blue()) < 60;
    }

    std::unique_ptr<QPdfDocument> doc_;
    bool ok_ = false;
};

} // namespace mb::test
