#pragma once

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
