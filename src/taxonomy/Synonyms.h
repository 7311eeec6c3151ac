#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}
namespace mb::plantdata {
struct NamePreferences;
class SubspeciesTypes;
} // namespace mb::plantdata

// The synonym links of a plant: its synonyms (other plants or typed names),
// or the accepted name it is a synonym of, and the plant's synonym flag.
namespace mb::taxonomy {

struct SynonymLine {
    QString text;
    qint64 recno = 0; // the synonyms row; 0 for a line that stands for none
};

struct SynonymState {
    enum class Kind { HasSynonyms, IsSynonym, Neither };
    Kind kind = Kind::Neither;
    QVector<SynonymLine> lines;
    bool flag = false;       // the plant's synonym flag
    bool incomplete = false; // flagged, but no row names it either way
};

struct SynonymNaming {
    const plantdata::NamePreferences& prefs;
    const plantdata::SubspeciesTypes& types;
};

// fillSYNS and setviz: the state settled from the table alone.
SynonymState synonymState(const db::Database& db, qint64 plantno, const SynonymNaming& naming);

enum class LinkResult {
    Added,
    ReadOnly,
    SelfLink,      // a plant cannot name itself
    AlreadyLinked, // the same two plants are linked already
    BlankName,
};

// A found plant becomes a synonym of `accepted`; its flag is set.
LinkResult addSynonymPlant(const db::Database& db, qint64 accepted, qint64 synonym);
// `plant` becomes a synonym of the found plant `accepted`; its flag is set.
LinkResult addAcceptedName(const db::Database& db, qint64 plant, qint64 accepted);
// A typed name; the same name may be typed again.
LinkResult addTypedSynonym(const db::Database& db, qint64 accepted, const QString& name);
// Removes one link; the named plant's flag is cleared with its last link.
bool removeSynonymLink(const db::Database& db, qint64 recno);

// The typing screen's search lists: names of the user's database, or of
// the master attached as `schema`, that begin with the typed text.
struct NameHit {
    QString name;
    qint64 recno = 0;
};
enum class NameSource { Genus, Species, Subspecies, Cultivar };
QVector<NameHit> synonymNameHits(const db::Database& db, NameSource source, const QString& typed,
                                 const QString& schema = {});

// One keystroke's tidying of a search box: the text, the cursor and the
// hybrid mark a leading "x " (or "+" for a genus) turned into.
struct SearchTyping {
    QString text;
    int cursor = 0;
    QString mark; // empty, the multiplication sign or "+"
};
SearchTyping tidySearchBox(NameSource source, const QString& text, int cursor);

// The name box after a pick (`current` is what the box holds).
QString nameAfterPick(const db::Database& db, NameSource source, qint64 recno, const QString& current,
                      const QString& schema = {});

// Whether the plant has a live row, and its genus (trimmed) as the name box starts.
bool plantLive(const db::Database& db, qint64 plantno);
QString plantGenus(const db::Database& db, qint64 plantno);

} // namespace mb::taxonomy
