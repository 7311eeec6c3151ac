#pragma once

#include "containerphotos/FillPickers.h"
#include "containerphotos/PhotoLinks.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// The photo adder's choice of the container fill it links to: four
// cascading pickers over the fills that specimen events name, the chosen
// fill's description and contents, and the three boxes that show the fill
// being linked to. Nothing here writes.
namespace mb::containerphotos {

// A container's first live row; nothing when it has none.
struct PotRow {
    qint64 potcd = 0;
    QString potde;
    qint64 qty = 0;
    QDate buydt;
};
std::optional<PotRow> potRow(const db::Database& db, qint64 potcd);
// The fill's description, trimmed; nothing when the fill has no row.
std::optional<QString> fillDescription(const db::Database& db, const FillKey& fill);

// The containers of the fills in use of type `typeNo` (0: every type, where
// a container without its row shows as code 0), or "None" alone.
QVector<PickLine> adderContainerLines(const db::Database& db, const QVector<FillKey>& inUse, qint64 typeNo);
// "Item No: " + the item in 4, by number, or "None" alone.
QVector<PickLine> adderItemLines(const QVector<FillKey>& inUse, qint64 potcd);
// "Fill No: " + the fill in 4, by number, or "None" alone.
QVector<PickLine> adderFillLines(const QVector<FillKey>& inUse, qint64 potcd, qint64 potno);
// "Fill# 3 Grit", or "Fill# 3 No description for this Fill".
QString fillBoxText(const db::Database& db, const FillKey& fill);

// Who is or was in the fill, each plant's heading before its specimen
// lines. Once nobody is left the information lines follow, after an empty
// line on the choice page.
enum class SpecimenListFor { ChoicePage, TargetAtStart };
QVector<ContentLine> adderSpecimenLines(const Session& s, const FillKey& fill, SpecimenListFor use);

// The boxes that show the fill being linked to, and its specimen lines.
struct TargetBoxes {
    QString pot, item, fill;
    bool operator==(const TargetBoxes&) const = default;
};
struct LinkTarget {
    FillKey fill;
    TargetBoxes boxes;
    QVector<ContentLine> specimens;
};
// The target the screen is opened with: its boxes and list stay empty
// unless both its container and its fill row are found, and the numbers
// stand as given either way.
LinkTarget startTarget(const Session& s, const FillKey& fill);

// What the choice page shows. The chosen fill follows the pickers and
// becomes the target only through selectThisItem().
struct ContainerChoice {
    QVector<PickLine> types;
    QVector<FillKey> inUse;
    QVector<PickLine> containers, items, fills;
    int containerRow = -1, itemRow = -1, fillRow = -1; // -1: none chosen
    FillKey chosen;
    QString potde, buyDate, qty; // the chosen container's, for information
    QString fillBox;
    QVector<ContentLine> specimens;
};
// Each choice fills the next picker and chooses its first row, down to the
// fill; a row of -1 changes nothing.
void chooseType(const Session& s, Prompter& prompter, ContainerChoice& c, int row);
void chooseContainer(const Session& s, Prompter& prompter, ContainerChoice& c, int row);
void chooseItem(const Session& s, Prompter& prompter, ContainerChoice& c, int row);
void chooseFill(const Session& s, Prompter& prompter, ContainerChoice& c, int row);
// The page as the screen starts it: the types, and the type "All" chosen.
ContainerChoice startChoice(const Session& s, Prompter& prompter);

// "Select this item": the chosen fill as it stands, even a container 0
// (which Add then refuses), with the page's description and contents.
LinkTarget selectThisItem(const ContainerChoice& c);

} // namespace mb::containerphotos
