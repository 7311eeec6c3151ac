/*
 * Drives the Web photo screen through its widgets, then reads the database to see what was stored.
 * A test adds its rows, opens the screen with a lambda that types and clicks, and afterwards
 * checks the result and the tables. The prompter is told of a message or question before the click
 * or close that brings it up. A picheads row is one page, which several plants may share; a
 * plantpic row links a plant to it, with order, main mark and specimen.
 */
#include "frame/screens/ProgramServices.h"
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantphotos/screens/WebPhotoScreen.h"
#include "platform/browser/Browser.h"

#include <QFocusEvent>
#include <QTabWidget>

using namespace mb;
using namespace mb::test;

namespace {

struct WebPhoto : PhotoScreenTest {
    WebPhoto()
    {
        f.add("plants", {{"plantno", 7}, {"genus", "Rosa"}, {"cultivar", "Alba"}});
        f.add("plants", {{"plantno", 8}, {"genus", "Rosa"}, {"cultivar", "Gallica"}});
        ProgramServices services;
        opener.runReal(WebPhotoScreen::kName, WebPhotoScreen::factory(services));
    }
    qint64 photo(qint64 picno, const QString& address, const QString& kind = "W")
    {
        return f.add("picheads", {{"picno", picno},
                                  {"picfname", address},
                                  {"oleflag", kind},
                                  {"phototitle", QStringLiteral("Page %1").arg(picno)},
                                  {"photodesc", "Stored notes"}});
    }
    qint64 link(qint64 picno, qint64 seq, qint64 plantno = 7, bool main = false, qint64 specimenno = 0)
    {
        return f.add("plantpic", {{"plantno", plantno},
                                  {"picno", picno},
                                  {"seq", seq},
                                  {"mainpic", main},
                                  {"specimenno", specimenno}});
    }
    // The values in args are, in order, whether a page is being added, the photo number (0 when
    // adding) and the plant number. act runs while the screen is open.
    WebPhotoContract::Result web(const WebPhotoContract::Args& args, const std::function<void(Screen&)>& act)
    {
        return run<WebPhotoContract>(args, act);
    }
    static QString text(Screen& s, const QString& name)
    {
        if (auto* plain = s.findChild<QPlainTextEdit*>(name))
            return plain->toPlainText();
        return find<QLineEdit>(s, name)->text();
    }
    static void typeAddress(Screen& s, const QString& address)
    {
        auto* box = find<QPlainTextEdit>(s, "picfname");
        box->setPlainText(address);
        // Filling the box by code moves no focus, so the event is sent by hand to set off the
        // address lookup. sendEvent returns once the event is handled, so the caller can check the
        // filled fields straight away.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason); // leaving the box
        QCoreApplication::sendEvent(box, &out);
    }
    // Tests pick the tab pages by index: 0 is shown first when editing, 1 has the address and
    // title, and 2, 3 and 4 are chosen for the remarks, the died date and the specimen list.
    static QTabWidget* pages(Screen& s) { return find<QTabWidget>(s, "pages"); }
};

// Typed in another case and with outer blanks, the address still finds photo 3, so no second
// picheads row is made. The stored title is taken over, while the stored notes go below the ones
// already typed. The result carries the photo number.
TEST_F(WebPhoto, AddingAKnownAddressLinksThePlantToItsSharedRow)
{
    photo(3, "http://roses.example/June");
    link(3, 1, 8, true);
    // Though it has no picheads row, this link counts: the new one must get seq 2 and no main
    // mark, which the last query joins into "20".
    link(1, 1, 7, true); // an orphaned link of seq 1
    const auto r = web({true, 0, 7}, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "ZK100S31 - Internet photo of Rosa 'Alba'");
        EXPECT_FALSE(pages(s)->isTabEnabled(0));
        EXPECT_EQ(pages(s)->currentIndex(), 1);
        EXPECT_TRUE(find(s, "cmdDELETE")->isHidden());
        EXPECT_TRUE(find(s, "CHANGE")->isHidden());
        find<QPlainTextEdit>(s, "Photodesc")->setPlainText("Mine");
        prompter.expectMessage("This Web page is referenced by another plant(s)");
        typeAddress(s, "  HTTP://ROSES.example/june ");
        EXPECT_EQ(text(s, "Phototitle"), "Page 3");
        EXPECT_EQ(text(s, "Photodesc"), "Mine\nStored notes");
        click(&s, "ADD");
    });
    EXPECT_EQ(r.puNewRecno, 3);
    EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 1);
    EXPECT_EQ(get("SELECT photodesc FROM picheads").toString(), "Mine\nStored notes");
    EXPECT_EQ(
        get("SELECT seq || mainpic FROM plantpic WHERE deleted = 0 AND plantno = 7 AND picno = 3").toString(),
        "20");
}

TEST_F(WebPhoto, AddingRefusesWhatCannotBeLinkedAndClosingWritesNothing)
{
    photo(2, "http://mine.example/");
    photo(4, "HTTP://DISK.EXAMPLE/", "L"); // a disk photo of that name: never matched
    link(2, 1, 7, true);
    struct Refusal {
        const char* address;
        const char* title;
        const char* message;
    };
    // The third address differs from the stored one in case alone, so the check for an existing
    // link must ignore case. The fourth row has a title, which leaves the address as the reason to
    // refuse.
    const QVector<Refusal> refusals{
        {" ", "T", "Web Address Required"},
        {"http://new.example/", " ", "Title cannot be blank"},
        {"HTTP://MINE.example/", "T", "This web page is already linked to this plant"},
        {"file:///home/me/rose.jpg", "T", "Only web pages"},
    };
    const auto r = web({true, 0, 7}, [&](Screen& s) {
        for (const Refusal& c : refusals) {
            SCOPED_TRACE(c.message);
            find<QPlainTextEdit>(s, "Photodesc")->setPlainText("x");
            find<QPlainTextEdit>(s, "picfname")->setPlainText(c.address);
            find<QLineEdit>(s, "Phototitle")->setText(c.title);
            prompter.expectMessage(c.message);
            click(&s, "ADD");
            ASSERT_TRUE(s.isVisible());
        }
        // Empty notes let the default text in: the link date, then the plant's name. No message is
        // expected for this address, since photo 4 is of kind L.
        find<QPlainTextEdit>(s, "Photodesc")->clear();
        typeAddress(s, "http://disk.example/");
        EXPECT_TRUE(text(s, "Photodesc").startsWith("Link Date:- "));
        EXPECT_TRUE(text(s, "Photodesc").endsWith("\nRosa 'Alba'"));
        click(&s, "cmdClose"); // nothing marks a change: no question
    });
    EXPECT_EQ(r.puNewRecno, 0);
    EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 2);
    EXPECT_EQ(get("SELECT count(*) FROM plantpic").toInt(), 1);

    const auto added = web({true, 0, 7}, [&](Screen& s) {
        typeAddress(s, "http://new.example/");
        find<QLineEdit>(s, "Phototitle")->setText("New page");
        click(&s, "ADD");
    });
    // Photos 2 and 4 exist and the new one gets 5, so the gap at 3 is not filled. Its link follows
    // seq 1 and is not main.
    EXPECT_EQ(added.puNewRecno, 5);
    EXPECT_EQ(get("SELECT seq || mainpic FROM plantpic WHERE deleted = 0 AND picno = 5").toString(), "20");
}

// CHANGE stays hidden until something differs. Giving photo 2 the address of photo 6, which plant
// 7 also has, is refused with the screen left open; a free address is saved without its outer
// blanks.
TEST_F(WebPhoto, EditingShowsThePageAndSavesOnlyAnAddressThePlantHasNotGot)
{
    const qint64 recno = photo(2, "http://mine.example/");
    photo(6, "http://other.example/");
    link(2, 1, 7, true);
    link(6, 2);
    web({false, 2, 7}, [&](Screen& s) {
        // These casts are not checked at run time, so the screen must have been built with a
        // NullBrowserView. That view records the addresses it is asked to load.
        auto* browser = static_cast<NullBrowserView*>(static_cast<WebPhotoScreen&>(s).browser());
        ASSERT_EQ(browser->loaded.size(), 1);
        EXPECT_EQ(browser->loaded[0], QUrl("http://mine.example/"));
        EXPECT_EQ(pages(s)->currentIndex(), 0);
        EXPECT_TRUE(find(s, "ADD")->isHidden());
        EXPECT_TRUE(find(s, "CHANGE")->isHidden());
        pages(s)->setCurrentIndex(1);
        find<QPlainTextEdit>(s, "picfname")->setPlainText("HTTP://OTHER.example/");
        EXPECT_FALSE(find(s, "CHANGE")->isHidden());
        prompter.expectMessage("This new web URL is already linked to this plant");
        click(&s, "CHANGE");
        ASSERT_TRUE(s.isVisible());
        find<QPlainTextEdit>(s, "picfname")->setPlainText(" http://moved.example/ ");
        typeText(&s, "Phototitle", "Moved ");
        click(&s, "CHANGE");
    });
    EXPECT_EQ(db().scalar("SELECT picfname FROM picheads WHERE recno = ?", {recno}).toString(),
              "http://moved.example/");

    // A stored address that is no web page never loads.
    f.db().update("picheads", recno, {{"picfname", "file:///etc/passwd"}});
    web({false, 2, 7}, [&](Screen& s) {
        auto* browser = static_cast<NullBrowserView*>(static_cast<WebPhotoScreen&>(s).browser());
        EXPECT_TRUE(browser->loaded.isEmpty());
        click(&s, "cmdClose");
    });
}

// Plant 7 has photos 2, 9 and 4 at seq 1, 2 and 3. When main photo 2 goes, the mark lands on 4 and
// not on 9, so the next seq does not decide. The picheads row stays while plant 8 is linked to it
// and goes with that last link.
TEST_F(WebPhoto, UnlinkingThePlantKeepsASharedPhotoAndHandsOnTheMainMark)
{
    photo(2, "http://shared.example/");
    photo(9, "http://nine.example/");
    photo(4, "http://four.example/");
    link(2, 1, 7, true);
    link(9, 2);
    link(4, 3);
    link(2, 1, 8, true);
    web({false, 2, 7}, [&](Screen& s) {
        prompter.answer(Answer::No, "Do you wish to unlink this plant from this Internet photograph")
            .expectMessage("Record NOT un-linked");
        click(&s, "cmdDELETE");
        ASSERT_TRUE(s.isVisible());
        prompter.answer(Answer::Yes, "Do you wish to unlink this plant")
            .expectMessage("NOTE: BEST PIC has been automatically reset");
        click(&s, "cmdDELETE");
    });
    EXPECT_EQ(get("SELECT picno FROM plantpic WHERE deleted = 0 AND plantno = 7 AND mainpic <> 0").toInt(),
              4);
    EXPECT_EQ(get("SELECT count(*) FROM picheads WHERE deleted = 0 AND picno = 2").toInt(), 1); // plant 8's
    web({false, 2, 8}, [&](Screen& s) {
        prompter.answer(Answer::Yes, "Do you wish to unlink this plant")
            .expectMessage("Record was un-linked");
        click(&s, "cmdDELETE");
    });
    EXPECT_EQ(get("SELECT count(*) FROM picheads WHERE deleted = 0 AND picno = 2").toInt(), 0);
}

TEST_F(WebPhoto, TheSpecimenPagesListByGardenerAndAreaAndLinkAtOnce)
{
    f.add("gardener", {{"grno", 1}, {"firstname", "Ann"}, {"surname", "Lee"}});
    f.add("gardener", {{"grno", 2}, {"firstname", "Bob"}, {"surname", "Ray"}});
    f.add("gnareas", {{"grno", 1}, {"gnareacd", 1}, {"areadesc", "Front"}});
    f.add("gnareas", {{"grno", 1}, {"gnareacd", 2}, {"areadesc", "Back"}});
    f.add("gnareas", {{"grno", 2}, {"gnareacd", 1}, {"areadesc", "Plot"}});
    const auto smn = [&](qint64 no, qint64 grno, qint64 area, qint64 qty) {
        return f.add("specimen", {{"plantno", 7},
                                  {"specimenno", no},
                                  {"gardref", QStringLiteral("R%1").arg(no)},
                                  {"specimende", "Bush"},
                                  {"smnsqty", qty},
                                  {"grno", grno},
                                  {"gnareacd", area}});
    };
    smn(1, 1, 1, 2);
    const qint64 back = smn(2, 1, 2, 1);
    smn(3, 2, 1, 0);
    photo(2, "http://mine.example/");
    // The screen must say that the specimen is missing and still offer to unlink it.
    const qint64 l = link(2, 1, 7, true, 9); // a specimen that is gone
    web({false, 2, 7}, [&](Screen& s) {
        EXPECT_EQ(pages(s)->count(), 5);
        EXPECT_EQ(text(s, "specimenDE"), "Record not found in SPECIMEN");
        EXPECT_FALSE(find(s, "cmdUnlinkSMN")->isHidden());
        // Areas come by description, not by code: Back has code 2 and precedes Front with code 1.
        // A specimen with quantity 0 is listed too.
        EXPECT_EQ(
            texts(find<QListWidget>(s, "SMNSindx")),
            (QStringList{QString(50, '-'), "Ann Lee", "  Back", "    1 x R2 : Bush", "  Front",
                         "    2 x R1 : Bush", QString(50, '-'), "Bob Ray", "  Plot", "    0 x R3 : Bush"}));
        EXPECT_FALSE(find(s, "DiedDT")->isHidden());
        EXPECT_FALSE(find(s, "specimenDE4")->isHidden());
        click(&s, "cmdUnlinkSMN"); // at once, no question
        EXPECT_EQ(get("SELECT specimenno FROM plantpic WHERE recno = ?", {l}).toInt(), 0);
        EXPECT_EQ(text(s, "specimenDE"), "NO SPECIMENS LINKED TO THIS PHOTO");

        pages(s)->setCurrentIndex(4);
        // Rows count from 0 and include the heading lines: 0 dashes, 1 Ann Lee, 2 Back, 3 the line
        // of R2, which is specimen 2.
        clickRow(find<QListWidget>(s, "SMNSindx"), 3);
        click(&s, "applyLINK");
        EXPECT_EQ(pages(s)->currentIndex(), 1);
        EXPECT_EQ(get("SELECT specimenno FROM plantpic WHERE recno = ?", {l}).toInt(), 2);
        pages(s)->setCurrentIndex(3);
        typeText(&s, "DiedDT", "01/02/2026");
        click(&s, "cmdCHANGE4");
        EXPECT_EQ(get("SELECT dieddt FROM specimen WHERE recno = ?", {back}).toString(), "2026-02-01");

        pages(s)->setCurrentIndex(2);
        typeText(&s, "Remarks", "Unsaved");
        typeText(&s, "Phototitle", "x");
        // Yes to the first question gives up the photo's changes, but No to the second keeps the
        // remarks and so stops the close.
        prompter.answer(Answer::Yes, "Your changes have not been saved")
            .answer(Answer::No, "Your SPECIMEN NOTES changes have not been saved");
        s.close();
        ASSERT_TRUE(s.isVisible());
        EXPECT_EQ(pages(s)->currentIndex(), 2);
        click(&s, "cmdUnlinkSMN"); // the unsaved remarks go with it
        EXPECT_TRUE(find(s, "cmdCHANGE3")->isHidden());
        // With the specimen unlinked there are no remarks left to ask about, so one question
        // remains. Yes discards the typed title, and "Page 2" is still stored.
        prompter.answer(Answer::Yes, "Your changes have not been saved");
        s.close();
    });
    EXPECT_EQ(get("SELECT remarks FROM specimen WHERE recno = ?", {back}).toString(), "");
    EXPECT_EQ(get("SELECT phototitle FROM picheads WHERE picno = 2").toString(), "Page 2");
}

} // namespace
