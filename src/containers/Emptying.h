#pragma once

#include "containers/Filling.h"
#include "containers/Repairs.h"
#include "containers/Told.h"
#include "plantdata/Tasks.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// Taking specimens out of a filling with one event: all of a filling
// (ZK629S06), or chosen pots of a multiple-pot placing (ZK629S07). Each
// Empty is one transaction; its questions come first, what it has to tell
// after the commit, and the screen the specimen is handed on to last.
namespace mb::containers {

// The screen a planted-out, potted-on or repotted specimen goes on to.
struct Handover {
    enum Kind { None, Profile, Events } kind = None;
    qint64 specimenRecno = 0;
    qint64 plantno = 0;
    qint64 eventRecno = 0; // Events: the taking-out event to give a new pot
    QString notice;        // shown before it opens ("For your information")
    qint64 grno = 0;       // Profile: the gardener and area it is opened on, 0: none
    qint64 gnareacd = 0;
};

// True for the codes that are done one specimen at a time.
bool oneAtATime(const QString& code);
// "Planted out", "Potted ON" or "Repotted".
QString actionText(const QString& code);
// The plant and specimen lines of the one-at-a-time notice.
QString plantDetails(const db::Database& db, const Session& s, qint64 plantno, qint64 specimenno);
QString oneAtATimeNotice(const QString& code, const QString& details, const QString& lastLine);

QString plantedOutNotice(const QDate& date, const QString& dateFormat);
QString pottingNotice();

struct EmptyFillingPlan {
    Filling filling;
    QString code;
    QDate date;
    QVector<SpecimenKey> specimens; // in the order of the list's lines
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
};
struct EmptyFillingDone {
    int emptied = 0;
    Told told;
    Handover next;
};
// ZK629S06's Empty: each specimen's open row of the filling takes the date
// as its out date and a taking-out event follows, with what the code means
// for the specimen. A placing's open pots are closed with it, so they do not
// stay in use. Throws the read-only error first.
EmptyFillingDone emptyFilling(const Session& s, const EmptyFillingPlan& plan);
QString emptiedNotice(int emptied);

// One pot of a placing (the work list wfmulti).
struct PlacingPot {
    qint64 recno = 0;
    qint64 multino = 0;
    qint64 potcd = 0;
    qint64 potno = 0;
    qint64 fillno = 0;
    int potqty = 0;
    QDate out;
    bool picked = false;

    bool inUse() const { return !out.isValid(); }
};
// mkwfmulti: the placing's pots in the order they were written.
QVector<PlacingPot> placingPots(const db::Database& db, qint64 multino);

struct PotCounts {
    int picked = 0;
    int qtyOut = 0;
    int left = 0; // pots in use not picked
    int qtyLeft = 0;
};
PotCounts potCounts(const QVector<PlacingPot>& pots);
// The indices of the pots listed, by pot then fill number.
QVector<int> listedPots(const QVector<PlacingPot>& pots, bool showEmpty);
QString potLine(const PlacingPot& pot, const QString& dateFormat);
QString emptyPotsQuestion(const PotCounts& c);

struct EmptyPotsPlan {
    qint64 plantno = 0;
    qint64 specimenno = 0;
    qint64 multino = 0;
    Filling filling;
    QVector<PlacingPot> pots;
    QString code;
    QDate date;
    QString plname; // the plant box's text
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
};
struct EmptyPotsDone {
    enum Outcome { Emptied, EventMissing, NoAccession } outcome = Emptied;
    Told told;
    std::optional<plantdata::TaskMatch> task; // a to-do finished: told after the commit
    Handover next;
    qint64 splitRecno = 0;
};
// ZK629S07's Empty: the picked pots close; with none in use left the
// specimen leaves the container with its event and to-do item, else the
// picked pots' specimens become a split-off carrying the event. Throws the
// read-only error first.
EmptyPotsDone emptyPots(const Session& s, const EmptyPotsPlan& plan);

} // namespace mb::containers

namespace mb::containers {

// One event a taking-out or putting-in list offers.
struct EventChoice {
    QString done; // culturedea, shown
    QString code;
    QString todo;
};
// The cultures rows flagged zk629out (or zk629in), in to-do text order.
QVector<EventChoice> eventChoices(const db::Database& db, bool takingOut);

} // namespace mb::containers
