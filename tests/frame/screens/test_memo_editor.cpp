/*
 * Tests the memo editor, which gives its text back only on OK, and the surfboard screen, which
 * saves its text however it closes. Both show their text in a MemoText, whose addresses open on a
 * plain click, and here the clicks end in a recording opener. The memo editor's answer is read
 * through its contract after it has closed; the surfboard's is read from its table. Screens that
 * the editor opens are played by the scripted opener, which also keeps the arguments they were
 * given.
 */
#include "frame/Session.h"
#include "frame/Surfboard.h"
#include "frame/screens/MemoEditor.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/SurfboardScreen.h"
#include "support/screen/ScreenTest.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

using namespace mb;
using namespace mb::test;

namespace {

struct FreeTextTest : SessionTest {
    // Comes before `ctx`, which is built from it.
    ScriptedOpener opener;
    ScreenContext ctx{session, prompter, opener};
    RecordingLinkOpener links;

    // Clicks the box at a character of its text.
    static void clickAt(MemoText* box, int position)
    {
        QTextCursor c(box->document());
        c.setPosition(position);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(c).center());
    }
    // Must be called before the first click on an address, or that click goes to the box's own
    // opener.
    void recordLinks(MemoText* box) { box->setLinkOpener(links); }
    // What the editor hands its caller once it has closed.
    MemoEditorContract::Result handedBack(const MemoEditor& editor)
    {
        // The result code and values go through the same conversion a real caller uses, so an
        // empty `text` means there is nothing to write back.
        return resultOf<MemoEditorContract>(ChildResult{editor.result(), editor.results()}, session);
    }
};

// The ways a user leaves a screen without its OK.
const struct Leaving {
    const char* how;
    std::function<void(QDialog&)> leave;
} kLeaving[] = {
    {"Close button", [](QDialog& d) { click(&d, "cmdClose"); }},
    {"close box", [](QDialog& d) { d.close(); }},
    {"Escape", [](QDialog& d) { QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Escape); }},
};

} // namespace

TEST(MemoEditorContract, TextComesBackOnlyWhenConfirmed)
{
    // Sent through a map and back, as arguments travel to a screen, to show that neither field is
    // lost.
    const auto args =
        MemoEditorContract::Args::fromMap(MemoEditorContract::Args{"Colour", "deep red"}.toMap());
    EXPECT_EQ(args.label, "Colour");
    EXPECT_EQ(args.text, "deep red");

    const struct {
        const char* what;
        QVariantMap values;
        // Two kinds of empty are kept apart: an optional holding an empty string clears the
        // caller's field, while an optional holding nothing leaves it alone.
        std::optional<QString> text;
    } cases[] = {
        {"confirmed", MemoEditorContract::Result{{}, QString("deep red")}.toMap(), QString("deep red")},
        {"confirmed empty: the caller clears its field", MemoEditorContract::Result{{}, QString()}.toMap(),
         QString()},
        {"not confirmed", MemoEditorContract::Result{}.toMap(), std::nullopt},
        {"nothing handed back", {}, std::nullopt},
    };
    Session s;
    for (const auto& c : cases) {
        // The result code is 1 in each case, so only the values decide whether a text was
        // confirmed.
        const auto r = resultOf<MemoEditorContract>(ChildResult{1, c.values}, s);
        EXPECT_EQ(r.text, c.text) << c.what;
    }
}

TEST_F(FreeTextTest, MemoOkHandsTheEditedTextBack)
{
    MemoEditor editor(ctx, {"Colour", "red"});
    editor.show();
    EXPECT_EQ(widget<QLineEdit>(&editor, "txtLabel")->text(), "Colour");
    EXPECT_TRUE(widget<QLineEdit>(&editor, "txtLabel")->isReadOnly());
    auto* box = widget<QPlainTextEdit>(&editor, "edtFText");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->toPlainText(), "red");

    // The cursor is moved behind "red" first, so the typed words are added at the end and give
    // "red and gold".
    box->moveCursor(QTextCursor::End);
    typeText(&editor, "edtFText", " and gold");
    click(&editor, "cmdOK");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(handedBack(editor).text.value_or("<none>"), "red and gold");
}

TEST_F(FreeTextTest, MemoLeftWithoutOkKeepsTheCallersText)
{
    for (const Leaving& l : kLeaving) {
        MemoEditor editor(ctx, {"Colour", "red"});
        editor.show();
        widget<QPlainTextEdit>(&editor, "edtFText")->moveCursor(QTextCursor::End);
        typeText(&editor, "edtFText", "dish");
        l.leave(editor);
        EXPECT_FALSE(editor.isVisible()) << l.how;
        // The box held "reddish", but the caller writes back only what OK hands over.
        EXPECT_FALSE(handedBack(editor).text.has_value()) << l.how;
    }
}

TEST_F(FreeTextTest, MemoTabMovesOnInsteadOfBeingTyped)
{
    MemoEditor editor(ctx, {"Colour", "a"});
    editor.show();
    // A QPlainTextEdit takes Tab as a character unless told otherwise; here the text must still be
    // "a" afterwards.
    pressKey(&editor, "edtFText", Qt::Key_Tab);
    EXPECT_EQ(widget<QPlainTextEdit>(&editor, "edtFText")->toPlainText(), "a");
}

TEST_F(FreeTextTest, MemoGoogleSearchesForThePlantAndFollowsTheQuitChain)
{
    for (bool home : {false, true}) {
        opener.standIn(MemoEditor::kWebSearch,
                       ChildResult{0, {}, false, home ? QuitChain::home : QuitChain::none});
        MemoEditor editor(ctx, {"Favourite Web Address for this plant", "x", 42});
        editor.show();
        click(&editor, "cmdGoogle");
        ASSERT_FALSE(opener.calls().isEmpty());
        EXPECT_EQ(opener.calls().last().args.value("mode").toString(), "MY");
        EXPECT_EQ(opener.calls().last().args.value("plantno").toInt(), 42);
        EXPECT_EQ(editor.isVisible(), !home) << home;
        EXPECT_EQ(editor.quitting(), home ? QuitChain::home : QuitChain::none);
        editor.close();
        // Closing because of the chain is not an OK, so no text comes back in either round.
        EXPECT_FALSE(handedBack(editor).text.has_value()) << home;
    }
}

TEST_F(FreeTextTest, MemoGoogleSearchesForThePlantItsCallerNamesNotThePlantInHand)
{
    // Plant 7 is the one in hand and must not turn up in the search arguments of either case.
    session.setPlant("plantno", 7);
    opener.standIn(MemoEditor::kWebSearch, ChildResult{0, {}, false});
    const struct {
        qint64 named;
        // With no plant named, the key is left out altogether and is not sent as 0, so the whole
        // map is compared and not just the number.
        QVariantMap searched; // what the search is given
    } cases[] = {
        {42, {{"mode", "MY"}, {"plantno", 42}}},
        {0, {{"mode", "MY"}}}, // none named: the search takes its own
    };
    for (const auto& c : cases) {
        MemoEditor editor(ctx, {"Colour", "red", c.named});
        editor.show();
        click(&editor, "cmdGoogle");
        ASSERT_FALSE(opener.calls().isEmpty());
        EXPECT_EQ(opener.calls().last().args, c.searched) << c.named;
        editor.close();
    }
}

TEST_F(FreeTextTest, MemoAddressesAreLiveLinks)
{
    MemoEditor editor(ctx,
                      {"Favourite Web Address for this plant", "Favourite: https://example.org/plant now"});
    editor.show();
    MemoText* box = editor.editBox();
    recordLinks(box);
    // The address covers characters 11 to 35. Position 20 is inside it and 38 is in "now", so of
    // the two clicks only the first opens something.
    clickAt(box, 20);
    clickAt(box, 38);
    ASSERT_EQ(links.opened.size(), 1);
    EXPECT_EQ(links.opened[0], QUrl("https://example.org/plant"));
}

TEST(MemoText, RecognisesOnlyWebAndMailAddresses)
{
    // Asked directly by position, so the box needs neither showing nor clicking.
    MemoText box;
    const struct {
        const char* text;
        int at;
        const char* url;
    } cases[] = {
        {"see www.rhs.example/find.", 8, "http://www.rhs.example/find"},
        {"mail mailto:anne@example.org", 10, "mailto:anne@example.org"},
        {"(https://a.example/x)", 5, "https://a.example/x"},
        {"file:///etc/passwd", 5, ""},
        {"javascript:alert(1)", 5, ""},
        {"plain words", 3, ""},
    };
    for (const auto& c : cases) {
        box.setPlainText(c.text);
        EXPECT_EQ(box.addressAt(c.at), c.url[0] ? QUrl(c.url) : QUrl()) << c.text;
    }
}

TEST_F(FreeTextTest, SurfboardOnAnEmptyTableOpensEmptyOnANewRow)
{
    SurfboardScreen board(ctx);
    board.show();
    EXPECT_EQ(widget<QPlainTextEdit>(&board, "edtSurfdata")->toPlainText(), "");
    // The row is made on opening, before anything is typed. The second count shows that closing
    // writes to that row and does not add another.
    EXPECT_EQ(session.system().scalar("SELECT count(*) FROM surfbord").toInt(), 1);
    EXPECT_TRUE(widget<QCheckBox>(&board, "chkLinks")->isChecked());
    board.close();
    EXPECT_EQ(session.system().scalar("SELECT count(*) FROM surfbord").toInt(), 1);
}

TEST_F(FreeTextTest, SurfboardTextIsSavedHoweverItCloses)
{
    session.system().insert("surfbord", {{"surfdata", "kept"}});
    // The same row serves all three rounds, so the text grows: "kept", then "kept Close button",
    // and so on. Each round thus also starts from what the one before saved.
    for (const Leaving& l : kLeaving) {
        SurfboardScreen board(ctx);
        board.show();
        auto* box = widget<QPlainTextEdit>(&board, "edtSurfdata");
        ASSERT_TRUE(box);
        box->moveCursor(QTextCursor::End);
        typeText(&board, "edtSurfdata", QString(" ") + l.how);
        // Read before leaving, to be compared with what is read back from the table once the board
        // has closed.
        const QString typed = box->toPlainText();
        l.leave(board);
        EXPECT_FALSE(board.isVisible()) << l.how;
        EXPECT_EQ(openSurfboard(session.system()).text, typed) << l.how;
    }
    EXPECT_EQ(session.system().scalar("SELECT count(*) FROM surfbord").toInt(), 1);
}

TEST_F(FreeTextTest, SurfboardLinksCanBeSwitchedOffForEditing)
{
    session.system().insert("surfbord", {{"surfdata", "https://example.org/a"}});
    SurfboardScreen board(ctx);
    board.show();
    recordLinks(board.editBox());
    clickAt(board.editBox(), 5);
    click(&board, "chkLinks");
    EXPECT_FALSE(board.editBox()->linksLive());
    clickAt(board.editBox(), 5);
    // Both clicks hit the same address; the count stays at 1 because the second came after the
    // links were switched off.
    EXPECT_EQ(links.opened.size(), 1);
    board.close();
}

TEST_F(FreeTextTest, SurfboardPrintsThroughItsLayoutAfterThePrinterDialogue)
{
    // The second text is empty, to show that a board with nothing on it still prints a page.
    for (const char* text : {"  https://example.org\nnotes  ", ""}) {
        // The row from the round before is removed first, so the board opens on this round's text.
        session.system().exec("DELETE FROM surfbord");
        session.system().insert("surfbord", {{"surfdata", text}});
        // The length of the text keeps the files apart: surf29.pdf for the first and surf0.pdf for
        // the empty one.
        const QString pdf = tmp.file(QString("surf%1.pdf").arg(qstrlen(text)));
        prompter.answerPrint(true, pdf);
        SurfboardScreen board(ctx);
        board.show();
        click(&board, "cmdPrint");
        EXPECT_GT(QFileInfo(pdf).size(), 0) << text;
        board.close();
    }
    prompter.answerPrint(false);
    SurfboardScreen board(ctx);
    board.show();
    click(&board, "cmdPrint");
    board.close();
}
