#pragma once

#include "frame/Session.h"

#include <QDate>
#include <QVariantMap>

namespace mb {

// The photo file a linking screen links, handed over in the session just
// before the open, and what it proposes for the photo record.
struct PhotoFileHandOver {
    QString pathxname = {}; // full path and name of the file
    qint64 picpathcd = 0;   // its folder's code
    QString picfname = {};  // the name without its type
    QString picftype = {};  // the type, without the dot

    void handOver(Session& s) const
    {
        s.pathxname = pathxname;
        s.picpathcd = picpathcd;
        s.picfname = picfname;
        s.picftype = picftype;
    }
};

// The linking screens' five arguments: the file's date, the photographer
// and location to choose (0 none), the gardener and area to choose (0 none).
struct PhotoLinkArgs {
    QDate date = {};
    qint64 picowner = 0;
    qint64 locationno = 0;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    PhotoFileHandOver file = {};

    QVariantMap toMap() const
    {
        return {{QStringLiteral("date"), date},
                {QStringLiteral("picowner"), picowner},
                {QStringLiteral("locationno"), locationno},
                {QStringLiteral("grno"), grno},
                {QStringLiteral("gnareacd"), gnareacd}};
    }
    static PhotoLinkArgs fromMap(const QVariantMap& m)
    {
        return {m.value(QStringLiteral("date")).toDate(), m.value(QStringLiteral("picowner")).toLongLong(),
                m.value(QStringLiteral("locationno")).toLongLong(),
                m.value(QStringLiteral("grno")).toLongLong(),
                m.value(QStringLiteral("gnareacd")).toLongLong()};
    }
    void handOver(Session& s) const { file.handOver(s); }
};

} // namespace mb
