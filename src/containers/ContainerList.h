#pragma once

#include "frame/Session.h"

#include <QString>
#include <QVector>

// The container list: the specimens waiting in contlist to go into
// containers, as the container screen lists them, and the moves that change
// it at once while a filling is composed. Each move is one transaction.
namespace mb::containers {

struct WaitingLine {
    QString text;
    qint64 plantno = kInitNo;
    qint64 specimenno = kInitNo;
    qint64 contRecno = kInitNo;
    QString key; // "How" on the two end lines

    bool isEnd() const { return key == QLatin1String("How"); }
};

// fillsmns: a plant line and a specimen line for every row not all placed,
// then a blank line and "How to add to this list". Each row's smnsqty takes
// the specimen's quantity, and at the screen's start its clistqty too.
QVector<WaitingLine> waitingList(const Session& s, bool starting);

// The live contlist row of a specimen.
struct WaitingRow {
    qint64 recno = 0;
    qint64 plantno = 0;
    qint64 specimenno = 0;
    bool isused = false;
    int clistqty = 0;
    bool contitem = false;
};
std::optional<WaitingRow> waitingRow(const db::Database& db, qint64 recno);

// qty taken into the filling: the row is all placed or keeps the rest.
void takeFromList(const Session& s, qint64 recno, int qty);
// qty given back from the filling to the specimen's row, or to a new one.
void giveBack(const Session& s, qint64 plantno, qint64 specimenno, int qty, bool contitem);
// "Remove": the row goes from the list.
void removeFromList(const Session& s, qint64 recno);
// At the screen's close: the rows put back from the container edited go.
void dropPutBack(const Session& s);

} // namespace mb::containers
