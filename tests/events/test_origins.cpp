/*
 * Checks the list of origins that specimens refer to by code: how codes are given, which
 * descriptions are refused and what a deletion does to the specimens. A new database already holds
 * preset rows, and the tests lean on them: Cutting at 2, Division at 3, Purchased at 4 and Gift at
 * 5. Adding and changing answer with an OriginRefusal, while a write in the read-only state throws
 * a DbError.
 */
#include "EventsFixture.h"
#include "events/Origins.h"

using namespace mb;
using namespace mb::events;
using mb::test::EventsFixture;

namespace {

struct Origins : ::testing::Test, EventsFixture {
    // Replaces the preset origins with just these codes. A deleted one is added like the others
    // and then marked, so the cases can show that the search for the next code passes over it.
    void only(const QVector<std::pair<int, bool>>& codes) // code, deleted
    {
        db().exec("DELETE FROM origins");
        for (const auto& [code, gone] : codes) {
            const qint64 r = add("origins", {{"origincd", code}, {"originde", QString("O%1").arg(code)}});
            if (gone)
                deleted("origins", r);
        }
    }
};

} // namespace

TEST_F(Origins, NewDatabasesHaveSeedAtOneAndTheDefaultAtFour)
{
    const std::optional<Origin> seed = originByCode(db(), 1);
    ASSERT_TRUE(seed);
    EXPECT_TRUE(seed->seeditem);
    EXPECT_EQ(seed->description, "Grown from seed");
    EXPECT_EQ(originByCode(db(), 4)->description, "Purchased");
    EXPECT_EQ(get("SELECT count(*) FROM origins WHERE seeditem = 1 AND deleted = 0").toInt(), 1);
}

TEST_F(Origins, CodesAreTheHighestLiveOnePlusOneUpTo99)
{
    struct Case {
        const char* name;
        QVector<std::pair<int, bool>> rows;
        int code; // 0: refused as full
    };
    // Gaps are not filled: with live codes 2 and 99 the next would be 100, so the list counts as
    // full although 97 codes are free. A deleted 99 above a live 98 does not count, so 98 + 1
    // gives 99 again.
    const Case cases[] = {
        {"empty table", {}, 1},
        {"a deleted 99 above a live 98", {{98, false}, {99, true}}, 99},
        {"a deleted highest is given again", {{3, false}, {7, true}}, 4},
        {"a live 99 with few rows", {{2, false}, {99, false}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        only(c.rows);
        const AddedOrigin a = addOrigin(s, "New one", false);
        EXPECT_EQ(a.code, c.code);
        EXPECT_EQ(a.refusal, c.code ? OriginRefusal::None : OriginRefusal::Full);
    }
    EXPECT_EQ(originRefusalText(OriginRefusal::Full),
              "Cannot add any more Origins (max 99 have already been added)");
}

TEST_F(Origins, DescriptionsAreUniqueExactlyWithTrailingBlanksAside)
{
    struct Case {
        const char* name;
        QString description;
        OriginRefusal refusal;
    };
    const Case cases[] = {
        {"blank", "   ", OriginRefusal::Blank},
        {"the same", "Gift", OriginRefusal::Exists},
        {"trailing blanks", "Gift  ", OriginRefusal::Exists},
        {"another case", "GIFT", OriginRefusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkNewOrigin(db(), c.description), c.refusal);
    }
    // A deleted origin's description can be used again.
    deleted("origins", originByCode(db(), 5)->recno);
    EXPECT_EQ(addOrigin(s, "Gift", true).refusal, OriginRefusal::None);

    const Origin cutting = *originByCode(db(), 2);
    // The old description goes along with the new one, so an origin does not clash with itself:
    // "Cutting " on Cutting passes and lets seeditem change, while "Division" belongs to another
    // row.
    EXPECT_EQ(changeOrigin(s, cutting.recno, "Cutting", "Division", false), OriginRefusal::ExistsOnChange);
    EXPECT_EQ(changeOrigin(s, cutting.recno, "Cutting", "Cutting ", true), OriginRefusal::None);
    EXPECT_TRUE(readOrigin(db(), cutting.recno)->seeditem);
    EXPECT_EQ(changeOrigin(s, cutting.recno, "Cutting", "", true), OriginRefusal::Blank);
}

TEST_F(Origins, DeletingClearsTheSpecimensThatHadItInOneTransaction)
{
    plant(5, "Acer", "palmatum");
    const qint64 a = specimen(5, 1, "A-1", {{"origincd", 3}, {"origindt", QDate(2020, 1, 1)}});
    const qint64 b = specimen(5, 2, "A-2", {{"origincd", 3}});
    const qint64 other = specimen(5, 3, "A-3", {{"origincd", 4}, {"origindt", QDate(2020, 1, 1)}});
    // This deleted specimen is not counted, so two remain of the three with origin 3.
    deleted("specimen", specimen(5, 4, "A-4", {{"origincd", 3}}));
    EXPECT_EQ(specimensUsing(db(), 3), 2);
    const QVector<QString> usage = originUsage(s, 3);
    ASSERT_EQ(usage.size(), 2);
    EXPECT_EQ(usage[0], QString("A-1").leftJustified(15) + " Acer palmatum"); // the field is 15 wide

    // Read before the deletion, since originByCode() finds nothing afterwards.
    const qint64 division = originByCode(db(), 3)->recno;
    test::failAtEachStep(db(), {"specimen", "origins"}, [&] { deleteOrigin(s, division); });
    EXPECT_FALSE(originByCode(db(), 3));
    // a had an origin date and b was given none; both end with code 0 and an empty date.
    for (const qint64 r : {a, b}) {
        EXPECT_EQ(get("SELECT origincd FROM specimen WHERE recno = ?", {r}).toInt(), 0);
        EXPECT_EQ(get("SELECT origindt FROM specimen WHERE recno = ?", {r}).toString(), "");
    }
    EXPECT_EQ(get("SELECT origincd FROM specimen WHERE recno = ?", {other}).toInt(), 4);
    // With no specimen left the list holds the one line "None" instead of being empty.
    EXPECT_EQ(originUsage(s, 3), QVector<QString>{"None"});
}

TEST_F(Origins, ReadOnlyRefusesEveryWrite)
{
    s.VQreadonly = true;
    // Reading still works in the read-only state; the three writes throw.
    const qint64 gift = originByCode(db(), 5)->recno;
    EXPECT_THROW(addOrigin(s, "New", false), db::DbError);
    EXPECT_THROW(changeOrigin(s, gift, "Gift", "Present", false), db::DbError);
    EXPECT_THROW(deleteOrigin(s, gift), db::DbError);
    EXPECT_EQ(originByCode(db(), 5)->description, "Gift");
}
