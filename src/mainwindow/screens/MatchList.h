#pragma once

#include "plantdata/screens/MatchList.h"

#include <optional>

// What the Plants and Gardens window's pages read of a pick of the shared
// match list: their modes and the plant a row names.
namespace mb {

class WindowHost;

// Modes of the match list (ctrlInUse) that the Gardens page fills.
inline constexpr char kMatchCultivar[] = "H"; // cultivar box: rows of plants
inline constexpr char kMatchSpecies[] = "J";  // species box: rows of specdata
// Modes the Sprees page fills.
inline constexpr char kMatchVenue[] = "E";         // venue finder: rows of sprevens
inline constexpr char kMatchSpreeSpecies[] = "F";  // species finder: rows of specdata
inline constexpr char kMatchSpreeCultivar[] = "P"; // cultivar finder: rows of plants

// The plant of the user's database that a cultivar row names: the row's own
// plant, or, from the master, the user's copy made (or matched) by
// addFromMaster; nothing when the copy was cancelled or the row is gone.
std::optional<qint64> userPlantOfMatch(WindowHost& host, qint64 recno, MatchSource source);
// The plant a species row names: its one plant, or the one chosen in
// ZK100S80 (opened with `mode`, "GARDEN" or "SPREE") when it has several;
// from the master, the user's copy as above. Nothing when the species has
// no plant or nothing was chosen.
std::optional<qint64> plantOfSpeciesMatch(WindowHost& host, qint64 specRecno, MatchSource source,
                                          const QString& mode);

} // namespace mb
