/*
 * Checks the rules for comparing and trimming text, with tables of inputs and results. Plain
 * comparison takes the characters as they are; key comparison ignores case and trailing blanks,
 * for prefixes and for whole values. Two further helpers escape the wildcards of a LIKE pattern
 * and cut blanks off the end of a text.
 */
#include "platform/db/TextRules.h"

#include <gtest/gtest.h>

using namespace mb::text;

TEST(TextRules, PlainAndKeyComparisons)
{
    const struct {
        const char* left;
        const char* right;
        // "Acer" against "Acer   " fails the plain test, where the blanks count, and passes both
        // key tests, which drop them.
        bool plain, key, equal;
    } cases[] = {
        {"Acer", "Ac", true, true, false},        {"Acer", "", true, true, false},
        {"Acer", "acer", false, true, true},      {"Acer   ", "Acer", true, true, true},
        {"Acer", "Acer   ", false, true, true},   {"Ac", "Acer", false, false, false},
        {"straße", "STRASSE", false, true, true}, // Unicode upper case folds ß to SS
        {"émile", "ÉM", false, true, false},
    };
    for (const auto& c : cases) {
        const QString l = QString::fromUtf8(c.left), r = QString::fromUtf8(c.right);
        EXPECT_EQ(startsWith(l, r), c.plain) << c.left << " / " << c.right;
        EXPECT_EQ(keyStartsWith(l, r), c.key) << c.left << " / " << c.right;
        EXPECT_EQ(keyEquals(l, r), c.equal) << c.left << " / " << c.right;
    }
}

TEST(TextRules, EscapeLikeNeutralisesWildcards)
{
    // Without the C++ escaping, 50%_a\b becomes 50\%\_a\\b: the backslash is doubled because it is
    // the escape character itself.
    EXPECT_EQ(escapeLike("50%_a\\b"), "50\\%\\_a\\\\b");
}

TEST(TextRules, RightTrimDropsTrailingBlanksOnly)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Acer   ", "Acer"},
        {"  Acer  ", "  Acer"},
        {"Acer", "Acer"},
        {"", ""},
        {"   ", ""},
        {"Acer\t\r\n", "Acer"},
        {"Rosa 'Peace' ", "Rosa 'Peace'"},
        {"Ōsakazuki\u3000", "Ōsakazuki"}, // an ideographic space is a blank too
    };
    for (const auto& c : cases) {
        const QString in = QString::fromUtf8(c.in);
        EXPECT_EQ(rtrim(in), QString::fromUtf8(c.out)) << c.in;
        // The overload for a view must agree with the one for a QString.
        EXPECT_EQ(rtrim(QStringView(in)), QString::fromUtf8(c.out)) << c.in;
    }
}
