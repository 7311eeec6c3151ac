#pragma once

#include "frame/Session.h"

namespace mb {
class Prompter;
}

// Adding a plant known only by its common name: its own "Common Name Plants"
// genus row and blank-species row, and the plant without a genus.
namespace mb::plantadd {

enum class CommonNameAdd { Added, ReadOnly, NoPlantType, NameTaken };

struct CommonNameOutcome {
    CommonNameAdd result = CommonNameAdd::ReadOnly;
    qint64 plantno = 0;
    qint64 genuscd = 0;
};

// The add of the plant `comname` with `colour` and the plant type `group`
// (none: refused). A common name that a plant of the user's has already
// (case and colour aside) is refused. The three rows are one transaction.
// The outcome names the new plant; the session's plant in hand stays.
CommonNameOutcome addCommonNamePlant(const Session& s, Prompter& prompter, const QString& comname,
                                     const QString& colour, const std::optional<QString>& group);

} // namespace mb::plantadd
