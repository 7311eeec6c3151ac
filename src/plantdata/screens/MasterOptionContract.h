#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S78: what a newly found database folder becomes (wf100S77).
struct MasterOptionContract {
    static constexpr const char* name = "ZK100S78";
    struct Args {
        MB_FIELD(QString, foldername, {}); // the folder picked, in its stored form

        MB_FIELDS(Args);
    };
    struct Result : ScreenOutcome {
        enum Option { None = 0, Master = 1, MainMaster = 2, Cancel = 3 };
        MB_FIELD(int, optPicked, None);

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
