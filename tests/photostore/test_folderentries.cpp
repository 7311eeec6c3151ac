/*
 * Checks the folder listing and the local times of its files against what Qt says of the same
 * files. folderEntries gives name, size, time and write permission; LocalTimes turns the time, in
 * milliseconds since 1970, into a local date and time. The second test sets the process's time
 * zone, since the result depends on it.
 */
#include "photostore/FolderEntries.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <ctime>

using namespace mb;
using namespace mb::photostore;

namespace {

// Runs the test in a zone with summer time, putting the machine's zone back after.
struct SummerTimeZone {
    QByteArray before = qgetenv("TZ");
    // An unset TZ and an empty one both read as an empty array, so the difference is kept apart.
    bool had = qEnvironmentVariableIsSet("TZ");
    SummerTimeZone()
    {
        qputenv("TZ", "Europe/London");
        ::tzset();
    }
    // Runs also when an ASSERT leaves the test early, so later tests get their zone back.
    ~SummerTimeZone()
    {
        if (had)
            qputenv("TZ", before);
        else
            qunsetenv("TZ");
        ::tzset();
    }
};

// The pointer leads into the list and is good for as long as the list is unchanged; null when the
// name is absent.
const FolderEntry* entry(const QVector<FolderEntry>& list, const QString& name)
{
    for (const FolderEntry& e : list)
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace

TEST(FolderEntries, ListsPlainFilesAndLinksToFilesOnly)
{
    test::TempFolder tmp;
    tmp.write("ROSE.JPG", "12345");
    tmp.write(".hidden.jpg", "x");
    tmp.write("Lily two.jpg", "");
    tmp.mkdir("sub");
    QFile::link(tmp.file("ROSE.JPG"), tmp.file("link.jpg"));
    // Leads to no file, so it is left out, as are the hidden file, the folder and the link to it.
    QFile::link(tmp.file("gone.jpg"), tmp.file("broken.jpg"));
    QFile::link(tmp.file("sub"), tmp.file("folderlink"));
    const QString locked = tmp.write("locked.jpg", "ab");
    QFile::setPermissions(locked, QFile::ReadOwner);

    const QVector<FolderEntry> list = folderEntries(tmp.path());
    QStringList names;
    for (const FolderEntry& e : list)
        names << e.name;
    // Sorted here, so the test does not depend on the order of the listing. Capitals sort before
    // small letters.
    names.sort();
    EXPECT_EQ(names, (QStringList{"Lily two.jpg", "ROSE.JPG", "link.jpg", "locked.jpg"}));
    const struct {
        const char* name;
        qint64 size;
        bool writable;
    } cases[] = {
        {"ROSE.JPG", 5, true},
        {"link.jpg", 5, true}, // the file's own size
        {"Lily two.jpg", 0, true},
        {"locked.jpg", 2, false},
    };
    for (const auto& c : cases) {
        const FolderEntry* e = entry(list, c.name);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->size, c.size) << c.name;
        EXPECT_EQ(e->writable, c.writable) << c.name;
        EXPECT_EQ(e->modifiedMs, QFileInfo(tmp.file(c.name)).lastModified().toMSecsSinceEpoch()) << c.name;
    }
    EXPECT_TRUE(folderEntries(tmp.file("missing")).isEmpty());
}

TEST(FolderEntries, LocalTimesAgreeWithTheZoneOnBothSidesOfSummerTime)
{
    SummerTimeZone zone;
    test::TempFolder tmp;
    // Winter, summer, the hour the clocks go forward and back, before 1970.
    const QDateTime utc[] = {
        QDateTime(QDate(2024, 1, 15), QTime(23, 30, 5, 250), Qt::UTC),
        QDateTime(QDate(2024, 7, 1), QTime(23, 30), Qt::UTC),
        QDateTime(QDate(2024, 3, 31), QTime(0, 59, 59), Qt::UTC),
        QDateTime(QDate(2024, 3, 31), QTime(1, 0, 0), Qt::UTC),
        QDateTime(QDate(2024, 10, 27), QTime(0, 30), Qt::UTC),
        QDateTime(QDate(2024, 10, 27), QTime(1, 30), Qt::UTC),
        QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC),
    };
    // One object serves all the times, so an offset kept from a winter date must not be used for a
    // summer one.
    LocalTimes local;
    for (const QDateTime& t : utc) {
        const QString file = tmp.write(QStringLiteral("f%1.jpg").arg(t.toSecsSinceEpoch()), "x");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Needs the open file; it is closed again before the folder is listed.
        ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
        f.close();
        const QVector<FolderEntry> list = folderEntries(tmp.path());
        const FolderEntry* e = entry(list, QFileInfo(file).fileName());
        ASSERT_NE(e, nullptr);
        const QDateTime shown = local.at(e->modifiedMs);
        const QDateTime qt = QFileInfo(file).lastModified();
        EXPECT_EQ(shown.date(), qt.date()) << t.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(shown.time(), qt.time()) << t.toString(Qt::ISODate).toStdString();
        // Date and time are not enough in October: 00:30 and 01:30 UTC both show as 01:30 in
        // London, and the instant alone tells them apart.
        EXPECT_EQ(shown.toMSecsSinceEpoch(), t.toMSecsSinceEpoch());
    }
}
