/*
 * Checks the helpers for notes text: cutting a selection to one line, quoting a source number,
 * finding addresses, words and search text, inserting a file path and preparing a print. They are
 * called directly on strings, with no window or database. Positions count from 0 over the raw
 * text, CR and LF included, and an insertion point of 0 often has a rule of its own, which the
 * tables of cases pin down.
 */
#include "notes/NoteTools.h"

#include <gtest/gtest.h>

#include <optional>

using namespace mb::notes;

namespace {

// A break before the middle drops the text up to it, one past the middle the text after it. In the
// 13 characters of "ab1\r\nab2\r\nab3" the break at 3 removes ab1 and the one at 8 removes ab3.
// After twenty characters the breaks sit at 20 and 23 of 26, so the first line stays.
TEST(LineBreakRemoval, ASelectionOfSeveralLinesComesDownToOne)
{
    struct Case {
        const char* name;
        QString selection;
        QString kept;
    };
    const Case cases[] = {
        {"three equal lines keep the middle one", "abc\r\nabc\r\nabc", "abc"},
        {"the middle one, told apart", "ab1\r\nab2\r\nab3", "ab2"},
        {"20, 1 and 1 characters keep the first", QString(20, 'a') + "\r\nb\r\nc", QString(20, 'a')},
        {"a break before the middle drops what is before it", "ab\rlonger", "longer"},
        {"a break past the middle cuts what follows", "one\rtwo", "one"},
        {"line feeds alone", "first line\nx", "first line"},
        {"outer spaces go first", "  www.example.org  ", "www.example.org"},
        {"a cut leaves the spaces it uncovers", "a \r\nlonger text", "longer text"},
        {"no break", "plain", "plain"},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withoutLineBreaks(c.selection), c.kept) << c.name;
}

// The digits come back as text, so 007 keeps its zeros, and the run stops at the first other
// character. firstDigits can read what referenceText writes: " [12]" gives 12 again.
TEST(SourceReference, TheFirstDigitsAreQuotedAsSelected)
{
    struct Case {
        QString selection;
        QString digits;
    };
    const Case cases[] = {
        {" [12]", "12"}, {"see [007] and [9]", "007"}, {"12a34", "12"}, {"no digits", ""}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstDigits(c.selection), c.digits) << c.selection.toStdString();
    EXPECT_EQ(referenceText("12"), " [12]");
    EXPECT_EQ(referenceText("007"), " [007]");
}

TEST(WebAddress, FindsBothSchemesWalkingBackAndWrapping)
{
    const QString text = "See http://a.org/x then\r\nhttps://b.org\rand http://c.org";
    const int a = int(text.indexOf("http://a"));
    const int b = int(text.indexOf("https://b"));
    const int c = int(text.indexOf("http://c"));
    struct Case {
        const char* name;
        int insertion;
        bool wrapped;
        QString address;
        int start;
    };
    const Case cases[] = {
        {"at the very start the whole text is searched", 0, false, "http://c.org", c},
        {"before the insertion point", c, false, "https://b.org", b},
        {"an https address before it", b, false, "http://a.org/x", a},
        {"after the first address the last again", a, true, "http://c.org", c},
        {"a scheme cut by the insertion point is not before it", c + 3, false, "https://b.org", b},
        {"the end of the text", int(text.size()), false, "http://c.org", c},
    };
    for (const Case& k : cases) {
        const AddressFound f = findWebAddress(text, k.insertion);
        ASSERT_TRUE(f.span) << k.name;
        EXPECT_EQ(f.wrapped, k.wrapped) << k.name;
        EXPECT_EQ(f.address, k.address) << k.name;
        EXPECT_EQ(f.span->start, k.start) << k.name;
        EXPECT_EQ(f.span->length, k.address.size()) << k.name;
    }
}

TEST(WebAddress, NoneInTheTextWrapsAndFindsNothing)
{
    for (const QString& text : {QString("No address here, www.example.org"), QString()}) {
        const AddressFound f = findWebAddress(text, 5);
        EXPECT_TRUE(f.wrapped);
        EXPECT_FALSE(f.span);
        EXPECT_TRUE(f.address.isEmpty());
    }
}

// The path fills 5 to 17, "now" starts at 19 and "next" at 24, since a CR LF parts words as a
// space does. At 29 a space stands on both sides, and the answer is no span rather than an empty
// one.
TEST(WordPickUp, TheWordAtTheInsertionPoint)
{
    const QString text = "open C:\\docs\\a.pdf now\r\nnext  ";
    struct Case {
        const char* name;
        int insertion;
        std::optional<QString> word;
    };
    const Case cases[] = {
        {"inside a word", 8, QString("C:\\docs\\a.pdf")},
        {"at its start", 5, QString("C:\\docs\\a.pdf")},
        {"at the start of the text", 0, QString("open")},
        {"just after a space: the word that follows", 19, QString("now")},
        {"the last word, trailing spaces left out", 25, QString("next")},
        {"between two spaces: nothing", 29, std::nullopt},
        {"at the very end after spaces: nothing", int(text.size()), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Span> w = wordAt(text, c.insertion);
        ASSERT_EQ(w.has_value(), c.word.has_value()) << c.name;
        if (w) {
            EXPECT_EQ(text.mid(w->start, w->length), *c.word) << c.name;
        }
    }
}

// Matching ignores case and trims the find text. An empty selection searches from its own
// position, so a match there counts; a selected match is passed over, which lets repeated finds
// step from 0 to 5 to 10.
TEST(Find, ForwardsFromTheInsertionPointOrPastTheLastFind)
{
    const QString text = "Rose rose ROSE";
    struct Case {
        const char* name;
        Span selection;
        QString find;
        std::optional<int> at;
    };
    const Case cases[] = {
        {"nothing selected at the very start finds the first character", {0, 0}, "rose", 0},
        {"nothing selected finds a match beginning at the insertion point", {5, 0}, "rose", 5},
        {"a selection moves on past its start", {0, 4}, "rose", 5},
        {"the last find moves on to the next", {5, 4}, " ROSE ", 10},
        {"no wrapping at the end", {10, 4}, "rose", std::nullopt},
        {"an empty find text is never found", {0, 0}, "   ", std::nullopt},
        {"a second-character match is found from the start", {0, 0}, "ose", 1},
    };
    for (const Case& c : cases) {
        const std::optional<Span> f = findForward(text, c.selection, c.find);
        ASSERT_EQ(f.has_value(), c.at.has_value()) << c.name;
        if (f) {
            EXPECT_EQ(f->start, *c.at) << c.name;
            EXPECT_EQ(f->length, 4 - (c.find == "ose" ? 1 : 0)) << c.name;
        }
    }
}

// A match must end at or before the insertion point. The words end at 6, 11 and 16, so from 12 the
// second is found, but from 10 only the first.
TEST(Find, BackwardsBeforeTheInsertionPoint)
{
    const QString text = "  Rose rose ROSE   ";
    struct Case {
        const char* name;
        int insertion;
        QString find;
        std::optional<int> at;
    };
    const Case cases[] = {
        {"before the insertion point", 12, "rose", 7},
        {"wholly before it", 10, "rose", 2},
        // The trimmed text is 14 long, so the last match, which ends at 16, lies past it.
        {"at the very start: before the trimmed text's length", 0, "ROSE  ", 7},
        {"no wrapping at the start", 2, "rose", std::nullopt},
        {"an empty find text", 12, "", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Span> f = findBackward(text, c.insertion, c.find);
        ASSERT_EQ(f.has_value(), c.at.has_value()) << c.name;
        if (f) {
            EXPECT_EQ(f->start, *c.at) << c.name;
        }
    }
    // The trimmed text of "  Rose" is 4 long: from the start nothing lies before 4 but "  Ro".
    EXPECT_FALSE(findBackward("  Rose", 0, "rose"));
    EXPECT_EQ(findBackward("Rose rose", 0, "rose")->start, 5);
}

// The cursor lands behind the path and before any CR: 4 characters plus the path's 6 give 10.
// Trailing spaces of the note are dropped. Position 0 counts as the end of the text and adds no
// CR, while 5 in "Notes" adds one.
TEST(GetFile, ThePathGoesInAtTheInsertionPointOrAtTheEnd)
{
    struct Case {
        const char* name;
        QString text;
        int insertion;
        QString after;
        int cursor;
    };
    const Case cases[] = {
        {"at the insertion point, then a carriage return", "See  here   ", 4, "See /f.pdf\r here", 10},
        {"at the very start: at the end with nothing between", "Notes", 0, "Notes/f.pdf", 11},
        {"at the end of the text", "Notes", 5, "Notes/f.pdf\r", 11},
        {"an empty note", "", 0, "/f.pdf", 6},
    };
    for (const Case& c : cases) {
        const Inserted r = insertFileName(c.text, c.insertion, "/f.pdf");
        EXPECT_EQ(r.text, c.after) << c.name;
        EXPECT_EQ(r.cursor, c.cursor) << c.name;
    }
}

TEST(NotesPrint, TheRowIsCutToItsWidthsAndPrintedThroughItsLayout)
{
    // Each of the first three texts is 10 characters too long for its field.
    const NotesPrintRow row = NotesPrintRow::of(QString(60, 'n'), QString(70, 'h'), QString(40, 'c'), "Text");
    EXPECT_EQ(row.plname.size(), 50);
    EXPECT_EQ(row.datamode.size(), 60);
    EXPECT_EQ(row.colour.size(), 30);
    const mb::Report r =
        notesReport("ZK004R04", NotesPrintRow::of("Rosa 'Peace'", "Plant data", "", "Notes\rhere"));
    EXPECT_EQ(r.layout, "ZK004R04");
    EXPECT_EQ(r.title, "Rosa 'Peace'");
    ASSERT_EQ(r.rows.size(), 2); // no colour row for an empty colour
    EXPECT_EQ(r.rows[0], (QStringList{"Heading", "Plant data"}));
    EXPECT_EQ(r.rows[1], (QStringList{"Notes", "Notes\rhere"}));
}

} // namespace
