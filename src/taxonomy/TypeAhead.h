#pragma once

#include "plantdata/MatchLookup.h"

#include <QSet>
#include <QString>
#include <QVector>

namespace mb::db {
class Database;
}
namespace mb::plantdata {
struct NamePreferences;
class SubspeciesTypes;
} // namespace mb::plantdata

// The type-ahead plant picker: names that begin with the typed text (a
// prefix, never a pattern), and the plants of a chosen genus or species.
namespace mb::taxonomy {

struct Suggestion {
    QString text;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 plantno = 0;
};

// Fewer than two characters (trimmed) give nothing.
QVector<Suggestion> genusSuggestions(const db::Database& db, const QString& typed);
QVector<Suggestion> speciesSuggestions(const db::Database& db, const QString& typed);
// The species suggestions read a page at a time along the species index,
// row for row as the whole read: the picker shows the first page at a
// keystroke and reads on while it is idle.
class SpeciesSuggestionPages {
public:
    SpeciesSuggestionPages(const db::Database& db, const QString& typed);
    bool atEnd() const { return done_ && at_ >= ready_.size(); }
    // The next rows in order, at most `count`.
    QVector<Suggestion> next(int count);

private:
    void readPage(int count);

    const db::Database& db_;
    QString key_;
    QVector<Suggestion> ready_; // read, not yet handed out from at_
    qsizetype at_ = 0;
    QSet<QString> seen_;
    IndexPlace last_;
    bool done_ = false;
};
QVector<Suggestion> cultivarSuggestions(const db::Database& db, const QString& typed);

struct PickLine {
    QString text;
    qint64 plantno = 0; // initno on the "None" line
};

// The plants of a genus, or of one species of it when `speciescd` is above 0,
// in name order with the colour right after the name.
QVector<PickLine> pickerPlants(const db::Database& db, qint64 genuscd, qint64 speciescd,
                               const plantdata::NamePreferences& prefs,
                               const plantdata::SubspeciesTypes& types, qint64 initno);

} // namespace mb::taxonomy
