/*
 * Keeps one gardener and area pair in a settings record between runs, with nothing read or written
 * unless the database is writable.
 */
#include "mainwindow/ScreenState.h"

#include "frame/ReadOnly.h"
#include "platform/db/Database.h"

namespace mb::mainwindow {

namespace {

// keyOfRow falls back to the session's initno when no row is chosen, so a positive number alone
// does not prove a real record.
bool realEntry(const Session& s, qint64 n)
{
    return n > 0 && n != s.initno && n != kInitNo && n != kInitNoAtStart;
}

} // namespace

std::optional<GardenView> readLastGardenView(const Session& s)
{
    if (!writable(s))
        return std::nullopt;
    const auto r = plantdata::readSetting(s.data(), QLatin1String(kLastGardenViewKey));
    // Only the sign is tested here; placeholder numbers are kept out when the view is saved.
    if (!r || r->n1 <= 0 || r->n2 <= 0)
        return std::nullopt;
    return GardenView{r->n1, r->n2};
}

bool saveLastGardenView(const Session& s, const GardenView& view)
{
    if (!writable(s))
        return false;
    if (!realEntry(s, view.grno) || !realEntry(s, view.gnareacd))
        return false;
    // Made when missing: without it a new database would never remember the view.
    return plantdata::writeSetting(
        s.data(), QLatin1String(kLastGardenViewKey),
        {{QStringLiteral("settingn1"), view.grno}, {QStringLiteral("settingn2"), view.gnareacd}}, true);
}

} // namespace mb::mainwindow
