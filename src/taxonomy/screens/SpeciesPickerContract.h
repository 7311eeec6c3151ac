#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S05, the species of a genus to pick from, add to, change or delete.
// It reads the genus and the caller's species from the session's genuscd,
// genus, speciescd and species (set here); a choice leaves the species in
// speciescd, species and hybridsp; Close hands back the species the caller
// had (its present name; code 1 and a blank name when it has gone).
struct SpeciesPickerContract {
    static constexpr const char* name = "ZK100S05";
    struct Args {
        qint64 genuscd = 0;
        QString genus = {};
        qint64 speciescd = 0;
        QString species = {};

        QVariantMap toMap() const { return {}; }
        static Args fromMap(const QVariantMap&) { return {}; }
        void handOver(Session& s) const
        {
            s.setPlant(QStringLiteral("genuscd"), genuscd);
            s.setPlant(QStringLiteral("genus"), genus);
            s.setPlant(QStringLiteral("speciescd"), speciescd);
            s.setPlant(QStringLiteral("species"), species);
        }
    };
    struct Result : ScreenOutcome {
        qint64 speciescd = 0;
        QString species = {}; // 30 blanks for the blank species
        QString hybridSP = {};

        static Result from(const ChildResult&, const Session& s)
        {
            Result r;
            r.speciescd = s.plant(QStringLiteral("speciescd")).toLongLong();
            r.species = s.plant(QStringLiteral("species")).toString();
            r.hybridSP = s.hybridsp;
            return r;
        }
    };
};

} // namespace mb
