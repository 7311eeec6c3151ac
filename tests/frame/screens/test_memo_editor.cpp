#include "frame/MemoEdit.h"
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
    void recordLinks(MemoText* box) { box->setLinkOpener(links); }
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

TEST_F(FreeTextTest, MemoOkHandsTheEditedTextBack)
{
    beginMemoEdit(session, "red");
    MemoEditor editor(ctx, "Colour");
    editor.show();
    EXPECT_EQ(widget<QLineEdit>(&editor, "txtLabel")->text(), "Colour");
    EXPECT_TRUE(widget<QLineEdit>(&editor, "txtLabel")->isReadOnly());
    auto* box = widget<QPlainTextEdit>(&editor, "edtFText");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->toPlainText(), "red");

    box->moveCursor(QTextCursor::End);
    typeText(&editor, "edtFText", " and gold");
    click(&editor, "cmdOK");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(memoEditResult(session).value_or("<none>"), "red and gold");
}

TEST_F(FreeTextTest, MemoLeftWithoutOkKeepsTheCallersText)
{
    for (const Leaving& l : kLeaving) {
        beginMemoEdit(session, "red");
        MemoEditor editor(ctx, "Colour");
        editor.show();
        widget<QPlainTextEdit>(&editor, "edtFText")->moveCursor(QTextCursor::End);
        typeText(&editor, "edtFText", "dish");
        l.leave(editor);
        EXPECT_FALSE(editor.isVisible()) << l.how;
        EXPECT_FALSE(session.goon) << l.how;
        // fText follows the box, but the caller writes it back only on goon.
        EXPECT_EQ(session.fText, "reddish") << l.how;
        EXPECT_FALSE(memoEditResult(session).has_value()) << l.how;
    }
}

TEST_F(FreeTextTest, MemoTabMovesOnInsteadOfBeingTyped)
{
    beginMemoEdit(session, "a");
    MemoEditor editor(ctx, "Colour");
    editor.show();
    pressKey(&editor, "edtFText", Qt::Key_Tab);
    EXPECT_EQ(widget<QPlainTextEdit>(&editor, "edtFText")->toPlainText(), "a");
}

TEST_F(FreeTextTest, MemoGoogleSearchesForThePlantAndFollowsTheQuitChain)
{
    session.setPlant("plantno", 42);
    for (bool home : {false, true}) {
        beginMemoEdit(session, "x");
        session.goscreen1 = false;
        opener.standIn(MemoEditor::kWebSearch, [this, home](const QVariantMap&, Screen&) {
            session.goscreen1 = home;
            return ChildResult{};
        });
        MemoEditor editor(ctx, "Favourite Web Address for this plant");
        editor.show();
        click(&editor, "cmdGoogle");
        ASSERT_FALSE(opener.calls().isEmpty());
        EXPECT_EQ(opener.calls().last().args.value("mode").toString(), "MY");
        EXPECT_EQ(opener.calls().last().args.value("plantno").toInt(), 42);
        EXPECT_EQ(editor.isVisible(), !home) << home;
        EXPECT_FALSE(session.goon);
        editor.close();
    }
    session.goscreen1 = false;
}

TEST_F(FreeTextTest, MemoAddressesAreLiveLinks)
{
    beginMemoEdit(session, "Favourite: https://example.org/plant now");
    MemoEditor editor(ctx, "Favourite Web Address for this plant");
    editor.show();
    MemoText* box = editor.editBox();
    recordLinks(box);
    clickAt(box, 20);
    clickAt(box, 38);
    ASSERT_EQ(links.opened.size(), 1);
    EXPECT_EQ(links.opened[0], QUrl("https://example.org/plant"));
}

TEST(MemoText, RecognisesOnlyWebAndMailAddresses)
{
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
    EXPECT_EQ(session.system().scalar("SELECT count(*) FROM surfbord").toInt(), 1);
    EXPECT_TRUE(widget<QCheckBox>(&board, "chkLinks")->isChecked());
    board.close();
    EXPECT_EQ(session.system().scalar("SELECT count(*) FROM surfbord").toInt(), 1);
}

TEST_F(FreeTextTest, SurfboardTextIsSavedHoweverItCloses)
{
    session.system().insert("surfbord", {{"surfdata", "kept"}});
    for (const Leaving& l : kLeaving) {
        SurfboardScreen board(ctx);
        board.show();
        auto* box = widget<QPlainTextEdit>(&board, "edtSurfdata");
        ASSERT_TRUE(box);
        box->moveCursor(QTextCursor::End);
        typeText(&board, "edtSurfdata", QString(" ") + l.how);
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
    EXPECT_EQ(links.opened.size(), 1);
    board.close();
}

TEST_F(FreeTextTest, SurfboardPrintsThroughItsLayoutAfterThePrinterDialogue)
{
    for (const char* text : {"  https://example.org\nnotes  ", ""}) {
        session.system().exec("DELETE FROM surfbord");
        session.system().insert("surfbord", {{"surfdata", text}});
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
