#pragma once

#include "frame/screens/ScreenContract.h"
#include "plantdata/PlantLists.h"

#include <QVector>

namespace mb {

// The columns of a plant line that the picker shows.
template <>
inline constexpr auto fields::record<plantdata::PlantOrderRow> = std::make_tuple(
    MB_MEMBER(plantdata::PlantOrderRow, plname), MB_MEMBER(plantdata::PlantOrderRow, plixname),
    MB_MEMBER(plantdata::PlantOrderRow, abrcollect), MB_MEMBER(plantdata::PlantOrderRow, colour),
    MB_MEMBER(plantdata::PlantOrderRow, plgroup), MB_MEMBER(plantdata::PlantOrderRow, plantno),
    MB_MEMBER(plantdata::PlantOrderRow, recnum));

// ZK100S80: picks one plant of a species that has several (plorder, shown
// in display order). Its callers open it only for two candidates or more.
struct SpeciesPlantsContract {
    static constexpr const char* name = "ZK100S80";
    struct Args {
        MB_FIELD(QString, mode, {}); // "GARDEN" (the button reads "Add to Garden") or "SPREE"
        MB_FIELD(QVector<plantdata::PlantOrderRow>, plorder, {});

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        // the chosen candidate's place in plorder from 1; 0 nothing chosen (Cancel too)
        MB_FIELD(int, selRecno, 0);
        MB_FIELD(bool, cancelled, false);

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
