// Families, genera, species, the big genus' divisions, plants and synonyms.

#include "World.h"

#include <QSet>

#include <cmath>

namespace mb::bench {

namespace {

// A genus name joins one entry from each of the three syllable lists, such as "Cal" + "a" +
// "nthus" = "Calanthus". The lists allow 30 * 8 * 16 = 3,840 combinations, so repeats are to be
// expected and addTaxonomy tells them apart with a number.
const char* const kSyllables1[] = {"Ab",  "Cal", "Dor", "Eri",  "Fal", "Gor", "Hel", "Ix",   "Lor", "Mal",
                                   "Nor", "Os",  "Pet", "Quer", "Rho", "Sal", "Tor", "Ul",   "Ver", "Xan",
                                   "Zel", "Bel", "Car", "Del",  "Gyn", "Lys", "Myr", "Pter", "Sor", "Thal"};
const char* const kSyllables2[] = {"a", "e", "i", "o", "u", "ia", "eo", "y"};
const char* const kSyllables3[] = {"nthus",  "ria",  "lis",   "phyllum", "carpus", "dendron",
                                   "stemon", "cera", "thera", "spora",   "gonum",  "mella",
                                   "nella",  "tris", "cosma", "sia"};
// heightFor compares against six of these codes by their text, so a code respelled here must be
// respelled there too. PEREN, FERN and GRASS have no branch of their own and take its default.
const char* const kGroups[] = {"TREE", "SHRUB", "CONIF", "PEREN", "BULB", "CLIMB", "ANNUAL", "FERN", "GRASS"};
const char* const kCommonNouns[] = {"Bush",  "Tree", "Lily",  "Fern",   "Grass", "Vine", "Daisy", "Bell",
                                    "Thorn", "Wort", "Berry", "Flower", "Pea",   "Sage", "Broom", "Heath"};
const char* const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                               "jul", "aug", "sep", "oct", "nov", "dec"};
// Indexed directly by the subgenus loop in addTaxonomy, which runs to 4; shorten the list and that
// loop reads past its end.
const char* const kSubgenera[] = {"Hymenanthes", "Rhododendron", "Tsutsusi", "Pentanthera"};
// A repeated entry is a weight: pick() takes "DM" and "DC" two times in nine, the others once in
// nine.
const char* const kHeightUnits[] = {"DM", "DC", "DC", "DM", "Dm", "DI", "DF", "QI", "QF"};
const QString kBigGenus = QStringLiteral("Rhododendron");

const QString kTimes = QString(QChar(0x00D7)); // the multiplication sign of hybrid names

// A size range in millimetres with the unit it was entered in.
struct Range {
    // hi == 0 stands for "no range"; sizeValues then leaves the unit out as well.
    int lo = 0, hi = 0;
    QString unit;
};

// Heights that suit the plant type.
Range heightFor(Rng& rnd, const QString& group)
{
    // The top for groups without a branch below, and for an unknown code.
    int top = 1500;
    if (group == QLatin1String("TREE") || group == QLatin1String("CONIF"))
        top = 25000;
    else if (group == QLatin1String("SHRUB") || group == QLatin1String("CLIMB"))
        top = 6000;
    else if (group == QLatin1String("BULB") || group == QLatin1String("ANNUAL"))
        top = 800;
    // Dividing and multiplying by 50 rounds down to a multiple of 50, and the added 50 keeps the
    // result above zero: a draw of 1234 becomes 1200 + 50 = 1250. The result can therefore pass
    // top by 50.
    const int hi = rnd.between(top / 10, top) / 50 * 50 + 50;
    // The lower end is between a quarter and half of hi: 1250 with a divisor of 3 gives 416.
    // Braced values are evaluated left to right, so the divisor is drawn before the unit.
    return {hi / rnd.between(2, 4), hi, QString::fromLatin1(rnd.pick(kHeightUnits))};
}

// The size columns that species rows and plant rows have in common. A default-constructed value
// has no sizes and is written as zeros and null texts.
struct SpeciesSizes {
    Range height, spread, flower;
    QString heightText;
    bool any = false;
};

// Draws height, spread and flower size one after the other. Each may be missing, so even a drawn
// set can turn out empty.
SpeciesSizes sizesFor(Rng& rnd, const QString& group)
{
    SpeciesSizes s;
    // A height in words excludes a height in numbers. About 3% get the text, 78% a range and the
    // rest neither.
    if (rnd.chance(3)) {
        s.heightText = QStringLiteral("About %1 m in twenty years").arg(rnd.between(2, 20));
    } else if (rnd.chance(80)) {
        s.height = heightFor(rnd, group);
    }
    if (rnd.chance(60)) {
        // The spread is 50 to 120% of the height: 1500 with a draw of 8 gives 1200. Without a
        // numeric height the product is 0 and the floor of 100 applies.
        const int hi = std::min(99999, std::max(100, s.height.hi * rnd.between(5, 12) / 10));
        s.spread = {hi / 2, hi, s.height.unit.isEmpty() ? QStringLiteral("DC") : s.height.unit};
    }
    if (rnd.chance(30)) {
        // Multiplying before dividing matters in whole numbers: 100 * 2 / 3 is 66, while 2 / 3
        // first would give 0.
        const int hi = rnd.between(10, 250);
        s.flower = {hi * 2 / 3, hi, rnd.chance(80) ? QStringLiteral("DC") : QStringLiteral("DI")};
    }
    s.any = true;
    return s;
}

QVariantList sizeValues(const SpeciesSizes& s)
{
    // The result has ten values, three per range plus the text, in the order of the columns from
    // height1 to heighttxt. Both the species and the plants field lists rely on that order.
    auto range = [](const Range& r) { return QVariantList{r.lo, r.hi, r.hi ? r.unit : QString()}; };
    return range(s.height) + range(s.spread) + range(s.flower) + QVariantList{s.heightText};
}

QString capitalised(const char* word)
{
    QString s = QString::fromLatin1(word);
    // Needs a word of at least one character, as the first one is accessed unchecked.
    s[0] = s[0].toUpper();
    return s;
}

} // namespace

// Works from the general to the particular: families, then genera with their species and
// divisions, then the choice of genus and species for all plants, then synonyms, and the plant
// rows last. The order matters, because a plant row needs its species' sizes and the final synonym
// flags. Names, groups and assignments are also left in World for the parts that run later. All
// draws come from one sequence, so a draw added or removed shifts the values after it.
void addTaxonomy(World& w)
{
    Rng rnd(629);
    const Sizes& n = w.n;

    Inserter families(w.d, "families", {"family", "famno", "ucode"});
    // The running number makes the name unique. It is added after the cut to 16 characters, so the
    // cut can't remove it.
    for (int f = 1; f <= n.families; ++f)
        families.row({QStringLiteral("%1%2aceae").arg(rnd.pick(kSyllables1), rnd.pick(kSyllables3)).left(16) +
                          QString::number(f),
                      f, f % 25 == 0 ? "I" : "U"});
    // counted() copies the row count at the time of the call, so it has to follow the last row of
    // its table.
    w.counted(families);

    // Genus names: the big genus first, then made-up names from syllables, unique.
    QSet<QString> taken{kBigGenus.toUpper()};
    w.genusNames << kBigGenus;
    // Names are compared in upper case. A repeat gets the current list size as a suffix:
    // "Calanthus" drawn again when 120 names exist becomes "Calanthus120". The list grows with
    // each pass and syllables hold no digits, so the suffixed name is new.
    while (w.genusNames.size() < n.genera) {
        QString g =
            QString::fromLatin1(rnd.pick(kSyllables1)) + rnd.pick(kSyllables2) + rnd.pick(kSyllables3);
        if (taken.contains(g.toUpper()))
            g += QString::number(w.genusNames.size());
        taken.insert(g.toUpper());
        w.genusNames << g;
    }

    Inserter genera(w.d, "gendata",
                    {"genuscd", "genus", "hybridg", "familycd", "comname", "genusrem", "culture",
                     "proponotes", "pestdiseas"});
    // The last ten columns must stay in the order sizeValues returns them.
    Inserter species(w.d, "specdata",
                     {"genuscd", "speciescd", "species", "hybridsp", "group", "divcd", "spknowledg",
                      "height1", "height2", "heightuom", "spread1", "spread2", "spreaduom", "flowersiz1",
                      "flowersiz2", "flsizeuom", "heighttxt"});
    Inserter divisions(w.d, "genstru", {"genuscd", "soncd", "dadcd", "divdesc", "abrdesc", "seq"});
    // Holds just the species whose sizes were drawn; a missing key later means that a plant has
    // nothing to take over.
    QHash<qint64, SpeciesSizes> speciesSizes;
    QHash<qint64, int> speciesDivision;
    // Sized before the loop because the entries are then reached by index, at genus code - 1.
    w.speciesNames.resize(n.genera);
    w.genusGroup.resize(n.genera);
    w.plantsOfGenus.resize(n.genera);
    for (int g = 1; g <= n.genera; ++g) {
        // The big genus has code 1 because its name was put into genusNames first.
        const bool big = g == 1;
        const QString group = big ? QStringLiteral("SHRUB") : QString::fromLatin1(rnd.pick(kGroups));
        w.genusGroup[g - 1] = group;
        // The big genus gets no mark and uses up no draws here; the others get one of the two
        // marks in about 1% of cases each.
        const QString mark = big             ? QString()
                             : rnd.chance(1) ? kTimes
                             : rnd.chance(1) ? QStringLiteral("+")
                                             : QString();
        // One draw decides whether a genus has remarks at all; the three further note columns are
        // drawn only when it does. The text column uses U plus a family number padded with blanks
        // to three places, so family 7 reads "U  7".
        const bool notes = big || rnd.chance(20);
        genera.row({g, w.genusNames[g - 1], mark,
                    rnd.chance(95) ? QStringLiteral("U%1").arg(rnd.between(1, n.families), 3) : QString(),
                    rnd.chance(35) ? QStringLiteral("%1 %2").arg(rnd.pick(kWordsA), rnd.pick(kCommonNouns))
                                   : QString(),
                    notes ? noteText(rnd, n.sources, rnd.between(1, 4)) : QString(),
                    notes && rnd.chance(60) ? noteText(rnd, n.sources, rnd.between(1, 3)) : QString(),
                    notes && rnd.chance(50) ? noteText(rnd, n.sources, rnd.between(1, 2)) : QString(),
                    notes && rnd.chance(40) ? noteText(rnd, n.sources, 1) : QString()});

        const int count = big ? n.bigGenusSpecies : n.speciesPerGenus;
        // Code 1 is a row without an epithet, used by plants that name no species. Real species
        // therefore start at code 2.
        species.row({g, 1, QString(), QString(), group, 0, QString(), 0, 0, QString(), 0, 0, QString(), 0, 0,
                     QString(), QString()});
        // The big genus: four subgenera, three sections each, two subsections each;
        // their codes follow the species codes, as a genus' codes share one space.
        QVector<int> tree;
        if (big) {
            // Species occupy 2 to count + 1, so the divisions start right after them: with 100
            // species, at 102. The tree takes 4 * (1 + 3 * (1 + 2)) = 40 codes.
            int code = count + 2;
            int epithet = 0;
            for (int l1 = 0; l1 < 4; ++l1) {
                // Codes are given depth first, a parent before its children. Starting at 102, the
                // first subgenus is 102, its first section 103 with subsections 104 and 105, the
                // next section 106, and the second subgenus 112. The third column holds the
                // parent's code, 0 at the top.
                const int c1 = code++;
                tree << c1;
                divisions.row({g, c1, 0, QStringLiteral("Subgenus %1").arg(kSubgenera[l1]),
                               QString::fromLatin1(kSubgenera[l1]).left(3), l1 + 1});
                for (int l2 = 0; l2 < 3; ++l2) {
                    const int c2 = code++;
                    tree << c2;
                    // Sections and subsections draw on one running index. They use 36 of the 50
                    // entries, so none is taken twice.
                    const char* e2 = kEpithets[epithet++ % 50];
                    divisions.row({g, c2, c1, QStringLiteral("Section %1").arg(capitalised(e2)),
                                   capitalised(e2).left(4), l2 + 1});
                    for (int l3 = 0; l3 < 2; ++l3) {
                        const int c3 = code++;
                        tree << c3;
                        const char* e3 = kEpithets[epithet++ % 50];
                        divisions.row({g, c3, c2, QStringLiteral("Subsection %1").arg(capitalised(e3)),
                                       capitalised(e3).left(4), l3 + 1});
                    }
                }
            }
            w.divisionCodes = tree;
        }
        // A random start keeps genera from all beginning with the same epithet.
        const int first = rnd.below(50);
        for (int s = 0; s < count; ++s) {
            const int code = s + 2;
            // 7 and 50 have no common factor, so the steps reach all 50 entries before one comes
            // round again; a genus with more species than that repeats epithets. From 48 the
            // sequence goes 48, 5, 12.
            const QString epithet = QString::fromLatin1(kEpithets[(first + s * 7) % 50]);
            w.speciesNames[g - 1] << epithet;
            // In the big genus, species whose code divides by 8 stay without a division; the
            // others hang from a random node at any of the three levels. In other genera the value
            // is 0 and tree, which is empty there, isn't touched.
            const int division = big && code % 8 ? tree[rnd.below(int(tree.size()))] : 0;
            speciesDivision.insert(World::key(g, code), division);
            SpeciesSizes sizes;
            if (rnd.chance(33)) {
                sizes = sizesFor(rnd, group);
                speciesSizes.insert(World::key(g, code), sizes);
            }
            // Seven leading values and the ten from sizeValues make up the 17 species columns.
            species.row(
                QVariantList{g, code, epithet, rnd.chance(2) ? kTimes : QString(), group, division,
                             rnd.chance(12) ? noteText(rnd, n.sources, rnd.between(1, 3)) : QString()} +
                sizeValues(sizes));
        }
        // Every division has its notes row under its own code.
        for (const int code : tree)
            species.row({g, code, QString(), QString(), group, 0, noteText(rnd, n.sources, rnd.between(1, 2)),
                         0, 0, QString(), 0, 0, QString(), 0, 0, QString(), QString()});
    }
    w.counted(genera);
    w.counted(species);
    w.counted(divisions);

    // Which genus, species and division each plant takes. Genera are uneven:
    // low numbers hold more plants, as big genera do; the big genus holds a
    // fixed share, spread through the numbers.
    w.plantGenus.resize(n.plants + 1);
    // One slot more than there are plants, so that a plant number is its own index; slot 0 stays
    // unused.
    w.plantSpecies.resize(n.plants + 1);
    w.plantDiv.resize(n.plants + 1);
    // With 100,000 plants and 5,000 for the big genus, plants 20, 40, 60 and so on belong to it.
    // The inner max avoids a division by zero, the outer one a step of 0 when the share exceeds
    // the number of plants.
    const int step = std::max(1, n.plants / std::max(1, n.bigGenus));
    for (int p = 1; p <= n.plants; ++p) {
        int g = 0, s = 0, div = 0;
        // The second test stops the surplus that rounding leaves: 10 plants with a share of 4 give
        // a step of 2, and plant 10 would be the fifth.
        if (p % step == 0 && p / step <= n.bigGenus) {
            g = 1;
            if (rnd.chance(85)) {
                s = rnd.between(2, n.bigGenusSpecies + 1);
                div = speciesDivision.value(World::key(g, s));
            } else if (rnd.chance(50)) {
                div = w.divisionCodes[rnd.below(int(w.divisionCodes.size()))];
                s = div; // a plant without a species hangs from its division by that code
            } else {
                s = 1;
            }
        } else {
            // Squaring pushes the draw towards 0: with 1,002 genera, 0.5 gives 2 + 250 = 252, so
            // half of these plants fall in the first quarter. unit() can return exactly 1, which
            // gives the last genus and is still in range. There must be at least two genera.
            g = 2 + int(std::pow(rnd.unit(), 2.0) * (n.genera - 2));
            s = rnd.chance(4) ? 1 : rnd.between(2, n.speciesPerGenus + 1);
        }
        w.plantGenus[p] = g;
        w.plantSpecies[p] = s;
        w.plantDiv[p] = div;
        w.plantsOfGenus[g - 1] << p;
        w.plantsOfSpecies[World::key(g, s)] << p;
    }

    // Synonyms: another plant of the genus, or a typed name.
    Inserter synonyms(w.d, "synonyms", {"plantno", "synplantno", "synplname"});
    // Marks plants that were named as a synonym of another. A choice can fall on a lower or a
    // higher number, so the flags are final only when this loop has ended.
    QVector<bool> isSynonym(n.plants + 1);
    for (int p = 1; p <= n.plants; ++p) {
        if (rnd.chance(1)) {
            synonyms.row(
                {p, 0,
                 QStringLiteral("%1 %2 '%3'")
                     .arg(w.genusNames[w.plantGenus[p] - 1], rnd.pick(kEpithets), rnd.pick(kWordsB))});
        } else if (rnd.below(200) == 0) {
            // The list includes p itself, so a draw can hit it; then no row is written. A plant
            // already marked as a synonym gets no linked synonym of its own.
            const QVector<int>& same = w.plantsOfGenus[w.plantGenus[p] - 1];
            const int q = same[rnd.below(int(same.size()))];
            if (q != p && !isSynonym[p]) {
                synonyms.row({p, q, QString()});
                isSynonym[q] = true;
            }
        }
    }
    w.counted(synonyms);

    // Values are matched to fields by position: 17 here, 12 months, 10 sizes and 16 others. A
    // field added here needs its value at the same place in the row below.
    QStringList fields{"plantno",    "genuscd",    "speciescd", "divcd",      "genus",    "species",
                       "subspecies", "sspcode",    "cultivar",  "collector",  "coauflag", "comname",
                       "colour",     "leafcolour", "group",     "flowerfrom", "flowerto"};
    for (const char* m : kMonths)
        fields << QStringLiteral("flower%1").arg(m);
    fields << QStringList{"height1",    "height2",    "heightuom",  "spread1",   "spread2",   "spreaduom",
                          "flowersiz1", "flowersiz2", "flsizeuom",  "heighttxt", "agm",       "aas",
                          "pbr",        "doublefl",   "variegated", "male",      "female",    "fruit",
                          "dwarf",      "fragrant",   "cutflower",  "synonym",   "pknowledg", "labeldata",
                          "webaddr",    "lastupdate"};
    Inserter plants(w.d, "plants", fields);
    for (int p = 1; p <= n.plants; ++p) {
        const int g = w.plantGenus[p];
        const int s = w.plantSpecies[p];
        const QString group = w.genusGroup[g - 1];
        // Epithets start at species code 2, hence s - 2. Code 1 and the division codes, which lie
        // beyond the species, give an empty name.
        const QString speciesName =
            s >= 2 && s - 2 < w.speciesNames[g - 1].size() ? w.speciesNames[g - 1][s - 2] : QString();
        // A tenth are species only; a plant without a species always has a cultivar.
        const bool speciesOnly = !speciesName.isEmpty() && rnd.chance(10);
        const QString cultivar =
            speciesOnly ? QString() : QStringLiteral("%1 %2").arg(rnd.pick(kWordsA), rnd.pick(kWordsB));
        QString subspecies, sspcode;
        if (rnd.chance(4)) {
            // below(5) can't reach the string's closing zero. T joins two words without a blank, G
            // takes one word, and the other three letters take an epithet.
            sspcode = QString(QLatin1Char("SVFTG"[rnd.below(5)]));
            subspecies = sspcode == QLatin1String("T")
                             ? QStringLiteral("%1%2").arg(rnd.pick(kWordsA), rnd.pick(kWordsB))
                         : sspcode == QLatin1String("G") ? QStringLiteral("%1").arg(rnd.pick(kWordsB))
                                                         : QString::fromLatin1(rnd.pick(kEpithets));
        }
        // Drawn once and used for two columns, so the collector's number and its flag are filled
        // together or not at all.
        const bool collected = rnd.chance(1);
        const int from = rnd.between(1, 12);
        const int length = rnd.between(1, 4);
        QVariantList v{p,
                       g,
                       s,
                       w.plantDiv[p],
                       w.genusNames[g - 1],
                       speciesName,
                       subspecies,
                       sspcode,
                       cultivar,
                       collected ? QStringLiteral("KR %1").arg(rnd.between(100, 9999)) : QString(),
                       collected ? QStringLiteral("C") : QString(),
                       rnd.chance(10) ? QStringLiteral("%1 %2").arg(rnd.pick(kWordsA), rnd.pick(kCommonNouns))
                                      : QString(),
                       rnd.below(3) ? QString::fromLatin1(rnd.pick(kWordsA)) : QString(),
                       rnd.chance(10) ? QString::fromLatin1(rnd.pick(kWordsA)) : QString(),
                       group,
                       from,
                       (from + length - 2) % 12 + 1};
        // Counts months from the start of flowering, round the turn of the year; adding 12 keeps
        // the remainder from going negative. From 11 with length 4, January gives 2 and is set,
        // March gives 4 and isn't; flowerto above is (11 + 4 - 2) % 12 + 1 = 2, February.
        for (int m = 1; m <= 12; ++m)
            v << (((m - from + 12) % 12) < length);
        // Sizes: the species' own (species level), or the plant's own, or none.
        const auto known = speciesSizes.constFind(World::key(g, s));
        SpeciesSizes sizes;
        // Plants of a species with known sizes copy them half of the time. The rest, like plants
        // of other species, may draw their own.
        if (known != speciesSizes.constEnd() && rnd.chance(50))
            sizes = *known;
        else if (rnd.chance(35))
            sizes = sizesFor(rnd, group);
        v << sizeValues(sizes);
        v << QVariantList{
            rnd.chance(3),
            rnd.chance(1) ? (rnd.chance(50) ? QStringLiteral("A") : QStringLiteral("G")) : QString(),
            rnd.chance(5),
            rnd.chance(5),
            rnd.chance(4),
            rnd.chance(1),
            rnd.chance(1),
            rnd.chance(3),
            rnd.chance(3),
            rnd.chance(5),
            rnd.chance(3),
            isSynonym[p],
            rnd.chance(5) ? noteText(rnd, n.sources, rnd.between(1, 3)) : QString(),
            rnd.chance(2) ? QStringLiteral("%1\r%2").arg(w.genusNames[g - 1], cultivar) : QString(),
            rnd.chance(1) ? QStringLiteral("https://www.example.org/plants/%1").arg(p) : QString(),
            dateText(rnd.date(2015, 2024))};
        plants.row(v);
    }
    w.counted(plants);
}

} // namespace mb::bench
