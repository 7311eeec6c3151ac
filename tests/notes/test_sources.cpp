/*
 * Checks the lookup of a source number picked from a note and the list from which a source is
 * chosen, both against the three artsourc rows of the fixture. showSource turns a selection into a
 * message, its title and the reference to quote, and the reference stays empty unless a record was
 * found.
 */
#include "notes/Sources.h"

#include "NotesFixture.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::notes;

namespace {

struct Sources : test::NotesTest {
    // The rows go in as 12, 7, 30, which is none of the orders tested below, and mix capitals with
    // small letters: a sort that minded case would put atlas after Trees.
    Sources()
    {
        add("artsourc", {{"bookmagno", 12}, {"bookormag", "B"}, {"author", "Hillier"}, {"title", "Trees"}});
        add("artsourc",
            {{"bookmagno", 7}, {"bookormag", "M"}, {"author", "alpine soc"}, {"title", "Bulletin"}});
        add("artsourc", {{"bookmagno", 30}, {"bookormag", "O"}, {"author", "Bean"}, {"title", "atlas"}});
    }
};

// The lookup is by value, so [007] finds number 7 while the text and reference keep 007. Digits
// too long for an integer end as not found.
TEST_F(Sources, ShowLooksUpTheFirstDigitsOfTheSelection)
{
    struct Case {
        const char* name;
        QString selection;
        QString text;
        QString title;
        QString reference;
    };
    const QString again = "\n\nHighlight Source reference in the notes above and try again";
    const Case cases[] = {
        {"nothing selected", "", "No Text selected" + again, "Hint", ""},
        {"no digits", "see above", "No numbers in selected text" + again, "Hint", ""},
        {"found", "as [12] says", "Ref:- 12\n\nAuthor:- Hillier\n\nTitle:-Trees", "Source Details", " [12]"},
        {"leading zeros: looked up by value, quoted as selected", "[007]",
         "Ref:- 007\n\nAuthor:- alpine soc\n\nTitle:-Bulletin", "Source Details", " [007]"},
        {"not there", "[99]", "Ref:- 99\n\nNo matching record found in SOURCE\n\nTry again", "Hint", ""},
        {"too many digits for a number", "[99999999999999999999999]",
         "Ref:- 99999999999999999999999\n\nNo matching record found in SOURCE\n\nTry again", "Hint", ""},
    };
    for (const Case& c : cases) {
        const SourceShown r = showSource(db(), c.selection);
        EXPECT_EQ(r.text, c.text) << c.name;
        EXPECT_EQ(r.title, c.title) << c.name;
        EXPECT_EQ(r.reference, c.reference) << c.name;
    }
}

TEST_F(Sources, ThePickerListsEverySourceInTheOrderChosen)
{
    auto numbers = [this](SourceOrder order) {
        QList<qint64> out;
        for (const SourceLine& l : sourceLines(db(), order, s.initno))
            out << l.bookmagno;
        return out;
    };
    EXPECT_EQ(numbers(SourceOrder::Title), (QList<qint64>{30, 7, 12})); // atlas, Bulletin, Trees
    EXPECT_EQ(numbers(SourceOrder::Number), (QList<qint64>{7, 12, 30}));
    EXPECT_EQ(numbers(SourceOrder::Author), (QList<qint64>{7, 30, 12})); // alpine, Bean, Hillier
    const QString line = sourceLines(db(), SourceOrder::Number, s.initno).first().text;
    // The columns are padded: the number to 4 on the left, the author to 40 (10 + 30) and the
    // title to 60 (8 + 52), with a space between them.
    EXPECT_EQ(line, "   7 alpine soc" + QString(30, ' ') + " Bulletin" + QString(52, ' '));
}

TEST_F(Sources, WithoutSourcesTheListIsNone)
{
    db().exec("DELETE FROM artsourc");
    const QVector<SourceLine> lines = sourceLines(db(), SourceOrder::Title, s.initno);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].text, "None");
    // The placeholder line carries kInitNo in place of a source number.
    EXPECT_EQ(lines[0].bookmagno, kInitNo);
    EXPECT_FALSE(findSource(db(), 12));
}

} // namespace
