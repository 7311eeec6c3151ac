/*
 * Reads the date a photo was taken from its Exif data through Exiv2, and falls back to the file's
 * own time stamp in dateTaken. Failures on the way, including exceptions from Exiv2, end as a null
 * date, which is what moves the code on to the next source.
 */
#include "photostore/PicDate.h"

#include <QFile>
#include <QFileInfo>

#include <exiv2/exiv2.hpp>

#include <mutex>

namespace mb::photostore {

namespace {

// Exiv2 keeps process-wide state: its log goes to stderr and its XMP parser
// must be set up once before threads read files.
void setUpExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
    });
}

// The digit test is stricter than toInt, which would also take a sign or blanks, as in "+6". A
// refused part gives 0.
int number(const QString& digits, bool& ok)
{
    for (QChar c : digits)
        if (!c.isDigit()) {
            ok = false;
            return 0;
        }
    return digits.toInt(&ok);
}

QDate exifDate(const Exiv2::ExifData& exif, const char* key)
{
    // findKey gives end() for an absent key, so that test must come before the type is read.
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end() || it->typeId() != Exiv2::asciiString)
        return {};
    return parseExifDate(QString::fromStdString(it->toString()));
}

} // namespace

QDate parseExifDate(const QString& value)
{
    if (value.size() < 10)
        return {};
    const QString t = value.left(10);
    if (t.at(4) != QLatin1Char(':') || t.at(7) != QLatin1Char(':'))
        return {};
    // The time after the tenth character plays no part. A refused year, month or day arrives as 0,
    // which QDate does not accept, so the result is null even if a later part sets ok to true
    // again.
    bool ok = true;
    const int y = number(t.mid(0, 4), ok);
    const int m = number(t.mid(5, 2), ok);
    const int d = number(t.mid(8, 2), ok);
    if (!ok)
        return {};
    return QDate(y, m, d); // null for 0000:00:00 or 2019:06:31
}

QDate getPicDate(const QString& file)
{
    setUpExiv2();
    if (!QFileInfo(file).isFile())
        return {};
    // Exiv2 reports an unknown format or broken metadata by throwing, and nothing of that may
    // reach the callers.
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(file).toStdString());
        if (!image.get())
            return {};
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        QDate d = exifDate(exif, "Exif.Photo.DateTimeOriginal");
        if (!d.isValid())
            d = exifDate(exif, "Exif.Image.DateTime");
        return d;
    } catch (const Exiv2::AnyError&) {
        return {}; // not a picture exiv2 can read, or damaged
    } catch (const std::exception&) {
        return {};
    }
}

DateTaken dateTaken(const QString& file)
{
    const QDate d = getPicDate(file);
    if (d.isValid())
        return {d, QStringLiteral("1")};
    const QFileInfo fi(file);
    if (fi.isFile() && fi.lastModified().isValid())
        return {fi.lastModified().date(), QStringLiteral("2")};
    return {};
}

} // namespace mb::photostore
