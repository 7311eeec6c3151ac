// Writes the benchmark database: by default 100,000 plants, 50,000 photo
// records and 20,000 specimens with rows for every table the screens read
// (bench/generator), and a program folder beside it.
//
//   mb_make_bench_db [--force] [--plants N] [--photos N] [--specimens N] [--photo-files] FOLDER
//
// FOLDER receives marrowby.sqlite and program/system.sqlite; --photo-files
// makes a small JPEG for every disk photo in FOLDER/Photos (making the
// database first when it is missing).

#include "generator/BenchDatabase.h"

#include "frame/Session.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

using namespace mb;

namespace {

// Returns the exit status for a wrong command line, so that main can end with "return usage()".
// Status 1 is kept for a refused overwrite or a database error.
int usage()
{
    std::fprintf(stderr, "usage: mb_make_bench_db [--force] [--plants N] [--photos N] [--specimens N] "
                         "[--photo-files] FOLDER\n");
    return 2;
}

} // namespace

// Reads the command line, decides from the existing data file what has to be made, then makes the
// database, the photo files or both. Both steps use the same drive table.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::Sizes n;
    bool force = false;
    bool photoFiles = false;
    QString folder;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // Takes the argument after an option and moves i past it, so the loop doesn't read it as
        // the folder. A missing, unreadable or negative number fails; 0 is accepted.
        auto number = [&](int& into) {
            bool ok = false;
            into = i + 1 < args.size() ? args[++i].toInt(&ok) : 0;
            return ok && into >= 0;
        };
        const QString& a = args[i];
        if (a == QLatin1String("--force"))
            force = true;
        else if (a == QLatin1String("--photo-files"))
            photoFiles = true;
        else if (a == QLatin1String("--plants")) {
            if (!number(n.plants))
                return usage();
        } else if (a == QLatin1String("--photos")) {
            if (!number(n.photos))
                return usage();
        } else if (a == QLatin1String("--specimens")) {
            if (!number(n.specimens))
                return usage();
        } else if (a.startsWith('-') || !folder.isEmpty())
            return usage();
        else
            folder = a;
    }
    if (folder.isEmpty())
        return usage();
    // Too many plants is no error: the number is lowered with a message and the run goes on.
    if (n.plants > bench::kMaxPlants) {
        std::fprintf(stderr, "plant numbers have six digits: making %d plants\n", bench::kMaxPlants);
        n.plants = bench::kMaxPlants;
    }

    const QString dataFile = QDir(folder).filePath(QString::fromLatin1(kDataFileName));
    const bool exists = QFileInfo::exists(dataFile);
    // An existing database is left alone unless --force is given. With --photo-files alone the run
    // continues, skips the making below and adds just the photos.
    if (exists && !force && !photoFiles) {
        std::fprintf(stderr, "%s exists; give --force to make it again\n", qPrintable(dataFile));
        return 1;
    }
    try {
        // Inside the try block, so that a DbError from here on ends in the message below.
        const volumes::DriveTable drives = volumes::DriveTable::scan();
        if (!exists || force) {
            const bench::Made made = bench::makeBenchDatabase(folder, n, drives);
            for (const auto& [table, rows] : made.counts)
                std::printf("  %-10s %9d rows\n", qPrintable(table), rows);
            std::printf("%s: %.1f MB in %.2f s\n", qPrintable(QDir::toNativeSeparators(made.dataFile)),
                        made.bytes / 1048576.0, made.seconds);
        }
        // Comes after the database step because the database must exist by then, whether just made
        // or from an earlier run.
        if (photoFiles) {
            QElapsedTimer timer;
            timer.start();
            const int written = bench::makeBenchPhotoFiles(folder, drives);
            std::printf("%s: %d photo files written in %.2f s\n",
                        qPrintable(QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("Photos")))),
                        written, timer.elapsed() / 1000.0);
        }
    } catch (const db::DbError& e) {
        // The SQL statement, when the error has one, goes on a line of its own. Other exception
        // types aren't caught here.
        std::fprintf(stderr, "%s\n",
                     qPrintable(e.message() + (e.statement().isEmpty() ? QString() : "\n" + e.statement())));
        return 1;
    }
    return 0;
}
