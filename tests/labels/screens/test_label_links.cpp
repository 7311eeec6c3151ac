/*
 * Checks that addresses in the label screens' text boxes are followed by Ctrl+click and end up at
 * the link opener. The fixture registers the screens with a recording opener, so a followed
 * address is noted and no browser starts. Each test puts text into a box, clicks at a character
 * position inside an address, closes the screen, and then compares the recorded addresses.
 */
#include "frame/screens/LinkTextBox.h"
#include "labels/screens/LabelsScreenTest.h"
#include "labels/screens/SendPlantScreen.h"
#include "platform/launch/Launcher.h"
#include "platform/links/Links.h"

using namespace mb;
using namespace mb::test;

namespace {

// The label text boxes follow their web and mail addresses with Ctrl+click,
// through the links layer, and stay editable.
struct LabelLinks : LabelsScreenTest {
    RecordingLinkOpener links;
    RecordingLauncher launcher;

    // The base constructor has already registered these label screens without a link opener.
    // Registering them again under the same names has to replace those factories, or the recorder
    // would stay empty.
    LabelLinks()
    {
        using labels::LabelPickerScreen;
        for (const auto kind : {LabelPickerScreen::Kind::LabelData, LabelPickerScreen::Kind::Colour,
                                LabelPickerScreen::Kind::Previous})
            opener.runReal(LabelPickerScreen::nameOf(kind), LabelPickerScreen::factory(kind, &links));
        opener.runReal("ZK100S67",
                       labels::LabelPrintScreen::factory(labels::LabelPrintScreen::Printer::Tape, &links));
        opener.runReal("ZK100S79",
                       labels::LabelPrintScreen::factory(labels::LabelPrintScreen::Printer::Small, &links));
        opener.runReal(labels::SendPlantScreen::kName,
                       labels::SendPlantScreen::factory(&launcher, nullptr, &links));
    }
    // Turns a character position into a point through the cursor rectangle. The extra pixel to the
    // right puts the click on the character after the position, not on the boundary. The click
    // goes to the viewport, which is the widget that receives mouse events in a scrolling text
    // box.
    static void ctrlClick(QPlainTextEdit* box, int position)
    {
        QTextCursor c(box->document());
        c.setPosition(position);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          box->cursorRect(c).center() + QPoint(1, 0));
    }
};

TEST_F(LabelLinks, TheTypedAddressIsFollowedAndTheTextStaysAsTyped)
{
    const struct {
        const char* screen;
        const char* box;
    } cases[] = {{"ZK648S05", "Labeldata"},
                 {"ZK648S06", "Colour"},
                 {"ZK648S07", "Labeldata"},
                 {"ZK100S67", "Labeldata"},
                 {"ZK100S79", "Labeldata"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // The recorder is shared by the five screens, so it is emptied to let the count of one
        // hold for each.
        links.opened.clear();
        open(QString::fromLatin1(c.screen), {{"plantno", 7}}, [&](Screen& s) {
            auto* box = widget<QPlainTextEdit>(&s, QString::fromLatin1(c.box));
            ASSERT_NE(qobject_cast<LinkTextBox*>(box), nullptr);
            box->clear();
            typeText(&s, QString::fromLatin1(c.box), "Red www.rosa.example");
            // "Red " takes positions 0 to 3 and the address starts at 4, so 8 is the r of rosa.
            ctrlClick(box, 8);
            EXPECT_EQ(box->toPlainText(), "Red www.rosa.example");
            s.close();
        });
        ASSERT_EQ(links.opened.size(), 1);
        EXPECT_EQ(links.opened.first(), QUrl("http://www.rosa.example"));
    }
}

TEST_F(LabelLinks, TheSentPlantsNotesFollowOnlyWebAndMailAddresses)
{
    // Written before the screen opens, because the notes box is read-only and shows what is
    // stored.
    db().update("plants", get("SELECT recno FROM plants WHERE plantno = 7").toLongLong(),
                {{"pknowledg", "file:///etc/passwd or mailto:kew@example.org"}});
    open(labels::SendPlantScreen::kName, {}, [&](Screen& s) {
        auto* notes = widget<QPlainTextEdit>(&s, "Pknowledg");
        ASSERT_NE(qobject_cast<LinkTextBox*>(notes), nullptr);
        EXPECT_TRUE(notes->isReadOnly());
        // Position 3 lies in the file address and must have no effect. The mail address begins at
        // 22, so 25 falls within "mailto".
        ctrlClick(notes, 3);
        ctrlClick(notes, 25);
        // The photo's description follows its addresses the same way.
        auto* description = widget<QPlainTextEdit>(&s, "PhotoDesc");
        ASSERT_NE(qobject_cast<LinkTextBox*>(description), nullptr);
        EXPECT_TRUE(description->isReadOnly());
        description->setPlainText("Grown at https://kew.example/roses");
        // The address starts at position 9, so 12 is inside "https".
        ctrlClick(description, 12);
        s.close();
    });
    ASSERT_EQ(links.opened.size(), 2);
    EXPECT_EQ(links.opened.first(), QUrl("mailto:kew@example.org"));
    EXPECT_EQ(links.opened.last(), QUrl("https://kew.example/roses"));
    // The file address was not passed to the launcher either, so it was dropped and not rerouted.
    EXPECT_TRUE(launcher.calls.isEmpty());
}

} // namespace
