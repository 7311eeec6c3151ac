/*
 * Opens a database from an unwritable folder in which a lost writer left changes in the
 * write-ahead log, and checks that those changes are shown although nothing can be written. The
 * folder is copied under a live writer, digested, locked, opened and digested again after the
 * locks are gone. It runs once with the log's index and once without.
 */
#include "faults/Faults.h"

#include "faults/Programs.h"
#include "support/LockedFolder.h"
#include "support/ScriptedPrompter.h"

#include <QDirIterator>

#include <vector>

namespace mb::test {
namespace {

// Every file and folder of a tree, made unwritable while this lives.
class LockedTree {
public:
    explicit LockedTree(const QString& folder)
    {
        QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        // The walk is finished before the first lock is set, so locking cannot hide entries from
        // it.
        QStringList paths;
        while (it.hasNext())
            paths << it.next();
        paths << folder; // folders last, so their files can still be locked
        // A path is longer than that of the folder holding it, so longest first locks
        // cd/Photos/a.jpg, then cd/Photos, then cd.
        std::sort(paths.begin(), paths.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        for (const QString& p : paths)
            locks_.push_back(std::make_unique<LockedFolder>(p));
    }
    // The last lock is the root folder's, as its path is the shortest; it answers for the tree.
    bool locked() const { return !locks_.empty() && locks_.back()->locked(); }

private:
    std::vector<std::unique_ptr<LockedFolder>> locks_;
};

} // namespace

TEST(ReadOnlyMedia, ChangesALostWriterLeftInItsLogAreShown)
{
    for (const bool withIndex : {true, false}) {
        SCOPED_TRACE(withIndex ? "log and its index left" : "log alone left");
        TempFolder tmp;
        Demo::made().copyTo(tmp.path());
        const QString cd = tmp.file("cd");
        int before = 0;
        {
            // A writer adds 114 venues and is killed: its folder is copied as it stands.
            auto writer = db::Database::open(tmp.file("demo/marrowby.sqlite"), db::Location::User, {});
            before = writer->scalar("SELECT count(*) FROM sprevens WHERE deleted = 0").toInt();
            for (int i = 0; i < 114; ++i)
                writer->insert("sprevens",
                               {{"spreevno", 1000 + i}, {"venue", QStringLiteral("Fair %1").arg(i)}});
            // Copied while the writer is open: closing it would move the log into the database and
            // delete it, leaving nothing to test.
            copyFolder(tmp.file("demo"), cd);
            ASSERT_GT(QFileInfo(cd + "/marrowby.sqlite-wal").size(), 0);
        }
        // SQLite normally builds a missing index beside the database, which it cannot do in a
        // locked folder.
        if (!withIndex)
            QFile::remove(cd + "/marrowby.sqlite-shm");
        // Taken after the index is removed, so that removal does not count as a change.
        const QByteArray digest = treeDigest(cd);
        {
            LockedTree lock(cd);
            if (!lock.locked())
                GTEST_SKIP() << "this file system cannot make a folder unwritable";
            ScriptedPrompter prompter;
            Session s;
            ASSERT_TRUE(startZK629(s, prompter, tmp.file("program"), cd))
                << prompter.messageTexts().join(" | ").toStdString();
            EXPECT_TRUE(s.data().isReadOnly());
            // If the log were ignored, the count would be just `before`.
            EXPECT_EQ(s.data().scalar("SELECT count(*) FROM sprevens WHERE deleted = 0").toInt(),
                      before + 114);
            // The last venue added, found through a column the insert above does not set itself.
            EXPECT_EQ(s.data().scalar("SELECT venue FROM sprevens WHERE upper_venue = 'FAIR 113'").toString(),
                      "Fair 113");
            for (const QString& m : prompter.messageTexts())
                EXPECT_FALSE(m.contains("Recent changes")) << m.toStdString();
        }
        EXPECT_EQ(treeDigest(cd), digest) << "the read-only folder was written";
    }
}

} // namespace mb::test
