/*
 * Checks help texts and balloons against a new SQLite database built for each help test. Rows put
 * into the messages table are found by code, changed by the save functions and read back with
 * plain SQL, so the stored result is checked and not just the returned one. A language row is
 * matched to a message through altlangno, and that match decides whether editing is allowed.
 * Balloon placement is pure geometry and runs without a database.
 */
#include "frame/Balloons.h"
#include "frame/HelpTexts.h"

#include "platform/db/Database.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

// Each test gets its own database file, so no rows carry over. db is declared after tmp and is
// therefore destroyed first, while the folder object still exists.
class HelpTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.create = true});
    }
    void message(const QString& code, const QString& en, const QString& other, int altlangno = 7)
    {
        db->insert("messages",
                   {{"callcode", code}, {"mesage", en}, {"omesage", other}, {"altlangno", altlangno}});
    }
    QVariantList texts(const QString& code) const
    {
        // value(0) gives an empty list when no row matches, so a missing code fails the comparison
        // instead of indexing past the end.
        return db->rows("SELECT mesage, omesage FROM messages WHERE callcode = ?", {code}).value(0);
    }
    test::TempFolder tmp;
    std::unique_ptr<db::Database> db;
};

} // namespace

TEST_F(HelpTextsTest, CodesAreFoundWholeOnly)
{
    message("ZK604S0101", "Plants help", "Aide");
    EXPECT_EQ(help::findMessage(*db, "ZK604S0101")->mesage, "Plants help");
    // Trailing blanks in the code asked for do not matter, but a code made of blanks alone finds
    // nothing.
    EXPECT_EQ(help::findMessage(*db, "ZK604S0101   ")->omesage, "Aide");
    EXPECT_FALSE(help::findMessage(*db, "ZK604S01")) << "a screen name is not one of its help codes";
    EXPECT_FALSE(help::findMessage(*db, "          "));
}

TEST_F(HelpTextsTest, EditingNeedsDeveloperModeAKnownLanguageAndAWritableFolder)
{
    EXPECT_FALSE(help::messagesLanguage(*db).hasMessages);
    EXPECT_FALSE(help::messagesLanguage(*db).editable(*db, true)) << "no rows: nothing names the language";

    message("ZK604S0102", "b", "", 7);
    message("ZK604S0101", "a", "", 9); // first in key order
    db->insert("language", {{"altlangno", 7}, {"olangname", "French"}, {"pendingmsg", "A traduire"}});
    // The language number comes from the first row in key order, not the first inserted:
    // ZK604S0101 was added second, yet its 9 wins over 7. The language table knows just 7 at this
    // point, so no language is found and editing stays off.
    help::TextLanguage l = help::messagesLanguage(*db);
    EXPECT_EQ(l.altlangno, 9);
    EXPECT_FALSE(l.language);
    EXPECT_FALSE(l.editable(*db, true));

    db->insert("language", {{"altlangno", 9}, {"olangname", "Dutch"}, {"pendingmsg", "Te vertalen"}});
    l = help::messagesLanguage(*db);
    EXPECT_EQ(l.pendingmsg(), "Te vertalen");
    EXPECT_TRUE(l.editable(*db, true));
    EXPECT_FALSE(l.editable(*db, false));

    // The writable connection is closed before the same file is opened read-only. Rows and
    // language are still complete, so only the read-only opening can turn editing off.
    db.reset();
    auto ro = db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.readOnly = true});
    EXPECT_FALSE(help::messagesLanguage(*ro).editable(*ro, true));
}

TEST_F(HelpTextsTest, DeveloperSavesOweTheOtherLanguage)
{
    struct Case {
        const char* what;
        const char* en;
        const char* other;
        bool altlang;
        const char* wantEn;
        const char* wantOther;
    };
    // Saving English keeps a real translation but replaces an empty or blank one with the pending
    // text. Saving the other language keeps written English, and an empty English text becomes
    // "Translation pending".
    const Case cases[] = {
        {"English, no translation", "old", "", false, "new", "A traduire"},
        {"English, blank translation", "old", "   ", false, "new", "A traduire"},
        {"English, translated", "old", "vieux", false, "new", "vieux"},
        {"other, no English", "", "vieux", true, "Translation pending", "new"},
        {"other, English written", "old", "vieux", true, "old", "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from one row under the code, since texts() reads just the first match.
        db->exec("DELETE FROM messages");
        message("ZK604S0101", c.en, c.other);
        EXPECT_EQ(help::saveText(*db, "ZK604S0101", "new", c.altlang, "A traduire"), help::SaveResult::Saved);
        EXPECT_EQ(texts("ZK604S0101"), (QVariantList{c.wantEn, c.wantOther}));
    }
    EXPECT_EQ(help::saveText(*db, "ZK999S0101", "x", false, "p"), help::SaveResult::NotFound);
}

TEST_F(HelpTextsTest, TranslationsAreTrimmedAndNeverBlank)
{
    message("ZK604S0101", "Help", "old");
    // The text is trimmed before it is judged: blanks and a line break count as Empty, and the
    // stored "old" stays.
    EXPECT_EQ(help::saveTranslation(*db, "ZK604S0101", "  \n "), help::SaveResult::Empty);
    EXPECT_EQ(texts("ZK604S0101").value(1), "old");
    EXPECT_EQ(help::saveTranslation(*db, "ZK604S0101", "  Aide  \n"), help::SaveResult::Saved);
    EXPECT_EQ(texts("ZK604S0101").value(1), "Aide");
    EXPECT_EQ(help::saveTranslation(*db, "ZK604S0199", "Aide"), help::SaveResult::NotFound);

    const qint64 recno = help::createMessage(*db, "ZK100S2301", 7);
    EXPECT_GT(recno, 0);
    EXPECT_EQ(help::findMessage(*db, "ZK100S2301")->mesage, "");
    // The heading drops the last two characters of the code: ZK604S0101 becomes ZK604S01.
    EXPECT_EQ(help::printHeading("ZK604S0101"), "Help Content for screen:-ZK604S01");
}

TEST_F(HelpTextsTest, BalloonTextsFollowTheLanguageWithoutFallBack)
{
    message("BLBALLOONS", "  Switch balloons  ", "");
    EXPECT_EQ(balloon::balloonText(*db, "BLBALLOONS", false), "Switch balloons");
    EXPECT_EQ(balloon::balloonText(*db, "BLBALLOONS", true), "");
    EXPECT_EQ(balloon::balloonText(*db, "BLOPTIONS", false), "Help message not found");
}

// The code names the balloon corner that points at the control. For BR the corner sits at the
// control's top left: x = 100 - 150 = -50, y = 200 - 60 = 140. BLL and TLL line up with the left
// edge at 100 instead of the right edge, and TRT starts at the top, 200, instead of the bottom.
// Unknown and lower-case codes go to the bottom right corner, 140, 220.
TEST(BalloonPlacement, EachCodePutsThePointerAtTheControl)
{
    // The edges are position plus size; QRect::right() and bottom() would give 139 and 219.
    const QRect control(100, 200, 40, 20); // right edge 140, bottom 220
    const QSize size(150, 60);
    using P = balloon::Pointer;
    struct Case {
        const char* code;
        QPoint at;
        P pointer;
        bool low;
    };
    const Case cases[] = {
        {"BR", {-50, 140}, P::BottomRight, true}, {"BL", {140, 140}, P::BottomLeft, true},
        {"BLL", {100, 140}, P::BottomLeft, true}, {"TR", {-50, 220}, P::TopRight, false},
        {"TRT", {-50, 200}, P::TopRight, false},  {"TLL", {100, 220}, P::TopLeft, false},
        {"XX", {140, 220}, P::TopLeft, false},    {"bl", {140, 220}, P::TopLeft, false},
    };
    for (const Case& c : cases) {
        const balloon::Placement p = balloon::placeBalloon(control, size, c.code);
        EXPECT_EQ(p.topLeft, c.at) << c.code;
        EXPECT_EQ(p.pointer, c.pointer) << c.code;
        EXPECT_EQ(p.textLow, c.low) << c.code;
    }
}
