#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// The addresses the embedded-browser screens load: a search engine's query
// for a plant name, the fixed web query, the horticultural society's site
// search and plant finder, the BBC's plant finder, and the table of search
// engines (sebits) with the user's default. Every builder is a pure function.
// A word put into an address has "&", "#", "=", "+", "%" and every
// non-ASCII character percent-encoded (UTF-8), so it never cuts or adds a
// query key; blanks and quotes go in as they are.
namespace mb::gardens {

// The scheme and host of each site (settings; any may be https).
struct SiteBases {
    QString search = QStringLiteral("http://www.google.com");     // the fixed query
    QString rhsSecure = QStringLiteral("https://www.rhs.org.uk"); // the society's site search
    QString rhs = QStringLiteral("http://www.rhs.org.uk");        // its plant finder
    QString bbc = QStringLiteral("http://www.bbc.co.uk");

    // The session's settings, each falling back to the default when empty.
    static SiteBases from(const Session& s);
};

// A word ready to go into an address (see above).
QString addressWord(const QString& word);

// One engine of the list.
struct SearchEngine {
    QString name;
    QString first;  // goes before the plant name
    QString second; // after it; may be empty
    qint64 recno = 1;
};

// The engines in name order (as stored: capitals first) and the row of the
// default: the last row marked in file order, else the first name. Before
// any row is read the list holds the placeholder "None".
struct EngineList {
    QVector<SearchEngine> engines;
    int defaultRow = 0; // index into engines
};
EngineList loadEngines(const db::Database& system);
// Whether the program folder has the engine table.
bool hasEngineTable(const db::Database& system);

// Marks the engine of `recno` the only default. False, writing nothing, when
// the table cannot be written.
bool setDefaultEngine(const db::Database& system, qint64 recno);
// The refusal of Set on a read-only table.
QString engineReadOnlyText();

QString engineSearch(const SearchEngine& engine, const QString& plantname);
QString fixedQuery(const SiteBases& bases, const QString& text);

// The plant fields the society's and the BBC's searches use, trimmed.
struct PlantWords {
    QString genus;
    QString species;
    QString subspecies;
    QString cultivar;
    // Those of the live plant `plantno`; all empty when it is not there.
    static PlantWords ofPlant(const db::Database& db, qint64 plantno);
};

enum class RhsSearch { Genus, GenusSpecies, GenusCultivar, All };
// The society's site search and the text it puts in the search box.
struct SiteSearch {
    QString boxText;
    QString address;
};
SiteSearch rhsSiteSearch(const SiteBases& bases, const PlantWords& plant, RhsSearch which);
// The plant-finder query for the search box's text (which stays as it is).
QString rhsFinderQuery(const SiteBases& bases, const QString& text);
QString rhsFinderHome(const SiteBases& bases);

// The BBC search term chosen at opening: the cultivar's longest word, else
// the species, else the genus, in small letters; nothing for a plant known
// only by its common name.
std::optional<QString> bbcOpeningTerm(const PlantWords& plant);
// Search for Genus: the genus in small letters; nothing when it is empty.
std::optional<QString> bbcGenusTerm(const PlantWords& plant);
QString bbcFinderQuery(const SiteBases& bases, const QString& term);
QString bbcHome(const SiteBases& bases);

} // namespace mb::gardens
