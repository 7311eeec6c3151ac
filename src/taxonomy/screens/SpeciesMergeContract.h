#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S04, building the new species' notes from the old and the new ones
// when a plant is renamed into another species. The plant and its old place
// are the session's plantno, genuscd, speciescd and genus. The screen writes
// nothing: "Accept/Save Changes and Continue" hands the notes back (goon) for
// the rename to write with the rest of its changes; "Abort all changes"
// leaves goon false.
struct SpeciesMergeContract {
    static constexpr const char* name = "ZK100S04";
    struct Args {
        qint64 ngenuscd = 0;
        qint64 nspeciescd = 0;
        QString newName = {};    // the plant's new name as one text
        QString newSpecies = {}; // the typed new species

        QVariantMap toMap() const
        {
            return {{QStringLiteral("ngenuscd"), ngenuscd},
                    {QStringLiteral("nspeciescd"), nspeciescd},
                    {QStringLiteral("newName"), newName},
                    {QStringLiteral("newSpecies"), newSpecies}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("ngenuscd")).toLongLong(),
                    m.value(QStringLiteral("nspeciescd")).toLongLong(),
                    m.value(QStringLiteral("newName")).toString(),
                    m.value(QStringLiteral("newSpecies")).toString()};
        }
    };
    struct Result : ScreenOutcome {
        bool goon = false;  // the user accepted
        QString notes = {}; // the new species' notes, when accepted

        QVariantMap toMap() const
        {
            return {{QStringLiteral("goon"), goon}, {QStringLiteral("notes"), notes}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.goon = raw.values.value(QStringLiteral("goon")).toBool();
            r.notes = raw.values.value(QStringLiteral("notes")).toString();
            return r;
        }
    };
};

} // namespace mb
