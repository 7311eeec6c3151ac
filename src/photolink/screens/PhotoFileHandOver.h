#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace mb {

// The photo file a linking screen links, and what it proposes for the photo
// record. It travels in the arguments: the linking screens read it from
// there, never from the session.
struct PhotoFileHandOver {
    QString pathxname = {}; // full path and name of the file
    qint64 picpathcd = 0;   // its folder's code
    QString picfname = {};  // the name without its type
    QString picftype = {};  // the type, without the dot

    void addTo(QVariantMap& m) const
    {
        m.insert(QStringLiteral("pathxname"), pathxname);
        m.insert(QStringLiteral("picpathcd"), picpathcd);
        m.insert(QStringLiteral("picfname"), picfname);
        m.insert(QStringLiteral("picftype"), picftype);
    }
    static PhotoFileHandOver fromMap(const QVariantMap& m)
    {
        return {m.value(QStringLiteral("pathxname")).toString(),
                m.value(QStringLiteral("picpathcd")).toLongLong(),
                m.value(QStringLiteral("picfname")).toString(),
                m.value(QStringLiteral("picftype")).toString()};
    }
};

// The linking screens' arguments: the file's date, the photographer and
// location to choose (0 none), the gardener and area to choose (0 none),
// and the file itself.
struct PhotoLinkArgs {
    QDate date = {};
    qint64 picowner = 0;
    qint64 locationno = 0;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    PhotoFileHandOver file = {};

    QVariantMap toMap() const
    {
        QVariantMap m{{QStringLiteral("date"), date},
                      {QStringLiteral("picowner"), picowner},
                      {QStringLiteral("locationno"), locationno},
                      {QStringLiteral("grno"), grno},
                      {QStringLiteral("gnareacd"), gnareacd}};
        file.addTo(m);
        return m;
    }
    static PhotoLinkArgs fromMap(const QVariantMap& m)
    {
        return {m.value(QStringLiteral("date")).toDate(),
                m.value(QStringLiteral("picowner")).toLongLong(),
                m.value(QStringLiteral("locationno")).toLongLong(),
                m.value(QStringLiteral("grno")).toLongLong(),
                m.value(QStringLiteral("gnareacd")).toLongLong(),
                PhotoFileHandOver::fromMap(m)};
    }
};

} // namespace mb
