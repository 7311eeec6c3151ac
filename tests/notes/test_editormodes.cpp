/*
 * Checks how the notes editor's name line, colour and heading follow from a mode name and a set of
 * names. editorView works on names already gathered in EditorNames, so the table fills them by
 * hand; the specimen test lets readPlant fetch them from a database first.
 */
#include "notes/EditorModes.h"

#include "NotesFixture.h"
#include "plantdata/PlantNames.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::notes;

namespace {

TEST(EditorModes, EachModeShowsItsNameLineColourAndHeading)
{
    // The stray blanks show what is trimmed: genus, species, division, family and colour lose
    // them, while the area and condition texts keep theirs.
    EditorNames n;
    n.GRname = "Ann Gale";
    n.areadesc = "Front bed ";
    n.genus = " Rosa  ";
    n.hybridG = "x";
    n.species = " gallica ";
    n.hybridSP = "x";
    n.divdesc = "Section Gallicanae   ";
    n.family = " Rosaceae ";
    n.conddesc = "Soil ";
    n.comname = "Rose";
    n.plantName = "Rosa gallica 'Versicolor'";
    n.colour = " Pink ";
    EditorNames noGenus = n;
    // Blanks alone count as no genus, which sends the Genus mode to the common name.
    noGenus.genus = "  ";
    EditorNames plain = n;
    plain.hybridG.clear();
    plain.hybridSP.clear();
    plain.species.clear();
    struct Case {
        const char* mode;
        const EditorNames* names;
        QString nameLine;
        bool colour;
        QString colourText;
        QString heading;
    };
    // Modes not known by name depend on the genus: without one the common name stands and no
    // colour is shown; with one the name line is empty and the colour is shown without text. That
    // is also where cultivar in small letters ends up.
    const Case cases[] = {
        {"G_AREA_NOTES", &n, "Ann Gale", false, "", "Heading"},
        {"Photo", &n, "Front bed ", false, "", "Heading"},
        {"Division", &n, "Genus Name:- xRosa Category/Division:- Section Gallicanae", false, "", "Heading"},
        {"Species", &n, "Plant Genus and Species:- xRosa x gallica", false, "", "Heading"},
        {"Species", &plain, "Plant Genus and Species:- Rosa (Species name not defined)", false, "",
         "Heading"},
        {"Cultivar", &n, "Plant name:- Rosa gallica 'Versicolor'", true, "Pink", "Heading"},
        {"Family", &n, "Family Name:- Rosaceae", false, "", "Heading"},
        {"CULTURE/PROPERTIES", &n, "Soil ", false, "",
         "Notes about this Cultural Requirements/Property Classification"},
        {"Genus", &n, "Genus Name:- xRosa", false, "", "Heading"},
        {"Genus", &plain, "Genus Name:- Rosa", false, "", "Heading"},
        {"Genus", &noGenus, "Common Name:- Rose", false, "", "Heading"},
        {"Anything", &noGenus, "Common Name:- Rose", false, "", "Heading"},
        {"Anything", &n, "", true, "", "Heading"},
        {"CultivarNotes", &n, "Plant name:- Rosa gallica 'Versicolor'", true, "Pink", "Heading"},
        {"cultivar", &n, "", true, "", "Heading"}, // capitals as written
    };
    for (const Case& c : cases) {
        const EditorView v = editorView(c.mode, "Heading", *c.names);
        EXPECT_EQ(v.nameLine, c.nameLine) << c.mode;
        EXPECT_EQ(v.colourShown, c.colour) << c.mode;
        EXPECT_EQ(v.colour, c.colourText) << c.mode;
        EXPECT_EQ(v.heading, c.heading) << c.mode;
    }
}

TEST(EditorModes, SpecimenNamesThePlantAndItsSpecimenAsStored)
{
    test::NotesData d;
    d.genus(5, "Acer");
    d.plant(40, 5, "Acer", {{"species", "palmatum"}, {"cultivar", "Bloodgood"}, {"colour", "Red"}});
    d.add("specimen",
          {{"plantno", 40}, {"specimenno", 2}, {"gardref", "A12"}, {"specimende", "By the gate"}});
    EditorNames n;
    n.colour = "Red";
    n.readPlant(d.s.data(), plantdata::NamePreferences::from(d.s), "Specimen", 40, 2);
    const EditorView v = editorView("Specimen", "Heading", n);
    // The garden reference fills 15 places (A12 and 12 blanks) and the description 40 (11
    // characters and 29 blanks).
    EXPECT_EQ(v.nameLine, "Plant name:- Acer palmatum 'Bloodgood' ** SPECIMEN:- A12" + QString(12, ' ') +
                              " - By the gate" + QString(29, ' '));
    EXPECT_TRUE(v.colourShown);
    EXPECT_EQ(v.colour, "Red");
    EXPECT_EQ(v.heading, "Notes about this Specimen");
    // Tells the caller that its own Heading was not used.
    EXPECT_TRUE(v.headingReplaced);
}

} // namespace
