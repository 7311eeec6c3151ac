/*
 * Sets up a garden database with one web project on a temporary disk and runs the site generator
 * over it. The Site constructor makes the drive table, the folder rows and the project; a test
 * then adds photos, pages and placed pictures, calls generate, and reads the written files through
 * html and files. Rows and files share one projno, folder code and disk path, and the content has
 * to be added before generate is called.
 */
#pragma once

#include "photostore/DriveList.h"
#include "plantdata/Fixture.h"
#include "platform/volumes/DriveTable.h"
#include "support/ScriptedPrompter.h"
#include "webprojects/SiteRun.h"
#include "webprojects/WebHeader.h"
#include "webprojects/WebTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <memory>
#include <ostream>

// Lets googletest print a QString as quoted text in a failed expectation. It sits outside the
// namespace because the lookup goes by the argument's type, and QString is a global class.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {

inline void ensureApp()
{
    // QCoreApplication keeps a reference to argc and uses argv for its whole life, so both are
    // static. The application is created once and stays alive until the process ends.
    static int argc = 1;
    static char name[] = "test_webprojects";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

inline QString writePicture(const QString& file, int w, int h, const char* format = "JPG")
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    // The temporary painter is destroyed at the end of this statement, so painting has ended
    // before the image is saved. A 300 by 200 picture gets a yellow corner of 150 by 100.
    QPainter(&img).fillRect(0, 0, w / 2, h / 2, Qt::yellow);
    return img.save(file, format, 90) ? file : QString();
}

inline volumes::Volume volume(const QString& mountPoint, const QString& serial)
{
    volumes::Volume v;
    v.mountPoint = mountPoint;
    v.serial = serial;
    v.type = volumes::DriveType::Fixed;
    v.ready = true;
    return v;
}

// A database with one disk, E: (serial E0E0E0E0), that holds the photo
// folder E:\Photos\ (code 1) and the web folder E:\Web\.
struct Site {
    // Members are initialised in this order: disk needs the temporary folder in f, and drives
    // needs disk.
    OpenedFolders f;
    QString disk = f.tmp.mkdir("diskE");
    std::shared_ptr<const volumes::DriveTable> drives =
        std::make_shared<const volumes::DriveTable>(QVector<volumes::Volume>{volume(disk, "E0E0E0E0")},
                                                    QVector<volumes::DriveMapping>{{'E', "E0E0E0E0", {}}});
    ScriptedPrompter prompter;
    qint64 projno = 0;
    QString prefix = QStringLiteral("roses");

    Site()
    {
        ensureApp();
        f.open();
        QDir().mkpath(disk + QStringLiteral("/Web"));
        photostore::fillDRVS(f.s, *drives);
        f.s.pths = PickList{PickRow{QStringLiteral("E:\\Photos\\"), 1, {}}};
        // Row 1 must be recorded before createProject, which is handed the row read back from here
        // as the new project's folder.
        photostore::recordFolderRow(
            f.db(), 1, {QStringLiteral("E"), QStringLiteral("E0E0E0E0"), QStringLiteral("\\Web\\"), {}, {}});
        projno = webprojects::createProject(f.db(), prefix, photostore::readFolderRow(f.db(), 1)).projno;
    }

    const db::Database& db() const { return f.db(); }
    QString photos() const { return disk + QStringLiteral("/Photos/"); }
    QString site() const { return disk + QStringLiteral("/Web/") + prefix + QLatin1Char('/'); }

    // A photo row of folder 1; its file is written when a size is given.
    qint64 photo(qint64 picno, const QString& stem, int w = 300, int h = 200, const QString& type = "jpg",
                 const QVariantMap& more = {})
    {
        if (w > 0)
            writePicture(photos() + stem + QLatin1Char('.') + type, w, h);
        QVariantMap v{
            {"picno", picno}, {"picpathcd", 1}, {"picfname", stem}, {"picftype", type}, {"oleflag", "L"}};
        // insert replaces the value under an existing key, so entries in more override the
        // defaults above.
        for (auto it = more.begin(); it != more.end(); ++it)
            v.insert(it.key(), it.value());
        return db().insert("picheads", v);
    }
    void page(qint64 wsPageNo, qint64 pageseq, const QString& title = {})
    {
        db().insert("wpagdets",
                    {{"projno", projno}, {"wspageno", wsPageNo}, {"pageseq", pageseq}, {"pagetitle", title}});
    }
    qint64 place(qint64 wsPageNo, qint64 seq, qint64 picno, const QVariantMap& more = {})
    {
        QVariantMap v{{"projno", projno}, {"wspageno", wsPageNo}, {"seq", seq}, {"wspicno", picno}};
        for (auto it = more.begin(); it != more.end(); ++it)
            v.insert(it.key(), it.value());
        return db().insert("wpdets", v);
    }

    // Generates the site as Step 7 does, waiting for the run's end.
    webprojects::SiteReport generate(bool refresh = false, bool showDates = false)
    {
        webprojects::GenerateRequest r;
        r.projno = projno;
        r.prefix = prefix;
        r.webDir = QStringLiteral("e:\\Web\\");
        r.refresh = refresh;
        r.showDates = showDates;
        auto run = webprojects::prepareGeneration(f.s, prompter, *drives, r);
        webprojects::SiteReport report;
        // Cancelled stands until the finished handler overwrites it, so a refused preparation or a
        // run that exceeds the minute is reported as cancelled.
        report.end = webprojects::SiteReport::End::Cancelled;
        if (!run)
            return report;
        run->setup.threads = 2;
        webprojects::SiteGenerator gen(run->plan, run->setup);
        bool done = false;
        QObject::connect(&gen, &webprojects::SiteGenerator::finished,
                         [&](const webprojects::SiteReport& rep) {
                             report = rep;
                             done = true;
                         });
        gen.start();
        // The handler just sets done, and the timer polls it every 2 ms. A run that finishes
        // inside start is caught by testing done before exec; a quit sent that early would be lost
        // and leave the loop waiting.
        QEventLoop loop;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (done)
                loop.quit();
        });
        tick.start(2);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        if (!done)
            loop.exec();
        webprojects::finishGeneration(f.s, prompter, projno, showDates, report);
        return report;
    }

    // A file that cannot be opened gives an empty string, the same as an empty file.
    QString html(const QString& file) const
    {
        QFile in(site() + file);
        return in.open(QIODevice::ReadOnly) ? QString::fromLatin1(in.readAll()) : QString();
    }
    QStringList files() const { return QDir(site()).entryList(QDir::Files, QDir::Name); }
};

} // namespace mb::test
