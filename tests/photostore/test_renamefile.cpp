/*
 * Checks the repair of file names with blanks around the name part, such as "Rose .jpg". The user
 * is asked first, and the call returns the full path of the usable file, or an empty string when
 * the file cannot be used. A name that needs no repair comes back unchanged, and a file already
 * holding the repaired name is left alone.
 */
#include "photostore/RenameFile.h"

#include "Support.h"

#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::photostore;
using mb::test::TempFolder;

// Each row has its own folder, since several of them would produce the same Rose.jpg and an
// earlier result would count as a name already taken.
TEST(RenameFile, TakesTheBlanksOffTheNamePartWhenTheUserAgrees)
{
    const struct {
        const char* what;
        QString name;     // the file to repair
        QString existing; // another file already there; empty for none
        Answer answer;    // to the confirmation; Cancel: no question expected
        QString result;   // new name, empty when nothing is renamed
        QString prompt;   // a text the prompt holds
    } cases[] = {
        {"a blank before the extension", "Rose .jpg", "", Answer::Yes, "Rose.jpg", "     New Name= "},
        {"blanks on both sides", "  Rose  .jpg", "", Answer::Yes, "Rose.jpg", "Rename and use this file?"},
        {"the user says No", "Rose .jpg", "", Answer::No, "", "Rename and use this file?"},
        {"the repaired name is taken", "Rose .jpg", "Rose.jpg", Answer::Cancel, "",
         "A Disc File with this name WITHOUT THE SPACE already exists on your computer"},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        const QString file = tmp.write(c.name, "photo");
        if (!c.existing.isEmpty())
            tmp.write(c.existing, "other");
        ScriptedPrompter p;
        // Cancel is only a marker in the table: the repaired name is taken, so a message is
        // expected and no question is put.
        if (c.answer == Answer::Cancel)
            p.expectMessage(c.prompt);
        else
            p.answer(c.answer, c.prompt);
        const QString got = renameFile(p, file);
        // The result is a full path, so the bare name of the row is joined to the folder before
        // comparing.
        EXPECT_EQ(got, c.result.isEmpty() ? QString() : tmp.file(c.result)) << c.what;
        EXPECT_TRUE(p.verifyDone()) << c.what;
        // An empty result must leave the old file where it was; a rename must leave nothing under
        // the old name.
        EXPECT_EQ(QFileInfo::exists(file), c.result.isEmpty())
            << c.what << ": the old name stays only when refused";
        if (!c.existing.isEmpty()) {
            EXPECT_EQ(test::fileBytes(tmp.file(c.existing)), "other") << "never overwritten";
        }
        // Stops the test here if nothing was prompted, because the next check dereferences the
        // pointer.
        ASSERT_NE(p.last(), nullptr);
        // Both texts name the file as it would be, without the space.
        EXPECT_TRUE(p.last()->text.startsWith("Filename: " + tmp.file("Rose.jpg") +
                                              "\nCannot use this file\n\nReason:\n"))
            << c.what;
    }
}

TEST(RenameFile, GivesUpQuietlyOrWithTheNoticeOfAMissingFile)
{
    TempFolder tmp;
    ScriptedPrompter p;
    // With messages barred, a prompt from either of the two calls below would show up in
    // failures().
    p.setMessagesAllowed(false);
    EXPECT_EQ(renameFile(p, tmp.write("README ", "x")), "") << "no extension, no message";
    const QString fine = tmp.write("Rose.jpg", "x");
    EXPECT_EQ(renameFile(p, fine), fine) << "nothing to repair";
    EXPECT_TRUE(p.failures().isEmpty());

    // A fresh prompter, because the first one bars the very message this case needs.
    ScriptedPrompter q;
    q.expectMessage("File cannot be located - not Renamed and fixed");
    EXPECT_EQ(renameFile(q, tmp.file("Gone .jpg")), "");
    EXPECT_TRUE(q.verifyDone());
    EXPECT_EQ(q.last()->title, "Warning");
}
