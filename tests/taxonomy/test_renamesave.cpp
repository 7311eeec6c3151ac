/*
 * Drives the whole save of a changed plant name, from the checks through the questions to the
 * writes, and looks at the tables afterwards. A test edits a copy of the plant's present name,
 * scripts the answers to the expected questions and the text the merge screens return, and then
 * saves. The block in the result tells which route the save took: whole genus, plain rename, new
 * species, genus of its own or move to an existing genus. Snapshots of the garden taken before a
 * refused, aborted or failed save must equal those taken after it, so a save is either complete or
 * leaves no mark.
 */
#include "RenameFixture.h"
#include "platform/db/DbError.h"

namespace mb::taxonomy {
namespace {

using test::RenameTest;

// The multiplication sign, used as a hybrid mark. It is built from its code point so that it does
// not depend on the encoding of the source.
const QString kX = QString(QChar(0x00D7));

// Genus 10 Acer of five plants (family U 5, genus notes): plants 1-3 of
// palmatum (2, with notes), 4 of rubrum (3), 5 of the blank species; genus 20
// Rosa with plant 6 of gallica (2); genus 30 Betula with plant 7, alone.
class Rename : public RenameTest {
protected:
    void SetUp() override
    {
        // A family code is the origin letter followed by the number right-aligned in three places,
        // so U and 5 give "U  5" with two spaces. The genus row below must spell it the same way
        // to belong to this family.
        g.f.add("families", {{"family", "Sapindaceae"}, {"famno", 5}, {"ucode", "U"}});
        g.genus(10, "Acer", {{"familycd", "U  5"}, {"genusrem", "Maples"}, {"culture", "Shade"}});
        g.species(10, 1, "");
        g.species(10, 2, "palmatum", {{"spknowledg", "Japanese maple"}});
        g.species(10, 3, "rubrum");
        // Three plants share palmatum, so moving one of them leaves the species in use. Rubrum and
        // the blank species have one plant each, so moving that plant empties them.
        for (int i = 1; i <= 3; ++i)
            g.plant(i, 10, "Acer", 2, "palmatum", {{"cultivar", QString("Cv%1").arg(i)}});
        g.plant(4, 10, "Acer", 3, "rubrum", {{"cultivar", "Red Sunset"}});
        g.plant(5, 10, "Acer", 1, "", {{"colour", "white"}});
        g.genus(20, "Rosa");
        g.species(20, 2, "gallica");
        g.plant(6, 20, "Rosa", 2, "gallica");
        g.genus(30, "Betula");
        g.species(30, 2, "pendula");
        g.plant(7, 30, "Betula", 2, "pendula");
    }
};

TEST_F(Rename, ChecksRefuseBeforeAnythingIsWritten)
{
    // Plant 8 has a subspecies type and a name with a *** separator, so the nothing-changed check
    // is also run on a plant whose name is more than genus and species.
    g.plant(8, 20, "Rosa", 2, "gallica",
            {{"subspecies", "alba"}, {"sspcode", "V"}, {"oddname", "Big***Small"}});
    struct Case {
        const char* what;
        qint64 plantno;
        std::function<void(NewPlantName&)> edit;
        const char* message;
        const char* focus;
    };
    // The genus is matched without regard to case: "rOSA gallica" and "a ROSA" are both refused
    // for Rosa. The last case types 'cv2' for plant 1 and collides with plant 2, which is stored
    // as Cv2.
    const Case cases[] = {
        {"blank genus", 6, [](NewPlantName& n) { n.genus = "   "; }, "Genus cannot be blank", "nGenus"},
        {"empty complex name", 6,
         [](NewPlantName& n) {
             n.complexName = true;
             n.fullName = " ";
         },
         "You have not entered a Complex New Name", ""},
        {"genus at the start of the full name", 6,
         [](NewPlantName& n) {
             n.complexName = true;
             n.fullName = "rOSA gallica";
         },
         "Do not include the Genus name in the Full Name", ""},
        {"genus at the third character of the short name", 6,
         [](NewPlantName& n) {
             n.complexName = true;
             n.fullName = "Hybrid tea";
             n.shortName = "a ROSA";
         },
         "Do not include the Genus name in the Short Name", ""},
        {"nothing changed", 6, [](NewPlantName&) {}, "No changes to save", "nSubSpecies"},
        {"nothing changed, subspecies type and complex name", 8, [](NewPlantName&) {}, "No changes to save",
         "nSubSpecies"},
        {"a duplicate differing in case only", 1, [](NewPlantName& n) { n.cultivarBox = "'cv2'"; },
         "A plant with these details already exists in your database", "nSubSpecies"},
    };
    // One snapshot does for all cases, because none of them may write.
    const QString before = g.snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the messages of the previous case; without it the count of exactly one message
        // would fail from the second case on.
        prompter.reset();
        const SaveResult r = save(c.plantno, c.edit);
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.focus, c.focus);
        ASSERT_EQ(prompter.messageTexts().size(), 1);
        EXPECT_TRUE(prompter.messageTexts()[0].contains(c.message))
            << prompter.messageTexts()[0].toStdString();
        EXPECT_EQ(g.snapshot(), before);
    }
}

TEST_F(Rename, AReadOnlyDatabaseIsRefusedFirst)
{
    // The edit itself is valid, a plain change of colour, so the refusal can come only from the
    // read-only setting.
    g.s().VQreadonly = true;
    const QString before = g.snapshot();
    EXPECT_FALSE(save(6, [](NewPlantName& n) { n.colour = "red"; }).saved);
    ASSERT_NE(prompter.last(), nullptr);
    EXPECT_EQ(prompter.last()->text, db::kReadOnlyRefusal);
    EXPECT_EQ(prompter.last()->icon, Icon::Question);
    EXPECT_EQ(g.snapshot(), before);
}

TEST_F(Rename, AnotherColourOrCollectorIsNoDuplicate)
{
    // Plant 1 takes the cultivar of plant 2 but differs by colour. Plant 3 then takes it as well
    // and differs by collector, which makes three plants with cultivar Cv2.
    EXPECT_TRUE(save(1, [](NewPlantName& n) {
                    n.cultivarBox = "'Cv2'";
                    n.colour = "red";
                }).saved);
    EXPECT_TRUE(save(3, [](NewPlantName& n) {
                    n.cultivarBox = "'Cv2'";
                    n.collector = "BSWJ 1";
                    n.coauflag = "C";
                }).saved);
    EXPECT_EQ(g.count("plants", "cultivar = 'Cv2'"), 3);
}

TEST_F(Rename, ACommittedNameStoresTheCultivarBareAndCutToForty)
{
    struct Case {
        QString box;
        QString stored;
    };
    // The second box holds 45 letters between quotes and 40 letters are stored. The quotes must go
    // before the cut: cutting first would spend one of the 40 places on the opening quote and
    // leave 39 letters.
    const Case cases[] = {{"'Abc'", "Abc"}, {"'" + QString(45, 'b') + "'", QString(40, 'b')}};
    for (const Case& c : cases) {
        prompter.reset();
        ASSERT_TRUE(save(7, [&](NewPlantName& n) { n.cultivarBox = c.box; }).saved);
        EXPECT_EQ(plantField(7, "cultivar"), c.stored);
        EXPECT_EQ(plantField(7, "lastupdate"), g.s().today.toString(Qt::ISODate));
    }
}

TEST_F(Rename, ANewFamilyTakesTheNextNumberAndItsOriginLetter)
{
    struct Case {
        bool maker;
        int existing; // highest family number already used
        const char* code;
    };
    const Case cases[] = {{false, 0, "U  1"}, {false, 11, "U 12"}, {true, 0, "I  1"}};
    for (const Case& c : cases) {
        // Each case needs a garden without the families of the others, since the next number
        // depends on what the table already holds.
        test::Garden garden;
        garden.genus(30, "Betula");
        garden.plant(7, 30, "Betula", 1, "");
        if (c.existing > 0)
            garden.f.add("families", {{"family", "Older"}, {"famno", c.existing}, {"ucode", "U"}});
        garden.s().hollisfernguy = c.maker;
        ScriptedPrompter p;
        p.answer(Answer::Yes, "This is a NEW family name");
        test::MergeScreens none;
        const RenamePlant o = *readRenamePlant(garden.db(), 7);
        // Starting from the unchanged name means that the family is the only difference the save
        // can see.
        NewPlantName n = unchanged(o);
        n.family = "Betulaceae";
        ASSERT_TRUE(saveRename(garden.s(), p, none, o, n).saved) << c.code;
        EXPECT_EQ(garden.get("SELECT familycd FROM gendata WHERE genuscd = 30").toString(), c.code);
        EXPECT_EQ(garden.count("families", "family = 'Betulaceae'"), 1);
        EXPECT_TRUE(p.messageTexts().join("|").contains("Family changes apply to ALL plants in this Genus"));
        // Confirms that the scripted question was really asked.
        EXPECT_TRUE(p.verifyDone());
    }
}

TEST_F(Rename, AFamilyRefusedOrADuplicateLeavesNoFamilyBehind)
{
    const QString before = g.snapshot();
    // The first half answers No to adding the family, which ends the save at once.
    prompter.answer(Answer::No, "Do you wish to ADD this Family");
    EXPECT_FALSE(save(7, [](NewPlantName& n) { n.family = "Betulaceae"; }).saved);
    EXPECT_EQ(prompter.last()->text, "Changes were NOT saved\n\nOperation aborted");
    EXPECT_EQ(g.snapshot(), before);

    // The family question comes before the duplicate check; the family is
    // added only with a save that goes through.
    prompter.reset();
    prompter.answer(Answer::Yes, "Do you wish to ADD this Family");
    // Cv3 is already the cultivar of plant 3, so the save is refused even though the new family
    // was accepted. The unchanged snapshot shows that no family row was written ahead of the
    // check.
    EXPECT_FALSE(save(1, [](NewPlantName& n) {
                     n.family = "Aceraceae";
                     n.cultivarBox = "'Cv3'";
                 }).saved);
    EXPECT_EQ(g.snapshot(), before);
}

TEST_F(Rename, AnExistingFamilyIsFoundIgnoringCase)
{
    // The name differs from the stored one only by its capital letter. No answer is scripted, and
    // the genus gets the existing code instead of a new family.
    ASSERT_TRUE(save(7, [](NewPlantName& n) { n.family = "sapindaceae"; }).saved);
    EXPECT_EQ(g.get("SELECT familycd FROM gendata WHERE genuscd = 30").toString(), "U  5");
}

// ------------------------------------------------------------- block 100

TEST_F(Rename, YesRenamesTheWholeGenusUnderItsCode)
{
    prompter.answer(Answer::Yes, "There are 5 plants with this name");
    // Both codes are set to initno() instead of the code of an existing row, as for a name typed
    // in. After a Yes the five plants still have genus code 10, so the code survives and only the
    // name changes.
    const SaveResult r = save(1, [&](NewPlantName& n) {
        n.ngenuscd = initno();
        n.nspeciescd = initno();
        n.genus = "Acerum";
        n.hybridG = "+";
        n.family = "Sapindaceae";
    });
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(r.block, "100");
    EXPECT_EQ(g.count("plants", "genus = 'Acerum' AND genuscd = 10"), 5);
    EXPECT_EQ(g.count("plants", "upper_genus = 'ACERUM' AND genuscd = 10"), 5) << "the name keys with them";
    EXPECT_EQ(g.get("SELECT genus || '/' || hybridg FROM gendata WHERE genuscd = 10").toString(), "Acerum/+");
    EXPECT_EQ(
        prompter.last()->text,
        "Changes have been made to 5 records\n\nAny other changes to plant in edit have also been saved");
    EXPECT_EQ(prompter.last()->title, "Confirmation");
}

TEST_F(Rename, YesWithANewSpeciesMakesItUnderACodeNeverUsedBefore)
{
    // Code 9 was used by a species that has been deleted.
    g.db().markDeleted("specdata", g.species(10, 9, "old", {{"spknowledg", "stale"}}));
    prompter.answer(Answer::Yes, "There are 5 plants");
    ASSERT_TRUE(save(4, [&](NewPlantName& n) {
                    n.ngenuscd = initno();
                    n.nspeciescd = initno();
                    n.genus = "Acerum";
                    n.species = "saccharum";
                    n.hybridSP = kX;
                }).saved);
    EXPECT_EQ(plantField(4, "speciescd"), "10");
    EXPECT_EQ(plantField(4, "species"), "saccharum");
    // Filters on live rows and reads the hybrid mark back, which shows that the new species row
    // received the mark along with its code.
    EXPECT_EQ(g.get("SELECT hybridsp FROM specdata WHERE genuscd = 10 AND speciescd = 10 AND deleted = 0")
                  .toString(),
              kX);
}

TEST_F(Rename, YesWithoutTheGenusRowSaysSoAndWritesNothing)
{
    // Only the genus row is marked deleted. The plants are still there, so the question about five
    // plants comes first and the missing row is noticed after the Yes.
    g.db().exec("UPDATE gendata SET deleted = 1 WHERE genuscd = 10");
    const QString before = g.snapshot();
    prompter.answer(Answer::Yes, "There are 5 plants");
    EXPECT_FALSE(save(1, [&](NewPlantName& n) {
                     n.ngenuscd = initno();
                     n.genus = "Acerum";
                 }).saved);
    EXPECT_EQ(prompter.last()->text, "ERROR:- Gendata record not found");
    EXPECT_EQ(g.snapshot(), before);
}

TEST_F(Rename, NoGivesThePlantAGenusOfItsOwnUnderTheNextCode)
{
    // A deleted genus row still holds code 40.
    g.db().markDeleted("gendata", g.genus(40, "Gone"));
    struct Case {
        qint64 plantno;
        const char* species;
        qint64 speciescd;
    };
    // Plant 5 is the only one of the blank species, plant 1 shares palmatum with two others. Both
    // species codes carry over to the new genus, although the edit puts initno() in the species
    // field.
    const Case cases[] = {{5, "", 1}, {1, "palmatum", 2}};
    // Deleted rows count for genus codes as well: 40 is taken, so the first plant gets 41 and the
    // second 42. The cases build on each other and must stay in this order.
    qint64 expected = 41;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plantno);
        prompter.reset();
        prompter.answer(Answer::No, "Do you wish to change all of them");
        const SaveResult r = save(c.plantno, [&](NewPlantName& n) {
            n.ngenuscd = initno();
            n.nspeciescd = initno();
            n.genus = "Negundo";
            n.species = c.species;
        });
        EXPECT_TRUE(r.saved);
        EXPECT_EQ(r.block, "600");
        EXPECT_EQ(plantField(c.plantno, "genuscd").toLongLong(), expected);
        EXPECT_EQ(plantField(c.plantno, "speciescd").toLongLong(), c.speciescd);
        // The new genus row starts as a copy: notes, culture and family come from genus 10, and
        // only the name is new.
        EXPECT_EQ(
            g.get("SELECT genus || '/' || genusrem || '/' || culture || '/' || familycd FROM gendata WHERE "
                  "genuscd = ? AND deleted = 0",
                  {expected})
                .toString(),
            "Negundo/Maples/Shade/U  5");
        ++expected;
    }
    // Of the five plants, 5 and 1 have left, so 2, 3 and 4 remain.
    EXPECT_EQ(g.count("plants", "genuscd = 10"), 3);
    // Plant 1 shared palmatum: its notes were copied; the old row stays.
    EXPECT_EQ(g.get("SELECT spknowledg FROM specdata WHERE genuscd = 42 AND speciescd = 2").toString(),
              "Japanese maple");
    EXPECT_EQ(g.count("specdata", "genuscd = 10 AND speciescd = 2"), 1);
}

TEST_F(Rename, NoToACaseOnlyChangeIsRefused)
{
    const QString before = g.snapshot();
    // A No would split off a second genus whose name differs from Acer by case alone, and names
    // are compared without case. Changing the case needs a Yes, which renames all plants together.
    prompter.answer(Answer::No, "There are 5 plants");
    EXPECT_FALSE(save(1, [&](NewPlantName& n) {
                     n.ngenuscd = initno();
                     n.genus = "ACER";
                 }).saved);
    EXPECT_EQ(prompter.last()->title, "Operation Aborted");
    EXPECT_TRUE(prompter.last()->text.contains("INVALID: You cannot have two Genera of the same Name"));
    EXPECT_EQ(g.snapshot(), before);
}

TEST_F(Rename, TheOnlyPlantOfAGenusRenamesItUnderItsCode)
{
    // Genus 30 has a single plant, so there is nobody else to ask about. The row is renamed in
    // place, keeps code 30 and no second genus appears.
    const SaveResult r = save(7, [](NewPlantName& n) { n.genus = "Alnus"; });
    EXPECT_EQ(r.block, "300");
    EXPECT_EQ(plantField(7, "genus"), "Alnus");
    EXPECT_EQ(plantField(7, "genuscd"), "30");
    EXPECT_EQ(g.get("SELECT genus FROM gendata WHERE genuscd = 30").toString(), "Alnus");
}

// ------------------------------------------------------------- block 4xx

TEST_F(Rename, TheOnlyPlantOfTheBlankSpeciesLeavesItWithoutAQuestion)
{
    // Moving plant 5 to rubrum empties the blank species, whose row then goes without a question,
    // unlike the row of a named species in the next test.
    const SaveResult r = save(5, [](NewPlantName& n) {
        n.nspeciescd = 3;
        n.species = "rubrum";
    });
    EXPECT_EQ(r.block, "410");
    EXPECT_EQ(g.count("specdata", "genuscd = 10 AND speciescd = 1"), 0);
    EXPECT_EQ(plantField(5, "speciescd"), "3");
}

TEST_F(Rename, TheOnlyPlantOfANamedSpeciesAsksBeforeItsRowGoes)
{
    // Each answer gets a garden of its own, because a Yes removes the rubrum row that the other
    // pass needs.
    for (const Answer a : {Answer::No, Answer::Yes}) {
        test::Garden garden;
        garden.genus(10, "Acer");
        garden.species(10, 3, "rubrum", {{"spknowledg", "Red maple"}});
        garden.species(10, 4, "saccharum");
        garden.plant(4, 10, "Acer", 3, "rubrum");
        garden.plant(8, 10, "Acer", 4, "saccharum", {{"cultivar", "Green Mountain"}});
        ScriptedPrompter p;
        p.answer(a, "SPECIES is no longer in use");
        test::MergeScreens merge;
        // The text the scripted merge screen returns. It differs from the old notes, so finding it
        // on saccharum proves that the screen's result was stored and not a plain copy.
        merge.species = "Merged";
        const RenamePlant o = *readRenamePlant(garden.db(), 4);
        NewPlantName n = unchanged(o);
        n.nspeciescd = 4;
        n.species = "saccharum";
        ASSERT_TRUE(saveRename(garden.s(), p, merge, o, n).saved);
        // A No keeps the rubrum row together with its notes, a Yes removes it. The plant moves in
        // both cases.
        EXPECT_EQ(garden.count("specdata", "speciescd = 3 AND spknowledg = 'Red maple'"),
                  a == Answer::No ? 1 : 0);
        // saccharum is used by plant 8: the notes were merged on the screen.
        EXPECT_EQ(merge.speciesCalls.size(), 1);
        EXPECT_EQ(garden.get("SELECT spknowledg FROM specdata WHERE speciescd = 4").toString(), "Merged");
        EXPECT_TRUE(p.verifyDone());
    }
}

TEST_F(Rename, SpeciesNotesReachAnUnusedEmptySpeciesWithoutTheMergeScreen)
{
    // Japonicum has neither plants nor notes, so there is nothing to merge with and the notes are
    // copied directly. Palmatum keeps its own, since plants 2 and 3 still use it.
    g.species(10, 5, "japonicum");
    ASSERT_TRUE(save(1, [](NewPlantName& n) {
                    n.nspeciescd = 5;
                    n.species = "japonicum";
                }).saved);
    EXPECT_TRUE(screens.speciesCalls.isEmpty());
    EXPECT_EQ(g.get("SELECT spknowledg FROM specdata WHERE genuscd = 10 AND speciescd = 5").toString(),
              "Japanese maple");
    EXPECT_EQ(g.get("SELECT spknowledg FROM specdata WHERE genuscd = 10 AND speciescd = 2").toString(),
              "Japanese maple");
}

TEST_F(Rename, AbortingTheSpeciesMergeWritesNothing)
{
    const QString before = g.snapshot();
    // An empty result from the screen counts as an abort.
    screens.species.reset();
    const SaveResult r = save(1, [](NewPlantName& n) {
        n.nspeciescd = 3; // rubrum is used by plant 4
        n.species = "rubrum";
        // The colour change has nothing to do with the species. It must be dropped as well,
        // because an aborted merge cancels the whole save.
        n.colour = "red";
    });
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.focus, "nSubSpecies");
    ASSERT_EQ(screens.speciesCalls.size(), 1);
    // The screen is handed the new and the old species code, 3 and 2, so it can show both sets of
    // notes.
    EXPECT_EQ(screens.speciesCalls[0].nspeciescd, 3);
    EXPECT_EQ(screens.speciesCalls[0].speciescd, 2);
    EXPECT_EQ(g.snapshot(), before);
}

TEST_F(Rename, AChangeOfSpeciesFitsThePlantIntoItsNewSpeciesDivision)
{
    g.division(10, 6, 0, "Red-leaved");
    g.division(10, 7, 0, "Green-leaved");
    // Palmatum sits in division 7 and rubrum in division 6, so plant 1 should end in 6, the
    // division of plant 4 in its new species.
    g.db().exec("UPDATE plants SET divcd = 7 WHERE plantno IN (1, 2, 3)");
    g.db().exec("UPDATE plants SET divcd = 6 WHERE plantno = 4");
    screens.species = "Maples merged";
    ASSERT_TRUE(save(1, [](NewPlantName& n) {
                    n.nspeciescd = 3;
                    n.species = "rubrum";
                }).saved);
    EXPECT_EQ(plantField(1, "divcd"), "6");
    EXPECT_TRUE(prompter.messageTexts().join("|").contains("The Division Code was changed for this plant"));

    // A plant without a species keeps its division's code when the blank species is picked.
    g.plant(9, 10, "Acer", 7, "", {{"divcd", 7}});
    prompter.reset();
    const SaveResult r = save(9, [](NewPlantName& n) {
        // Plant 9 has species code 7, the same number as its division. Picking blank species 1
        // must not overwrite that, so both codes stay 7 and the save runs as a plain rename with
        // the new colour.
        n.nspeciescd = 1;
        n.colour = "green";
    });
    EXPECT_EQ(r.block, "300");
    EXPECT_EQ(plantField(9, "speciescd"), "7");
    EXPECT_EQ(plantField(9, "divcd"), "7");
}

// ------------------------------------------------------------- block 600

TEST_F(Rename, ADivisionIsLeftOnlyAfterAYes)
{
    g.division(10, 6, 0, "Red-leaved");
    g.db().exec("UPDATE plants SET divcd = 6 WHERE plantno = 4");
    const QString before = g.snapshot();
    // Two questions are expected in this order. The first No asks for a genus of its own, and the
    // second refuses to give up the division, which stops the save.
    prompter.answer(Answer::No, "There are 5 plants").answer(Answer::No, "associated with a Division");
    auto edit = [&](NewPlantName& n) {
        n.ngenuscd = initno();
        n.genus = "Negundo";
    };
    EXPECT_FALSE(save(4, edit).saved);
    EXPECT_EQ(g.snapshot(), before);

    // The same edit again, now with a Yes to the second question. The plant loses its division
    // because the new genus has none, and 0 is stored.
    prompter.answer(Answer::No, "There are 5 plants").answer(Answer::Yes, "associated with a Division");
    ASSERT_TRUE(save(4, edit).saved);
    EXPECT_EQ(plantField(4, "divcd"), "0");
}

// ------------------------------------------------------------- block 700

class MoveGenus : public RenameTest {
protected:
    // Genus 10 Acer (divisions 6 and 7, notes, care and condition notes)
    // holds only plant 1 (species 2 in division 6); genus 20 Rosa without
    // divisions, genus 30 Prunus with division 4 of plant 3's species 2.
    void SetUp() override
    {
        g.f.add("families", {{"family", "Rosaceae"}, {"famno", 2}, {"ucode", "U"}});
        // Family code U  9 differs from the target's U  2 and has no family row here. A move that
        // carried the old family along would therefore show up in the target genus.
        g.genus(10, "Acer", {{"genusrem", "Maples"}, {"familycd", "U  9"}});
        g.species(10, 1, "");
        g.species(10, 2, "palmatum");
        // This species row has the same code as division 6. A plant without a species that stays
        // in the division will carry 6 as its species code.
        g.species(10, 6, "Red");
        g.division(10, 6, 0, "Red-leaved");
        g.division(10, 7, 6, "Dark red");
        g.f.add("cultdata", {{"genuscd", 10}, {"culturecd", "W"}, {"cultnotes", "water"}});
        g.f.add("conddata", {{"genuscd", 10}, {"condcd", "S"}, {"cultnotes", "sun"}});
        g.plant(1, 10, "Acer", 2, "palmatum", {{"divcd", 6}, {"cultivar", "Osakazuki"}});
        g.genus(20, "Rosa", {{"familycd", "U  2"}});
        g.species(20, 1, "");
        g.species(20, 2, "gallica");
        g.plant(2, 20, "Rosa", 2, "gallica");
        g.genus(30, "Prunus");
        g.species(30, 2, "avium");
        g.species(30, 5, "serrulata");
        g.division(30, 4, 0, "Cherries");
        g.plant(3, 30, "Prunus", 2, "avium", {{"divcd", 4}});
        // The default answer of the genus notes screen. Its first field ends up in genusrem of the
        // target, and tests that want an abort clear it.
        screens.genus = GenusNotes{"Merged maples", "", ""};
    }

    void expectOldGenusGone()
    {
        EXPECT_EQ(g.count("gendata", "genuscd = 10"), 0);
        EXPECT_EQ(g.count("specdata", "genuscd = 10"), 0);
        // The two counts can be added because neither is negative, so a sum of 0 means that both
        // tables are empty for genus 10.
        EXPECT_EQ(g.count("cultdata", "genuscd = 10") + g.count("conddata", "genuscd = 10"), 0);
        EXPECT_EQ(g.get("SELECT genusrem FROM gendata WHERE genuscd = 20").toString(), "Merged maples");
        // Holds for moves into genus 20 only. The assert guards the indexing below and leaves just
        // this helper when it fails, so it belongs at the end of a test.
        ASSERT_EQ(screens.genusCalls.size(), 1);
        EXPECT_EQ(screens.genusCalls[0].genuscd, 10);
        EXPECT_EQ(screens.genusCalls[0].ngenuscd, 20);
    }

    SaveResult moveTo(qint64 genuscd, const QString& genus, qint64 speciescd, const QString& species,
                      const QString& family = {})
    {
        // Always moves plant 1. An empty family leaves the family box as it was, which the save
        // treats differently from a changed one.
        return save(1, [&](NewPlantName& n) {
            n.ngenuscd = genuscd;
            n.nspeciescd = speciescd;
            n.genus = genus;
            n.species = species;
            if (!family.isEmpty())
                n.family = family;
        });
    }
};

TEST_F(MoveGenus, TheLastPlantTakesItsDivisionsAlong)
{
    // The second question comes up because Rosa has no divisions of its own. Where both genera
    // have them, as in the move to Prunus, only the first one is scripted.
    prompter.answer(Answer::Yes, "Category/Division records exist and will be deleted")
        .answer(Answer::Yes, "will be transferred to the NEW Genus");
    const SaveResult r = moveTo(20, "Rosa", 1, "");
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(r.block, "700");
    // Rosa had none before, so both rows are the former divisions 6 and 7 of Acer.
    EXPECT_EQ(g.count("genstru", "genuscd = 20"), 2);
    EXPECT_EQ(g.count("genstru", "genuscd = 10"), 0);
    // A plant without a species stays in its division by the division's code.
    EXPECT_EQ(plantField(1, "divcd"), "6");
    EXPECT_EQ(plantField(1, "speciescd"), "6");
    expectOldGenusGone();
}

TEST_F(MoveGenus, TheLastPlantLeavesItsDivisionsToBeRemoved)
{
    prompter.answer(Answer::Yes, "Category/Division records exist and will be deleted")
        .answer(Answer::No, "will be transferred to the NEW Genus");
    ASSERT_TRUE(moveTo(20, "Rosa", 1, "").saved);
    EXPECT_EQ(g.count("genstru"), 1); // Prunus' own
    EXPECT_EQ(plantField(1, "divcd"), "0");
    // With no division to stay in, the plant keeps the blank species that was picked, code 1. In
    // the test above it got 6, the code of its division.
    EXPECT_EQ(plantField(1, "speciescd"), "1");
    EXPECT_TRUE(prompter.messageTexts().contains("Division references have been deleted for OLD Genus)"));
    expectOldGenusGone();
}

TEST_F(MoveGenus, APlantMovedIntoAGenusWithDivisionsTakesItsSpeciesDivision)
{
    prompter.answer(Answer::Yes, "Category/Division records exist");
    ASSERT_TRUE(moveTo(30, "Prunus", 2, "avium").saved);
    // Plant 3 already stands in avium with division 4, and plant 1 takes over that division.
    EXPECT_EQ(plantField(1, "divcd"), "4");
    EXPECT_EQ(plantField(1, "genuscd"), "30");
    EXPECT_TRUE(prompter.messageTexts().contains(
        "Division references have been made to suit the structure in the New Genus)"));
    // Both had divisions: the old genus' divisions go with it.
    EXPECT_EQ(g.count("genstru", "genuscd = 10"), 0);
    EXPECT_EQ(g.count("genstru", "genuscd = 30"), 1);
}

TEST_F(MoveGenus, APlantAloneInItsNewSpeciesCannotBePlaced)
{
    prompter.answer(Answer::Yes, "Category/Division records exist");
    // Serrulata has no plant yet, so no neighbour shows which division fits. The move still goes
    // through, with division 0 and a message.
    ASSERT_TRUE(moveTo(30, "Prunus", 5, "serrulata").saved);
    EXPECT_EQ(plantField(1, "divcd"), "0");
    EXPECT_TRUE(
        prompter.messageTexts().contains("This plant could not be assigned to a division in the new Genus"));
}

TEST_F(MoveGenus, TheTargetKeepsItsFamilyUnlessTheFamilyBoxChanged)
{
    prompter.answer(Answer::Yes, "Category/Division").answer(Answer::Yes, "transferred");
    ASSERT_TRUE(moveTo(20, "Rosa", 2, "gallica").saved);
    // The target stays at U  2. The family of the old genus, U  9, is not carried over, and no
    // message about family changes appears.
    EXPECT_EQ(g.get("SELECT familycd FROM gendata WHERE genuscd = 20").toString(), "U  2");
    EXPECT_FALSE(prompter.messageTexts().join("|").contains("Family changes"));
}

TEST_F(MoveGenus, DeveloperModeTellsHowManyPlantsTheOldAndNewPlaceHoldAfterTheSave)
{
    // Notes when the box shows whether the save's transaction is still open.
    struct Watching : ScriptedPrompter {
        const db::Database* db = nullptr;
        // Starts at -1, a depth that stands for a box never shown, so the check for 0 below cannot
        // pass by accident.
        int depth = -1;
        void message(const QString& text, const QString& title, Icon icon) override
        {
            if (title == "TEST information")
                depth = db->transactionDepth();
            // Passes the box on to the base class; otherwise it would not be recorded and the
            // check on its text would find nothing.
            ScriptedPrompter::message(text, title, icon);
        }
    } watching;
    watching.db = &g.db();
    watching.answer(Answer::Yes, "Category/Division").answer(Answer::Yes, "transferred");
    g.s().devmode = true;
    const RenamePlant o = old(1);
    NewPlantName n = unchanged(o);
    n.ngenuscd = 20;
    n.nspeciescd = 2;
    n.genus = "Rosa";
    n.species = "gallica";
    ASSERT_TRUE(saveRename(g.s(), watching, screens, o, n).saved);
    // Acer and palmatum held just plant 1. Rosa and gallica hold plant 2 and, after the save,
    // plant 1 too, so the new place is counted with the moved plant in it.
    EXPECT_TRUE(watching.titled(ScriptedPrompter::Kind::Message)
                    .contains("TEST information: OLD Genus holds one plant\nOLD Species holds one plant\n"
                              "NEW Genus holds more than one plant\nNEW Species holds more than one plant"));
    // Depth 0 means that the transaction was closed before the box came up, so the user does not
    // keep it open while reading.
    EXPECT_EQ(watching.depth, 0);
    EXPECT_TRUE(watching.verifyDone());
}

TEST_F(MoveGenus, WithoutDeveloperModeTheCountsStayHidden)
{
    // The same move as above with developer mode left off.
    prompter.answer(Answer::Yes, "Category/Division").answer(Answer::Yes, "transferred");
    ASSERT_TRUE(moveTo(20, "Rosa", 2, "gallica").saved);
    EXPECT_FALSE(prompter.messageTexts().join("|").contains("OLD Genus holds"));
}

TEST_F(MoveGenus, AChangedFamilyBoxGivesTheTargetThatFamily)
{
    g.f.add("families", {{"family", "Other"}, {"famno", 3}, {"ucode", "U"}});
    prompter.answer(Answer::Yes, "Category/Division").answer(Answer::Yes, "transferred");
    ASSERT_TRUE(moveTo(20, "Rosa", 2, "gallica", "Other").saved);
    // The changed box names family number 3, so the target genus moves from U  2 to U  3. This
    // affects every plant in it, not just the one moved.
    EXPECT_EQ(g.get("SELECT familycd FROM gendata WHERE genuscd = 20").toString(), "U  3");
}

TEST_F(MoveGenus, WithoutTheGenusNotesScreenTheMoveStopsAndWritesNothing)
{
    screens.genus.reset(); // "not available yet" answers as an abort
    const QString before = g.snapshot();
    // The No to the transfer would have the old divisions removed. The equal snapshot shows that
    // they are still there after the abort.
    prompter.answer(Answer::Yes, "Category/Division").answer(Answer::No, "transferred");
    const SaveResult r = moveTo(20, "Rosa", 2, "gallica");
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.focus, "nSubSpecies");
    EXPECT_EQ(g.snapshot(), before);
}

TEST_F(MoveGenus, SpeciesNotesNeedTheNewSpeciesRow)
{
    // Gives the old species notes that have to go somewhere. Species 7 has no row in genus 20, so
    // there is no place to put them and the save must stop.
    g.db().exec("UPDATE specdata SET spknowledg = 'Palmate' WHERE genuscd = 10 AND speciescd = 2");
    const QString before = g.snapshot();
    prompter.answer(Answer::Yes, "Category/Division").answer(Answer::Yes, "transferred");
    EXPECT_FALSE(moveTo(20, "Rosa", 7, "canina").saved);
    EXPECT_EQ(prompter.last()->text, "ERROR:- New SPECDATA record not found");
    EXPECT_EQ(prompter.last()->ms, 2000);
    EXPECT_EQ(g.snapshot(), before);
    EXPECT_TRUE(screens.genusCalls.isEmpty()); // no screen opened for a save that cannot go on

    prompter.reset();
    // The second half picks gallica, which has a row and is used by plant 2, so the notes pass
    // through the merge screen and its text is stored.
    screens.species = "Palmate, merged";
    prompter.answer(Answer::Yes, "Category/Division").answer(Answer::Yes, "transferred");
    ASSERT_TRUE(moveTo(20, "Rosa", 2, "gallica").saved);
    EXPECT_EQ(g.get("SELECT spknowledg FROM specdata WHERE genuscd = 20 AND speciescd = 2").toString(),
              "Palmate, merged");
}

// ------------------------------------------------------------- all or nothing

TEST_F(Rename, AFailureAtALateWriteLeavesEveryTableAsItWas)
{
    struct Case {
        const char* what;
        // The event part of an SQL trigger. Naming a single column, as in UPDATE OF hybridg, lets
        // other updates of the table through, so the failure strikes at a chosen write.
        const char* event; // the write made to fail
        std::function<void(ScriptedPrompter&, test::MergeScreens&)> script;
        qint64 plantno;
        // The initno value is passed in because these lambdas capture nothing and so cannot call
        // the fixture.
        std::function<void(NewPlantName&, qint64 initno)> edit;
    };
    // The cases share one garden. That works because each failed save is undone, so the next one
    // finds the plants as SetUp left them.
    const Case cases[] = {
        {"300", "BEFORE UPDATE ON gendata", [](ScriptedPrompter&, test::MergeScreens&) {}, 7,
         [](NewPlantName& n, qint64) { n.genus = "Alnus"; }},
        {"410", "BEFORE UPDATE OF hybridg ON gendata", [](ScriptedPrompter&, test::MergeScreens&) {}, 5,
         [](NewPlantName& n, qint64) {
             n.nspeciescd = 3;
             n.species = "rubrum";
         }},
        {"100", "BEFORE UPDATE OF lastupdate ON plants",
         [](ScriptedPrompter& p, test::MergeScreens&) { p.answer(Answer::Yes, "There are 5 plants"); }, 1,
         [](NewPlantName& n, qint64 initno) {
             n.ngenuscd = initno;
             n.genus = "Acerum";
         }},
        {"600", "BEFORE UPDATE OF hybridg ON gendata",
         [](ScriptedPrompter& p, test::MergeScreens&) { p.answer(Answer::No, "There are 5 plants"); }, 4,
         [](NewPlantName& n, qint64 initno) {
             n.ngenuscd = initno;
             n.genus = "Negundo";
         }},
        {"700", "BEFORE UPDATE OF hybridg ON gendata",
         [](ScriptedPrompter&, test::MergeScreens& m) {
             // A move to an existing genus asks for merged genus notes. Without this text the save
             // would end as an abort before it reached the failing write.
             m.genus = GenusNotes{"Maples", "", ""};
         },
         4,
         [](NewPlantName& n, qint64) {
             n.ngenuscd = 20;
             n.nspeciescd = 2;
             n.genus = "Rosa";
             n.species = "gallica";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.reset();
        c.script(prompter, screens);
        const QString before = g.snapshot();
        // Set after the snapshot and lifted again by healed() before the comparison, so the trap
        // itself is not part of either picture.
        g.failOn(c.event);
        const qint64 initno = this->initno();
        // A database failure reaches the caller as an exception, not as a result with saved set to
        // false.
        EXPECT_THROW(save(c.plantno, [&](NewPlantName& n) { c.edit(n, initno); }), db::DbError);
        // No transaction may remain open after the throw, or the next case would run inside it.
        EXPECT_EQ(g.db().transactionDepth(), 0);
        g.healed();
        EXPECT_EQ(g.snapshot(), before);
        prompter.verifyDone();
    }
}

TEST_F(Rename, TheDeveloperTraceFollowsASaveOnlyInDeveloperMode)
{
    RenameTrace trace;
    ASSERT_TRUE(save(
                    7, [](NewPlantName& n) { n.colour = "white"; }, &trace)
                    .saved);
    // The save succeeds and is handed a trace, yet the trace stays empty: developer mode decides,
    // not the pointer.
    EXPECT_TRUE(trace.plant.rows().isEmpty());

    g.s().devmode = true;
    prompter.reset();
    ASSERT_TRUE(save(
                    7, [](NewPlantName& n) { n.colour = "cream"; }, &trace)
                    .saved);
    // Stops the test before rows are indexed that may not exist.
    ASSERT_GE(trace.plant.rows().size(), 2);
    EXPECT_EQ(trace.plant.rows().first().fixcode, "Before");
    // The first row shows the plant before the second save, so its colour is the white stored by
    // the first one. The next row already has cream.
    EXPECT_EQ(trace.plant.rows().first().colour, "white");
    EXPECT_EQ(trace.plant.rows()[1].colour, "cream");
    EXPECT_TRUE(trace.plant.readyToShow());
    ASSERT_FALSE(trace.steps.isEmpty());
    EXPECT_EQ(trace.steps.last().remarks, "Common code executed");
}

} // namespace
} // namespace mb::taxonomy
