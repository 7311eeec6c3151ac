#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S06, adding a species to the genus handed over, or changing or
// deleting the species handed over. Nothing is read back: the picker fills
// its list again.
struct SpeciesEditorContract {
    static constexpr const char* name = "ZK100S06";
    struct Args {
        bool addingsp = false;
        qint64 genuscd = 0;
        QString genus = {};
        qint64 speciescd = 0; // the species changed or deleted
        QString species = {};

        QVariantMap toMap() const
        {
            return {{QStringLiteral("addingsp"), addingsp},
                    {QStringLiteral("genuscd"), genuscd},
                    {QStringLiteral("genus"), genus},
                    {QStringLiteral("speciescd"), speciescd},
                    {QStringLiteral("species"), species}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("addingsp")).toBool(),
                    m.value(QStringLiteral("genuscd")).toLongLong(),
                    m.value(QStringLiteral("genus")).toString(),
                    m.value(QStringLiteral("speciescd")).toLongLong(),
                    m.value(QStringLiteral("species")).toString()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
