#pragma once

#include "frame/Session.h"
#include "specimenwindow/SpecimenViews.h"

// What the specimens window's four search boxes list when a match is picked.
namespace mb::specimenwindow {

// The boxes' modes in the shared match list (ctrlInUse).
inline constexpr char kSearchGenus[] = "G";    // Abrname: rows of gendata
inline constexpr char kSearchSpecies[] = "S";  // TS: rows of specdata
inline constexpr char kSearchCultivar[] = "C"; // TC: rows of plants
inline constexpr char kSearchCommon[] = "M";   // COMN: rows of plants

// The plants of one genus and species as plant lines, in sort-name order:
// the name with colour and type, or the common name for a plant without a
// genus name. The placeholder alone when there is none.
ViewLines speciesPlantLines(const Session& s, qint64 genuscd, qint64 speciescd);
// The one plant as a plant line, named with colour and type.
ViewLines onePlantLine(const Session& s, qint64 plantno);

} // namespace mb::specimenwindow
