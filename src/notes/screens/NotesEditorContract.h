#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S09, the notes editor shared by many screens. The text goes over
// with its heading; "Save Changes" hands back acceptchg and the text and
// closes. It writes nothing itself: the caller stores the text. The name
// line of a mode comes from the session: the plant fields (genus, species,
// comname, colour, and the plant in hand for "Cultivar" and "Specimen"),
// areadesc, hybridg and hybridsp.
struct NotesEditorContract {
    static constexpr const char* name = "ZK100S09";
    struct Args {
        QString mode = {};     // "Cultivar", "G_AREA_NOTES", "Photo", "Division", "Species", "Family", ...
        QString grname = {};   // G_AREA_NOTES: the gardener's name on the name line
        QString datamode = {}; // the heading above the text
        QString info = {};     // the text
        // The names of the modes that the session does not hold.
        QString family = {};   // "Family"
        QString conddesc = {}; // "CULTURE/PROPERTIES"
        qint64 specimenno = 0; // "Specimen": the specimen of the plant in hand
        QString divdesc = {};  // "Division": the division's name (divdesc)

        QVariantMap toMap() const
        {
            QVariantMap m{{QStringLiteral("mode"), mode},
                          {QStringLiteral("datamode"), datamode},
                          {QStringLiteral("info"), info}};
            if (!grname.isEmpty())
                m.insert(QStringLiteral("grname"), grname);
            if (!family.isEmpty())
                m.insert(QStringLiteral("family"), family);
            if (!conddesc.isEmpty())
                m.insert(QStringLiteral("conddesc"), conddesc);
            if (specimenno != 0)
                m.insert(QStringLiteral("specimenno"), specimenno);
            if (!divdesc.isEmpty())
                m.insert(QStringLiteral("divdesc"), divdesc);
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
                    m.value(QStringLiteral("divdesc")).toString()};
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
