/*
 * Runs four writes to a copy of the demo through stopAtEachStep, to check that a write stopped
 * part way leaves all of its changes or none. The deletions pick the records with the most
 * dependants, so that many rows are at stake.
 */
#include "faults/Faults.h"
#include "faults/Programs.h"

#include "commands/SpreeRecords.h"
#include "gardens/GardenAreas.h"
#include "support/FailingWrite.h"
#include "support/ScriptedPrompter.h"
#include "support/StopEachStep.h"

#include <functional>

namespace mb::test {
namespace {

// A copy of the demo, opened as a start opens it.
struct Opened {
    // Declared first and so destroyed last: the session lets go of its files before their folder
    // is removed.
    TempFolder tmp;
    ScriptedPrompter prompter;
    Session s;
    Opened()
    {
        Demo::made().copyTo(tmp.path());
        if (!startZK629(s, prompter, tmp.file("program"), tmp.file("demo")))
            ADD_FAILURE() << prompter.messageTexts().join(" | ").toStdString();
    }
    const db::Database& db() const { return s.data(); }
};

} // namespace

TEST(StopBeforeEachStep, MultiTableWritesAreAllOrNothing)
{
    struct Case {
        const char* what;
        std::function<void(Opened&)> write;
    };
    const Case cases[] = {
        {"adding a venue", [](Opened& o) { commands::addVenue(o.s, QStringLiteral("Riverside Nursery")); }},
        {"deleting the venue with the most sprees",
         [](Opened& o) {
             // The lookup runs again on each call of the write; `recno` breaks ties, so the same
             // data gives the same venue.
             const qint64 recno =
                 o.db()
                     .scalar("SELECT v.recno FROM sprevens v WHERE v.deleted = 0 ORDER BY (SELECT count(*) "
                             "FROM sprees p WHERE p.spreevno = v.spreevno) DESC, v.recno LIMIT 1")
                     .toLongLong();
             commands::deleteVenue(o.s, recno);
         }},
        {"deleting the spree with the most specimens",
         [](Opened& o) {
             const qint64 recno =
                 o.db()
                     .scalar("SELECT p.recno FROM sprees p WHERE p.deleted = 0 ORDER BY (SELECT count(*) "
                             "FROM specimen s WHERE s.spreeno = p.spreeno) DESC, p.recno LIMIT 1")
                     .toLongLong();
             commands::deleteSpree(o.s, recno);
         }},
        {"adding a garden area",
         [](Opened& o) {
             gardens::addArea(o.s, o.prompter, 20, 0, QStringLiteral("New Bed"), QStringLiteral(""));
         }},
    };
    // The cases share one copy, so each starts from what the earlier ones left and their order
    // matters.
    Opened o;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A count of 2 or less would mean the write was hardly interrupted, and the case would
        // prove little.
        EXPECT_GT(stopAtEachStep(o.db(), [&] { c.write(o); }), 2);
    }
}

} // namespace mb::test
