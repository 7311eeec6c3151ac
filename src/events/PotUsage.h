#pragma once

#include "frame/Session.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}

// The one place that says which container items are in use, how many
// specimens each holds and which fill number an item takes next; the events
// screen and the container screens share it. Set-based: one grouped query per
// question over the whole table, never one per item.
namespace mb::events {

// potcd and potno in one key.
inline qint64 itemKey(qint64 potcd, qint64 potno)
{
    return potcd * 100000 + potno;
}

// 1 + the highest fill number of the item's live spevents and multipot rows;
// 1 when it has none. potfills is not consulted.
struct NextFill {
    qint64 fillno = 1;
    // getfillno warns when a row that raised the number is still open.
    enum Warning { None, StillInUseSingle, StillInUseMulti } warning = None;
};
NextFill nextFill(const db::Database& db, qint64 potcd, qint64 potno);
// The same for every item that has a fill (of one container when potcd > 0):
// item key -> highest fill number.
QHash<qint64, qint64> highestFills(const db::Database& db, qint64 potcd = 0);
// The warning text of a NextFill, empty when there is none.
QString nextFillWarning(const NextFill& f, qint64 potcd, qint64 potno);

// Which open rows hold an item. The free marks count every open row; a
// multiple-pot placing passes over the open events of placings (their pots
// are their multipot rows); the repairs of damaged rows count events only.
struct InUseRule {
    bool placingEvents = true; // an open spevents row with multino > 0
    bool multipotRows = true;  // an open multipot row
};
inline constexpr InUseRule kPlacingRule{false, true};
inline constexpr InUseRule kEventsOnlyRule{true, false};
// Items held by an open row (item keys), of one container when potcd > 0.
QHash<qint64, bool> itemsInUse(const db::Database& db, InUseRule rule = {}, qint64 potcd = 0);

// A row of the events screen's container list (the form array POTS).
struct ContainerChoice {
    QString text;
    qint64 potcd = 0; // initno on "None"
    qint64 recno = 0;
    bool free = false;
    qint64 potno = 0;  // first empty item
    qint64 fillno = 0; // its next fill number
    QString sortKey;
};
// Every container in number order; "None" alone when logging is off or there are
// none. With `markFree` each text gets its mark and the first empty item is found.
QVector<ContainerChoice> containerChoices(const db::Database& db, bool logpots, bool markFree);

// The empty items of one container by `rule`, with their next fill: for a
// multiple-pot placing (fillnupotlist, mkmultipots) no open single placing
// and no open multipot row.
struct EmptyItem {
    qint64 potno = 0;
    qint64 fillno = 0;
};
struct EmptyItems {
    enum Problem { None, NotFound, QuantityZero } problem = None;
    QVector<EmptyItem> items;
};
EmptyItems emptyItems(const db::Database& db, qint64 potcd, InUseRule rule = kPlacingRule);

// One container item with the specimens it holds now (the work cursor workfile).
struct ItemOccupancy {
    qint64 potrecno = 0;
    qint64 potcd = 0;
    qint64 potno = 0;
    QString potde; // cut to 50
    qint64 qinPot = 0;
    qint64 qty = 0;
    qint64 multino = 0; // of the item's last open multipot row
};
// Every item of every container, in container then item order.
QVector<ItemOccupancy> occupancy(const db::Database& db);

// The pot usage list: "ALL", "FREE" or "INUSE".
struct UsageLine {
    QString text;
    qint64 potcd = 0; // initno on separators and the empty-list line
    qint64 potno = 0;
    qint64 potrecno = 0;
    qint64 count = 0;
    bool isItem() const { return potcd != kInitNo; }
};
struct UsageList {
    QVector<UsageLine> lines;
    int items = 0; // item lines listed
};
UsageList usageList(const QVector<ItemOccupancy>& items, const QString& mode);

// The photo fields of a container's pots row; nothing when the row is missing.
struct PotPhoto {
    qint64 picpathcd = 0;
    QString picfname;
    QString picftype;
};
std::optional<PotPhoto> potPhoto(const db::Database& db, qint64 potcd);

// A container's description (potde) as stored, empty when the row is missing.
QString potDescription(const db::Database& db, qint64 potcd);

} // namespace mb::events
