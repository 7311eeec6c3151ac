// Writes the benchmark database: a database folder of 100,000 plants, 50,000
// photo records and 20,000 specimens, with their genera, species, gardeners,
// garden areas and placements, and a program folder beside it. Rows go in one
// transaction through one prepared statement per table.
//
//   mb_make_bench_db [--force] [--plants N] [--photos N] [--specimens N] FOLDER
//
// FOLDER receives marrowby.sqlite and program/system.sqlite.

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Seed.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <random>

using namespace mb;

namespace {

struct Sizes {
    int plants = 100000;
    int photos = 50000;
    int specimens = 20000;
    int genera = 2000;
    int speciesPerGenus = 10;
    int gardeners = 20;
    int areasPerGardener = 25;
    int folders = 50;
};

const char* const kEpithets[] = {
    "alba",        "rubra",        "japonica",   "chinensis",    "sinensis",    "officinalis", "vulgaris",
    "montana",     "sylvestris",   "orientalis", "occidentalis", "grandiflora", "parviflora",  "macrophylla",
    "microphylla", "angustifolia", "latifolia",  "nana",         "pendula",     "repens",      "glauca",
    "aurea",       "elegans",      "speciosa",   "lutea",        "purpurea",    "nigra",       "virginiana",
    "canadensis",  "europaea",     "alpina",     "arborea",      "fruticosa",   "maritima",    "palustris",
    "tomentosa",   "hirsuta",      "variegata",  "coccinea",     "caerulea",    "odorata",     "procumbens",
    "compacta",    "gigantea",     "humilis",    "imperialis",   "lanata",      "mollis",      "pumila",
    "sempervirens"};
const char* const kWordsA[] = {
    "Amber", "Autumn", "Blue",   "Coral",  "Crimson", "Emerald", "Golden", "Ivory", "Midnight", "Morning",
    "Ruby",  "Silver", "Summer", "Velvet", "Winter",  "Scarlet", "Snow",   "Royal", "Little",   "Grand",
    "Dark",  "Bright", "Pale",   "Wild",   "Sweet",   "Early",   "Late",   "Lady",  "Moon",     "Sun",
    "Star",  "Fire",   "Rose",   "Lemon",  "Purple",  "Pink",    "White",  "Black", "Copper",   "Jade"};
const char* const kWordsB[] = {"Cascade", "Dawn",      "Dream",   "Flame",    "Glow",   "Lace",    "Mist",
                               "Spire",   "Star",      "Whisper", "Beauty",   "Charm",  "Delight", "Giant",
                               "Gem",     "Queen",     "King",    "Princess", "Sunset", "Sunrise", "Surprise",
                               "Wonder",  "Splendour", "Jewel",   "Fountain", "Ribbon", "Velvet",  "Heart",
                               "Pearl",   "Cloud",     "Haze",    "Blush",    "Frost",  "Bells",   "Candle",
                               "Carpet",  "Crown",     "Fairy",   "Garnet",   "Harmony"};
const char* const kSyllables1[] = {"Ab",  "Cal", "Dor", "Eri",  "Fal", "Gor", "Hel", "Ix",   "Lor", "Mal",
                                   "Nor", "Os",  "Pet", "Quer", "Rho", "Sal", "Tor", "Ul",   "Ver", "Xan",
                                   "Zel", "Bel", "Car", "Del",  "Gyn", "Lys", "Myr", "Pter", "Sor", "Thal"};
const char* const kSyllables2[] = {"a", "e", "i", "o", "u", "ia", "eo", "y"};
const char* const kSyllables3[] = {"nthus",  "ria",  "lis",   "phyllum", "carpus", "dendron",
                                   "stemon", "cera", "thera", "spora",   "gonum",  "mella",
                                   "nella",  "tris", "cosma", "sia"};
const char* const kGroups[] = {"TREE", "SHRUB", "CONIF", "PEREN", "BULB", "CLIMB", "ANNUAL", "FERN", "GRASS"};

template <typename T, size_t N>
const char* pick(std::mt19937& rnd, const T (&list)[N])
{
    return list[rnd() % N];
}

int usage()
{
    std::fprintf(stderr,
                 "usage: mb_make_bench_db [--force] [--plants N] [--photos N] [--specimens N] FOLDER\n");
    return 2;
}

// Inserts through one prepared statement that is bound and run once per row.
class Inserter {
public:
    Inserter(const db::Database& db, const QString& table, const QStringList& fields)
        : st_(db.prepare(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                             .arg(table, fields.join(QStringLiteral("\",\"")),
                                  QStringList(fields.size(), QStringLiteral("?")).join(','))))
    {
    }
    void row(const QVariantList& values)
    {
        st_.bindAll(values);
        st_.run();
        st_.reset();
        ++count_;
    }
    int count() const { return count_; }

private:
    db::Statement st_;
    int count_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Sizes n;
    bool force = false;
    QString folder;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        auto number = [&](int& into) {
            bool ok = false;
            into = i + 1 < args.size() ? args[++i].toInt(&ok) : 0;
            return ok && into >= 0;
        };
        const QString& a = args[i];
        if (a == QLatin1String("--force"))
            force = true;
        else if (a == QLatin1String("--plants")) {
            if (!number(n.plants))
                return usage();
        } else if (a == QLatin1String("--photos")) {
            if (!number(n.photos))
                return usage();
        } else if (a == QLatin1String("--specimens")) {
            if (!number(n.specimens))
                return usage();
        } else if (a.startsWith('-') || !folder.isEmpty())
            return usage();
        else
            folder = a;
    }
    if (folder.isEmpty())
        return usage();

    const QString programFolder = QDir(folder).filePath(QStringLiteral("program"));
    const QString dataFile = QDir(folder).filePath(QString::fromLatin1(kDataFileName));
    const QString systemFile = QDir(programFolder).filePath(QString::fromLatin1(kSystemFileName));
    if (QFileInfo::exists(dataFile) && !force) {
        std::fprintf(stderr, "%s exists; give --force to make it again\n", qPrintable(dataFile));
        return 1;
    }
    QDir().mkpath(programFolder);
    for (const QString& f : {dataFile, systemFile})
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(f + QLatin1String(suffix));

    QElapsedTimer timer;
    timer.start();
    try {
        auto system = db::Database::open(systemFile, db::Location::Program, {.create = true});
        db::loadSeedFolder(*system, db::kSystemSeed);
        auto d = db::Database::open(dataFile, db::Location::User, {.create = true});
        std::mt19937 rnd(629);
        db::Transaction tx(*d);
        db::loadSeedFolder(*d, db::kNewDatabaseSeed);

        // Families and genera: made-up names built from syllables, unique.
        Inserter families(*d, "families", {"family", "famno", "ucode"});
        const int familyCount = 150;
        for (int f = 1; f <= familyCount; ++f)
            families.row(
                {QStringLiteral("%1%2aceae").arg(pick(rnd, kSyllables1), pick(rnd, kSyllables3)).left(17) +
                     QString::number(f),
                 f, "U"});
        Inserter genera(*d, "gendata", {"genuscd", "genus", "familycd", "comname"});
        Inserter species(*d, "specdata", {"genuscd", "speciescd", "species", "group"});
        QStringList genusNames;
        QSet<QString> taken;
        while (genusNames.size() < n.genera) {
            QString g =
                QString::fromLatin1(pick(rnd, kSyllables1)) + pick(rnd, kSyllables2) + pick(rnd, kSyllables3);
            if (taken.contains(g))
                g += QString::number(genusNames.size());
            taken.insert(g);
            genusNames << g;
        }
        QVector<QStringList> speciesNames(n.genera);
        QVector<QString> groups(n.genera);
        for (int g = 0; g < n.genera; ++g) {
            const int famno = int(rnd() % familyCount) + 1;
            groups[g] = QString::fromLatin1(pick(rnd, kGroups));
            genera.row({g + 1, genusNames[g], QStringLiteral("U%1").arg(famno, 3), QString()});
            species.row({g + 1, 1, QString(), groups[g]});
            const int first = int(rnd() % std::size(kEpithets));
            for (int s = 0; s < n.speciesPerGenus; ++s) {
                const QString epithet =
                    QString::fromLatin1(kEpithets[(first + s * 7) % std::size(kEpithets)]);
                speciesNames[g] << epithet;
                species.row({g + 1, s + 2, epithet, groups[g]});
            }
        }

        // Plants: genus, species and a cultivar of two words; a tenth are species only.
        Inserter plants(*d, "plants",
                        {"plantno", "genuscd", "speciescd", "genus", "species", "cultivar", "colour", "group",
                         "flowerfrom", "flowerto", "lastupdate"});
        QVector<int> plantGenus(n.plants + 1);
        for (int p = 1; p <= n.plants; ++p) {
            // Genera are uneven: low numbers hold more plants, as big genera do.
            const int g = int(std::pow(double(rnd()) / rnd.max(), 2.0) * (n.genera - 1));
            const int s = int(rnd() % n.speciesPerGenus);
            const bool speciesOnly = rnd() % 10 == 0;
            const QString cultivar =
                speciesOnly ? QString() : QStringLiteral("%1 %2").arg(pick(rnd, kWordsA), pick(rnd, kWordsB));
            const int from = int(rnd() % 12) + 1;
            plants.row({p, g + 1, s + 2, genusNames[g], speciesNames[g][s], cultivar,
                        rnd() % 3 ? QString::fromLatin1(pick(rnd, kWordsA)) : QString(), groups[g], from,
                        from % 12 + 1, "2024-01-01"});
            plantGenus[p] = g;
        }

        // Gardeners, suppliers and garden areas, each gardener's list under two headings.
        Inserter gardener(*d, "gardener",
                          {"grno", "firstname", "surname", "addr3", "addr4", "maingr", "profilecd"});
        Inserter areas(*d, "gnareas", {"grno", "gnareacd", "areadesc", "seq", "sectioner"});
        for (int g = 0; g < n.gardeners; ++g) {
            const int grno = 20 + g;
            gardener.row({grno, QStringLiteral("Gardener %1").arg(g + 1),
                          QStringLiteral("Surname%1").arg(g + 1), "Town", "England", g == 0, "G"});
            for (int a = 1; a <= n.areasPerGardener; ++a) {
                const bool heading = a == 1 || a == n.areasPerGardener / 2;
                const QString name =
                    heading ? QStringLiteral("Division %1").arg(a) : QStringLiteral("Area %1").arg(a);
                const int pad = (50 - int(name.size())) / 2;
                areas.row({grno, a,
                           heading ? QString(pad, '-') + name + QString(50 - name.size() - pad, '-') : name,
                           a, heading});
            }
        }
        for (int s = 0; s < 10; ++s)
            gardener.row({20 + n.gardeners + s, QStringLiteral("Supplier %1").arg(s + 1), QString(), "Town",
                          "England", false, "P"});

        auto areaOf = [&]() {
            int a = 0;
            do
                a = int(rnd() % n.areasPerGardener) + 1;
            while (a == 1 || a == n.areasPerGardener / 2); // headings hold no plants
            return a;
        };
        // Placements: each plant in an area of one or two gardeners, holding at
        // least the specimens placed there, so those are drawn first.
        QVector<int> specimenPlant(n.specimens);
        QVector<int> specimensOf(n.plants + 1);
        for (int& p : specimenPlant) {
            p = int(rnd() % n.plants) + 1;
            ++specimensOf[p];
        }
        Inserter gardens(*d, "gardens", {"grno", "gnareacd", "plantno", "qty", "active"});
        QVector<std::pair<int, int>> placeOf(n.plants + 1);
        for (int p = 1; p <= n.plants; ++p) {
            const int g = int(rnd() % n.gardeners);
            const int a = areaOf();
            placeOf[p] = {20 + g, a};
            gardens.row({20 + g, a, p, std::max(int(rnd() % 5) + 1, specimensOf[p]), true});
            if (rnd() % 5 == 0) {
                const int g2 = (g + 1) % n.gardeners;
                gardens.row({20 + g2, areaOf(), p, 1, true});
            }
        }

        // Specimens: in their plant's first placement, numbered in the year-plant-sequence style.
        Inserter specimen(*d, "specimen",
                          {"grno", "gnareacd", "plantno", "specimenno", "gardref", "purchasedt", "smnsqty",
                           "planteddt", "smnyear", "smnseqno", "showfrom"});
        QVector<int> lastSpecimen(n.plants + 1);
        for (const int p : specimenPlant) {
            const int no = ++lastSpecimen[p];
            const int year = 2000 + int(rnd() % 24);
            const QString date = QStringLiteral("%1-%2-%3")
                                     .arg(year)
                                     .arg(int(rnd() % 12) + 1, 2, 10, QChar('0'))
                                     .arg(int(rnd() % 28) + 1, 2, 10, QChar('0'));
            // Unique by construction: plant and specimen number are in the text.
            specimen.row({placeOf[p].first, placeOf[p].second, p, no,
                          QStringLiteral("%1-%2-%3").arg(year).arg(p).arg(no), date, 1, date, year, no,
                          year});
        }

        // Photo folders and photo records, each linked to one plant.
        Inserter paths(*d, "paths", {"pathcd", "picpath", "pathp", "mainpathp"});
        for (int f = 1; f <= n.folders; ++f)
            paths.row({f, QStringLiteral("C:\\Photos\\Garden %1\\").arg(f), true, f == 1});
        Inserter picheads(*d, "picheads",
                          {"picno", "picpathcd", "picfname", "picftype", "oleflag", "phototitle", "picdate"});
        Inserter plantpic(*d, "plantpic", {"plantno", "picno", "seq", "mainpic", "specimenno"});
        QVector<int> photosOf(n.plants + 1);
        for (int i = 1; i <= n.photos; ++i) {
            const int p = int(rnd() % n.plants) + 1;
            const int seq = ++photosOf[p];
            picheads.row({i, int(rnd() % n.folders) + 1, QStringLiteral("IMG_%1").arg(i, 5, 10, QChar('0')),
                          "jpg", "L", genusNames[plantGenus[p]],
                          QStringLiteral("20%1-06-01").arg(10 + i % 14)});
            plantpic.row({p, i, seq, seq == 1, 0});
        }
        tx.commit();
        std::printf(
            "%s: %d plants, %d species, %d genera, %d placements, %d specimens, %d photos in %.2f s\n",
            qPrintable(QDir::toNativeSeparators(dataFile)), plants.count(), species.count(), genera.count(),
            gardens.count(), specimen.count(), picheads.count(), timer.elapsed() / 1000.0);
    } catch (const db::DbError& e) {
        // A half-made file would pass for a made one.
        for (const QString& f : {dataFile, systemFile})
            for (const char* suffix : {"", "-wal", "-shm"})
                QFile::remove(f + QLatin1String(suffix));
        std::fprintf(stderr, "%s\n",
                     qPrintable(e.message() + (e.statement().isEmpty() ? QString() : "\n" + e.statement())));
        return 1;
    }
    return 0;
}
