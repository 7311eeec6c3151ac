#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// One photo: the session's picno, set for the screen.
struct OnePhotoArgs {
    qint64 picno = 0;

    QVariantMap toMap() const { return {{QStringLiteral("picno"), picno}}; }
    static OnePhotoArgs fromMap(const QVariantMap& m)
    {
        return {m.value(QStringLiteral("picno")).toLongLong()};
    }
    void handOver(Session& s) const { s.picno = picno; }
};

// ZK100S07, the photo viewer of one photo (the session's picno). Nothing is
// read back; modeless (openModeless).
struct PhotoViewerContract {
    static constexpr const char* name = "ZK100S07";
    using Args = OnePhotoArgs;
    using Result = NoResult;
};

} // namespace mb
