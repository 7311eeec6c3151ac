// Sources, articles and their links, and genus notes on culture groups and
// care activities. Genus, species, division and plant notes are written with
// their rows.

#include "World.h"

namespace mb::bench {

namespace {

const char* const kTopics[] = {"Growing",  "Pruning",   "Propagating",   "Feeding",
                               "Choosing", "Repotting", "Protecting",    "Training",
                               "Planting", "Watering",  "Overwintering", "Showing"};
// A magazine source takes its title by number, b % 5: source 7 gives 2, the third name here.
// Sources 2 and 7 can therefore share a title, and the author and abrcode still tell them apart.
const char* const kMagazines[] = {"The Bonsai Bench Quarterly", "Garden Answers Monthly",
                                  "The Plantsman's Journal", "Alpine Garden Review", "Woodland Garden News"};

} // namespace

// Writes sources first, then articles that point at them, then the genus notes. The genus names
// and each genus's plant list in w must be filled beforehand, and the conds table must hold its
// rows, because the groups are read back from the database.
void addNotes(World& w)
{
    Rng rnd(9);
    const Sizes& n = w.n;
    Inserter sources(w.d, "artsourc", {"bookmagno", "bookormag", "author", "title", "abrcode"});
    // Indexed by source number, which starts at 1, so slot 0 stays unused. The article loop reads
    // it to decide whether an issue year and month make sense.
    QVector<bool> magazine(n.sources + 1);
    for (int b = 1; b <= n.sources; ++b) {
        // Ten equal draws: 0 to 5 make a "B" source, 6 to 8 an "M" and 9 an "O".
        const int kind = rnd.below(10);
        magazine[b] = kind >= 6 && kind < 9;
        const QString author = QStringLiteral("%1 %2").arg(rnd.pick(kFirstNames), rnd.pick(kSurnames));
        QString title;
        if (magazine[b])
            title = QString::fromLatin1(kMagazines[b % std::size(kMagazines)]);
        else
            title = QStringLiteral("%1 %2 in the %3 Garden")
                        .arg(rnd.pick(kTopics), w.genusNames[rnd.below(int(w.genusNames.size()))],
                             rnd.pick(kWordsA));
        // The abrcode is two capital letters of the author plus the source number, so source 7 by
        // a "Mary" becomes "MA7". The number keeps codes apart when authors start alike.
        sources.row({b,
                     kind < 6      ? "B"
                     : magazine[b] ? "M"
                                   : "O",
                     author, title.left(60), QStringLiteral("%1%2").arg(author.left(2).toUpper()).arg(b)});
    }
    w.counted(sources);

    Inserter articles(w.d, "articles",
                      {"artno", "bookmagno", "artde", "issueyy", "issuemm", "pageno", "artnotes"});
    Inserter links(w.d, "artap1", {"artno", "plantno", "genus"});
    for (int a = 1; a <= n.articles; ++a) {
        const int b = rnd.between(1, n.sources);
        // Articles keep to the first 200 genera, or to all of them when there are fewer. g counts
        // from 1 while the lists in w count from 0, hence g - 1 below.
        const int g = 1 + rnd.below(std::min(200, n.genera));
        const QString genus = w.genusNames[g - 1];
        articles.row({a, b, QStringLiteral("%1 %2").arg(rnd.pick(kTopics), genus).left(60),
                      magazine[b] ? rnd.between(1995, 2024) : 0, magazine[b] ? rnd.between(1, 12) : 0,
                      rnd.between(1, 300), rnd.chance(60) ? noteText(rnd, 0, rnd.between(1, 3)) : QString()});
        // The article is about a genus, and some of its plants.
        if (rnd.chance(70))
            links.row({a, 0, genus});
        // A link row names either a genus with plant 0, or a plant with an empty genus.
        const QVector<int>& plants = w.plantsOfGenus[g - 1];
        // For a genus without plants both bounds are 0, so the loop is skipped and the draw from
        // an empty list never happens. With two plants it makes one or two links, and with ten at
        // most four.
        for (int i = rnd.between(plants.isEmpty() ? 0 : 1, std::min(4, int(plants.size()))); i > 0; --i)
            links.row({a, plants[rnd.below(int(plants.size()))], QString()});
    }
    w.counted(articles);
    w.counted(links);

    // At most one row per genus and group or activity, and none with empty notes.
    Inserter condNotes(w.d, "conddata", {"genuscd", "condcd", "cultnotes"});
    Inserter careNotes(w.d, "cultdata", {"genuscd", "culturecd", "cultnotes"});
    const auto groups = w.d.rows(QStringLiteral("SELECT condcd FROM conds ORDER BY seq"));
    const QString activities = QString::fromLatin1(kCareCodes);
    // Genus 1 gets a note for every group and every activity, so one genus is fully covered; the
    // others get each with a 10% chance. With 101 genera and 10 groups that is 10 rows plus about
    // 100.
    for (int g = 1; g <= n.genera; ++g) {
        for (const auto& c : groups)
            if (g == 1 || rnd.chance(10))
                condNotes.row({g, c[0].toString(), noteText(rnd, n.sources, rnd.between(1, 3))});
        for (const QChar a : activities)
            if (g == 1 || rnd.chance(10))
                careNotes.row({g, QString(a), noteText(rnd, n.sources, rnd.between(1, 2))});
    }
    w.counted(condNotes);
    w.counted(careNotes);
}

} // namespace mb::bench
