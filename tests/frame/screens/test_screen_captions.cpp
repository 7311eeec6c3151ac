/*
 * Checks how a screen's captions switch between its design language and the rows of the captions
 * table. The fixture first loads the session's flags and captions tables, then CaptionScreen
 * builds controls whose object names match those rows. Each test reads the captions back through
 * the text and option helpers, after a click on FLAG or straight after the screen is built. A row
 * is found by screen, by the dotted path of the containers around the control, and by the
 * control's own name.
 */
#include "ProbeScreen.h"

#include "frame/Session.h"
#include "support/screen/CutTexts.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QTabWidget>

using namespace mb;
using namespace mb::test;

namespace {

// A new QImage of this kind holds uninitialised pixels, so it is filled before it is saved. The
// buffer writes into the local byte array, which is therefore complete once save returns.
QByteArray png(Qt::GlobalColor colour)
{
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// A screen with one control of each place the caption switch knows.
class CaptionScreen : public ProbeScreen {
public:
    // lblName, which the tests also read, is not made here but comes from the base class.
    CaptionScreen(ScreenContext& c, const QString& name) : ProbeScreen(c, name)
    {
        auto* tabs = new QTabWidget(this);
        tabs->setObjectName("pgfMain");
        auto* page = new QWidget;
        page->setObjectName("pgePlants");
        tabs->addTab(page, "Plants");
        add<QLabel>(page, "lblOnPage", "Genus");
        // The frame gets no object name. lblInBox sits one level deeper than lblOnPage, although
        // its row in the table gives the page as its dad.
        auto* box = new QFrame(page);
        add<QLabel>(box, "lblInBox", "Boxed");
        auto* pageGroup = new QGroupBox(page);
        pageGroup->setObjectName("optSort");
        // Both groups hold a button named Option1, so only the dad path can tell their two rows
        // apart.
        add<QRadioButton>(pageGroup, "Option1", "By name");
        auto* group = new QGroupBox(this);
        group->setObjectName("optView");
        add<QRadioButton>(group, "Option1", "List");
        auto* buttons = new QDialogButtonBox(this);
        buttons->setObjectName("cmgButtons");
        add<QPushButton>(buttons, "cmdOk", "OK");
        add<QLabel>(this, "lblBlank", "");
        add<QLabel>(this, "lblVary", "Count");
        // Comes last, with every control in place: the session language test reads switched
        // captions without calling show(), so they must be right once construction ends.
        init();
    }
    // Works for widget types whose constructor takes a text and a parent. The parent owns the
    // result.
    template <class T>
    T* add(QWidget* parent, const QString& name, const QString& text)
    {
        auto* w = new T(text, parent);
        w->setObjectName(name);
        return w;
    }
};

class CaptionsScreenTest : public ProtocolTest {
protected:
    CaptionsScreenTest()
    {
        session.puShowflag = true;
        // These two numbers select the flagno rows inserted below: 1 for the design language, 2
        // for the other one.
        session.eflag = 1;
        session.oflag = 2;
        session.system().insert("flags", {{"flagno", 1}, {"flagstrpic", png(Qt::blue)}});
        session.system().insert("flags", {{"flagno", 2}, {"flagstrpic", png(Qt::red)}});
        for (const char* screen : {"ZK100S36", "ZK100S37"}) {
            // The window title's row has an empty dad and the screen's own name as its label.
            row(screen, "", screen, "Profil");
            row(screen, screen, "lblName", "Nom");
        }
        // A tab's caption is keyed with the tab widget as dad and the page as label, while
        // controls on the page use the path "pgfMain.pgePlants".
        row("ZK100S36", "pgfMain", "pgePlants", "Plantes & Arbres");
        row("ZK100S36", "pgfMain.pgePlants", "lblOnPage", "Genre");
        row("ZK100S36", "pgfMain.pgePlants", "lblInBox", "En boite");
        row("ZK100S36", "pgfMain.pgePlants.optSort", "Option1", "Par nom");
        row("ZK100S36", "optView", "Option1", "Liste & Plan");
        // The rows for cmdOk, lblBlank and lblVary, like the one for lblInBox, make the test
        // meaningful: a caption that stays put does so by rule and not for want of a translation.
        row("ZK100S36", "ZK100S36", "cmdOk", "D'accord");
        row("ZK100S36", "ZK100S36", "lblBlank", "Vide");
        row("ZK100S36", "ZK100S36", "lblVary", "Nombre", true);
    }
    void row(const QString& screen, const QString& dad, const QString& label, const QString& other,
             bool canvary = false)
    {
        session.system().insert("captions", {{"foname", screen},
                                             {"dadname", dad},
                                             {"labelname", label},
                                             {"ocaption", other},
                                             {"canvary", canvary},
                                             {"altlangno", 1}});
    }
    // A widget that is neither a label nor a button gives an empty string.
    static QString text(QWidget* root, const char* name)
    {
        QWidget* w = widget(root, name);
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            return b->text();
        return {};
    }
    // Searches inside the named group, since a search for Option1 from the screen could find
    // either group's button.
    static QString option(QWidget* root, const char* group)
    {
        return widget(root, group)->findChild<QRadioButton*>("Option1")->text();
    }
};

} // namespace

TEST_F(CaptionsScreenTest, TheFlagSwitchesThatScreenOnlyAndBack)
{
    CaptionScreen a(context, "ZK100S36");
    CaptionScreen b(context, "ZK100S37");
    a.show();
    b.show();
    QLabel* flag = widget<QLabel>(&a, "FLAG");
    ASSERT_TRUE(flag);
    EXPECT_TRUE(flag->isVisible());
    EXPECT_EQ(flag->property("flagno").toInt(), 1) << "English shows the English flag";

    click(&a, "FLAG");
    EXPECT_TRUE(a.altlang());
    EXPECT_EQ(flag->property("flagno").toInt(), 2);
    EXPECT_EQ(a.windowTitle(), "Profil");
    EXPECT_EQ(text(&a, "lblName"), "Nom");
    // Tabs and buttons read a lone "&" as an access key's mark, so the stored "Plantes & Arbres"
    // must arrive doubled to show one.
    EXPECT_EQ(widget<QTabWidget>(&a, "pgfMain")->tabText(0), "Plantes && Arbres");
    EXPECT_EQ(text(&a, "lblOnPage"), "Genre");
    EXPECT_EQ(option(&a, "optSort"), "Par nom") << "a page's group is keyed with frame, page and group";
    EXPECT_EQ(option(&a, "optView"), "Liste && Plan")
        << "a group on the screen is keyed by its own name, and its caption shows as given";
    EXPECT_EQ(misreadCaptions(a), QStringList());
    EXPECT_EQ(text(&a, "lblInBox"), "Boxed") << "inside a container nothing is switched";
    EXPECT_EQ(text(&a, "cmdOk"), "OK") << "a command group's buttons keep their captions";
    EXPECT_EQ(text(&a, "lblBlank"), "") << "an empty design caption is never switched";
    EXPECT_EQ(text(&a, "lblVary"), "Count");

    EXPECT_EQ(text(&b, "lblName"), "Name") << "the other screen keeps its language";
    EXPECT_FALSE(b.altlang());
    // The click changes the screen's own language and leaves the session's setting as it was.
    EXPECT_FALSE(session.PA_altlang);

    // The screen sets captions itself at run time.
    widget<QLabel>(&a, "lblName")->setText("Changed");
    // The two labels part ways on the switch back: lblName loses "Changed" and returns to its
    // design caption, while lblVary, whose row has canvary set, keeps "12 plants".
    widget<QLabel>(&a, "lblVary")->setText("12 plants");
    click(&a, "FLAG");
    EXPECT_FALSE(a.altlang());
    EXPECT_EQ(a.windowTitle(), "ZK100S36");
    EXPECT_EQ(text(&a, "lblName"), "Name");
    EXPECT_EQ(text(&a, "lblOnPage"), "Genus");
    EXPECT_EQ(option(&a, "optSort"), "By name");
    EXPECT_EQ(option(&a, "optView"), "List");
    EXPECT_EQ(widget<QTabWidget>(&a, "pgfMain")->tabText(0), "Plants");
    EXPECT_EQ(text(&a, "lblVary"), "12 plants") << "a canvary caption stays as the screen set it";
    a.close();
    b.close();
}

TEST_F(CaptionsScreenTest, TheSessionLanguageChoosesHowAScreenOpensWhileFlagsAreShown)
{
    // Set before the screen is built, because the language is chosen as it opens.
    session.PA_altlang = true;
    {
        CaptionScreen a(context, "ZK100S36");
        EXPECT_TRUE(a.altlang());
        EXPECT_EQ(text(&a, "lblName"), "Nom");
        EXPECT_EQ(widget(&a, "FLAG")->property("flagno").toInt(), 2);
    }
    struct Case {
        const char* what;
        bool show;
        int oflag;
    };
    // PA_altlang is still true here, so either condition alone, no other flag or hidden flags,
    // must be enough to open the screen in its design language.
    for (const Case& c : {Case{"no other flag", true, 0}, Case{"flags hidden", false, 2}}) {
        SCOPED_TRACE(c.what);
        session.puShowflag = c.show;
        session.oflag = c.oflag;
        CaptionScreen a(context, "ZK100S36");
        // A child of a window not yet shown is never visible, so without this call the check on
        // FLAG would pass whatever the session said.
        a.show();
        EXPECT_FALSE(widget(&a, "FLAG")->isVisible());
        EXPECT_EQ(text(&a, "lblName"), "Name");
        a.close();
    }
}
