#pragma once

#include "plantdata/MatchLookup.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <vector>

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
class SuggestionPages {
public:
    virtual ~SuggestionPages() = default;
    bool atEnd() const { return done_ && at_ >= ready_.size(); }
    // The next rows in order, at most `count`.
    QVector<Suggestion> next(int count);

protected:
    // Reads on, about `count` rows, into ready_; sets done_ at the end.
    virtual void readMore(int count) = 0;

    QVector<Suggestion> ready_; // read, not yet handed out from at_
    qsizetype at_ = 0;
    bool done_ = false;
};

class SpeciesSuggestionPages : public SuggestionPages {
public:
    SpeciesSuggestionPages(const db::Database& db, const QString& typed);

private:
    void readMore(int count) override;

    const db::Database& db_;
    QString key_;
    QSet<QString> seen_;
    IndexPlace last_;
};
QVector<Suggestion> cultivarSuggestions(const db::Database& db, const QString& typed);
// The cultivar suggestions a page at a time, row for row as the whole read
// above (which reads them in one statement, quicker to the end).
// Their order is on the whole text, which no index holds: the cultivars of
// the prefix are read from their index alone, and a page reads the plants of
// only the cultivars that can sort first.
class CultivarSuggestionPages : public SuggestionPages {
public:
    CultivarSuggestionPages(const db::Database& db, const QString& typed);

private:
    struct Name {
        QString order; // the trimmed cultivar and its closing quote
        QString upper;
        QString cultivar;
    };
    struct Held {
        Suggestion row;
        QString upper;
        qint64 recno;
    };
    void readMore(int count) override;
    void readNames();
    void sortSome(int names);
    void readSome(int count);
    void release(const QString& bound);

    const db::Database& db_;
    QString key_;
    std::vector<Name> names_; // in order up to sorted_; read up to namesAt_
    std::size_t sorted_ = 0;
    std::size_t namesAt_ = 0;
    bool namesRead_ = false;
    std::vector<Held> held_; // plants read, not yet in order
    QSet<QString> seen_;
};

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
