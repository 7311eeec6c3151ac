#include <QTest>

#include "plantdata/Masters.h"
#include "plantdata/screens/MatchList.h"
#include "platform/db/Database.h"
#include "support/screen/ScreenTest.h"

#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>

using namespace mb;
using namespace mb::test;

namespace {

// The look-ups over a database written by the test.
class MatchLookupTest : public SessionTest {
protected:
    const db::Database& data() const { return session.data(); }

    void genus(const db::Database& db, int code, const QString& name) const
    {
        db.insert(QStringLiteral("gendata"), {{"genuscd", code}, {"genus", name}});
    }
    qint64 plant(const db::Database& db, int genuscd, const QString& genus, const QString& species,
                 const QString& cultivar, const QVariantMap& extra = {}) const
    {
        static int next = 1;
        QVariantMap v = extra;
        v.insert("plantno", next++);
        v.insert("genuscd", genuscd);
        v.insert("genus", genus);
        v.insert("species", species);
        v.insert("cultivar", cultivar);
        return db.insert(QStringLiteral("plants"), v);
    }
    static QStringList texts(const MatchRows& rows)
    {
        QStringList out;
        for (const MatchRow& r : rows)
            out << r.text;
        return out;
    }
};

} // namespace

TEST_F(MatchLookupTest, TheCultivarBoxFindsNamesThatBeginWithTheTextAndNothingElse)
{
    genus(data(), 1, "Acer");
    genus(data(), 2, "Rosa");
    plant(data(), 1, "Acer", "palmatum", "Bloodgood");
    plant(data(), 2, "Rosa", "", "Blush Noisette");
    plant(data(), 2, "Rosa", "", "Étoile de Hollande");
    plant(data(), 2, "Rosa", "", "B%dly Named");
    const qint64 gone = plant(data(), 1, "Acer", "palmatum", "Blue Gone");
    data().markDeleted(QStringLiteral("plants"), gone);
    plant(data(), 1, "Acer", "palmatum", "", {{"subspecies", "Blazing"}, {"sspcode", "T"}});
    plant(data(), 1, "Acer", "palmatum", "", {{"subspecies", "Blanda"}, {"sspcode", "S"}});

    const struct {
        const char* typed;
        bool tradeNames;
        QStringList found;
    } cases[] = {
        {"  bl ", false, {"' Bloodgood' (in Acer palmatum)", "' Blush Noisette' (in Rosa )"}},
        {"BL",
         true,
         {"Blazing (in Acer)", "' Bloodgood' (in Acer palmatum)", "' Blush Noisette' (in Rosa )"}},
        {"ood", false, {}},                           // a name is found by its beginning only
        {"b%", false, {"' B%dly Named' (in Rosa )"}}, // a wildcard is a character like any other
        {"b_", false, {}},
        {"ét", false, {"' Étoile de Hollande' (in Rosa )"}}, // case folded beyond ASCII
        {"ÉT", false, {"' Étoile de Hollande' (in Rosa )"}},
        {"blue", false, {}}, // deleted plants are never offered
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const MatchRows rows =
            lookupCultivars(data(), matchKey(QString::fromUtf8(c.typed)), MatchSource::Mine, c.tradeNames);
        EXPECT_EQ(texts(rows), c.found);
    }
}

TEST_F(MatchLookupTest, RowsComeInNameThenGenusOrderAcrossPagesWithoutLossOrRepeats)
{
    genus(data(), 1, "Acer");
    genus(data(), 2, "Malus");
    genus(data(), 3, "Rosa");
    // Many plants of one name in three genera, and names around them.
    for (int i = 0; i < 150; ++i)
        plant(data(), 3 - i % 3, i % 3 == 2 ? "Acer" : (i % 3 == 1 ? "Malus" : "Rosa"), "x", "Same Name");
    for (int i = 0; i < 120; ++i)
        plant(data(), 1, "Acer", "x", QStringLiteral("Sa %1").arg(i, 3, 10, QLatin1Char('0')));
    plant(data(), 2, "Malus", "x", "", {{"subspecies", "Sam Trade"}, {"sspcode", "T"}});

    CultivarMatches pages(data(), matchKey("sa"), MatchSource::Mine, true);
    MatchRows all;
    QVector<int> sizes;
    while (!pages.atEnd()) {
        const MatchRows page = pages.next(70);
        ASSERT_FALSE(page.isEmpty());
        sizes << int(page.size());
        all += page;
    }
    EXPECT_EQ(sizes, (QVector<int>{70, 70, 70, 61})) << "pages of the size asked for";
    ASSERT_EQ(all.size(), 271);
    QSet<qint64> seen;
    for (const MatchRow& r : all)
        seen.insert(r.recno);
    EXPECT_EQ(seen.size(), 271) << "no row twice";
    EXPECT_EQ(all[0].text, QStringLiteral("' Sa 000' (in Acer x)"));
    EXPECT_EQ(all[119].text, QStringLiteral("' Sa 119' (in Acer x)"));
    EXPECT_EQ(all[120].text, QStringLiteral("Sam Trade (in Malus)")) << "a trade name joins in its place";
    EXPECT_EQ(all[121].text, QStringLiteral("' Same Name' (in Acer x)"));
    EXPECT_EQ(all[171].text, QStringLiteral("' Same Name' (in Malus x)"));
    EXPECT_EQ(all[221].text, QStringLiteral("' Same Name' (in Rosa x)"));
    EXPECT_EQ(texts(lookupCultivars(data(), matchKey("sa"), MatchSource::Mine, true)), texts(all))
        << "the whole look-up gives the same rows";
}

TEST_F(MatchLookupTest, TheSpeciesBoxListsEachGenusAndSpeciesOnceInOrder)
{
    genus(data(), 1, "Acer");
    genus(data(), 2, "Pinus");
    for (const auto& [g, sp] : {std::pair{2, "parviflora"}, std::pair{1, "palmatum"},
                                std::pair{1, "palmatum"}, std::pair{1, "pensylvanicum"}})
        data().insert(QStringLiteral("specdata"), {{"genuscd", g}, {"speciescd", 2}, {"species", sp}});
    EXPECT_EQ(texts(lookupSpecies(data(), matchKey("Pa"), MatchSource::Mine)),
              (QStringList{"Acer palmatum", "Pinus parviflora"}));
    EXPECT_TRUE(lookupSpecies(data(), matchKey("alm"), MatchSource::Mine).isEmpty());
}

TEST_F(MatchLookupTest, TheMasterIsSearchedWhenItIsTheSource)
{
    const QString file =
        QDir(tmp.mkdir(QStringLiteral("master"))).filePath(QString::fromLatin1(kDataFileName));
    {
        auto master = db::Database::open(file, db::Location::User, {.create = true, .readOnly = false});
        genus(*master, 5, "Acer");
        plant(*master, 5, "Acer", "griseum", "Gingerbread");
        master->insert(QStringLiteral("specdata"),
                       {{"genuscd", 5}, {"speciescd", 2}, {"species", "griseum"}});
    }
    genus(data(), 1, "Acer");
    plant(data(), 1, "Acer", "palmatum", "Ginger Mine");
    data().attach(plantdata::kMasterSchema, file);
    EXPECT_EQ(texts(lookupCultivars(data(), matchKey("gi"), MatchSource::Master, true)),
              QStringList{"' Gingerbread' (in Acer griseum)"});
    EXPECT_EQ(texts(lookupCultivars(data(), matchKey("gi"), MatchSource::Mine, true)),
              QStringList{"' Ginger Mine' (in Acer palmatum)"});
    EXPECT_EQ(texts(lookupSpecies(data(), matchKey("gr"), MatchSource::Master)), QStringList{"Acer griseum"});
    data().detach(plantdata::kMasterSchema);
}

TEST_F(MatchLookupTest, TheListShowsTheFirstPageAtOnceAndReadsTheRestWhileIdle)
{
    genus(data(), 1, "Acer");
    for (int i = 0; i < 260; ++i)
        plant(data(), 1, "Acer", "x", QStringLiteral("Zz %1").arg(i, 3, 10, QLatin1Char('0')));
    QWidget window;
    window.resize(600, 400);
    QLineEdit box(&window);
    box.move(20, 300);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    MatchList& list = MatchList::of(&window, clock);
    EXPECT_EQ(&MatchList::of(&window, clock), &list) << "one list for the window";
    QSignalSpy picks(&list, &MatchList::picked);

    list.setFeed(QStringLiteral("H"),
                 std::make_unique<CultivarMatches>(data(), matchKey("zz"), MatchSource::Mine, false));
    list.showAt(&box);
    EXPECT_EQ(list.rows().size(), MatchList::kFirstPage);
    EXPECT_FALSE(list.complete());
    EXPECT_EQ(list.geometry(), QRect(20, 130, 300, 170)) << "directly above the box";
    EXPECT_EQ(list.chosenRow(), 0);
    clock.advance(0);
    EXPECT_TRUE(list.complete());
    EXPECT_EQ(list.rows().size(), 260);
    EXPECT_EQ(list.rows().last().text, QStringLiteral("' Zz 259' (in Acer x)"));

    // Enter picks the chosen row; a new look-up replaces every row.
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0][0].toString(), QStringLiteral("H"));
    EXPECT_EQ(picks[0][1].toInt(), 1);
    list.setRows(QStringLiteral("J"), {MatchRow{QStringLiteral("Acer x"), 1, {}}});
    EXPECT_EQ(list.mode(), QStringLiteral("J"));
    EXPECT_EQ(list.rows().size(), 1);

    // No rows hide the list; so does the focus going elsewhere.
    list.setRows(QStringLiteral("J"), {});
    EXPECT_FALSE(list.isVisible());
    list.setRows(QStringLiteral("J"), {MatchRow{QStringLiteral("Acer x"), 1, {}}});
    list.showAt(&box);
    list.setFocus();
    box.setFocus();
    processEvents();
    EXPECT_FALSE(list.isVisible());
}
