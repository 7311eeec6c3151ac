#pragma once

#include "containers/Filling.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// What a filling holds and how its contents list reads: the rows of the
// work list wfpotlist and the lines of the list over them, shared by the
// container screen and the screen that empties a whole filling.
namespace mb::containers {

// One specimen of the filling, in it or to go into it.
struct ContentRow {
    qint64 plantno = 0;
    qint64 specimenno = 0;
    int wfQty = 0;         // what the filling is to hold of it
    int wfSPqty = 0;       // the specimen's quantity when the row was made
    qint64 contRecnum = 0; // the contlist row it came from; 0 read from the container
    qint64 oSMNrecno = 0;  // its specimen row; 0 when missing
    bool contitem = false; // in the container when the screen opened
    QString culturecd;     // the event chosen for it
    QDate eventdt;
    qint64 multino = 0;
    int potsused = 0;
    int qtyperpot = 0;
    qint64 eventrecno = 0;
    QString gardref; // written by contentLines()
    QString plname;
};

// getpotitems: the specimens whose rows of the filling are still open, in the
// order the rows were written.
QVector<ContentRow> fillingContents(const db::Database& db, const Filling& filling);

// One line of the contents list: a plant heading or a specimen line, both
// naming a row (the heading its plant's first row by specimen number).
struct ContentLine {
    QString text;
    qint64 plantno = 0;
    qint64 specimenno = 0;
    int row = -1; // index into the rows; -1 on the "None" line
};
// A plant heading of the contents list: the plant's name, a blank and, when
// the plant has a common name, that name in brackets.
QString plantHeading(const db::Database& db, qint64 plantno, const QString& name);

// fillpotlist: rows in plant and specimen order, each plant under its heading;
// "None" alone without rows. Writes each row's gardref and plname. With
// `showPlacings` a placing's line gives its pots and quantity per pot.
QVector<ContentLine> contentLines(const Session& s, QVector<ContentRow>& rows, bool showPlacings);

// "C# 4 Seed tray", or that the container is not there.
QString containerName(const db::Database& db, qint64 potcd);
// The container's type, or that it is not there.
QString containerType(const db::Database& db, qint64 potcd);

} // namespace mb::containers
