#pragma once

#include <QString>
#include <QVector>

#include <array>

namespace mb::db {
class Database;
}

// Carrying a plant's condition grades and care months to its new genus or
// species when it is renamed. Every function writes inside the caller's
// transaction; the outcome codes only record the decisions.
namespace mb::taxonomy {

// The plant, where it was and where it goes.
struct MoveCodes {
    qint64 plantno = 0;
    qint64 genuscd = 0; // before the move
    qint64 speciescd = 0;
    qint64 ngenuscd = 0; // after it
    qint64 nspeciescd = 0;
    bool oneOldGC = false; // the plant was the only one of its genus
    bool oneOldSC = false; // ... of its species in that genus
};

// How the destination holds the plant once it carries the new codes.
struct Destination {
    bool found = false;    // the destination genus has a plant
    bool oneNewGC = false; // the plant alone forms its genus
    bool oneNewSC = false; // the plant is alone in its species
    qint64 newDivCd = 0;   // the division of another plant of the new species
};

// One grade the plant resolves to, read from its source row.
struct GradeMove {
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 plantno = 0;
    QString condcd;
    QString condclcd;
    QString prefcd;
    QString applicflag;
    qint64 recnum = 0;
    QString doneflag;
};

// One care activity's months, read from the level the plant resolves to.
struct CareMove {
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 plantno = 0;
    QString culturecd;
    QString applicflag;
    QString doneflag;
    std::array<bool, 12> months{};
    std::array<qint64, 12> recnos{};
};

// The grades the plant resolves to, one per class; genus-level ones only with doGs.
QVector<GradeMove> readGradeMoves(const db::Database& db, const MoveCodes& codes, bool doGs); // cuprread

// Counts the moved plant at its destination; `newDivCd` stays as given when
// the destination genus has no plant.
Destination countAtDestination(const db::Database& db, const MoveCodes& codes,
                               qint64 newDivCd = 0); // setonenews

// Re-homes each grade; sorts the rows as the work cursor walks them.
void writeGradeMoves(const db::Database& db, const MoveCodes& codes, const Destination& dest,
                     QVector<GradeMove>& grades); // cuprwrite

// Reads and re-homes the care months.
QVector<CareMove> moveCareMonths(const db::Database& db, const MoveCodes& codes, const Destination& dest,
                                 bool doGs); // carerw

// The message when the destination genus has no plant.
QString noDestinationMessage();

// The developer's box after a move: for the old and the new place, whether
// the genus and the species hold one plant or more.
QString moveCountsMessage(const MoveCodes& codes, const Destination& dest);

} // namespace mb::taxonomy
