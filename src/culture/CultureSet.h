#pragma once

#include "culture/CareChanges.h"
#include "culture/DimensionChanges.h"
#include "culture/GradeChanges.h"
#include "culture/WorkList.h"
#include "plantdata/Sizes.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

namespace mb {
class Session;
}

// What the three screens of the culture set share while it is open: the genus,
// its division tree and work list, the display order, the current line, which
// screens must rebuild their lines, the size entry, and the three undo logs.
namespace mb::culture {

enum class CultureScreen { Grades, Care, Dimensions };

// "CG", "PC", "PD"; nothing for any other code.
std::optional<CultureScreen> cultureScreenOf(const QString& code);
QString cultureScreenCode(CultureScreen screen);

// The group or activity code a caller picks: the ninth character of a
// nine-character code beginning "ZK022S02"; nothing otherwise.
std::optional<QString> callerChoice(const QString& calledby);

// The profile opened the set: its Profile buttons close the set instead.
inline constexpr char kProfileCaller[] = "ZK100S36";

class CultureSet {
public:
    // Opens the set over the genus `genuscd`, its name as plant `plantno`
    // holds it (the genus' first plant's when that plant is not there); the
    // plant's line is the one chosen first.
    CultureSet(Session& s, const QString& calledby, qint64 genuscd, qint64 plantno);

    Session& session() const { return s_; }
    const db::Database& db() const;

    qint64 ogenuscd = 0;
    qint64 oplantno = 0; // the plant the set opened on
    QString ogenus;
    QString hybGx; // the genus' hybrid mark
    DisplayOrder dispx = DisplayOrder::ByName;
    int lineindx = 1; // current line, 1-based, shared by the three screens
    QString calledby;
    CultureScreen formID = CultureScreen::Grades;
    bool filledGlins = false;
    bool filledLins = false;
    bool filledZlins = false;
    // The flag of `which` screen: its lines stand for the work list as it is.
    bool& filled(CultureScreen which);

    // The size entry of the dimensions screen.
    Dimension sizemode = Dimension::Height;
    plantdata::SizeEntry entry;
    plantdata::StoredSize size;
    QString flsizeprefix;

    // The grades screen leaves out the hidden groups (usehide). The set's
    // window starts it from the run's last choice on the hide-groups screen.
    bool usehide = false;

    // The caller's gardener and area, where a profile opened from the set
    // starts its garden places; 0 none.
    qint64 callerGrno = 0, callerGnareacd = 0;

    DivisionTree tree;
    PickList divs;
    plantdata::SubspeciesTypes types; // read when the set opens and after the profile
    WorkList work;

    GradeLog gradeLog;
    CareLog careLog;
    DimensionLog dimensionLog;

    bool hasDivisions() const { return tree.hasDivisions(); }
    QVector<const WorkRow*> plants() const { return work.visible(dispx); }
    bool openedByProfile() const { return calledby == QLatin1String(kProfileCaller); }

    // Reads the genus' hybrid mark into hybGx, the set's own (gethybridg).
    void readHybridMark();
    // Builds the work list again (mkplistful; filters go).
    void rebuildWorkList();

    // The filters of any screen; the other two screens rebuild later.
    void filterCultivar(CultureScreen from, const QString& text);
    void filterSpecies(CultureScreen from, const QString& text);
    void showAll(CultureScreen from);
    // The plants of a picker row's division (and those below it), or every
    // plant for the "ALL" row. False when the code is not in the tree:
    // every plant is then filtered out (filterdivs).
    bool filterByDivision(CultureScreen from, qint64 divcd);
    void setOrder(CultureScreen from, DisplayOrder order);
    void markOthers(CultureScreen from);

    // What the set was before the profile opened over it.
    struct Snapshot {
        qint64 genuscd = 0;
        QHash<qint64, std::pair<qint64, qint64>> plants; // plantno: genus, species
    };
    Snapshot snapshot() const;
    // After the profile: false when no plant of the genus is left (the set
    // closes). Otherwise the genus is read again and the work list rebuilt;
    // when a plant of the set is gone, or now in another genus or species,
    // the three undo logs are cleared, since their rows would no longer be
    // the plants' own.
    bool afterProfile(CultureScreen from, const Snapshot& before, bool* logsCleared = nullptr);

private:
    // The genus as the first of its plants (in species order) holds it; none without plants.
    QVariant genusOfPlants(qint64 genuscd) const;

    Session& s_;
};

// Where a plant stands among its genus' divisions: in a division that has
// its notes row, and placed directly in it (its species code is the
// division's code).
struct DivisionPlace {
    bool found = false; // the plant is there
    qint64 divcd = 0;
    bool inDivision = false;
    bool divisionLevel = false;
};
DivisionPlace divisionPlace(const db::Database& db, qint64 genuscd, qint64 plantno);

// The 1-based line of `plantno` among `plantnos`; 1 when it is not there.
int lineOfPlant(const QVector<qint64>& plantnos, qint64 plantno);

} // namespace mb::culture
