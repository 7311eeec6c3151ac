#pragma once

#include "containers/Filling.h"
#include "containers/Told.h"
#include "specimens/SpecimenRecord.h"

#include <QDate>
#include <QString>

namespace mb::db {
class Database;
}

// Part of a specimen's quantity moved on its own becomes a new specimen split
// off it: the split-off, its first event, a copy of its parent's events, the
// parent's smaller quantity and the garden quantities that follow. Every
// function here writes inside the caller's transaction and collects what it
// has to tell in a Told, shown after the commit.
namespace mb::containers {

// The reserved codes the container screens act on.
inline const QString kAddedToContainer = QStringLiteral("*");
inline const QString kSowSeeds = QStringLiteral("@");
inline const QString kDead = QStringLiteral("-");
inline const QString kNotGerminated = QStringLiteral("~");

bool isPerishing(const QString& code);

// A split-off's row before its own values: the parent's plant, number as its
// parent, batch, dates, costs, origin and source; everything else empty.
specimens::SpecimenRow splitOffRow(const specimens::SpecimenRow& parent, qint64 specimenno);

// The notice of a specimen recorded dead (or as not germinated).
QString perishedNotice(const QString& plname, const QString& gardref, const QDate& date,
                       const QString& dateFormat, bool notGerminated);
// Marks the specimen perished at `date`, its last season that year.
void markPerished(const db::Database& db, qint64 recno, const QDate& date, bool notGerminated);

struct SplitOff {
    qint64 parentRecno = 0;
    qint64 grno = 0; // where the split-off stands
    qint64 gnareacd = 0;
    QString gardref;
    int qty = 0;
    QDate eventDate;
    QString code;
    Filling filling; // the split-off's container; all 0 when specimens were taken out
    qint64 multino = 0;
    int potsused = 0;
    int qtyperpot = 0;
    enum class Remarks { Added, MultiplePots, Removed } remarks = Remarks::Added;
    QString plname; // for the dead notice
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
};
struct SplitOffMade {
    qint64 specimenno = 0;
    qint64 recno = 0;      // the new specimen
    qint64 eventRecno = 0; // its first event
};
// addnewsmn: the split-off of plant and parent with its first event; the
// parent gives up the quantity (down to 0 with a warning when it holds less);
// when the split-off stands elsewhere the garden rows follow. The specimen
// number is taken here, inside the transaction.
SplitOffMade addSplitOff(const db::Database& db, const SplitOff& split, Told& told);

// copyevents: every event of the parent, in date order, written again for
// the new specimen.
void copyEvents(const db::Database& db, qint64 plantno, qint64 fromSpecimenno, qint64 toSpecimenno);

// remfrompot: the specimen's first open row of the filling, in date order,
// takes the out date; false when there is none.
bool removeFromPot(const db::Database& db, qint64 plantno, qint64 specimenno, const Filling& filling,
                   const QDate& out, Told& told);

// chggardens: after a whole specimen of q has moved from one area to another.
void changeGardens(const db::Database& db, qint64 oldGrno, qint64 oldArea, qint64 newGrno, qint64 newArea,
                   int q, qint64 plantno, Told& told);

} // namespace mb::containers
