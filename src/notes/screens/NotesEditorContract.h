#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S09, the notes editor shared by many screens. The text goes over in
// info with its heading in datamode; "Save Changes" sets acceptchg and info
// and closes. It writes nothing itself: the caller stores info. The name line
// of a mode comes from the session: the plant fields (genus, species,
// comname, colour, and the plant in hand for "Cultivar" and "Specimen"),
// divdesc, areadesc, hybridg and hybridsp.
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

        QVariantMap toMap() const
        {
            QVariantMap m{{QStringLiteral("mode"), mode}};
            if (!grname.isEmpty())
                m.insert(QStringLiteral("grname"), grname);
            if (!family.isEmpty())
                m.insert(QStringLiteral("family"), family);
            if (!conddesc.isEmpty())
                m.insert(QStringLiteral("conddesc"), conddesc);
            if (specimenno != 0)
                m.insert(QStringLiteral("specimenno"), specimenno);
            return m;
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("mode")).toString(),
                    m.value(QStringLiteral("grname")).toString(),
                    {},
                    {},
                    m.value(QStringLiteral("family")).toString(),
                    m.value(QStringLiteral("conddesc")).toString(),
                    m.value(QStringLiteral("specimenno")).toLongLong()};
        }
        void handOver(Session& s) const
        {
            s.datamode = datamode;
            s.info = info;
            s.acceptchg = false;
        }
    };
    struct Result : ScreenOutcome {
        bool acceptchg = false; // the user saved
        QString info = {};      // the edited text

        static Result from(const ChildResult&, const Session& s)
        {
            Result r;
            r.acceptchg = s.acceptchg;
            r.info = s.info;
            return r;
        }
    };
};

} // namespace mb
