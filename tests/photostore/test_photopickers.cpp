/*
 * Covers the helpers behind the photo form's pickers: text put into a description and its undo,
 * name look-up in the locations table, and the translation between list rows and the numbers
 * stored for them. The text helpers work on plain strings, while the look-up and row tests need
 * opened folders.
 */
#include "photostore/PhotoPickers.h"
#include "plantdata/Fixture.h"

#include <gtest/gtest.h>

namespace mb::test {
namespace {

using namespace photostore;

TEST(PhotoPickers, InsertsJoinWithACarriageReturnAndTheDateLineEndsWithoutOne)
{
    const QString cr(kLineBreak);
    EXPECT_EQ(withText("old", "(c) Ann", InsertAt::Beginning), "(c) Ann" + cr + "old" + cr);
    EXPECT_EQ(withText("old", "(c) Ann", InsertAt::Bottom), "old" + cr + "(c) Ann" + cr);
    EXPECT_EQ(withDateLine("old", "Taken Mon 01/06/2026", InsertAt::Beginning),
              "Taken Mon 01/06/2026" + cr + "old");
    EXPECT_EQ(withDateLine("old", "Taken Mon 01/06/2026", InsertAt::Bottom),
              "old" + cr + "Taken Mon 01/06/2026");
    // A carriage return with a line feed becomes one line break, not two, and a lone carriage
    // return becomes one as well.
    EXPECT_EQ(shownDescription("a\r\nb\rc"), "a\nb\nc");
    EXPECT_EQ(storedDescription("a\nb"), "a" + cr + "b");
}

TEST(PhotoPickers, UndoRemembersOneInsertAndShowsItsOwnButton)
{
    DescriptionUndo u;
    EXPECT_EQ(u.visible(), 0);
    // The number names the button that did the insert and is what visible() returns; 0 means
    // nothing to undo. The second call replaces the first, and undo() empties the memory.
    u.remember("", 1);
    u.remember("after the first", 2);
    EXPECT_EQ(u.visible(), 2);
    EXPECT_EQ(u.undo(), "after the first");
    EXPECT_EQ(u.visible(), 0);
}

TEST(PhotoPickers, LookUpsListNamesHoldingTwoOrMoreLettersAnywhereByName)
{
    OpenedFolders f;
    f.open();
    for (const char* name : {"Rose walk", "Front border", "Pond", "Old orchard"})
        f.add("locatns", {{"locationna", name}, {"locationno", f.db().nextKey("locatns", "locationno")}});
    // Rockery holds "ro" too, so its absence from the first result shows that deleted rows are
    // left out.
    f.db().markDeleted("locatns", f.add("locatns", {{"locationna", "Rockery"}, {"locationno", 9}}));
    auto names = [&](const QString& typed) {
        QStringList out;
        for (const photostore::Match& m : lookUp(f.db(), photostore::PeopleKind::Location, typed))
            out << m.text;
        return out.join('|');
    };
    EXPECT_EQ(names("ro"), "Front border|Rose walk");
    EXPECT_EQ(names("  r  "), "") << "blanks around one letter";
    EXPECT_EQ(names("   "), "");
    EXPECT_EQ(names("zz"), "");
    EXPECT_EQ(names(" OR "), "Front border|Old orchard");
}

TEST(PhotoPickers, NumbersChooseRowsAndThePlaceholderStoresNothing)
{
    OpenedFolders f;
    f.open();
    PickList rows{{"Ann", qint64(4), {qint64(11)}}, {"Bob", qint64(6), {qint64(12)}}};
    EXPECT_EQ(rowOfNumber(rows, 6), 1);
    EXPECT_EQ(rowOfNumber(rows, 0), -1);
    EXPECT_EQ(rowOfRecord(rows, 11), 0);
    EXPECT_EQ(storedNumber(f.s, rows, 1), 6);
    EXPECT_EQ(storedNumber(f.s, rows, 2), 0) << "beyond the list";
    EXPECT_FALSE(chosenPerson(f.s, rows, -1));
    // The placeholder row carries the session's initno as its number, and that must come back as
    // no person and as 0.
    PickList none{{"None", f.s.initno, {f.s.initno}}};
    EXPECT_FALSE(chosenPerson(f.s, none, 0));
    EXPECT_EQ(storedNumber(f.s, none, 0), 0);
}

} // namespace
} // namespace mb::test
