/*
 * Runs the commands that add, rename, change and delete venues and sprees, then reads the tables
 * back to see what was written. A venue is a row of sprevens; a spree points to it through
 * spreevno, and a specimen points to its spree through spreeno, where 0 means no spree. The
 * helpers that add rows return record numbers, which are not the linking numbers and are what the
 * rename, change and delete commands take. Deleted rows are marked and stay in their table, so it
 * matters whether a query filters on deleted.
 */
#include "commands/SpreeRecords.h"

#include "frame/ReadOnly.h"
#include "mainwindow/MainFixture.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mb;
using namespace mb::commands;
using mb::test::MainFixture;
using mb::test::textsOfLines;

namespace {

struct Sprees : MainFixture {
    qint64 venue(qint64 no, const QString& name, bool deleted = false)
    {
        const qint64 r = add("sprevens", {{"spreevno", no}, {"venue", name}});
        if (deleted)
            db().markDeleted("sprevens", r);
        return r;
    }
    // Leaves spreedtto and totalspent unset, so a test that finds a nonzero totalspent knows that
    // a command wrote it.
    qint64 spree(qint64 no, qint64 vno, bool deleted = false)
    {
        const qint64 r =
            add("sprees", {{"spreeno", no}, {"spreevno", vno}, {"spreedtfr", QDate(2023, 5, 1)}});
        if (deleted)
            db().markDeleted("sprees", r);
        return r;
    }
    // The spree number is inserted last and so replaces any spreeno in extra. It isn't checked
    // against sprees, and 0 gives a specimen that belongs to no spree.
    qint64 bought(qint64 spreeno, const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("spreeno", spreeno);
        return specimen(1, QString("S%1").arg(nextSpecimen), v);
    }
    qint64 count(const char* sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params).toLongLong();
    }
    qint64 spreenoOf(qint64 specimenRecno) const
    {
        return count("SELECT spreeno FROM specimen WHERE recno = ?", {specimenRecno});
    }
    bool isDeleted(const char* table, qint64 recno) const
    {
        return db().scalar(QString("SELECT deleted FROM %1 WHERE recno = ?").arg(table), {recno}).toBool();
    }
};

} // namespace

// A new number is one above the highest in the table, deleted rows included. In the last case
// venues 4 and 9 and sprees 2 and 11 exist, the higher ones deleted, so the new venue gets 10 and
// its spree 12. Going by live rows alone would give 5 and 3, and in time 9 and 11 would be handed
// out twice.
TEST(SpreeRecords, NewNumbersCountDeletedRows)
{
    struct Case {
        const char* what;
        std::function<void(Sprees&)> rows;
        qint64 venueNo;
        qint64 spreeNo;
    };
    const Case cases[] = {
        {"empty tables", [](Sprees&) {}, 1, 1},
        {"every venue deleted",
         [](Sprees& f) {
             f.venue(3, "Old Show", true);
             f.venue(7, "Gone Nursery", true);
         },
         8, 1},
        {"only deleted sprees",
         [](Sprees& f) {
             f.venue(2, "Show");
             f.spree(5, 2, true);
         },
         3, 6},
        {"live below deleted",
         [](Sprees& f) {
             f.venue(4, "Show");
             f.venue(9, "Fair", true);
             f.spree(2, 4);
             f.spree(11, 9, true);
         },
         10, 12},
    };
    for (const Case& c : cases) {
        Sprees f;
        c.rows(f);
        const VenueAdded a = addVenue(f.s, "Riverside Nursery");
        ASSERT_EQ(a.refused, VenueRefusal::None) << c.what;
        EXPECT_EQ(a.spreeVno, c.venueNo) << c.what;
        EXPECT_EQ(a.spreeno, c.spreeNo) << c.what;
        // The default spree: today to today, nothing spent, at the new venue.
        const std::optional<Spree> sp = spreeAt(f.db(), a.spreeRecno);
        ASSERT_TRUE(sp) << c.what;
        EXPECT_EQ(sp->spreeVno, c.venueNo) << c.what;
        EXPECT_EQ(sp->from, f.s.today) << c.what;
        EXPECT_EQ(sp->to, f.s.today) << c.what;
        EXPECT_EQ(sp->totalspent, 0) << c.what;
        EXPECT_EQ(venueAt(f.db(), a.venueRecno)->venue, "Riverside Nursery") << c.what;

        // A spree added on its own follows the default one.
        const qint64 r = addSpree(f.s, a.spreeVno, QDate(2024, 1, 2), QDate(2024, 1, 1), 12.5);
        // The dates passed above run backwards, from 2 to 1 January, and the spree is still
        // stored: addSpree() leaves their order to the caller. After a default spree 6 it gets
        // number 7.
        EXPECT_EQ(spreeAt(f.db(), r)->spreeno, c.spreeNo + 1) << c.what;
    }
}

// Names match without regard to case or trailing blanks, but otherwise in full: neither Garden nor
// Garden Centres collides with Garden Centre. A name made of blanks alone has a refusal of its
// own.
TEST(SpreeRecords, VenueNamesAreComparedWhole)
{
    struct Case {
        const char* name;
        VenueRefusal refused;
    };
    const Case cases[] = {
        {"GARDEN CENTRE", VenueRefusal::Duplicate},
        {"Garden Centre   ", VenueRefusal::Duplicate},
        {"garden centre", VenueRefusal::Duplicate},
        {"Garden Centres", VenueRefusal::None},
        {"Garden", VenueRefusal::None},
        {" Garden Centre", VenueRefusal::None}, // leading blanks count
        {"Old Show", VenueRefusal::None},       // the name of a deleted venue is free
        {"", VenueRefusal::Blank},
        {"   ", VenueRefusal::Blank},
    };
    for (const Case& c : cases) {
        Sprees f;
        f.venue(1, "Garden Centre");
        f.venue(2, "Old Show", true);
        const VenueAdded a = addVenue(f.s, c.name);
        EXPECT_EQ(a.refused, c.refused) << c.name;
        const qint64 expected = c.refused == VenueRefusal::None ? 3 : 2;
        EXPECT_EQ(f.count("SELECT count(*) FROM sprevens"), expected) << c.name;
        // No spree exists beforehand, so expected - 2 is 1 for the default spree that comes with a
        // new venue, and 0 after a refusal, which must write neither row.
        EXPECT_EQ(f.count("SELECT count(*) FROM sprees"), expected - 2) << c.name;
    }
}

TEST(SpreeRecords, RenamingAVenue)
{
    struct Case {
        const char* to;
        VenueRefusal refused;
        const char* stored;
    };
    const Case cases[] = {
        {"GARDEN centre", VenueRefusal::None, "GARDEN centre"}, // same name, new case, no look-up
        {"Garden Centre  ", VenueRefusal::None, "Garden Centre"},
        {"Flower Show", VenueRefusal::Duplicate, "Garden Centre"},
        {"flower show ", VenueRefusal::Duplicate, "Garden Centre"},
        {"Old Show", VenueRefusal::None, "Old Show"},
        {"  ", VenueRefusal::Blank, "Garden Centre"},
    };
    for (const Case& c : cases) {
        Sprees f;
        const qint64 r = f.venue(1, "Garden Centre");
        f.venue(2, "Flower Show");
        f.venue(3, "Old Show", true);
        // The third argument is the venue's present name. A new name equal to it but for case or
        // trailing blanks must pass, although the venue's own row would match it in a search for
        // duplicates.
        EXPECT_EQ(renameVenue(f.s, r, "Garden Centre", c.to), c.refused) << c.to;
        EXPECT_EQ(venueAt(f.db(), r)->venue, c.stored) << c.to;
    }
}

// deleteVenue() has to mark the venue and all its sprees as deleted and set spreeno to 0 in their
// specimens, which themselves stay live. Without that last step they would keep pointing to a
// deleted spree.
TEST(SpreeRecords, DeletingAVenueKeepsItsSpecimens)
{
    Sprees f;
    const qint64 v = f.venue(1, "Garden Centre");
    f.venue(2, "Flower Show");
    const qint64 a = f.spree(1, 1);
    const qint64 b = f.spree(2, 1);
    const qint64 old = f.spree(3, 1, true);
    const qint64 other = f.spree(4, 2);
    // Holds the record numbers in the order they were added, three from spree 1 and then two from
    // spree 2. The comparison with u.specimens checks that order as well as the contents.
    QVector<qint64> linked;
    for (int i = 0; i < 3; ++i)
        linked << f.bought(1);
    for (int i = 0; i < 2; ++i)
        linked << f.bought(2);
    const qint64 elsewhere = f.bought(4);
    const qint64 gone = f.bought(1);
    f.db().markDeleted("specimen", gone);

    const VenueUsage u = venueUsage(f.db(), 1);
    EXPECT_EQ(u.sprees, 2);
    EXPECT_EQ(u.specimens, linked);

    deleteVenue(f.s, v);
    EXPECT_TRUE(f.isDeleted("sprevens", v));
    for (qint64 r : {a, b, old})
        EXPECT_TRUE(f.isDeleted("sprees", r));
    EXPECT_FALSE(f.isDeleted("sprees", other));
    // Seven is the five linked specimens plus elsewhere and gone. The query doesn't filter on
    // deleted, so it shows that no row was removed; the loop below checks the marks.
    EXPECT_EQ(f.count("SELECT count(*) FROM specimen"), 7); // none deleted
    for (qint64 r : linked) {
        EXPECT_FALSE(f.isDeleted("specimen", r));
        EXPECT_EQ(f.spreenoOf(r), 0);
    }
    EXPECT_EQ(f.spreenoOf(elsewhere), 4);
    EXPECT_FALSE(venueByNumber(f.db(), 1));
    EXPECT_TRUE(venueByNumber(f.db(), 2));
}

TEST(SpreeRecords, DeletingASpreeKeepsItsSpecimens)
{
    Sprees f;
    f.venue(1, "Garden Centre");
    const qint64 sp = f.spree(1, 1);
    const qint64 other = f.spree(2, 1);
    QVector<qint64> linked{f.bought(1), f.bought(1), f.bought(1)};
    const qint64 elsewhere = f.bought(2);
    // Has 0 in spreeno, so a plain match on spree number 0 would find it. spreeSpecimens() must
    // return nothing for 0 all the same.
    const qint64 none = f.bought(0);
    EXPECT_EQ(spreeSpecimens(f.db(), 1), linked);
    EXPECT_TRUE(spreeSpecimens(f.db(), 0).isEmpty()); // 0 is no spree, not a spree

    deleteSpree(f.s, sp);
    EXPECT_TRUE(f.isDeleted("sprees", sp));
    EXPECT_FALSE(f.isDeleted("sprees", other));
    EXPECT_EQ(f.count("SELECT count(*) FROM specimen WHERE deleted = 0"), 5);
    for (qint64 r : linked)
        EXPECT_EQ(f.spreenoOf(r), 0);
    EXPECT_EQ(f.spreenoOf(elsewhere), 2);
    EXPECT_EQ(f.spreenoOf(none), 0);
}

TEST(SpreeRecords, ChangingASpreeKeepsItsVenueAndNumber)
{
    Sprees f;
    f.venue(1, "Garden Centre");
    const qint64 r = f.spree(6, 1);
    // r is the record number, while 6 is the spree number. The command is given neither venue nor
    // spree number, so both must come through as they were.
    changeSpree(f.s, r, QDate(2024, 3, 9), QDate(), 45.25);
    const Spree sp = *spreeAt(f.db(), r);
    EXPECT_EQ(sp.spreeno, 6);
    EXPECT_EQ(sp.spreeVno, 1);
    EXPECT_EQ(sp.from, QDate(2024, 3, 9));
    EXPECT_FALSE(sp.to.isValid()); // an empty date is stored as it stands
    EXPECT_DOUBLE_EQ(sp.totalspent, 45.25);
}

TEST(SpreeRecords, EveryWriteRefusesOnAReadOnlyDatabase)
{
    const struct {
        const char* what;
        std::function<void(Sprees&, qint64 venue, qint64 spree)> write;
    } writes[] = {
        {"add venue", [](Sprees& f, qint64, qint64) { addVenue(f.s, "New Fair"); }},
        {"rename venue", [](Sprees& f, qint64 v, qint64) { renameVenue(f.s, v, "Garden Centre", "Fair"); }},
        {"delete venue", [](Sprees& f, qint64 v, qint64) { deleteVenue(f.s, v); }},
        {"add spree",
         [](Sprees& f, qint64, qint64) { addSpree(f.s, 1, QDate(2024, 1, 1), QDate(2024, 1, 1), 1); }},
        {"change spree", [](Sprees& f, qint64, qint64 sp) { changeSpree(f.s, sp, QDate(), QDate(), 9); }},
        {"delete spree", [](Sprees& f, qint64, qint64 sp) { deleteSpree(f.s, sp); }},
    };
    for (const auto& w : writes) {
        Sprees f;
        const qint64 v = f.venue(1, "Garden Centre");
        const qint64 sp = f.spree(1, 1);
        const qint64 smn = f.bought(1);
        // The rows above went in through the same database, so the refusal tested here follows
        // from this session flag and not from the way the file was opened.
        f.s.VQreadonly = true;
        EXPECT_FALSE(writable(f.s));
        try {
            w.write(f, v, sp);
            ADD_FAILURE() << w.what << " wrote on a read-only database";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.code(), db::code::ReadOnly) << w.what;
            EXPECT_EQ(e.message(), "This database is READ ONLY") << w.what;
        }
        // The checks share the work: this count drops if the venue is renamed or deleted, the next
        // one changes if a spree is added or deleted, including the default one of addVenue(), and
        // the totalspent count catches changeSpree(), which would store 9.
        EXPECT_EQ(f.count("SELECT count(*) FROM sprevens WHERE deleted = 0 AND venue = 'Garden Centre'"), 1)
            << w.what;
        EXPECT_EQ(f.count("SELECT count(*) FROM sprees WHERE deleted = 0"), 1) << w.what;
        EXPECT_EQ(f.count("SELECT count(*) FROM sprees WHERE totalspent <> 0"), 0) << w.what;
        EXPECT_EQ(f.spreenoOf(smn), 1) << w.what;
    }
}

TEST(SpreeRecords, ExistingSpecimenLineTexts)
{
    // The session's gardener is 20 (Ann); 21 is Bob Hay.
    struct Case {
        const char* what;
        QVariantMap fields;
        const char* text;
    };
    // For a living specimen the planting year takes precedence over the year bought; a dead one
    // shows both after the year it died. The blank after "Died:" appears only when another date
    // follows: "Died: 2020: Plntd:2011" but "Died:2016".
    const Case cases[] = {
        {"living, planted, own gardener's area",
         {{"smnsqty", 3},
          {"planteddt", QDate(2015, 4, 1)},
          {"purchasedt", QDate(2014, 1, 1)},
          {"grno", 20},
          {"gnareacd", 1}},
         "  3x ACC: Plntd:2015: Border"},
        {"living, bought only, other gardener's area",
         {{"purchasedt", QDate(2019, 6, 1)}, {"grno", 21}, {"gnareacd", 1}},
         "  1x ACC: Acqd:2019: Bob Hay:Pond"},
        {"other gardener, no area", {{"grno", 21}}, "  1x ACC: No More Info: Bob Hay"},
        {"own gardener, area 0", {{"grno", 20}}, "  1x ACC: No More Info :Location: Not defined"},
        {"own gardener, unknown area",
         {{"grno", 20}, {"gnareacd", 9}},
         "  1x ACC: No More Info :Location: Not defined"},
        {"unknown gardener with an area",
         {{"grno", 33}, {"gnareacd", 1}},
         "  1x ACC: No More Info :Location: Not defined"},
        {"dead, nothing else", {{"dieddt", QDate(2016, 2, 2)}}, "  1x ACC: Died:2016 :Location: Not defined"},
        {"dead, bought and planted",
         {{"dieddt", QDate(2020, 1, 1)}, {"purchasedt", QDate(2010, 1, 1)}, {"planteddt", QDate(2011, 1, 1)}},
         "  1x ACC: Died: 2020: Acqd:2010: Plntd:2011 :Location: Not defined"},
        {"dead, planted only",
         {{"dieddt", QDate(2020, 1, 1)}, {"planteddt", QDate(2011, 1, 1)}},
         "  1x ACC: Died: 2020: Plntd:2011 :Location: Not defined"},
    };
    for (const Case& c : cases) {
        Sprees f;
        f.gardener(20, "Ann");
        f.gardener(21, " Bob ", "Hay ");
        // Area 1 exists under both gardeners with different names, so an area must be looked up by
        // gardener and number together: Border for 20, Pond for 21, nothing for the unknown 33.
        f.area(20, 1, "Border");
        f.area(21, 1, "Pond");
        const qint64 pl = f.plant("Rosa", "canina");
        const qint64 r = f.specimen(pl, " ACC ", c.fields);
        const mainwindow::ListLines lines = existingSpecimenLines(f.db(), pl, 20, f.s.initno);
        ASSERT_EQ(lines.size(), 1) << c.what;
        EXPECT_EQ(lines[0].text.toStdString(), c.text) << c.what;
        EXPECT_EQ(lines[0].plantno, pl) << c.what;
        EXPECT_EQ(lines[0].ref, r) << c.what;
    }
}

// Lines go by quantity as a number and then by reference. So 10x B comes last, where text order
// would put it first, and A precedes C although it was added later.
TEST(SpreeRecords, ExistingSpecimensInQuantityOrder)
{
    Sprees f;
    const qint64 pl = f.plant("Rosa", "canina");
    const qint64 other = f.plant("Acer", "palmatum");
    f.specimen(pl, "B", {{"smnsqty", 10}});
    f.specimen(pl, "C", {{"smnsqty", 2}});
    f.specimen(pl, "D", {{"smnsqty", 1}});
    f.specimen(pl, "A", {{"smnsqty", 2}});
    const qint64 gone = f.specimen(pl, "E", {{"smnsqty", 1}});
    f.db().markDeleted("specimen", gone);
    f.specimen(other, "F");

    const mainwindow::ListLines lines = existingSpecimenLines(f.db(), pl, 0, f.s.initno);
    EXPECT_EQ(textsOfLines(lines), "  1x D: No More Info :Location: Not defined|"
                                   "  2x A: No More Info :Location: Not defined|"
                                   "  2x C: No More Info :Location: Not defined|"
                                   "  10x B: No More Info :Location: Not defined");
    EXPECT_EQ(lines[0].specimenno, 3);

    // No plant 99 exists. The list then holds a single line of text whose number fields carry the
    // initno passed in, so it stands for no specimen.
    const mainwindow::ListLines none = existingSpecimenLines(f.db(), 99, 0, f.s.initno);
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].text, "This plant does not have specimens ");
    EXPECT_EQ(none[0].plantno, f.s.initno);
    EXPECT_EQ(none[0].ref, f.s.initno);
    EXPECT_EQ(none[0].specimenno, f.s.initno);
}

TEST(SpreeRecords, ACascadeThatFailsPartWayWritesNothing)
{
    // The last step of each write is made to fail: the earlier steps must go too.
    const struct {
        const char* what;
        const char* trigger;
        std::function<void(Sprees&, qint64 venue, qint64 spree)> write;
    } cases[] = {
        {"delete venue", "BEFORE UPDATE OF deleted ON sprevens",
         [](Sprees& f, qint64 v, qint64) { deleteVenue(f.s, v); }},
        {"delete spree", "BEFORE UPDATE OF deleted ON sprees",
         [](Sprees& f, qint64, qint64 sp) { deleteSpree(f.s, sp); }},
        {"add venue", "BEFORE INSERT ON sprees",
         [](Sprees& f, qint64, qint64) { addVenue(f.s, "New Fair"); }},
    };
    for (const auto& c : cases) {
        Sprees f;
        const qint64 v = f.venue(1, "Garden Centre");
        const qint64 sp = f.spree(1, 1);
        const qint64 smn = f.bought(1);
        // The trigger is created after the rows, since one on INSERT would stop the helper too. In
        // SQLite RAISE(ABORT) undoes just the failing statement and keeps the transaction open, so
        // the earlier steps vanish only if the command rolls back.
        f.db().exec(
            QString("CREATE TRIGGER fail %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(c.trigger));
        EXPECT_THROW(c.write(f, v, sp), db::DbError) << c.what;
        EXPECT_EQ(f.db().transactionDepth(), 0) << c.what;
        // A delete sets spreeno to 0 before the step that fails, so finding 1 here shows that the
        // change was undone.
        EXPECT_EQ(f.spreenoOf(smn), 1) << c.what;
        EXPECT_EQ(f.count("SELECT count(*) FROM sprevens WHERE deleted = 0"), 1) << c.what;
        EXPECT_EQ(f.count("SELECT count(*) FROM sprees WHERE deleted = 0"), 1) << c.what;
    }
}
