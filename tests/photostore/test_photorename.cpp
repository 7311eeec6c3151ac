/*
 * Checks how a photo file gets a new name: tools tidy the typed text, a rename step refuses bad
 * names or changes the file on disk, and a lookup finds the name of the plant linked to a picture.
 * The disk tests run in a temporary folder and script each expected message before the call that
 * raises it. A refused rename returns an empty string, a successful one the new name without its
 * extension.
 */
#include "photostore/PhotoRename.h"

#include "Support.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::photostore;
using mb::test::OpenedFolders;
using mb::test::TempFolder;

// Each tool gets the typed text, the original name and the plant name, and the row shows which of
// them it uses. Original and ReplaceWithPlant ignore the typed text. AppendPlant puts one blank
// before the plant, but adds none after "bed ", which already ends in one. Proper capitalises
// after a blank but not after a dash, hence "Old Rose-bed".
TEST(PhotoRename, NameToolsTidyTheNewName)
{
    const struct {
        NameTool tool;
        const char* typed;
        const char* result;
    } cases[] = {
        {NameTool::Original, "anything", "IMG_0001"},
        {NameTool::RemoveQuotes, " it's `x` ", "its x"},
        {NameTool::RemoveDoubleQuotes, "say \"hi\"", "say hi"},
        {NameTool::RemoveDashes, "a-b-c", "abc"},
        {NameTool::RemoveSpaces, " a b c ", "abc"},
        {NameTool::SpacesToDashes, "rose bed", "rose-bed"},
        {NameTool::DashesToSpaces, "rose-bed", "rose bed"},
        {NameTool::SpacesToUnderscores, "rose bed", "rose_bed"},
        {NameTool::UnderscoresToSpaces, "rose_bed", "rose bed"},
        {NameTool::Proper, "old ROSE-bed", "Old Rose-bed"},
        {NameTool::ReplaceWithPlant, "x", "Rosa 'Peace'"},
        {NameTool::AppendPlant, "", " Rosa 'Peace'"},
        {NameTool::AppendPlant, "bed ", "bed Rosa 'Peace'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(applyNameTool(c.tool, c.typed, "IMG_0001", "Rosa 'Peace'"), c.result);
    }
    // Blanks at the ends are not counted but inner ones are: "Rose Garden" is 4 + 1 + 6 = 11.
    EXPECT_EQ(nameCountText("  Rose Garden "), "     11 characters");
    EXPECT_EQ(nameCountText(" Rosa 'Peace'"), "     12 characters");
    // The split is at the last dot, so earlier dots stay in the stem.
    EXPECT_EQ(splitFileName("a.b.jpg").stem, "a.b");
    EXPECT_EQ(splitFileName("a.b.jpg").ext, "jpg");
}

TEST(PhotoRename, RenamesInPlaceAfterItsChecks)
{
    TempFolder tmp;
    const QString folder = tmp.mkdir("photos");
    tmp.write("photos/IMG_0001.JPG", "x");
    tmp.write("photos/rose.jpg", "x");
    tmp.write("photos/tulip.jpg", "x");
    tmp.write("photos/secret.jpg", "x");
    ScriptedPrompter p;
    // The messages stand in the order of the eight refused calls below; moving a call means moving
    // its message too.
    p.expectMessage("New file name is required")
        .expectMessage("New file name is too long\n\nMust not exceed 100 characters")
        .expectMessage("File name has not been edited")
        .expectMessage("A File with this name already exists in this folder")
        .expectMessage("A file name cannot contain")
        .expectMessage("A file name cannot contain")
        .expectMessage("A file name cannot contain")
        .expectMessage("File Rename was unsuccessful");
    EXPECT_EQ(renamePhotoFile(p, folder, "IMG_0001", "JPG", "   "), "");
    // One character over the limit; the name of exactly 100 further down is accepted.
    EXPECT_EQ(renamePhotoFile(p, folder, "IMG_0001", "JPG", QString(101, 'a')), "");
    EXPECT_EQ(renamePhotoFile(p, folder, "rose", "jpg", "rose"), "");
    EXPECT_EQ(renamePhotoFile(p, folder, "rose", "jpg", "tulip"), "");
    // These three names would leave the folder: through the parent, into a subfolder and by a
    // drive letter. The file must still be in its place afterwards.
    EXPECT_EQ(renamePhotoFile(p, folder, "secret", "jpg", "../secret"), "");
    EXPECT_EQ(renamePhotoFile(p, folder, "secret", "jpg", "sub/secret"), "");
    EXPECT_EQ(renamePhotoFile(p, folder, "secret", "jpg", "C:secret"), "");
    // The name itself is acceptable, so the failure comes from the source file that does not
    // exist.
    EXPECT_EQ(renamePhotoFile(p, folder, "gone", "jpg", "here"), "");
    EXPECT_TRUE(QFileInfo::exists(folder + "/secret.jpg"));

    // The extension keeps its letters; blanks around the name go.
    EXPECT_EQ(renamePhotoFile(p, folder, "IMG_0001", "JPG", "  Rose Garden "), "Rose Garden");
    EXPECT_TRUE(QFileInfo::exists(folder + "/Rose Garden.JPG"));
    EXPECT_EQ(renamePhotoFile(p, folder, "rose", "jpg", QString(100, 'r')), QString(100, 'r'));
    EXPECT_TRUE(p.failures().isEmpty()) << p.failures().join('\n').toStdString();
}

// A plain "does the target exist" check is not enough here: where the file system ignores case,
// the new spelling finds the file being renamed, and where it does not, it may find a different
// file that must survive.
TEST(PhotoRename, ALetterCaseChangeRenamesTheFileItselfAndNeverAnother)
{
    TempFolder tmp;
    const QString folder = tmp.mkdir("photos");
    tmp.write("photos/rose.jpg", "mine");
    ScriptedPrompter p;
    EXPECT_EQ(renamePhotoFile(p, folder, "rose", "jpg", "Rose"), "Rose");
    EXPECT_EQ(test::fileBytes(folder + "/Rose.jpg"), "mine");
    // Holds only where the file system tells case apart; elsewhere the old spelling would still
    // find the renamed file.
    EXPECT_FALSE(QFileInfo::exists(folder + "/rose.jpg"));

    // On a file system that tells case apart the other spelling is another file.
    tmp.write("photos/tulip.jpg", "tulip");
    tmp.write("photos/Tulip.jpg", "other");
    p.expectMessage("A File with this name already exists in this folder");
    EXPECT_EQ(renamePhotoFile(p, folder, "tulip", "jpg", "Tulip"), "");
    EXPECT_EQ(test::fileBytes(folder + "/Tulip.jpg"), "other");
    EXPECT_EQ(test::fileBytes(folder + "/tulip.jpg"), "tulip");
    EXPECT_TRUE(p.failures().isEmpty()) << p.failures().join('\n').toStdString();
}

TEST(PhotoRename, TheLinkedPlantIsTheFirstThatStillExists)
{
    OpenedFolders f;
    f.open();
    f.add("plants", {{"plantno", 20}, {"genuscd", 1}, {"genus", "Rosa"}, {"species", "canina"}});
    // This link comes first but has no row in plants, so the lookup must pass over it and go on to
    // plant 20.
    f.add("plantpic", {{"plantno", 10}, {"picno", 5}}); // plant 10 is gone
    f.add("plantpic", {{"plantno", 20}, {"picno", 5}});
    EXPECT_EQ(linkedPlantName(f.s, 5), "Rosa canina");
    // A picture without links and picture number 0 both give an empty name.
    EXPECT_EQ(linkedPlantName(f.s, 6), "");
    EXPECT_EQ(linkedPlantName(f.s, 0), "");
}
