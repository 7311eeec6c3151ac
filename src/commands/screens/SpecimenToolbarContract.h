#pragma once

#include "frame/screens/ScreenContract.h"

#include <optional>

namespace mb {

// ZK100S69, the specimen toolbar, over the specimen of a clicked line. Its
// buttons leave a code (SMNoption of wf604: "EVENTS", "PROFIL", "NOTES",
// "PRINTE" or "SPREE", with addtospree "Y") and close it.
struct SpecimenToolbarContract {
    static constexpr const char* name = "ZK100S69";
    struct Args {
        qint64 recno = 0; // specimen record
        int page = 0;     // the window's page, counted from 1
        qint64 grno = 0;  // the window's gardener and area (not needed to show)
        qint64 gnareacd = 0;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("recno"), recno},
                    {QStringLiteral("page"), page},
                    {QStringLiteral("grno"), grno},
                    {QStringLiteral("gnareacd"), gnareacd}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("recno")).toLongLong(), m.value(QStringLiteral("page")).toInt(),
                    m.value(QStringLiteral("grno")).toLongLong(),
                    m.value(QStringLiteral("gnareacd")).toLongLong()};
        }
    };
    struct Result : ScreenOutcome {
        std::optional<QString> SMNoption = {};  // trimmed; none when closed without a choice
        std::optional<QString> addtospree = {}; // "Y" with "SPREE"

        QVariantMap toMap() const
        {
            QVariantMap m;
            if (SMNoption)
                m.insert(QStringLiteral("SMNoption"), *SMNoption);
            if (addtospree)
                m.insert(QStringLiteral("addtospree"), *addtospree);
            return m;
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            if (raw.values.contains(QStringLiteral("SMNoption")))
                r.SMNoption = raw.values.value(QStringLiteral("SMNoption")).toString().trimmed();
            if (raw.values.contains(QStringLiteral("addtospree")))
                r.addtospree = raw.values.value(QStringLiteral("addtospree")).toString().trimmed();
            return r;
        }
    };
};

} // namespace mb
