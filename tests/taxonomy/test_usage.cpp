/*
 * Checks the list of places where one plant is used, over a small garden database planted afresh
 * for every test. The fixture stores the plant, a gardener with two areas, and three articles in
 * sources of different kinds; a test then adds the garden, photo or article links that tie plant 1
 * to them. Filling a UsageList turns those links into rows, and the expectations compare the row
 * texts, the record keys behind them and the flags for the kinds found.
 */
#include "taxonomy/Usage.h"

#include "TaxonomyFixture.h"

namespace mb::taxonomy {
namespace {

class UsageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.plant(1, 10, "Acer", 2, "palmatum", {{"comname", "Maple"}});
        g.f.add("gardener", {{"grno", 1}, {"firstname", " Ann "}, {"surname", "Gale"}});
        g.f.add("gnareas", {{"grno", 1}, {"gnareacd", 3}, {"areadesc", "Front bed"}});
        g.f.add("gnareas", {{"grno", 1}, {"gnareacd", 4}, {"areadesc", "Pots"}});
        g.f.add("artsourc",
                {{"bookmagno", 1}, {"bookormag", "B"}, {"author", "Vertrees"}, {"title", "Maples"}});
        g.f.add("artsourc", {{"bookmagno", 2}, {"bookormag", "M"}, {"title", "Gardens"}});
        // Kind X is neither B nor M, so article 3, which lies in this source, gives the ERROR row
        // in PhotosAndArticlesByKind.
        g.f.add("artsourc", {{"bookmagno", 3}, {"bookormag", "X"}});
        g.f.add("articles", {{"artno", 1}, {"bookmagno", 1}, {"artde", "Cultivars"}});
        g.f.add("articles", {{"artno", 2},
                             {"bookmagno", 2},
                             {"artde", "Autumn"},
                             {"issueyy", 2020},
                             {"issuemm", 9},
                             {"pageno", 12}});
        g.f.add("articles", {{"artno", 3}, {"bookmagno", 3}});
    }

    UsagePlant plant() const { return {1, "Acer", "Maple"}; }
    QStringList texts(const UsageList& l) const
    {
        QStringList out;
        for (const UsageRow& r : l.rows())
            out << r.text;
        return out;
    }

    test::Garden g;
};

TEST_F(UsageTest, APlantUsedNowhereShowsNoneAndRaisesNoFlag)
{
    UsageList l(g.db(), g.s().initno);
    l.fillAll(plant());
    EXPECT_EQ(texts(l), QStringList{"None"});
    EXPECT_EQ(l.rows()[0].key1, g.s().initno);
    EXPECT_FALSE(l.flags().hasgard || l.flags().hasepics || l.flags().haslpics || l.flags().hasarts);
}

TEST_F(UsageTest, GroupsAreSeparatedAndAnEmptyLastGroupLeavesASeparator)
{
    g.f.add("gardens", {{"plantno", 1}, {"grno", 1}, {"gnareacd", 4}, {"qty", 12}});
    // Area 3 goes in second and is expected second, so the rows follow neither the area code nor
    // the area description.
    g.f.add("gardens", {{"plantno", 1}, {"grno", 1}, {"gnareacd", 3}, {"qty", 1}});
    UsageList l(g.db(), g.s().initno);
    l.fillAll(plant());
    const QString sep(77, '-');
    // Quantities are right-aligned in four places, and the first name stored as " Ann " comes out
    // without its blanks.
    EXPECT_EQ(texts(l), (QStringList{"  12 of these plants in garden area Ann GalePots",
                                     "   1 of these plants in garden area Ann GaleFront bed", sep}));
    EXPECT_EQ(l.rows()[0].key2, 4);
    EXPECT_TRUE(l.flags().hasgard);

    // "Photos" alone: None, though the areas were listed before.
    l.fillPhotos(plant());
    EXPECT_EQ(texts(l), QStringList{"None"});
    l.fillGardens(plant());
    EXPECT_EQ(l.rows().size(), 2);
}

TEST_F(UsageTest, PhotosAndArticlesByKind)
{
    g.f.add("picheads", {{"picno", 5}, {"picfname", "maple"}, {"phototitle", "Autumn "}, {"oleflag", "E"}});
    g.f.add("picheads", {{"picno", 6}, {"picfname", "clip"}, {"oleflag", "M"}});
    // Picture 6 is linked before picture 5, yet 5 must be listed first: the order of the plantpic
    // rows does not decide it.
    g.f.add("plantpic", {{"plantno", 1}, {"picno", 6}});
    g.f.add("plantpic", {{"plantno", 1}, {"picno", 5}});
    g.f.add("artap1", {{"artno", 1}, {"plantno", 1}});
    // An article reaches the plant by number, by genus or by common name: ACER matches Acer and
    // maple matches Maple, whatever the case.
    g.f.add("artap1", {{"artno", 2}, {"genus", "ACER"}});
    g.f.add("artap1", {{"artno", 3}, {"genus", "maple"}});
    UsageList l(g.db(), g.s().initno);
    l.fillAll(plant());
    EXPECT_EQ(texts(l), (QStringList{"Photo Ref maple Autumn (Embedded)", "Photo Ref clip  (Linked)",
                                     QString(77, '-'), "Article Ref BOOK      Cultivars Vertrees Maples",
                                     "Article Ref MAGAZINE  Autumn Gardens Issue 2020- 9 Page   12",
                                     "ERROR       Not coded for this event"}));
    EXPECT_TRUE(l.flags().hasepics);
    EXPECT_FALSE(l.flags().haslpics); // a video is no photo file
    EXPECT_TRUE(l.flags().hasarts);
    // Rows 0 and 1 are photos and row 2 is the separator, so the first article is row 3 and its
    // key1 is artno 1.
    EXPECT_EQ(l.rows()[3].key1, 1);
    EXPECT_EQ(l.rows()[3].kind, UsageRow::Kind::Article);
}

} // namespace
} // namespace mb::taxonomy
