#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S74, where a new photo goes in a web project: the photo screens open
// it on the project and the page they last placed a photo on, and place the
// photo themselves (plantphotos::placePhoto) at the page and seq it hands
// back, before or after that photo. Nothing chosen: wsPageNo 0.
struct PhotoPlaceContract {
    static constexpr const char* name = "ZK100S74";
    struct Args {
        QString callProgNm = {};
        qint64 projno = 0;
        qint64 wsPageNo = 0; // the page to show first, 0 the first page

        QVariantMap toMap() const
        {
            return {{QStringLiteral("callProgNm"), callProgNm},
                    {QStringLiteral("projno"), projno},
                    {QStringLiteral("wsPageNo"), wsPageNo}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("callProgNm")).toString(),
                    m.value(QStringLiteral("projno")).toLongLong(),
                    m.value(QStringLiteral("wsPageNo")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 wsPageNo = 0; // the chosen page, 0 for none
        qint64 seq = 0;      // the photo the new one goes beside; 1 on a page without photos
        bool before = false; // before that photo, else after it

        QVariantMap toMap() const
        {
            return {{QStringLiteral("wsPageNo"), wsPageNo},
                    {QStringLiteral("seq"), seq},
                    {QStringLiteral("before"), before}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.wsPageNo = raw.values.value(QStringLiteral("wsPageNo")).toLongLong();
            r.seq = raw.values.value(QStringLiteral("seq")).toLongLong();
            r.before = raw.values.value(QStringLiteral("before")).toBool();
            return r;
        }
    };
};

} // namespace mb
