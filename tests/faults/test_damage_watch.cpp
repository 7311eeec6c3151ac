/*
 * Tests that damage a start does not run into is still found by the check that follows it, told to
 * the user once and logged once. Each case damages a fresh copy of the demo, then runs ZK604 and
 * after it ZK629 on the same files, with a DamageWatch on each open session. A sound database, or
 * a watch destroyed early, must bring no notice.
 */
#include "faults/Faults.h"
#include "faults/Programs.h"

#include "common/DamageWatch.h"

namespace mb::test {
namespace {

// The log is in the system database, so it can be read while the user's database is damaged.
// Callers compare a count from before with one from after, because earlier runs on the same
// folders may have left rows.
qint64 damageRows(const Session& s)
{
    return s.system().scalar("SELECT count(*) FROM errfile WHERE errnum = 15").toLongLong();
}

// What the watch tells once it is done; the check runs on its own thread.
QStringList watched(Session& s, ScriptedPrompter& boxes)
{
    // Clears what the start has shown, so only the watch's notices are returned. After wait() the
    // events still have to be processed, or a notice handed over to this thread could be missed.
    boxes.clearShown();
    DamageWatch watch(s, boxes);
    watch.start();
    watch.wait();
    processEvents();
    return boxes.texts(ScriptedPrompter::Kind::Passing);
}

void expectToldOnce(const QStringList& notices, const QString& file)
{
    // An ASSERT leaves only this helper, but that is enough to keep notices[0] from being read on
    // an empty list.
    ASSERT_EQ(notices.size(), 1) << notices.join(" | ").toStdString();
    const QString& text = notices[0];
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(file) + " is damaged")) << text.toStdString();
    EXPECT_TRUE(text.contains("PRAGMA integrity_check")) << text.toStdString();
    EXPECT_TRUE(text.contains(".recover")) << text.toStdString();
}

} // namespace

class DamageFoundLater : public ScreenTest {};

TEST_F(DamageFoundLater, DamageTheStartDoesNotReadIsToldOnceAndLoggedByBothPrograms)
{
    const struct {
        const char* what;
        Damage damage;
    } cases[] = {
        {"the last 1,000 bytes cut", [](const QString& f) { QFile::resize(f, QFileInfo(f).size() - 1000); }},
        {"bad pages: events", pagesOf("spevents")},
        // The start counts the plants along their number, not their names.
        {"bad pages: the plant names", pagesOf("plants_genuslist")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        Demo::made().copyTo(tmp.path());
        const QString file = tmp.file("demo/marrowby.sqlite");
        c.damage(file);
        {
            StartedZK604 run(tmp.path());
            ASSERT_TRUE(run.window.window) << run.boxes.messageTexts().join(" | ").toStdString();
            const qint64 logged = damageRows(run.session);
            // Read after the start, so a difference later on can come only from the check and not
            // from the opening.
            const QByteArray before = fileBytes(file);
            expectToldOnce(watched(run.session, run.boxes), file);
            EXPECT_EQ(damageRows(run.session), logged + 1);
            EXPECT_EQ(fileBytes(file), before) << "the check wrote";
        }
        {
            // ZK604 has closed its databases by now. ZK629 is a new session on the same damaged
            // file, so it must tell and log the damage again.
            ScriptedPrompter boxes;
            Session s;
            ASSERT_TRUE(startZK629(s, boxes, tmp.file("program"), tmp.file("demo")));
            const qint64 logged = damageRows(s);
            expectToldOnce(watched(s, boxes), file);
            EXPECT_EQ(damageRows(s), logged + 1);
        }
    }
}

TEST_F(DamageFoundLater, ASoundDatabaseIsCheckedWithoutAWord)
{
    TempFolder tmp;
    Demo::made().copyTo(tmp.path());
    StartedZK604 run(tmp.path());
    ASSERT_TRUE(run.window.window);
    const qint64 logged = damageRows(run.session);
    EXPECT_TRUE(watched(run.session, run.boxes).isEmpty());
    EXPECT_EQ(damageRows(run.session), logged);
    // A watch gone before its check is done stops it and says nothing.
    {
        // The watch is destroyed right after start(). Processing the events afterwards gives a
        // late notice the chance to appear and fail the test.
        DamageWatch watch(run.session, run.boxes);
        watch.start();
    }
    processEvents();
    EXPECT_TRUE(run.boxes.texts(ScriptedPrompter::Kind::Passing).isEmpty());
}

} // namespace mb::test
