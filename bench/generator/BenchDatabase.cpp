/*
 * Builds the benchmark's two database files from seeds and generated rows. The run fixes the sizes
 * first, clears old files, seeds the system database, then opens the data database and fills it in
 * one transaction. One World carries the sizes, the drive table and the counts through the adders,
 * and those counts end up in the result. The word lists and small text helpers supply the wording
 * of names and notes, while Inserter puts rows into a table through a single prepared statement. A
 * failure at any point after the old files are cleared removes both databases and passes the error
 * on.
 */
#include "BenchDatabase.h"

#include "World.h"

#include "frame/Session.h"
#include "platform/db/DbError.h"
#include "platform/db/Seed.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace mb::bench {

// The array lengths in these lists are written out by hand. A string too many fails to compile,
// but one too few compiles and leaves a null pointer at the end, so change the number together
// with the list.
const char* const kEpithets[50] = {
    "alba",        "rubra",        "japonica",   "chinensis",    "sinensis",    "officinalis", "vulgaris",
    "montana",     "sylvestris",   "orientalis", "occidentalis", "grandiflora", "parviflora",  "macrophylla",
    "microphylla", "angustifolia", "latifolia",  "nana",         "pendula",     "repens",      "glauca",
    "aurea",       "elegans",      "speciosa",   "lutea",        "purpurea",    "nigra",       "virginiana",
    "canadensis",  "europaea",     "alpina",     "arborea",      "fruticosa",   "maritima",    "palustris",
    "tomentosa",   "hirsuta",      "variegata",  "coccinea",     "caerulea",    "odorata",     "procumbens",
    "compacta",    "gigantea",     "humilis",    "imperialis",   "lanata",      "mollis",      "pumila",
    "sempervirens"};
const char* const kWordsA[40] = {
    "Amber", "Autumn", "Blue",   "Coral",  "Crimson", "Emerald", "Golden", "Ivory", "Midnight", "Morning",
    "Ruby",  "Silver", "Summer", "Velvet", "Winter",  "Scarlet", "Snow",   "Royal", "Little",   "Grand",
    "Dark",  "Bright", "Pale",   "Wild",   "Sweet",   "Early",   "Late",   "Lady",  "Moon",     "Sun",
    "Star",  "Fire",   "Rose",   "Lemon",  "Purple",  "Pink",    "White",  "Black", "Copper",   "Jade"};
// "Star" and "Velvet" also stand in kWordsA, so a pairing of one word from each list can repeat
// itself.
const char* const kWordsB[40] = {
    "Cascade",  "Dawn",     "Dream",  "Flame",   "Glow",     "Lace",   "Mist",      "Spire",
    "Star",     "Whisper",  "Beauty", "Charm",   "Delight",  "Giant",  "Gem",       "Queen",
    "King",     "Princess", "Sunset", "Sunrise", "Surprise", "Wonder", "Splendour", "Jewel",
    "Fountain", "Ribbon",   "Velvet", "Heart",   "Pearl",    "Cloud",  "Haze",      "Blush",
    "Frost",    "Bells",    "Candle", "Carpet",  "Crown",    "Fairy",  "Garnet",    "Harmony"};
const char* const kFirstNames[30] = {
    "Margaret", "David",  "Susan",  "Peter",  "Helen", "James",   "Anne",  "Robert",  "Janet",   "Michael",
    "Ruth",     "Thomas", "Alison", "Graham", "Carol", "Stephen", "Joan",  "Richard", "Sarah",   "Keith",
    "Hilary",   "Ian",    "Elaine", "Brian",  "Fiona", "Colin",   "Wendy", "Martin",  "Gillian", "Trevor"};
const char* const kSurnames[30] = {
    "Thornton", "Okafor", "Baxter", "Hughes", "Patel",    "Morgan", "Fletcher", "Ward",    "Kaur",  "Jenkins",
    "Holland",  "Price",  "Sutton", "Ashby",  "Chandler", "Doyle",  "Ellison",  "Fenwick", "Gill",  "Harding",
    "Ingram",   "Jarvis", "Kemp",   "Lister", "Mercer",   "Nolan",  "Oakley",   "Parr",    "Quinn", "Rowe"};
const char* const kTowns[30] = {"Ludlow",    "Cambridge", "Hereford", "Norwich",  "Tiverton", "Harrogate",
                                "Kendal",    "Truro",     "Bath",     "Lincoln",  "Malvern",  "Ripon",
                                "Wells",     "Hexham",    "Dorking",  "Stamford", "Louth",    "Alnwick",
                                "Penrith",   "Buxton",    "Oakham",   "Whitby",   "Bridport", "Ledbury",
                                "Sherborne", "Tenbury",   "Settle",   "Thirsk",   "Kelso",    "Dunster"};
// noteText reads these as Latin-1, so an accented letter or typographic dash typed in a UTF-8
// source would come out garbled; plain ASCII is why the frost note says "-15 C".
const char* const kNoteLines[24] = {"Grows best in a sheltered spot with morning sun.",
                                    "Prune lightly after flowering to keep it compact.",
                                    "Mulch in spring with leaf mould or composted bark.",
                                    "Needs a free-draining soil; dislikes winter wet.",
                                    "Hardy to about -15 C once established.",
                                    "Slow growing; a good choice for a container.",
                                    "Feed every month from April to August.",
                                    "Watch for aphids on the young shoots.",
                                    "Propagate from semi-ripe cuttings in late summer.",
                                    "Seed needs a cold spell before it will germinate.",
                                    "Best autumn colour on an acid soil.",
                                    "Flowers most freely after a long, hot summer.",
                                    "Repot every second spring, just as the buds swell.",
                                    "Protect the roots of potted plants from hard frost.",
                                    "Keep well watered in its first two summers.",
                                    "Tolerates clipping and makes a fine low hedge.",
                                    "Wire only young shoots; older wood snaps.",
                                    "Remove suckers from below the graft union.",
                                    "Leaves scorch in strong wind and hot afternoon sun.",
                                    "Deadhead regularly for a second flush of flowers.",
                                    "Divide congested clumps every three or four years.",
                                    "Plant the bulbs three times their own depth.",
                                    "Slugs and snails relish the young growth.",
                                    "Happy in a woodland setting under deciduous trees."};
const char* const kCareCodes = "FPWMSD";

// Draws the lines independently, so a note can hold the same sentence twice. With sources above 0,
// lines must be at least 1, because the citation is added to the last line.
QString noteText(Rng& rnd, int sources, int lines)
{
    QStringList out;
    for (int i = 0; i < lines; ++i)
        out << QString::fromLatin1(rnd.pick(kNoteLines));
    // The test on sources comes first, so a note without sources makes no draw here. With 4
    // sources the note may end in " [3]", a number from 1 to 4.
    if (sources > 0 && rnd.chance(30))
        out.last() += QStringLiteral(" [%1]").arg(rnd.between(1, sources));
    return out.join('\n');
}

// 1 June 2024 gives "2024-06-01"; an invalid date gives an empty string.
QString dateText(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

// plantno indexes the two plant lists directly, while genus numbers start at 1, hence the g - 1. A
// genus number of 0 would read before the start of the lists.
QString World::plantTitle(int plantno) const
{
    const int g = plantGenus[plantno];
    const int s = plantSpecies[plantno];
    const QStringList& names = speciesNames[g - 1];
    // Species numbers with a name start at 2: number 2 is names[0], 5 is names[3]. Numbers below 2
    // or past the list give no name, and trimmed() then drops the space left after the genus.
    const QString species = s >= 2 && s - 2 < names.size() ? names[s - 2] : QString();
    return (genusNames[g - 1] + ' ' + species).trimmed();
}

// Prepares the insert once for all rows. Fields a and b of table t give INSERT INTO "t" ("a","b")
// VALUES (?,?), so the order of fields here is the order row() expects its values in.
Inserter::Inserter(const db::Database& db, const QString& table, const QStringList& fields)
    : db_(db), table_(table), def_(db.schema().table(table)),
      st_(db.prepare(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                         .arg(table, fields.join(QStringLiteral("\",\"")),
                              QStringList(fields.size(), QStringLiteral("?")).join(','))))
{
    if (!def_)
        throw db::DbError(db::code::NoSuchTable, QStringLiteral("There is no table %1.").arg(table),
                          QStringLiteral("Inserter"));
    for (const QString& f : fields) {
        const db::FieldDef* fd = def_->field(f);
        if (!fd)
            throw db::DbError(db::code::Sql, QStringLiteral("The table %1 has no field %2.").arg(table, f),
                              QStringLiteral("Inserter"));
        // Keeps pointers to the schema's definitions, in the same order as the placeholders, so
        // row() can check each value without looking its field up again.
        fields_ << fd;
    }
}

void Inserter::row(const QVariantList& values)
{
    if (values.size() != fields_.size())
        throw db::DbError(
            db::code::Sql,
            QStringLiteral("%1: %2 values for %3 fields").arg(table_).arg(values.size()).arg(fields_.size()),
            QStringLiteral("Inserter"));
    // SQL parameters count from 1 and the list from 0. What gets bound is the result of
    // checkValue, not the raw value.
    for (int i = 0; i < values.size(); ++i)
        st_.bind(i + 1, db_.checkValue(*def_, *fields_[i], values[i]));
    st_.run();
    // Readies the statement for the next row. The count rises only after run() has returned, so a
    // row that throws is not counted.
    st_.reset();
    ++count_;
}

// Derives every other size from plants. 100,000 plants, where kMaxPlants allows them, with photos
// and specimens left negative, give 50,000 photos, 20,000 specimens, 2,000 genera, 150 families,
// 1,000 containers and 50 folders.
void Sizes::settle()
{
    // Must come first, since the sizes below divide the clamped number.
    plants = std::clamp(plants, 100, kMaxPlants);
    // A negative number means "work it out"; an explicit 0 is kept.
    if (photos < 0)
        photos = plants / 2;
    if (specimens < 0)
        specimens = plants / 5;
    genera = std::max(50, plants / 50);
    // The floor of 20 holds for small databases: 50 genera work out at 3 families and get 20. The
    // ceiling of 999 is reached at 13,320 genera.
    families = std::min(999, std::max(20, genera * 3 / 40));
    bigGenus = std::min(1000, plants / 3);
    catalogItems = std::min(5000, plants / 20);
    articles = std::min(500, std::max(10, plants / 200));
    containers = std::max(10, specimens / 20);
    folders = std::max(5, photos / 1000);
}

namespace {

void removeDatabase(const QString& file)
{
    // In WAL mode SQLite keeps these two files beside the database, and a leftover log must not
    // meet a new file of the same name. Removing a file that does not exist merely returns false.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(suffix));
}

} // namespace

Made makeBenchDatabase(const QString& folder, Sizes sizes, const volumes::DriveTable& drives)
{
    sizes.settle();
    Made made;
    QElapsedTimer timer;
    timer.start();
    const QString programFolder = QDir(folder).filePath(QStringLiteral("program"));
    made.dataFile = QDir(folder).filePath(QString::fromLatin1(kDataFileName));
    made.systemFile = QDir(programFolder).filePath(QString::fromLatin1(kSystemFileName));
    // mkpath also makes the folder above and succeeds if both exist. It runs before the removals,
    // so a failure here leaves an earlier database in place.
    if (!QDir().mkpath(programFolder))
        throw db::DbError(
            db::code::FileNotFound,
            QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder)),
            QStringLiteral("makeBenchDatabase"));
    removeDatabase(made.dataFile);
    removeDatabase(made.systemFile);
    try {
        {
            auto system = db::Database::open(made.systemFile, db::Location::Program, {.create = true});
            db::loadSeedFolder(*system, db::kSystemSeed);
        }
        auto d = db::Database::open(made.dataFile, db::Location::User, {.create = true});
        World w(*d, sizes, QDir(folder).absolutePath(), drives);
        {
            // One transaction spares SQLite a commit for each insert. The block ends it before the
            // checkpoint below, which cannot run inside a transaction.
            db::Transaction tx(*d);
            db::loadSeedFolder(*d, db::kNewDatabaseSeed);
            addTaxonomy(w);
            addCulture(w);
            addNotes(w);
            planSpecimens(w);
            addPeople(w);
            addSpecimens(w);
            addContainers(w);
            addEvents(w);
            addPhotos(w);
            addContainerLoads(w);
            addContainerPhotoLinks(w);
            addWebProjects(w);
            addBigPlant(w);
            addBigGarden(w);
            tx.commit();
        }
        // Moves the log's pages into the main file and empties the log, so the size read at the
        // end covers the data.
        d->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        made.counts = w.counts;
    } catch (...) {
        // A half-made file would pass for a made one.
        removeDatabase(made.dataFile);
        // The database objects were declared inside the try block, so they are already destroyed
        // when the files are removed; Windows would refuse to delete open ones.
        removeDatabase(made.systemFile);
        throw;
    }
    // Counts the data file alone, not the system file. The seconds cover everything since the
    // sizes were settled, seeding and checkpoint included.
    made.bytes = QFileInfo(made.dataFile).size();
    made.seconds = timer.elapsed() / 1000.0;
    return made;
}

} // namespace mb::bench
