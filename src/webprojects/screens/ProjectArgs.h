#pragma once

#include <QVariantMap>

namespace mb {

// The arguments of the screens that work on one web project: its number.
struct ProjectArgs {
    qint64 projno = 0;

    QVariantMap toMap() const { return {{QStringLiteral("projno"), projno}}; }
    static ProjectArgs fromMap(const QVariantMap& m)
    {
        return {m.value(QStringLiteral("projno")).toLongLong()};
    }
};

} // namespace mb
