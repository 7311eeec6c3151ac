/*
 * Builds the complete lines of a specimen view in one call, for callers that want the whole of it
 * at once. The builders share one helper that opens a ViewReading and reads it to the end, and
 * buildView only picks the builder for a view. The container lookup goes its own way, through the
 * specimen facts.
 */
#include "specimenwindow/SpecimenViews.h"

#include "specimenwindow/SpecimenFacts.h"
#include "specimenwindow/ViewReading.h"

namespace mb::specimenwindow {

PotPlace chkForPots(const db::Database& db, qint64 plantno, qint64 specimenno)
{
    const auto facts = detail::readSpecimenFacts(db, QStringLiteral("s.plantno = ? AND s.specimenno = ?"),
                                                 {plantno, specimenno});
    // The facts are keyed by plant; a specimen that was not found gives an empty place.
    const auto it = facts.constFind(plantno);
    if (it == facts.constEnd() || it->isEmpty())
        return {};
    return detail::potPlaceOf(db, it->first().events);
}

namespace {

ViewLines wholeView(const Session& s, View view, qint64 grno, qint64 gnareacd, qint64 plantno,
                    const ViewOptions& o)
{
    const std::unique_ptr<ViewReading> r = ViewReading::open(s, view, grno, gnareacd, plantno, o);
    // Read to the end first, since the totals may not be known before then.
    r->readAll();
    return ViewLines{r->lines(), r->plantCount(), r->value()};
}

} // namespace

ViewLines areaView(const Session& s, qint64 grno, qint64 gnareacd, const ViewOptions& o)
{
    return wholeView(s, View::SPxGA, grno, gnareacd, 0, o);
}

ViewLines gardenView(const Session& s, qint64 grno, const ViewOptions& o)
{
    return wholeView(s, View::SPxGRDN, grno, 0, 0, o);
}

ViewLines plantView(const Session& s, View view, qint64 plantno, const ViewOptions& o)
{
    return wholeView(s, view, 0, 0, plantno, o);
}

ViewLines buildView(const Session& s, View view, qint64 grno, qint64 gnareacd, qint64 plantno,
                    const ViewOptions& o)
{
    switch (view) {
    case View::SPxGA:
        return areaView(s, grno, gnareacd, o);
    case View::SPxGRDN:
        return gardenView(s, grno, o);
    case View::SPxGe:
    case View::SPxSp:
    case View::SPxPl:
        return plantView(s, view, plantno, o);
    case View::PLxGe:
    case View::PLxGA:
        break;
    }
    // The two plant lists end here with a default ViewLines, which has no lines at all.
    return {};
}

} // namespace mb::specimenwindow
