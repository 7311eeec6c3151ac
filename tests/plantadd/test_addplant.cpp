/*
 * Tests the adding of a plant below the screens: opening a draft, changing it through genus,
 * species and size choices, offering predictive lists, and saving. AddingBench seeds a small
 * database and scripts the prompter. openAddPlant fills an AddPlantDraft, the picking functions
 * change it in place, and saveNewPlant turns it into rows. A save puts its questions before its
 * writes, so a refusal or a failure must leave the tables as they were. The bench checks at its
 * end that the whole script was used, so a question that was expected but not asked fails the
 * test.
 */
#include "plantadd/AddPlant.h"
#include "plantadd/AddPlantSave.h"

#include "Fixture.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantIdentity.h"
#include "platform/db/DbError.h"
#include "platform/db/TextRules.h"
#include "support/ScriptedPrompter.h"

#include <QSet>

#include <gtest/gtest.h>

#include <ostream>

// Kept in the global namespace, where QString lives, so that GoogleTest's lookup by argument type
// finds it from inside mb::plantadd.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::plantadd {
namespace {

using test::PlantAddFolders;

const QString kX(plantdata::kIntergenericMark);

// Keeps just the text of each row, so a whole list can be compared in one check; the keys are
// dropped.
QStringList linesOf(const PickList& list)
{
    QStringList out;
    for (const PickRow& r : list)
        out << r.text;
    return out;
}

// The user's Rosa (genus 1, family Rosaceae "U  3", the mark +) with the
// species gallica (2) and its N/A row; plant 5 Rosa gallica 'Charles' red;
// the plant types SHRUB and TREE; a gardener with two areas.
struct AddingBench : PlantAddFolders {
    AddingBench()
    {
        // What the prompter reports as a failure becomes a failure of the running test.
        prompter.setFailureHandler([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
        prompter.setMessagesAllowed(false);
        // The genus row points to its family by letter and number, the number set right in three
        // places: U and 3 give "U  3", U and 4 give "U  4".
        add("families", {{"family", "Rosaceae"}, {"famno", 3}, {"ucode", "U"}});
        add("gendata", {{"genuscd", 1}, {"genus", "Rosa"}, {"familycd", "U  3"}, {"hybridg", "+"}});
        // Species code 1 is the N/A row, which stands for no species. Named species therefore
        // start at code 2.
        add("specdata", {{"genuscd", 1}, {"speciescd", 1}});
        // The unit DC shows a stored size divided by ten in centimetres, so 900 and 1200 read
        // "90-120cm" in the tests.
        add("specdata", {{"genuscd", 1},
                         {"speciescd", 2},
                         {"species", "gallica"},
                         {"group", "SHRUB"},
                         {"height1", 900},
                         {"height2", 1200},
                         {"heightuom", "DC"}});
        // Notes and a collector are filled in on purpose: a copy must leave both behind, and blank
        // ones could not show that.
        QVariantMap charles = plantRow(5, 1, "Rosa", 2, "gallica", "Charles", "Red");
        charles.insert("group", "SHRUB");
        charles.insert("flowerfrom", 6);
        charles.insert("flowerto", 7);
        charles.insert("leafcolour", "Green");
        charles.insert("pknowledg", "Its notes");
        charles.insert("collector", "Hort.");
        add("plants", charles);
        add("plantgrp", {{"group", "SHRUB"}, {"groupname", "Shrub"}});
        add("plantgrp", {{"group", "TREE"}, {"groupname", "Tree"}});
        add("gardener", {{"grno", 4}, {"firstname", "Ann"}, {"surname", "Gray"}, {"profilecd", "G"}});
        // The sequence numbers 5 and 9 leave gaps, so the Holding Bed test can see the areas
        // renumbered.
        add("gnareas", {{"grno", 4}, {"gnareacd", 1}, {"areadesc", "Front"}, {"seq", 5}});
        add("gnareas", {{"grno", 4}, {"gnareacd", 2}, {"areadesc", "Back"}, {"seq", 9}});
        // Called once the rows are in. A gardener added after this needs fillGardenerList before a
        // save can use it, as the Holding Bed test does.
        start();
    }
    // Scripted answers or messages left unused fail the test here, so leaving one out of the
    // save's dialogue is noticed.
    ~AddingBench() { EXPECT_TRUE(prompter.verifyDone()); }

    // A draft for a plain add under `genus`.
    AddPlantDraft plain(const QString& genus)
    {
        // Plant number 0 means a plain add. The type is set because a save without one stops with
        // "Plant Group required".
        AddPlantDraft d = openAddPlant(s, genus, 0);
        d.group = QStringLiteral("SHRUB");
        return d;
    }
    SaveOutcome save(const AddPlantDraft& d, qint64 gardener = 0)
    {
        SaveRequest rq;
        // The request holds a pointer to the draft, so the draft has to outlive the call. Gardener
        // 0 means the plant is placed nowhere.
        rq.draft = &d;
        rq.groupName = QStringLiteral("Shrub");
        rq.holdGardener = gardener;
        return saveNewPlant(s, prompter, rq);
    }

    ScriptedPrompter prompter;
};

// The bench is a separate base so that a test can also build one inside a loop and give each case
// a fresh database.
struct Adding : ::testing::Test, AddingBench {};

TEST_F(Adding, TheFourOpenings)
{
    // An empty genus: a new genus.
    AddPlantDraft d = openAddPlant(s, "", 0);
    EXPECT_EQ(d.mode, AddMode::Plain);
    EXPECT_TRUE(d.newGenus);
    EXPECT_EQ(d.modeLine, kNewGenusLine);
    EXPECT_FALSE(d.showGetSpecies);
    // Even a hidden list has content: two blank lines and then the message.
    EXPECT_EQ(linesOf(d.list.lines), QStringList({"", "", "    NEW GENUS - No plants yet"}));
    EXPECT_EQ(d.list.heading, "Plants list in HIDE mode");

    // A known genus typed in capitals: its row's spelling, mark and family.
    d = openAddPlant(s, "ROSA", 0);
    EXPECT_FALSE(d.newGenus);
    EXPECT_EQ(d.modeLine, kKnownGenusLine);
    EXPECT_EQ(d.genus, "Rosa");
    EXPECT_EQ(d.genuscd, 1);
    EXPECT_EQ(d.hybridG, "+");
    EXPECT_EQ(d.familyName, "Rosaceae");
    EXPECT_TRUE(d.showGetSpecies);
    EXPECT_FALSE(d.list.shown);

    // A copy of the user's plant: its names and type, its species' sizes, no collector.
    d = openAddPlant(s, "Rosa", 5);
    EXPECT_EQ(d.mode, AddMode::CopyOfMine);
    EXPECT_EQ(d.species, "gallica");
    EXPECT_EQ(d.speciescd, 2);
    EXPECT_EQ(d.cultivar, "Charles");
    EXPECT_EQ(d.colour, "Red");
    EXPECT_EQ(d.group, QString("SHRUB"));
    EXPECT_TRUE(d.collector.isEmpty());
    EXPECT_FALSE(d.values.contains("collector"));
    // Columns without a draft field of their own travel in values, keyed by column name;
    // leafcolour does, while the notes are left out.
    EXPECT_EQ(d.values.value("leafcolour").toString(), "Green");
    EXPECT_FALSE(d.values.contains("pknowledg"));
    EXPECT_EQ(d.shownSizes.height, "90-120cm");
    EXPECT_TRUE(d.list.shown);
    EXPECT_EQ(d.list.heading, "         1 Plants in this GENUS");
    EXPECT_EQ(d.list.lines.last().key.toLongLong(), 5);

    // A type the user's list lacks leaves none chosen.
    db().exec("UPDATE plants SET \"group\" = 'GONE'");
    // The group is optional: an empty one means no type chosen, which is not the same as a type
    // with a blank code.
    EXPECT_FALSE(openAddPlant(s, "Rosa", 5).group);
}

TEST_F(Adding, CopiesOfMasterPlants)
{
    // Rosa has code 10 in the master and 1 in the user's database, so a master code carried over
    // by mistake would show in the checks.
    addMaster("gendata", {{"genuscd", 10}, {"genus", "Rosa"}, {"genusrem", "Master notes"}});
    addMaster("specdata", {{"genuscd", 10}, {"speciescd", 2}, {"species", "gallica"}, {"hybridsp", kX}});
    addMaster("specdata", {{"genuscd", 10}, {"speciescd", 3}, {"species", "canina"}});
    addMaster("gendata", {{"genuscd", 11}, {"genus", "Acer"}});
    addMaster("specdata", {{"genuscd", 11}, {"speciescd", 2}, {"species", "griseum"}});
    QVariantMap a = plantRow(100, 10, "Rosa", 2, "gallica", "Tuscany", "Maroon");
    a.insert("group", "SHRUB");
    // addMaster returns the record number, and that is what openAddPlant takes as its last
    // argument, not the plant number 100.
    const qint64 tuscany = addMaster("plants", a);
    QVariantMap b = plantRow(101, 10, "Rosa", 3, "canina", "Dog", "Pink");
    b.insert("group", "CLIMB");
    const qint64 dog = addMaster("plants", b);
    const qint64 paperbark = addMaster("plants", plantRow(102, 11, "Acer", 2, "griseum", "", "Brown"));
    attachMaster();

    // Known genus and species: the user's codes, sizes and mark.
    AddPlantDraft d = openAddPlant(s, "", s.initno, tuscany);
    EXPECT_EQ(d.mode, AddMode::CopyOfMaster);
    EXPECT_FALSE(d.newGenus);
    EXPECT_EQ(d.genuscd, 1);
    EXPECT_EQ(d.species, "gallica");
    EXPECT_EQ(d.speciescd, 2);
    EXPECT_FALSE(d.showNewSpecies);
    // The master marks gallica as a hybrid and the user's row does not. For a species the user
    // has, the user's row decides.
    EXPECT_TRUE(d.hybridSP.isEmpty());
    EXPECT_EQ(d.shownSizes.height, "90-120cm");
    EXPECT_EQ(d.group, QString("SHRUB"));
    EXPECT_TRUE(d.list.lines.isEmpty());

    // A species the user lacks keeps the master's mark; an unknown type is none.
    d = openAddPlant(s, "", s.initno, dog);
    EXPECT_TRUE(d.showNewSpecies);
    // CLIMB is not among the user's types SHRUB and TREE, so the copy starts with no type chosen.
    EXPECT_FALSE(d.group);

    // A genus the user lacks: a new genus with the master's names.
    d = openAddPlant(s, "", s.initno, paperbark);
    EXPECT_TRUE(d.newGenus);
    EXPECT_TRUE(d.showNewGenus);
    EXPECT_EQ(d.genus, "Acer");
    // A new genus has no code until the save gives it one, so the draft holds 0.
    EXPECT_EQ(d.genuscd, 0);
    EXPECT_EQ(d.species, "griseum");
    EXPECT_EQ(d.colour, "Brown");
    EXPECT_TRUE(d.values.isEmpty());
}

// One draft is taken through a chain of choices, so each step also checks that what an earlier
// choice left is put right.
TEST_F(Adding, GenusChoicesAndTheSpeciesPicker)
{
    AddPlantDraft d = plain("");
    // A genus picked from the master that the user lacks stays a new genus with its mark.
    pickGenus(s, d, "Fatshedera", kX);
    EXPECT_TRUE(d.newGenus);
    EXPECT_TRUE(d.showNewGenus);
    EXPECT_FALSE(d.showGetSpecies);
    EXPECT_EQ(d.hybridG, kX);
    EXPECT_EQ(d.genuscd, 0);

    // Typing a known genus: known, with its own family when none is typed.
    d.genus = "rosa";
    // Called after the name is changed by hand, as when the user leaves the box. "rosa" finds
    // Rosa, so the new genus state left by Fatshedera is dropped.
    leaveGenus(s, d);
    EXPECT_FALSE(d.newGenus);
    EXPECT_EQ(d.genuscd, 1);
    EXPECT_EQ(d.familyName, "Rosaceae");
    EXPECT_TRUE(d.showGetSpecies);

    d.species = "canina";
    // The new species flag follows from the genus and species together, so it is worked out again
    // after each change. GALLICA matches gallica because case is ignored.
    checkGenusSpecies(s, d);
    EXPECT_TRUE(d.showNewSpecies);
    d.species = "GALLICA";
    checkGenusSpecies(s, d);
    EXPECT_FALSE(d.showNewSpecies);

    // The picker's N/A: no species, code 1, no division.
    d.divcd = 4;
    takePickedSpecies(s, d, "", 1, "");
    EXPECT_TRUE(d.species.isEmpty());
    EXPECT_EQ(d.speciescd, 1);
    EXPECT_EQ(d.divcd, 0);
    // A species with a default type: set when none is chosen, offered otherwise.
    d.group.reset();
    // gallica's default type is SHRUB. With no type chosen it goes into the draft; with TREE
    // chosen the draft keeps TREE and SHRUB is handed back for the caller to offer.
    SpeciesPicked picked = takePickedSpecies(s, d, "gallica", 2, "");
    EXPECT_TRUE(picked.typeSet);
    EXPECT_EQ(d.group, QString("SHRUB"));
    d.group = "TREE";
    picked = takePickedSpecies(s, d, "gallica", 2, "");
    EXPECT_EQ(picked.defaultType, QString("SHRUB"));
    EXPECT_EQ(d.group, QString("TREE"));
    EXPECT_EQ(d.shownSizes.height, "90-120cm");
    // A row that has gone falls back to N/A.
    takePickedSpecies(s, d, "alba", 9, "");
    EXPECT_EQ(d.speciescd, 1);
    EXPECT_TRUE(d.species.isEmpty());
}

// The showing functions return a message when the record is missing and an empty text on success;
// the sizes themselves go into the draft.
TEST_F(Adding, SizesShownAndCleared)
{
    AddPlantDraft d = plain("Rosa");
    d.species = "nova";
    EXPECT_EQ(showSpeciesSizes(s, d), "SPECIES record does not exist yet");
    EXPECT_EQ(showPlantSizes(s, d, 77), "ERROR: Record not found in PLANTS");
    // No WHERE is needed, as plant 5 is the one row in the table.
    db().exec(
        "UPDATE plants SET spread1 = 300, spread2 = 450, spreaduom = 'DC', flowersiz1 = 40, flowersiz2 = 40, "
        "flsizeuom = 'DC', heighttxt = 'Tall'");
    EXPECT_EQ(showPlantSizes(s, d, 5), "");
    // Free text takes the place of the range when there is any, so the height reads "Tall". The
    // spread, 300 to 450, reads "30-45cm".
    EXPECT_EQ(d.shownSizes.height, "Tall");
    EXPECT_EQ(d.shownSizes.spread, "30-45cm");
    clearSize(s, d, SizeGroup::Spread);
    EXPECT_TRUE(d.shownSizes.spread.isEmpty());
    EXPECT_TRUE(d.shownSizes.height.isEmpty()); // held as text: a range only now
    // Two equal ends are shown as one figure: 40 to 40 reads "4cm".
    EXPECT_EQ(d.shownSizes.flower, "4cm");
}

TEST_F(Adding, PredictiveListsGiveEachValueOnce)
{
    // With plant 5 there are now two rows spelled Charles and one spelled CHARLES. The first two
    // make one line, while the other spelling has a line of its own under the same key.
    add("plants", plantRow(6, 1, "Rosa", 1, "", "Charity"));
    add("plants", plantRow(7, 1, "Rosa", 1, "", "CHARLES"));
    add("plants", plantRow(8, 1, "Rosa", 1, "", "Charles"));
    add("plants", plantRow(9, 1, "Rosa", 1, "", "Chatsworth"));
    auto texts = [](const QVector<PredictiveLine>& lines) {
        QStringList out;
        for (const PredictiveLine& l : lines)
            out << l.text;
        return out;
    };
    // One letter gives nothing, as does a prefix that no row has.
    EXPECT_TRUE(predictiveList(db(), {}, PredictiveBox::Cultivar, "c").isEmpty());
    EXPECT_TRUE(predictiveList(db(), {}, PredictiveBox::Cultivar, "zz").isEmpty());
    // Spellings that share a key come in record order: Charles is in an earlier row than CHARLES.
    EXPECT_EQ(texts(predictiveList(db(), {}, PredictiveBox::Cultivar, "cha")),
              QStringList({"Charity", "Charles", "CHARLES", "Chatsworth"}));
    // A page ends with the last spelling of its value; the next starts after it.
    const QVector<PredictiveLine> page = predictiveList(db(), {}, PredictiveBox::Cultivar, "cha", 2);
    EXPECT_EQ(texts(page), QStringList({"Charity", "Charles", "CHARLES"}));
    // The last text of a page is the place to go on from. It is compared by its folded key, so no
    // spelling of Charles comes back.
    EXPECT_EQ(texts(predictiveList(db(), {}, PredictiveBox::Cultivar, "cha", 2, page.last().text)),
              QStringList({"Chatsworth"}));
    EXPECT_EQ(texts(predictiveList(db(), {}, PredictiveBox::Family, "ros")), QStringList({"Rosaceae"}));
    EXPECT_EQ(texts(predictiveList(db(), {}, PredictiveBox::Species, "GA")), QStringList({"gallica"}));
}

// The predictive list as its rule reads: the rows of the prefix after the
// key of `after`, in key then record order, each value once, a page ending
// where the key changes once `limit` values are listed.
QVector<PredictiveLine> predictiveByTheRule(const db::Database& db, const QString& table,
                                            const QString& field, const QString& typed, int limit,
                                            const QString& after)
{
    // A plain reference: it reads each matching row in order and drops repeats, so it can be
    // checked by eye against the rule and then used to judge predictiveList.
    QVector<PredictiveLine> out;
    const QString k = text::foldKey(typed.trimmed());
    db::Statement st = db.prepare(QStringLiteral("SELECT recno, %1, upper_%1 FROM %2 WHERE upper_%1 >= ? AND "
                                                 "upper_%1 < ? AND upper_%1 > ? AND deleted = 0 "
                                                 "ORDER BY upper_%1, recno")
                                      .arg(field, table));
    // The prefix is a half-open range of keys, from k up to its upper bound. The third bound
    // starts the page; an empty after lets the first page begin at the start of the range.
    st.bind(1, k).bind(2, text::prefixUpperBound(k)).bind(3, text::foldKey(after));
    QSet<QString> seen;
    QString lastKey;
    while (st.next()) {
        // Looked at before the row is taken, and only a change of key ends the page. With a limit
        // of 1, LADY still follows Lady, and the loop stops at the next key.
        if (out.size() >= limit && st.text(2) != lastKey)
            break;
        lastKey = st.text(2);
        const QString value = st.text(1).trimmed();
        // Values are compared trimmed, so "lady " and "lady" are one line, which keeps the record
        // number of the first row met. Blank values are skipped.
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            out << PredictiveLine{value, st.integer(0)};
        }
    }
    return out;
}

// Values shared by many rows are found along their tag, one seek each: page
// by page the lines are the rule's, value for value and record for record,
// with the tag and without it (an older file).
TEST_F(Adding, PredictiveListsAlongTheirTagsGiveTheRulesLines)
{
    // Mixes case, accents, blanks at either end, a tab and an empty text, with neighbours such as
    // LB and Lz that a prefix of "la" must leave out.
    const QStringList spellings{"Lady", "LADY",  "lady ", "Lady\t", "La", "Lad", "Lady Di", "LB",
                                "Lz",   " Lady", "",      "Lá",     "LÁ", "Laa", "lady"};
    const struct {
        PredictiveBox box;
        const char* table;
        const char* field;
        const char* tag;
    } boxes[] = {
        {PredictiveBox::Cultivar, "plants", "cultivar", "plants_cultivarname"},
        {PredictiveBox::CommonName, "plants", "comname", "plants_comnamegenus"},
        {PredictiveBox::Species, "specdata", "species", "specdata_speciesname"},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.field);
        const QString table = QLatin1String(b.table);
        // Many rows of each spelling, out of order, some deleted.
        for (int i = 0; i < 120; ++i) {
            // 7 and 15 share no factor, so the steps visit all 15 spellings before repeating: 0,
            // 7, 14, 6 and so on. The 120 rows give each spelling 8 rows, spread through the
            // table.
            const QString spelling = spellings.at((i * 7) % spellings.size());
            // The two tables have different key columns; starting at 1000 and 100 keeps the new
            // rows clear of the bench's own codes.
            const qint64 row = table == QLatin1String("plants")
                                   ? db().insert(table, {{"plantno", 1000 + i}, {"genuscd", 1}})
                                   : db().insert(table, {{"genuscd", 1}, {"speciescd", 100 + i}});
            db().exec(
                QStringLiteral("UPDATE %1 SET %2 = ? WHERE recno = ?").arg(table, QLatin1String(b.field)),
                {spelling, row});
            // Rows 3, 14, 25 and so on are marked deleted. They hold different spellings, and a
            // deleted row must neither give a line nor lend its record number to one.
            if (i % 11 == 3)
                db().markDeleted(table, row);
        }
        for (const bool tagged : {true, false}) {
            SCOPED_TRACE(tagged ? "along the tag" : "without it");
            // Makes sure the index is really there. A wrong name would leave the first pass
            // running without it, and the two passes would test the same thing.
            ASSERT_EQ(db().scalar("SELECT count(*) FROM sqlite_master WHERE name = ?", {b.tag}).toInt(), 1);
            if (!tagged)
                db().exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(b.tag)));
            for (const char* typed : {"la", "LAD", "lady", "lb", "lá", "zz"}) {
                for (const int limit : {1, 2, 3, 100}) {
                    SCOPED_TRACE(QStringLiteral("%1, pages of %2").arg(typed).arg(limit).toStdString());
                    QString after;
                    // Pages are followed until one is empty. The bound of 20 ends the loop should
                    // after ever fail to move on; even at one value a page the few keys here need
                    // fewer.
                    for (int page = 0; page < 20; ++page) {
                        const QVector<PredictiveLine> lines =
                            predictiveList(db(), {}, b.box, QString::fromUtf8(typed), limit, after);
                        const QVector<PredictiveLine> rule =
                            predictiveByTheRule(db(), table, b.field, QString::fromUtf8(typed), limit, after);
                        // Fatal, because the loop below reads both lists by the same index.
                        ASSERT_EQ(lines.size(), rule.size());
                        for (qsizetype i = 0; i < lines.size(); ++i) {
                            EXPECT_EQ(lines[i].text, rule[i].text);
                            EXPECT_EQ(lines[i].recno, rule[i].recno);
                        }
                        if (lines.isEmpty())
                            break;
                        after = lines.last().text;
                    }
                }
            }
            if (!tagged) // the next box's table has it again
                db().exec(QStringLiteral("CREATE INDEX %1 ON %2 (upper_%3, deleted, %3%4)")
                              .arg(QLatin1String(b.tag), table, QLatin1String(b.field),
                                   b.box == PredictiveBox::CommonName ? ", genus" : ""));
        }
    }
}

// New codes go one above the highest in use. The first named species of a genus gets 2, because 1
// belongs to N/A. With a genus row 40 the new genus is 41, and with plant 5 as the highest the new
// plant is 6. A division row 7 pushes the next species to 8. A known species keeps its code,
// whatever the case typed.
TEST_F(Adding, KeysOfTheSave)
{
    const struct {
        const char* what;
        const char* setup; // SQL on the user's database before the save
        const char* genus;
        const char* species;
        qint64 genuscd;
        qint64 speciescd;
        qint64 plantno;
        const char* specdata; // genuscd:speciescd of the genus' rows afterwards
    } cases[] = {
        // clang-format off
        {"empty tables, no species", "DELETE FROM plants; DELETE FROM gendata; DELETE FROM specdata",
         "Malus", "", 1, 1, 1, "1:1"},
        {"empty tables, a species", "DELETE FROM plants; DELETE FROM gendata; DELETE FROM specdata",
         "Malus", "sylvestris", 1, 2, 1, "1:2"},
        {"a genus row above every plant", "INSERT INTO gendata (genuscd, genus) VALUES (40, 'Pyrus')",
         "Malus", "", 41, 1, 6, "41:1"},
        {"a division row 7", "INSERT INTO specdata (genuscd, speciescd, divcd, species) VALUES (1, 7, 7, 'Sect')",
         "Rosa", "canina", 1, 8, 6, "1:1,1:2,1:7,1:8"},
        {"a known species", "", "Rosa", "Gallica", 1, 2, 6, "1:1,1:2"},
        {"a known genus without its N/A row", "DELETE FROM specdata WHERE speciescd = 1",
         "Rosa", "", 1, 1, 6, "1:2,1:1"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh database for each case, since the setups delete or add rows. Its destructor
        // checks the script when the pass ends.
        AddingBench t;
        // A setup may hold several statements, run one by one. An empty setup gives no parts and
        // so runs nothing.
        for (const QString& sql : QString(c.setup).split(';', Qt::SkipEmptyParts))
            t.db().exec(sql);
        const QVariantMap inHand = t.s.flow().plantFields;
        AddPlantDraft d = t.plain(c.genus);
        // A known genus keeps its own mark "+", because a changed mark would raise a question that
        // is not scripted here.
        d.hybridG = d.newGenus ? QString() : "+";
        d.species = c.species;
        d.cultivar = "New One";
        const SaveOutcome o = t.save(d);
        ASSERT_TRUE(o.saved());
        EXPECT_EQ(o.genuscd, c.genuscd);
        EXPECT_EQ(o.speciescd, c.speciescd);
        EXPECT_EQ(o.plantno, c.plantno);
        // Rows are joined in record order, so the text also shows what was written last: "1:2,1:1"
        // means the missing N/A row was added after gallica's.
        EXPECT_EQ(
            t.db()
                .scalar(QStringLiteral("SELECT group_concat(genuscd || ':' || speciescd) FROM (SELECT * FROM "
                                       "specdata WHERE genuscd = ? AND deleted = 0 ORDER BY recno)"),
                        {o.genuscd})
                .toString()
                .toStdString(),
            c.specdata);
        EXPECT_EQ(t.s.flow().plantFields, inHand) << "the outcome names the plant; the plant in hand stays";
    }
}

TEST_F(Adding, FamiliesOfTheSave)
{
    const struct {
        const char* what;
        const char* typed;
        bool developer;
        QVector<Answer> answers;
        bool saved;
        const char* families;
        const char* genusFamily;
    } cases[] = {
        {"found in another case", "ROSACEAE", false, {}, true, "Rosaceae:U3", "U  3"},
        {"a new family, agreed", "Pomaceae", false, {Answer::Yes}, true, "Rosaceae:U3,Pomaceae:U4", "U  4"},
        {"a new family in developer mode",
         "Pomaceae",
         true,
         {Answer::Yes},
         true,
         "Rosaceae:U3,Pomaceae:I4",
         "I  4"},
        {"a new family, declined", "Pomaceae", false, {Answer::No}, false, "Rosaceae:U3", "U  3"},
        {"no family", "", false, {}, true, "Rosaceae:U3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AddingBench t;
        t.s.hollisfernguy = c.developer;
        AddPlantDraft d = t.plain("Rosa");
        d.familyName = c.typed;
        d.cultivar = "Family test";
        for (Answer a : c.answers)
            t.prompter.answer(a, "");
        // Only the declined case ends with a message, which follows the question and so is
        // scripted after its answer.
        if (!c.saved)
            t.prompter.expectMessage("Changes were NOT saved");
        EXPECT_EQ(t.save(d).saved(), c.saved);
        EXPECT_EQ(t.all("families", "family || ':' || ucode || famno"), c.families);
        EXPECT_EQ(t.all("gendata", "familycd"), c.genusFamily);
    }
}

// An empty table starts the numbering at 1. The Rosa row still reads "U  3", since saving Malus
// does not touch it.
TEST_F(Adding, AFirstFamilyIsU1AndTheLastNumberIsRefused)
{
    db().exec("DELETE FROM families");
    AddPlantDraft d = plain("Malus");
    d.familyName = "Rosaceae";
    prompter.answer(Answer::Yes, "This is a NEW family name");
    ASSERT_TRUE(save(d).saved());
    EXPECT_EQ(all("gendata", "familycd"), "U  3,U  1");

    // 999 fills the three places for the number in the family code, so there is no next one.
    add("families", {{"family", "Last"}, {"famno", 999}, {"ucode", "U"}});
    d = plain("Pyrus");
    d.familyName = "Pyraceae";
    prompter.answer(Answer::Yes, "This is a NEW family name");
    prompter.expectMessage("Cannot add a NEW family");
    const SaveOutcome o = save(d);
    EXPECT_EQ(o.stop, SaveStop::FamilyNumbersUsedUp);
    // The user has already said Yes when the numbers turn out to be used up. Two families and two
    // genera show that neither Pyraceae nor Pyrus was written.
    EXPECT_EQ(count("families"), 2);
    EXPECT_EQ(count("gendata"), 2);
}

// A plant counts as the same by name and collector together. The same colour too is refused
// outright, another colour is asked about with the existing ones numbered, and another collector
// makes it another plant with no question. Case and outer blanks do not count: "RED " equals
// "Red".
TEST_F(Adding, PlantsOfTheSameName)
{
    add("plants", plantRow(6, 1, "Rosa", 2, "gallica", "Charles", "White", "Hort."));
    const struct {
        const char* what;
        const char* colour;
        const char* collector;
        QVector<Answer> answers;
        SaveStop stop;
        const char* question; // its list of colours
    } cases[] = {
        {"same name, collector and colour", "RED ", "hort.", {}, SaveStop::SameNameAndColour, ""},
        {"another colour, agreed", "Pink", "Hort.", {Answer::Yes}, SaveStop::None, "1)Red\n2)White"},
        {"another colour, declined",
         "Pink",
         "Hort.",
         {Answer::No},
         SaveStop::OtherColoursDeclined,
         "1)Red\n2)White"},
        {"another collector asks nothing", "Red", "Smith", {}, SaveStop::None, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database, so a plant saved by an earlier case has to go. A Pink one
        // left over would join the list of colours in the next question.
        db().exec("DELETE FROM plants WHERE plantno > 6");
        AddPlantDraft d = plain("Rosa");
        d.species = "gallica";
        d.cultivar = "charles";
        d.colour = c.colour;
        d.collector = c.collector;
        if (c.stop == SaveStop::SameNameAndColour)
            prompter.expectMessage(
                "Cannot add\n\nA plant with this name and colour already exists in your database");
        for (Answer a : c.answers)
            prompter.answer(
                a, QStringLiteral("A Plant with this name already exists in the following colours\n\n") +
                       c.question + "\nDo you wish to continue");
        const SaveOutcome o = save(d);
        EXPECT_EQ(o.stop, c.stop);
        // focus names the box the user should return to, and is empty after a successful save.
        EXPECT_EQ(o.focus, o.saved() ? "" : "Subspecies");
        EXPECT_EQ(count("plants"), o.saved() ? 3 : 2);
    }
}

// The same draft is saved three times, each time stopped at another point. One family and the mark
// "+" must be left each time, though the new family was agreed to at the start.
TEST_F(Adding, QuestionsComeBeforeAnyWrite)
{
    // A new family agreed, then the changed genus mark declined: nothing stays.
    AddPlantDraft d = plain("Rosa");
    d.familyName = "Pomaceae";
    d.hybridG = kX;
    d.cultivar = "Marked";
    prompter.answer(Answer::Yes, "This is a NEW family name");
    prompter.answer(Answer::No,
                    "You have changed the Hybrid settings for this genus\nBEFORE:\n+ Rosa\n\nAFTER (if you "
                    "continue)\n" +
                        kX + " Rosa");
    prompter.expectMessage("Changes have NOT been saved");
    EXPECT_EQ(save(d).stop, SaveStop::MarkDeclined);
    EXPECT_EQ(count("families"), 1);
    EXPECT_EQ(all("gendata", "hybridg"), "+");

    // The mark agreed, then nothing below the genus declined: still nothing.
    d.cultivar.clear();
    // The stopped save wrote nothing, so Pomaceae is still new and its question comes again.
    prompter.answer(Answer::Yes, "This is a NEW family name");
    prompter.answer(Answer::Yes, "You have changed the Hybrid settings for this genus");
    prompter.answer(Answer::No, "Species, Sub species, or Cultivar has not been specified");
    const SaveOutcome o = save(d);
    EXPECT_EQ(o.stop, SaveStop::NothingBelowGenusDeclined);
    EXPECT_EQ(o.focus, "Subspecies");
    EXPECT_EQ(count("families"), 1);
    EXPECT_EQ(all("gendata", "hybridg"), "+");

    // No plant type.
    d.group.reset();
    d.cultivar = "Typeless";
    prompter.answer(Answer::Yes, "This is a NEW family name");
    // The mark is still changed in the draft, but its question is not scripted: the missing type
    // stops the save after the family question and before the one about the mark.
    prompter.expectMessage("Plant Group required");
    EXPECT_EQ(save(d).focus, "Grpsindx");
    EXPECT_EQ(count("families"), 1);
}

TEST_F(Adding, APlantOfANewGenusAndItsLabel)
{
    const QString x(plantdata::kIntergenericMark);
    AddPlantDraft d = plain("");
    d.genus = "Cupressocyparis";
    d.hybridG = x;
    d.species = "leylandii";
    d.hybridSP = x;
    // The quotes typed here are not stored: the row holds Castlewellan, and the label puts its own
    // pair around the name.
    d.cultivar = "'Castlewellan'";
    d.comname = "Golden Leyland";
    d.colour = "Gold";
    d.collector = "Ref 12";
    d.agm = true;
    d.values.insert("flowerfrom", 3);
    d.values.insert("flowerto", 5);
    // The three texts are height, spread and flower size. The empty spread is left out of the
    // label, with no blank entry in its place.
    d.shownSizes = {"3-5m", "", "1cm"};
    const SaveOutcome o = save(d);
    ASSERT_TRUE(o.saved());
    EXPECT_TRUE(o.genusAdded);
    EXPECT_EQ(all("gendata", "genus || ':' || hybridg || ':' || comname"),
              ("Rosa:+:,Cupressocyparis:" + x + ":Golden Leyland").toStdString());
    // The new species row takes over the hybrid mark, and the plant's type becomes its default
    // type.
    EXPECT_EQ(all("specdata", "species || ':' || hybridsp || ':' || \"group\""),
              ("::,gallica::SHRUB,leylandii:" + x + ":SHRUB").toStdString());
    // Only the new row gets today's date; Charles keeps an empty one.
    EXPECT_EQ(all("plants", "cultivar || ':' || agm || ':' || lastupdate || ':' || \"group\""),
              ("Charles:0::SHRUB,Castlewellan:1:" + s.today.toString(Qt::ISODate) + ":SHRUB").toStdString());
    // The label's lines are parted by a carriage return, not a line feed. Months are stored as
    // numbers, so 3 and 5 read March to May.
    EXPECT_EQ(
        db().scalar("SELECT labeldata FROM plants WHERE plantno = ?", {o.plantno}).toString(),
        "Cupressocyparis leylandii 'Castlewellan' Ref 12\rColour:- Gold\rShrub\rFlowering Time: March to "
        "May\rHeight: 3-5m  Flower Size: 1cm");

    // A southern gardener sees the months six away, and the label says so.
    s.hemisphere = "S";
    EXPECT_TRUE(labelText(s, d, "Shrub").contains("Flowering Time: September to November"));
    // A bare label has two lines: the name and the plant type.
    AddPlantDraft bare = plain("Rosa");
    bare.cultivar = "Bare";
    // Lines for colour, flowering time and sizes appear only when there is something to say.
    EXPECT_EQ(labelText(s, bare, "Shrub"), "Rosa 'Bare'\rShrub");
}

TEST_F(Adding, ACopyOfAUsersPlantKeepsItsOtherValues)
{
    AddPlantDraft d = openAddPlant(s, "Rosa", 5);
    d.colour = "Pink";
    d.cultivar = "Charles"; // the copy has no collector: another plant than 'Charles' Hort.
    const SaveOutcome o = save(d);
    ASSERT_TRUE(o.saved());
    // The leaf colour and months come from plant 5, and the height from its species row. Notes and
    // collector are blank. In SQL a NULL would make the whole joined text NULL, so this also shows
    // that those two are stored as empty text.
    EXPECT_EQ(
        db().scalar("SELECT leafcolour || ':' || flowerfrom || ':' || flowerto || ':' || pknowledg || ':' || "
                    "collector || ':' || height1 FROM plants WHERE plantno = ?",
                    {o.plantno})
            .toString(),
        "Green:6:7:::900");
}

TEST_F(Adding, ACommonNamePlantsCopyGetsAGenusRowOfItsOwn)
{
    add("gendata", {{"genuscd", 2}, {"genus", "Common Name Plants"}, {"comname", "Heather"}});
    add("specdata", {{"genuscd", 2}, {"speciescd", 1}});
    add("plants",
        {{"plantno", 6}, {"genuscd", 2}, {"speciescd", 1}, {"comname", "Heather"}, {"colour", "Pink"}});
    // A plant known by its common name opens with an empty genus and counts as a new genus,
    // although its row 2 exists.
    AddPlantDraft d = openAddPlant(s, "", 6);
    EXPECT_TRUE(d.genus.isEmpty());
    EXPECT_TRUE(d.newGenus);
    EXPECT_EQ(d.comname, "Heather");
    d.colour = "White";
    d.group = "SHRUB";
    // Without a genus the common name is what makes two plants the same, so the pink Heather
    // raises the question about colours.
    prompter.answer(Answer::Yes, "A Plant with this name already exists in the following colours\n\n1)Pink");
    const SaveOutcome o = save(d);
    ASSERT_TRUE(o.saved());
    EXPECT_EQ(o.genuscd, 3);
    // The plant rows have an empty genus name, while the genus rows are called "Common Name
    // Plants". Each such plant points to a genus row of its own, here 2 and 3.
    EXPECT_EQ(all("plants", "genuscd || ':' || genus || ':' || comname || ':' || colour"),
              "1:Rosa::Red,2::Heather:Pink,3::Heather:White");
    EXPECT_EQ(all("gendata", "genuscd || ':' || genus"), "1:Rosa,2:Common Name Plants,3:Common Name Plants");

    // With neither a genus nor a common name there is nothing to call the plant, so the save
    // stops.
    d.comname.clear();
    prompter.expectMessage("A Genus name, or a Common Name, is required");
    EXPECT_EQ(save(d).stop, SaveStop::NoName);
}

TEST_F(Adding, TheHoldingBedIsMadeAfterTheGardenersAreasThenReused)
{
    AddPlantDraft d = plain("Rosa");
    d.cultivar = "First";
    const SaveOutcome first = save(d, 4);
    ASSERT_TRUE(first.saved());
    EXPECT_TRUE(first.holdingBedAdded);
    // One above the gardener's highest area code, 2.
    EXPECT_EQ(first.gnareacd, 3);
    // The save also closes the gaps in the sequence: 5 and 9 become 1 and 2, and the bed follows
    // as 3.
    EXPECT_EQ(all("gnareas", "areadesc || ':' || seq || ':' || sectioner"),
              "Front:1:0,Back:2:0,Holding Bed:3:0");
    EXPECT_EQ(db().scalar("SELECT areanotes FROM gnareas WHERE gnareacd = 3").toString(),
              "Ths is a special HOLDING area used by Marrowby for your NEW plants");

    // The same draft with another cultivar. The bed is now found among the gardener's areas, so no
    // second one is made.
    d.cultivar = "Second";
    const SaveOutcome second = save(d, 4);
    ASSERT_TRUE(second.saved());
    EXPECT_FALSE(second.holdingBedAdded);
    EXPECT_EQ(second.gnareacd, 3);
    EXPECT_EQ(count("gnareas"), 3);
    // Each save with a gardener adds one placement, with a quantity of 1 and active: plants 6 and
    // 7, both in area 3.
    EXPECT_EQ(all("gardens", "grno || ':' || gnareacd || ':' || plantno || ':' || qty || ':' || active"),
              "4:3:6:1:1,4:3:7:1:1");

    // A gardener without areas gets the Holding Bed as area 1; no gardener, no placement.
    add("gardener", {{"grno", 5}, {"firstname", "Bob"}, {"surname", "Ash"}, {"profilecd", "G"}});
    // The session's list of gardeners was filled before Bob was added, so it is filled again.
    plantdata::fillGardenerList(s);
    d.cultivar = "Third";
    SaveRequest rq;
    rq.draft = &d;
    rq.groupName = "Shrub";
    rq.holdGardener = 5;
    ASSERT_TRUE(saveNewPlant(s, prompter, rq).saved());
    EXPECT_EQ(db().scalar("SELECT gnareacd || ':' || seq FROM gnareas WHERE grno = 5").toString(), "1:1");
    d.cultivar = "Fourth";
    ASSERT_TRUE(save(d).saved());
    // Two placements for gardener 4 and one for gardener 5; the fourth plant, saved without a
    // gardener, adds none.
    EXPECT_EQ(count("gardens"), 3);
}

// One table at a time is made to refuse writes, so the save breaks off at a different step in each
// pass. Whatever it wrote to other tables before that must be rolled back.
TEST_F(Adding, AFailureAtAnyStepWritesNothing)
{
    const char* tables[] = {"families", "gendata", "specdata", "plants", "gnareas", "gardens"};
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        AddingBench t;
        t.db().exec(
            QStringLiteral("CREATE TRIGGER fail_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk "
                           "full'); END")
                .arg(table));
        // Updates fail as well as inserts, since the save also changes existing rows, such as the
        // sequence of the gardener's areas.
        t.db().exec(
            QStringLiteral("CREATE TRIGGER failu_%1 BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'disk "
                           "full'); END")
                .arg(table));
        // New family, genus and species together with gardener 4 make the save write to all six
        // tables. Otherwise some trigger would not fire and no exception would come.
        AddPlantDraft d = t.plain("");
        d.genus = "Malus";
        d.species = "sylvestris";
        d.familyName = "Pomaceae";
        d.cultivar = "Crab";
        t.prompter.answer(Answer::Yes, "This is a NEW family name");
        // Taken before the save. It includes the area sequence, because a half-done renumbering
        // would change no row count.
        const QString before = QString::fromStdString(
            t.all("plants", "plantno") + t.all("gendata", "genuscd") + t.all("families", "famno") +
            t.all("gnareas", "seq") + t.all("specdata", "speciescd"));
        EXPECT_THROW(t.save(d, 4), db::DbError);
        EXPECT_EQ(QString::fromStdString(t.all("plants", "plantno") + t.all("gendata", "genuscd") +
                                         t.all("families", "famno") + t.all("gnareas", "seq") +
                                         t.all("specdata", "speciescd")),
                  before);
        EXPECT_EQ(t.count("gardens"), 0);
        // The exception must not leave a transaction open, or later writes would become part of
        // it.
        EXPECT_EQ(t.db().transactionDepth(), 0);
        EXPECT_EQ(t.db().scalar("PRAGMA integrity_check").toString(), "ok");
    }
}

// Pomaceae would raise the new family question, yet no answer is scripted: a read-only database
// stops the save before anything is asked.
TEST_F(Adding, AReadOnlyDatabaseIsRefusedFirst)
{
    s.VQreadonly = true;
    AddPlantDraft d = plain("Rosa");
    d.familyName = "Pomaceae";
    prompter.expectMessage("This database is READ ONLY");
    EXPECT_EQ(save(d).stop, SaveStop::ReadOnly);
}

} // namespace
} // namespace mb::plantadd
