/*
 * Checks fillARTS, which lists the articles linked to a plant and then those linked to its genus
 * as lines of text. A link in artap1 carries a plant number or a genus name; the article gives the
 * title and pages, and its source the kind and code. Both blocks keep their headings when nothing
 * is linked.
 */
#include "photostore/Articles.h"

#include "Support.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::photostore;
using mb::test::OpenedFolders;

namespace {

struct Arts : OpenedFolders {
    Arts()
    {
        add("plants", {{"plantno", 1}, {"genuscd", 1}, {"genus", "Rosa"}});
        add("plants", {{"plantno", 2}, {"genuscd", 2}, {"genus", "Acer"}});
        // One book and one magazine. Source 7, used below, has no row here and so comes out as
        // "(Other)" without a code.
        add("artsourc", {{"bookmagno", 1}, {"bookormag", "B"}, {"abrcode", "RHS"}});
        add("artsourc", {{"bookmagno", 2}, {"bookormag", "M"}, {"abrcode", "GW"}});
    }
    // Returns the record number, which is what the list carries as the key of the article's line.
    qint64 article(int artno, int source, const QString& title, int page = 0, int yy = 0, int mm = 0)
    {
        return add("articles", {{"artno", artno},
                                {"bookmagno", source},
                                {"artde", title},
                                {"pageno", page},
                                {"issueyy", yy},
                                {"issuemm", mm}});
    }
};

QStringList texts(const PickList& l)
{
    QStringList out;
    for (const PickRow& r : l)
        out << r.text;
    return out;
}

} // namespace

TEST(Articles, APlantWithoutArticlesGivesEightLines)
{
    Arts f;
    f.add("artap1", {{"artno", 99}, {"plantno", 2}}); // a missing article
    const PickList l = fillARTS(f.db(), 2);
    EXPECT_EQ(texts(l), (QStringList{QString(100, '-'), "Articles linked to this Plant", QString(30, '-'),
                                     "There are no articles for this plant", QString(100, '-'),
                                     "Articles linked to this Genus", QString(30, '-'),
                                     "There are no articles linked to this Genus"}));
    // Headings and notices have key 0, which sets them apart from lines that stand for an article.
    for (const PickRow& r : l)
        EXPECT_EQ(r.key.toLongLong(), 0);
}

TEST(Articles, LinesNameTheirSourceAndOnlyTheirOwnGenus)
{
    Arts f;
    const qint64 book = f.article(1, 1, "Pruning roses", 12);
    const qint64 mag = f.article(2, 2, "Roses in March", 45, 2019, 3);
    const qint64 other = f.article(3, 7, "Notes");
    const qint64 genus = f.article(4, 1, "All about Rosa", 3);
    f.db().markDeleted("articles", f.article(5, 1, "Gone"));
    f.add("artap1", {{"artno", 1}, {"plantno", 1}});
    f.add("artap1", {{"artno", 2}, {"plantno", 1}});
    f.add("artap1", {{"artno", 3}, {"plantno", 1}});
    f.add("artap1", {{"artno", 5}, {"plantno", 1}});
    // Matched to Rosa with spaces and letter case aside.
    f.add("artap1", {{"artno", 4}, {"genus", " ROSA "}});
    f.add("artap1", {{"artno", 1}, {"genus", "Rosaceae"}}); // another genus that begins the same

    const PickList l = fillARTS(f.db(), 1);
    // Three heading lines, three articles, three heading lines, one article. The deleted article 5
    // and the Rosaceae link add nothing.
    ASSERT_EQ(l.size(), 10);
    // Titles are filled out to 60 places so that the sources line up: 13 letters here, then 14 +
    // 46 and 5 + 55.
    const QString pad = QString(60 - 13, ' ');
    EXPECT_EQ(l[3].text, "Pruning roses" + pad + " (Book) Page:- 12 RHS");
    EXPECT_EQ(l[4].text, "Roses in March" + QString(46, ' ') + " (Magazine) Issue:-2019/ 3  Page   45 GW");
    EXPECT_EQ(l[5].text, "Notes" + QString(55, ' ') + " (Other) ");
    EXPECT_EQ(l[9].text.left(14), "All about Rosa");
    EXPECT_EQ(l[3].key.toLongLong(), book);
    EXPECT_EQ(l[4].key.toLongLong(), mag);
    EXPECT_EQ(l[5].key.toLongLong(), other);
    EXPECT_EQ(l[9].key.toLongLong(), genus);
}
