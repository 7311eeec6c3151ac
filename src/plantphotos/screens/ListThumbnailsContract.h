#pragma once

#include "frame/screens/ScreenContract.h"

#include <QList>
#include <QStringList>

namespace mb {

// ZK604S22, thumbnails of the plants of the calling window's list, given
// line by line. Nothing is read back.
struct ListThumbnailsContract {
    static constexpr const char* name = "ZK604S22";
    struct Args {
        MB_FIELD(QString, list, {}); // "G" the Gardens list, "S" the Sprees list, "P" the Plants list
        // The list's plant lines in order (lines shown under a plant left
        // out): each one's text and plant (initno on header and message lines).
        MB_FIELD(QStringList, texts, {});
        MB_FIELD(QList<qint64>, plantnos, {});

        MB_FIELDS(Args);
    };
    using Result = NoResult;
};

} // namespace mb
