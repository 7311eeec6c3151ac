/*
 * Keeps the window's last view in one settings record and brings it back at the next start.
 * restoreView and saveView share a fixed layout of columns: gardener, area, view number, event
 * row, show mode and two flags. A view travels as its number, and viewOfNumber turns any stored
 * value into a valid view.
 */
#include "specimenwindow/RememberedView.h"

#include "frame/ReadOnly.h"
#include "plantdata/Settings.h"
#include "platform/db/Database.h"

namespace mb::specimenwindow {

namespace {

// Beside zero and negative numbers this turns away the session's initno and the two fixed
// placeholder numbers, so that saveView never stores one of them.
bool realEntry(const Session& s, qint64 n)
{
    return n > 0 && n != s.initno && n != kInitNo && n != kInitNoAtStart;
}

} // namespace

QString viewCode(View v)
{
    switch (v) {
    case View::PLxGe:
        return QStringLiteral("PLxGe");
    case View::PLxGA:
        return QStringLiteral("PLxGA");
    case View::SPxGe:
        return QStringLiteral("SPxGe");
    case View::SPxSp:
        return QStringLiteral("SPxSp");
    case View::SPxPl:
        return QStringLiteral("SPxPl");
    case View::SPxGA:
        return QStringLiteral("SPxGA");
    case View::SPxGRDN:
        return QStringLiteral("SPxGRDN");
    }
    return QString();
}

View viewOfNumber(qint64 n)
{
    // The range is tested before the cast, so 6 gives SPxGA while 0 or 9 gives PLxGA.
    return n >= 1 && n <= 7 ? View(n) : View::PLxGA;
}

bool isPlantView(View v)
{
    return v == View::PLxGe || v == View::PLxGA;
}

RestoredView restoreView(const Session& s)
{
    RestoredView out;
    if (!writable(s)) {
        out.readOnly = true;
        return out;
    }
    const QString key = QLatin1String(kViewSettingKey);
    const auto r = plantdata::readSetting(s.data(), key);
    // A view number of 0 makes the record unusable, but one above 7 does not: a stored 9 passes
    // here and comes back as PLxGA.
    if (r && r->n1 > 0 && r->n2 > 0 && r->n3 > 0) {
        out.view =
            RememberedView{r->n1, r->n2, viewOfNumber(r->n3), int(r->n4), int(r->valuen1), r->l1, r->l2};
        return out;
    }
    out.created = true;
    // Every start without a usable record adds one with the key alone; the
    // close writes into the first record of the key, so later starts read it.
    s.data().insert(QStringLiteral("settings"), {{QStringLiteral("settingcd"), key}});
    return out;
}

bool saveView(const Session& s, const RememberedView& v)
{
    if (!writable(s) || !realEntry(s, v.grno) || !realEntry(s, v.gnareacd))
        return false;
    // The columns must match what restoreView reads, with showMode in valuen1 and not in a
    // settingn column.
    return plantdata::writeSetting(s.data(), QLatin1String(kViewSettingKey),
                                   {{QStringLiteral("settingn1"), v.grno},
                                    {QStringLiteral("settingn2"), v.gnareacd},
                                    {QStringLiteral("settingn3"), int(v.view)},
                                    {QStringLiteral("settingn4"), v.eventRow},
                                    {QStringLiteral("valuen1"), v.showMode},
                                    {QStringLiteral("settingl1"), v.thisYear},
                                    {QStringLiteral("settingl2"), v.common}},
                                   false);
}

} // namespace mb::specimenwindow
