/*
 * Checks how plants are linked to their synonyms, how synonym names are searched for and built up,
 * and what the species merge view shows. The link tests share a fixture with three Acer plants: a
 * link is added or removed through the taxonomy functions, then the state, the plant's synonym
 * flag and the synonyms table are compared with it. A link can be made from either end, and it may
 * name a plant or carry only typed text. The search box and merge tests stand apart from the
 * fixture.
 */
#include "taxonomy/Synonyms.h"

#include "TaxonomyFixture.h"
#include "plantdata/PlantIdentity.h"
#include "plantdata/PlantNames.h"
#include "taxonomy/SpeciesMerge.h"

#include <QDir>

namespace mb::taxonomy {
namespace {

// Members are initialised in the order they are declared, so prefs and types must stay above
// naming, which is built from them.
class SynonymTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.plant(1, 10, "Acer", 2, "palmatum");
        g.plant(2, 10, "Acer", 3, "polymorphum");
        g.plant(3, 10, "Acer", 4, "japonicum");
    }

    SynonymState state(qint64 plantno) const { return synonymState(g.db(), plantno, naming); }
    // Reads the stored column directly, so a test can compare the flag with the state worked out
    // from the links.
    bool flag(qint64 plantno) const
    {
        return g.get("SELECT synonym FROM plants WHERE plantno = ?", {plantno}).toBool();
    }

    plantdata::NamePreferences prefs;
    plantdata::SubspeciesTypes types;
    SynonymNaming naming{prefs, types};
    test::Garden g;
};

TEST_F(SynonymTest, TheStateComesFromTheLinksAlone)
{
    EXPECT_EQ(state(1).kind, SynonymState::Kind::Neither);
    EXPECT_EQ(state(1).lines[0].text, "No synonyms recorded for this plant");
    EXPECT_FALSE(state(1).incomplete);

    // The first plant number is the accepted name and the second its synonym; the flag is set on
    // the synonym, here plant 2.
    ASSERT_EQ(addSynonymPlant(g.db(), 1, 2), LinkResult::Added);
    ASSERT_EQ(addTypedSynonym(g.db(), 1, "Acer dissectum"), LinkResult::Added);
    EXPECT_TRUE(flag(2));
    const SynonymState one = state(1);
    EXPECT_EQ(one.kind, SynonymState::Kind::HasSynonyms);
    ASSERT_EQ(one.lines.size(), 2);
    // Lines follow the order in which the links were added, plant links and typed names alike.
    EXPECT_EQ(one.lines[0].text, "Acer polymorphum");
    EXPECT_EQ(one.lines[1].text, "Acer dissectum");

    const SynonymState two = state(2);
    EXPECT_EQ(two.kind, SynonymState::Kind::IsSynonym);
    EXPECT_EQ(two.lines[0].text, "Acer palmatum");

    // A plant that has gone: a found synonym shows its (empty) typed name, an
    // accepted name the error line.
    g.db().exec("UPDATE plants SET deleted = 1 WHERE plantno IN (1, 2)");
    // Plant 2 is itself deleted here, yet its state is still read from the link; the error is
    // about plant 1.
    EXPECT_EQ(state(2).lines[0].text, "ERROR: Accepted name not found in PLANTS");
    g.db().exec("UPDATE plants SET deleted = 0 WHERE plantno = 1");
    // Plant 1 is back but plant 2 is still deleted, and a link made to a plant has no typed name
    // to fall back on.
    EXPECT_EQ(state(1).lines[0].text, "");
}

TEST_F(SynonymTest, AFlaggedPlantWithoutLinksIsIncomplete)
{
    // Sets the flag behind the link functions' back, which leaves a synonym with no accepted name.
    g.db().exec("UPDATE plants SET synonym = 1 WHERE plantno = 3");
    EXPECT_TRUE(state(3).incomplete);
    // The arguments run the other way from addSynonymPlant: plant 3 is the synonym and plant 1 its
    // accepted name.
    EXPECT_EQ(addAcceptedName(g.db(), 3, 1), LinkResult::Added);
    EXPECT_EQ(state(3).kind, SynonymState::Kind::IsSynonym);
    EXPECT_FALSE(state(3).incomplete);
}

TEST_F(SynonymTest, SelfLinksAndSecondLinksAreRefusedTypedNamesMayRepeat)
{
    EXPECT_EQ(addSynonymPlant(g.db(), 1, 1), LinkResult::SelfLink);
    EXPECT_EQ(addAcceptedName(g.db(), 2, 2), LinkResult::SelfLink);
    EXPECT_EQ(addSynonymPlant(g.db(), 1, 2), LinkResult::Added);
    EXPECT_EQ(addSynonymPlant(g.db(), 1, 2), LinkResult::AlreadyLinked);
    // This is the same pair as above, named from the synonym's end, so it counts as a second link.
    EXPECT_EQ(addAcceptedName(g.db(), 2, 1), LinkResult::AlreadyLinked);
    EXPECT_EQ(addTypedSynonym(g.db(), 1, "Old name"), LinkResult::Added);
    EXPECT_EQ(addTypedSynonym(g.db(), 1, "Old name"), LinkResult::Added);
    EXPECT_EQ(addTypedSynonym(g.db(), 1, "  "), LinkResult::BlankName);
    // One plant link and two equal typed names are stored; the refused calls left no rows.
    EXPECT_EQ(g.count("synonyms"), 3);
}

TEST_F(SynonymTest, TheFlagGoesWithTheLastLinkThatNamesThePlant)
{
    addSynonymPlant(g.db(), 1, 3);
    addSynonymPlant(g.db(), 2, 3);
    // A typed link names no plant and is stored with synplantno 0, which is how its row is found
    // here.
    const qint64 typed = addTypedSynonym(g.db(), 1, "x") == LinkResult::Added
                             ? g.get("SELECT recno FROM synonyms WHERE synplantno = 0").toLongLong()
                             : 0;
    const qint64 first =
        g.get("SELECT recno FROM synonyms WHERE plantno = 1 AND synplantno = 3").toLongLong();
    const qint64 second =
        g.get("SELECT recno FROM synonyms WHERE plantno = 2 AND synplantno = 3").toLongLong();
    // With two accepted names, the link added first supplies the first line.
    EXPECT_EQ(state(3).lines[0].text, "Acer palmatum");
    ASSERT_TRUE(removeSynonymLink(g.db(), typed));
    ASSERT_TRUE(removeSynonymLink(g.db(), first));
    // Plant 2 still names plant 3 as a synonym, so removing plant 1's link must not clear the
    // flag.
    EXPECT_TRUE(flag(3));
    EXPECT_EQ(state(3).lines[0].text, "Acer polymorphum");
    ASSERT_TRUE(removeSynonymLink(g.db(), second));
    EXPECT_FALSE(flag(3));
    // The row has already gone, and a second removal reports that by returning false.
    EXPECT_FALSE(removeSynonymLink(g.db(), second));
    EXPECT_EQ(state(3).kind, SynonymState::Kind::Neither);
}

TEST_F(SynonymTest, ReadOnlyDatabasesRefuseEveryLink)
{
    // The same data file is reopened read-only in place of the writable one, so g.db() now refuses
    // writes. The calls below are otherwise valid, which leaves the database mode as the reason
    // for refusal.
    g.s().closeDatabases();
    g.s().setData(
        db::Database::open(QDir(g.f.folder).filePath(kDataFileName), db::Location::User, {.readOnly = true}));
    EXPECT_EQ(addSynonymPlant(g.db(), 1, 2), LinkResult::ReadOnly);
    EXPECT_EQ(addAcceptedName(g.db(), 1, 2), LinkResult::ReadOnly);
    EXPECT_EQ(addTypedSynonym(g.db(), 1, "a"), LinkResult::ReadOnly);
}

TEST_F(SynonymTest, TypedNamesAreBuiltFromPickedParts)
{
    // Only the first of the two Acer rows has a hybrid mark, so the picked name also shows which
    // row the single hit stands for.
    g.genus(10, "Acer", {{"hybridg", QString(QChar(0x00D7))}});
    g.genus(11, "Acer");
    g.species(10, 2, "palmatum");
    g.db().exec(
        "UPDATE plants SET subspecies = 'dissectum', sspcode = 'V', cultivar = 'Garnet' WHERE plantno = 1");
    // The plant holds only the code V; this row turns it into "var", and addadot supplies the full
    // stop.
    g.f.add("ssptypes", {{"sspcode", "V"}, {"ssptype", "var"}, {"partofname", true}, {"addadot", true}});

    const auto genera = synonymNameHits(g.db(), NameSource::Genus, "ac");
    ASSERT_EQ(genera.size(), 1); // names are offered once
    // A picked genus goes in front of the text already there, with its mark, while the other
    // sources add to the end. The recno is passed back with the source that produced it.
    EXPECT_EQ(nameAfterPick(g.db(), NameSource::Genus, genera[0].recno, "Rosa"),
              QString(QChar(0x00D7)) + " Acer Rosa");
    const auto species = synonymNameHits(g.db(), NameSource::Species, "PA");
    EXPECT_EQ(nameAfterPick(g.db(), NameSource::Species, species[0].recno, "Acer"), "Acer palmatum");
    const auto sub = synonymNameHits(g.db(), NameSource::Subspecies, "di");
    EXPECT_EQ(nameAfterPick(g.db(), NameSource::Subspecies, sub[0].recno, "Acer palmatum"),
              "Acer palmatum var. dissectum");
    // With nothing typed yet, no blank is put in front of the part.
    EXPECT_EQ(nameAfterPick(g.db(), NameSource::Subspecies, sub[0].recno, ""), "var. dissectum");
    const auto cv = synonymNameHits(g.db(), NameSource::Cultivar, "ga");
    EXPECT_EQ(nameAfterPick(g.db(), NameSource::Cultivar, cv[0].recno, "Acer"), "Acer 'Garnet'");
    EXPECT_TRUE(synonymNameHits(g.db(), NameSource::Genus, "a").isEmpty());
    // As an SQL pattern G_rnet would match Garnet; the underscore has to be taken literally.
    EXPECT_TRUE(synonymNameHits(g.db(), NameSource::Cultivar, "G_rnet").isEmpty());
}

TEST(SynonymSearchBox, TheGenusMarkComesOffBeforeTheNameIsPutInProperCase)
{
    // The letter x in either case and the multiplication sign all come out as this one mark, while
    // a plus sign stays as it is.
    const QString x(plantdata::kIntergenericMark);
    const struct {
        const char* typed;
        const char* text;
        QString mark;
    } cases[] = {
        {"+rosa", "Rosa", "+"},
        {"+ rosa", "Rosa", "+"},
        {"x rosa", "Rosa", x},
        {"\xC3\x97 rosa", "Rosa", x},
        {"X ROSA", "Rosa", x},
        {"rosa  ", "Rosa ", ""},
        {"+rosa gallica", "Rosa Gallica", "+"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        // The cursor starts at the end of the typed text and must end at the end of the tidied
        // text: for "+ rosa" it goes from 6 to 4.
        const SearchTyping t = tidySearchBox(NameSource::Genus, typed, int(typed.size()));
        EXPECT_EQ(t.text, QString::fromUtf8(c.text)) << c.typed;
        EXPECT_EQ(t.mark, c.mark) << c.typed;
        EXPECT_EQ(t.cursor, t.text.size()) << c.typed;
    }
}

TEST(SpeciesMergeView, ThePlantBeingRenamedHeadsTheNewSpeciesList)
{
    test::Garden g;
    g.species(10, 2, "palmatum", {{"spknowledg", "Old notes"}});
    g.plant(1, 10, "Acer", 2, "palmatum", {{"cultivar", "Bloodgood"}, {"colour", "red"}});
    g.plant(2, 20, "Rosa", 3, "canina");
    // Plant 1 is moving from Acer palmatum, 10 and 2, to Rosa canina, 20 and 3.
    SpeciesMergeRequest r{20, 3, "Rosa canina 'Bloodgood' (red)", "canina", 1, 10, 2, "Acer"};
    const SpeciesMergeView v = speciesMergeView(g.db(), r);
    EXPECT_EQ(v.genus, "Acer");
    // Plant 1 is the old species' only plant and is on its way out, so nothing is left to list.
    EXPECT_EQ(v.oldPlants, QStringList{"None"});
    const QString rule = " " + QString(51, '-');
    EXPECT_EQ(v.newPlants, (QStringList{" NEW NAME FOR PLANT BEING EDITED", "Rosa canina 'Bloodgood' (red)",
                                        rule, " Plus any plants which follow", rule, "Rosa canina"}));
    EXPECT_EQ(v.oldNotes, "Old notes");
    // The new species has no specdata row, which gives empty notes; a missing row for the old
    // species gives an error text instead, as the change to code 9 shows.
    EXPECT_EQ(v.newNotes, "");
    EXPECT_EQ(g.count("specdata", "genuscd = 20"), 0); // the view writes nothing
    r.speciescd = 9;
    EXPECT_EQ(speciesMergeView(g.db(), r).oldNotes, "Record not found in SPECDATA");
    // The two are joined as stored notes are, by a carriage return.
    EXPECT_EQ(notesAtBeginning("A", "B"), "A\rB");
    // The first argument is the text being placed, so here A goes after B.
    EXPECT_EQ(notesAtEnd("A", "B"), "B\rA");
}

} // namespace
} // namespace mb::taxonomy
