/*
 * Runs the screen that shows and edits all notes around one plant: those of its genus, division
 * and species, its own, the culture requirements and the articles. A test scripts the prompts it
 * expects, then opens the screen with a function that clicks and types while it is up, and
 * afterwards reads the database, the recorded calls to other screens or the printed file. The
 * prompts have to be queued before the step that raises them, and each script must close the
 * screen, as opening it returns just when it has ended.
 */
#include "NotesScreenFixture.h"
#include "notes/screens/KnowledgeNotesContract.h"
#include "notes/screens/KnowledgeNotesScreen.h"
#include "platform/report/PdfReader.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace mb::test {
namespace {

// Rosa (genus 5) with a division tree 20 > 21: plant 1 gallica in division
// 21, plant 2 hanging from division 20 with the division as its species,
// plant 3 canina in no division; Iris (genus 6) has plant 4 and no genus row.
// In name order the genus' plants are 2, 3, 1.
struct Knowledge : NotesScreenTest {
    Knowledge()
    {
        add("gendata", {{"genuscd", 5},
                        {"genus", "Rosa"},
                        {"genusrem", "Roses"},
                        {"culture", "Sun"},
                        {"proponotes", "Cuttings"},
                        {"pestdiseas", "Aphids"}});
        add("specdata",
            {{"genuscd", 5}, {"speciescd", 2}, {"species", "gallica"}, {"spknowledg", "Old roses"}});
        add("specdata", {{"genuscd", 5}, {"speciescd", 3}, {"species", "canina"}});
        // A division's notes live in specdata as well, under the division's code in place of a
        // species code. This row belongs to division 21.
        add("specdata",
            {{"genuscd", 5}, {"speciescd", 21}, {"species", "Sub2"}, {"spknowledg", "Sub notes"}});
        add("genstru", {{"genuscd", 5}, {"soncd", 20}, {"dadcd", 0}, {"divdesc", "Section One"}});
        add("genstru", {{"genuscd", 5},
                        {"soncd", 21},
                        {"dadcd", 20},
                        {"divdesc", "Subsection Two"},
                        {"abrdesc", "Subs"}});
        add("plants", {{"plantno", 1},
                       {"genuscd", 5},
                       {"genus", "Rosa"},
                       {"species", "gallica"},
                       {"speciescd", 2},
                       {"divcd", 21},
                       {"cultivar", "Officinalis"},
                       {"pknowledg", "Apothecary rose"}});
        // Species code and division code are both 20: that equality is what makes the division
        // count as the plant's species.
        add("plants", {{"plantno", 2}, {"genuscd", 5}, {"genus", "Rosa"}, {"speciescd", 20}, {"divcd", 20}});
        add("plants",
            {{"plantno", 3}, {"genuscd", 5}, {"genus", "Rosa"}, {"species", "canina"}, {"speciescd", 3}});
        add("plants", {{"plantno", 4}, {"genuscd", 6}, {"genus", "Iris"}, {"speciescd", 1}});
        add("conds", {{"condcd", "S"}, {"conddesc", "Soil"}, {"hideme", true}});
        add("conds", {{"condcd", "L"}, {"conddesc", "Light"}});
        add("cultures", {{"culturecd", "P"}, {"culturede", "Prune"}});
        add("conddata", {{"genuscd", 5}, {"condcd", "L"}, {"cultnotes", "Full sun"}});
        // These screens are only recorded when opened and answer with an empty result. The notes
        // viewer is not among them, so the real one opens.
        for (const char* name : {"ZK100S36", "ZK100S30", "ZK604S15", "ZK100S07"})
            opener.standIn(name, ChildResult{});
    }

    KnowledgeNotesContract::Result openOn(qint64 plantno, std::function<void(KnowledgeNotesScreen&)> act)
    {
        current(plantno);
        // The opener passes a plain Screen. The cast gives the tests shownPlantno and holds
        // because ZK604S23 is created as a KnowledgeNotesScreen.
        whenOpen("ZK604S23", [act](Screen& s) { act(static_cast<KnowledgeNotesScreen&>(s)); });
        // Only the plant is handed over; the gardener and area keep their defaults. Tests about
        // the place call openChild themselves.
        return host->openChild<KnowledgeNotesContract>(QStringLiteral("XXXX"), {.plantno = plantno});
    }
    static QListWidget* records(Screen& s) { return widget<QListWidget>(&s, "SRCSx"); }
    // Finds the first row with that text, or -1 when there is none. The separator occurs three
    // times, so choosing it means row 5.
    static int rowOf(Screen& s, const QString& text) { return texts(records(s)).indexOf(text); }
    static void choose(Screen& s, const QString& text) { clickRow(records(s), rowOf(s, text)); }
    static QString shownRow(Screen& s) { return records(s)->currentItem()->text(); }
    static QString line(Screen& s, const char* name) { return widget<QLineEdit>(&s, name)->text(); }
    static NotesBox* info(Screen& s) { return widget<NotesBox>(&s, "INFO"); }
    // isHidden looks at the button's own state. isVisible would also be false whenever a parent is
    // not showing, such as a tab page behind another.
    static bool changeShown(Screen& s) { return !widget<QPushButton>(&s, "CHANGE")->isHidden(); }
    static void type(Screen& s, const QString& text)
    {
        // Keys go in at the cursor, which is at the start of a freshly shown text: typing "x"
        // gives "xApothecary rose".
        info(s)->setFocus();
        QTest::keyClicks(info(s), text);
    }
};

TEST_F(Knowledge, OpensOnThePlantDataWithEveryRecordListed)
{
    const QString sep(16, '-');
    openOn(1, [&](KnowledgeNotesScreen& k) {
        // "-" marks a requirement and "*" a care task. Light comes before Soil although Soil was
        // added first, so the order is not that of insertion.
        EXPECT_EQ(texts(records(k)), (QStringList{"Genus Data", "Division Data", "Species Data", "Plant Data",
                                                  "CULTIVATION DATA", sep, "-Light", "-Soil", sep, "*Prune",
                                                  sep, "PROPAGATION DATA", "Pests&Diseases"}));
        EXPECT_EQ(shownRow(k), "Plant Data");
        EXPECT_EQ(line(k, "DATAMODE"), "PLANT DATA");
        // The name is put together from genus, species, the cultivar in quotes and the short name
        // of division 21 in angle brackets.
        EXPECT_EQ(line(k, "PLNAME"), "Rosa gallica 'Officinalis' <Subs>");
        EXPECT_EQ(info(k)->storedText(), "Apothecary rose");
        EXPECT_FALSE(changeShown(k));
        choose(k, "-Soil"); // a hidden requirement is listed and shown
        EXPECT_EQ(line(k, "DATAMODE"), "Culture data:- Soil");
        EXPECT_EQ(info(k)->storedText(), "");
        // The heading takes the division's description from genstru, the text comes from specdata
        // under code 21.
        choose(k, "Division Data");
        EXPECT_EQ(line(k, "DATAMODE"), "DIVISION DATA FOR:-Subsection Two");
        EXPECT_EQ(info(k)->storedText(), "Sub notes");
        click(&k, "cmdClose");
    });
}

TEST_F(Knowledge, RefusedRowsKeepWhatWasShown)
{
    struct Case {
        const char* name;
        qint64 plantno;
        QString row;
        QString message; // empty: a separator, refused without a word
    };
    // Each case fails for its own reason: a row that is no record, plant 3 without a divcd, plant
    // 2 whose species is its division, and plant 4 whose genus has no gendata row.
    const Case cases[] = {
        {"a separator", 1, QString(16, '-'), ""},
        {"no division", 3, "Division Data", "Division not defined for this Plant"},
        {"the species is the division", 2, "Species Data", "Division data applies for this Plant"},
        {"pests of a genus without its row", 4, "Pests&Diseases", "Record not found in GENDATA"},
    };
    for (const Case& c : cases) {
        if (!c.message.isEmpty())
            prompter.expectMessage(c.message);
        openOn(c.plantno, [&](KnowledgeNotesScreen& k) {
            // Read before the click, because a refusal has to leave text, heading and selected row
            // alike as they were.
            const QString before = info(k)->storedText();
            const QString heading = line(k, "DATAMODE");
            choose(k, c.row);
            EXPECT_EQ(shownRow(k), "Plant Data") << c.name;
            EXPECT_EQ(info(k)->storedText(), before) << c.name;
            EXPECT_EQ(line(k, "DATAMODE"), heading) << c.name;
            click(&k, "cmdClose");
        });
        // Fails if the message a case announced never came.
        EXPECT_TRUE(prompter.verifyDone()) << c.name;
    }
}

TEST_F(Knowledge, SavesGoIntoTheRowsRecordAndRequirementNotesKeepOneRow)
{
    // Joins the texts of all live rows, so a second live row would show up as "Loam,Clay". With no
    // live row the result is null, which reads as an empty string.
    auto notes = [this] {
        return get("SELECT group_concat(cultnotes) FROM conddata WHERE genuscd = 5 AND condcd = 'S' "
                   "AND deleted = 0")
            .toString();
    };
    openOn(1, [&](KnowledgeNotesScreen& k) {
        type(k, "Old ");
        EXPECT_TRUE(changeShown(k));
        click(&k, "CHANGE");
        EXPECT_FALSE(changeShown(k));
        EXPECT_EQ(get("SELECT pknowledg FROM plants WHERE plantno = 1").toString(), "Old Apothecary rose");

        choose(k, "-Soil");
        type(k, "Loam");
        click(&k, "CHANGE");
        EXPECT_EQ(notes(), "Loam");
        // Saving an emptied text marks the requirement's row as deleted instead of keeping an
        // empty note.
        info(k)->selectAll();
        QTest::keyClick(info(k), Qt::Key_Delete);
        click(&k, "CHANGE");
        EXPECT_EQ(notes(), "");
        // The screen is still on the same requirement, whose row has just been deleted, so this
        // save has to make a new one.
        type(k, "Clay");
        click(&k, "CHANGE");
        EXPECT_EQ(notes(), "Clay");
        click(&k, "cmdClose");
    });
    // The deleted row stays deleted: saving again added a row.
    EXPECT_EQ(get("SELECT count(*) FROM conddata WHERE condcd = 'S'").toInt(), 2);
}

TEST_F(Knowledge, UnsavedChangesAreAskedAboutBeforeTheyGo)
{
    const QString question = "Your changes have not been saved";
    // Another row: No stays on the edit, Yes moves on.
    prompter.answer(Answer::No, question).answer(Answer::Yes, question);
    openOn(1, [&](KnowledgeNotesScreen& k) {
        type(k, "x");
        choose(k, "Genus Data");
        // The No puts the selection back on the row being edited, with the typed text still in the
        // box.
        EXPECT_EQ(shownRow(k), "Plant Data");
        EXPECT_EQ(info(k)->storedText(), "xApothecary rose");
        // This click uses up the Yes: the edit is thrown away and the new row's text is shown.
        choose(k, "Genus Data");
        EXPECT_EQ(info(k)->storedText(), "Roses");
        EXPECT_FALSE(changeShown(k));
        click(&k, "cmdClose");
    });
    EXPECT_EQ(get("SELECT pknowledg FROM plants WHERE plantno = 1").toString(), "Apothecary rose");

    // Close by a click, a right-click, the wheel and the close box; the
    // article page's edits are asked about as well.
    struct Case {
        // Each case names a way to make an edit and a way to leave. The click handlers differ in
        // how far the closing carries on through the callers, which the chain records.
        const char* name;
        std::function<void(KnowledgeNotesScreen&)> edit;
        std::function<void(KnowledgeNotesScreen&)> close;
        QuitChain chain; // the chain the screen ends with
    };
    auto typed = [](KnowledgeNotesScreen& k) { type(k, "x"); };
    // Edits an article instead of a record. The row text pads the title to 60 characters, 7 for
    // "Pruning" and 53 spaces, before the group it is listed in.
    auto article = [](KnowledgeNotesScreen& k) {
        widget<QTabWidget>(&k, "pages")->setCurrentIndex(1);
        QListWidget* arts = widget<QListWidget>(&k, "ARTSx");
        clickRow(arts, texts(arts).indexOf("Pruning" + QString(53, ' ') + " (Other) "));
        QTest::keyClicks(widget<NotesBox>(&k, "artnotes"), "Cut");
    };
    const Case cases[] = {
        {"Close", typed, [](KnowledgeNotesScreen& k) { click(&k, "cmdClose"); }, QuitChain::none},
        {"a right-click", typed,
         [](KnowledgeNotesScreen& k) { rightClick(widget<QPushButton>(&k, "cmdClose")); },
         QuitChain::program},
        {"the wheel", typed, [](KnowledgeNotesScreen& k) { wheelOver(widget<QPushButton>(&k, "cmdClose")); },
         QuitChain::home},
        {"the close box", typed, [](KnowledgeNotesScreen& k) { k.close(); }, QuitChain::none},
        {"an article edit", article, [](KnowledgeNotesScreen& k) { click(&k, "cmdClose"); }, QuitChain::none},
    };
    // This article names no source that exists, which puts it under "Other". It is tied to the
    // plant by the genus name in artap1, not by plant number.
    add("articles", {{"artno", 11}, {"bookmagno", 0}, {"artde", "Pruning"}, {"artnotes", "Prune"}});
    add("artap1", {{"artno", 11}, {"genus", "Rosa"}});
    for (const Case& c : cases) {
        host->cancelQuitChain(); // the host goes on as if the last case's chain had stopped at it
        // Two answers for two attempts to close: the first keeps the screen open, the second lets
        // it go.
        prompter.answer(Answer::No, question).answer(Answer::Yes, question);
        const auto r = openOn(1, [&](KnowledgeNotesScreen& k) {
            c.edit(k);
            c.close(k);
            EXPECT_TRUE(k.isVisible()) << c.name;
            // A refused close must also forget the chain it began, or a right-click answered with
            // No would still end the callers later.
            EXPECT_EQ(k.quitting(), QuitChain::none) << c.name;
            c.close(k);
            EXPECT_FALSE(k.isVisible()) << c.name;
        });
        // Both questions were asked, so no way of closing got round them.
        EXPECT_TRUE(prompter.verifyDone()) << c.name;
        EXPECT_EQ(r.chain, c.chain) << c.name;
    }
    EXPECT_EQ(get("SELECT artnotes FROM articles WHERE artno = 11").toString(), "Prune");
}

TEST_F(Knowledge, SteppingWrapsRoundTheGenusAndLandsOnThePlantData)
{
    // The genus runs 2, 3, 1. Next from 1 wraps to 2 with the first message, Prev from 2 wraps
    // back to 1 with the second, and Prev from 1 goes to 3 without one.
    prompter.expectMessage("End of Genus reached. Back to first plant in Genus")
        .expectMessage("Beginning of Genus reached. Wrapped round to last plant in Genus");
    openOn(1, [&](KnowledgeNotesScreen& k) {
        choose(k, "Genus Data");
        click(&k, "Next"); // plant 1 is the last in name order
        EXPECT_EQ(k.shownPlantno(), 2);
        EXPECT_EQ(shownRow(k), "Plant Data");
        EXPECT_EQ(line(k, "DATAMODE"), "SPECIFIC PLANT DATA");
        click(&k, "Prev");
        EXPECT_EQ(k.shownPlantno(), 1);
        click(&k, "Prev");
        EXPECT_EQ(k.shownPlantno(), 3);
        // Plant 3 has no notes, so an empty box shows that plant 1's text was not left standing.
        EXPECT_EQ(info(k)->storedText(), "");
        EXPECT_EQ(session.plant("plantno").toLongLong(), 1) << "the plant in hand stays the caller's";
        // The plant on show has species 3, so a 2 here can only be from plant 1.
        EXPECT_EQ(session.plant("speciescd").toLongLong(), 2);
        click(&k, "cmdClose");
    });
    // A genus of one plant steps onto itself, with the message.
    prompter.expectMessage("End of Genus reached");
    openOn(4, [&](KnowledgeNotesScreen& k) {
        click(&k, "Next");
        EXPECT_EQ(k.shownPlantno(), 4);
        click(&k, "cmdClose");
    });
}

TEST_F(Knowledge, AMissingRecordIsSaidAndNothingCanBeSavedIntoIt)
{
    prompter.expectNotice("Record not found in GENDATA");
    openOn(4, [&](KnowledgeNotesScreen& k) {
        choose(k, "CULTIVATION DATA");
        EXPECT_EQ(line(k, "DATAMODE"), "CULTIVATION DATA FOR GENUS");
        // There is no gendata row for genus 6 to take the text, so the typing neither brings up
        // the save button nor counts as an unsaved change.
        type(k, "Wet feet");
        EXPECT_FALSE(changeShown(k));
        click(&k, "cmdClose"); // nothing unsaved: no question
    });
    EXPECT_EQ(get("SELECT count(*) FROM gendata WHERE genuscd = 6").toInt(), 0);
}

TEST_F(Knowledge, TheArticlesPageShowsAndSavesOneArticle)
{
    add("artsourc", {{"bookmagno", 1}, {"bookormag", "B"}, {"abrcode", "HIL"}});
    add("articles", {{"artno", 10}, {"bookmagno", 1}, {"artde", "Old roses"}, {"artnotes", "Read"}});
    // Here the link is by plant number, where the other article test links by genus.
    add("artap1", {{"artno", 10}, {"plantno", 1}});
    // The first notice answers the save, the second the click on a heading.
    prompter.expectNotice("Changes have been saved").expectNotice("Click on an Article and try again");
    openOn(1, [&](KnowledgeNotesScreen& k) {
        widget<QTabWidget>(&k, "pages")->setCurrentIndex(1);
        QListWidget* arts = widget<QListWidget>(&k, "ARTSx");
        NotesBox* notes = widget<NotesBox>(&k, "artnotes");
        auto* save = widget<QPushButton>(&k, "cmdChangeART");
        EXPECT_FALSE(notes->isEnabled());
        // Row 3 is the article itself. Only such a row opens the box for typing.
        clickRow(arts, 3);
        EXPECT_TRUE(notes->isEnabled());
        EXPECT_EQ(notes->storedText(), "Read");
        // Saving stays off until the text has been changed, even with an article chosen.
        EXPECT_FALSE(save->isEnabled());
        notes->setFocus();
        QTest::keyClicks(notes, "Re-");
        EXPECT_TRUE(save->isEnabled());
        click(&k, "cmdChangeART");
        clickRow(arts, 1); // a heading
        EXPECT_FALSE(notes->isEnabled());
        EXPECT_FALSE(save->isEnabled());
        click(&k, "cmdClose");
    });
    EXPECT_EQ(get("SELECT artnotes FROM articles WHERE artno = 10").toString(), "Re-Read");
}

TEST_F(Knowledge, BestPicMarksTheFirstPhotoMainAndShowsIt)
{
    // Photo 8 is added before photo 3, yet 3 becomes the main one: first means the lowest number,
    // not the earliest row.
    add("picheads", {{"picno", 8}, {"oleflag", "L"}});
    add("picheads", {{"picno", 3}, {"oleflag", "L"}});
    add("plantpic", {{"plantno", 1}, {"picno", 8}});
    add("plantpic", {{"plantno", 1}, {"picno", 3}});
    prompter.expectMessage("MAIN photo set to first photo for this PLANT").expectMessage("No photos found");
    openOn(1, [&](KnowledgeNotesScreen& k) {
        type(k, "x"); // no question before Best Pic
        click(&k, "showMAINpic");
        // Best Pic left the edit pending. It is saved next, so that stepping to another plant
        // raises no question.
        EXPECT_TRUE(changeShown(k));
        click(&k, "CHANGE");
        click(&k, "Prev"); // plant 3, without photos
        click(&k, "showMAINpic");
        click(&k, "cmdClose");
    });
    EXPECT_EQ(get("SELECT picno FROM plantpic WHERE mainpic = 1").toInt(), 3);
    QStringList viewed;
    // One viewer call, for photo 3, also proves that the plant without photos opened nothing.
    for (const auto& call : opener.calls())
        if (call.name == "ZK100S07")
            viewed << call.args.value("picno").toString();
    EXPECT_EQ(viewed, QStringList{"3"});
}

TEST_F(Knowledge, ReadAllShowsEveryNoteOfThePlantInTheViewer)
{
    openOn(1, [&](KnowledgeNotesScreen& k) {
        // Registered from inside the first script, since the viewer opens on top of this screen.
        // Capturing k is sound because it stays open until the viewer has closed.
        whenOpen("ZK022S03", [&](Screen& v) {
            EXPECT_EQ(line(v, "PLNAME"), line(k, "PLNAME"));
            EXPECT_EQ(line(v, "DATAMODE"), "Full Genus notes, Species notes and PLANT notes.");
            EXPECT_EQ(info(v)->storedText(), notes::readAllText(db(), 5, 2, 1));
            EXPECT_TRUE(info(v)->isReadOnly());
            // The check before compares with the function's own output, so this one pins the
            // beginning to fixed text: headings, line breaks and the order from genus to species.
            EXPECT_TRUE(info(v)->storedText().startsWith("GENUS DATA\rRoses\r\rSPECIES DATA\rOld roses"));
            click(&v, "QUIT");
        });
        click(&k, "ViewAll");
        EXPECT_TRUE(k.isVisible());
        click(&k, "cmdClose");
    });
}

TEST_F(Knowledge, OtherScreensGetThePlantAndTheRowsCode)
{
    openOn(1, [&](KnowledgeNotesScreen& k) {
        choose(k, "-Light");
        // The requirement's code goes along at the end of the caller's name, L for Light, giving
        // "ZK022S02L".
        click(&k, "wwCUPR");
        EXPECT_EQ(shownRow(k), "Plant Data");
        // The screen is back on the plant row, which has no requirement code, so "*" is passed
        // instead.
        click(&k, "wwCUPR");
        choose(k, "*Prune");
        // The click goes to the viewport, where a list receives its mouse events, and to the
        // middle of the row. A care row sends "PC" where a requirement sends "CG".
        rightClick(records(k)->viewport(),
                   records(k)->visualItemRect(records(k)->item(rowOf(k, "*Prune"))).center());
        choose(k, "Genus Data");
        rightClick(records(k)->viewport()); // nothing: neither a requirement nor a care row
        click(&k, "editprofile");
        click(&k, "ViewPhotos");
        click(&k, "cmdClose");
    });
    QStringList calls;
    for (const auto& call : opener.calls()) {
        // The recorder also holds the opening of the screen under test, which is not one of its
        // own calls.
        if (call.name == "ZK604S23")
            continue;
        QStringList args;
        for (const QVariant& v : call.args)
            args << v.toString();
        calls << call.name + " " + args.join(',');
    }
    // Each goes over with the plant shown and its genus.
    EXPECT_EQ(calls, (QStringList{"ZK100S30 ZK022S02L,5,1,CG", "ZK100S30 ZK022S02*,5,1,CG",
                                  "ZK100S30 ZK022S02P,5,1,PC", "ZK100S36 ZK022S02,1", "ZK604S15 0,0,1,0"}));
    EXPECT_EQ(session.plant("plantno").toLongLong(), 1);
}

// View Photos open on the place its caller handed over, not on one left in
// the session's flow state.
TEST_F(Knowledge, ViewPhotosOpenOnTheCallersPlace)
{
    // Different from the 20 and 3 passed below, so the photo call shows which place was used.
    session.flow().grno = 9;
    session.flow().gnareacd = 4;
    current(1);
    whenOpen("ZK604S23", [](Screen& k) {
        click(&k, "ViewPhotos");
        click(&k, "cmdClose");
    });
    host->openChild<KnowledgeNotesContract>(QStringLiteral("XXXX"),
                                            {.plantno = 1, .grno = 20, .gnareacd = 3});
    // last() needs a list that is not empty, so the test stops here if nothing was opened.
    ASSERT_FALSE(opener.calls().isEmpty());
    const auto& photos = opener.calls().last();
    EXPECT_EQ(photos.name, "ZK604S15");
    EXPECT_EQ(photos.args.value("plantno").toLongLong(), 1);
    EXPECT_EQ(photos.args.value("grno").toLongLong(), 20);
    EXPECT_EQ(photos.args.value("gnareacd").toLongLong(), 3);
}

// The profile and the culture set open on the place its caller handed over,
// not on the rows the program has chosen.
TEST_F(Knowledge, TheProfileAndTheCultureSetOpenOnTheCallersPlace)
{
    // The chosen rows have codes 6 and 5, and the caller hands over 20 and 3. Indexes count from
    // 1, so 1 picks the sole row of each list.
    session.gr = {{"Bob Hay", 6, {}}};
    session.grindx = 1;
    session.area = {{"Pond", 5, {}}};
    session.areaindx = 1;
    current(1);
    whenOpen("ZK604S23", [&](Screen& k) {
        click(&k, "editprofile");
        choose(static_cast<KnowledgeNotesScreen&>(k), "-Light");
        click(&k, "wwCUPR");
        click(&k, "cmdClose");
    });
    host->openChild<KnowledgeNotesContract>(QStringLiteral("XXXX"),
                                            {.plantno = 1, .grno = 20, .gnareacd = 3});
    QStringList opened;
    for (const auto& call : opener.calls()) {
        if (call.name == "ZK604S23")
            continue;
        opened << call.name;
        // Both codes are compared as one pair, so a failure prints the whole place next to the
        // name of the screen.
        EXPECT_EQ(
            (QList<qint64>{call.args.value("grno").toLongLong(), call.args.value("gnareacd").toLongLong()}),
            (QList<qint64>{20, 3}))
            << call.name.toStdString();
    }
    EXPECT_EQ(opened, (QStringList{"ZK100S36", "ZK100S30"}));
}

TEST_F(Knowledge, PrintGoesThroughThePrintDialogOnlyWhenNothingIsUnsaved)
{
    const QString pdf = tmp.file("knowledge.pdf");
    // Queued in the order they come up: the refusal while "x" is unsaved, the print dialog that
    // writes to the file, and the question about "y" on closing.
    prompter.expectMessage("PRINT not permitted until changes have been saved or move on")
        .answerPrint(true, pdf)
        .answer(Answer::Yes, "Your changes have not been saved");
    openOn(1, [&](KnowledgeNotesScreen& k) {
        type(k, "x");
        click(&k, "PrintInfo");
        // The refused print must not have left a file behind, or the later reading would prove
        // nothing.
        EXPECT_FALSE(QFileInfo::exists(pdf));
        click(&k, "CHANGE");
        click(&k, "PrintInfo");
        // Typed after the printing, so closing has something to ask about and the page cannot
        // contain it.
        type(k, "y");
        click(&k, "cmdClose");
    });
    PdfReader read(pdf);
    // Without a readable file the checks on its first page would have nothing to look at.
    ASSERT_TRUE(read.ok());
    for (const char* part : {"Rosa gallica 'Officinalis'", "PLANT DATA", "xApothecary rose", "ZK022R01"})
        EXPECT_TRUE(read.text(0).contains(part)) << part;
}

TEST_F(Knowledge, NothingIsWrittenOnAReadOnlyDatabase)
{
    // Only the session's flag is set. The database itself could still be written, so it is the
    // screen that has to refuse.
    session.VQreadonly = true;
    prompter.expectMessage("This database is READ ONLY");
    openOn(1, [&](KnowledgeNotesScreen& k) {
        type(k, "x");
        click(&k, "CHANGE");
        // The refused save leaves the edit pending, which is why closing still asks.
        EXPECT_TRUE(changeShown(k));
        prompter.answer(Answer::Yes, "Your changes have not been saved");
        click(&k, "cmdClose");
    });
    EXPECT_EQ(get("SELECT pknowledg FROM plants WHERE plantno = 1").toString(), "Apothecary rose");
}

TEST_F(Knowledge, ADatabaseWithoutPestNotesRefusesThatRowOnly)
{
    // Dropped after the fixture has filled the table and before the screen opens, so the screen
    // meets a genus table that lacks this one column.
    db().exec("ALTER TABLE gendata DROP COLUMN pestdiseas");
    prompter.expectMessage("Your data file does not have a field for Pests & Diseases");
    openOn(1, [&](KnowledgeNotesScreen& k) {
        choose(k, "Pests&Diseases");
        EXPECT_EQ(shownRow(k), "Plant Data");
        // The other genus texts must still be readable from the same row without the missing
        // column.
        choose(k, "PROPAGATION DATA");
        EXPECT_EQ(info(k)->storedText(), "Cuttings");
        click(&k, "cmdClose");
    });
}

} // namespace
} // namespace mb::test
