/*
 * Tests that no SQLite side file is left under the demo folders after ZK604 or ZK629 has ended,
 * whether the start succeeded or failed. SQLite removes these files when the last connection
 * closes properly, so a leftover points to a connection still open.
 */
#include "faults/Faults.h"
#include "faults/Programs.h"

#include <QDirIterator>

namespace mb::test {
namespace {

// The log and index files SQLite keeps beside a file while it is open.
QStringList logsLeft(const QString& root)
{
    QStringList out;
    // Searches the subfolders too, since the program, demo and master folders lie side by side
    // under the root.
    QDirIterator it(root, {"*-wal", "*-shm", "*-journal"}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    return out;
}

} // namespace

class FilesLeft : public ScreenTest {};

TEST_F(FilesLeft, EveryConnectionClosesOnEveryWayOut)
{
    const struct {
        const char* what;
        Damage damage; // to the user's database
        bool window;
    } cases[] = {
        {"a clean start and exit", {}, true},
        {"a database cut to its header", [](const QString& f) { QFile::resize(f, 100); }, false},
        {"a database with a bad page", pagesOf("plants"), false},
        {"a file that is not a database", [](const QString& f) { overwrite(f, 0, "genus,species\n"); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        Demo::made().copyTo(tmp.path());
        // The clean case has an empty Damage, and calling an empty std::function would throw.
        if (c.damage)
            c.damage(tmp.file("demo/marrowby.sqlite"));
        {
            // The block ends before the search, so the destructor has closed the databases by
            // then.
            StartedZK604 run(tmp.path());
            EXPECT_EQ(bool(run.window.window), c.window)
                << run.boxes.messageTexts().join(" | ").toStdString();
        }
        EXPECT_EQ(logsLeft(tmp.path()).join(", "), "") << "ZK604";
        {
            // Nothing closes the databases by name here: the end of the session's life has to be
            // enough, after a failed start as well.
            ScriptedPrompter boxes;
            Session s;
            EXPECT_EQ(startZK629(s, boxes, tmp.file("program"), tmp.file("demo")), c.window);
        }
        EXPECT_EQ(logsLeft(tmp.path()).join(", "), "") << "ZK629";
    }
}

} // namespace mb::test
