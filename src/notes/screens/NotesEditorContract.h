#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S09, the notes editor shared by many screens. The text goes over
// with its heading; "Save Changes" hands back acceptchg and the text and
// closes. It writes nothing itself: the caller stores the text.
struct NotesEditorContract {
    static constexpr const char* name = "ZK100S09";
    struct Args {
        // "Cultivar", "G_AREA_NOTES", "Photo", "Division", "Species", "Family", ...
        MB_FIELD(QString, mode, {});
        MB_FIELD_WHEN_SET(QString, grname, {}); // G_AREA_NOTES: the gardener's name on the name line
        MB_FIELD(QString, datamode, {});        // the heading above the text
        MB_FIELD(QString, info, {});            // the text
        // The names on the mode's name line; they go over only where given.
        MB_FIELD_WHEN_SET(QString, family, {});   // "Family"
        MB_FIELD_WHEN_SET(QString, conddesc, {}); // "CULTURE/PROPERTIES"
        MB_FIELD_WHEN_SET(qint64, specimenno, 0); // "Specimen": the specimen of plant `plantno`
        MB_FIELD_WHEN_SET(QString, divdesc, {});  // "Division": the division's name (divdesc)
        MB_FIELD_WHEN_SET(QString, areadesc, {}); // "Photo" (areadesc)
        MB_FIELD_WHEN_SET(qint64, plantno, 0);    // "Cultivar", "Specimen": the plant whose name shows
        MB_FIELD_WHEN_SET(QString, genus, {});    // "Genus", "Species", "Division"
        MB_FIELD_WHEN_SET(QString, hybridg, {});  // the genus' hybrid mark (hybridg); empty: none
        MB_FIELD_WHEN_SET(QString, species, {});  // "Species"
        MB_FIELD_WHEN_SET(QString, hybridsp, {}); // the species' hybrid mark (hybridsp); empty: none
        MB_FIELD_WHEN_SET(QString, comname, {});  // "Genus" and other modes, where no genus is given
        MB_FIELD_WHEN_SET(QString, colour, {});   // "Cultivar", "Specimen"

        MB_FIELDS(Args);

        // `a` with the names of a plant, `plant` being its fields by name in
        // lower case (as plantdata's plantRecord reads them): its number,
        // genus, species, common name and colour. The hybrid marks go over
        // only where the caller gives them, each for the genus it names.
        static Args withPlant(const QVariantMap& plant, Args a)
        {
            const auto field = [&plant](const char* name) { return plant.value(QLatin1String(name)); };
            a.plantno = field("plantno").toLongLong();
            a.genus = field("genus").toString();
            a.species = field("species").toString();
            a.comname = field("comname").toString();
            a.colour = field("colour").toString();
            return a;
        }
        // `a` with the names of the plant in hand in `s`, as withPlant: for a
        // main window's own pane, which works on that plant.
        static Args withPlantInHand(const Session& s, Args a) { return withPlant(s.flow().plantFields, a); }
    };
    struct Result : ScreenOutcome {
        MB_FIELD(bool, acceptchg, false); // the user saved
        MB_FIELD(QString, info, {});      // the edited text; the text handed over when not saved
        MB_FIELD(QString, datamode, {});  // the heading shown: the mode's own where it has one

        MB_RESULT_FIELDS(Result);
    };
};

} // namespace mb
