/*
 * Drives the plant and specimen toolbars with synthesized clicks and keys, then checks what they
 * leave behind: the option code in the ChildResult, the shrink and last-choice state in the
 * session, and the saved window place. A test hands a lambda to plant() or specimen(), which go
 * through run(): the lambda executes while the toolbar is open, and the result comes back once it
 * has closed. Session state outlives a single toolbar, so some tests open several in a row to see
 * what carries over. The specimen fixture adds the database rows that its toolbar's texts are
 * checked against.
 */
#include "commands/screens/PlantToolbar.h"
#include "commands/screens/SpecimenToolbar.h"

#include "frame/Session.h"
#include "frame/WindowMemory.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/ScreenOpener.h"
#include "platform/db/Database.h"
#include "platform/links/Links.h"
#include "support/screen/OpenByName.h"
#include "support/screen/ScreenTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <ostream>

// Kept at global scope because GoogleTest finds PrintTo by argument-dependent lookup, and QString
// lives in the global namespace. Inside mb::test it would not be found for failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace mb::test {
namespace {

// The screen that opens the toolbars, standing in for the main window.
class Opener : public Screen {
public:
    explicit Opener(ScreenContext& context) : Screen(context, QStringLiteral("ZK604S01"))
    {
        setMainWindow(true);
        resize(640, 480);
        finishInit();
    }
};

// The docking point that plant() passes in: a docked toolbar has its top at 120 and its right
// edge, not its left, at 520.
constexpr int kDockTop = 120;
constexpr int kDockLeft = 520;

// Both toolbars run for real through the opener over a shown caller; the
// test acts on an open toolbar inside its wait, as a user would.
class ToolbarsTest : public SessionTest {
protected:
    // Declared ahead of ctx, whose initializer uses it; members are initialized in declaration
    // order, so moving it below ctx would hand over an object not yet constructed.
    ScriptedOpener opener;
    RecordingLinkOpener links;
    ScreenContext ctx{session, prompter, opener};
    std::unique_ptr<Opener> caller;

    ToolbarsTest()
    {
        // Starts the list of open forms with the main form alone, so that a toolbar's own entry
        // can be told apart while it is up.
        session.pfrms = {{QStringLiteral("MAINFORM"), false, nullptr}};
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
        opener.runReal(PlantToolbar::kName, PlantToolbar::factory());
        // The specimen toolbar gets the recording link opener, so a clicked link ends up in
        // links.opened, where a test can count it.
        opener.runReal(SpecimenToolbar::kName, SpecimenToolbar::factory(&links));
        caller = std::make_unique<Opener>(ctx);
        caller->show();
        processEvents();
    }
    void TearDown() override
    {
        // The caller was built on ctx and the session, so it goes before the base class tears its
        // own part down.
        caller.reset();
        SessionTest::TearDown();
    }

    // Opens a toolbar and runs `act` on it once it is up; a toolbar that
    // `act` leaves open is a failure and is closed.
    template <class T>
    ChildResult run(const QString& name, const QVariantMap& args, std::function<void(T&)> act)
    {
        // The hook only queues the work: a zero timer fires when the toolbar's own event loop
        // runs, after the opening has finished. `act` is captured by value because the timer
        // outlives the hook's call, and the child is the timer's context, so nothing fires on a
        // destroyed toolbar.
        opener.onOpen([act](Screen& child) {
            QTimer::singleShot(0, &child, [&child, act] {
                // An unchecked cast: T has to be the class that belongs to `name`, which plant()
                // and specimen() keep paired.
                T& toolbar = static_cast<T&>(child);
                act(toolbar);
                // An ASSERT inside `act` returns from that lambda only, so a failed one can leave
                // the toolbar up. Closing it here ends the wait and lets the test go on to report.
                if (toolbar.isVisible()) {
                    ADD_FAILURE() << "the toolbar is still open";
                    toolbar.close();
                }
            });
        });
        // The channel name follows from the toolbar's name; a name other than the plant toolbar's
        // gets the specimen channel.
        return OpenByName::child(
            *caller, name,
            name == PlantToolbar::kName ? QStringLiteral("wf604PLT") : QStringLiteral("wf604SMN"), args);
    }
    ChildResult plant(std::function<void(PlantToolbar&)> act)
    {
        return run<PlantToolbar>(PlantToolbar::kName,
                                 {{"recno", 1}, {"dockTop", kDockTop}, {"dockLeft", kDockLeft}},
                                 std::move(act));
    }
    ChildResult specimen(qint64 recno, std::function<void(SpecimenToolbar&)> act)
    {
        // Gardener 21 and area 1 match the rows that SpecimenToolbarTest inserts. No docking point
        // is passed, unlike for the plant toolbar.
        return run<SpecimenToolbar>(SpecimenToolbar::kName,
                                    {{"recno", recno}, {"page", 2}, {"grno", 21}, {"gnareacd", 1}},
                                    std::move(act));
    }
    // A click that the window system delivers to the caller, outside the toolbar.
    void clickOutside() { QTest::mouseClick(caller->windowHandle(), Qt::LeftButton, {}, QPoint(300, 300)); }

    std::optional<FormPosition> saved(const QString& name) const
    {
        return findFormposn(session.system(), session.puUsercd, name);
    }
    static QStringList names(const QVector<OpenForm>& forms)
    {
        QStringList out;
        for (const OpenForm& f : forms)
            out << f.name;
        return out;
    }
};

// ------------------------------------------------------------ plant toolbar

TEST_F(ToolbarsTest, EveryPlantEntryLeavesItsCode)
{
    struct Case {
        const char* caption;
        const char* code;
        // When true, the click must also store the code in session.puDunLst70, which the repeat
        // button reads later; when false, that field must stay untouched.
        bool remembered;
    };
    const Case cases[] = {
        {"Photos", "PHOTOS", true},
        {"Plants in this Genus", "GENUS", false},
        {"Google", "GOOGLE", false},
        {"Who Sells This", "WHOSEL", false},
        {"Who Has This", "WHOHAS", false},
        {"Duplicate this", "DUPLIC", false},
        {"Classifications", "WWDIVS", false},
        {"Add to Garden", "ADDTOG", false},
        {"Properties/Culture", "GLOBCG", true},
        {"Care", "GLOBPC", true},
        {"Sizes", "GLOBPD", true},
        {"Photos This Selection", "SELPIC", true},
        {"Edit (plant profile)", "PROFIL", true},
        {"All data", "ALDATA", true},
        {"Supplier Catalogs", "CATLOG", true},
        {"Edit (ZK100S40)", "EDIT40", true},
        {"Print", "PRINT", true},
        {"Print labels", "PRTLBS", true},
        {"Print label (Brother)", "PRTBRO", true},
        {"Go to favourite Web Page", "GOWEB", true},
        {"Add favourite web page", "ADDWEB", true},
        {"RHS", "RHS", false},
    };
    for (const Case& c : cases) {
        // A marker written afresh for each entry, since the session carries over from one toolbar
        // to the next. After "Google" the result holds GOOGLE while the marker still reads
        // "before"; after "Photos" both hold PHOTOS.
        session.puDunLst70 = QStringLiteral("before");
        const ChildResult r = plant([&](PlantToolbar& t) {
            // Looked up by caption rather than object name, so the pairing of visible text and
            // code is what gets tested.
            EntryLabel* entry = nullptr;
            for (EntryLabel* l : t.findChildren<EntryLabel*>())
                if (l->text() == QLatin1String(c.caption))
                    entry = l;
            ASSERT_TRUE(entry) << "no entry " << c.caption;
            QTest::mouseClick(entry, Qt::LeftButton);
        });
        EXPECT_EQ(r.values.value("PLToption").toString(), QString::fromLatin1(c.code)) << c.caption;
        EXPECT_EQ(session.puDunLst70, c.remembered ? QString::fromLatin1(c.code) : QStringLiteral("before"))
            << c.caption;
    }
    // Catches an entry added to the toolbar without a row in the table, which the loop alone would
    // pass over.
    EXPECT_EQ(PlantToolbar::entries().size(), int(std::size(cases)));
}

TEST_F(ToolbarsTest, DoLastRepeatsTheLastRememberedEntry)
{
    // ALDATA is remembered and GOOGLE is not, so the third toolbar must repeat ALDATA even though
    // GOOGLE was chosen later.
    plant([](PlantToolbar& t) { click(&t, PlantToolbar::entryName("ALDATA")); });
    plant([](PlantToolbar& t) { click(&t, PlantToolbar::entryName("GOOGLE")); });
    const ChildResult r = plant([&](PlantToolbar& t) {
        EXPECT_EQ(widget<QPushButton>(&t, "cmdDoLast")->toolTip(), "Repeat last selection");
        click(&t, "cmdDoLast");
    });
    EXPECT_EQ(r.values.value("PLToption").toString(), "ALDATA");

    // With nothing remembered, the button still leaves the PLToption key, only with an empty
    // value. That differs from closing, which leaves no key at all.
    session.puDunLst70.clear();
    const ChildResult empty = plant([](PlantToolbar& t) { click(&t, "cmdDoLast"); });
    ASSERT_TRUE(empty.values.contains("PLToption"));
    EXPECT_EQ(empty.values.value("PLToption").toString(), QString())
        << "an empty code: the window runs nothing";
}

TEST_F(ToolbarsTest, CloseAndAClickOutsideLeaveNoCode)
{
    const ChildResult closed = plant([](PlantToolbar& t) { click(&t, "cmdClose"); });
    EXPECT_FALSE(closed.values.contains("PLToption"));

    const ChildResult outside = plant([&](PlantToolbar& t) {
        // While it is up, the toolbar is listed among the session's open forms under its own name.
        EXPECT_TRUE(names(session.pfrms).contains(PlantToolbar::kName));
        // A press on its own background drags; it does not close it.
        QTest::mousePress(&t, Qt::LeftButton, {}, QPoint(2, t.height() - 3));
        QTest::mouseRelease(&t, Qt::LeftButton, {}, QPoint(2, t.height() - 3));
        EXPECT_TRUE(t.isVisible());
        // Sent to the caller's QWindow and not to a widget, so the click passes through Qt's
        // window-level handling, and the toolbar must be gone by the next line.
        clickOutside();
        EXPECT_FALSE(t.isVisible());
    });
    EXPECT_FALSE(outside.values.contains("PLToption"));
    // One opening for each of the two plant() calls: neither way of closing opened anything
    // further.
    EXPECT_EQ(opener.openedNames(), QStringList({"ZK100S70", "ZK100S70"}));
}

// The heading sits among the entries but is not one: clicking it must neither close the toolbar
// nor leave a code, hence the explicit close.
TEST_F(ToolbarsTest, GlobalHeadingOnlyShowsATip)
{
    prompter.expectNotice("Click on one of the Global items below");
    const ChildResult r = plant([&](PlantToolbar& t) {
        click(&t, "lb_Global");
        EXPECT_TRUE(t.isVisible());
        click(&t, "cmdClose");
    });
    ASSERT_TRUE(prompter.last());
    EXPECT_EQ(prompter.last()->title, "Tip");
    EXPECT_EQ(prompter.last()->text, "Click on one of the Global items below");
    EXPECT_EQ(prompter.last()->ms, 1000);
    EXPECT_FALSE(r.values.contains("PLToption"));
}

TEST_F(ToolbarsTest, ShrinkFloatsOrDocks)
{
    for (const bool dock : {false, true}) {
        session.puShrinkDock = dock;
        // Cleared in each round because a toolbar opens already shrunk when the flag is set, and
        // the normal size measured below would then be the shrunk one.
        session.puShrink70 = false;
        plant([&](PlantToolbar& t) {
            // A known place away from the docking point, so that floating (stays at 60, 70) and
            // docking (moves) cannot be confused.
            t.move(60, 70);
            const QSize normal = t.size();
            auto* shrinkButton = widget<QPushButton>(&t, "cmdShrink");
            click(&t, "cmdShrink");
            EXPECT_TRUE(session.puShrink70);
            // Shrinking cuts the toolbar off at the bottom edge of the shrink button, mapped into
            // the toolbar's coordinates because the button may sit inside a nested widget; the
            // width stays.
            EXPECT_EQ(t.height(), shrinkButton->mapTo(&t, QPoint(0, shrinkButton->height())).y());
            EXPECT_LT(t.height(), normal.height());
            EXPECT_EQ(t.width(), normal.width());
            if (dock) {
                EXPECT_EQ(t.y(), kDockTop);
                // The left edge depends on the width: a toolbar 200 wide would stand at x = 520 -
                // 200 = 320.
                EXPECT_EQ(t.x() + t.width(), kDockLeft) << "its right edge at the docking point";
            } else {
                EXPECT_EQ(t.pos(), QPoint(60, 70));
            }
            const QPoint shrunkAt = t.pos();
            click(&t, "cmdNormal");
            EXPECT_FALSE(session.puShrink70);
            EXPECT_EQ(t.size(), normal);
            // Going back to normal restores the size only. A docked toolbar stays at the docking
            // point and does not return to 60, 70.
            EXPECT_EQ(t.pos(), shrunkAt);
            click(&t, "cmdClose");
        });
    }
}

TEST_F(ToolbarsTest, ClosedWhileShrunkSavesTheNormalSize)
{
    QSize normal;
    plant([&](PlantToolbar& t) {
        normal = t.size();
        click(&t, "cmdShrink");
        ASSERT_TRUE(t.isShrunk());
        click(&t, "cmdClose");
    });
    const auto place = saved(PlantToolbar::kName);
    ASSERT_TRUE(place);
    // The place is stored with the full size although the toolbar was closed shrunk; storing the
    // small height would lose the size that Normal has to restore.
    EXPECT_EQ(QSize(place->w, place->h), normal);
    EXPECT_TRUE(session.puShrink70) << "kept for the next toolbar";

    // Two sources meet at this opening: the session flag makes it open shrunk, while the full size
    // must still be known for cmdNormal to restore.
    plant([&](PlantToolbar& t) {
        EXPECT_TRUE(t.isShrunk()) << "opens shrunk again";
        EXPECT_EQ(t.normalSize(), normal);
        EXPECT_LT(t.height(), normal.height());
        click(&t, "cmdNormal");
        EXPECT_EQ(t.size(), normal);
        click(&t, PlantToolbar::entryName("PHOTOS"));
    });
    plant([&](PlantToolbar& t) {
        EXPECT_FALSE(t.isShrunk()) << "Normal ended it for the session";
        click(&t, "cmdClose");
    });
}

TEST_F(ToolbarsTest, DraggingMovesAndSavesThePlace)
{
    QPoint to;
    QSize normal;
    plant([&](PlantToolbar& t) {
        t.move(100, 100);
        normal = t.size();
        // Shrunk for the drag, so that the saved size can be compared with the full one. The
        // expected end point relies on puShrinkDock being off here, as docking would move the
        // toolbar away from 100, 100.
        click(&t, "cmdShrink");
        // A spot of bare background near the lower left corner, worked out after shrinking because
        // the height has changed by then.
        const QPoint grip(2, t.height() - 3);
        QTest::mousePress(&t, Qt::LeftButton, {}, grip);
        QTest::mouseMove(&t, grip + QPoint(40, 30));
        QTest::mouseRelease(&t, Qt::LeftButton, {}, grip + QPoint(40, 30));
        to = t.pos();
        // The start at 100, 100 plus the drag of 40, 30.
        EXPECT_EQ(to, QPoint(140, 130));
        // Read while the toolbar is still open, so the drag itself must have saved the place and
        // not the closing.
        const auto place = saved(PlantToolbar::kName);
        ASSERT_TRUE(place) << "saved as soon as it was moved";
        EXPECT_EQ(QPoint(place->l, place->t), to);
        EXPECT_EQ(QSize(place->w, place->h), normal);
        clickOutside();
    });
}

// ------------------------------------------------------------ specimen toolbar

class SpecimenToolbarTest : public ToolbarsTest {
protected:
    // Two specimen records of plant 101 with quantities 2 and 1, of which only the second has a
    // spree. Spree 8 points to event 4, which gives the venue shown in the toolbar's message.
    SpecimenToolbarTest()
    {
        const db::Database& db = session.data();
        db.insert("gardener", {{"grno", 21}, {"firstname", "Anne"}, {"surname", "Gard"}});
        db.insert("gnareas", {{"grno", 21}, {"gnareacd", 1}, {"areadesc", "Front Border"}});
        db.insert("sprevens", {{"spreevno", 4}, {"venue", "Chelsea Show"}});
        db.insert("sprees", {{"spreeno", 8}, {"spreevno", 4}, {"spreedtfr", "2024-05-21"}});
        plain =
            db.insert("specimen", {{"plantno", 101},
                                   {"specimenno", 1},
                                   {"gardref", "A1"},
                                   {"smnsqty", 2},
                                   {"grno", 21},
                                   {"gnareacd", 1},
                                   {"remarks", "Bought from www.example.org/acer and javascript:alert(1)"}});
        bought = db.insert("specimen", {{"plantno", 101},
                                        {"specimenno", 2},
                                        {"gardref", "A2"},
                                        {"smnsqty", 1},
                                        {"grno", 21},
                                        {"gnareacd", 1},
                                        {"spreeno", 8}});
    }
    // Record numbers as returned by the inserts; these go in as `recno`, not the plant or specimen
    // number.
    qint64 plain = 0;
    qint64 bought = 0;
};

TEST_F(SpecimenToolbarTest, ButtonsLeaveTheirCodes)
{
    struct Case {
        const char* button;
        const char* caption;
        const char* code;
        bool spree;
    };
    const Case cases[] = {
        {"cmdEvents", "Events", "EVENTS", false},
        {"cmdProfile", "Edit Profile", "PROFIL", false},
        {"cmdNotes", "Notes", "NOTES", false},
        {"cmdPrint", "Print", "PRINTE", false},
        {"cmdAddToSpree", "Add to spree", "SPREE", true},
    };
    for (const Case& c : cases) {
        const ChildResult r = specimen(plain, [&](SpecimenToolbar& t) {
            auto* b = widget<QPushButton>(&t, c.button);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->text(), QString::fromLatin1(c.caption));
            click(&t, c.button);
        });
        EXPECT_EQ(r.values.value("SMNoption").toString(), QString::fromLatin1(c.code)) << c.button;
        EXPECT_EQ(r.values.value("addtospree").toString(), c.spree ? QStringLiteral("Y") : QString())
            << c.button;
    }
    const ChildResult closed = specimen(plain, [](SpecimenToolbar& t) { click(&t, "cmdClose"); });
    // Stricter than the plant toolbar's check: the result must hold no values whatever, not merely
    // lack the code.
    EXPECT_TRUE(closed.values.isEmpty());
    const ChildResult outside = specimen(plain, [this](SpecimenToolbar&) { clickOutside(); });
    EXPECT_TRUE(outside.values.isEmpty());
    EXPECT_TRUE(saved(SpecimenToolbar::kName)) << "its place is kept when it closes";
}

TEST_F(SpecimenToolbarTest, ASpecimenOfASpreeHasNoAddToSpree)
{
    specimen(bought, [](SpecimenToolbar& t) {
        EXPECT_TRUE(widget(&t, "cmdAddToSpree")->isHidden());
        auto* msg = widget<QLineEdit>(&t, "spreeMsg");
        EXPECT_FALSE(msg->isHidden());
        // The stored date 2024-05-21 appears as day/month/year, followed by the venue of the
        // spree's event.
        EXPECT_EQ(msg->text(), "Bought in Spree: 21/05/2024 Chelsea Show");
        EXPECT_TRUE(t.detailsBox()->toPlainText().startsWith("Accession No:- A2\nQuantity:- 1\n"));
        // Records and specimens are counted separately: two rows, and 2 + 1 = 3 from their
        // quantities.
        EXPECT_TRUE(
            t.summaryBox()->toPlainText().startsWith("This plant has 2 specimen records/3 specimens."));
        click(&t, "cmdClose");
    });
    specimen(plain, [](SpecimenToolbar& t) {
        EXPECT_FALSE(widget(&t, "cmdAddToSpree")->isHidden());
        EXPECT_TRUE(widget(&t, "spreeMsg")->isHidden());
        click(&t, "cmdClose");
    });
}

TEST_F(SpecimenToolbarTest, TypingInTheDetailsOnlyShowsTheMessage)
{
    // One message for the typed letter and one for Backspace; the Down key must add none, which
    // the count of 2 below confirms.
    prompter.expectMessage("This data is read only").expectMessage("This data is read only");
    specimen(plain, [&](SpecimenToolbar& t) {
        MemoText* box = t.detailsBox();
        const QString before = box->toPlainText();
        typeText(&t, "fText", "x");
        pressKey(&t, "fText", Qt::Key_Backspace);
        pressKey(&t, "fText", Qt::Key_Down); // moving about is no typing
        EXPECT_EQ(box->toPlainText(), before);
        EXPECT_TRUE(t.isVisible());
        click(&t, "cmdClose");
    });
    ASSERT_EQ(prompter.shown().size(), 2);
    EXPECT_EQ(prompter.last()->text, "This data is read only\n\nUse the buttons (top) to make changes");
    EXPECT_EQ(prompter.last()->title, "Info");
    EXPECT_EQ(prompter.last()->icon, Icon::Information);
}

TEST_F(SpecimenToolbarTest, WebAddressesAreLinksThatOpenOnlyTheWeb)
{
    specimen(plain, [&](SpecimenToolbar& t) {
        MemoText* box = t.detailsBox();
        // Clicks two characters into the first occurrence of the text, so the point falls inside
        // the word and not on its edge. cursorRect() is in viewport coordinates and nothing
        // scrolls here, so the text has to be in view.
        auto clickAt = [box](const QString& text) {
            const int at = box->toPlainText().indexOf(text);
            ASSERT_GE(at, 0) << text.toStdString();
            QTextCursor c(box->document());
            c.setPosition(at + 2);
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(c).center());
        };
        const int at = box->toPlainText().indexOf("www.example.org");
        QTextCursor c(box->document());
        // A text cursor's charFormat() describes the character before it, so one position in is
        // needed to read the first letter of the address.
        c.setPosition(at + 1);
        EXPECT_TRUE(c.charFormat().fontUnderline()) << "shown as a link";
        clickAt("www.example.org");
        clickAt("javascript:alert");
        EXPECT_TRUE(t.isVisible());
        click(&t, "cmdClose");
    });
    ASSERT_EQ(links.opened.size(), 1);
    EXPECT_EQ(links.opened.first().toString(), "http://www.example.org/acer");
}

} // namespace
} // namespace mb::test
