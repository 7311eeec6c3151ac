/*
 * Checks how list preferences are kept per user in the system database's userpref table, and how
 * the list filters decide. The preference tests set puUsercd on the fixture's session, because
 * that number picks the row that getPREFS reads and the two save functions write. They then look
 * at the session fields, at the returned struct and at the stored columns. The filter tests run
 * tables of cases through the helpers for colours, photos, filter indicators and the chosen
 * garden, and only the last of these needs a database.
 */
#include "frame/PickKeys.h"
#include "mainwindow/ListPreferences.h"

#include "MainFixture.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::mainwindow;
using mb::test::MainFixture;

namespace {

// The usercd is inserted after the copy, so it replaces any usercd already in v. The insert's
// result serves as the recno that field() looks up.
qint64 userRow(const Session& s, int usercd, const QVariantMap& v)
{
    QVariantMap row = v;
    row.insert("usercd", usercd);
    return s.system().insert("userpref", row);
}

QVariant field(const Session& s, qint64 recno, const char* name)
{
    // A column name cannot be bound as a parameter, so it is pasted into the SQL text; pass only
    // fixed column names here. The recno is bound as usual.
    return s.system().scalar(QStringLiteral("SELECT %1 FROM userpref WHERE recno = ?").arg(name), {recno});
}

} // namespace

TEST(ListPreferences, ReadsAndWritesTheRowOfTheUserNotTheFirstRow)
{
    MainFixture f;
    // The shipped program folder already has user 1's row first.
    const qint64 first =
        f.s.system().scalar("SELECT min(recno) FROM userpref WHERE deleted = 0").toLongLong();
    ASSERT_GT(first, 0);
    // These values are the opposite of those given to user 2 below, so reading the wrong row makes
    // the expectations on allowColor, aliveG and pufullname fail.
    f.s.system().update("userpref", first, {{"allowcolor", false}, {"aliveg", false}, {"fullname", true}});
    const qint64 mine =
        userRow(f.s, 2, {{"allowcolor", true}, {"aliveg", true}, {"fullname", false}, {"calcsell", true}});
    f.s.puUsercd = 2;

    const ListPreferences p = getPREFS(f.s);
    EXPECT_TRUE(p.allowColor);
    EXPECT_TRUE(p.filters.aliveG);
    EXPECT_TRUE(p.totalSell);
    EXPECT_FALSE(f.s.pufullname);

    // One flag goes from on to off and another from off to on, so a save that could only set or
    // only clear flags would be noticed. The click setting is changed on the session, not in the
    // struct, and must still reach the clicktwice column.
    ListPreferences changed = p;
    changed.allowColor = false;
    changed.filters.deadP = true;
    f.s.puClickTwice = true;
    saveListOptions(f.s, changed);
    saveFilterFlags(f.s, changed.filters);
    EXPECT_EQ(field(f.s, mine, "allowcolor").toInt(), 0);
    EXPECT_EQ(field(f.s, mine, "deadp").toInt(), 1);
    EXPECT_EQ(field(f.s, mine, "clicktwice").toInt(), 1);
    EXPECT_EQ(field(f.s, first, "deadp").toInt(), 0) << "another user's row is left alone";
    EXPECT_EQ(field(f.s, first, "clicktwice").toInt(), 0);
    // The read gives an optional, which equals a plain value only if it holds one, so this also
    // proves that the row was found.
    EXPECT_EQ(readListPreferences(f.s), changed);
}

TEST(ListPreferences, AUserWithoutARowGetsDefaultsAndARowOnSave)
{
    MainFixture f;
    f.s.puUsercd = 7;
    // The missing row has to be established before the save. Otherwise the count of one further
    // down could come from a row that was already there.
    EXPECT_FALSE(readListPreferences(f.s).has_value());
    ListPreferences p = getPREFS(f.s);
    EXPECT_EQ(p.filters, FilterFlags{});
    p.filters = FilterFlags::defaults();
    saveFilterFlags(f.s, p.filters);
    // The count has no condition on deleted, so a save that left a deleted duplicate behind would
    // also fail.
    EXPECT_EQ(f.s.system().scalar("SELECT count(*) FROM userpref WHERE usercd = 7").toInt(), 1);
    ASSERT_TRUE(readListPreferences(f.s).has_value());
    EXPECT_EQ(readListPreferences(f.s)->filters, FilterFlags::defaults());
}

TEST(ListPreferences, GetPrefsSetsTradeBitsAndOnlyTurnsNameSwitchesOn)
{
    MainFixture f;
    f.s.puUsercd = 2;
    userRow(f.s, 2, {{"allowequal", true}, {"allowdiv", false}, {"allowagm", true}});
    // The two switches start opposite to their boxes. allowdiv is false while ShowDIV is true, and
    // allowagm is true while ShowAGM is false. After getPREFS both are true, because a ticked box
    // turns a switch on and an unticked one does not turn it off.
    f.s.ShowDIV = true;
    f.s.ShowAGM = false;
    const ListPreferences p = getPREFS(f.s);
    EXPECT_FALSE(p.allowDiv);
    EXPECT_TRUE(f.s.ShowDIV) << "an unticked box leaves the session's switch";
    EXPECT_TRUE(f.s.ShowAGM);
    EXPECT_TRUE(f.s.ShowEQUAL);
    // The two pieces open and close one bracket: with abc between them they read " (='abc')".
    EXPECT_EQ(f.s.tradebit1, " (='");
    EXPECT_EQ(f.s.tradebit2, "')");

    // ShowDIV is still true at this point, so the false division shows that the session's switch
    // alone is not enough for the lists: the unticked preference holds it back.
    const plantdata::NameSwitches sw = listSwitches(f.s, p);
    EXPECT_FALSE(sw.division);
    EXPECT_TRUE(sw.awards);
}

TEST(ListPreferences, SavingRefusesAReadOnlyProgramFolder)
{
    MainFixture f;
    // The path is taken first because setSystem replaces the database it is read from. The same
    // file is then opened again without write access.
    const QString file = f.s.system().file();
    f.s.setSystem(db::Database::open(file, db::Location::Program, {.readOnly = true}));
    EXPECT_THROW(saveFilterFlags(f.s, FilterFlags::defaults()), db::DbError);
}

TEST(ListFilters, ColourWords)
{
    struct Case {
        const char* box;
        const char* colour;
        bool passes;
    };
    // A colour passes if it contains any one of the words, whatever the case, so "pinkish" passes
    // for "red,pink". Empty pieces between commas are dropped: kept as a word, the one after
    // "red," would be found in every colour and let White through. A box without words passes
    // everything, but once there is a word an empty colour fails.
    const Case cases[] = {
        {"", "", true},
        {"  ", "Red", true},
        {"red, pink", "Deep Red", true},
        {"red,pink", "pinkish", true},
        {"red,", "White", false},
        {"red,", "Red", true},
        {"red", "", false},
        {"red,,blue", "Navy Blue", true},
        {"ROT", "rot", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " / " + c.colour);
        EXPECT_EQ(colourPasses(colourWords(QString::fromUtf8(c.box)), QString::fromUtf8(c.colour)), c.passes);
    }
}

TEST(ListFilters, PhotoFilter)
{
    struct Case {
        const char* code;
        bool none, disc, web, both;
    };
    // The four flags are the expected answers for a plant with no photo, a disc photo only, a web
    // photo only, and both. ShowNoDISC, for example, passes none and web, since neither has a disc
    // photo. An empty or unknown code filters nothing.
    const Case cases[] = {
        {"", true, true, true, true},
        {"ShowDiscWeb", false, true, true, true},
        {"ShowDISC", false, true, false, true},
        {"ShowWEB", false, false, true, true},
        {"ShowNoDISC", true, false, true, false},
        {"ShowNoWEB", true, true, false, false},
        {"Other", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const PhotoFilter f = photoFilterFromCode(QLatin1String(c.code));
        EXPECT_EQ(photoFilterPasses(f, false, false), c.none);
        EXPECT_EQ(photoFilterPasses(f, true, false), c.disc);
        EXPECT_EQ(photoFilterPasses(f, false, true), c.web);
        EXPECT_EQ(photoFilterPasses(f, true, true), c.both);
    }
}

TEST(ListFilters, FilterIndicatorsAndHistoricRecords)
{
    struct Case {
        const char* what;
        void (*set)(ListOptions&);
        bool plantsOn, gardensOn, historic;
    };
    // Some flags light the indicator of one list only, such as noSmnsP for plants, while aliveG,
    // the photo filter and the year light both. Historic records need a year, and deadG or noSmnsG
    // takes them away again: 2015 alone gives true, 2015 with deadG gives false, 2015 with
    // removedG stays true.
    const Case cases[] = {
        {"nothing", [](ListOptions&) {}, false, false, false},
        {"season year", [](ListOptions& o) { o.snapyear = 2015; }, true, true, true},
        {"alive G", [](ListOptions& o) { o.prefs.filters.aliveG = true; }, true, true, false},
        {"no specimens P", [](ListOptions& o) { o.prefs.filters.noSmnsP = true; }, true, false, false},
        {"no specimens G", [](ListOptions& o) { o.prefs.filters.noSmnsG = true; }, false, true, false},
        {"in garden P", [](ListOptions& o) { o.prefs.filters.pthisGP = true; }, true, false, false},
        {"area lines G", [](ListOptions& o) { o.prefs.filters.sthisGAG = true; }, false, true, false},
        {"photos", [](ListOptions& o) { o.photos = PhotoFilter::Web; }, true, true, false},
        {"perished G only", [](ListOptions& o) { o.prefs.filters.deadG = true; }, false, false, false},
        {"year, perished",
         [](ListOptions& o) {
             o.snapyear = 2015;
             o.prefs.filters.deadG = true;
         },
         true, true, false},
        {"year, removed",
         [](ListOptions& o) {
             o.snapyear = 2015;
             o.prefs.filters.removedG = true;
         },
         true, true, true},
        {"year, no specimens",
         [](ListOptions& o) {
             o.snapyear = 2015;
             o.prefs.filters.noSmnsG = true;
         },
         true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from fresh options, so no flag is carried over from the case before.
        ListOptions o;
        c.set(o);
        EXPECT_EQ(o.plantsFilterOn(), c.plantsOn);
        EXPECT_EQ(o.gardensFilterOn(), c.gardensOn);
        EXPECT_EQ(o.showHistoric(), c.historic);
    }
}

TEST(ListFilters, ChosenGardenAndArea)
{
    MainFixture f;
    f.gardener(20, "Ann");
    f.area(20, 1, "-- Front --", 1, true);
    f.area(20, 2, "Border", 2);
    const auto [gr, heading] = f.choose(20, 1);
    const int border = rowOf(f.s.area, 2);
    struct Case {
        int grRow, areaRow;
        qint64 grno, gnareacd;
    };
    // Rows count from 1, so 0 means no choice and size() + 1 lies just past the end. A choice is
    // whole or nothing: a heading row or a row out of range clears the gardener as well, giving 0
    // and 0 instead of 20 and 0.
    const Case cases[] = {
        {gr, border, 20, 2}, {gr, heading, 0, 0}, {0, border, 0, 0},
        {gr, 0, 0, 0},       {gr, 99, 0, 0},      {int(f.s.gr.size()) + 1, border, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.grRow) + "/" + std::to_string(c.areaRow));
        const GardenChoice ch = chosenGarden(f.s, c.grRow, c.areaRow);
        EXPECT_EQ(ch.grno, c.grno);
        EXPECT_EQ(ch.gnareacd, c.gnareacd);
    }
}
