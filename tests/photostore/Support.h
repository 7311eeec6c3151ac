#pragma once

#include "plantdata/Fixture.h"
#include "platform/volumes/DriveTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <exiv2/exiv2.hpp>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

// Queued results need an event loop, so a core application is made once.
inline void ensureApp()
{
    static int argc = 1;
    static char name[] = "test_photostore";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// A picture whose four quarters have their own colours, so a turn shows:
// red top left, green top right, blue bottom left, white bottom right.
inline QImage quarters(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::white);
    return img;
}

inline QString writeJpeg(const QString& file, int w, int h)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!quarters(w, h).save(file, "JPG", 90))
        return {};
    return file;
}

// Writes EXIF text or number tags into a picture file, as a camera would.
inline void writeExif(const QString& file, const QVector<std::pair<const char*, QString>>& tags)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(file).toStdString());
    image->readMetadata();
    Exiv2::ExifData exif = image->exifData();
    for (const auto& [key, value] : tags) {
        if (QByteArray(key) == "Exif.Image.Orientation")
            exif[key] = uint16_t(value.toUShort());
        else
            exif[key] = value.toStdString();
    }
    image->setExifData(exif);
    image->writeMetadata();
}

inline QColor colourAt(const QImage& img, double fx, double fy)
{
    return img.pixelColor(int(fx * (img.width() - 1)), int(fy * (img.height() - 1)));
}

// Near a colour, as JPEG leaves it.
inline bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 60 && std::abs(a.green() - b.green()) < 60 &&
           std::abs(a.blue() - b.blue()) < 60;
}

// Runs the event loop until `done` or a generous limit (a hung worker fails the
// test rather than the run).
template <class Pred>
inline bool spinUntil(Pred done, int limitMs = 30000)
{
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    tick.start();
    if (!done())
        loop.exec();
    return done();
}

inline std::shared_ptr<const volumes::DriveTable> table(const QVector<volumes::Volume>& volumes,
                                                        const QVector<volumes::DriveMapping>& letters = {},
                                                        const QVector<volumes::ShareMapping>& shares = {})
{
    return std::make_shared<const volumes::DriveTable>(volumes, letters, shares);
}

inline volumes::Volume volume(const QString& mountPoint, const QString& serial,
                              volumes::DriveType type = volumes::DriveType::Fixed, bool ready = true)
{
    volumes::Volume v;
    v.mountPoint = mountPoint;
    v.serial = serial;
    v.type = type;
    v.ready = ready;
    return v;
}

} // namespace mb::test
