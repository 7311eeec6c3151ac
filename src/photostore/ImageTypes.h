#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace mb::db {
class Database;
}

// Which files are decoded as pictures. Photo rows name their own file type, and
// a database may come from anyone, so only raster types that we know are read.
namespace mb::photostore {

class ImageTypes {
public:
    // JPEG, PNG, GIF, BMP, TIFF and WebP under their usual extensions.
    ImageTypes();
    // The known types and the photo file types (phototyp) that are not videos,
    // when Qt reads them as one of the raster formats.
    static ImageTypes fromDatabase(const db::Database& data);

    // Case aside, without the dot.
    bool allows(const QString& extension) const;
    void add(const QString& extension);
    QStringList extensions() const; // upper case, sorted

private:
    QSet<QString> upper_;
};

// True for the format names QImageReader gives to the raster formats we decode.
bool isRasterFormat(const QByteArray& format);

// The extension of a file name: after the last dot, empty when there is none.
QString extensionOf(const QString& fileName);

} // namespace mb::photostore
