/*
 * Drives the notes editor the way a calling screen does: a test queues a scripted visit for
 * ZK100S09, opens the editor as a child with a text and names, and checks the result that comes
 * back. The visit runs while the open is still waiting, so it must be queued first and must itself
 * close the editor. Prompter answers, file choices and picker visits are likewise queued before
 * the click that uses them. Web addresses land in the links list and modeless screens in the
 * opener's call list, so the tests can check what would have been opened.
 */
#include "NotesScreenFixture.h"
#include "frame/screens/HelpDrop.h"
#include "notes/screens/NoteToolsPanel.h"
#include "notes/screens/NotesEditor.h"
#include "platform/report/PdfReader.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

namespace mb::test {
namespace {

struct Editor : NotesScreenTest {
    // The names the caller hands over with the text: plant 1's.
    NotesEditorContract::Args names{
        .plantno = 1, .genus = "Rosa", .species = "gallica", .comname = "Rose", .colour = "Pink"};
    Editor()
    {
        add("gendata", {{"genuscd", 5}, {"genus", "Rosa"}, {"comname", "Rose"}});
        // The cultivar stands only in this row and not in the names handed over, so a name line
        // with 'Versicolor' shows that the editor read the plant through its plantno.
        add("plants", {{"plantno", 1},
                       {"genuscd", 5},
                       {"speciescd", 2},
                       {"genus", "Rosa"},
                       {"species", "gallica"},
                       {"cultivar", "Versicolor"},
                       {"colour", "Pink"}});
        // Source 12 is the one the notes quote, also in the form [012]. Source 3 is the one picked
        // from the list, where it stands in row 0 although it is added second.
        add("artsourc", {{"bookmagno", 12}, {"bookormag", "B"}, {"author", "Hillier"}, {"title", "Trees"}});
        add("artsourc", {{"bookmagno", 3}, {"bookormag", "M"}, {"author", "Bean"}, {"title", "Alpines"}});
    }

    // Queues act as the visit, opens the editor and returns what it handed back. As act has
    // finished by the time openChild returns, it may capture a test's locals by reference.
    NotesEditorContract::Result edit(const QString& mode, const QString& text,
                                     std::function<void(NotesEditor&)> act,
                                     const QString& datamode = QStringLiteral("Heading"))
    {
        // The cast is unchecked; it holds because the screen that opens under this code is the
        // editor opened below.
        whenOpen("ZK100S09", [act](Screen& s) { act(static_cast<NotesEditor&>(s)); });
        // A copy, so that mode, heading and text do not leak into the next call. What a test
        // writes into names itself stays for its later calls.
        NotesEditorContract::Args args = names;
        args.mode = mode;
        args.datamode = datamode;
        args.info = text;
        return host->openChild<NotesEditorContract>(QStringLiteral("XXXX"), args);
    }
    static NotesBox* info(Screen& s) { return widget<NotesBox>(&s, "INFO"); }
    static QString text(Screen& s, const char* name) { return widget<QLineEdit>(&s, name)->text(); }
    // CHANGE is shown once something has changed, so this is the tests' measure of a changed
    // state. isHidden reads the button's own flag and does not depend on whether the window around
    // it is on screen.
    static bool changeShown(Screen& s) { return !widget<QPushButton>(&s, "CHANGE")->isHidden(); }
};

TEST_F(Editor, EachModeShowsItsNameLineColourAndHeading)
{
    add("specimen", {{"plantno", 1}, {"specimenno", 4}, {"gardref", "R-7"}, {"specimende", "By the door"}});
    names.divdesc = "Gallicanae";
    names.hybridg = "x";
    names.hybridsp = "x";
    names.areadesc = "Front bed";
    struct Case {
        const char* mode;
        QString nameLine;
        bool colour;
        QString heading;
        QString genus = "Rosa"; // the genus handed over
    };
    // The hybrid marks are set for every row, yet the Cultivar line leaves them out. In the others
    // the genus mark joins its word, "x" and "Rosa" giving "xRosa", while the species mark keeps a
    // blank, "x gallica". The two Genus rows differ only in the genus handed over: when it is
    // empty, the line falls back to the common name.
    const Case cases[] = {
        {"Cultivar", "Plant name:- Rosa gallica 'Versicolor'", true, "Heading"},
        {"Species", "Plant Genus and Species:- xRosa x gallica", false, "Heading"},
        {"Division", "Genus Name:- xRosa Category/Division:- Gallicanae", false, "Heading"},
        {"Genus", "Genus Name:- xRosa", false, "Heading"},
        {"Genus", "Common Name:- Rose", false, "Heading", ""},
        {"Photo", "Front bed", false, "Heading"},
        {"Other", "", true, "Heading"},
    };
    for (const Case& c : cases) {
        // Set on every round because names outlives the round; otherwise the empty genus of one
        // row would reach the rows after it.
        names.genus = c.genus;
        const auto r = edit(c.mode, "Text", [&](NotesEditor& e) {
            EXPECT_EQ(text(e, "PLNAME"), c.nameLine) << c.mode;
            // isVisibleTo leaves the editor's own visibility out of the question and tells only
            // whether the field is hidden inside it.
            EXPECT_EQ(widget<QLineEdit>(&e, "COLOUR")->isVisibleTo(&e), c.colour) << c.mode;
            EXPECT_EQ(widget<QLabel>(&e, "lblColour")->isVisibleTo(&e), c.colour) << c.mode;
            // Mode Other shows the colour field too, but only for Cultivar is its content fixed
            // here.
            if (c.colour && QString(c.mode) == "Cultivar") {
                EXPECT_EQ(text(e, "COLOUR"), "Pink");
            }
            EXPECT_EQ(text(e, "DATAMODE"), c.heading) << c.mode;
            EXPECT_EQ(info(e)->storedText(), "Text");
            EXPECT_TRUE(widget<QCheckBox>(&e, "chkLinks")->isChecked());
            EXPECT_FALSE(changeShown(e));
            click(&e, "cmdClose");
        });
        // Closing without a change hands back the very text that came in, with acceptchg false.
        EXPECT_FALSE(r.acceptchg) << c.mode;
        EXPECT_EQ(r.info, "Text") << c.mode;
    }
    // The gardener's name comes from the caller; a specimen names itself and keeps its heading.
    whenOpen("ZK100S09", [](Screen& e) {
        EXPECT_EQ(text(e, "PLNAME"), "Ann Gale");
        click(&e, "cmdClose");
    });
    // The second value is the name, shown as it stands without any "Plant name:-" in front.
    host->openChild<NotesEditorContract>("XXXX", {"G_AREA_NOTES", "Ann Gale", "Front bed", "Notes"});
    whenOpen("ZK100S09", [](Screen& e) {
        EXPECT_TRUE(text(e, "PLNAME").contains(" ** SPECIMEN:- R-7"));
        EXPECT_EQ(text(e, "DATAMODE"), "Notes about this Specimen");
        click(&e, "cmdClose");
    });
    // The heading that goes in is replaced, and the new one comes back in the result as well, so a
    // caller must not expect to get its own datamode back.
    const auto r = host->openChild<NotesEditorContract>(
        "XXXX", {.mode = "Specimen", .datamode = "Heading", .specimenno = 4, .plantno = 1});
    EXPECT_EQ(r.datamode, "Notes about this Specimen");
}

TEST_F(Editor, CloseAsksOnlyAfterAChangeAndSaveHandsTheTextBack)
{
    // Typing into the find box counts as a change.
    prompter.answer(Answer::No, "Discard changes?").answer(Answer::Yes, "Discard changes?");
    // Answers are used up in the order they were queued: the first click meets the No and leaves
    // the editor open, the second meets the Yes and closes it.
    auto r = edit("Cultivar", "Text", [](NotesEditor& e) {
        typeText(&e, "txtFind", "x");
        EXPECT_TRUE(changeShown(e));
        click(&e, "cmdClose");
        EXPECT_TRUE(e.isVisible());
        click(&e, "cmdClose");
    });
    EXPECT_FALSE(r.acceptchg);
    EXPECT_EQ(r.info, "Text");

    // The text is the same as before, yet acceptchg is true: it tells that the editor was left
    // through CHANGE, not that the text differs.
    r = edit("Cultivar", "Text", [](NotesEditor& e) {
        typeText(&e, "txtFind", "x");
        click(&e, "CHANGE");
    });
    EXPECT_TRUE(r.acceptchg);
    EXPECT_EQ(r.info, "Text");

    // An emptied text is a valid result. A caller has to go by acceptchg, since an empty info
    // alone does not mean that nothing was saved.
    r = edit("Cultivar", "Text", [](NotesEditor& e) {
        info(e)->selectAll();
        QTest::keyClick(info(e), Qt::Key_Delete);
        click(&e, "CHANGE");
    });
    EXPECT_TRUE(r.acceptchg);
    EXPECT_EQ(r.info, "");
}

TEST_F(Editor, TheCloseBoxAsksAndANoStopsTheCloseChain)
{
    prompter.answer(Answer::No, "Your changes have not been saved")
        .answer(Answer::Yes, "Your changes have not");
    const auto r = edit("Cultivar", "Text", [this](NotesEditor& e) {
        QTest::keyClicks(info(e), "more ");
        // The No must also reset the chain to none. If it stayed at program, the later plain close
        // would hand a quit on to the caller.
        e.quitChain(QuitChain::program);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.quitting(), QuitChain::none);
        // close() raises the same close event as the window's close box. Here the Yes ends only
        // this screen, so the result carries no chain.
        e.close();
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_FALSE(r.acceptchg);
    EXPECT_FALSE(r.quitting);
    EXPECT_EQ(r.chain, QuitChain::none);
}

TEST_F(Editor, RightClickAndWheelOnCloseAskFirst)
{
    struct Case {
        const char* name;
        bool wheel;
    };
    for (const Case c : {Case{"right-click", false}, Case{"wheel", true}}) {
        // One pair of answers per round, because each round makes the same gesture twice: refused
        // first, then accepted.
        prompter.answer(Answer::No, "Discard changes?").answer(Answer::Yes, "Discard changes?");
        whenOpen("ZK100S09", [&](Screen& e) {
            QTest::keyClicks(info(e), "x");
            auto* close = widget<QPushButton>(&e, "cmdClose");
            c.wheel ? wheelOver(close) : rightClick(close);
            EXPECT_TRUE(e.isVisible()) << c.name;
            EXPECT_EQ(static_cast<Screen&>(e).quitting(), QuitChain::none) << c.name;
            c.wheel ? wheelOver(close) : rightClick(close);
        });
        // A caller of its own for each round, since the accepted chain passes on to it and leaves
        // it quitting. The shared host stays out of this, and the wheel round starts with a fresh
        // caller.
        Screen caller(ctx, QStringLiteral("ZK604S23"));
        caller.show();
        const auto r = caller.openChild<NotesEditorContract>("XXXX", {"Cultivar", {}, "Heading", "Text"});
        EXPECT_TRUE(r.quitting) << c.name;
        // The two gestures differ in how far they go: the wheel leads home, the right click ends
        // the program.
        EXPECT_EQ(r.chain, c.wheel ? QuitChain::home : QuitChain::program) << c.name;
        EXPECT_EQ(caller.quitting(), r.chain) << c.name;
    }
}

TEST_F(Editor, TheBoxKeepsTheBreaksAsStoredTakesTabsAndDroppedText)
{
    // A lone \r and the pair \r\n each show as one break, so shown and stored positions drift
    // apart: this text has 14 stored characters but 13 shown ones. Code that mixes the two counts
    // lands one place off after the second break.
    const auto r = edit("Cultivar", "one\rtwo\r\nthree", [](NotesEditor& e) {
        NotesBox* box = info(e);
        EXPECT_EQ(box->toPlainText(), "one\ntwo\nthree");
        // The stored length, 14, has to map to the end of the shown text for the tab and "end" to
        // be appended there.
        box->setStoredCursor(int(box->storedText().size()));
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::keyClicks(box, "end");
        EXPECT_TRUE(box->hasFocus()); // the tab was typed, not a move
        QMimeData dropped;
        dropped.setText("DROP ");
        dropText(box, &dropped, 0);
        EXPECT_TRUE(changeShown(e));
        click(&e, "CHANGE");
    });
    // Text was added at both ends, and still each break comes back in its own form. Rebuilding the
    // text from what the box shows would lose the difference between them.
    EXPECT_EQ(r.info, "DROP one\rtwo\r\nthree\tend");
}

TEST_F(Editor, LinksOpenOnAClickThroughTheLinksLayerWhileEnabled)
{
    // The web address covers shown positions 4 to 26 and the file address starts at 33, after the
    // break at 32. The clicks at 10 and 40 therefore fall inside one address each.
    edit("Cultivar", "see https://roses.example/x here\rfile:///etc/passwd", [this](NotesEditor& e) {
        NotesBox* box = info(e);
        auto clickAt = [box](int shown) {
            // textCursor returns a copy, so moving it only serves to find the pixel to click; the
            // box's own cursor stays put until the click. The two pixels to the right keep the
            // click off the edge between two characters.
            QTextCursor c = box->textCursor();
            c.setPosition(shown);
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                              box->cursorRect(c).center() + QPoint(2, 0));
        };
        clickAt(10);
        ASSERT_EQ(links.opened.size(), 1);
        EXPECT_EQ(links.opened[0].toString(), "https://roses.example/x");
        clickAt(40); // a file address is never opened
        EXPECT_EQ(links.opened.size(), 1);
        // Switching the links off is a setting and not an edit: CHANGE stays hidden, and closing
        // needs no answer.
        click(&e, "chkLinks");
        clickAt(10);
        EXPECT_EQ(links.opened.size(), 1);
        EXPECT_FALSE(changeShown(e));
        click(&e, "cmdClose");
    });
}

TEST_F(Editor, WebAddressWalksBackThroughHttpAndHttpsAndWraps)
{
    prompter.setMessagesAllowed(true);
    edit("Cultivar", "a http://one.example b https://two.example c", [this](NotesEditor& e) {
        // The search runs towards the start of the text. From position 0 the three clicks give the
        // last address, the one before it and the last again, with one wrapping message recorded
        // over all three.
        info(e)->setStoredCursor(0);
        QStringList found;
        for (int i = 0; i < 3; ++i) {
            click(&e, "GetWebAddr");
            found << text(e, "WebAddr");
        }
        EXPECT_EQ(found, (QStringList{"https://two.example", "http://one.example", "https://two.example"}));
        EXPECT_EQ(prompter.messageTexts(), QStringList{"WRAPPING to end of document"});
        // The address found is also left selected in the notes, and hyperbutWP then opens the one
        // in the field.
        EXPECT_EQ(info(e)->selectedStoredText(), "https://two.example");
        click(&e, "hyperbutWP");
        ASSERT_EQ(links.opened.size(), 1);
        EXPECT_EQ(links.opened[0].toString(), "https://two.example");
        click(&e, "cmdClose");
    });
    // Forgets the messages of the first editor, so the exact list below holds only those of the
    // second.
    prompter.clearShown();
    edit("Cultivar", "no address", [this](NotesEditor& e) {
        click(&e, "GetWebAddr");
        EXPECT_EQ(prompter.messageTexts(),
                  (QStringList{"WRAPPING to end of document", "Web Page not found"}));
        EXPECT_EQ(text(e, "WebAddr"), "");
        EXPECT_FALSE(widget<QPushButton>(&e, "hyperbutWP")->isEnabled());
        click(&e, "cmdClose");
    });
}

TEST_F(Editor, SourceReferencesAreShownPickedAndDraggedIntoTheNotes)
{
    // The number is shown as it was written, 012, while the record found is number 12: leading
    // zeros do not matter to the lookup.
    prompter.expectMessage("Ref:- 012\n\nAuthor:- Hillier\n\nTitle:-Trees");
    const auto r = edit("Cultivar", "As said [012].", [this](NotesEditor& e) {
        NotesBox* box = info(e);
        // A span is a start and a length: "As said " takes 8 characters, and [012] is the 5 after
        // them.
        box->selectStored({8, 5});
        click(&e, "ShowSource");
        EXPECT_EQ(text(e, "Text1"), " [012]");
        // "Last" drags the reference; here it is dropped before the full stop.
        e.tools()->sourceBox()->setDragRunner([box](QDrag& d) { dropText(box, d.mimeData(), 13); });
        click(&e, "GetLast");
        EXPECT_EQ(box->storedText(), "As said [012] [012].");
        // "Get": the picker's pick goes into the box and is dragged to the end.
        e.tools()->sourceBox()->setDragRunner(
            [box](QDrag& d) { dropText(box, d.mimeData(), int(box->toPlainText().size())); });
        whenOpen("ZK100S17",
                 [](Screen& p) { doubleClickRow(widget<QListWidget>(&p, "BMindx"), 0); }); // Alpines
        click(&e, "GetSource");
        EXPECT_EQ(text(e, "Text1"), " [3]");
        // Quit picks nothing: nothing is quoted.
        whenOpen("ZK100S17", [](Screen& p) { click(&p, "Escape"); });
        click(&e, "GetSource");
        EXPECT_EQ(text(e, "Text1"), " [3]");
        click(&e, "CHANGE");
    });
    EXPECT_EQ(r.info, "As said [012] [012]. [3]");
}

TEST_F(Editor, ShowTellsWhatIsWrongWithTheSelection)
{
    struct Case {
        notes::Span selection;
        const char* message;
    };
    // The text has 8 characters. {0, 4} covers "See ", which holds no number. {5, 4} starts on the
    // first 9, behind the opening bracket, and counts one character past the end, and still yields
    // 99.
    const Case cases[] = {{{0, 0}, "No Text selected"},
                          {{0, 4}, "No numbers in selected text"},
                          {{5, 4}, "Ref:- 99\n\nNo matching record found in SOURCE"}};
    // Queued in the order of the cases, which is the order in which the clicks below bring the
    // messages up.
    for (const Case& c : cases)
        prompter.expectMessage(c.message);
    edit("Cultivar", "See [99]", [&](NotesEditor& e) {
        for (const Case& c : cases) {
            info(e)->selectStored(c.selection);
            click(&e, "ShowSource");
        }
        // A selection that leads to no source leaves the reference field empty.
        EXPECT_EQ(text(e, "Text1"), "");
        click(&e, "cmdClose");
    });
}

TEST_F(Editor, GetWritesAChosenFileNameIntoTheNotes)
{
    // The first choice is a path, the second stands for a cancelled dialog.
    prompter.answerOpenFile(QString("/home/me/roses.pdf"), "Select a File Name").answerOpenFile(std::nullopt);
    prompter.answer(Answer::Yes, "Discard changes?");
    const auto r = edit("Cultivar", "See   here", [](NotesEditor& e) {
        info(e)->setStoredCursor(4);
        click(&e, "GetHTML");
        // The cursor at 4 lies after the first of three blanks. The path goes in there with a
        // stored break behind it, and the other two blanks follow on the next line.
        EXPECT_EQ(info(e)->storedText(), "See /home/me/roses.pdf\r  here");
        click(&e, "GetHTML"); // cancelled: no text, but a change all the same
        EXPECT_TRUE(changeShown(e));
        click(&e, "cmdClose");
    });
    EXPECT_FALSE(r.acceptchg);
}

TEST_F(Editor, FindForwardsAndBackwards)
{
    prompter.setMessagesAllowed(true);
    edit("Cultivar", "Rose and rose", [this](NotesEditor& e) {
        NotesBox* box = info(e);
        box->setStoredCursor(0);
        // The blanks around the word are dropped and the field is rewritten without them. Case
        // does not count, so "rose" matches "Rose" at 0.
        typeText(&e, "txtFind", "  rose ");
        click(&e, "cmdFINDfwd");
        EXPECT_EQ(box->storedSelection(), (notes::Span{0, 4})); // a match at the very start is found
        EXPECT_EQ(text(e, "txtFind"), "rose");
        click(&e, "cmdFINDfwd");
        EXPECT_EQ(box->storedSelection(), (notes::Span{9, 4}));
        // Forwards there is no wrap. The match at 9 has to stay selected, because the next search
        // back starts from it.
        click(&e, "cmdFINDfwd");
        EXPECT_EQ(prompter.messageTexts(), QStringList{"Not found scanning FORWARD"});
        EXPECT_EQ(prompter.last()->ms, 400);
        click(&e, "cmdFINDbak");
        EXPECT_EQ(box->storedSelection(), (notes::Span{0, 4}));
        click(&e, "cmdFINDbak"); // from the very start: back from the end
        EXPECT_EQ(box->storedSelection(), (notes::Span{9, 4}));
        // Position 2 is inside the first word, so no whole match lies before it. Going back wraps
        // only from the very start, which is why this one fails.
        box->setStoredCursor(2);
        click(&e, "cmdFINDbak");
        EXPECT_EQ(prompter.messageTexts().last(), "Not found going BACK");
        // Paste: the selection freed of its breaks.
        box->setStoredCursor(2);
        // With a cursor but no selection there is nothing to paste, and the user is told so.
        click(&e, "cmdPasteFind");
        EXPECT_EQ(prompter.messageTexts().last(), "Select some text from your document");
        box->selectStored({5, 3});
        click(&e, "cmdPasteFind");
        EXPECT_EQ(text(e, "txtFind"), "and");
        // Typing and pasting into the find box have marked the editor as changed, so closing it
        // asks.
        prompter.answer(Answer::Yes, "Discard changes?");
        click(&e, "cmdClose");
    });
}

TEST_F(Editor, PickedUpAddressesAreViewedAndSearchedThroughTheirScreens)
{
    opener.standIn("ZK100S34", ChildResult{});
    opener.standIn("ZK100S35", ChildResult{});
    prompter.expectNotice("Enter some text in the FIND field below");
    edit("Cultivar", "Plan in C:\\docs\\plan.pdf today", [this](NotesEditor& e) {
        NotesBox* box = info(e);
        // The path covers positions 8 to 23, so 12 lies inside it and the whole of it has to be
        // picked up, backslashes and all.
        box->setStoredCursor(12);
        rightClickNotes(box); // the word under the cursor is picked up, nothing opened
        EXPECT_EQ(text(e, "WebAddr"), "C:\\docs\\plan.pdf");
        EXPECT_FALSE(opener.openedNames().contains("ZK100S34"));
        rightClickNotes(box); // now it is selected: viewed
        click(&e, "ViewDOCS");
        click(&e, "cmdGoogle"); // an empty find box
        typeText(&e, "txtFind", " roses ");
        click(&e, "cmdGoogle");
        processEvents();
        prompter.answer(Answer::Yes, "Discard changes?");
        click(&e, "cmdClose");
    });
    // Keeps the modeless calls as screen and first argument. The second right click and ViewDOCS
    // give the same entry, the search gives "roses" without its blanks, and the click on the empty
    // find box adds none.
    QStringList calls;
    for (const ScriptedOpener::Call& c : opener.calls())
        if (c.modeless)
            calls << c.name + ":" + c.args.values().value(0).toString();
    EXPECT_EQ(calls,
              (QStringList{"ZK100S34:C:\\docs\\plan.pdf", "ZK100S34:C:\\docs\\plan.pdf", "ZK100S35:roses"}));
    // Nothing was handed to the desktop.
    EXPECT_TRUE(links.opened.isEmpty());
}

TEST_F(Editor, PrintGoesToTheDefaultPrinterAndIsRefusedWithChanges)
{
    const QString pdf = tmp.file("notes.pdf");
    prompter.expectMessage("PRINT not permitted until changes have been saved");
    prompter.answer(Answer::Yes, "Discard changes?");
    edit(
        "Cultivar", "Prune in March",
        [&](NotesEditor& e) {
            // With a .pdf file name QPrinter writes a PDF instead of sending pages to a device, so
            // the printed page can be read back.
            e.tools()->printerSetup = [&pdf](QPrinter& p) { p.setOutputFileName(pdf); };
            click(&e, "PrintInfo");
            {
                // The inner block ends the reader's life before the file is removed below, so that
                // it is no longer held open then.
                PdfReader read(pdf);
                EXPECT_TRUE(read.ok());
                const QString text = read.ok() ? read.text(0) : QString();
                for (const char* part : {"Plant name:- Rosa gallica 'Versicolor'", "Plant data", "Pink",
                                         "Prune in March", "ZK004R04"})
                    EXPECT_TRUE(text.contains(part)) << part;
            }
            // Without this the first print would still be there, and the check after the refused
            // one could not tell the two apart.
            QFile::remove(pdf);
            typeText(&e, "txtFind", "x");
            click(&e, "PrintInfo");
            EXPECT_FALSE(QFileInfo::exists(pdf));
            click(&e, "cmdClose");
        },
        "Plant data");
}

TEST_F(Editor, HelpDropsGiveTheToolsCodes)
{
    edit("Cultivar", "", [](NotesEditor& e) {
        const HelpDrop* drop = e.findChild<HelpDrop*>();
        ASSERT_TRUE(drop);
        EXPECT_TRUE(drop->missing().isEmpty()) << drop->missing().join(',').toStdString();
        // The tools carry codes of two families: web and find fields use ZK007S11, the source
        // tools and the notes use ZK100S09.
        const std::pair<const char*, const char*> codes[] = {{"GetWebAddr", "ZK007S1102"},
                                                             {"txtFind", "ZK007S1111"},
                                                             {"Text1", "ZK100S0905"},
                                                             {"ShowSource", "ZK100S0903"}};
        for (const auto& [control, code] : codes)
            EXPECT_EQ(drop->codeAt(widget(&e, control)), code) << control;
        // Asked of the viewport, because in a scrolling text widget that is the child under the
        // mouse.
        EXPECT_EQ(drop->codeAt(info(e)->viewport()), "ZK100S0904");
        click(&e, "cmdClose");
    });
}

} // namespace
} // namespace mb::test
