/*
 * Checks the knowledge notes of a plant from the list of records down to the saved memo.
 * dataRecords builds the rows, a row's code and the plant shown decide which table and field
 * loadRecord reads, and saveRecord writes back to the same place. A load ends in a text, a refusal
 * with a message, or a missing record with a notice, and a save into a missing record must fail.
 * The pictures, the articles and the joined text of the whole genus are read from the same fixture
 * data.
 */
#include "notes/KnowledgeNotes.h"

#include "NotesFixture.h"
#include "plantdata/OpenDatabase.h"
#include "platform/db/DbError.h"
#include "support/OlderLayouts.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::notes;

namespace {

// Rosa (genus 5) with a division tree 20 > 21, species gallica (2) and
// canina (3); plant 1 in species 2 and division 21, plant 2 hanging from
// division 20 (species code 20), plant 3 in no division.
struct Knowledge : test::NotesTest {
    // Built from the session, which the base class has set up before this member is initialised.
    NameRules names{plantdata::NamePreferences::from(s), plantdata::SubspeciesTypes::load(db()),
                    "https://help.example"};

    Knowledge()
    {
        genus(5, "Rosa",
              {{"genusrem", "Roses"},
               {"culture", "Sun"},
               {"proponotes", "Cuttings"},
               {"pestdiseas", "Aphids"}});
        species(5, 2, "gallica", {{"spknowledg", "Old roses"}});
        species(5, 3, "canina");
        division(5, 20, 0, "Section One");
        division(5, 21, 20, "Subsection Two");
        // Division notes live in SPECDATA too, under the division's code in place of a species
        // code.
        species(5, 20, "Sec1", {{"spknowledg", "Division notes"}});
        species(5, 21, "Sub2", {{"spknowledg", "Sub notes"}});
        plant(1, 5, "Rosa",
              {{"species", "gallica"},
               {"speciescd", 2},
               {"divcd", 21},
               {"cultivar", "Officinalis"},
               {"colour", "Crimson"},
               {"pknowledg", "Apothecary rose"}});
        plant(2, 5, "Rosa", {{"speciescd", 20}, {"divcd", 20}, {"cultivar", "Alba"}});
        plant(3, 5, "Rosa", {{"species", "canina"}, {"speciescd", 3}});
        add("conds", {{"condcd", "S"}, {"conddesc", "Soil"}, {"hideme", true}});
        add("conds", {{"condcd", "L"}, {"conddesc", "Light"}});
        add("cultures", {{"culturecd", "P"}, {"culturede", "Prune"}});
        add("conddata", {{"genuscd", 5}, {"condcd", "L"}, {"cultnotes", "Full sun"}});
    }

    // The result is dereferenced unchecked: the plant must be there when this is called.
    ShownPlant shown(qint64 plantno) const { return *readShownPlant(db(), plantno); }
    // An unknown code fails the test but returns an empty row, so the remaining cases still run.
    RecordRow row(const QString& code) const
    {
        for (const RecordRow& r : dataRecords(db(), s.initchar).rows)
            if (r.code == code)
                return r;
        ADD_FAILURE() << "no row " << code.toStdString();
        return {};
    }
};

TEST_F(Knowledge, TheGenusPlantsInNameOrderWhateverTheirCase)
{
    plant(4, 7, "ROSA", {{"species", "arvensis"}}); // the same genus name in capitals
    plant(5, 8, "Rubus", {{"species", "idaeus"}});
    DisplayFlags flags;
    QStringList texts;
    QList<qint64> numbers;
    for (const GenusPlant& p : genusPlants(db(), "rosa ", flags, names.prefs, names.types)) {
        texts << p.name;
        numbers << p.plantno;
    }
    // By full name: Rosa 'Alba', ROSA arvensis, Rosa canina, Rosa gallica. Plant 4 has genus code
    // 7, so the match goes by genus name and not by code; Rubus stays out.
    EXPECT_EQ(numbers, (QList<qint64>{2, 4, 3, 1}));
    EXPECT_EQ(texts.value(3), "Rosa gallica 'Officinalis'");
    // The division appears as the first four letters of its description, Subsection Two, not of
    // its SPECDATA name Sub2.
    flags.colour = flags.divs = true;
    EXPECT_EQ(genusPlants(db(), "Rosa", flags, names.prefs, names.types).last().name,
              "Rosa gallica 'Officinalis' <Subs> (Crimson)");
}

TEST_F(Knowledge, TheDataRecordsListEveryRequirementAndActivity)
{
    const RecordList l = dataRecords(db(), s.initchar);
    QStringList texts;
    for (const RecordRow& r : l.rows)
        texts << r.text;
    const QString sep(16, '-');
    // Soil is listed although it is marked hideme.
    EXPECT_EQ(texts, (QStringList{"Genus Data", "Division Data", "Species Data", "Plant Data",
                                  "CULTIVATION DATA", sep, "-Light", "-Soil", sep, "*Prune", sep,
                                  "PROPAGATION DATA", "Pests&Diseases"}));
    // Both numbers are zero-based positions of the separator that closes a group: Soil is row 7
    // and the separator row 8, Prune row 9 and the separator row 10.
    EXPECT_EQ(l.lastcondno, 8);
    EXPECT_EQ(l.lastcareno, 10);
    EXPECT_EQ(l.rows[5].code, s.initchar);

    db().exec("DELETE FROM conds");
    db().exec("DELETE FROM cultures");
    const RecordList empty = dataRecords(db(), s.initchar);
    // Without requirements or activities the separators stay, so rows 5, 6 and 7 are all
    // separators and the closing positions become 6 and 7.
    EXPECT_EQ(empty.lastcondno, 6);
    EXPECT_EQ(empty.lastcareno, 7);
    EXPECT_EQ(empty.rows.size(), 10);
    EXPECT_EQ(empty.rows[6].kind, RecordKind::Separator);
}

TEST_F(Knowledge, ChoosingARowShowsItsRecordOrRefusesIt)
{
    struct Case {
        const char* name;
        qint64 plantno;
        QString code;
        QString refusal; // empty: shown
        QString text;
        QString heading;
        QString nameLine;
    };
    const QString genusLine = "Notes in edit are applicable to all plants in Genus:- Rosa";
    // Records about one plant or its division show this line; genus-wide ones show the genus line.
    const QString plant1 = "Rosa gallica 'Officinalis' <Subs> ( Colour:- Crimson )";
    // Plant 1 has species 2 and division 21, so DIV reads SPECDATA row 21 and SPECIES row 2. Plant
    // 2 has 20 for both codes, and its notes then count as division notes. A requirement or
    // activity without a stored row opens with empty text; it is neither refused nor missing.
    const Case cases[] = {
        {"genus", 1, "GENUS", "", "Roses", "GENUS DATA", genusLine},
        {"division", 1, "DIV", "", "Sub notes", "DIVISION DATA FOR:-Subsection Two", plant1},
        {"no division", 3, "DIV", "Division not defined for this Plant", "", "", ""},
        {"species", 1, "SPECIES", "", "Old roses", "SPECIES DATA",
         "Notes applicable to all plants in SPECIES:- Rosa gallica"},
        {"a species that is the division", 2, "SPECIES", "Division data applies for this Plant", "", "", ""},
        {"plant", 1, "PLANT", "", "Apothecary rose", "SPECIFIC PLANT DATA", plant1},
        {"cultivation", 3, "CULT", "", "Sun", "CULTIVATION DATA FOR GENUS", genusLine},
        {"a requirement with notes", 3, "L", "", "Full sun", "Culture data:- Light", genusLine},
        {"a requirement without", 3, "S", "", "", "Culture data:- Soil", genusLine},
        {"an activity", 3, "P", "", "", "Care data:- Prune", genusLine},
        {"propagation", 3, "PROP", "", "Cuttings", "PROPAGATION DATA FOR GENUS", genusLine},
        {"pests", 3, "PEST", "", "Aphids", "PEST & DISEASES DATA FOR GENUS", genusLine},
    };
    for (const Case& c : cases) {
        const RecordView v = loadRecord(db(), names, row(c.code), shown(c.plantno));
        EXPECT_EQ(v.refused, !c.refusal.isEmpty()) << c.name;
        EXPECT_EQ(v.message, c.refusal) << c.name;
        if (v.refused)
            continue;
        EXPECT_FALSE(v.missing) << c.name;
        EXPECT_EQ(v.text, c.text) << c.name;
        EXPECT_EQ(v.heading, c.heading) << c.name;
        EXPECT_EQ(v.nameLine, c.nameLine) << c.name;
    }
}

// The deletions pile up, and each new loss is reported ahead of the earlier ones, which shows the
// order of the checks: PLANTS, then GENSTRU, then SPECDATA.
TEST_F(Knowledge, DivisionRowsMissingTheirTreeOrNotesAreRefused)
{
    db().exec("UPDATE specdata SET deleted = 1 WHERE speciescd = 21");
    EXPECT_EQ(loadRecord(db(), names, row("DIV"), shown(1)).message,
              "Division data record not found in SPECDATA");
    db().exec("UPDATE genstru SET deleted = 1 WHERE soncd = 21");
    EXPECT_EQ(loadRecord(db(), names, row("DIV"), shown(1)).message,
              "Division data record not found in GENSTRU");
    // Taken before the deletion, as for a plant that goes while its notes are on screen.
    ShownPlant gone = shown(1);
    db().exec("UPDATE plants SET deleted = 1 WHERE plantno = 1");
    EXPECT_EQ(loadRecord(db(), names, row("DIV"), gone).message, "Record not found in PLANTS");
    // The PLANT row answers differently from DIV: it opens as a missing record with a notice.
    const RecordView v = loadRecord(db(), names, row("PLANT"), gone);
    EXPECT_TRUE(v.missing);
    EXPECT_EQ(v.notice, "Record not found in PLANTS");
}

TEST_F(Knowledge, AMissingRecordIsToldAndNothingIsSavedIntoIt)
{
    db().exec("UPDATE gendata SET deleted = 1");
    db().exec("UPDATE specdata SET deleted = 1 WHERE speciescd = 2");
    struct Case {
        QString code;
        QString notice;
        QString table;
    };
    const Case cases[] = {{"GENUS", "Record not found in GENDATA", "GENDATA"},
                          {"CULT", "Record not found in GENDATA", "GENDATA"},
                          {"PROP", "Record not found in GENDATA", "GENDATA"},
                          {"SPECIES", "Record not found in SPECDATA", "SPECDATA"}};
    // Counts deleted rows too, so a row inserted by a save would show.
    const int rowsBefore =
        get("SELECT count(*) FROM gendata").toInt() + get("SELECT count(*) FROM specdata").toInt();
    for (const Case& c : cases) {
        const RecordView v = loadRecord(db(), names, row(c.code), shown(1));
        EXPECT_TRUE(v.missing) << c.code.toStdString();
        EXPECT_EQ(v.notice, c.notice) << c.code.toStdString();
        EXPECT_EQ(v.text, "") << c.code.toStdString();
        const SaveOutcome o = saveRecord(db(), false, row(c.code), shown(1), "Typed into nothing");
        EXPECT_FALSE(o.saved);
        EXPECT_EQ(o.message, "Record not found in " + c.table + "\n\nThe changes have not been saved");
    }
    EXPECT_EQ(get("SELECT count(*) FROM gendata").toInt() + get("SELECT count(*) FROM specdata").toInt(),
              rowsBefore);
    // The count would not reveal a text written into a deleted row, so the field itself is
    // searched.
    EXPECT_EQ(get("SELECT count(*) FROM gendata WHERE culture = 'Typed into nothing'").toInt(), 0);
    // Pests without a genus row is refused outright.
    const RecordView pests = loadRecord(db(), names, row("PEST"), shown(1));
    EXPECT_TRUE(pests.refused);
    EXPECT_EQ(pests.message, "Record not found in GENDATA");
    EXPECT_EQ(pests.title, "WARNING");
}

TEST_F(Knowledge, SavesGoIntoTheRecordOfTheRow)
{
    struct Case {
        QString code;
        qint64 plantno;
        QString sql;
    };
    // DIV and SPECIES write the same field of the same table and differ in the code taken from the
    // plant: 21 for its division, 2 for its species.
    const Case cases[] = {
        {"GENUS", 1, "SELECT genusrem FROM gendata WHERE genuscd = 5"},
        {"CULT", 1, "SELECT culture FROM gendata WHERE genuscd = 5"},
        {"PROP", 1, "SELECT proponotes FROM gendata WHERE genuscd = 5"},
        {"PEST", 1, "SELECT pestdiseas FROM gendata WHERE genuscd = 5"},
        {"DIV", 1, "SELECT spknowledg FROM specdata WHERE genuscd = 5 AND speciescd = 21"},
        {"SPECIES", 1, "SELECT spknowledg FROM specdata WHERE genuscd = 5 AND speciescd = 2"},
        {"PLANT", 1, "SELECT pknowledg FROM plants WHERE plantno = 1"},
    };
    for (const Case& c : cases) {
        // The first text must come back with its carriage return, line feed and closing blank
        // intact; the second empties the record just written.
        for (const QString& text : {QString("New\r\ntext "), QString()}) {
            EXPECT_TRUE(saveRecord(db(), false, row(c.code), shown(c.plantno), text).saved);
            // An empty text stays an empty memo of the record.
            EXPECT_EQ(get(c.sql).toString(), text) << c.code.toStdString();
        }
    }
    // The saves into the genus record changed the row in place: still one live row.
    EXPECT_EQ(get("SELECT count(*) FROM gendata WHERE genuscd = 5 AND deleted = 0").toInt(), 1);
}

TEST_F(Knowledge, RequirementAndCareNotesKeepOneRowAndNeverReuseADeletedOne)
{
    // Shows each row as recno:deleted:notes, deleted ones included, so reuse of a row can be told
    // from a new one.
    auto rows = [this](const char* table) {
        return get(QStringLiteral(
                       "SELECT group_concat(recno || ':' || deleted || ':' || cultnotes, ' ') FROM %1 "
                       "WHERE genuscd = 5")
                       .arg(table))
            .toString();
    };
    const ShownPlant p = shown(3);
    saveRecord(db(), false, row("S"), p, "");
    EXPECT_EQ(get("SELECT count(*) FROM conddata WHERE condcd = 'S'").toInt(),
              0); // empty where none: nothing
    saveRecord(db(), false, row("S"), p, "Loam");
    saveRecord(db(), false, row("S"), p, "Clay");
    // Loam went into a new row 2 and Clay replaced it there; row 1 is the Light note from the
    // fixture.
    EXPECT_EQ(rows("conddata"), "1:0:Full sun 2:0:Clay");
    saveRecord(db(), false, row("S"), p, "");
    saveRecord(db(), false, row("S"), p, "Sand");
    // The empty text marked row 2 as deleted and left Clay in it; Sand then took a new row 3.
    EXPECT_EQ(rows("conddata"), "1:0:Full sun 2:1:Clay 3:0:Sand");
    // Two rows now exist for requirement S; the load must pass over the deleted one.
    EXPECT_EQ(loadRecord(db(), names, row("S"), p).text, "Sand");
    saveRecord(db(), false, row("P"), p, "In March");
    // Activities have their own table, CULTDATA, with record numbers starting at 1 again.
    EXPECT_EQ(rows("cultdata"), "1:0:In March");
}

TEST_F(Knowledge, NothingIsWrittenOnAReadOnlyDatabase)
{
    // The flag alone forbids the write; the database is opened as in the other tests, so a missed
    // check would show in the stored text.
    const SaveOutcome o = saveRecord(db(), true, row("GENUS"), shown(1), "Changed");
    EXPECT_FALSE(o.saved);
    EXPECT_EQ(o.message, db::kReadOnlyRefusal);
    EXPECT_EQ(o.icon, Icon::Question);
    EXPECT_EQ(get("SELECT genusrem FROM gendata").toString(), "Roses");
    const qint64 art = add("articles", {{"artno", 1}, {"artnotes", "Old"}});
    EXPECT_FALSE(saveArticleNotes(db(), true, art, "New").saved);
    EXPECT_EQ(get("SELECT artnotes FROM articles").toString(), "Old");
}

// Uses its own session instead of the fixture, because the layout has to lack pestdiseas when the
// database is created.
TEST(KnowledgeOlderDatabase, PestsAreRefusedWhenTheFieldIsMissing)
{
    test::TempFolder tmp;
    Session s;
    plantdata::openDatabaseFolder(s, tmp.mkdir("db"), tmp.mkdir("prog"),
                                  {.createDatabase = true,
                                   .createProgramDatabase = true,
                                   .schema = &test::layoutsWithout("pestdiseas")});
    s.data().insert("gendata", {{"genuscd", 5}, {"genus", "Rosa"}, {"genusrem", "Roses"}});
    s.data().insert("plants", {{"plantno", 1}, {"genuscd", 5}, {"genus", "Rosa"}});
    const NameRules names{plantdata::NamePreferences::from(s), {}, "https://help.example"};
    const RecordList l = dataRecords(s.data(), "x");
    const RecordView v = loadRecord(s.data(), names, l.rows.last(), *readShownPlant(s.data(), 1));
    EXPECT_TRUE(v.refused);
    EXPECT_EQ(v.message, "Your data file does not have a field for Pests & Diseases\n\n"
                         "Please contact the makers of this program at https://help.example");
    EXPECT_EQ(v.icon, Icon::Question);
    // The missing field stops the pests record; the genus notes still load.
    EXPECT_EQ(loadRecord(s.data(), names, l.rows.first(), *readShownPlant(s.data(), 1)).text, "Roses");
}

TEST_F(Knowledge, BestPicMarksTheFirstPhotoWhenNoneIsMain)
{
    add("picheads", {{"picno", 8}, {"oleflag", "L"}});
    // Entered after number 8, so the first photo means the lowest number and not the order of
    // entry.
    add("picheads", {{"picno", 3}, {"oleflag", "L"}});
    add("picheads", {{"picno", 9}, {"oleflag", "E"}});
    add("plantpic", {{"plantno", 1}, {"picno", 8}});
    add("plantpic", {{"plantno", 1}, {"picno", 3}});
    add("plantpic", {{"plantno", 2}, {"picno", 9}, {"mainpic", true}});

    const BestPicture ro = bestPicture(db(), true, 1);
    EXPECT_EQ(ro.picno, 3); // the first photo shown, nothing marked
    EXPECT_TRUE(ro.messages.isEmpty());
    // This one mark belongs to plant 2.
    EXPECT_EQ(get("SELECT count(*) FROM plantpic WHERE mainpic = 1").toInt(), 1);

    const BestPicture first = bestPicture(db(), false, 1);
    EXPECT_EQ(first.picno, 3);
    EXPECT_EQ(first.messages, QStringList{"MAIN photo set to first photo for this PLANT"});
    EXPECT_EQ(get("SELECT picno FROM plantpic WHERE plantno = 1 AND mainpic = 1").toInt(), 3);
    // The mark set by the first call is found, so there is nothing more to announce.
    const BestPicture again = bestPicture(db(), false, 1);
    EXPECT_EQ(again.picno, 3);
    EXPECT_TRUE(again.messages.isEmpty());

    EXPECT_EQ(bestPicture(db(), false, 2).messages,
              QStringList{"Embedded images are no longer supported in Marrowby 6"});
    EXPECT_EQ(bestPicture(db(), false, 3).messages, QStringList{"No photos found for this PLANT"});
    add("plantpic", {{"plantno", 3}, {"picno", 77}});
    const BestPicture lost = bestPicture(db(), false, 3);
    // Number 77 has no PICHEADS row. The last message is compared, so others may come before it.
    EXPECT_EQ(lost.messages.last(), "Record not found in PICHEADS");
    EXPECT_EQ(lost.picno, 0);
    EXPECT_EQ(bestPicture(db(), false, 99).messages.first(), "Record not found in PLANTS");

    add("plantpic", {{"plantno", 99}, {"picno", 8}, {"mainpic", true}});
    add("plantpic", {{"plantno", 99}, {"picno", 3}, {"mainpic", true}});
    // Plant 99 has no PLANTS row, yet its marked photo is found; among marked photos 8 beats 3,
    // the reverse of the choice among unmarked ones.
    EXPECT_EQ(bestPicture(db(), false, 99).picno, 8) << "of two marked, the higher photo number";
}

TEST_F(Knowledge, TheArticlesOfThePlantAndOfItsGenus)
{
    add("artsourc", {{"bookmagno", 1}, {"bookormag", "B"}, {"abrcode", "HIL"}});
    add("artsourc", {{"bookmagno", 2}, {"bookormag", "M"}, {"abrcode", "RHS"}});
    add("articles", {{"artno", 10}, {"bookmagno", 1}, {"artde", "Old roses"}, {"pageno", 42}});
    add("articles", {{"artno", 11},
                     {"bookmagno", 2},
                     {"artde", "Pruning"},
                     {"issueyy", 2021},
                     {"issuemm", 3},
                     {"pageno", 7}});
    // Source 9 does not exist, so this article prints as (Other) with neither page nor code.
    add("articles", {{"artno", 12}, {"bookmagno", 9}, {"artde", "Notes"}});
    add("artap1", {{"artno", 10}, {"plantno", 1}});
    add("artap1", {{"artno", 99}, {"plantno", 1}}); // an article that has gone
    // Blanks and capitals in the genus name do not hinder the match with Rosa.
    add("artap1", {{"artno", 11}, {"genus", " ROSA "}});
    add("artap1", {{"artno", 12}, {"genus", "Rosa"}});
    QStringList texts;
    QList<bool> articles;
    for (const ArticleLine& l : articleLines(db(), 1, "Rosa")) {
        texts << l.text;
        // A record number of 0 marks a heading or rule, which has no article behind it.
        articles << (l.recno != 0);
    }
    // Titles are padded to 60 characters: Old roses by 51, Pruning by 53, Notes by 55.
    const QString pad60 = [](const QString& t) { return t + QString(60 - t.size(), ' '); }("Old roses");
    EXPECT_EQ(texts, (QStringList{QString(100, '-'), "Articles linked to this Plant", QString(30, '-'),
                                  pad60 + " (Book) Page:- 42 HIL", QString(100, '-'),
                                  "Articles linked to this Genus", QString(30, '-'),
                                  "Pruning" + QString(53, ' ') + " (Magazine) Issue:-2021/ 3  Page    7 RHS",
                                  "Notes" + QString(55, ' ') + " (Other) "}));
    EXPECT_EQ(articles, (QList<bool>{false, false, false, true, false, false, false, true, true}));
    // Each block has three lines above its content, so with no articles the messages stand at 3
    // and 7.
    const QVector<ArticleLine> none = articleLines(db(), 3, "Malus");
    EXPECT_EQ(none[3].text, "There are no articles for this plant");
    EXPECT_EQ(none[7].text, "There are no articles linked to this Genus");

    const qint64 recno = articleLines(db(), 1, "Rosa")[3].recno;
    EXPECT_EQ(saveArticleNotes(db(), false, recno, "Read it").message, "Changes have been saved");
    EXPECT_EQ(articleNotes(db(), recno), "Read it");
}

TEST_F(Knowledge, ReadAllComposesEveryBlock)
{
    add("cultdata", {{"genuscd", 5}, {"culturecd", "P"}, {"cultnotes", " Hard "}});
    const QString dots(90, '.');
    struct Case {
        const char* name;
        std::function<void()> change;
        qint64 species;
        qint64 plant;
        QString text;
    };
    // A record that exists without notes keeps its heading, as species 3 and plant 3 do. A missing
    // one loses it: GENUS DATA disappears with the genus row, PLANT DATA for plant 99.
    // CULTIVATION, the dots and PROPAGATION stay even then. Requirement and activity names are
    // printed in capitals.
    const Case cases[] = {
        {"every block", [] {}, 2, 1,
         "GENUS DATA\rRoses\r\rSPECIES DATA\rOld roses\r\rPLANT DATA\rApothecary rose\r\rCULTIVATION\rSun"
         "\rCULTURE DATA:- LIGHT\rFull sun\r" +
             dots + "\rCARE DATA:- PRUNE\rHard\r\rPROPAGATION\rCuttings"},
        {"records without notes, no requirement or care notes",
         [this] {
             db().exec("DELETE FROM conddata");
             db().exec("DELETE FROM cultdata");
         },
         3, 3,
         "GENUS DATA\rRoses\r\rSPECIES DATA\r\r\rPLANT DATA\r\r\rCULTIVATION\rSun\r" + dots +
             "\r\rPROPAGATION\rCuttings"},
        {"a genus whose record is missing", [this] { db().exec("UPDATE gendata SET deleted = 1"); }, 3, 99,
         "\r\rSPECIES DATA\r\r\rCULTIVATION\r\r" + dots + "\r\rPROPAGATION\r"},
    };
    for (const Case& c : cases) {
        // Changes are not undone between cases: the third one also runs without requirement and
        // care notes.
        c.change();
        EXPECT_EQ(readAllText(db(), 5, c.species, c.plant), c.text) << c.name;
    }
}

} // namespace
