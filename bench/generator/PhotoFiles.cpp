// Small real JPEG files for the benchmark's photo records, written on demand:
// a few images are encoded once and their bytes copied to every file.

#include "BenchDatabase.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/paths/PathMap.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>

#include <atomic>
#include <thread>

namespace mb::bench {

namespace {

// Also the step for picking a picture: file i gets picture i % 16 unless it needs a large one.
constexpr int kVariants = 16;

// Encodes in memory so that the bytes can be written to many files. Saving fails when Qt has no
// JPEG writer available, and that is reported before any photo file is touched.
QByteArray jpegBytes(const QImage& img, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "JPG", quality))
        throw db::DbError(db::code::FileInUse, QStringLiteral("A JPEG picture cannot be made here."),
                          QStringLiteral("makeBenchPhotoFiles"));
    return bytes;
}

// A 160 by 120 picture: a sky-to-leaf gradient with a leaf-coloured disc.
QImage variant(int v)
{
    QImage img(160, 120, QImage::Format_RGB32);
    // Hues are spread over the circle, then folded below 130 to stay between red and green.
    // Picture 5 has hue 112; picture 8 has 180, which folds to 50.
    const int hue = v * 360 / kVariants;
    const QColor leaf = QColor::fromHsv(hue % 130, 160, 180);
    for (int y = 0; y < img.height(); ++y) {
        // Each row is fetched by itself, and a 32-bit format makes one QRgb per pixel, so the cast
        // fits.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int dx = x - 80, dy = y - 60;
            // Comparing squared distances with 40 * 40 gives a disc of radius 40 without a square
            // root. The gradient runs from (200, 225, 190) in the top row to (141, 186, 71) in the
            // last, so no channel leaves 0 to 255.
            line[x] = dx * dx + dy * dy < 40 * 40 ? leaf.rgb() : qRgb(200 - y / 2, 225 - y / 3, 190 - y);
        }
    }
    return img;
}

QByteArray encodedVariant(int v)
{
    return jpegBytes(variant(v), 80);
}

// A 2,000 by 1,500 picture of the same kind, for the web project's photos.
QByteArray encodedLarge(int v)
{
    // Both sides grow by 12.5, so ignoring the aspect ratio does not distort the disc.
    return jpegBytes(variant(v).scaled(2000, 1500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 85);
}

} // namespace

// Reads the photo and container records, makes their folders, then writes the files on several
// threads. Returns how many files this run wrote; those already in place are not counted, so a
// second run over complete files returns 0.
int makeBenchPhotoFiles(const QString& folder, const volumes::DriveTable& drives, int threads)
{
    const QString dataFile = QDir(folder).filePath(QString::fromLatin1(kDataFileName));
    auto d = db::Database::open(dataFile, db::Location::User, {.readOnly = true});
    // Only photos with flag 'L' are files to make; the 'M' and 'W' records are left out. The
    // fourth column marks photos of web project 2, and is 0 for container pictures. A record whose
    // folder row is deleted drops out through the join.
    const auto rows = d->rows(QStringLiteral(
        "SELECT p.picpath, h.picfname, h.picftype, EXISTS(SELECT 1 FROM wpdets w WHERE w.deleted = 0 AND "
        "w.projno = 2 AND w.wspicno = h.picno) FROM picheads h JOIN paths p ON p.pathcd = h.picpathcd "
        "AND p.deleted = 0 WHERE h.deleted = 0 AND h.oleflag = 'L' "
        "UNION ALL SELECT p.picpath, o.picfname, o.picftype, 0 FROM pots o JOIN paths p ON p.pathcd = "
        "o.picpathcd "
        "AND p.deleted = 0 WHERE o.deleted = 0 AND o.picfname <> ''"));
    // Many photos share a folder, so each stored folder is translated and created once. All
    // folders exist before the threads start.
    QHash<QString, QString> local; // stored folder: local folder, made when missing
    QStringList files;
    QVector<bool> large;
    for (const auto& r : rows) {
        const QString stored = r[0].toString();
        auto it = local.find(stored);
        if (it == local.end()) {
            const QString path = paths::toLocal(drives, stored);
            if (path.isEmpty() || !QDir().mkpath(path))
                throw db::DbError(db::code::FileNotFound,
                                  QStringLiteral("The photo folder %1 cannot be made.").arg(stored),
                                  QStringLiteral("makeBenchPhotoFiles"));
            it = local.insert(stored, path);
        }
        const QString name = r[1].toString() + '.' + r[2].toString();
        // A stored name may not leave its folder.
        if (name.contains('/') || name.contains('\\') || name.startsWith('.'))
            continue;
        // files and large are matched by index, so both must be extended together, after the name
        // check.
        files << QDir(*it).filePath(name);
        large << r[3].toBool();
    }

    // Everything is encoded before the threads start, which then only read these bytes.
    QVector<QByteArray> variants, larges;
    for (int v = 0; v < kVariants; ++v)
        variants << encodedVariant(v);
    for (int v = 0; v < 4; ++v)
        larges << encodedLarge(v);
    std::atomic<int> written{0};
    std::atomic<bool> failed{false};
    // Each thread takes every threads-th file from its own start: with 4 threads, thread 1 handles
    // 1, 5, 9 and so on. No index is shared, so only the counter and the failure flag need to be
    // atomic.
    auto work = [&](int from) {
        for (qsizetype i = from; i < files.size() && !failed; i += threads) {
            // The web project's photos are large; a small file made before them is replaced.
            const QByteArray& bytes = large[i] ? larges[i % 4] : variants[i % kVariants];
            // An existing small file is kept whatever its size. A large one is kept only when its
            // size matches the bytes meant for it, so a small picture left there is overwritten.
            const QFileInfo have(files[i]);
            if (have.exists() && (!large[i] || have.size() == bytes.size()))
                continue;
            QFile f(files[i]);
            // An exception leaving a std::thread would end the program, so a failure only sets the
            // flag. The other threads see it before their next file and stop.
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) < 0)
                failed = true;
            else
                ++written;
        }
    };
    // Must come before the threads start: work uses this variable as its step by reference, and a
    // step of 0 would never move on.
    threads = std::max(1, threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work, t);
    // All threads are joined before the flag is tested, because throwing with one still running
    // would end the program and they use local variables of this function.
    for (auto& t : pool)
        t.join();
    if (failed)
        throw db::DbError(db::code::FileInUse,
                          QStringLiteral("A photo file cannot be written in %1.").arg(folder),
                          QStringLiteral("makeBenchPhotoFiles"));
    return written;
}

} // namespace mb::bench
