#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK604S23, the knowledge notes of the plant in hand, its genus, division
// and species, with articles and sources; opened with the six name-display
// switches. Nothing is read back.
struct KnowledgeNotesContract {
    static constexpr const char* name = "ZK604S23";
    struct Args {
        bool allowCOLOR = false;
        bool allowPLTYP = false;
        bool allowDIV = false;
        bool allowPBR = false;
        bool allowAGM = false;
        bool allowSYMBOL = false;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("allowCOLOR"), allowCOLOR}, {QStringLiteral("allowPLTYP"), allowPLTYP},
                    {QStringLiteral("allowDIV"), allowDIV},     {QStringLiteral("allowPBR"), allowPBR},
                    {QStringLiteral("allowAGM"), allowAGM},     {QStringLiteral("allowSYMBOL"), allowSYMBOL}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("allowCOLOR")).toBool(),
                    m.value(QStringLiteral("allowPLTYP")).toBool(),
                    m.value(QStringLiteral("allowDIV")).toBool(),
                    m.value(QStringLiteral("allowPBR")).toBool(),
                    m.value(QStringLiteral("allowAGM")).toBool(),
                    m.value(QStringLiteral("allowSYMBOL")).toBool()};
        }
    };
    using Result = NoResult;
};

} // namespace mb
