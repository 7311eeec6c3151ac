#pragma once

#include "containers/Emptying.h"
#include "containers/FillingContents.h"
#include "containers/Told.h"
#include "plantdata/Tasks.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Session;
}

// The container screen's two writes: "Add", a new filling of a free item,
// and "Save Changes", the filling edited. Each is one transaction over
// specimens, events, fillings, pots, garden rows and to-do items; the to-do
// items are found before it, and what it tells is shown after the commit.
namespace mb::containers {

struct AddPlan {
    QVector<ContentRow> rows;
    QString code;
    QDate date;
    Filling filling;
    QString fillde;
    qint64 grno = 0; // where the specimens placed will stand
    qint64 gnareacd = 0;
    bool multiple = false;
    int perPot = 0;
    int potsNeeded = 0;
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
};

struct FillingDone {
    enum Outcome { Written, NothingPlaced, TooFewPots, NoAccession } outcome = Written;
    int placed = 0;
    Told told;                           // shown first
    QVector<plantdata::TaskMatch> tasks; // then each finished to-do item
    Told after;                          // then these
    Handover next;                       // Save Changes: the screen to hand on to
};

// The message of too few empty pots for a placing.
QString tooFewPotsText(int needed, int empty);

// Add: every row placed whole or split off its specimen, in plant and
// specimen order; a row its specimen no longer holds is passed over. With
// nothing placed no filling is written. The free pots of a placing are
// counted again inside the transaction, as the other program may have
// filled some. Throws the read-only error first.
FillingDone addFilling(const Session& s, const AddPlan& plan);

struct SavePlan {
    QVector<ContentRow> rows;
    int only = -1; // the one planted-out, potted-on or repotted row, else -1: every row
    Filling filling;
    QString fillde;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    qint64 profileGrno = 0; // the specimen profile of a planted-out specimen opens on these
    qint64 profileGnareacd = 0;
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
};
// The row Save Changes processes alone, or -1.
int onlyRow(const QVector<ContentRow>& rows);
// Save Changes. Throws the read-only error first.
FillingDone saveFilling(const Session& s, const SavePlan& plan);

} // namespace mb::containers
