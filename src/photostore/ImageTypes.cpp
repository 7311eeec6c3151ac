/*
 * Keeps the set of file extensions that may be decoded as pictures and tests extensions against
 * it. The set starts from a fixed list, and photo types from a database must pass two filters to
 * join it. Entries are held trimmed and in upper case, so lookups fold their input the same way.
 */
#include "photostore/ImageTypes.h"

#include "platform/db/Database.h"

#include <QImageReader>

#include <algorithm>

namespace mb::photostore {

namespace {

const char* const kKnown[] = {"JPG", "JPEG", "JPE", "JFIF", "PNG", "GIF",
                              "BMP", "DIB",  "TIF", "TIFF", "WEBP"};

} // namespace

bool isRasterFormat(const QByteArray& format)
{
    static const QSet<QByteArray> formats{"jpeg", "jpg", "png", "gif", "bmp", "tif", "tiff", "webp"};
    return formats.contains(format.toLower());
}

QString extensionOf(const QString& fileName)
{
    const int slash =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    // A dot before the last separator belongs to a folder: "my.photos/rose" gives an empty string.
    // With neither dot nor separator both positions are -1, which gives empty too.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? fileName.mid(dot + 1) : QString();
}

ImageTypes::ImageTypes()
{
    for (const char* e : kKnown)
        upper_.insert(QString::fromLatin1(e));
}

ImageTypes ImageTypes::fromDatabase(const db::Database& data)
{
    ImageTypes t;
    if (!data.tableExists(QStringLiteral("phototyp")))
        return t;
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    db::Statement st =
        data.prepare(QStringLiteral("SELECT phototyp FROM phototyp WHERE deleted = 0 AND videotype = 0"));
    while (st.next()) {
        const QByteArray ext = st.text(0).trimmed().toLower().toLatin1();
        // "jfif" fails the raster test and is skipped here, yet stays allowed because the
        // constructor put it in.
        if (!ext.isEmpty() && isRasterFormat(ext) && readable.contains(ext))
            t.add(QString::fromLatin1(ext));
    }
    return t;
}

bool ImageTypes::allows(const QString& extension) const
{
    return upper_.contains(extension.trimmed().toUpper());
}

void ImageTypes::add(const QString& extension)
{
    const QString e = extension.trimmed().toUpper();
    if (!e.isEmpty())
        upper_.insert(e);
}

QStringList ImageTypes::extensions() const
{
    QStringList out(upper_.begin(), upper_.end());
    out.sort();
    return out;
}

} // namespace mb::photostore
