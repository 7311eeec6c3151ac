/*
 * Tests how screen captions are switched to another language and back. captionKey builds a
 * fixed-width key, readCaption uses it to find the translation and keeps the caption it replaces
 * in a CaptionMemory, and resetCaption returns that kept caption. The memory belongs to the caller
 * and links the two calls, so a reset before any read has nothing to restore.
 */
#include "frame/Captions.h"

#include "platform/db/Database.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

// Every test gets a new database file in its own temporary folder, so record numbers start afresh.
class CaptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.create = true});
    }
    void caption(const QString& screen, const QString& dad, const QString& label, const QString& en,
                 const QString& other, bool canvary = false)
    {
        db->insert("captions", {{"foname", screen},
                                {"dadname", dad},
                                {"labelname", label},
                                {"ecaption", en},
                                {"ocaption", other},
                                {"canvary", canvary},
                                {"altlangno", 1}});
    }
    // Declared before db so that it is destroyed after it: the database closes before its folder
    // goes.
    test::TempFolder tmp;
    std::unique_ptr<db::Database> db;
    CaptionMemory memory;
};

} // namespace

TEST(CaptionKey, PadsCutsAndFoldsLikeTheDeliveredRows)
{
    // The key is 8 + 40 + 15 = 63 characters: screen, container and label, in upper case and
    // padded with blanks. Blanks around the label are trimmed before padding.
    const QString k = captionKey("zk604s01", "zk604s01", " cmdClose ");
    EXPECT_EQ(k.size(), 63);
    EXPECT_EQ(k, QString("ZK604S01").leftJustified(8) + QString("ZK604S01").leftJustified(40) +
                     QString("CMDCLOSE").leftJustified(15));
    // This path has 56 characters. The key keeps the last 40 and loses the first 16, as the end is
    // what tells nested controls apart.
    const QString longPath = "PageFrameWithAVeryLongName.PageNumberOne.optgroupChoices";
    ASSERT_GT(longPath.size(), 40);
    EXPECT_EQ(captionKey("ZK100S36", longPath, "Option1").mid(8, 40), longPath.right(40).toUpper());
}

TEST_F(CaptionsTest, SwitchingThereAndBackRestoresTheKeptCaption)
{
    caption("ZK100S36", "ZK100S36", "lblName", "Name", "Nom");
    caption("ZK100S36", "ZK100S36", "lblEmpty", "Empty", "");
    caption("ZK100S36", "ZK100S36", "lblVary", "Vary", "Varie", true);
    const QString name = captionKey("ZK100S36", "ZK100S36", "LBLNAME");
    const QString empty = captionKey("ZK100S36", "ZK100S36", "lblEmpty");
    const QString vary = captionKey("ZK100S36", "ZK100S36", "lblVary");
    const QString none = captionKey("ZK100S36", "ZK100S36", "lblNone");

    EXPECT_EQ(resetCaption(memory, name, "Name"), "Name") << "never switched: nothing kept";

    EXPECT_EQ(readCaption(*db, memory, name, "Name"), "Nom");
    EXPECT_EQ(readCaption(*db, memory, empty, "Empty"), "Empty") << "an empty translation keeps the English";
    // A row marked canvary leaves the caption as it was given, although a translation exists.
    EXPECT_EQ(readCaption(*db, memory, vary, "Vary"), "Vary");
    EXPECT_EQ(readCaption(*db, memory, none, "None"), "None");
    EXPECT_TRUE(memory.rows[name].gotcaption);
    EXPECT_TRUE(memory.rows[vary].canvary);
    // A label without a row is remembered too, with gotcaption false, so its caption can still be
    // restored.
    EXPECT_FALSE(memory.rows[none].gotcaption);

    // The screen changed two captions at run time.
    EXPECT_EQ(resetCaption(memory, name, "Nom"), "Name");
    EXPECT_EQ(resetCaption(memory, none, "Changed"), "None")
        << "the caption kept at the first switch comes back";
    // A canvary caption is not restored: what the screen set at run time stands.
    EXPECT_EQ(resetCaption(memory, vary, "Set by the screen"), "Set by the screen");

    // A second switch keeps the first kept caption.
    readCaption(*db, memory, none, "Changed again");
    // Had the second read overwritten the kept caption, a later reset would bring back run-time
    // text in place of the original.
    EXPECT_EQ(memory.rows[none].oecaption, "None");
}

TEST_F(CaptionsTest, AnEmptyDesignCaptionIsNeverTranslated)
{
    caption("ZK100S36", "ZK100S36", "lblBlank", "", "Vide");
    const QString key = captionKey("ZK100S36", "ZK100S36", "lblBlank");
    EXPECT_EQ(readCaption(*db, memory, key, ""), "");
    // Tested with contains, because rows[key] would itself add an entry.
    EXPECT_FALSE(memory.rows.contains(key));
}

TEST_F(CaptionsTest, DeletedRowsAndOtherScreensDoNotApply)
{
    caption("ZK100S37", "ZK100S37", "lblName", "Name", "Nom");
    caption("ZK100S36", "ZK100S36", "lblName", "Name", "Nom");
    // Record 2 is the row of ZK100S36, the second one inserted. The row still live belongs to
    // another screen, so the caption stays in English.
    db->markDeleted("captions", 2);
    EXPECT_EQ(readCaption(*db, memory, captionKey("ZK100S36", "ZK100S36", "lblName"), "Name"), "Name");
}

TEST_F(CaptionsTest, FlagsAndLanguageRows)
{
    EXPECT_TRUE(flagPicture(*db, 0).isEmpty());
    db->insert("flags", {{"flagno", 3}, {"flagstrpic", QByteArray("\x89PNG", 4)}});
    EXPECT_EQ(flagPicture(*db, 3), QByteArray("\x89PNG", 4));
    // A flag number without a row gives an empty picture, just as 0 does, and a language without a
    // row gives a result that tests false.
    EXPECT_TRUE(flagPicture(*db, 4).isEmpty());
    db->insert("language", {{"altlangno", 2}, {"olangname", "Nederlands"}, {"pendingmsg", "Te vertalen"}});
    EXPECT_EQ(findLanguage(*db, 2)->olangname, "Nederlands");
    EXPECT_FALSE(findLanguage(*db, 1));
}
