#pragma once

#include "frame/screens/ScreenContract.h"

#include <QVariantList>
#include <QVector>

namespace mb {

// ZK100S51, sheets of labels: one label row for every plant line of the
// caller's Plants list, copied when it opens; modeless (openModeless).
// Nothing is read back.
struct LabelSheetsContract {
    static constexpr const char* name = "ZK100S51";
    static constexpr const char* program = "ZK604"; // the only program that carries it
    struct Label {
        QString text = {}; // the list line's text
        qint64 plantno = 0;
    };
    struct Args {
        QVector<Label> plants = {};

        QVariantMap toMap() const
        {
            QVariantList list;
            for (const Label& l : plants)
                list << QVariantMap{{QStringLiteral("text"), l.text}, {QStringLiteral("plantno"), l.plantno}};
            return {{QStringLiteral("plants"), list}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            Args a;
            for (const QVariant& v : m.value(QStringLiteral("plants")).toList()) {
                const QVariantMap l = v.toMap();
                a.plants.append({l.value(QStringLiteral("text")).toString(),
                                 l.value(QStringLiteral("plantno")).toLongLong()});
            }
            return a;
        }
    };
    using Result = NoResult;
};

} // namespace mb
