#pragma once

#include "frame/screens/ScreenContract.h"

#include <QVector>

namespace mb {

// ZK100S51, sheets of labels: one label row for every plant line of the
// caller's Plants list, copied when it opens; modeless (openModeless).
// Nothing is read back.
struct LabelSheetsContract {
    static constexpr const char* name = "ZK100S51";
    static constexpr const char* program = "ZK604"; // the only program that carries it
    struct Label {
        MB_FIELD(QString, text, {}); // the list line's text
        MB_FIELD(qint64, plantno, 0);

        MB_FIELDS(Label);
    };
    struct Args {
        MB_FIELD(QVector<Label>, plants, {});

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
