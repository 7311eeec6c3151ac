#pragma once

// Photos like a camera's 12-megapixel JPEGs, made in a temporary folder, and
// vipsthumbnail run over them: the floor the thumbnail benchmarks print
// beside their own figures, on the same files and the same number of cores.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <chrono>
#include <memory>
#include <vector>

namespace mb::bench {

constexpr int kPhotoWidth = 4000;
constexpr int kPhotoHeight = 3000;

// Something like a photo for the encoder: smooth areas, edges and sensor-like
// grain, about 4 MB at quality 90 as a camera's 12-megapixel photo is. The
// decoder's Huffman stage, which no scaling skips, grows with the file.
inline QImage twelveMegapixelScene()
{
    QImage img(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPhotoHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kPhotoWidth; ++x) {
            const unsigned h = (unsigned(x) * 2654435761u) ^ (unsigned(y) * 40503u);
            const int grain = int((h >> 13) & 15);
            line[x] = qRgb((x * 255 / kPhotoWidth + grain) & 255, (y * 255 / kPhotoHeight + grain) & 255,
                           ((x + y) / 30 % 2 ? 180 : 60) + grain);
        }
    }
    QPainter p(&img);
    for (int i = 0; i < 40; ++i)
        p.fillRect((i * 97) % kPhotoWidth, (i * 61) % kPhotoHeight, 300, 200,
                   QColor::fromHsv((i * 37) % 360, 200, 220));
    return img;
}

// "IMG_0001.jpg" and on.
inline QString photoName(int i)
{
    return QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
}

// Writes `count` photos, no two alike, named by photoName from 1 into
// `folder`, on `cores` threads; gives their paths.
inline QStringList writeTwelveMegapixelPhotos(const QString& folder, int count, int cores)
{
    QDir().mkpath(folder);
    const QImage base = twelveMegapixelScene();
    QStringList files;
    for (int i = 1; i <= count; ++i)
        files << QDir(folder).filePath(photoName(i));
    // Encoding large photos takes a while; spread it like the thumbnails.
    QThreadPool encoders;
    encoders.setMaxThreadCount(cores);
    for (int i = 0; i < count; ++i)
        encoders.start([&, i] {
            QImage img = base;
            QPainter(&img).fillRect(i * 50, i * 40, 400, 300, Qt::black);
            img.save(files[i], "JPG", 90);
        });
    encoders.waitForDone();
    return files;
}

// Seconds vipsthumbnail takes to write 100 by 100 thumbnails of `files` into
// `out` (emptied first), one thread each in `cores` processes; negative
// when it is not installed (Debian package libvips-tools) or fails.
inline double vipsthumbnailSeconds(const QStringList& files, const QString& out, int cores)
{
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    if (vips.isEmpty())
        return -1;
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIPS_CONCURRENCY"), QStringLiteral("1"));
    std::vector<std::unique_ptr<QProcess>> procs;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < cores && k < files.size(); ++k) {
        QStringList args{QStringLiteral("-s"), QStringLiteral("100x100"), QStringLiteral("-o"),
                         out + QStringLiteral("/%s-100.jpg")};
        for (int i = k; i < files.size(); i += cores)
            args << files[i];
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->start(vips, args);
        procs.push_back(std::move(p));
    }
    bool ok = true;
    for (auto& p : procs)
        ok = p->waitForFinished(-1) && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0 && ok;
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ok || QDir(out).entryList(QDir::Files).size() != files.size())
        return -1;
    return s;
}

} // namespace mb::bench
