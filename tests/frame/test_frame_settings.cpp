// The surfboard text, the user-guide choice and the photo-date text: each
// kept in the program folder, the per-user ones in the row of puUsercd.
#include "frame/PhotoDate.h"
#include "frame/Session.h"
#include "frame/Surfboard.h"
#include "frame/UserGuide.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace mb;
using mb::db::Database;
using mb::test::TempFolder;

namespace {

// Opens the file for writing first in either case, because a read-only open cannot create the file
// or its tables. That connection is closed before the second one is opened.
std::unique_ptr<Database> systemDb(const TempFolder& tmp, bool readOnly = false)
{
    auto db = Database::open(tmp.file("system.sqlite"), mb::db::Location::Program, {.create = true});
    if (!readOnly)
        return db;
    db.reset();
    return Database::open(tmp.file("system.sqlite"), mb::db::Location::Program, {.readOnly = true});
}

QString column(const Database& db, const QString& sql)
{
    return db.scalar(sql).toString();
}

} // namespace

TEST(Surfboard, EmptyTableGetsOneBlankRowAndTheTextGoesBackIntoIt)
{
    TempFolder tmp;
    auto db = systemDb(tmp);
    SurfboardText board = openSurfboard(*db);
    // A recno other than 0 says that a row stands behind the text; saveSurfboard writes back into
    // that row, which is why the count stays at one.
    EXPECT_NE(board.recno, 0);
    EXPECT_TRUE(board.text.isEmpty());
    EXPECT_EQ(db->scalar("SELECT count(*) FROM surfbord").toInt(), 1);

    board.text = "  https://example.org\nnotes  ";
    saveSurfboard(*db, board);
    // The text is kept exactly, with its outer blanks and line break; trimming happens for
    // printing.
    EXPECT_EQ(openSurfboard(*db).text, "  https://example.org\nnotes  ");
    EXPECT_EQ(db->scalar("SELECT count(*) FROM surfbord").toInt(), 1);
}

TEST(Surfboard, WorksOnTheFirstRowAndTakesAddressesOnTop)
{
    TempFolder tmp;
    auto db = systemDb(tmp);
    db->insert("surfbord", {{"surfdata", "first"}});
    db->insert("surfbord", {{"surfdata", "second"}});
    // The address goes in front of the old text, with a carriage return between them. The first
    // row by recno is used, and the second stays untouched.
    addToSurfboard(*db, "https://rhs.example/plant");
    EXPECT_EQ(openSurfboard(*db).text, "https://rhs.example/plant\rfirst");
    EXPECT_EQ(column(*db, "SELECT surfdata FROM surfbord ORDER BY recno DESC LIMIT 1"), "second");
}

TEST(Surfboard, PrintRowIsTheTrimmedTextEvenWhenEmpty)
{
    EXPECT_EQ(surfboardPrintRows("  a b \n").value(0).value(0).toString(), "a b");
    // Empty text still gives one row, so there is something to print.
    const auto empty = surfboardPrintRows("");
    ASSERT_EQ(empty.size(), 1);
    EXPECT_EQ(empty[0].value(0).toString(), "");
}

TEST(Surfboard, ReadOnlyProgramFolderIsNeitherGivenARowNorWritten)
{
    TempFolder tmp;
    auto db = systemDb(tmp, true);
    SurfboardText board = openSurfboard(*db);
    // 0 marks a text without a row. Opening works on a read-only folder because the blank row is
    // left out, while saving throws.
    EXPECT_EQ(board.recno, 0);
    board.text = "x";
    EXPECT_THROW(saveSurfboard(*db, board), mb::db::DbError);
}

struct UserPrefs : ::testing::Test {
    TempFolder tmp;
    Session s;
    void SetUp() override
    {
        s.setSystem(systemDb(tmp));
        // Another user's row comes first: the user's own row must be the one used.
        s.system().insert("userpref", {{"usercd", 1}, {"dttakentxt", "Date taken:-"}, {"userguid", "R"}});
        s.system().insert("userpref", {{"usercd", 4}, {"dttakentxt", "Shot on"}, {"userguid", "R"}});
        s.puUsercd = 4;
    }
    // A column name cannot be bound as a parameter, so it is put into the SQL text; the user code
    // is bound. The field must therefore be a name written in the test.
    QString pref(int user, const QString& field)
    {
        return s.system()
            .scalar(QString("SELECT %1 FROM userpref WHERE usercd = ?").arg(field), {user})
            .toString();
    }
};

TEST_F(UserPrefs, GuideChoiceGoesIntoTheUsersOwnRow)
{
    // false is stored as "L". Both rows start with "R", so a write to the wrong user would show.
    EXPECT_TRUE(saveUserGuideChoice(s, false));
    EXPECT_EQ(s.puUserGuid, "L");
    EXPECT_EQ(pref(4, "userguid"), "L");
    EXPECT_EQ(pref(1, "userguid"), "R");
}

TEST_F(UserPrefs, GuideChoiceWithoutARowLastsForTheSessionOnly)
{
    // User 9 has no row. The choice still reaches the session, but the return value is false and
    // the other users' rows keep their "R".
    s.puUsercd = 9;
    EXPECT_FALSE(saveUserGuideChoice(s, false));
    EXPECT_EQ(s.puUserGuid, "L");
    EXPECT_EQ(pref(1, "userguid"), "R");
    EXPECT_EQ(pref(4, "userguid"), "R");
}

TEST_F(UserPrefs, GuideLocationGoesIntoTheFirstSyspathsRow)
{
    // A location of blanks is refused before a row is made. A real one creates the first row if
    // the table is empty and is stored without its outer blanks.
    EXPECT_FALSE(saveUserGuideLocation(s, "   "));
    EXPECT_EQ(s.system().scalar("SELECT count(*) FROM syspaths").toInt(), 0);

    EXPECT_TRUE(saveUserGuideLocation(s, "  /opt/guide/  "));
    EXPECT_EQ(s.uglocpath, "/opt/guide/");
    // This second row shows that a save changes the row with the lowest recno and no other.
    s.system().insert("syspaths", {{"uglocpath", "later row"}});
    EXPECT_TRUE(saveUserGuideLocation(s, "/srv/guide"));
    EXPECT_EQ(column(s.system(), "SELECT uglocpath FROM syspaths ORDER BY recno LIMIT 1"), "/srv/guide");
    EXPECT_EQ(column(s.system(), "SELECT uglocpath FROM syspaths ORDER BY recno DESC LIMIT 1"), "later row");
}

TEST_F(UserPrefs, GuideFolderShownExpandsOnlyTheStartFolderForms)
{
    s.DEFDIR43 = "/home/g/prog";
    // Two stored forms are expanded, and they must match exactly: ".\" becomes the start folder
    // and ".\backup\" its backup folder, with forward slashes. A trailing blank or a capital B is
    // enough to leave the text as it is.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {".\\", "/home/g/prog/"},
        {".\\backup\\", "/home/g/prog/backup/"},
        {".\\ ", ".\\ "},
        {".\\Backup\\", ".\\Backup\\"},
        {"/opt/guide", "/opt/guide"},
    };
    for (const auto& c : cases) {
        s.uglocpath = c.stored;
        EXPECT_EQ(userGuideFolderShown(s), c.shown) << c.stored;
    }
}

TEST_F(UserPrefs, PhotoDateTextIsReadAndSavedInTheUsersRow)
{
    EXPECT_EQ(readPhotoDateText(s.system(), 4).value(), "Shot on");
    // A user without a row gives an empty optional, which is different from a row whose text is
    // empty.
    EXPECT_FALSE(readPhotoDateText(s.system(), 9).has_value());

    // Text of blanks is reported as Blank and leaves the row alone. Other text is stored as typed,
    // so the two blanks before "Taken on" are kept.
    EXPECT_EQ(savePhotoDateText(s.system(), 4, "   "), PhotoDateSave::Blank);
    EXPECT_EQ(savePhotoDateText(s.system(), 9, "Taken"), PhotoDateSave::NotFound);
    EXPECT_EQ(savePhotoDateText(s.system(), 4, "  Taken on"), PhotoDateSave::Saved);
    EXPECT_EQ(pref(4, "dttakentxt"), "  Taken on");
    EXPECT_EQ(pref(1, "dttakentxt"), "Date taken:-");
}

TEST(PhotoDate, LineIsTextDayAndDate)
{
    // The outer blanks of the text are dropped and single blanks join the parts. 3 May 2024 is a
    // Friday, hence "Fri".
    EXPECT_EQ(photoDateLine(" Date taken:- ", QDate(2024, 5, 3), "dd/MM/yyyy"),
              "Date taken:- Fri 03/05/2024");
}

TEST(PhotoDate, ReadOnlyProgramFolderRefusesTheSave)
{
    TempFolder tmp;
    // The database returned here is a temporary that closes at the end of the statement, so the
    // row is in the file before it is opened read-only.
    systemDb(tmp)->insert("userpref", {{"usercd", 1}, {"dttakentxt", "a"}});
    auto db = systemDb(tmp, true);
    EXPECT_THROW(savePhotoDateText(*db, 1, "b"), mb::db::DbError);
}
