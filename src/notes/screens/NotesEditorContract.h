#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

#include <utility>

namespace mb {

// ZK100S09, the notes editor shared by many screens. The text goes over
// with its heading; "Save Changes" hands back acceptchg and the text and
// closes. It writes nothing itself: the caller stores the text.
struct NotesEditorContract {
    static constexpr const char* name = "ZK100S09";
    struct Args {
        QString mode = {};     // "Cultivar", "G_AREA_NOTES", "Photo", "Division", "Species", "Family", ...
        QString grname = {};   // G_AREA_NOTES: the gardener's name on the name line
        QString datamode = {}; // the heading above the text
        QString info = {};     // the text
        // The names on the mode's name line.
        QString family = {};   // "Family"
        QString conddesc = {}; // "CULTURE/PROPERTIES"
        qint64 specimenno = 0; // "Specimen": the specimen of plant `plantno`
        QString divdesc = {};  // "Division": the division's name (divdesc)
        QString areadesc = {}; // "Photo" (areadesc)
        qint64 plantno = 0;    // "Cultivar", "Specimen": the plant whose name shows
        QString genus = {};    // "Genus", "Species", "Division"
        QString hybridg = {};  // the genus' hybrid mark (hybridg); empty: none
        QString species = {};  // "Species"
        QString hybridsp = {}; // the species' hybrid mark (hybridsp); empty: none
        QString comname = {};  // "Genus" and other modes, where no genus is given
        QString colour = {};   // "Cultivar", "Specimen"

        QVariantMap toMap() const
        {
            QVariantMap m{{QStringLiteral("mode"), mode},
                          {QStringLiteral("datamode"), datamode},
                          {QStringLiteral("info"), info}};
            // The names go over only where given.
            const std::pair<const char*, const QString&> names[] = {
                {"grname", grname},     {"family", family},   {"conddesc", conddesc}, {"divdesc", divdesc},
                {"areadesc", areadesc}, {"genus", genus},     {"hybridg", hybridg},   {"species", species},
                {"hybridsp", hybridsp}, {"comname", comname}, {"colour", colour}};
            for (const auto& [key, value] : names)
                if (!value.isEmpty())
                    m.insert(QLatin1String(key), value);
            if (specimenno != 0)
                m.insert(QStringLiteral("specimenno"), specimenno);
            if (plantno != 0)
                m.insert(QStringLiteral("plantno"), plantno);
            return m;
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("mode")).toString(),
                    m.value(QStringLiteral("grname")).toString(),
                    m.value(QStringLiteral("datamode")).toString(),
                    m.value(QStringLiteral("info")).toString(),
                    m.value(QStringLiteral("family")).toString(),
                    m.value(QStringLiteral("conddesc")).toString(),
                    m.value(QStringLiteral("specimenno")).toLongLong(),
                    m.value(QStringLiteral("divdesc")).toString(),
                    m.value(QStringLiteral("areadesc")).toString(),
                    m.value(QStringLiteral("plantno")).toLongLong(),
                    m.value(QStringLiteral("genus")).toString(),
                    m.value(QStringLiteral("hybridg")).toString(),
                    m.value(QStringLiteral("species")).toString(),
                    m.value(QStringLiteral("hybridsp")).toString(),
                    m.value(QStringLiteral("comname")).toString(),
                    m.value(QStringLiteral("colour")).toString()};
        }
        // `a` with the names of the plant in hand in `s`: its number, genus,
        // species, common name and colour, and the hybrid marks the session
        // holds (hybridg, hybridsp), whichever plant they were set for.
        static Args withPlantInHand(const Session& s, Args a)
        {
            const auto field = [&s](const char* name) { return s.plant(QLatin1String(name)); };
            a.plantno = field("plantno").toLongLong();
            a.genus = field("genus").toString();
            a.hybridg = s.flow().hybridg;
            a.species = field("species").toString();
            a.hybridsp = s.flow().hybridsp;
            a.comname = field("comname").toString();
            a.colour = field("colour").toString();
            return a;
        }
    };
    struct Result : ScreenOutcome {
        bool acceptchg = false; // the user saved
        QString info = {};      // the edited text; the text handed over when not saved
        QString datamode = {};  // the heading shown: the mode's own where it has one

        QVariantMap toMap() const
        {
            return {{QStringLiteral("acceptchg"), acceptchg},
                    {QStringLiteral("info"), info},
                    {QStringLiteral("datamode"), datamode}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.acceptchg = raw.values.value(QStringLiteral("acceptchg")).toBool();
            r.info = raw.values.value(QStringLiteral("info")).toString();
            r.datamode = raw.values.value(QStringLiteral("datamode")).toString();
            return r;
        }
    };
};

} // namespace mb
