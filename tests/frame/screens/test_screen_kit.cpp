/*
 * Checks the shared parts that screens are built from: the foot's buttons, the pair of month
 * boxes, the makers of named widgets, the text conversions and the type-ahead list. Most tests run
 * a table of cases and build a fresh screen or form for each, so that no state carries over. Where
 * the foot depends on the session, the session is set before FootScreen is built. The type-ahead
 * test instead keeps one screen for all its cases and resets it between them.
 */
#include "ProbeScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/MonthPair.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/PopupList.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/TutorialContract.h"
#include "support/screen/CutTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace mb;
using namespace mb::test;

namespace {

// A screen whose only content is the foot its options make.
class FootScreen : public Screen {
public:
    // A button the options leave out is a null pointer in the foot and is skipped here. The order
    // of this row is only the layout's and differs from the order the buttons are made in.
    FootScreen(ScreenContext& context, const FootOptions& options)
        : Screen(context, QStringLiteral("ZK100S99"))
    {
        foot = screenFoot(*this, options);
        auto* row = new QHBoxLayout(this);
        for (QPushButton* b : {foot.tutorial, foot.help, foot.home, foot.menu, foot.close})
            if (b)
                row->addWidget(b);
        finishInit();
    }
    Foot foot;
};

struct Shown {
    const char* name;
    const char* caption;
    const char* tip;
};

// Tells a missing button from one without a key: "(none)" when no button has that name, an empty
// string when it exists but has no shortcut.
QString shortcutOf(QWidget* root, const char* name)
{
    auto* b = root->findChild<QPushButton*>(QString::fromLatin1(name));
    return b ? b->shortcut().toString() : QStringLiteral("(none)");
}

} // namespace

TEST_F(ProtocolTest, TheFootMakesTheButtonsItsOptionsName)
{
    struct Case {
        const char* what;
        FootOptions options;
        std::vector<Shown> buttons; // in Tab order
        // Only null or not null matters: the check below looks at cmdClose whatever name stands
        // here.
        const char* escapeOn;
    };
    // Options not named keep their defaults, so the plain case shows what those are: a Close
    // button and a tutorial button, with no help, home or menu. An empty closeName makes no close
    // button at all.
    const Case cases[] = {
        {"plain", {}, {{"cmdClose", "Close", ""}, {"TUT", "Tutorial", ""}}, nullptr},
        {"drag help, Done named ESC",
         {.helpName = QStringLiteral("HELP30PD"),
          .closeName = QStringLiteral("ESC"),
          .closeCaption = QStringLiteral("Done")},
         {{"ESC", "Done", ""}, {"TUT", "Tutorial", ""}, {"HELP30PD", "?", "Click and Drag for Help"}},
         nullptr},
        {"H and M, Back on Escape",
         {.helpName = QStringLiteral("cmdHelp"),
          .helpTip = QStringLiteral("Help"),
          .homeAndMenu = true,
          .closeCaption = QStringLiteral("Back"),
          .escapeCloses = true},
         {{"cmdClose", "Back", ""},
          {"cmdHome", "H", "Go to initial screen of this program"},
          {"cmdMenu", "M", "Close Program. Show Menu"},
          {"TUT", "Tutorial", ""},
          {"cmdHelp", "?", "Help"}},
         "cmdClose"},
        {"lower-case tut, no close",
         {.tutorialName = QStringLiteral("tut"), .homeAndMenu = true, .closeName = {}},
         {{"cmdHome", "H", "Go to initial screen of this program"},
          {"cmdMenu", "M", "Close Program. Show Menu"},
          {"tut", "Tutorial", ""}},
         nullptr},
    };
    session.tutison = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FootScreen screen(context, c.options);
        // Direct children come back in the order of the parent's child list, not of the layout. In
        // the plain case cmdClose is expected first, although FootScreen lays the tutorial button
        // out before it.
        const QList<QPushButton*> made = screen.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(made.size(), qsizetype(c.buttons.size()));
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            const Shown& want = c.buttons[i];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(made[qsizetype(i)]->objectName(), QString::fromLatin1(want.name));
            EXPECT_EQ(made[qsizetype(i)]->text(), QString::fromLatin1(want.caption));
            EXPECT_EQ(made[qsizetype(i)]->toolTip(), QString::fromLatin1(want.tip));
            EXPECT_FALSE(made[qsizetype(i)]->autoDefault()) << "Enter in a box must not press it";
        }
        // Three results are possible. With escapeOn set it is "Esc"; in the plain case cmdClose
        // exists without a key, which gives an empty string; with the close button named ESC, or
        // with none, there is no cmdClose and the answer is "(none)".
        EXPECT_EQ(shortcutOf(&screen, "cmdClose"),
                  c.escapeOn ? QStringLiteral("Esc") : (c.options.closeName == "cmdClose" ? "" : "(none)"));
    }
}

TEST_F(ProtocolTest, TheTutorialButtonShowsOnlyWhileTheTutorialRuns)
{
    for (const bool on : {true, false}) {
        session.tutison = on;
        // Built anew for each value, after tutison is set, so the test covers how a screen opens
        // and not a change while it is open.
        FootScreen screen(context, {});
        screen.show();
        processEvents();
        EXPECT_EQ(screen.foot.tutorial->isVisible(), on);
        screen.close();
    }
}

TEST_F(ProtocolTest, AfterItsTutorialAScreenStaysOrEndsAsItsOptionSays)
{
    struct Case {
        AfterTutorial after;
        QuitChain tutorial; // the chain the tutorial ends with
        bool stays;         // the screen is still open afterwards
        QuitChain ends;     // the screen's chain afterwards
    };
    // Stays keeps the tutorial's chain on the open screen, even when it is program. ClosesOnQuit
    // and EndsOnQuit agree in these rows: home is dropped to none and the screen stays, while
    // program closes it. Only EndsOnQuitOrHome also lets home end the screen.
    const Case cases[] = {
        {AfterTutorial::Stays, QuitChain::program, true, QuitChain::program},
        {AfterTutorial::Stays, QuitChain::home, true, QuitChain::home},
        {AfterTutorial::ClosesOnQuit, QuitChain::home, true, QuitChain::none},
        {AfterTutorial::ClosesOnQuit, QuitChain::program, false, QuitChain::program},
        {AfterTutorial::EndsOnQuit, QuitChain::home, true, QuitChain::none},
        {AfterTutorial::EndsOnQuit, QuitChain::program, false, QuitChain::program},
        {AfterTutorial::EndsOnQuitOrHome, QuitChain::home, false, QuitChain::home},
        {AfterTutorial::EndsOnQuitOrHome, QuitChain::none, true, QuitChain::none},
        {AfterTutorial::EndsOnQuitOrHome, QuitChain::program, false, QuitChain::program},
    };
    // Without this the tutorial button would be hidden, as the test above shows, and the click
    // below would have nothing to hit.
    session.tutison = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.after) << " tutorial chain " << int(c.tutorial));
        QString caller;
        // Takes the tutorial's place, notes which screen called it and returns the case's chain at
        // once. It holds caller and c by reference, both of which live for one pass only, so it is
        // registered again in every pass.
        opener.standIn(TutorialContract::name, [&](const QVariantMap& args, Screen&) {
            caller = args.value(QStringLiteral("caller")).toString();
            return ChildResult{0, {}, false, c.tutorial};
        });
        FootScreen screen(context, {.afterTutorial = c.after});
        screen.show();
        processEvents();
        QTest::mouseClick(screen.foot.tutorial, Qt::LeftButton);
        processEvents();
        EXPECT_EQ(caller, QStringLiteral("ZK100S99"));
        EXPECT_EQ(screen.isVisible(), c.stays);
        EXPECT_EQ(screen.quitting(), c.ends);
        screen.close();
    }
}

TEST_F(ProtocolTest, HGoesToTheFirstScreenAndMClosesTheProgram)
{
    // Each button closes its screen, so each needs a new one.
    for (const char* name : {"cmdHome", "cmdMenu"}) {
        SCOPED_TRACE(name);
        FootScreen screen(context, {.homeAndMenu = true});
        screen.show();
        processEvents();
        click(&screen, QString::fromLatin1(name));
        processEvents();
        EXPECT_FALSE(screen.isVisible());
        EXPECT_EQ(screen.quitting(), QByteArray(name) == "cmdHome" ? QuitChain::home : QuitChain::program);
    }
}

TEST_F(ProtocolTest, TheMonthPairFillsAnEmptyPartnerAndClearsByItsRule)
{
    // The count covers Clear alone, so a case with both boxes blank tells the two rules apart:
    // AlwaysChanges reports a change, ChangesWhenSet does not.
    struct Case {
        MonthPair::Clear rule;
        int from, to; // shown before Clear
        bool changedOnClear;
    };
    const Case cases[] = {
        {MonthPair::Clear::AlwaysChanges, 0, 0, true},   {MonthPair::Clear::AlwaysChanges, 3, 5, true},
        {MonthPair::Clear::ChangesWhenSet, 0, 0, false}, {MonthPair::Clear::ChangesWhenSet, 0, 7, true},
        {MonthPair::Clear::ChangesWhenSet, 3, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.rule) << " " << c.from << ".." << c.to);
        QWidget form;
        int changes = 0;
        // The callback writes to changes by reference, so the counter is declared before the pair
        // and outlives it.
        MonthPair pair(&form, session.mths, c.rule, [&] { ++changes; });
        auto* row = new QHBoxLayout(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{pair.from(), pair.to(), pair.clear()})
            row->addWidget(w);
        form.show();
        processEvents();
        // One blank entry and twelve months. Index 0 means no month and index n shows mths[n - 1],
        // so entry 12 is mths.value(11).
        ASSERT_EQ(pair.from()->count(), 13);
        EXPECT_EQ(pair.from()->itemText(0), QString());
        EXPECT_EQ(pair.to()->itemText(12), session.mths.value(11));
        // Setting the boxes from code must not count as a change; otherwise the total after Clear
        // would exceed one.
        pair.from()->setCurrentIndex(c.from);
        pair.to()->setCurrentIndex(c.to);
        click(&form, QStringLiteral("ClearFLtimes"));
        EXPECT_EQ(pair.from()->currentIndex(), 0);
        EXPECT_EQ(pair.to()->currentIndex(), 0);
        // One change for the whole Clear, not one for each box: from 3 and 5 both boxes go to 0
        // and the count is 1.
        EXPECT_EQ(changes, c.changedOnClear ? 1 : 0);
    }
}

// Uses real key presses, because the pair reports a user's choice and not an index set from code.
TEST_F(ProtocolTest, ChoosingOneMonthFillsTheOtherOnlyWhenItIsEmpty)
{
    QWidget form;
    int changes = 0;
    MonthPair pair(&form, session.mths, MonthPair::Clear::ChangesWhenSet, [&] { ++changes; });
    auto* row = new QHBoxLayout(&form);
    row->addWidget(pair.from());
    row->addWidget(pair.to());
    form.show();
    processEvents();
    pressKey(&form, QStringLiteral("Tmthindx"), Qt::Key_Down); // January
    pressKey(&form, QStringLiteral("Tmthindx"), Qt::Key_Down); // February
    // The first Down took the second box from 0 to 1 and filled the blank first box with 1. The
    // second Down moved only the box it was pressed in, since its partner was no longer empty.
    EXPECT_EQ(pair.to()->currentIndex(), 2);
    EXPECT_EQ(pair.from()->currentIndex(), 1) << "filled by the first choice only";
    pressKey(&form, QStringLiteral("Fmthindx"), Qt::Key_Down);
    EXPECT_EQ(pair.from()->currentIndex(), 2);
    EXPECT_EQ(pair.to()->currentIndex(), 2);
    // One change for each key press. Filling the partner on the first press is part of that same
    // change and is not counted again.
    EXPECT_EQ(changes, 3);
}

TEST(NamedWidgets, ABoxThatOnlyShowsStillTakesTheFocusAndAnEmptyNameLeavesALabelUnnamed)
{
    QWidget form;
    QLineEdit* shown = readOnlyBox(&form, QStringLiteral("txtParam1"), QStringLiteral("Roses"));
    EXPECT_EQ(shown->objectName(), QStringLiteral("txtParam1"));
    EXPECT_TRUE(shown->isReadOnly());
    EXPECT_EQ(shown->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(shown->text(), QStringLiteral("Roses"));
    // QLineEdit::setText leaves the cursor at the end, which would scroll a long value out of
    // sight at its start. The box has to move the cursor back on each later change too, not only
    // when it is made.
    shown->setText(QStringLiteral("Rosa 'Madame Alfred Carriere' on the north wall"));
    EXPECT_EQ(shown->cursorPosition(), 0) << "a long value shows from its start";
    EXPECT_FALSE(entryBox(&form, QStringLiteral("GENUS"))->isReadOnly());
    EXPECT_EQ(namedLabel(&form, {}, QStringLiteral("Genus"))->objectName(), QString());
    EXPECT_TRUE(textBox(&form, QStringLiteral("INFO"), true)->isReadOnly());
    EXPECT_TRUE(headingLabel(&form, QStringLiteral("Listings"))->font().bold());
    QComboBox* gardens = dropDown(&form, QStringLiteral("Grindx"), 25);
    EXPECT_EQ(gardens->maxVisibleItems(), 25);
    EXPECT_EQ(gardens->minimumContentsLength(), kPickBoxChars) << "sized as every pick box";
}

TEST(NamedWidgets, TextBoxesShowLineFeedsWhereTheTablesKeepCarriageReturns)
{
    struct Case {
        const char* stored;
        const char* shown;
        const char* storedAgain;
    };
    // Carriage return with line feed counts as one break, so "one\r\ntwo" shows as "one\ntwo" and
    // is stored again as "one\rtwo": the round trip does not restore the first form. Text with
    // bare carriage returns comes back unchanged, a trailing one included.
    const Case cases[] = {{"one\r\ntwo", "one\ntwo", "one\rtwo"},
                          {"one\rtwo\r", "one\ntwo\n", "one\rtwo\r"},
                          {"plain", "plain", "plain"},
                          {"", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(shownText(QString::fromLatin1(c.stored)), QString::fromLatin1(c.shown));
        EXPECT_EQ(storedText(shownText(QString::fromLatin1(c.stored))), QString::fromLatin1(c.storedAgain));
    }
}

// Buttons, check boxes, option buttons, group boxes and tabs read "&" as an
// access key's mark: every maker of the kit shows its caption as given, a
// key given on purpose is the one mark, and the sweep's check names a
// caption made without the kit that would lose its "&".
TEST(NamedWidgets, ACaptionHoldingAnAmpersandShowsItAndAnAccessKeyIsGivenOnPurpose)
{
    QWidget form;
    auto* column = new QVBoxLayout(&form);
    // An empty key means the button must have no shortcut, which also catches one Qt would derive
    // from an ampersand left single in the caption.
    struct Case {
        const char* what;
        QAbstractButton* made;
        const char* caption; // as it shows
        QKeySequence key;
    };
    QPushButton* add = pushButton(&form, QStringLiteral("ADD"), QStringLiteral("Add"));
    giveAccessKey(*add, QLatin1Char('d'));
    // Holds both an ampersand to show and a letter to mark, so giving the key must leave the
    // doubled "&" alone. The key is given in lower case and still compares equal to Alt+D.
    QPushButton* pest = pushButton(&form, QStringLiteral("cmdPestKeyed"), QStringLiteral("Pest & Diseases"));
    giveAccessKey(*pest, QLatin1Char('d'));
    const Case cases[] = {
        {"button",
         pushButton(&form, QStringLiteral("cmdPest"), QStringLiteral("Pest & Diseases")),
         "Pest & Diseases",
         {}},
        {"tick box",
         tickBox(&form, QStringLiteral("PDdata"), QStringLiteral("Pest & Diseases Notes")),
         "Pest & Diseases Notes",
         {}},
        {"option",
         optionButton(&form, QStringLiteral("OGdatesPots"), QStringLiteral("Dates & Pots")),
         "Dates & Pots",
         {}},
        {"two marks", tickBox(&form, QStringLiteral("both"), QStringLiteral("A && B & C")), "A && B & C", {}},
        {"a mark at the end",
         pushButton(&form, QStringLiteral("end"), QStringLiteral("Roses &")),
         "Roses &",
         {}},
        {"an access key", add, "Add", QKeySequence(Qt::ALT | Qt::Key_D)},
        {"an access key after an ampersand", pest, "Pest & Diseases", QKeySequence(Qt::ALT | Qt::Key_D)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        column->addWidget(c.made);
        // As Qt draws it: "&&" stands for itself, a lone "&" marks the key.
        QString shown;
        const QString text = c.made->text();
        // On an ampersand the index moves on and the character after it is taken as it is. "Roses
        // &&" thus gives "Roses &", a marked "A&dd" gives "Add", and a lone "&" at the very end
        // ends the loop before it reads past the text.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('&') && ++i == text.size())
                break;
            shown += text.at(i);
        }
        EXPECT_EQ(shown, QString::fromUtf8(c.caption));
        EXPECT_EQ(c.made->shortcut(), c.key);
    }

    // These widgets are made directly with Qt, so their single ampersands are read as marks, which
    // is what misreadCaptions has to find.
    auto* raw = new QCheckBox(QStringLiteral("Pest & Diseases"), &form);
    raw->setObjectName(QStringLiteral("raw"));
    auto* group = new QGroupBox(QStringLiteral("Dates & Specimens"), &form);
    group->setObjectName(QStringLiteral("rawGroup"));
    auto* tabs = new QTabWidget(&form);
    tabs->setObjectName(QStringLiteral("rawTabs"));
    tabs->addTab(new QWidget, QStringLiteral("P&D"));
    // The same caption passed through captionText must not be reported, so three findings are
    // expected from four captions. The filter below also asks that each name turns up exactly
    // once.
    tabs->addTab(new QWidget, captionText(QStringLiteral("P&D")));
    for (QWidget* w : std::initializer_list<QWidget*>{raw, group, tabs})
        column->addWidget(w);
    form.show();
    processEvents();
    const QStringList misread = misreadCaptions(form);
    EXPECT_EQ(misread.size(), 3) << misread.join('\n').toStdString();
    for (const char* name : {"raw (QCheckBox)", "rawGroup (QGroupBox)", "(QTabBar) \"P&D\""})
        EXPECT_TRUE(misread.filter(QString::fromLatin1(name)).size() == 1) << name;
}

// A list a screen shows over its boxes while the user types acts as a
// pop-up: a click outside it closes it and reaches what was clicked, Escape
// closes the list alone, and the keyboard goes back to the box typed in.
TEST_F(ProtocolTest, ATypeAheadListActsAsAPopUp)
{
    ProbeScreen s(context, "ZK100S01");
    auto* cultivar = new QLineEdit(&s);
    cultivar->setObjectName("Cultivar");
    auto* colour = new QLineEdit(&s);
    colour->setObjectName("Colour");
    auto* proper = new QLabel(QStringLiteral("Proper"), &s);
    proper->setObjectName("lblProper");
    for (QWidget* w : std::initializer_list<QWidget*>{cultivar, colour, proper})
        s.layout()->addWidget(w);
    // The list is a child of the screen and not a window of its own, so closing it on an outside
    // click or on Escape is up to actAsPopup.
    auto* list = new QListWidget(&s);
    list->setObjectName("arx");
    list->hide();
    actAsPopup(*list);
    // textEdited fires for typing only, not for clear() or setText(), so emptying the boxes
    // between cases does not bring the list up.
    QObject::connect(cultivar, &QLineEdit::textEdited, &s, [&] {
        list->clear();
        list->addItems({"Albertine", "Alba Maxima"});
        // Beside the boxes' left ends, where the clicks below land.
        list->setGeometry(s.width() / 2, cultivar->geometry().bottom(), s.width() / 2, 60);
        list->show();
        list->raise();
    });
    s.init();
    s.show();
    // QApplication::focusWidget() names a widget only while one of the application's windows is
    // active, and the checks below compare against it.
    s.activateWindow();
    QApplication::setActiveWindow(&s);
    processEvents();

    // The actions are stored as functions, because they must run after the list has been opened
    // for their case and not while the table is built.
    struct Case {
        const char* what;
        bool listHasKeys; // the mouse went over the list, which took the keyboard
        std::function<void()> act;
        bool listShows;
        QWidget* keys; // where the keys go next
    };
    const Case cases[] = {
        {"a click on another box", true,
         [&] { QTest::mouseClick(colour, Qt::LeftButton, {}, QPoint(4, colour->height() / 2)); }, false,
         colour},
        {"a click on a label", true,
         [&] { QTest::mouseClick(proper, Qt::LeftButton, {}, QPoint(4, proper->height() / 2)); }, false,
         cultivar},
        {"Escape in the list", true, [&] { QTest::keyClick(list, Qt::Key_Escape); }, false, cultivar},
        {"Escape in the box", false, [&] { QTest::keyClick(cultivar, Qt::Key_Escape); }, false, cultivar},
        {"a click in the list", true,
         [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(4, 4)); }, true, list},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cultivar->clear();
        colour->clear();
        typeText(&s, "Cultivar", "Al");
        ASSERT_TRUE(list->isVisible());
        // Puts the keyboard in the list beforehand, so the case proves that closing the list gives
        // it back and not merely that it never left the box.
        if (c.listHasKeys)
            list->setFocus();
        c.act();
        processEvents();
        EXPECT_TRUE(s.isVisible()) << "the screen stays";
        EXPECT_EQ(list->isVisible(), c.listShows);
        EXPECT_EQ(QApplication::focusWidget(), c.keys);
        // Skipped for the click in the list, where the list itself keeps the keyboard.
        if (auto* box = qobject_cast<QLineEdit*>(c.keys)) {
            const QString before = box->text();
            // Goes to whichever widget has the focus. The earlier text must survive: "Al" in
            // Cultivar becomes "AlRed", which fails if the returning focus selects the text, as
            // the typing would then replace it.
            QTest::keyClicks(QApplication::focusWidget(), "Red");
            EXPECT_EQ(box->text(), before + "Red") << "typing goes on in the box";
        }
        // Typing "Red" into Cultivar opens the list again, and the click in the list leaves it
        // open. Hiding it here means the next case's visibility check proves that its own typing
        // showed the list.
        list->hide();
    }
    s.close();
}
