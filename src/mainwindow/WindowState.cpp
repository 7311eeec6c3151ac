/*
 * Applies each change to the window's shared lists, season years, options and toolbar channel.
 * Where a change is announced, the signal goes out after the new values are stored, so a slot that
 * reads the state back sees the finished result. The option setters for preferences, filters,
 * photos, plant type and colours emit nothing: their values count at the next list fill, which is
 * handed options_ whole. Specimen lines are made for one plant line, kept in smns_, and then put
 * into the list that holds the plant.
 */
#include "mainwindow/WindowState.h"

#include "frame/PickKeys.h"
#include "mainwindow/ScreenState.h"

#include <algorithm>
#include <utility>

namespace mb::mainwindow {

// The spree list starts with a single "None" line whose plant number is initno, so that page has a
// line before showSprees is called. The members are set up in the order the header declares them:
// flow_ takes over the session's flow first, and bound_ binds it to the session after that.
WindowState::WindowState(Session& s, QObject* parent)
    : QObject(parent), s_(s), flow_(s.flow()), myPLTS_(emptyPlantsList(s)),
      gPLTS_(mainwindow::emptyGardensList(s)), spre_{ListLine{QStringLiteral("None"), s.initno, 0, 0, 0, 0,
                                                              false}},
      nowshowing_(QString::fromLatin1(kShowGarden))
{
    options_.prefs = getPREFS(s);
    options_.photos = PhotoFilter::All;
}

LinesView WindowState::lines(ListKind kind) const
{
    switch (kind) {
    case ListKind::Plants:
        return myPLTS_.lines;
    case ListKind::Gardens:
        return gPLTS_.lines;
    case ListKind::Sprees:
        break;
    }
    return spre_;
}

// Runs `fn` on the lines of `kind` as they are kept (the Plants list's own type, the others' vectors).
template <typename Fn>
auto WindowState::withLines(ListKind kind, Fn fn)
{
    // All three calls must return the same type, as the return type is deduced from them; a
    // generic lambda lets one body serve the different containers.
    switch (kind) {
    case ListKind::Plants:
        return fn(myPLTS_.lines);
    case ListKind::Gardens:
        return fn(gPLTS_.lines);
    case ListKind::Sprees:
        break;
    }
    return fn(spre_);
}

// ------------------------------------------------------------------ lists

void WindowState::fillPlantsList()
{
    // The namespace is spelled out because the bare name would find this member function instead
    // of the list builder.
    myPLTS_ = mainwindow::fillPlantsList(s_, options_, nowshowing_, s_.grindx, s_.areaindx, lstgenuscd_);
    LASTshowing_ = nowshowing_;
    emit linesChanged(ListKind::Plants);
}

void WindowState::showFound(PlantsList found)
{
    // The code is taken from the old list before the move replaces that list; afterwards it would
    // be gone.
    found.showing = myPLTS_.showing;
    myPLTS_ = std::move(found);
    emit linesChanged(ListKind::Plants);
}

void WindowState::fillGardensList()
{
    gPLTS_ = mainwindow::fillGardensList(s_, options_, s_.grindx, s_.areaindx);
    emit linesChanged(ListKind::Gardens);
}

void WindowState::emptyGardensList()
{
    gPLTS_ = mainwindow::emptyGardensList(s_);
    emit linesChanged(ListKind::Gardens);
}

void WindowState::showGardens(GardensList list)
{
    gPLTS_ = std::move(list);
    emit linesChanged(ListKind::Gardens);
}

void WindowState::showSprees(ListLines lines)
{
    spre_ = std::move(lines);
    emit linesChanged(ListKind::Sprees);
}

// A Sprees request or a row outside the list gives `row` back with smns_ and the list unchanged
// and no signal sent. Otherwise smns_ is built anew from the plant line, and what goes under the
// plant is derived from it.
int WindowState::showSpecimens(ListKind kind, int row)
{
    const LinesView lines = this->lines(kind);
    if (kind == ListKind::Sprees || row < 0 || row >= lines.size())
        return row;
    // A copy, because the list this line comes from is changed further down while the plant's
    // fields are still needed.
    const ListLine plant = lines.at(row);
    const bool gardens = kind == ListKind::Gardens;
    SpecimenLinesRequest req;
    req.plantno = plant.plantno;
    req.page = gardens ? Page::Gardens : pageOf(nowshowing_);
    req.choice = chosenGarden(s_, s_.grindx, s_.areaindx);
    if (gardens) {
        // Set for Gardens lines only; a click in the Plants list leaves the quantity of the last
        // Gardens plant standing.
        PLTSinGA_ = plant.qty;
        req.qtyInArea = plant.qty;
    }
    smns_ = buildSpecimenLines(s_, options_, req);

    ListLines under;
    if (gardens && plant.historic) {
        under << ListLine{QStringLiteral("     This is a Historic location record for a specimen"),
                          0,
                          s_.initno,
                          0,
                          plant.orderRow,
                          0,
                          false};
        // The second message is added only if the built lines hold one with initno as its plant
        // number and this plant as its ref. The message carries the same pair, and the first
        // message has plant number 0 instead.
        const bool leftOut = std::any_of(smns_.lines.begin(), smns_.lines.end(), [&](const ListLine& l) {
            return l.plantno == s_.initno && l.ref == plant.plantno;
        });
        if (leftOut)
            under << ListLine{QStringLiteral("     Click to show current location for this specimen"),
                              s_.initno,
                              plant.plantno,
                              0,
                              plant.orderRow,
                              0,
                              false};
    } else {
        for (const ListLine& l : smns_.lines)
            under << ListLine{l.text, l.plantno, l.ref, 0, plant.orderRow, l.specimenno, false};
    }
    // Lines inserted earlier may have stood above this plant, so its row can shift; callers have
    // to go on with the returned row.
    const int at = withLines(kind, [&](auto& l) { return showUnder(l, row, under); });
    emit linesChanged(kind);
    return at;
}

// Unlike showSpecimens this takes the Sprees list too and does not check `row`. Resetting smns_
// drops the counters of the plant before, and it happens before the copy, so `specimenLines` must
// not refer to smns_.lines itself.
int WindowState::putUnder(ListKind kind, int row, const ListLines& specimenLines)
{
    smns_ = SpecimenLines{};
    smns_.lines = specimenLines;
    const int at = withLines(kind, [&](auto& l) { return showUnder(l, row, specimenLines); });
    emit linesChanged(kind);
    return at;
}

// --------------------------------------------------------------- listing

void WindowState::listGenus(qint64 genuscd)
{
    lstgenuscd_ = genuscd;
    lstStarGenuscd_ = genuscd;
}

// ---------------------------------------------------------- plant in hand

void WindowState::setPlantInHand(qint64 recno)
{
    editrecno_ = recno;
    emit plantInHandChanged(recno);
}

void WindowState::rememberProfile(qint64 plantno, qint64 recno, const QString& initial)
{
    remembered_ = RememberedPlant{plantno, recno, initial};
}

void WindowState::freshenBefore()
{
    beforeArea_ = keyAt(s_.area, s_.areaindx).value_or(s_.initno);
    beforeGrno_ = keyAt(s_.gr, s_.grindx).value_or(s_.initno);
}

void WindowState::rememberGarden(qint64 grno, qint64 gnareacd)
{
    beforeGrno_ = grno;
    beforeArea_ = gnareacd;
}

// ----------------------------------------------------------- season years

void WindowState::getYERS(qint64 grno)
{
    // The old snapyear goes in as the year to keep, and the resulting one is copied to options_,
    // which the list fills read. The two must stay equal; chooseYear does the same.
    YERS_ = mainwindow::readSeasonYears(s_, grno, YERS_.snapyear);
    options_.snapyear = YERS_.snapyear;
    emit yearsChanged();
}

void WindowState::chooseYear(int row)
{
    // With 5 rows, row 0 becomes 1 and row 9 becomes 5; the year is then read at index row - 1.
    // There must be at least one row, as the clamp needs an upper bound not below 1.
    row = std::clamp(row, 1, int(YERS_.rows.size()));
    YERS_.chosen = row;
    YERS_.snapyear = YERS_.rows.at(row - 1).year;
    options_.snapyear = YERS_.snapyear;
    emit yearChosen();
}

QString WindowState::chosenYearLabel() const
{
    // value() gives a default row for an index out of range, where at() would not allow it.
    return YERS_.rows.value(YERS_.chosen - 1).label;
}

void WindowState::setYearSteps(bool nextOn, bool prevOn)
{
    nextYearOn_ = nextOn;
    prevYearOn_ = prevOn;
    emit yearStepsChanged(nextOn, prevOn);
}

// ---------------------------------------------------------------- options

void WindowState::setPrefs(const ListPreferences& prefs)
{
    options_.prefs = prefs;
}

void WindowState::setFilters(const FilterFlags& filters)
{
    // Replaces the flags inside the preferences only; setPrefs replaces the whole set, these flags
    // included.
    options_.prefs.filters = filters;
}

void WindowState::setPhotoFilter(PhotoFilter filter)
{
    options_.photos = filter;
}

void WindowState::setPlantType(const QString& code)
{
    options_.plantType = code;
}

void WindowState::setColours(const QStringList& words)
{
    options_.colours = words;
}

void WindowState::setShowSpecimens(bool on)
{
    s_.puShowSpmns = on;
    emit showSpecimensChanged(on);
}

void WindowState::markPlantsFiltered(bool on)
{
    plantsFiltered_ = on;
    emit filteredChanged(plantsFiltered_, gardensFiltered_);
}

void WindowState::markGardensFiltered(bool on)
{
    gardensFiltered_ = on;
    emit filteredChanged(plantsFiltered_, gardensFiltered_);
}

void WindowState::checkForFilter()
{
    plantsFiltered_ = options_.plantsFilterOn();
    gardensFiltered_ = options_.gardensFilterOn();
    emit filteredChanged(plantsFiltered_, gardensFiltered_);
}

// ------------------------------------------------------ toolbar channel

void WindowState::nameForToolbar(qint64 plantRecno, qint64 specimenRecno)
{
    // The reset comes first so that a choice left over from the line clicked before cannot be
    // applied to this one.
    wf604_ = Wf604{};
    wf604_.wfPLTrecno = plantRecno;
    wf604_.wfSMNrecno = specimenRecno;
}

QString WindowState::takePlantOption()
{
    // Reads and clears in one step, so code that runs again while the choice is being carried out
    // finds it empty.
    return std::exchange(wf604_.PLToption, QString());
}

QString WindowState::takeSpecimenOption()
{
    return std::exchange(wf604_.SMNoption, QString());
}

QString WindowState::takeAddToSpree()
{
    return std::exchange(wf604_.addtospree, QString());
}

} // namespace mb::mainwindow
