/*
 * Checks how ensureReservedEventCodes completes the cultures table and how eventCodes lists it.
 * The call appends reserved codes that have no live row, stars the texts of those that do, and
 * returns the number of rows appended. The fixture empties the table first, so counts and record
 * order depend only on what a test adds.
 */
#include "specimenwindow/EventCodes.h"

#include "specimens/SpecimenFixture.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::specimenwindow;
using mb::test::SpecimenFixture;

namespace {

struct Codes : ::testing::Test, SpecimenFixture {
    Codes() { db().exec("DELETE FROM cultures"); }

    // Gives the live rows of one code in record order as "to-do|done|flags". The three flags are
    // joined without a separator: "001" means only zk629out is set. extraWhere is spliced in after
    // the code condition, so it has to begin with AND.
    QStringList row(const QString& code, const QString& extraWhere = {}) const
    {
        const auto rows =
            db().rows("SELECT culturede, culturedea, phtrigger, zk629in, zk629out FROM cultures "
                      "WHERE deleted = 0 AND culturecd = ? " +
                          extraWhere + " ORDER BY recno",
                      {code});
        QStringList out;
        for (const auto& r : rows)
            out << QString("%1|%2|%3%4%5")
                       .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                            r[4].toString());
        return out;
    }
};

} // namespace

TEST_F(Codes, ANewDatabaseGetsTheTenInOrderAndTheListShowsThemFirst)
{
    // Added before the ten, so it has the lowest record number. It still comes last in eventCodes,
    // which shows that the list does not simply follow record order.
    add("cultures", {{"culturecd", "W"}, {"culturede", "Water"}, {"culturedea", "Watered"}});
    EXPECT_EQ(ensureReservedEventCodes(s), 10);
    const QStringList done{"*Added to container",
                           "*Removed from container",
                           "*Seeds sown",
                           "*Planted Out",
                           "*Dead",
                           "*Potted On",
                           "*Transplanted",
                           "*Repotted (NEW pot)",
                           "*Repotted (SAME pot)",
                           "*Did not germinate"};
    const auto inOrder = db().rows("SELECT culturedea FROM cultures WHERE culturecd <> 'W' ORDER BY recno");
    // An assertion that stops the test, because the loop below indexes ten rows.
    ASSERT_EQ(inOrder.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(inOrder[i][0].toString(), done[i]);
    // Built from its character number, so the check does not depend on how this source file is
    // encoded.
    EXPECT_EQ(row(QString(QChar(0xa3))), QStringList{"*Plant Out|*Planted Out|001"})
        << "the pound sign, one character";
    EXPECT_EQ(row("$"), QStringList{"*Pot On|*Potted On|111"});
    const QVector<EventCode> list = eventCodes(db());
    ASSERT_EQ(list.size(), 11);
    EXPECT_EQ(list.last().done, "Watered");
    EXPECT_TRUE(list.first().todo.startsWith('*'));
    EXPECT_EQ(ensureReservedEventCodes(s), 0) << "a second start changes nothing";
}

// A row already standing for a reserved code keeps its own wording and gets a star before both
// texts. Only the to-do text decides whether it was marked before: "*Dead" leaves "Died"
// unstarred, while "Take out" turns "*Taken out" into "**Taken out".
TEST_F(Codes, RowsThatStandAreMarkedOnce)
{
    add("cultures", {{"culturecd", "$"}, {"culturede", "Pot On"}, {"culturedea", "Potted On"}});
    add("cultures", {{"culturecd", "$"}, {"culturede", "Second"}, {"culturedea", "Row"}});
    add("cultures", {{"culturecd", "-"}, {"culturede", "*Dead"}, {"culturedea", "Died"}});
    add("cultures", {{"culturecd", "_"}, {"culturede", "Take out"}, {"culturedea", "*Taken out"}});
    // The text is 25 characters long; the star takes one place, leaving room for 24.
    add("cultures", {{"culturecd", "@"}, {"culturede", QString(25, 'S')}, {"culturedea", "Sown"}});
    const qint64 gone = add("cultures", {{"culturecd", "^"}, {"culturede", "Move"}, {"culturedea", "Moved"}});
    deleted("cultures", gone);

    ensureReservedEventCodes(s);
    EXPECT_EQ(row("$"), (QStringList{"*Pot On|*Potted On|000", "Second|Row|000"}))
        << "the first in record order only, its flags kept";
    EXPECT_EQ(row("-"), QStringList{"*Dead|Died|000"}) << "a starred to-do text is left alone";
    EXPECT_EQ(row("_"), QStringList{"*Take out|**Taken out|000"});
    EXPECT_EQ(row("@"), QStringList{"*" + QString(24, 'S') + "|*Sown|000"}) << "the 25th character goes";
    // The deleted row does not satisfy the code, so a fresh one is appended, and row() sees only
    // that one.
    EXPECT_EQ(row("^"), QStringList{"*Transplant|*Transplanted|000"}) << "a deleted row is passed over";
    // Read by record number because row() skips deleted rows; the old text must have gained no
    // star.
    EXPECT_EQ(db().scalar("SELECT culturede FROM cultures WHERE recno = ?", {gone}).toString(), "Move");
}

TEST_F(Codes, ReadOnlyAppendsNothingAndAnEmptyListSaysSo)
{
    s.VQreadonly = true;
    EXPECT_EQ(ensureReservedEventCodes(s), 0);
    EXPECT_EQ(count("cultures"), 0);
    const QVector<EventCode> list = eventCodes(db());
    ASSERT_EQ(list.size(), 1);
    // With no rows the list still holds one entry, whose code is the message itself and not a code
    // from the table.
    EXPECT_EQ(list[0].done, "No cultures found");
    EXPECT_EQ(list[0].code, "No cultures found");
}
