#pragma once

#include "frame/Session.h"

#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}

// Reviewers and their review titles (revucds): the lists of the reviewers
// screen, the nudges and renumbering of a reviewer's titles, and a title's
// Add, Change and Delete with its reviews.
namespace mb::gardens {

// The reviewers of a kind ("G" gardeners, "P" suppliers B and P, "O"
// others; any other kind none), "first name surname" sorted; key grno, more
// {profilecd}. One row with an empty text keyed initno when there is none.
PickList reviewersOf(const db::Database& db, const QString& kind, qint64 initno);

// The caption of the reviewer list for a kind.
QString reviewersCaption(const QString& kind);

// One title of a reviewer in listing order.
struct TitleLine {
    QString revude;
    qint64 recno = 0;
    qint64 seq = 0;
    qint64 revucd = 0;
};
// The reviewer's titles in listing order; "None" with initno when there are none.
QVector<TitleLine> titlesOf(const db::Database& db, qint64 revuer, qint64 initno);

// Whether the table carries the type of supply (older databases lack it).
bool titlesHaveFlag(const db::Database& db);

// Nudge of line `row` (from 1) of `titles` up or down: the two titles
// exchange their seq as listed. Gives the row now chosen, or 0 when nothing
// moved (the passing notice at either end, the read-only refusal).
int nudgeTitle(Session& s, Prompter& prompter, qint64 revuer, const QVector<TitleLine>& titles, int row,
               bool up);

// Numbers the reviewer's titles 1 to n in listing order; false on a
// read-only database (the refusal shown).
bool renumberTitles(Session& s, Prompter& prompter, qint64 revuer);

// A title as the title screen edits it.
struct TitleFields {
    QString revude;
    QString remarks;
    QString flag; // "P", "S" or blank
};
std::optional<TitleFields> readTitle(const db::Database& db, qint64 recno);

// Add: the next code of the reviewer (live titles + 1), seq 1 for code 1
// and 999 otherwise, the type when the table has the field. Gives the code,
// 0 when refused.
qint64 addTitle(Session& s, Prompter& prompter, qint64 revuer, const TitleFields& f);
// Change of the title row `recno`; false when refused or gone.
bool changeTitle(Session& s, Prompter& prompter, qint64 recno, const TitleFields& f);
// Delete after the question: the title, every review under it and its rows
// of the older web-page tables, in one transaction. False when refused or
// answered No (which tells so).
bool deleteTitle(Session& s, Prompter& prompter, qint64 recno);

} // namespace mb::gardens
