#pragma once

#include <QString>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// One item of a supplier's catalogue (catalogs): its Add, Change and Delete
// with the rule that a reference is unique within its supplier.
namespace mb::gardens {

// The values the item screen edits; a new item's defaults.
struct CatalogueItem {
    QString catref;
    qint64 pageno = 1;
    double cost = 0;
    QString uom = QStringLiteral("Packet");
    qint64 qty = 1;
    QString suppdets;
    QString webpage;
    QString picurl;
};

// The live item of row `recno` (addresses trimmed); nothing when it has gone.
std::optional<CatalogueItem> readCatalogueItem(const db::Database& db, qint64 recno);

// Whether the supplier has an item of exactly this reference (whole values,
// letter case counts, trailing blanks do not). `except` leaves one row out.
bool catrefInUse(const db::Database& db, qint64 suppno, const QString& catref, qint64 except = 0);

// What a button came to: `done` closes the screen; otherwise `flash` the
// mode line and `focusRef` the reference box.
struct ItemOutcome {
    bool done = false;
    bool flash = false;
    bool focusRef = false;
};

// Add: asks about an empty reference, refuses one the supplier uses, then
// adds the item of the supplier and plant.
ItemOutcome addCatalogueItem(Session& s, Prompter& prompter, qint64 suppno, qint64 plantno,
                             const CatalogueItem& item);
// Change of the row `recno`; `shownRef` is its reference at opening.
ItemOutcome changeCatalogueItem(Session& s, Prompter& prompter, qint64 recno, qint64 suppno,
                                const QString& shownRef, const CatalogueItem& item);
// Delete after the question; only the item goes.
ItemOutcome deleteCatalogueItem(Session& s, Prompter& prompter, qint64 recno);

} // namespace mb::gardens
