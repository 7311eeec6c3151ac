/*
 * Resolves a picked match to a plant number of the user's database, working through the window's
 * host interface. A species pick is narrowed to one plant, by the user when there are several. A
 * plant from the master then goes through userPlantOfMatch, which copies it and looks up the
 * copy's number.
 */
#include "mainwindow/screens/MatchList.h"

#include "commands/screens/SpeciesPlantsContract.h"
#include "frame/Session.h"
#include "frame/screens/Screen.h"
#include "mainwindow/ListPreferences.h"
#include "mainwindow/SearchLookups.h"
#include "mainwindow/screens/WindowHost.h"
#include "plantdata/AddFromMaster.h"
#include "plantdata/PlantLists.h"

namespace mb {

std::optional<qint64> userPlantOfMatch(WindowHost& host, qint64 recno, MatchSource source)
{
    Session& s = host.hostScreen().session();
    const db::Database& db = s.data();
    if (source == MatchSource::Mine)
        return mainwindow::plantnoOfMatch(db, recno, MatchSource::Mine);
    // This number belongs to the master and serves only as input to the copy; the caller gets the
    // number read back at the end.
    const std::optional<qint64> masterNo = mainwindow::plantnoOfMatch(db, recno, MatchSource::Master);
    if (!masterNo)
        return std::nullopt;
    const plantdata::NuPlant nu = plantdata::addFromMaster(s, host.hostScreen().prompter(), *masterNo, true);
    // Without a record number there is no row to look up, so this ends like a cancelled copy,
    // before the host is told.
    if (nu.cancelled || nu.myrecnum == 0)
        return std::nullopt;
    // The copy may be a new plant of this database.
    host.plantsAdded();
    return mainwindow::plantnoOfMatch(db, nu.myrecnum, MatchSource::Mine);
}

std::optional<qint64> plantOfSpeciesMatch(WindowHost& host, qint64 specRecno, MatchSource source,
                                          const QString& mode)
{
    Session& s = host.hostScreen().session();
    const std::optional<mainwindow::SpeciesPick> codes =
        mainwindow::speciesOfMatch(s.data(), specRecno, source);
    if (!codes)
        return std::nullopt;
    // Set before the candidates are read, so the genus stays remembered even when no plant is then
    // chosen.
    if (source == MatchSource::Mine)
        host.state().setLstgenuscd(codes->genuscd);

    // The candidates get a plant order of their own, apart from the lists'.
    const plantdata::PlantOrder candidates = mainwindow::plantsOfSpecies(
        s, host.state().listOptions().prefs, codes->genuscd, codes->speciescd, source);
    if (candidates.isEmpty())
        return std::nullopt;
    const QVector<plantdata::PlantOrderRow>& rows = candidates.rows();
    int chosen = 1;
    if (rows.size() > 1) {
        const SpeciesPlantsContract::Result r =
            host.hostScreen().openChild<SpeciesPlantsContract>(QStringLiteral("XXXX"), {mode, rows});
        if (r.quitting)
            return std::nullopt;
        // The answer counts from 1: 2 picks rows.at(1), and 0 picks nothing.
        chosen = r.selRecno;
        if (chosen < 1 || chosen > rows.size())
            return std::nullopt;
    }
    const plantdata::PlantOrderRow& pick = rows.at(chosen - 1);
    if (source == MatchSource::Mine)
        return pick.plantno;
    return userPlantOfMatch(host, pick.recnum, source);
}

} // namespace mb
