/*
 * Drives ZK100S58, which shows who grows or supplies one plant, in views for gardeners, plant
 * suppliers, seed suppliers and both kinds of supplier together. The fixture gives plant 100 one
 * placement, one catalogue row, one offer in reviews and one specimen, and each of these becomes
 * one line in the view it belongs to. A click on a line shows its details and addresses, while a
 * right click on an offer opens the panel setmakeviz to edit it. Addresses that are opened end up
 * in links.opened, so no browser is needed, and screens opened from here are answered by scripts
 * or canned results.
 */
#include "GardensScreenFixture.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mb::test {
namespace {

// Acer (100) grows in Ann's Lawn; Hilltop (30, P) offers it and lists it in
// its catalogue; Seedy (31, S) sold a specimen of it as seed.
struct GrowersScreen : GardensScreenTest {
    // Record number of the offer in reviews; the save test uses it to find the row again after its
    // supplier and kind have changed.
    qint64 offer = 0;
    GrowersScreen()
    {
        gardener(20, "Ann", "G", {{"surname", "Lee"}, {"webaddr", "https://ann.example"}});
        gardener(30, "Hilltop", "P", {{"webaddr", "https://hilltop.example"}, {"addr4", "England"}});
        gardener(31, "Seedy", "S");
        gardener(32, "Mill House", "B", {{"webaddr", "javascript:alert(1)"}});
        area(20, 1, "Lawn", 1);
        plant(100, "Acer", "palmatum", "", {{"comname", "Japanese maple"}, {"pknowledg", "Likes shade"}});
        place(20, 1, 100);
        // This row gives the line that starts with R. Its flag P puts it among the plant
        // suppliers, and it has a web page but no photo address, which keeps the photo button
        // disabled.
        offer = add("reviews", {{"revuer", 30},
                                {"revucd", 1},
                                {"plantno", 100},
                                {"sorpflag", "P"},
                                {"revunotes", "Fine plants"},
                                {"webpage", "https://hilltop.example/acer"}});
        add("catalogs",
            {{"suppno", 30}, {"plantno", 100}, {"uom", "Each"}, {"suppdets", "From the catalogue"}});
        // No offer exists for supplier 31, so this specimen alone has to bring Seedy into the seed
        // view.
        add("specimen", {{"plantno", 100}, {"specimenno", 1}, {"suppliercd", 31}, {"origincd", 1}});
    }
    // The page letter picks the view shown first: G for gardeners, P for plant suppliers, B for
    // both kinds of supplier.
    ChildResult openGrowers(const QString& page, std::function<void(Screen&)> act)
    {
        return open("ZK100S58", {{"page", page}, {"plantno", 100}}, act);
    }
    static QListWidget* lines(Screen& s) { return widget<QListWidget>(&s, "Ownrindx"); }
};

// Walks through the views in one opening to show that list, captions and button fonts follow each
// switch. A leading C marks a catalogue line, R an offer from reviews and S the line made from a
// specimen.
TEST_F(GrowersScreen, TheFourViews)
{
    openGrowers("G", [&](Screen& s) {
        EXPECT_EQ(widget<QLineEdit>(&s, "cPlantno")->text(), "#100");
        EXPECT_EQ(texts(lines(s)), QStringList{"       100 Ann Lee -in- Lawn"});
        EXPECT_TRUE(widget<QPushButton>(&s, "cmdGARD")->font().bold());
        EXPECT_EQ(widget<QLabel>(&s, "lblWebaddr")->text(), "Gardeners Web Site");
        EXPECT_EQ(widget<QLineEdit>(&s, "webaddr")->text(), "https://ann.example");
        EXPECT_FALSE(widget<QWidget>(&s, "hyplinks")->isVisible());
        click(&s, "cmdNURS");
        EXPECT_EQ(texts(lines(s)),
                  (QStringList{"C PLANTS ** Hilltop , England", "R PLANTS ** Hilltop , England"}));
        EXPECT_EQ(widget<QPushButton>(&s, "hyperbutGR")->text(), "Go to Suppliers Website");
        click(&s, "cmdSEED");
        EXPECT_EQ(texts(lines(s)), QStringList{"S SEEDS  ** Seedy "});
        // A specimen line has no notes of its own to show, so the screen explains where the record
        // came from.
        EXPECT_EQ(
            widget<QPlainTextEdit>(&s, "RevuNotes")->toPlainText(),
            "This is a record created by adding a Specimen in screen ZK100S23\nDescription is not available");
        click(&s, "cmdBOTH");
        // The two plant lines and the seed line; the gardener is not counted among the suppliers.
        EXPECT_EQ(texts(lines(s)).size(), 3);
        EXPECT_TRUE(widget<QPushButton>(&s, "cmdBOTH")->font().bold());
        // Bold marks the current view, so the button of the view just left must lose it.
        EXPECT_FALSE(widget<QPushButton>(&s, "cmdSEED")->font().bold());
        click(&s, "cmdClose");
    });
}

TEST_F(GrowersScreen, ALineShowsItsAddressesAndTheLinksOpenThroughTheLinksLayer)
{
    openGrowers("P", [&](Screen& s) {
        EXPECT_EQ(widget<QLabel>(&s, "lblWebaddr")->text(), "Suppliers Web Site")
            << "opening on a supplier view";
        // Row 1 is the offer; row 0 is the catalogue line of the same supplier.
        clickRow(lines(s), 1);
        EXPECT_EQ(widget<QPlainTextEdit>(&s, "RevuNotes")->toPlainText(), "Fine plants");
        EXPECT_TRUE(widget<QWidget>(&s, "hyplinks")->isVisible());
        EXPECT_EQ(widget<QLineEdit>(&s, "PlName2")->text(), "Japanese maple");
        // Disabled because the offer has no photo address.
        EXPECT_FALSE(widget<QPushButton>(&s, "hyperbutWP")->isEnabled());
        // The two buttons open different addresses: this one the page of the offer itself, the
        // next one the supplier's own site.
        click(&s, "hyperbutWS");
        click(&s, "hyperbutGR");
        click(&s, "cmdClose");
    });
    // Ends the test when the count is wrong, since the lines below index into the list.
    ASSERT_EQ(links.opened.size(), 2);
    EXPECT_EQ(links.opened[0].toString(), "https://hilltop.example/acer");
    EXPECT_EQ(links.opened[1].toString(), "https://hilltop.example");
}

// Follows an offer from right click to saved row: address fields filled from the notes, the
// supplier changed, a save refused for lack of a kind, then a save that works. The offer becomes a
// seed offer and so leaves the plant view in which it was edited.
TEST_F(GrowersScreen, AnOfferIsEditedAndSaved)
{
    openGrowers("P", [&](Screen& s) {
        // visualItemRect gives viewport coordinates, so the click has to go to the viewport and
        // not to the list widget.
        rightClick(lines(s)->viewport(), lines(s)->visualItemRect(lines(s)->item(0)).center());
        EXPECT_FALSE(widget<QWidget>(&s, "setmakeviz")->isVisible()) << "a catalogue line is not edited";
        rightClick(lines(s)->viewport(), lines(s)->visualItemRect(lines(s)->item(1)).center());
        // A failed ASSERT returns from this lambda only; the database check after openGrowers
        // would still run.
        ASSERT_TRUE(widget<QWidget>(&s, "setmakeviz")->isVisible());
        EXPECT_EQ(widget<QComboBox>(&s, "GSOx")->currentText(), "Hilltop, England");
        EXPECT_EQ(widget<QLineEdit>(&s, "webpage")->text(), "https://hilltop.example/acer");
        auto* notes = widget<QPlainTextEdit>(&s, "RevuNotes");
        EXPECT_FALSE(notes->isReadOnly());
        // The text holds a page address and a picture address, so each fill button has to pick the
        // right one of the two.
        notes->setPlainText(
            "Big plants at https://hilltop.example/big and a photo at http://pics.example/a.jpg");
        click(&s, "fillWebPage");
        click(&s, "fillWebPic");
        EXPECT_EQ(widget<QLineEdit>(&s, "webpage")->text(), "https://hilltop.example/big");
        EXPECT_EQ(widget<QLineEdit>(&s, "WebPic")->text(), "http://pics.example/a.jpg");
        auto* supp = widget<QComboBox>(&s, "GSOx");
        choose(supp, int(texts(supp).indexOf("Mill House")));
        // Choosing another supplier clears the kind, which is why the first save below is refused.
        EXPECT_EQ(widget<QComboBox>(&s, "SorPx")->currentIndex(), -1) << "the kind is asked again";
        prompter.expectMessage("Type of Supply is required");
        click(&s, "SaveChanges");
        choose(widget<QComboBox>(&s, "SorPx"), 1);
        click(&s, "SaveChanges");
        EXPECT_FALSE(widget<QWidget>(&s, "setmakeviz")->isVisible());
        EXPECT_EQ(texts(lines(s)), QStringList{"C PLANTS ** Hilltop , England"}) << "now a seed offer";
        click(&s, "cmdClose");
    });
    // Joins supplier, kind and photo address into one string: 32 and S, a blank, then the address.
    // Finding it under the old record number proves the row was updated in place.
    EXPECT_EQ(
        get("SELECT revuer || sorpflag || ' ' || webpic FROM reviews WHERE recno = ?", {offer}).toString(),
        "32S http://pics.example/a.jpg");
}

// Edit opens the chosen supplier's profile; afterwards the supplier stays chosen
// with its address as the profile left it, or the view is built again when the
// profile is no longer a supplier.
TEST_F(GrowersScreen, EditOpensTheSuppliersProfileAndFindsItAgain)
{
    // Counts the openings, so that the one script can change the address the first time and the
    // profile code the second time.
    int edits = 0;
    whenOpen("ZK100S11", [&](Screen& p) {
        EXPECT_EQ(widget<QLineEdit>(&p, "Firstname")->text(), "Hilltop");
        // The change is written straight to the database, behind the supplier screen, which can
        // only show it by reading the supplier again.
        db().exec(++edits == 1 ? "UPDATE gardener SET webaddr = 'https://new.example' WHERE grno = 30"
                               : "UPDATE gardener SET profilecd = 'O' WHERE grno = 30");
        click(&p, "cmdClose");
    });
    openGrowers("P", [&](Screen& s) {
        rightClick(lines(s)->viewport(), lines(s)->visualItemRect(lines(s)->item(1)).center());
        click(&s, "EditSupp");
        EXPECT_EQ(widget<QComboBox>(&s, "GSOx")->currentText(), "Hilltop, England");
        EXPECT_EQ(widget<QLineEdit>(&s, "webaddr")->text(), "https://new.example");
        EXPECT_TRUE(widget<QWidget>(&s, "setmakeviz")->isVisible());
        click(&s, "EditSupp");
        EXPECT_EQ(widget<QComboBox>(&s, "GSOx")->currentIndex(), -1);
        EXPECT_FALSE(widget<QWidget>(&s, "setmakeviz")->isVisible()) << "the view was built again";
        click(&s, "cmdClose");
    });
    EXPECT_EQ(edits, 2);
    // Call 0 is the opening of ZK100S58 itself, so call 1 is the first opening of the profile.
    EXPECT_EQ(opener.calls()[1].args.value("grno").toLongLong(), 30);
}

// The box chkDirectEdit keeps its state from one opening to the next, so the three openings build
// on each other and their order matters. Ticked in the first, it has no effect in the second,
// where a catalogue item is on top, and opens the offer at once in the third.
TEST_F(GrowersScreen, DirectEditModeOpensTheFirstOfferAndSaveCloses)
{
    // The missing supplier raises a message whenever a view with catalogue lines is built: on
    // cmdNURS, on cmdClear and on opening with B.
    add("catalogs", {{"suppno", 77}, {"plantno", 100}, {"uom", "Each"}}); // its supplier has gone
    openGrowers("G", [&](Screen& s) {
        prompter.expectMessage("Supplier for a Catalog Item name not on file");
        click(&s, "cmdNURS");
        rightClick(lines(s)->viewport(), lines(s)->visualItemRect(lines(s)->item(1)).center());
        EXPECT_FALSE(widget<QCheckBox>(&s, "chkDirectEdit")->isChecked())
            << "off in a program's first opening";
        click(&s, "chkDirectEdit");
        prompter.expectMessage("Supplier for a Catalog Item name not on file");
        click(&s, "cmdClear");
        click(&s, "cmdClose");
    });
    // Queued ahead of openGrowers because the message comes while the screen is opening, before
    // the script gets control.
    prompter.expectMessage("Supplier for a Catalog Item name not on file");
    openGrowers("B", [&](Screen& s) {
        EXPECT_TRUE(widget<QCheckBox>(&s, "chkDirectEdit")->isChecked()) << "the box is kept over openings";
        EXPECT_FALSE(widget<QWidget>(&s, "setmakeviz")->isVisible()) << "the first line is a catalogue item";
        click(&s, "cmdClose");
    });
    // With the catalogue rows flagged deleted, the offer moves up to the first line and the
    // message about the missing supplier no longer comes.
    db().exec("UPDATE catalogs SET deleted = 1");
    openGrowers("P", [&](Screen& s) {
        ASSERT_TRUE(widget<QWidget>(&s, "setmakeviz")->isVisible());
        click(&s, "cmdfillRevu"); // the notes are not empty: nothing happens
        EXPECT_EQ(widget<QPlainTextEdit>(&s, "RevuNotes")->toPlainText(), "Fine plants");
        // In this mode a save closes the screen, so no cmdClose follows.
        click(&s, "SaveChanges");
    });
}

// Neither address has a scheme on the permitted list (file for the supplier, ftp for the offer),
// so both buttons answer with a message and nothing reaches links.opened.
TEST_F(GrowersScreen, ARefusedAddressSaysWhy)
{
    gardener(33, "Oddity", "P", {{"webaddr", "file:///etc/passwd"}});
    add("reviews",
        {{"revuer", 33}, {"revucd", 1}, {"plantno", 100}, {"sorpflag", "P"}, {"webpage", "ftp://x/y"}});
    openGrowers("P", [&](Screen& s) {
        const int row = int(texts(lines(s)).indexOf("R PLANTS ** Oddity "));
        clickRow(lines(s), row);
        prompter.expectMessage("Only web pages (http, https) and mail addresses (mailto) can be opened");
        click(&s, "hyperbutWS");
        prompter.expectMessage("Only web pages");
        click(&s, "hyperbutGR");
        prompter.expectMessage("Photo web address has not been defined for this plant");
        // The screen keeps this button disabled without a photo address; enabling it by hand
        // reaches the check that sits behind it.
        widget<QPushButton>(&s, "hyperbutWP")->setEnabled(true);
        click(&s, "hyperbutWP");
        click(&s, "cmdClose");
    });
    EXPECT_TRUE(links.opened.isEmpty());
}

TEST_F(GrowersScreen, TheWebSearchesOpenBehindTheShade)
{
    // Both search screens answer with an empty result, so the test covers just which screens are
    // opened and with what arguments.
    opener.standIn("ZK100S33", ChildResult{});
    opener.standIn("ZK100S61", ChildResult{});
    openGrowers("G", [&](Screen& s) {
        click(&s, "cmdGoogle");
        click(&s, "cmdRHS");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(opener.openedNames(), (QStringList{"ZK100S58", "ZK100S33", "ZK100S61"}));
    EXPECT_EQ(opener.calls()[1].args.value("mode").toString(), "MY");
    for (int call : {1, 2})
        EXPECT_EQ(opener.calls()[call].args.value("plantno").toLongLong(), 100)
            << "both search the plant shown";
}

// The edit panel still opens on a read-only database; the refusal comes with the save and leaves
// the screen open, so it has to be closed by hand.
TEST_F(GrowersScreen, AReadOnlyDatabaseRefusesTheSave)
{
    reopenReadOnly();
    openGrowers("P", [&](Screen& s) {
        rightClick(lines(s)->viewport(), lines(s)->visualItemRect(lines(s)->item(1)).center());
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "SaveChanges");
        click(&s, "cmdClose");
    });
}

} // namespace
} // namespace mb::test
