/*
 * Holds the state behind the specimens window: the chosen gardener and area, the view, its lines
 * and the chosen line. Most changes of choice end in showView, which builds plant lists at once
 * but opens a specimen view as a ViewReading that shows its first lines and is then read on from a
 * timer. Code that needs a line further down reads up to it first. Whatever replaces the lines
 * stops the running reading beforehand, because takeRead appends by comparing line counts. Signals
 * tell the window what has changed.
 */
#include "specimenwindow/SpecimenWindowState.h"

#include "frame/PickKeys.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/MatchLookup.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantLists.h"
#include "plantdata/Settings.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "specimenwindow/BuyList.h"
#include "specimenwindow/Commands.h"
#include "specimenwindow/TypeAhead.h"

#include <QStringBuilder>

namespace mb::specimenwindow {

namespace {

constexpr char kClickALine[] = "Click on a line to select a plant, then try again";

qint64 keyOf(const Session& s, const PickList& list, int row)
{
    return pickKey(s, list, row);
}

} // namespace

WindowState::WindowState(Session& s, Prompter& prompter, Clock& clock, QObject* parent)
    : QObject(parent), s_(s), flow_(s.flow()), prompter_(prompter), idle_(clock.timer([this] { readMore(); }))
{
    lines_ << placeholder();
}

WindowState::~WindowState() = default;

void WindowState::notice(const QString& text, const QString& title, int icon, int ms) const
{
    prompter_.notice(text, title, Icon(icon), ms);
}

void WindowState::readAhead() const
{
    s_.data().openReadersAhead();
}

bool WindowState::start()
{
    doingInit_ = true;
    ensureReservedEventCodes(s_);
    codes_ = specimenwindow::eventCodes(s_.data());
    eventRow_ = 0;
    options_ = ViewOptions{};
    view_ = View::SPxGA;
    const int sessionRow = s_.grindx;
    const RestoredView r = restoreView(s_);
    bool created = false;
    if (r.view) {
        options_.thisYear = r.view->thisYear;
        options_.common = r.view->common;
        const int mode = r.view->showMode;
        // Only 2 and 3 are told apart; any other stored number falls back to LastDone.
        options_.mode = mode == 2   ? ShowMode::NextTask
                        : mode == 3 ? ShowMode::OnlyWithTasks
                                    : ShowMode::LastDone;
        // The row is stored counting from 1 and held counting from 0: a stored 3 becomes row 2,
        // and a stored 0 is clamped to row 0.
        setEventRow(r.view->eventRow - 1);
        const int grRow = rowOf(s_.gr, r.view->grno);
        if (grRow == 0) {
            chooseGardener(sessionRow);
        } else {
            // Not chooseGardener, which ends in a rerun and would build a view that is replaced
            // right below.
            setGardener(grRow);
            const int areaRow = rowOf(s_.area, r.view->gnareacd);
            const View saved = r.view->view;
            if (areaRow > 0 && (saved == View::SPxGA || saved == View::PLxGA || saved == View::SPxGRDN)) {
                // A view of the area or garden is built once, straight from the saved choice.
                s_.areaindx = areaRow;
                emit gardenChanged();
                showView(saved);
            } else if (areaRow > 0) {
                // A plant's view takes its plant from the area's first line.
                chooseArea(areaRow);
                showView(saved);
            } else {
                // The saved area is not among the gardener's areas, so the area row set by
                // setGardener stands and the default view is shown.
                afterGardener();
            }
        }
    } else {
        if (r.created) {
            prompter_.message(QStringLiteral("Creating a new settings record"), QStringLiteral("Info"),
                              Icon::Information);
            created = true;
        }
        chooseGardener(sessionRow);
    }
    clickLine(0);
    doingInit_ = false;
    return created;
}

bool WindowState::saveOnClose()
{
    // The settings write would read the rest of a view that is closing.
    stopReading();
    const int mode = int(options_.mode);
    return saveView(s_, RememberedView{grno(), gnareacd(), view_, eventRow_ + 1, mode, options_.thisYear,
                                       options_.common});
}

// The pointer goes into lines_, so it holds only until lines are replaced or appended. Copy what
// is needed from it before a call that reads on or rebuilds.
const SpecimenLine* WindowState::chosen() const
{
    return chosen_ >= 0 && chosen_ < lines_.size() ? &lines_[chosen_] : nullptr;
}

void WindowState::setEventRow(int row)
{
    // With no codes the range shrinks to row 0 alone, for which chosenCode gives an empty string.
    row = std::clamp(row, 0, std::max(0, int(codes_.size()) - 1));
    if (row == eventRow_)
        return;
    eventRow_ = row;
    emit eventRowChanged(row);
}

QString WindowState::chosenCode() const
{
    return eventRow_ < codes_.size() ? codes_[eventRow_].code : QString();
}

qint64 WindowState::grno() const
{
    return keyOf(s_, s_.gr, s_.grindx);
}

qint64 WindowState::gnareacd() const
{
    return keyOf(s_, s_.area, s_.areaindx);
}

bool WindowState::hasAreas() const
{
    // Judged by the key of the first area row, not by the length of the list: a key of 0 there
    // counts as no areas.
    return keyOf(s_, s_.area, 1) != 0;
}

QString WindowState::divisionHeading() const
{
    if (s_.grindx < 1 || s_.areaindx < 1 || s_.areaindx > s_.area.size() || gnareacd() == 0)
        return QString();
    // The heading is the third extra value of the area's row; a row with fewer values, or with the
    // no-record mark there, has none.
    const QVariantList& more = s_.area.at(s_.areaindx - 1).more;
    if (more.size() < 3 || s_.isNoRecord(more.at(2)))
        return QString();
    return more.at(2).toString();
}

qint64 WindowState::plantsInGarden() const
{
    return s_.data().liveRows(QStringLiteral("gardens"), {{QStringLiteral("grno"), grno()}});
}

qint64 WindowState::plantsInDatabase() const
{
    return s_.data().liveRows(QStringLiteral("plants"));
}

void WindowState::chooseGardener(int row)
{
    if (row < 1 || row > s_.gr.size())
        return;
    setGardener(row);
    afterGardener();
}

// Changes the gardener and the area list together and only then emits, so that a listener sees the
// two matching. The area row is at least 1 even when the gardener has no areas, which is why
// showView asks hasAreas as well as the row.
void WindowState::setGardener(int row)
{
    s_.grindx = row;
    s_.areaindx = std::max(1, plantdata::fillarea(s_, row));
    emit gardenChanged();
}

void WindowState::afterGardener()
{
    // PLxGe is left out because its lines come from a genus and not from the gardener's areas.
    if (!hasAreas() && view_ != View::PLxGe) {
        // Nothing of the last gardener's stays listed: the views of an area
        // keep the placeholder, the specimen views of a plant find none in it.
        setLines(ViewLines{});
        choose(0);
    } else if (!isPlantView(view_) && view_ != View::SPxGA && view_ != View::SPxGRDN) {
        // A plant-based view takes its plant from the area's plants at line 1.
        buildPlantLines(View::PLxGA);
        // Only the choice is needed here, for showView to find a plant in; the click that makes a
        // plant current comes at the end of showView.
        choose(0);
    }
    rerun();
}

void WindowState::chooseArea(int row)
{
    if (s_.grindx < 1 || row < 1 || row > s_.area.size())
        return;
    s_.areaindx = row;
    emit gardenChanged();
    // Any view but SPxGA turns into the area's plant list, so choosing an area from the garden
    // view, for example, leads to PLxGA.
    showView(view_ == View::SPxGA ? View::SPxGA : View::PLxGA);
}

void WindowState::stepArea(int delta)
{
    if (s_.grindx < 1)
        return;
    const QString title = QStringLiteral("Information");
    if (delta < 0) {
        // With no area chosen yet, a step back lands on area 1, which the next check then reports
        // as the first.
        if (s_.areaindx < 1)
            chooseArea(1);
        if (s_.areaindx <= 1) {
            notice(QStringLiteral("First Area in Garden is displayed"), title, kIconQuestion, 500);
            return;
        }
        chooseArea(s_.areaindx - 1);
        return;
    }
    // An unset row counts as 1, so a step forward from it goes to area 2, or gives the notice when
    // there is no second area.
    const int row = std::max(1, s_.areaindx);
    if (row >= s_.area.size()) {
        notice(QStringLiteral("Last Area in Garden is displayed"), title, kIconQuestion, 500);
        return;
    }
    chooseArea(row + 1);
}

void WindowState::stepGardener(int delta)
{
    const QString title = QStringLiteral("Information");
    const int row = std::max(1, s_.grindx);
    if (delta < 0) {
        if (row <= 1) {
            notice(QStringLiteral("First Gardener is displayed"), title, kIconQuestion, 500);
            return;
        }
        chooseGardener(row - 1);
        return;
    }
    if (row >= s_.gr.size()) {
        notice(QStringLiteral("Last gardener is displayed"), title, kIconQuestion, 500);
        return;
    }
    chooseGardener(row + 1);
}

// Looks for a live area of the gardener whose description starts with the 11 characters of
// "Holding Bed", so "Holding Bed 2" matches too. Of several, the first by description is taken,
// then the lowest recno. Nothing happens when there is none or it is not in the area list.
void WindowState::goHoldingBed()
{
    const qint64 gr = grno();
    if (gr == 0)
        return;
    const QVariant code = s_.data().scalar(
        QStringLiteral(
            "SELECT gnareacd FROM gnareas WHERE deleted = 0 AND grno = ? AND substr(areadesc, 1, 11) "
            "= 'Holding Bed' ORDER BY areadesc, recno LIMIT 1"),
        {gr});
    if (!code.isValid() || code.isNull())
        return;
    if (const int row = rowOf(s_.area, code.toLongLong()); row > 0)
        chooseArea(row);
}

// Steps through the genera in name order, counting from the genus last shown and without wrapping
// round. When that genus is unset or not listed, a step forward counts from index 0 and shows
// index 1; a step back among 5 genera counts from 4 and shows 3.
void WindowState::stepGenus(int delta)
{
    struct Genus {
        qint64 code;
        QString name;
    };
    QVector<Genus> genera;
    db::Statement st = s_.data().prepare(
        QStringLiteral("SELECT genuscd, genus FROM gendata WHERE deleted = 0 ORDER BY upper(genus), recno"));
    while (st.next())
        genera << Genus{st.integer(0), st.text(1)};
    if (genera.isEmpty())
        return;
    const int end = delta > 0 ? 0 : int(genera.size()) - 1;
    int at = end;
    if (lstgenuscd_ != 0) {
        for (int i = 0; i < genera.size(); ++i)
            if (genera[i].code == lstgenuscd_) {
                at = i;
                break;
            }
    }
    const int next = at + (delta > 0 ? 1 : -1);
    if (next < 0 || next >= genera.size()) {
        notice(delta > 0 ? QStringLiteral("Last Genus is already displayed")
                         : QStringLiteral("First Genus is already displayed"),
               QStringLiteral("Information.."), kIconQuestion, 1000);
        return;
    }
    const Genus& g = genera[next];
    lstgenuscd_ = g.code;
    // A blank name gives nothing to search by, so the plants of such a genus are filled by its
    // code. The same choice is made wherever a genus is listed.
    if (g.name.trimmed().isEmpty())
        plantdata::fillCommonNamePlants(s_, g.code);
    else
        plantdata::fillGenusPlants(s_, g.name);
    // The view is set directly, as showView would take its plant from the chosen line and so lead
    // away from the genus stepped to.
    view_ = View::PLxGe;
    buildPlantLines(View::PLxGe);
    emit viewChanged(view_);
    clickLine(0);
    if (!lines_.isEmpty() && lines_[0].kind == LineKind::Plant)
        keepGplantno_ = lines_[0].plantno;
}

// Lists what a search has found as a PLxGe view: the plants of a genus, those of a species, or a
// single plant. When the mode is not known or the record gives no result, false is returned with
// lines and view untouched. lstgenuscd_ follows the find, so that stepGenus goes on from there.
bool WindowState::pickMatch(const QString& mode, qint64 recno)
{
    const db::Database& db = s_.data();
    if (mode == QLatin1String(kSearchGenus)) {
        const std::optional<GenusPick> g = genusOfRecord(db, recno);
        if (!g)
            return false;
        s_.setPlant(QStringLiteral("genus"), g->genus);
        s_.setPlant(QStringLiteral("genuscd"), g->genuscd);
        lstgenuscd_ = g->genuscd;
        if (g->genus.trimmed().isEmpty())
            plantdata::fillCommonNamePlants(s_, g->genuscd);
        else
            plantdata::fillGenusPlants(s_, g->genus);
        buildPlantLines(View::PLxGe);
    } else if (mode == QLatin1String(kSearchSpecies)) {
        const std::optional<SpeciesPick> sp = speciesOfRecord(db, recno);
        if (!sp)
            return false;
        s_.setPlant(QStringLiteral("genuscd"), sp->genuscd);
        s_.setPlant(QStringLiteral("speciescd"), sp->speciescd);
        lstgenuscd_ = sp->genuscd;
        setLines(speciesPlantLines(s_, sp->genuscd, sp->speciescd));
    } else if (mode == QLatin1String(kSearchCultivar) || mode == QLatin1String(kSearchCommon)) {
        const std::optional<PlantPick> p = plantOfRecord(db, recno);
        if (!p)
            return false;
        plantdata::makePlantCurrent(s_, p->plantno);
        lstgenuscd_ = p->genuscd;
        setLines(onePlantLine(s_, p->plantno));
    } else {
        return false;
    }
    const bool changed = view_ != View::PLxGe;
    view_ = View::PLxGe;
    if (changed)
        emit viewChanged(view_);
    clickLine(0);
    // setLines puts in the placeholder when there is nothing to list, so first() has a line to
    // give.
    if (lines_.first().kind == LineKind::Plant)
        keepGplantno_ = lines_.first().plantno;
    return true;
}

// Three numbers stand for no plant: kInitNo, the session's initno and 0.
std::optional<qint64> WindowState::plantOfChosen() const
{
    const SpecimenLine* l = chosen();
    if (!l || l->plantno == kInitNo || l->plantno == s_.initno || l->plantno == 0)
        return std::nullopt;
    return l->plantno;
}

// Builds a view and makes it current. The area and garden views need only the chosen rows; the
// others need a plant, from the chosen line or else a remembered one. When false is returned
// nothing was built, and the old view keeps its lines.
bool WindowState::showView(View v)
{
    const QString hint = QStringLiteral("Hint");
    if (v == View::SPxGA || v == View::SPxGRDN || v == View::PLxGA) {
        if (s_.grindx < 1 || s_.areaindx < 1 || !hasAreas())
            return false;
        if (v == View::PLxGA)
            buildPlantLines(v);
        else
            startReading(v, grno(), v == View::SPxGA ? gnareacd() : 0, 0);
        if (v == View::SPxGRDN) {
            keepGplantno_ = 0;
            // Remembers the first plant among the lines read so far, for a later plant view asked
            // for from a line without one.
            for (const SpecimenLine& l : lines_)
                if (l.kind == LineKind::Plant || l.kind == LineKind::Specimen) {
                    keepGplantno_ = l.plantno;
                    break;
                }
        }
    } else {
        // Copied out before anything is built, since building replaces the lines and resets the
        // choice.
        std::optional<qint64> plant = plantOfChosen();
        const bool noLine = chosen_ < 0 || chosen_ >= lines_.size();
        if (!plant) {
            // SPxSp has a remembered plant of its own and the two genus views share another. SPxPl
            // uses neither and needs a line that has a plant.
            const qint64 kept = v == View::SPxSp ? keepSplantno_ : keepGplantno_;
            if (v != View::SPxPl && kept > 0) {
                plant = kept;
            } else if (noLine) {
                // The genus of the plants gives the shorter notice only when no line is chosen.
                const bool longer = v == View::SPxGe || v == View::SPxPl || (v == View::PLxGe && pastEnd_);
                notice(QLatin1String(kClickALine), hint, kIconWarning, longer ? 1000 : 500);
                return false;
            } else {
                const QString text = v == View::PLxGe   ? QStringLiteral("Nothing to show.")
                                     : v == View::SPxGe ? QStringLiteral("Find a Genus for display")
                                     : v == View::SPxSp ? QStringLiteral("Select a plant, then try again")
                                                        : QStringLiteral("Select a Plant");
                notice(text, hint, kIconWarning, v == View::SPxSp ? 500 : 1000);
                return false;
            }
        }
        db::Statement st = s_.data().prepare(QStringLiteral(
            "SELECT genus, genuscd FROM plants WHERE deleted = 0 AND plantno = ? ORDER BY recno LIMIT 1"));
        st.bind(1, *plant);
        if (!st.next()) {
            prompter_.passing(QStringLiteral("ERROR:- Record not found in PLANTS"), QStringLiteral("Error"),
                              Icon::Exclamation, 60000);
            return false;
        }
        // Set only once the plant's row has been found, so that a failed view leaves the genus
        // that stepGenus counts from.
        lstgenuscd_ = st.integer(1);
        if (v != View::PLxGe)
            keepGplantno_ = *plant;
        if (v == View::PLxGe) {
            if (st.text(0).trimmed().isEmpty())
                plantdata::fillCommonNamePlants(s_, st.integer(1));
            else
                plantdata::fillGenusPlants(s_, st.text(0));
            buildPlantLines(v);
        } else {
            startReading(v, 0, 0, *plant);
        }
        if (v == View::SPxSp && !lines_.isEmpty() && lines_[0].plantno != kInitNo)
            keepSplantno_ = lines_[0].plantno;
    }
    const bool changed = view_ != v;
    // Changed only after the build, so a listener to linesChanged still sees the old view;
    // viewChanged follows with the new lines in place.
    view_ = v;
    if (changed)
        emit viewChanged(v);
    int first = 0;
    if ((v == View::PLxGA || v == View::SPxGe) && holdPlantno_ != 0) {
        // The last line of the plant: in the genus view, its newest specimen.
        readWholeView();
        for (int i = 0; i < lines_.size(); ++i)
            if (lines_[i].plantno == holdPlantno_)
                first = i;
        holdPlantno_ = 0;
    }
    clickLine(first);
    return true;
}

void WindowState::rerunKeepingLine()
{
    const int position = chosen_;
    rerun();
    readTo(position);
    if (position >= 0 && position < lines_.size())
        choose(position);
}

// Lists the plants left in the genus and tells whether there are any. The remembered plant moves
// to the first of them, or to 0, so that showView does not fall back on one that is no longer
// listed.
bool WindowState::plantGone(qint64 genuscd, const QString& genus)
{
    lstgenuscd_ = genuscd;
    if (genus.trimmed().isEmpty())
        plantdata::fillCommonNamePlants(s_, genuscd);
    else
        plantdata::fillGenusPlants(s_, genus);
    buildPlantLines(View::PLxGe);
    if (lines_.first().kind != LineKind::Plant) {
        keepGplantno_ = 0;
        clickLine(0);
        return false;
    }
    keepGplantno_ = lines_.first().plantno;
    clickLine(0);
    return true;
}

void WindowState::rerun()
{
    showView(view_);
}

void WindowState::setShowMode(ShowMode m)
{
    // Noted before the rerun resets the choice. The plant is then looked up by number, as its line
    // may have moved with the mode, and the last step clicks whichever line ended up chosen.
    const std::optional<qint64> plant = plantOfChosen();
    options_.mode = m;
    rerun();
    choosePlant(plant.value_or(0));
    clickLine(chosen_);
}

void WindowState::setThisYear(bool on)
{
    options_.thisYear = on;
    rerun();
}

void WindowState::setCommon(bool on)
{
    options_.common = on;
    rerun();
}

void WindowState::setShowDeads(bool on)
{
    options_.showDeads = on;
    rerun();
}

void WindowState::setSell(bool sell)
{
    options_.sell = sell;
    // Goes to SPxGA from whichever view is shown, while the other options rebuild the current one.
    showView(View::SPxGA);
}

// Turns the session's plant list s_.plts into lines. Only PLxGA fills that list here; for PLxGe
// the caller must have filled it just before, or the lines show whatever it held last.
void WindowState::buildPlantLines(View v)
{
    if (v == View::PLxGA) {
        plantdata::PlantOrder order;
        plantdata::fillAreaPlants(s_, s_.grindx, s_.areaindx, order);
    }
    ViewLines out;
    for (const PickRow& r : s_.plts) {
        SpecimenLine l;
        l.text = r.text;
        // A row that stands for no plant has a bool key or the no-record mark. It gets kInitNo,
        // which plantOfChosen and clickLine both take as no plant.
        const bool none = r.key.typeId() == QMetaType::Bool || s_.isNoRecord(r.key);
        l.kind = none ? LineKind::Placeholder : LineKind::Plant;
        l.plantno = none ? kInitNo : r.key.toLongLong();
        out.lines << l;
    }
    // Each row counts as a plant, except that a lone placeholder gives 0 and not 1.
    out.plantCount =
        out.lines.size() == 1 && out.lines[0].kind == LineKind::Placeholder ? 0 : int(out.lines.size());
    // The area of the buy-list holder is a supplier's buy list: its order value shows.
    if (v == View::PLxGA && grno() == kBuyListHolder)
        out.value = buyListValue(s_, prompter_, gnareacd(), textAt(s_.area, s_.areaindx), out.lines);
    setLines(out);
}

// For lines that are complete as given, so their totals count as known. An open reading has to
// stop first, or its next part would be appended to these.
void WindowState::setLines(ViewLines v)
{
    stopReading();
    showLines(std::move(v), true);
}

void WindowState::showLines(ViewLines v, bool totalsKnown)
{
    // Other methods take the first line without a check and rely on this.
    if (v.lines.isEmpty())
        v.lines << placeholder();
    lines_ = std::move(v.lines);
    plantCount_ = v.plantCount;
    value_ = v.value;
    totalsKnown_ = totalsKnown;
    // The choice is reset without a chosenLineChanged; the callers follow up with choose or
    // clickLine, which emits it.
    chosen_ = 0;
    pastEnd_ = false;
    emit linesChanged();
}

void WindowState::startReading(View v, qint64 grno, qint64 gnareacd, qint64 plantno)
{
    stopReading();
    std::unique_ptr<ViewReading> r = ViewReading::open(s_, v, grno, gnareacd, plantno, options_, pace_);
    showLines(ViewLines{r->lines(), r->plantCount(), r->value()}, r->totalsKnown());
    // A view that is complete on opening leaves reading_ null and needs no timer.
    if (r->complete())
        return;
    reading_ = std::move(r);
    idle_->start(0);
}

// A null reading_ is how the other methods know that there is nothing more to read.
void WindowState::stopReading()
{
    idle_->stop();
    reading_.reset();
}

void WindowState::readMore()
{
    if (!reading_)
        return;
    reading_->readSome();
    takeRead();
    // takeRead drops the reading once it is complete, so the timer is set again only while there
    // is more to come. One part is read per turn, which gives the window time to respond in
    // between.
    if (reading_)
        idle_->start(0);
}

void WindowState::takeRead()
{
    const QVector<SpecimenLine>& read = reading_->lines();
    const int first = int(lines_.size());
    if (read.size() > first) {
        lines_.append(read.mid(first));
        emit linesAdded(first);
    }
    // The totals are checked apart from the lines, as they can be known before the last line is
    // read; they are announced once.
    if (!totalsKnown_ && reading_->totalsKnown()) {
        plantCount_ = reading_->plantCount();
        value_ = reading_->value();
        totalsKnown_ = true;
        emit totalsChanged();
    }
    if (reading_->complete())
        stopReading();
}

// Reads on until the row is there, if the view reaches that far. The row can still lie past the
// end afterwards, so callers check the size again.
void WindowState::readTo(int row)
{
    if (!reading_ || row < lines_.size())
        return;
    reading_->readTo(row);
    takeRead();
}

void WindowState::readWholeView()
{
    if (!reading_)
        return;
    reading_->readAll();
    takeRead();
}

// Reads only as far as the first match. The size is checked after each readTo because lines_ grows
// during the search; -1 means that the view ended without a match.
int WindowState::findLine(const std::function<bool(const SpecimenLine&)>& match)
{
    for (int i = 0;; ++i) {
        readTo(i);
        if (i >= lines_.size())
            return -1;
        if (match(lines_[i]))
            return i;
    }
}

void WindowState::choose(int row)
{
    readTo(row);
    // A row outside the lines leaves nothing chosen. pastEnd_ tells the two sides apart for
    // showView's notice: with 10 lines, row 10 sets it and row -1 does not.
    chosen_ = row >= 0 && row < lines_.size() ? row : -1;
    pastEnd_ = row >= lines_.size();
    emit chosenLineChanged(chosen_);
}

// Chooses the line, makes its plant current and announces it. On a specimen line it may then move
// the culture setting to suit the specimen's to-do rows. A line without a plant, or a plant that
// cannot be made current, is only chosen.
void WindowState::clickLine(int row)
{
    choose(row);
    const SpecimenLine* l = chosen();
    if (!l || l->plantno == kInitNo || plantdata::makePlantCurrent(s_, l->plantno) == 0)
        return;
    emit plantClicked(l->plantno);
    if (doingInit_ || l->kind != LineKind::Specimen || codes_.isEmpty())
        return;
    db::Statement st = s_.data().prepare(
        QStringLiteral("SELECT (SELECT k.culturecd FROM tasks k WHERE k.deleted = 0 AND k.taskno = t.taskno "
                       "ORDER BY k.recno "
                       "LIMIT 1) FROM tasktodo t WHERE t.deleted = 0 AND t.plantno = ? AND t.specimenno = ? "
                       "ORDER BY t.taskno, t.taskdateno, t.recno"));
    st.bind(1, l->plantno).bind(2, l->specimenno);
    QStringList codes;
    while (st.next())
        codes << st.text(0);
    const QString code = chosenCode();
    // The setting stays if it suits any of the tasks; otherwise the first task by number decides.
    // With tasks coded A and then B, a setting of B stays and a setting of C becomes A. If A is
    // not among codes_, nothing changes.
    if (codes.isEmpty() || codes.contains(code))
        return;
    for (int i = 0; i < codes_.size(); ++i)
        if (codes_[i].code == codes.first()) {
            setEventRow(i);
            notice(QStringLiteral("WARNING\n\nCulture setting has been reset to: \n\n") % codes_[i].done %
                       QStringLiteral("\n\nTo suit next Task To Do"),
                   QStringLiteral("Information"), kIconInformation, 1000);
            return;
        }
}

void WindowState::chooseSpecimen(qint64 recno)
{
    const int row = findLine(
        [recno](const SpecimenLine& l) { return l.kind == LineKind::Specimen && l.specimenRecno == recno; });
    // Only chosen, not clicked, so the current plant and the culture setting stay as they are.
    if (row >= 0)
        choose(row);
}

void WindowState::choosePlant(qint64 plantno, bool orFirst)
{
    const int row =
        plantno == 0 ? -1 : findLine([plantno](const SpecimenLine& l) { return l.plantno == plantno; });
    if (row >= 0)
        choose(row);
    else if (orFirst)
        choose(0);
}

} // namespace mb::specimenwindow
