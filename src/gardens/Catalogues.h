#pragma once

#include "frame/Session.h"
#include "gardens/GardenAreas.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}

// A supplier's catalogue (catalogs rows of its grno) and the user's buy list
// for that supplier (the gardens rows of gardener 3's area named by the
// supplier's first name): the lines of the catalogue screen, an item's
// details with the other suppliers' prices, and the buy list's writes.
namespace mb::gardens {

// The catalogue's sort orders, by the column they sort on.
enum class CatalogueOrder { Reference = 2, Page = 3, Name = 4 };

// One catalogue line: page, reference, plant name, cost and " (Has Pic)".
struct CatalogueLine {
    QString text;
    QString catref;
    qint64 pageno = 0;
    int nameOrder = 0; // position in plant-name order, from 1
    qint64 plantno = 0;
    qint64 recno = 0; // the catalogs row; lines are found again by it
};

// Rows naming a plant that has gone, which a read-only database cannot
// remove: they are left out of the lists and told once.
struct OrphanRows {
    int skipped = 0;
};
// The one notice for the rows skipped; nothing when there are none.
void tellSkippedOrphans(Prompter& prompter, const OrphanRows& orphans);

// The supplier's catalogue in `order`. An item whose plant has gone is
// removed with its message, or skipped unwritten on a read-only database.
// The single line "None" (reference initchar, plant and row initno) when
// the supplier has none.
QVector<CatalogueLine> catalogueOf(Session& s, Prompter& prompter, qint64 suppno, CatalogueOrder order,
                                   OrphanRows& orphans);
void sortCatalogue(QVector<CatalogueLine>& lines, CatalogueOrder order);

// One line of the buy list: quantity, "x " and the plant's name with its colour.
struct BuyLine {
    QString text;
    qint64 plantno = 0;
};

// The buy list of a supplier's name and where it lives: its area, or, when
// it has none, where a new one would go.
struct BuyList {
    QVector<BuyLine> lines; // "None" with initno when empty
    qint64 gnareacd = 0;    // the area's code, or the next free one
    bool exists = false;
};
BuyList buyListOf(Session& s, Prompter& prompter, const QString& supplierName, OrphanRows& orphans);

// The row of `supp` whose supplier's buy list has this area code; 1 when none has.
int supplierRowOfBuyList(const db::Database& db, const PickList& supp, qint64 gnareacd);

// Whether an item's web page can be opened: not empty, no blank, "www" and
// "http" at most once each.
bool usableWebPage(const QString& webpage);

// What a click on a catalogue line shows.
struct ItemDetails {
    QString lineDets;
    QString webpage; // trimmed
    bool webpageUsable = false;
    QStringList others; // the same plant in the other suppliers' catalogues
};
// Nothing when the row has gone. The other suppliers are the rows of `supp`
// but `suppno`, in list order, each with its first item of the plant; one
// query for them all.
std::optional<ItemDetails> itemDetails(const db::Database& db, qint64 recno, const PickList& supp,
                                       qint64 suppno);

// Puts the plant of catalogue line `row` (from 1) on the supplier's buy list
// with `qty`, making the buy-list area first when there is none, in one
// transaction; a plant already there takes the new quantity. Gives the
// area's code, 0 when refused; `focusQty` after the quantity refusal.
qint64 addToBuyList(Session& s, Prompter& prompter, const QString& supplierName,
                    const QVector<CatalogueLine>& catalogue, int row, qint64 qty, bool* focusQty = nullptr);

// Takes the plant of buy-list line `row` off the list; the area stays.
// `focusList` after the refusal of no line chosen.
bool removeFromBuyList(Session& s, Prompter& prompter, const BuyList& list, int row,
                       bool* focusList = nullptr);
// Sets the quantity of buy-list line `row`.
bool changeBuyQuantity(Session& s, Prompter& prompter, const BuyList& list, int row, qint64 qty,
                       bool* focusQty = nullptr);

// After a supplier was added through the profile screen: the supplier just
// added (`newgr`) gets its buy-list area when its name has none. Gives
// whether an area was made; nothing happens for a cancelled add.
bool buyListForNewSupplier(Session& s, Prompter& prompter, qint64 newgr);

} // namespace mb::gardens
