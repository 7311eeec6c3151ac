/*
 * Opens the help text screen and the warning screen on texts seeded into the system database and
 * checks what they show, save, print and answer. The fixture inserts one language row and one
 * message, and each test adds rows or session settings before it opens a screen, since the screens
 * read them while opening. Tests then work the widgets by object name and look at three places:
 * the widgets, the stored row, and the result handed to the caller. Messages and print dialogs go
 * through the scripted prompter, so a test announces them before the step that raises them.
 */
#include "frame/screens/HelpScreen.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/WarningScreen.h"

#include "platform/db/Database.h"
#include "support/screen/ScreenTest.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>

using namespace mb;
using mb::test::click;
using mb::test::typeText;
using mb::test::widget;

namespace {

// Seeds the data shared by the tests and opens either screen for `textCode`. A test that wants
// another text changes `textCode` before it calls openHelp() or openWarning().
class HelpTextScreens : public test::SessionTest {
protected:
    HelpTextScreens()
    {
        // Two of these values come back in the tests: "Francais" as the caption of Option2, and "A
        // traduire" as the other-language text of a row whose English is written first.
        sys().insert("language", {{"altlangno", 3}, {"olangname", "Francais"}, {"pendingmsg", "A traduire"}});
        message("ZK604S0101", "Plants help for Marrowby.", "Aide des plantes pour Marrowby.");
        session.puShowflag = false;
        session.useresize = false;
    }
    const db::Database& sys() const { return session.system(); }
    void message(const QString& code, const QString& en, const QString& other)
    {
        sys().insert("messages", {{"callcode", code}, {"mesage", en}, {"omesage", other}, {"altlangno", 3}});
    }
    // Gives the English and the other-language text of a code as a two-item list. The list is
    // empty when no undeleted row has the code, which is how tests tell "no row" from a row with
    // two empty texts.
    QVariantList stored(const QString& code) const
    {
        return sys()
            .rows("SELECT mesage, omesage FROM messages WHERE deleted = 0 AND callcode = ?", {code})
            .value(0);
    }
    // Opened as the callers open them: with `textCode`.
    std::unique_ptr<HelpScreen> openHelp(QVariantMap args = {})
    {
        // A code already in `args` wins; otherwise `textCode` is filled in, so the screen opened
        // here has a code either way.
        if (!args.contains("callcode"))
            args.insert(HelpContract::Args{.callcode = textCode}.toMap());
        auto s = std::make_unique<HelpScreen>(context, args);
        s->show();
        test::processEvents();
        return s;
    }
    std::unique_ptr<WarningScreen> openWarning(bool goon = false)
    {
        auto s = std::make_unique<WarningScreen>(context, WarningContract::Args{textCode, goon});
        s->show();
        test::processEvents();
        return s;
    }
    // Rebuilds the typed answer from the closed dialog's result code and values, as a caller of
    // the screen would receive it. Call it after the screen has closed.
    WarningContract::Result answer(const WarningScreen& w)
    {
        return resultOf<WarningContract>(ChildResult{w.result(), w.results()}, session);
    }
    // Reopens the program folder read-only, as for a user who may not write it.
    void programFolderReadOnly()
    {
        // The path is taken first because it comes from the database that the next line takes away
        // from the session.
        const QString file = sys().file();
        session.setSystem(nullptr);
        session.setSystem(db::Database::open(file, db::Location::Program, {.readOnly = true}));
    }
    static QString text(QWidget* root, const QString& name)
    {
        // A box that is not found reads as an empty string, so the null pointer is not followed.
        auto* box = widget<QPlainTextEdit>(root, name);
        return box ? box->toPlainText() : QString();
    }

    // Declared before `context`, which is built from it.
    ScriptedOpener opener;
    ScreenContext context{session, prompter, opener};
    // Initialised to the code the constructor seeds, so a test that leaves it alone opens the
    // "Plants help" text.
    QString textCode = QStringLiteral("ZK604S0101"); // the text the screens are opened for
};

} // namespace

TEST_F(HelpTextScreens, HelpTextShowsInTheSessionLanguageAndCannotBeEdited)
{
    // Both rounds use the same stored row; only the session flag differs, so a change of text can
    // come from nothing else.
    for (const bool alt : {false, true}) {
        SCOPED_TRACE(alt);
        session.PA_altlang = alt;
        auto help = openHelp();
        EXPECT_EQ(help->windowTitle(), "Help Message  -  ZK000S01");
        EXPECT_EQ(text(help.get(), "Mesage"),
                  alt ? "Aide des plantes pour Marrowby." : "Plants help for Marrowby.");
        EXPECT_FALSE(widget(help.get(), "masterEdit")->isVisible());
        EXPECT_FALSE(widget(help.get(), "oMesage")->isVisible());
        EXPECT_FALSE(widget(help.get(), "cmdChange2")->isVisible());
        // The keys are sent to the box all the same; the check after it shows that they change
        // nothing.
        typeText(help.get(), "Mesage", "scribble");
        EXPECT_EQ(text(help.get(), "Mesage"),
                  alt ? "Aide des plantes pour Marrowby." : "Plants help for Marrowby.");
        click(help.get(), "Command1");
        EXPECT_FALSE(help->isVisible());
        EXPECT_EQ(help->result(), QDialog::Accepted);
    }
}

TEST_F(HelpTextScreens, TheScreenShowsTheCodeItIsGivenWhateverTheSessionHolds)
{
    // A second text lets each case name one code to the screen and another in the session, so a
    // screen that read the session would show the wrong one.
    message("ZK604S0102", "Filter help.", "Aide du filtre.");
    const struct {
        const char* what;
        const char* given;     // nullptr: opened with no code
        const char* announced; // the session's callcode
        const char* code;
        const char* shows;
    } cases[] = {
        {"code given", "ZK604S0102", "ZK604S0101", "ZK604S0102", "Filter help."},
        {"code padded to ten", "ZK604S0101 ", "ZK604S0102", "ZK604S0101", "Plants help for Marrowby."},
        {"no code: nothing the session holds", nullptr, "ZK604S0102", "", ""},
    };
    for (const auto& c : cases) {
        // Set before the screen is built. The last check of the round compares it again, because
        // the screen must not write its own code back into the session either.
        session.callcode = c.announced;
        // The null case passes an empty map directly, since openHelp() would have filled in
        // `textCode`.
        const QVariantMap args = c.given ? HelpContract::Args{.callcode = c.given}.toMap() : QVariantMap{};
        HelpScreen help(context, args);
        help.show();
        EXPECT_EQ(text(&help, "Mesage"), c.shows) << c.what;
        // In the padded case the given code ends in a space, and the screen reports it without
        // that space and still finds the text.
        EXPECT_EQ(help.callcode(), c.code) << c.what;
        EXPECT_EQ(session.callcode, c.announced) << c.what;
        help.close();
    }
}

TEST_F(HelpTextScreens, DeveloperModeIsAnExplicitSettingForCreatingAndEditing)
{
    // No row is seeded for this code, so both halves of the test start from a text that does not
    // exist.
    textCode = QStringLiteral("ZK100S2301");
    // Without the setting a missing text is simply empty; nothing is created.
    {
        // This screen lives in its own block, so it is gone before the setting changes and a
        // second one opens for the same code.
        auto help = openHelp();
        EXPECT_FALSE(help->editingAllowed());
        EXPECT_EQ(text(help.get(), "Mesage"), "");
        EXPECT_FALSE(widget(help.get(), "masterEdit")->isVisible());
        EXPECT_TRUE(stored("ZK100S2301").isEmpty());
        help->close();
    }
    // With it, the row is made at once and the text can be written.
    session.hollisfernguy = true;
    auto help = openHelp();
    ASSERT_TRUE(help->editingAllowed());
    EXPECT_EQ(help->windowTitle(), "Help Message  -  ZK000S01    ZK100S2301");
    // Opening has already stored a row with two empty texts; the "Message to" wording checked next
    // is shown in the box but is not in the table.
    EXPECT_EQ(stored("ZK100S2301"), (QVariantList{"", ""}));
    EXPECT_TRUE(text(help.get(), "Mesage").startsWith("Message to HOLLISFERN GUY"));
    auto* box = widget<QPlainTextEdit>(help.get(), "Mesage");
    // Selecting everything makes the typed sentence replace the wording shown instead of being
    // added to it.
    box->selectAll();
    typeText(help.get(), "Mesage", "Fill in the genus first.");
    prompter.expectNotice("Message Text has been saved");
    click(help.get(), "masterEdit");
    // Only English was typed. The second column takes the language row's pending text, "A
    // traduire", to mark the translation as still to be done.
    EXPECT_EQ(stored("ZK100S2301"), (QVariantList{"Fill in the genus first.", "A traduire"}));
    EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpTextScreens, AProgramFolderThatCannotBeWrittenKeepsTheTextsReadOnly)
{
    session.hollisfernguy = true;
    textCode = QStringLiteral("ZK100S2301");
    // Done before opening, because the screen settles whether it may edit as it opens. The setting
    // alone is not enough: the row cannot be created either, so stored() stays empty.
    programFolderReadOnly();
    auto help = openHelp();
    EXPECT_FALSE(help->editingAllowed());
    EXPECT_FALSE(widget(help.get(), "masterEdit")->isVisible());
    EXPECT_TRUE(stored("ZK100S2301").isEmpty());
}

TEST_F(HelpTextScreens, ALanguageRowMissingIsToldAndLeavesTheTextsReadOnly)
{
    // With the setting on and a writable database, the language row is the one thing lacking, so
    // it alone accounts for editing being refused.
    sys().exec("DELETE FROM language");
    session.hollisfernguy = true;
    // The message comes up while the screen opens, so it must be expected before openHelp(). The
    // help text still shows after it.
    prompter.expectMessage("Record not found in Language");
    auto help = openHelp();
    EXPECT_FALSE(help->editingAllowed());
    EXPECT_EQ(text(help.get(), "Mesage"), "Plants help for Marrowby.");
}

TEST_F(HelpTextScreens, SideBySideShowsBothAndOnlyADeveloperSavesATranslation)
{
    // With both texts shown, the alternative language no longer replaces the English in "Mesage";
    // the translation goes to "oMesage" beside it.
    session.PA_altlang = true;
    session.puShowBoth = true;
    {
        auto help = openHelp();
        EXPECT_EQ(text(help.get(), "Mesage"), "Plants help for Marrowby.") << "English on the left";
        EXPECT_EQ(text(help.get(), "oMesage"), "Aide des plantes pour Marrowby.");
        EXPECT_TRUE(widget(help.get(), "oMesage")->isVisible());
        EXPECT_TRUE(widget<QPlainTextEdit>(help.get(), "oMesage")->isReadOnly());
        EXPECT_FALSE(widget(help.get(), "cmdChange2")->isVisible());
        EXPECT_EQ(help->printReport().rows.value(0).value(0), "Plants help for Marrowby.")
            << "Print prints the English text";
        click(help.get(), "cmdCancel");
        EXPECT_FALSE(help->isVisible());
    }
    session.hollisfernguy = true;
    auto help = openHelp();
    auto* other = widget<QPlainTextEdit>(help.get(), "oMesage");
    ASSERT_TRUE(widget(help.get(), "cmdChange2")->isVisible());
    other->selectAll();
    // Spaces alone count as no translation: the message appears, the screen stays open and the
    // stored text is unchanged.
    typeText(help.get(), "oMesage", "   ");
    prompter.expectMessage("Enter your translation text and try again");
    click(help.get(), "cmdChange2");
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(stored("ZK604S0101").value(1), "Aide des plantes pour Marrowby.");

    // The refused spaces are still in the box, so they are selected again to be replaced.
    other->selectAll();
    typeText(help.get(), "oMesage", "  Nouvelle aide  ");
    prompter.expectNotice("Message Text has been saved");
    click(help.get(), "cmdChange2");
    // Stored without the two spaces typed at each end: "  Nouvelle aide  " becomes "Nouvelle
    // aide".
    EXPECT_EQ(stored("ZK604S0101").value(1), "Nouvelle aide");
    EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpTextScreens, HelpTextPrintsToPdf)
{
    // The spaces at both ends and the line break inside are there for the report check: the ends
    // are trimmed, the break is kept, and the whole text is one row with one column.
    message("ZK629S0103", "  Specimens are listed by garden.\nOne line each.  ", "");
    textCode = QStringLiteral("ZK629S0103");
    auto help = openHelp();
    const Report r = help->printReport();
    EXPECT_EQ(r.layout, "ZK000R01");
    // The title names the screen and not the text, so the last two digits of the code are dropped:
    // ZK629S0103 gives ZK629S01.
    EXPECT_EQ(r.title, "Help Content for screen:-ZK629S01");
    EXPECT_EQ(r.rows, (QVector<QStringList>{{"Specimens are listed by garden.\nOne line each."}}));

    const QString pdf = tmp.file("help.pdf");
    // Sets how the print dialog will be answered and where the output goes, so it must come before
    // the click.
    prompter.answerPrint(true, pdf);
    click(help.get(), "cmdPRINT");
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF begins with these five bytes, so this shows that a real document was written and not
    // just some file.
    EXPECT_TRUE(f.read(5) == "%PDF-");

    prompter.answerPrint(false);
    click(help.get(), "cmdPRINT"); // a cancelled print dialog prints nothing and says nothing
    EXPECT_TRUE(help->isVisible());
}

TEST_F(HelpTextScreens, AddressesInTheTextAreFollowedThroughTheLinkOpener)
{
    message("ZK604S0102", "See https://example.org/help for more.", "");
    textCode = QStringLiteral("ZK604S0102");
    auto help = openHelp();
    RecordingLinkOpener links;
    // Replaces the opener so that an address followed is recorded here and not handed to the
    // desktop.
    help->setLinkOpener(links);
    auto* box = widget<QPlainTextEdit>(help.get(), "Mesage");
    QTextCursor c(box->document());
    // The address starts at character 4, after "See ", so character 10 lies inside it. The click
    // carries no Ctrl, and the read-only help text follows it all the same.
    c.setPosition(10);
    const QPoint at = box->cursorRect(c).center();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(links.opened, QList<QUrl>{QUrl("https://example.org/help")});

    // The guide's address is a setting: only a web or mail address of it opens.
    auto* uglink = widget<QLabel>(help.get(), "uglink");
    ASSERT_TRUE(uglink);
    emit uglink->linkActivated("file:///etc/passwd");
    emit uglink->linkActivated("www.example.org/guide");
    EXPECT_EQ(links.opened,
              (QList<QUrl>{QUrl("https://example.org/help"), QUrl("http://www.example.org/guide")}));
}

TEST_F(HelpTextScreens, WarningAnswersInGoonAndTheCloseBoxLeavesIt)
{
    message("ZK604S0150", "Delete this plant?", "Supprimer?");
    textCode = QStringLiteral("ZK604S0150");
    struct Case {
        const char* button; // empty: the close box
        bool before;
        bool after;
    };
    // The buttons start from the opposite value, so the answer has to change. The close box is
    // tried from both values, since only then can "left as it was" be told from a fixed answer.
    for (const Case& c : {Case{"continu", false, true}, Case{"abort", true, false}, Case{"", true, true},
                          Case{"", false, false}}) {
        auto w = openWarning(c.before);
        EXPECT_EQ(w->windowTitle(), "System Warning  -  ZK000S03");
        EXPECT_EQ(text(w.get(), "mesage"), "Delete this plant?");
        EXPECT_FALSE(widget(w.get(), "masterEdit")->isVisible());
        // An empty name has the terminating zero as its first character, which selects the close
        // box.
        if (*c.button)
            click(w.get(), c.button);
        else
            w->close();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(answer(*w).goon, c.after) << c.button;
    }
}

TEST_F(HelpTextScreens, WarningLanguageOptionSwitchesTheTextWithTheEditionName)
{
    message("ZK604S0151", "Marrowby will now close.", "Marrowby va fermer.");
    textCode = QStringLiteral("ZK604S0151");
    // This code makes the screen write "Marrowby Pro" for "Marrowby", but not in the English text
    // first shown. The name changes once an option is clicked, and going back to Option1 keeps it.
    session.vendrelcode = QStringLiteral("P");
    auto w = openWarning();
    EXPECT_EQ(widget<QRadioButton>(w.get(), "Option2")->text(), "Francais");
    EXPECT_TRUE(widget<QRadioButton>(w.get(), "Option1")->isChecked());
    EXPECT_EQ(text(w.get(), "mesage"), "Marrowby will now close.") << "the stored English text at first";
    click(w.get(), "Option2");
    EXPECT_EQ(text(w.get(), "mesage"), "Marrowby Pro va fermer.");
    EXPECT_TRUE(w->textInOtherLanguage());
    click(w.get(), "Option1");
    EXPECT_EQ(text(w.get(), "mesage"), "Marrowby Pro will now close.");
    EXPECT_FALSE(session.PA_altlang) << "only the tutorial window changes the session language";
    w->close();

    // Opened in the other language, the screen shows the edition name at once, without a click.
    session.PA_altlang = true;
    auto alt = openWarning();
    EXPECT_TRUE(widget<QRadioButton>(alt.get(), "Option2")->isChecked());
    EXPECT_EQ(text(alt.get(), "mesage"), "Marrowby Pro va fermer.");
}

TEST_F(HelpTextScreens, WarningWithoutItsTextOrLanguage)
{
    textCode = QStringLiteral("ZK999S0101");
    // Neither the text nor the language row exists now. The language is reported while opening,
    // and Option2 gets "ERROR" for its caption; the absent text is only told when the user
    // switches language.
    sys().exec("DELETE FROM language");
    prompter.expectMessage("Record not found in Language");
    auto w = openWarning();
    EXPECT_EQ(widget<QRadioButton>(w.get(), "Option2")->text(), "ERROR");
    EXPECT_EQ(text(w.get(), "mesage"), "");
    click(w.get(), "Option2");
    EXPECT_TRUE(text(w.get(), "mesage").startsWith("Your HELP file is out of date"));
}

TEST_F(HelpTextScreens, WarningDeveloperChangeSavesTheLanguageChosen)
{
    // The English is left empty on purpose, to see what saving the other language puts in its
    // place.
    message("ZK604S0152", "", "Ancien");
    textCode = QStringLiteral("ZK604S0152");
    session.hollisfernguy = true;
    // Opened with `goon` true, so that the false answer at the end must come from saving.
    auto w = openWarning(true);
    ASSERT_TRUE(w->editingAllowed());
    EXPECT_TRUE(widget(w.get(), "masterEdit")->isVisible());
    // The option chosen decides which column masterEdit writes, so it is clicked before typing.
    click(w.get(), "Option2");
    auto* box = widget<QPlainTextEdit>(w.get(), "mesage");
    box->selectAll();
    typeText(w.get(), "mesage", "Nouveau");
    click(w.get(), "masterEdit");
    // "Nouveau" goes to the other language, and the empty English column is given "Translation
    // pending".
    EXPECT_EQ(stored("ZK604S0152"), (QVariantList{"Translation pending", "Nouveau"}));
    EXPECT_FALSE(answer(*w).goon);
    EXPECT_FALSE(w->isVisible());
}
