/*
 * Decides from a plant's specimens whether the plant belongs in a list. The three filters keep no
 * state and do not call each other; each walks the rows it is given and passes over those outside
 * its scope. Their answers point different ways: filter1 sets a skip flag, filter2 is true to keep
 * the plant, filter3 is true to leave it out.
 */
#include "mainwindow/PlantFilters.h"

#include "mainwindow/Seasons.h"

namespace mb::mainwindow {

namespace {

bool inArea(const SpecimenRow& sp, const FilterScope& scope)
{
    return sp.grno == scope.grno && sp.gnareacd == scope.gnareacd;
}

enum class Season { Alive, Older, Newer };

Season seasonState(const SpecimenRow& sp, int year, QStringView hemisphere)
{
    const int from = sp.showfrom;
    const int to = sp.showto;
    // For 2020, a specimen shown 2015 to 2018 is Older; 2015 to 2020, or 2015 with no end year
    // (0), is Alive.
    if (from > 0 && from < year)
        return to > 0 && to < year ? Season::Older : Season::Alive;
    if (from > year)
        return Season::Newer;
    // With no years recorded the dates decide; the purchase date counts only when the planting
    // date is not valid.
    if (from == 0 && to == 0) {
        if (sp.planteddt.isValid())
            return seasonOf(sp.planteddt, hemisphere) > year ? Season::Newer : Season::Alive;
        if (sp.purchasedt.isValid())
            return seasonOf(sp.purchasedt, hemisphere) > year ? Season::Newer : Season::Alive;
    }
    return Season::Alive;
}

} // namespace

AliveResult filter1(const QVector<SpecimenRow>& specimens, const FilterScope& scope, const ListOptions& o,
                    QStringView hemisphere)
{
    const bool gardens = scope.page == Page::Gardens;
    const bool include = gardens ? o.prefs.filters.includeG : o.prefs.filters.includeP;
    AliveResult r;
    int older = 0;
    int newer = 0;
    for (const SpecimenRow& sp : specimens) {
        if (gardens && !inArea(sp, scope))
            continue;
        r.hasSpecimens = true;
        if (o.snapyear > 0) {
            switch (seasonState(sp, o.snapyear, hemisphere)) {
            case Season::Alive:
                // One living specimen settles it; the counts so far are dropped, so older and
                // newer stay 0.
                r.skip = false;
                return r;
            case Season::Older:
                ++older;
                break;
            case Season::Newer:
                ++newer;
                break;
            }
        } else if (!sp.perished && !sp.removed) {
            r.skip = false;
            return r;
        }
    }
    // The include flag rescues only a plant with no specimen in scope, not one whose specimens all
    // failed the test above.
    r.skip = !(include && !r.hasSpecimens);
    if (r.skip) {
        r.older = older;
        r.newer = newer;
    }
    return r;
}

bool filter2(const QVector<SpecimenRow>& specimens, const FilterScope& scope, const ListOptions& o)
{
    const bool gardens = scope.page == Page::Gardens;
    const bool dead = gardens ? o.prefs.filters.deadG : o.prefs.filters.deadP;
    const bool removed = gardens ? o.prefs.filters.removedG : o.prefs.filters.removedP;
    for (const SpecimenRow& sp : specimens) {
        if (gardens ? !inArea(sp, scope) : sp.grno != scope.grno)
            continue;
        // With both flags on, one specimen must be perished and removed at once; one of each does
        // not keep the plant.
        if (dead && !sp.perished)
            continue;
        if (removed && !sp.removed)
            continue;
        if (o.snapyear > 0 && sp.showto != o.snapyear)
            continue;
        return true;
    }
    return false;
}

bool filter3(const QVector<SpecimenRow>& specimens, const FilterScope& scope, const ListOptions& o,
             double qty)
{
    const bool gardens = scope.page == Page::Gardens;
    int counted = 0;
    for (const SpecimenRow& sp : specimens) {
        if (gardens ? !inArea(sp, scope) : (o.prefs.filters.pthisGP && sp.grno != scope.grno))
            continue;
        ++counted;
    }
    // With quantity 5 and 3 specimens in the area the plant stays in the list; with quantity 3 it
    // is left out.
    if (counted == 0)
        return false;
    // Some plants of the area have no specimen record: the plant is still one without.
    return !(gardens && qty > counted);
}

} // namespace mb::mainwindow
