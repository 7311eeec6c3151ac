/*
 * Checks the screen that edits the notes of a photo set, and the save function called directly,
 * each against a single photoset row numbered 4. The screen tests type into the notes box, close
 * in different ways and then compare the stored notes with the "Old notes" they began with.
 */
#include "photostore/screens/PhotoScreenFixture.h"
#include "plantphotos/screens/PhotoSetScreen.h"

#include <QPlainTextEdit>

using namespace mb;
using namespace mb::test;

namespace {

struct PhotoSets : PhotoScreenTest {
    PhotoSets()
    {
        // The id is stored with a space at each end, so the title box showing "Summer" proves that
        // it is trimmed for display.
        f.add("photoset",
              {{"photosetno", 4}, {"photosetid", " Summer "}, {"photosetde", "Old notes"}, {"settype", "P"}});
        opener.runReal(PhotoSetScreen::kName, PhotoSetScreen::factory());
    }
    QString notes() const { return get("SELECT photosetde FROM photoset WHERE photosetno = 4").toString(); }
    // Sends the keys to the notes box itself, so a tab in the text arrives as a key press and has
    // to end up in the notes, not move the focus.
    static void type(Screen& s, const QString& text)
    {
        auto* box = find<QPlainTextEdit>(s, "photosetDE");
        box->setFocus();
        QTest::keyClicks(box, text);
    }
};

TEST_F(PhotoSets, SaveChangesAppearsWithTypingAndStoresTheNotes)
{
    run<PhotoSetContract>({4}, [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "ZK100S24 -Details of a Photo Set or TALK set");
        EXPECT_EQ(find<QLineEdit>(s, "photosetID")->text(), "Summer");
        EXPECT_EQ(find<QPlainTextEdit>(s, "photosetDE")->toPlainText(), "Old notes");
        EXPECT_FALSE(find(s, "cmdSave")->isVisible());
        // Clearing the box counts as a change too, so the save button appears before any key is
        // typed.
        find<QPlainTextEdit>(s, "photosetDE")->clear();
        EXPECT_TRUE(find(s, "cmdSave")->isVisible());
        type(s, "A\tB");
        click(&s, "cmdSave");
    });
    EXPECT_EQ(notes(), "A\tB");
}

TEST_F(PhotoSets, UnsavedNotesAreAskedAboutUnlessTheQuitChainCloses)
{
    run<PhotoSetContract>({4}, [&](Screen& s) {
        type(s, "x");
        prompter.answer(Answer::No, "Your changes have not been saved");
        click(&s, "cmdClose");
        EXPECT_TRUE(s.isVisible());
        EXPECT_TRUE(find<QPlainTextEdit>(s, "photosetDE")->toPlainText().contains("x"));
        prompter.answer(Answer::Yes, "Do you wish to continue (changes will not be saved)");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(notes(), "Old notes");

    // A fresh run, which starts again from the stored notes because the first one discarded its
    // change.
    const auto quit = run<PhotoSetContract>({4}, [&](Screen& s) {
        type(s, "y");
        click(&s, "cmdClose", Qt::RightButton); // no question
    });
    EXPECT_EQ(quit.chain, QuitChain::program);
    EXPECT_EQ(notes(), "Old notes");
}

TEST(PhotoSetsReadOnly, SavingIsRefused)
{
    OpenedFolders f;
    f.add("photoset", {{"photosetno", 4}, {"photosetid", "Summer"}, {"photosetde", "Old"}});
    // Read before the databases are closed, since the save function finds its row by recno.
    const qint64 recno = f.db().scalar("SELECT recno FROM photoset").toLongLong();
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    TestPrompter p;
    p.expectMessage("This database is READ ONLY");
    EXPECT_FALSE(plantphotos::savePhotoSetNotes(f.s, p, recno, "New"));
    EXPECT_EQ(f.db().scalar("SELECT photosetde FROM photoset").toString(), "Old");
}

} // namespace
