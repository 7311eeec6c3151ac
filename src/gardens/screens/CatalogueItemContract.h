#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S21: adds an item of the plant to the supplier's catalogue, or
// changes or deletes the item of row `recno`. Nothing is read back: the
// caller lists the catalogue again.
struct CatalogueItemContract {
    static constexpr const char* name = "ZK604S21";
    struct Args {
        bool adding = false;
        QString suppname = {}; // shown
        qint64 suppno = 0;     // stored in a new item
        qint64 plantno = 0;    // the plant of a new item
        qint64 recno = 0;      // changing: the catalogs row

        QVariantMap toMap() const
        {
            return {{QStringLiteral("adding"), adding},
                    {QStringLiteral("suppname"), suppname},
                    {QStringLiteral("suppno"), suppno},
                    {QStringLiteral("plantno"), plantno},
                    {QStringLiteral("recno"), recno}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("adding")).toBool(),
                    m.value(QStringLiteral("suppname")).toString(),
                    m.value(QStringLiteral("suppno")).toLongLong(),
                    m.value(QStringLiteral("plantno")).toLongLong(),
                    m.value(QStringLiteral("recno")).toLongLong()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
