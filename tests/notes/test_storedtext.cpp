#include "notes/StoredText.h"

#include <gtest/gtest.h>

using mb::notes::StoredText;

namespace {

TEST(StoredText, EveryKindOfBreakShowsAsOneLineAndComesBackAsItWas)
{
    struct Case {
        const char* name;
        QString stored;
        QString shown;
    };
    const Case cases[] = {
        {"no breaks", "one line", "one line"},       {"CR LF", "a\r\nb", "a\nb"},
        {"CR alone", "a\rb\rc", "a\nb\nc"},          {"LF alone", "a\nb", "a\nb"},
        {"mixed", "a\r\nb\rc\nd", "a\nb\nc\nd"},     {"LF CR is two breaks", "a\n\rb", "a\n\nb"},
        {"breaks at both ends", "\r\na\r", "\na\n"}, {"tabs and blanks stay", "\ta  \r\n b", "\ta  \n b"},
    };
    for (const Case& c : cases) {
        const StoredText t(c.stored);
        EXPECT_EQ(t.shown(), c.shown) << c.name;
        EXPECT_EQ(t.stored(), c.stored) << c.name;
    }
}

TEST(StoredText, PositionsMapBetweenTheTwoForms)
{
    const StoredText t(QStringLiteral("ab\r\ncd\re"));
    // shown "ab\ncd\ne": a0 b1 \n2 c3 d4 \n5 e6; stored a0 b1 \r2 \n3 c4 d5 \r6 e7.
    const int shown[] = {0, 1, 2, 3, 4, 5, 6, 7};
    const int stored[] = {0, 1, 2, 4, 5, 6, 7, 8};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t.toStored(shown[i]), stored[i]) << i;
        EXPECT_EQ(t.toShown(stored[i]), shown[i]) << i;
    }
    EXPECT_EQ(t.toShown(3), 2); // inside the CR LF: the break
}

TEST(StoredText, EditsChangeOnlyTheBreaksTheyTouch)
{
    struct Case {
        const char* name;
        QString stored;
        QString shownAfter;
        QString storedAfter;
    };
    // Each case is one edit of the box, as a key press or a paste makes it.
    const Case cases[] = {
        {"typing keeps every break", "a\rb\r\nc", "a\nbX\nc", "a\rbX\r\nc"},
        {"a new line takes the text's first break", "a\rb", "a\nb\nc", "a\rb\rc"},
        {"a new line in a text without breaks is CR LF", "ab", "a\nb", "a\r\nb"},
        {"a removed break leaves the others", "a\rb\r\nc\nd", "ab\nc\nd", "ab\r\nc\nd"},
        {"a selection typed over", "a\rb\r\nc", "aZc", "aZc"},
        {"everything removed", "a\r\nb", "", ""},
    };
    for (const Case& c : cases) {
        StoredText t(c.stored);
        t.follow(c.shownAfter);
        EXPECT_EQ(t.shown(), c.shownAfter) << c.name;
        EXPECT_EQ(t.stored(), c.storedAfter) << c.name;
    }
    // Edits one after another keep what the earlier ones left.
    StoredText t(QStringLiteral("a\rb\r\nc"));
    for (const char* step : {"aX\nb\nc", "aX\nb\nYc", "aX\n\nb\nYc"})
        t.follow(QString::fromLatin1(step));
    EXPECT_EQ(t.stored(), "aX\r\rb\r\nYc");
}

} // namespace
