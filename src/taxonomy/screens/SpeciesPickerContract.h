#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S05, the species of a genus to pick from, add to, change or delete.
// The caller hands over the genus and its own species; a choice hands back
// the species chosen; Close hands back the species the caller had (its
// present name; code 1 and a blank name when it has gone).
struct SpeciesPickerContract {
    static constexpr const char* name = "ZK100S05";
    struct Args {
        qint64 genuscd = 0;
        QString genus = {};
        qint64 speciescd = 0;
        QString species = {};

        QVariantMap toMap() const
        {
            return {{QStringLiteral("genuscd"), genuscd},
                    {QStringLiteral("genus"), genus},
                    {QStringLiteral("speciescd"), speciescd},
                    {QStringLiteral("species"), species}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("genuscd")).toLongLong(),
                    m.value(QStringLiteral("genus")).toString(),
                    m.value(QStringLiteral("speciescd")).toLongLong(),
                    m.value(QStringLiteral("species")).toString()};
        }
    };
    struct Result : ScreenOutcome {
        qint64 speciescd = 0;
        QString species = {};  // 30 blanks for the blank species
        QString hybridSP = {}; // hybridsp

        QVariantMap toMap() const
        {
            return {{QStringLiteral("speciescd"), speciescd},
                    {QStringLiteral("species"), species},
                    {QStringLiteral("hybridsp"), hybridSP}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.speciescd = raw.values.value(QStringLiteral("speciescd")).toLongLong();
            r.species = raw.values.value(QStringLiteral("species")).toString();
            r.hybridSP = raw.values.value(QStringLiteral("hybridsp")).toString();
            return r;
        }
    };
};

} // namespace mb
