#include "ProfileFixture.h"

#include "photostore/DriveList.h"
#include "platform/volumes/DriveTable.h"
#include "specimens/SpecimenRecord.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextBrowser>

using namespace mb;
using namespace mb::specimens;
using namespace mb::test;

namespace {

using Profile = SpecimenProfileScreen;
using Args = SpecimenProfileContract::Args;

struct ProfileScreen : ProfileTest {
    // Adding to plant 57 in gardener `grno`'s area `gnareacd`.
    Args addingAt(qint64 grno, qint64 gnareacd)
    {
        Args a;
        a.adding = true;
        a.plantno = 57;
        a.grno = grno;
        a.gnareacd = gnareacd;
        return a;
    }
    // `page` is the number the caller passes, which is not always the page that opens: 5 opens
    // page 3, while 6 opens page 6.
    Args changing(qint64 recno, int page = 1)
    {
        Args a;
        a.specimen = recno;
        a.page = page;
        return a;
    }
    // Container 5, whose photo is pot5.jpg in photo folder 3.
    void addPot5()
    {
        // The photo's name and type are stored apart and joined for the search, "pot5" and "jpg"
        // to pot5.jpg. The 3 is matched with the key of a row in the session's `pths`.
        fx.add("pots", {{"potcd", 5},
                        {"potde", "Blue glazed oval"},
                        {"picpathcd", 3},
                        {"picfname", "pot5"},
                        {"picftype", "jpg"}});
    }
    static void setQty(QWidget* root, const char* name, int v)
    {
        // Selecting first makes the digits replace the old value: 3 over 5 gives 3, not 53. There
        // is no Tab, so the tests also see that the screen notices the edit while the box still
        // has the focus.
        auto* b = widget<QSpinBox>(root, name);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, QString::number(v));
    }
};

TEST_F(ProfileScreen, AddingStartsFromTheCallersPlaceAndWritesOneSpecimen)
{
    const auto r = profile(addingAt(20, 1), [&](Profile& p) {
        QWidget* d = page(p, 1);
        EXPECT_EQ(p.page(), 1);
        // Mode and count share one box, held apart by fifteen spaces.
        EXPECT_EQ(text(d, "modemsg"),
                  QString("Adding a Specimen") + QString(15, ' ') + "This plant has 0 Specimen Profiles");
        EXPECT_EQ(p.windowTitle(), "ZK100S23    This plant has 0 Specimen Profiles");
        EXPECT_EQ(text(d, "grname"), "Ann Lee");
        EXPECT_EQ(text(d, "Areaname"), "Front");
        EXPECT_EQ(widget<QComboBox>(d, "ORIGSx")->currentText(), "Purchased");
        EXPECT_EQ(text(d, "purchaseDT"), "15/08/2024");
        for (const char* date : {"purchaseDT", "PlantedDT"}) {
            auto* box = widget<QLineEdit>(d, date);
            // Measured with the box's own font, so the check does not depend on which font the
            // test machine has.
            EXPECT_GE(box->minimumWidth(), box->fontMetrics().horizontalAdvance("30/09/2026"))
                << date << ": wide enough for a date in the user's format";
        }
        // The suggestion under the seeded style: the year of the fixed date, the plant number and
        // 1 for a plant without specimens.
        EXPECT_EQ(text(d, "GARDREF"), "2024-57-1");
        EXPECT_TRUE(text(d, "PlantName").startsWith("Acer palmatum"));
        // These act on a stored specimen, so they stay hidden while one is being added. They are
        // looked up from the whole screen; the next list is looked up on page 1, because a name
        // such as BatchRef occurs on the batch page too.
        for (const char* hidden : {"SMCHANGE", "DELETE", "cmdEVENTS", "cmdPotHist"})
            EXPECT_FALSE(shown(&p, hidden)) << hidden;
        for (const char* hidden : {"SPLIT", "BatchRef", "chkTransPLTD", "Hshowfrom", "showTo"})
            EXPECT_FALSE(shown(d, hidden)) << hidden;
        EXPECT_TRUE(shown(&p, "ADD"));

        retype(d, "specimende", "Red one");
        retype(d, "showFrom", "2024");
        click(&p, "ADD");
    });
    EXPECT_TRUE(r.wasadded);
    EXPECT_FALSE(r.wasEdited);
    ASSERT_GT(r.smnRecno, 0);
    const auto row = readSpecimen(db(), r.smnRecno);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->gardref, "2024-57-1");
    EXPECT_EQ(row->specimende, "Red one");
    // Origin 4 is the one the list showed as "Purchased"; it was never picked by hand, so the
    // starting value is saved as it stands.
    EXPECT_EQ(row->origincd, 4);
    EXPECT_EQ(row->showfrom, 2024);
    EXPECT_EQ(row->grno, 20);
    EXPECT_EQ(row->gnareacd, 1);
    // No gardens row was written beforehand, so the add itself made this one, with the specimen's
    // starting quantity of 1.
    EXPECT_EQ(fx.qtyIn(20, 1, 57), 1);
}

TEST_F(ProfileScreen, SeedRecordsTakeOriginOneAndABatchAtOnce)
{
    fx.area(8, 1, "Tray");
    // The gardener list was filled when the fixture was built, before this area existed, so it is
    // filled again.
    plantdata::fillGardenerList(s());
    profile(addingAt(8, 1), [&](Profile& p) {
        QWidget* d = page(p, 1);
        EXPECT_EQ(widget<QComboBox>(d, "ORIGSx")->currentText(), "Grown from seed");
        // With a place under gardener 8 the page starts with another origin than "Purchased" and
        // with a batch reference already suggested.
        EXPECT_EQ(text(d, "BatchRef"), "AcerOskz241");
        // An add always counts as unsaved, so a plain close would ask. The property lets reject()
        // go through without the question.
        p.setProperty("leaving", true);
        p.reject();
    });
}

TEST_F(ProfileScreen, ClosingWithSomethingToSaveAsksFirst)
{
    const auto r = profile(addingAt(0, 0), [&](Profile& p) {
        // Add mode always has something to save.
        prompter.answer(Answer::No, "Discard changes?");
        click(&p, "cmdClose");
        EXPECT_TRUE(p.isVisible());
        // A refused close must not leave a quit request behind that would still take the screen
        // down later.
        EXPECT_EQ(p.quitting(), QuitChain::none);
        prompter.answer(Answer::Yes, "Discard changes?");
        click(&p, "cmdClose");
    });
    EXPECT_FALSE(r.wasadded);
    EXPECT_EQ(fx.count("specimen"), 0);
}

TEST_F(ProfileScreen, ChangingLoadsQuietlyAndApplyChangesSavesAndStaysOpen)
{
    // The garden quantity starts equal to the specimen's 5, so the check at the end shows how the
    // save moved it.
    fx.place(20, 3, 57, 5);
    const qint64 rec = fx.specimen(57, 1, "ACER-1",
                                   {{"grno", 20},
                                    {"gnareacd", 3},
                                    {"smnsqty", 5},
                                    {"origincd", 1},
                                    {"suppliercd", 30},
                                    {"purchasedt", QDate(2023, 4, 1)},
                                    {"showfrom", 2023},
                                    {"cost", 10.0},
                                    {"costqty", 4},
                                    {"remarks", "Good colour"}});
    const auto r = profile(changing(rec), [&](Profile& p) {
        QWidget* d = page(p, 1);
        EXPECT_EQ(text(d, "modemsg"),
                  QString("Changing a Specimen") + QString(15, ' ') + "This plant has 1 Specimen Profiles");
        EXPECT_EQ(text(d, "cPlantNum"), "Plant No: 57/1");
        EXPECT_EQ(text(d, "grname"), "Ann Lee");
        EXPECT_EQ(text(d, "Areaname"), "Back");
        EXPECT_EQ(text(d, "SUPPname"), "Green Ltd");
        // The cost covers costqty pieces and is scaled to the specimen's quantity: 10.00 / 4 =
        // 2.50 each, times 5 is 12.50.
        EXPECT_EQ(widget<QLabel>(d, "lbltotcost")->text(), "Total Cost= 12.50");
        EXPECT_EQ(text(page(p, 2), "hdrGardref"), "ACER-1");
        // Filling the boxes while loading must not count as an edit; otherwise the save button
        // would show at once.
        EXPECT_FALSE(shown(&p, "SMCHANGE"));
        EXPECT_TRUE(shown(&p, "DELETE"));
        EXPECT_TRUE(shown(d, "SPLIT"));

        setQty(d, "smnsqty", 3);
        EXPECT_TRUE(shown(&p, "SMCHANGE"));
        // A planted date that is no date is refused before anything is written.
        retype(d, "PlantedDT", "30/02/2024");
        prompter.expectMessage("Please enter a valid date");
        click(&p, "SMCHANGE");
        // The refusal stops the whole save: the valid new quantity of 3 is not stored either.
        EXPECT_EQ(readSpecimen(db(), rec)->smnsqty, 5);
        // An empty planted date is accepted, so clearing the box is enough for the save to go
        // through.
        retype(d, "PlantedDT", "");
        click(&p, "SMCHANGE");
        EXPECT_TRUE(p.isVisible());
        EXPECT_FALSE(shown(&p, "SMCHANGE"));
        // After the save the button for changes has gone and the screen is left through the plain
        // close, with no question.
        EXPECT_TRUE(shown(&p, "cmdClose2"));
        click(&p, "cmdClose2");
    });
    EXPECT_TRUE(r.wasEdited);
    EXPECT_EQ(r.smnRecno, rec);
    EXPECT_EQ(readSpecimen(db(), rec)->smnsqty, 3);
    // Remarks belong to a field this script never touched; saving the quantity must not blank it.
    EXPECT_EQ(readSpecimen(db(), rec)->remarks, "Good colour");
    // The area held 5, all from this specimen; lowering it to 3 takes 2 off the garden row.
    EXPECT_EQ(fx.qtyIn(20, 3, 57), 3);
}

TEST_F(ProfileScreen, TheSevenPagesAndTheirButtons)
{
    const qint64 rec = fx.specimen(57, 1, "ACER-1", {{"grno", 20}, {"gnareacd", 1}});
    s().logpots = true;
    profile(changing(rec, 5), [&](Profile& p) {
        // Page 5 of the caller is the notes page.
        EXPECT_EQ(p.page(), 3);
        // Details comes twice on purpose: the last click returns from the events page, so the loop
        // also sees Delete come back, and the batch step below starts from page 1.
        const struct {
            const char* button;
            int page;
        } cases[] = {{"cmdDETAILS", 1},  {"cmdLOCATION", 2}, {"cmdREMARKS", 3},
                     {"cmdSUPPLIER", 4}, {"cmdEVENTS", 6},   {"cmdDETAILS", 1}};
        for (const auto& c : cases) {
            click(&p, c.button);
            EXPECT_EQ(p.page(), c.page) << c.button;
            EXPECT_TRUE(widget<QPushButton>(&p, c.button)->font().bold());
            EXPECT_EQ(shown(&p, "DELETE"), c.page == 1) << c.button;
        }
        // Without a batch row the Batch button offers the reference instead.
        prompter.expectMessage("Batch Record does not exist yet");
        click(&p, "cmdBatch");
        // The batch page stays closed. Page 1 shows the reference box instead, and that alone
        // counts as a change, which is why the close below asks.
        EXPECT_EQ(p.page(), 1);
        EXPECT_TRUE(shown(page(p, 1), "BatchRef"));
        EXPECT_TRUE(shown(&p, "SMCHANGE"));
        prompter.answer(Answer::Yes, "Discard changes?");
        click(&p, "cmdClose");
    });
}

TEST_F(ProfileScreen, TheAccessionListOffersNumbersInUseAndAPickFillsTheNextOne)
{
    fx.style(3);
    // Both numbers belong to plant 60 while the add is for plant 57, so the list has to draw on
    // the whole database.
    fx.specimen(60, 1, "ACER-PALM-009");
    fx.specimen(60, 2, "ACER");
    profile(addingAt(20, 1), [&](Profile& p) {
        QWidget* d = page(p, 1);
        EXPECT_EQ(text(d, "GARDREF"), "");
        // One letter opens no list. The second makes "ac", which finds both numbers although they
        // are in capitals.
        typeText(d, "GARDREF", "a");
        EXPECT_FALSE(shown(d, "arx"));
        typeText(d, "GARDREF", "c");
        // An ASSERT that fails here leaves just this lambda. The helper that runs the script then
        // finds the screen still open, reports it and closes it.
        ASSERT_TRUE(shown(d, "arx"));
        EXPECT_EQ(rows(d, "arx"), (QStringList{"ACER", "ACER-PALM-009"}));
        clickRow(d, "arx", 1);
        // The trailing number goes up by one and keeps its width: 009 becomes 010.
        EXPECT_EQ(text(d, "GARDREF"), "ACER-PALM-010");
        EXPECT_FALSE(shown(d, "arx"));
        // The free style's refresh: genus and the first number free in the area.
        fx.specimen(60, 3, "Acer1", {{"grno", 20}, {"gnareacd", 1}});
        // Acer1 was stored in this area while the screen was open, so the suggestion has to be
        // worked out from the database at the click: 1 is taken, 2 is free.
        click(d, "SugGARDREF");
        EXPECT_EQ(text(d, "GARDREF"), "Acer2");
        p.setProperty("leaving", true);
        p.reject();
    });
}

TEST_F(ProfileScreen, UseLastCopiesTheNewestSpecimenIntoAnEmptyPage)
{
    fx.style(3);
    fx.specimen(60, 1, "PINE-7",
                {{"grno", 21},
                 {"gnareacd", 1},
                 {"smnsqty", 4},
                 {"origincd", 5},
                 {"purchasedt", QDate(2022, 2, 3)},
                 {"planteddt", QDate(2022, 3, 3)},
                 {"specimende", "not copied"}});
    Args a = addingAt(0, 0);
    // Page 99 is no page of the screen; it asks for the add to start as a copy of the newest
    // specimen, even one of another plant, as here (60 for 57).
    a.page = 99;
    profile(a, [&](Profile& p) {
        QWidget* d = page(p, 1);
        EXPECT_EQ(text(d, "GARDREF"), "PINE-7");
        EXPECT_EQ(widget<QSpinBox>(d, "smnsqty")->value(), 4);
        EXPECT_EQ(text(d, "purchaseDT"), "03/02/2022");
        EXPECT_EQ(text(d, "PlantedDT"), "03/03/2022");
        EXPECT_EQ(text(d, "grname"), "Bob Day");
        EXPECT_EQ(text(d, "Areaname"), "Pond");
        EXPECT_EQ(widget<QComboBox>(d, "ORIGSx")->currentText(), "Gift");
        // The description is left out of the copy, as it belongs to the one specimen.
        EXPECT_EQ(text(d, "specimende"), "");
        // The copied number is taken: the save refuses it.
        prompter.expectMessage("This Accession No already already exists in this database");
        // The screen stays open after the refusal with its values kept, so changing the number and
        // filling in the season is enough for the second ADD.
        click(&p, "ADD");
        EXPECT_TRUE(p.isVisible());
        retype(d, "GARDREF", "PINE-8");
        retype(d, "showFrom", "2022");
        click(&p, "ADD");
    });
    const qint64 added = fx.get("SELECT recno FROM specimen WHERE gardref = 'PINE-8'").toLongLong();
    ASSERT_GT(added, 0);
    // The copied place is stored with the new specimen, not just shown on the page.
    EXPECT_EQ(readSpecimen(db(), added)->grno, 21);
    EXPECT_EQ(readSpecimen(db(), added)->gnareacd, 1);
}

TEST_F(ProfileScreen, TheLocationAndSupplierPagesPickAndRefuse)
{
    const qint64 rec = fx.specimen(57, 1, "ACER-1", {{"origincd", 4}});
    // The area helper takes no notes, so they are written onto the stored row.
    fx.db().update("gnareas",
                   fx.get("SELECT recno FROM gnareas WHERE grno = 20 AND gnareacd = 3").toLongLong(),
                   {{"areanotes", "Shady"}});
    profile(changing(rec), [&](Profile& p) {
        QWidget* loc = page(p, 2);
        // No place yet: the page asks for a gardener at once.
        prompter.expectMessage("Select a Gardener");
        click(&p, "cmdLOCATION");
        // grRow counts from 1 and list rows from 0, hence the -1. The areas appear once the
        // gardener is chosen.
        clickRow(loc, "Grxx", grRow(20) - 1);
        EXPECT_EQ(rows(loc, "areaxx"), (QStringList{"Front", "Shrubs", "Back"}));
        clickRow(loc, "areaxx", 1);
        prompter.expectMessage("You have selected a Garden Divider");
        // Row 1 is the heading, which cannot hold a plant. The refusal leaves the page open, so
        // another area can be chosen straight away.
        click(loc, "applyGR");
        EXPECT_EQ(p.page(), 2);
        clickRow(loc, "areaxx", 2);
        EXPECT_EQ(widget<QTextBrowser>(loc, "areadets")->toPlainText(),
                  "Area Description:- Back\n\nNotes about this area:- Shady");
        click(loc, "applyGR");
        EXPECT_EQ(p.page(), 1);
        EXPECT_EQ(text(page(p, 1), "Areaname"), "Back");
        EXPECT_TRUE(shown(&p, "SMCHANGE"));

        click(&p, "cmdSUPPLIER");
        QWidget* sup = page(p, 4);
        click(sup, "cmdGardeners");
        // Green Ltd was written with profilecd "P" and not the default "G", so the gardeners' view
        // leaves it out and the full view brings it in.
        EXPECT_FALSE(rows(sup, "srcsx").contains("Green Ltd"));
        click(sup, "cmdALL");
        // Looked up by name, since its row depends on which other gardeners are in the list.
        const int green = int(rows(sup, "srcsx").indexOf("Green Ltd"));
        ASSERT_GE(green, 0);
        clickRow(sup, "srcsx", green);
        EXPECT_EQ(widget<QLabel>(sup, "lblProfileTitle")->text(), "Profile for selected SUPPLIER");
        click(sup, "applySO");
        EXPECT_EQ(text(page(p, 1), "SUPPname"), "Green Ltd");
        click(&p, "SMCHANGE");
        click(&p, "cmdClose2");
    });
    const auto row = readSpecimen(db(), rec);
    EXPECT_EQ(row->grno, 20);
    EXPECT_EQ(row->gnareacd, 3);
    EXPECT_EQ(row->suppliercd, 30);
}

TEST_F(ProfileScreen, TheBatchPageListsMembersRefusesATakenReferenceAndAsksBeforeLoadingAMember)
{
    // The batch's own quantity is 6 while its members add up to 5, so the two numbers cannot be
    // mixed up in the checks below.
    fx.add("batches", {{"batchno", 4}, {"batchref", "MAPLES24"}, {"batchqty", 6}, {"plantno", 57}});
    fx.add("batches", {{"batchno", 5}, {"batchref", "PINES24"}, {"batchqty", 2}, {"plantno", 60}});
    const qint64 first =
        fx.specimen(57, 1, "M-1", {{"batchno", 4}, {"smnsqty", 2}, {"grno", 20}, {"gnareacd", 1}});
    const qint64 second = fx.specimen(57, 2, "M-2", {{"batchno", 4}, {"smnsqty", 3}});
    profile(changing(first), [&](Profile& p) {
        EXPECT_EQ(text(page(p, 1), "BatchnoMsg"), "Batchno: 4");
        // For a specimen already in a batch the reference is locked on page 1; it is changed on
        // the batch page.
        EXPECT_FALSE(widget<QLineEdit>(page(p, 1), "BatchRef")->isEnabled());
        click(&p, "cmdBatch");
        QWidget* b = page(p, 5);
        EXPECT_EQ(p.page(), 5);
        const QStringList lines = rows(b, "BaSMNSx");
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].contains("M-1") && lines[0].contains("Front") && lines[0].endsWith("Living"));
        // The sum of the members' quantities, 2 + 3, and not the batchqty of 6.
        EXPECT_EQ(text(b, "smnsTot"), "5");
        EXPECT_FALSE(shown(b, "BATCHCHANGE"));

        // Written in small letters to show that the comparison with PINES24 ignores case.
        retype(b, "BatchRef", "pines24");
        EXPECT_TRUE(shown(b, "BATCHCHANGE"));
        prompter.expectMessage("This Batch Reference already exists");
        click(b, "BATCHCHANGE");
        EXPECT_EQ(fx.get("SELECT batchref FROM batches WHERE batchno = 4").toString(), "MAPLES24");
        retype(b, "BatchRef", "MAPLE-A");
        click(b, "BATCHCHANGE");
        EXPECT_EQ(fx.get("SELECT batchref FROM batches WHERE batchno = 4").toString(), "MAPLE-A");
        // Page 1 shows the same reference in a box of its own, which has to follow the rename
        // without a reload.
        EXPECT_EQ(text(page(p, 1), "BatchRef"), "MAPLE-A");

        // An unsaved edit is not dropped unasked by loading another member.
        setQty(page(p, 1), "smnsqty", 1);
        prompter.answer(Answer::No, "Discard changes?");
        clickRow(b, "BaSMNSx", 1);
        // Answering No keeps the first specimen loaded, so its unsaved quantity is still there for
        // the second try.
        EXPECT_EQ(p.specimenOnShow(), first);
        prompter.answer(Answer::Yes, "Discard changes?");
        clickRow(b, "BaSMNSx", 1);
        EXPECT_EQ(p.specimenOnShow(), second);
        EXPECT_EQ(text(page(p, 1), "GARDREF"), "M-2");
        // No answer is queued: loading the second member left nothing unsaved, so the close does
        // not ask.
        click(&p, "cmdClose");
    });
}

TEST_F(ProfileScreen, DeleteAsksThenTakesTheSpecimenAndCloses)
{
    // The area holds just this specimen's 2, so deleting it uses up the whole garden quantity.
    fx.place(20, 1, 57, 2);
    const qint64 rec = fx.specimen(57, 1, "ACER-1", {{"grno", 20}, {"gnareacd", 1}, {"smnsqty", 2}});
    const auto r = profile(changing(rec), [&](Profile& p) {
        prompter.answer(Answer::No, "Do you wish to delete this Specimen?");
        click(&p, "DELETE");
        EXPECT_TRUE(p.isVisible());
        prompter.answer(Answer::Yes, "Do you wish to delete this Specimen?");
        // The message comes after the delete, and the screen then closes by itself.
        prompter.expectMessage("This specimen has been Deleted");
        click(&p, "DELETE");
    });
    EXPECT_TRUE(r.wasdeleted);
    EXPECT_EQ(r.smnRecno, rec);
    EXPECT_EQ(fx.count("specimen"), 0);
    // -1 means that no live garden row is left, as opposed to a row holding 0.
    EXPECT_EQ(fx.qtyIn(20, 1, 57), -1);
}

TEST_F(ProfileScreen, AReadOnlyDatabaseRefusesEveryWriteFirst)
{
    const qint64 rec = fx.specimen(57, 1, "", {{"grno", 20}, {"gnareacd", 1}});
    fx.add("spechist", {{"plantno", 57}, {"specimenno", 1}, {"grno", 21}, {"gnareacd", 1}});
    s().VQreadonly = true;
    profile(changing(rec), [&](Profile& p) {
        // An empty number would be refused too: read-only comes first.
        setQty(page(p, 1), "smnsqty", 3);
        prompter.expectMessage("This database is READ ONLY");
        click(&p, "SMCHANGE");
        prompter.expectMessage("This database is READ ONLY");
        // Only the read-only message is queued: the refusal has to come before the question that
        // deleting a history row otherwise asks.
        click(&p, "cmdDelHist");
        prompter.expectMessage("This database is READ ONLY");
        click(&p, "DELETE");
        // The quantity typed above is still unsaved, so a plain close would ask whether to discard
        // it.
        p.setProperty("leaving", true);
        p.reject();
    });
    EXPECT_EQ(readSpecimen(db(), rec)->smnsqty, 1);
    EXPECT_EQ(fx.count("spechist"), 1);
}

TEST_F(ProfileScreen, SeasonsFollowTheFlagsAndAreCheckedBeforeSaving)
{
    const qint64 rec = fx.specimen(57, 1, "ACER-1",
                                   {{"planteddt", QDate(2010, 1, 15)}, {"showfrom", 2010}, {"origincd", 4}});
    // A history row at another gardener with its own first season, 2005, which must stay apart
    // from the specimen's 2010.
    fx.add("spechist",
           {{"plantno", 57}, {"specimenno", 1}, {"grno", 21}, {"gnareacd", 1}, {"showfrom", 2005}});
    profile(changing(rec), [&](Profile& p) {
        QWidget* d = page(p, 1);
        // The history row shows without counting as a change.
        EXPECT_TRUE(widget<QCheckBox>(d, "chkTransPLTD")->isChecked());
        EXPECT_EQ(text(d, "Hshowfrom"), "2005");
        EXPECT_FALSE(shown(&p, "SMCHANGE"));
        EXPECT_FALSE(shown(d, "showFromSH"));

        tick(d, "chkLasts1year");
        EXPECT_FALSE(shown(d, "chkPerished"));
        EXPECT_TRUE(shown(d, "showTo"));
        // Lasting one year ties the last season to the first: 2010 gives 2010, and retyping the
        // first as 2012 moves the last to 2012.
        EXPECT_EQ(text(d, "showTo"), "2010");
        retype(d, "showFrom", "2012");
        EXPECT_EQ(text(d, "showTo"), "2012");
        // Perished is hidden while the one-year box is ticked, so that tick has to come off before
        // Perished can be set.
        tick(d, "chkLasts1year");
        tick(d, "chkPerished");
        EXPECT_TRUE(widget<QCheckBox>(d, "chkPerished")->isChecked());
        // A last season of 0 counts as missing once the specimen is marked as perished.
        retype(d, "showTo", "0");
        prompter.expectMessage("Last Season year is required");
        click(&p, "SMCHANGE");
        // The refused save stores nothing, so the 2012 typed above is still only on the page.
        EXPECT_EQ(readSpecimen(db(), rec)->showfrom, 2010);

        // Discarding the history row asks, and also before unsaved edits go.
        prompter.answer(Answer::Yes, "Do you wish to delete this History record?");
        // Answers are used in the order asked: first for the history row, then for the unsaved
        // edits. A No to the second also keeps the history row.
        prompter.answer(Answer::No, "Discard changes?");
        click(d, "cmdDelHist");
        EXPECT_EQ(fx.count("spechist"), 1);
        prompter.answer(Answer::Yes, "Do you wish to delete this History record?");
        prompter.answer(Answer::Yes, "Discard changes?");
        click(d, "cmdDelHist");
        EXPECT_EQ(fx.count("spechist"), 0);
        EXPECT_FALSE(widget<QCheckBox>(d, "chkTransPLTD")->isChecked());
        // The delete loads the specimen again: the typed 2012 gives way to the stored 2010, and
        // the close below has nothing to ask about.
        EXPECT_EQ(text(d, "showFrom"), "2010");
        click(&p, "cmdClose");
    });
}

TEST_F(ProfileScreen, TheEventsPageListsTheChainAndRefusesAParentsEvent)
{
    fx.add("cultures", {{"culturecd", "R"}, {"culturede", "Repot"}, {"culturedea", "Repotted"}});
    fx.add("cultures", {{"culturecd", "S"}, {"culturede", "Split"}, {"culturedea", "Split off"}});
    fx.specimen(57, 1, "P-1");
    // The parent is named by its specimenno within the same plant, not by its recno.
    const qint64 child = fx.specimen(57, 2, "P-2", {{"parentno", 1}});
    fx.event(57, 1, QDate(2024, 5, 1), "R");
    fx.event(57, 1, QDate(2024, 5, 20), "R"); // after the child began: not listed
    // The child's first event marks where its own life begins: the parent's event of 1 May comes
    // before it and is listed, the one of 20 May is not.
    fx.event(57, 2, QDate(2024, 5, 10), "S");
    profile(changing(child, 6), [&](Profile& p) {
        QWidget* e = page(p, 6);
        EXPECT_EQ(p.page(), 6);
        QStringList captions;
        // Only visible labels are gathered, so a caption that exists but is hidden counts as
        // absent.
        for (const QLabel* l : e->findChildren<QLabel*>())
            if (l->isVisible())
                captions << l->text();
        for (const char* caption : {"Events for this specimen", "Summary of Events for this Specimen",
                                    "Event details for this Specimen", "Double click on an Event to Edit "})
            EXPECT_TRUE(captions.contains(caption)) << caption;
        // The parent's part of the chain comes first, then the child's own; lines use the
        // culturedea text, such as "Repotted" and not "Repot".
        EXPECT_EQ(rows(e, "EVSx"), (QStringList{"Repotted 01/05/2024 (M)", "Split off 10/05/2024 (M)"}));
        EXPECT_TRUE(
            widget<QPlainTextEdit>(e, "EVENTnotes")->toPlainText().contains("********** Begin AS: P-1"));
        auto* codes = widget<QComboBox>(e, "EVCDSx");
        EXPECT_EQ(codes->count(), 2); // All and the child's own code
        EXPECT_FALSE(widget<QPushButton>(e, "cmdPrevCult")->isEnabled());
        click(e, "cmdNextCult");
        EXPECT_EQ(codes->currentText(), "Split off");
        EXPECT_EQ(rows(e, "EVSx"), (QStringList{"Split off 10/05/2024 (M)"}));
        EXPECT_FALSE(widget<QPushButton>(e, "cmdNextCult")->isEnabled());
        // Back to all events, so that row 0 is again the parent's "Repotted" line, which the
        // double click below must not open.
        click(e, "cmdPrevCult");
        prompter.expectMessage("This event occured prior to creation of this Specimen");
        clickRow(e, "EVSx", 0, true);
        click(&p, "cmdClose");
    });
}

} // namespace

namespace {

TEST_F(ProfileScreen, EventsAreAddedAndOpenedThroughTheEventsScreen)
{
    fx.add("cultures", {{"culturecd", "R"}, {"culturede", "Repot"}, {"culturedea", "Repotted"}});
    const qint64 rec = fx.specimen(57, 1, "ACER-1");
    const qint64 own = fx.event(57, 1, QDate(2024, 5, 1), "R");
    qint64 added = 0;
    // Stands in for the events screen. `added` is captured by reference, so it has to outlive the
    // whole run of the profile.
    opener.standIn("ZK100S26", [&](const QVariantMap& args, Screen&) {
        ChildResult r;
        r.code = 1;
        if (args.value("adding").toBool()) {
            // The row is really stored, as the events screen would do, because the profile has to
            // find it when it lists the events again.
            added = fx.event(57, 1, QDate(2024, 6, 1), "R");
            r.values = {{"eventRecno", added}, {"changed", true}};
        }
        return r;
    });
    profile(changing(rec, 6), [&](Profile& p) {
        QWidget* e = page(p, 6);
        click(e, "addNewEV");
        EXPECT_EQ(rows(e, "EVSx"), (QStringList{"Repotted 01/05/2024 (M)", "Repotted 01/06/2024 (M)"}));
        // The returned eventRecno decides the selection: the new event of 1 June is row 1.
        EXPECT_EQ(widget<QListWidget>(e, "EVSx")->currentRow(), 1);
        clickRow(e, "EVSx", 0, true);
        click(&p, "cmdClose");
    });
    const auto& calls = opener.calls();
    // The profile itself was opened through the same opener and is calls[0]; the add is calls[1]
    // and the double click on the first event is calls[2].
    ASSERT_GE(calls.size(), 3);
    EXPECT_EQ(calls[1].name, "ZK100S26");
    EXPECT_TRUE(calls[1].args.value("adding").toBool());
    EXPECT_EQ(calls[1].args.value("specimen").toLongLong(), rec);
    EXPECT_FALSE(calls[2].args.value("adding").toBool());
    EXPECT_EQ(calls[2].args.value("event").toLongLong(), own);
}

TEST_F(ProfileScreen, AnOriginAddedOnTheOriginsScreenIsChosenAndItsReturnHomeIsNotTaken)
{
    const qint64 rec = fx.specimen(57, 1, "ACER-1", {{"origincd", 4}});
    opener.standIn("ZK641S02", [&](const QVariantMap&, Screen&) {
        fx.add("origins", {{"origincd", 12}, {"originde", "Air layer"}});
        // The child reports that the user wants to go home. The profile takes the new origin but
        // does not follow the request, as its unsaved change would be lost.
        return ChildResult{1, {{"optPicked", 1}, {"newOrigcd", 12}}, false, QuitChain::home};
    });
    profile(changing(rec), [&](Profile& p) {
        QWidget* d = page(p, 1);
        click(d, "cmdAddOrig");
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(p.quitting(), QuitChain::none);
        EXPECT_EQ(widget<QComboBox>(d, "ORIGSx")->currentText(), "Air layer");
        EXPECT_TRUE(shown(&p, "SMCHANGE"));
        click(&p, "SMCHANGE");
        click(&p, "cmdClose2");
    });
    EXPECT_EQ(readSpecimen(db(), rec)->origincd, 12);
}

} // namespace

namespace {

TEST_F(ProfileScreen, ThePotHistoryListsTheContainerStaysAndLooksForTheContainersPhoto)
{
    s().logpots = true;
    addPot5();
    const qint64 rec = fx.specimen(57, 1, "ACER-1");
    // The stay in container 5 runs from its event date to `outdate`. The second stay, in container
    // 9, has no pots row and no end.
    fx.event(57, 1, QDate(2023, 4, 1), "R", {{"potcd", 5}, {"outdate", QDate(2024, 4, 1)}});
    fx.event(57, 1, QDate(2024, 4, 1), "R", {{"potcd", 9}});
    profile(changing(rec), [&](Profile& p) {
        QWidget* h = page(p, 7);
        // The last stay is chosen at once: its container has gone.
        prompter.expectMessage("ERROR: Not found in POTS");
        click(&p, "cmdPotHist");
        EXPECT_EQ(p.page(), 7);
        // The second line has two spaces after the first date because the end date between them is
        // empty.
        EXPECT_EQ(rows(h, "POTHx"), (QStringList{"01/04/2023 01/04/2024 Blue glazed oval",
                                                 "01/04/2024  ERROR: Not found in POTS"}));
        clickRow(h, "POTHx", 0);
        EXPECT_EQ(text(h, "potde"), "Blue glazed oval");
        EXPECT_EQ(text(h, "INdate"), "01/04/2023");
        // The container names photo folder 3, but this test sets up no such folder, so the search
        // ends without a photo.
        EXPECT_EQ(text(h, "potPhotoName"), "Photo Not found");
        click(&p, "cmdClose");
    });
}

TEST_F(ProfileScreen, ThePotPhotoSearchTellsEachDriveWhileItRuns)
{
    // The container's folder names drive F:, which has gone; its photo is on E:.
    TempFolder disk;
    // The file is POT5.jpg while the container says pot5: the search has to match it regardless of
    // case, and the page shows the container's spelling.
    QImage(8, 6, QImage::Format_RGB32).save(disk.mkdir("Pots") + "/POT5.jpg");
    ProgramServices services{&links};
    // Just E: is mapped, onto the temporary folder. The search therefore has to leave the stored
    // F: and try the same folder on other drives.
    services.drives = std::make_shared<const volumes::DriveTable>(
        QVector<volumes::Volume>{}, QVector<volumes::DriveMapping>{{'E', "0E0E0E0E", disk.path()}});
    // Registers the profile again with services that carry the drive table; it has to happen
    // before profile() opens the screen.
    opener.runReal(specimens::SpecimenProfileScreen::kName,
                   specimens::SpecimenProfileScreen::factory(services));
    photostore::fillDRVS(s(), *services.drives);
    // The photo drive is tried first and the file is not there, so the search goes on to E:. This
    // gives the two notices expected below, g: and then e:.
    s().photodrive = "G";
    // The key 3 ties this folder to the container's picpathcd.
    s().pths = PickList{PickRow{"F:\\Pots\\", 3, {}}};
    s().logpots = true;
    addPot5();
    const qint64 rec = fx.specimen(57, 1, "ACER-1");
    fx.event(57, 1, QDate(2023, 4, 1), "R", {{"potcd", 5}});
    profile(changing(rec), [&](Profile& p) {
        // Empties the record of prompts, so the loop below looks at those of the pot history click
        // alone.
        prompter.clearShown();
        prompter.expectPassing("Searching for PHOTO on PHOTODRIVE drive= g:")
            .expectPassing("Searching for PHOTO on PHOTODRIVE drive= e:");
        click(&p, "cmdPotHist");
        QWidget* h = page(p, 7);
        EXPECT_EQ(text(h, "potPhotoName"), "pot5.jpg");
        EXPECT_TRUE(prompter.passingUp().isEmpty()) << "the notice goes with the search";
        for (const auto& shown : prompter.shown())
            EXPECT_EQ(shown.kind, ScriptedPrompter::Kind::Passing) << "nothing waits for a click";
        click(&p, "cmdClose");
    });
}

TEST_F(ProfileScreen, TheGuideLinkOpensTheScreensPage)
{
    const qint64 rec = fx.specimen(57, 1, "ACER-1");
    s().puUserGuid = "R";
    s().ugrempath = "https://guide.example.org/";
    // The opened address is the session's base path followed by this row's ugremurl.
    s().system().insert("uglinks", {{"callcode", "UG100S2301"}, {"ugremurl", "specimens.html#profile"}});
    profile(changing(rec), [&](Profile& p) {
        click(&p, "UGlink");
        // On failure the prompter's messages are printed, which tells why no link was opened.
        ASSERT_EQ(links.opened.size(), 1) << prompter.messageTexts().join("|").toStdString();
        EXPECT_EQ(links.opened[0].toString(), "https://guide.example.org/specimens.html#profile");
        click(&p, "cmdClose");
    });
}

} // namespace

namespace {

TEST_F(ProfileScreen, TheFindBoxesSetThePlaceAndTheSource)
{
    const qint64 rec = fx.specimen(57, 1, "ACER-1", {{"grno", 20}, {"gnareacd", 1}, {"origincd", 4}});
    profile(changing(rec), [&](Profile& p) {
        QWidget* d = page(p, 1);
        // As with the accession list, the first letter finds nothing; with the second the box
        // searches for "ac".
        typeText(d, "FindGA", "a");
        EXPECT_FALSE(shown(d, "arx"));
        typeText(d, "FindGA", "c");
        // The match may lie inside a name: "ac" finds Back. The last row is always there to close
        // the list and is no area.
        EXPECT_EQ(rows(d, "arx"), (QStringList{"Back", "Close this window"}));
        clickRow(d, "arx", 1);
        EXPECT_EQ(text(d, "Areaname"), "Front"); // the close line changes nothing
        // The letter joins the "ac" still in the box. A lone "k" would open no list, as the first
        // step shows.
        typeText(d, "FindGA", "k");
        clickRow(d, "arx", 0);
        EXPECT_EQ(text(d, "Areaname"), "Back");
        EXPECT_FALSE(shown(d, "arx"));
        typeText(d, "FindSo", "gr");
        ASSERT_EQ(rows(d, "arx").size(), 2);
        clickRow(d, "arx", 0);
        EXPECT_EQ(text(d, "SUPPname"), "Green Ltd");
        EXPECT_TRUE(shown(&p, "SMCHANGE"));
        // Asked because the specimen already had a place. No does not stop the save: area 3 is
        // stored all the same.
        prompter.answer(Answer::No, "Location has changed");
        click(&p, "SMCHANGE");
        click(&p, "cmdClose2");
    });
    EXPECT_EQ(readSpecimen(db(), rec)->gnareacd, 3);
    EXPECT_EQ(readSpecimen(db(), rec)->suppliercd, 30);
}

} // namespace

namespace {

TEST_F(ProfileScreen, ASpecimenWhoseAreaHasGoneKeepsItsPlaceWhenSaved)
{
    // Gardener 20 has no area 9, so the area name is empty while the code is still set.
    const qint64 rec = fx.specimen(57, 1, "ACER-1", {{"grno", 20}, {"gnareacd", 9}, {"origincd", 4}});
    profile(changing(rec), [&](Profile& p) {
        QWidget* d = page(p, 1);
        EXPECT_EQ(text(d, "grname"), "Ann Lee");
        EXPECT_EQ(text(d, "Areaname"), "");
        retype(d, "specimende", "Kept");
        click(&p, "SMCHANGE");
        click(&p, "cmdClose2");
    });
    const auto row = readSpecimen(db(), rec);
    EXPECT_EQ(row->specimende, "Kept");
    // The save must keep the loaded codes and not work the place out from the boxes, or the empty
    // area name would wipe the 9.
    EXPECT_EQ(row->grno, 20);
    EXPECT_EQ(row->gnareacd, 9);
}

} // namespace

// A new specimen without a place: "Get" and the Location button open the
// Location page, whose gardener list takes the focus; they ask for a
// gardener, and the gardener and area clicked then are the specimen's place.
TEST_F(ProfileScreen, ANewSpecimensLocationPageAsksForAGardenerFirst)
{
    Args a;
    a.adding = true;
    a.plantno = 57;
    // Each button gets a profile of its own, and its edits are discarded, so the second round
    // starts from the same state as the first. The trace names the button when a check fails.
    for (const char* button : {"GETgr", "cmdLOCATION"}) {
        SCOPED_TRACE(button);
        profile(a, [&](Profile& p) {
            // Qt reports a focus widget just for the active window, so without this the focus
            // check below could not hold.
            QApplication::setActiveWindow(&p);
            auto* b = widget<QPushButton>(&p, button);
            // Puts the focus on the button first, so the check below proves that the page moved
            // it.
            b->setFocus();
            prompter.expectMessage("Select a Gardener");
            QTest::mouseClick(b, Qt::LeftButton);
            processEvents();
            QWidget* loc = page(p, 2);
            EXPECT_EQ(QApplication::focusWidget(), widget(loc, "Grxx"));
            clickRow(loc, "Grxx", grRow(20) - 1);
            // Row 2 is Back; row 1 is the heading and would be refused.
            clickRow(loc, "areaxx", 2);
            click(loc, "applyGR");
            EXPECT_EQ(text(page(p, 1), "grname"), "Ann Lee");
            EXPECT_EQ(text(page(p, 1), "Areaname"), "Back");
            prompter.answer(Answer::Yes, "Discard changes?");
            click(&p, "cmdClose2");
        });
    }
}
