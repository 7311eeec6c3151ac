/*
 * Checks the two-way link between a plant name typed as one line and its separate parts:
 * splitNameLine takes the line apart and composeNameLine builds it again. The split also receives
 * the caret and the parts from before, because some marks and kinds cannot be read from the line
 * alone. Tables pin down single forms, and two random tests cover the round trip and the length
 * limits. The later tests deal with typing in the separate boxes and with suggestions looked up in
 * the plant database.
 */
#include "profile/NameParser.h"

#include "ProfileFixture.h"
#include "plantdata/PlantIdentity.h"

#include <gtest/gtest.h>

#include <random>

namespace mb::profile {
namespace {

const QString kX(plantdata::kIntergenericMark);

// The kinds list as a new database holds it, sorted on the word.
PickList kinds()
{
    // Rows are counted from 1 in the tests, so "f." is 1, "var." is 5 and "None of these" is 6,
    // while 0 means no kind. Changing the order here changes the expected row numbers below.
    return {PickRow{"f.", "F", {}},     PickRow{"Group.", "G", {}},
            PickRow{"subsp.", "S", {}}, PickRow{"Trade designation.", "T", {}},
            PickRow{"var.", "V", {}},   PickRow{"None of these", "z", {}}};
}

// Flattens the parts into one string, so that a failed comparison prints them side by side.
// sspType is left out; the kind is compared by its row number.
std::string show(const NameParts& p)
{
    return QStringList{p.hybridG,    p.genus,   p.hybridSP, p.species, QString::number(p.sspRow),
                       p.subspecies, p.cultivar}
        .join(QLatin1Char('|'))
        .toStdString();
}

TEST(NameSplit, TheWorkedForms)
{
    // A cross or x is a mark only when another word follows, so "x" alone is the genus "X" and
    // "Rosa x" has the species "x". A plus marks the genus even without a blank, but does not mark
    // a species. The kind word is matched in either case: "VAR.dissectum" gives row 5 even with no
    // blank after the dot. "var" and "f" need their dot, "subsp" does not, and an unknown word
    // such as "ssp." stays in the subspecies text.
    const struct {
        const char* line;
        const char* mark;
        const char* genus;
        const char* spMark;
        const char* species;
        int kind;
        const char* subspecies;
        // A quote opens a cultivar at the start of a word, not inside "o'neillii", and text after
        // the closing quote is dropped. When the closing quote is missing it is added to the line,
        // and the part comes back without its opening quote: "'Blo" gives "Blo'". composeNameLine
        // puts the missing quote back.
        const char* cultivar;
        const char* lineAfter; // the line when the split changes it
    } cases[] = {
        {"", "", "", "", "", 0, "", "", nullptr},
        {"rosa", "", "Rosa", "", "", 0, "", "", nullptr},
        {"+", "+", "", "", "", 0, "", "", "+ "},
        {"+rosa", "+", "Rosa", "", "", 0, "", "", nullptr},
        {"x cuprocyparis", "×", "Cuprocyparis", "", "", 0, "", "", nullptr},
        {"X Cuprocyparis leylandii", "×", "Cuprocyparis", "", "leylandii", 0, "", "", nullptr},
        {"x", "", "X", "", "", 0, "", "", nullptr},
        {"xanthoceras sorbifolium", "", "Xanthoceras", "", "sorbifolium", 0, "", "", nullptr},
        {"Rosa x damascena", "", "Rosa", "×", "damascena", 0, "", "", nullptr},
        {"Rosa × Damascena", "", "Rosa", "×", "damascena", 0, "", "", nullptr},
        {"Rosa x", "", "Rosa", "", "x", 0, "", "", nullptr},
        {"Rosa + alba", "", "Rosa", "", "+", 0, "alba", "", nullptr},
        {"Acer palmatum var. dissectum", "", "Acer", "", "palmatum", 5, "dissectum", "", nullptr},
        {"Acer palmatum VAR.dissectum", "", "Acer", "", "palmatum", 5, "dissectum", "", nullptr},
        {"Acer palmatum var dissectum", "", "Acer", "", "palmatum", 0, "var dissectum", "", nullptr},
        {"Acer palmatum subsp. amoenum 'bloodgood'", "", "Acer", "", "palmatum", 3, "amoenum", "'Bloodgood'",
         nullptr},
        {"Acer palmatum subsp amoenum", "", "Acer", "", "palmatum", 3, "amoenum", "", nullptr},
        {"Acer palmatum ssp. amoenum", "", "Acer", "", "palmatum", 0, "ssp. amoenum", "", nullptr},
        {"Acer palmatum f. alba", "", "Acer", "", "palmatum", 1, "alba", "", nullptr},
        {"Acer palmatum f alba", "", "Acer", "", "palmatum", 0, "f alba", "", nullptr},
        {"Acer palmatum 'bloodgood' dropped", "", "Acer", "", "palmatum", 0, "", "'Bloodgood'", nullptr},
        {"Acer palmatum 'Blo", "", "Acer", "", "palmatum", 0, "", "Blo'", "Acer palmatum 'Blo'"},
        {"Acer palmatum '", "", "Acer", "", "palmatum", 0, "", "'", "Acer palmatum ''"},
        {"Acer o'neillii", "", "Acer", "", "o'neillii", 0, "", "", nullptr},
        {"'Peace'", "", "", "", "", 0, "", "'Peace'", nullptr},
        {"Acer palmatum an extremely long subspecies name beyond thirty", "", "Acer", "", "palmatum", 0,
         "an extremely long subspecies n", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QString line = QString::fromUtf8(c.line);
        NameParts before;
        before.hybridG = kX; // a mark from before is cleared unless the line has one
        // The caret is at the end of the line, as it is after typing.
        const Split sp = splitNameLine(line, int(line.size()), before, kinds());
        const NameParts& p = sp.parts;
        EXPECT_EQ(p.hybridG, QString::fromUtf8(c.mark));
        EXPECT_EQ(p.genus, QString::fromUtf8(c.genus));
        EXPECT_EQ(p.hybridSP, QString::fromUtf8(c.spMark));
        EXPECT_EQ(p.species, QString::fromUtf8(c.species));
        EXPECT_EQ(p.sspRow, c.kind);
        EXPECT_EQ(p.subspecies, QString::fromUtf8(c.subspecies));
        EXPECT_EQ(p.cultivar, QString::fromUtf8(c.cultivar));
        EXPECT_EQ(sp.lineChanged, c.lineAfter != nullptr);
        if (c.lineAfter) {
            EXPECT_EQ(sp.line, QString::fromUtf8(c.lineAfter));
        }
    }
}

TEST(NameSplit, TheCaretAndWhatEachSplitLeavesAlone)
{
    // A quote typed after a blank: the caret stays between the two quotes.
    const QString typed = QStringLiteral("Acer palmatum '");
    // The typed text has 15 characters. The split adds a closing quote as the sixteenth, and a
    // caret of 15 lies just before it, so the next letter goes inside the quotes.
    Split sp = splitNameLine(typed, int(typed.size()), {}, kinds());
    EXPECT_EQ(sp.caret, int(typed.size()));
    EXPECT_EQ(sp.line.at(sp.caret), QLatin1Char('\''));

    // "+" alone: the caret after the blank.
    EXPECT_EQ(splitNameLine(QStringLiteral("+"), 1, {}, kinds()).caret, 2);

    // A one-word line keeps a species mark set earlier and types the genus.
    NameParts before;
    before.hybridSP = kX;
    sp = splitNameLine(QStringLiteral("Rosa"), 4, before, kinds());
    EXPECT_EQ(sp.parts.hybridSP, kX);
    EXPECT_EQ(sp.typing, Split::Typing::Genus);
    // The caret at the end of the second word reports Species. At the end of a third word it
    // reports None, although the line has both a genus and a species.
    EXPECT_EQ(splitNameLine(QStringLiteral("Rosa ca"), 7, {}, kinds()).typing, Split::Typing::Species);
    EXPECT_EQ(splitNameLine(QStringLiteral("Rosa canina alba"), 16, {}, kinds()).typing, Split::Typing::None);
}

TEST(NameSplit, AKindPickedStaysWhileTheLineShowsItsWord)
{
    // The composed line carries the dot the split needs; a kind without one
    // is kept by its word.
    NameParts p;
    p.genus = QStringLiteral("Acer");
    p.species = QStringLiteral("palmatum");
    p.subspecies = QStringLiteral("alba");
    for (int row : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(row);
        p.sspRow = row;
        // The row and its text have to be set together: the composed line shows sspType, while the
        // split is checked on sspRow.
        p.sspType = sspTypeOf(kinds(), row);
        const QString line = composeNameLine(p);
        // The same parts go in as the earlier state. "Group" has no dot in the line, so without
        // them row 2 could not be recognised again.
        const Split sp = splitNameLine(line, int(line.size()), p, kinds());
        EXPECT_EQ(sp.parts.sspRow, row) << line.toStdString();
        EXPECT_EQ(sp.parts.subspecies, "alba") << line.toStdString();
    }
    // The text ends in a blank, ready to stand before the subspecies.
    EXPECT_EQ(sspTypeOf(kinds(), 5), "var. ");
    EXPECT_EQ(sspTypeOf(kinds(), 1), "f. ");
    // The list holds "Group." with a dot, but the name is written without it; only the blank
    // remains.
    EXPECT_EQ(sspTypeOf(kinds(), 2), "Group ");
    EXPECT_EQ(sspTypeOf(kinds(), 6), "") << "None of these";
    EXPECT_EQ(sspTypeOf(kinds(), 0), "");

    // Once the word is gone from the line, so is the kind.
    p.sspRow = 2;
    p.sspType = sspTypeOf(kinds(), 2);
    // The earlier parts still say row 2, but the line no longer has the word. The line wins, or a
    // deleted kind would come back.
    EXPECT_EQ(splitNameLine(QStringLiteral("Acer palmatum alba"), 18, p, kinds()).parts.sspRow, 0);
}

TEST(NameCompose, TheLineFromTheParts)
{
    const struct {
        // The values stand in this order: genus, species, subspecies, cultivar, genus mark,
        // species mark, kind row, kind text. A cultivar gets whichever quotes it lacks, and one
        // without any is also capitalised: garnet red becomes 'Garnet Red'. Without a genus the
        // line stays empty, whatever the other parts hold.
        NameParts parts;
        const char* line;
    } cases[] = {
        {{"Acer", "palmatum", "dissectum", "'Garnet'", "", "", 5, "var. "},
         "Acer palmatum var. dissectum 'Garnet'"},
        {{"Acer", "palmatum", "", "garnet red", "", "", 0, ""}, "Acer palmatum 'Garnet Red'"},
        {{"Acer", "", "", "'Garnet", "", "", 0, ""}, "Acer 'Garnet'"},
        {{"Acer", "", "", "Garnet'", "", "", 0, ""}, "Acer 'Garnet'"},
        {{"Cuprocyparis", "leylandii", "", "", kX, "", 0, ""}, "× Cuprocyparis leylandii"},
        {{"Rosa", "damascena", "", "", "", kX, 0, ""}, "Rosa × damascena"},
        {{"", "palmatum", "", "'Garnet'", "", "", 0, ""}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(composeNameLine(c.parts), QString::fromUtf8(c.line));
}

// A valid name: words of letters, a species wherever a subspecies is, no
// word that reads as a mark or a kind.
NameParts randomName(std::mt19937& rng, const PickList& ssp)
{
    // At least two letters per word, so that no single letter can be taken for a mark.
    std::uniform_int_distribution<int> len(2, 10);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> three(0, 2);
    const auto word = [&](bool capital) {
        // The letters f, s, v and x are missing, so a random word cannot be "var" or "subsp",
        // which would move text from one part to another.
        static const QString letters = QStringLiteral("abcdeghijklmnopqrtuwyzäéö");
        std::uniform_int_distribution<int> pick(0, int(letters.size()) - 1);
        QString w;
        const int n = len(rng);
        for (int i = 0; i < n; ++i)
            w += letters.at(pick(rng));
        return capital ? plantdata::properCase(w) : w;
    };
    NameParts p;
    p.genus = word(true);
    p.hybridG = QStringList{QString(), kX, QStringLiteral("+")}.at(three(rng));
    // The coins are nested: a species mark or a subspecies is drawn only together with a species.
    // The words of a line are read by position, so a subspecies without a species would come back
    // as the species.
    if (coin(rng)) {
        p.species = word(false);
        p.hybridSP = coin(rng) ? kX : QString();
        if (coin(rng)) {
            QStringList words;
            for (int i = 0, n = 1 + three(rng); i < n; ++i)
                words << word(false);
            // Three words of 10 letters and two blanks make 32 characters. The text is cut to the
            // width that the split allows, otherwise the round trip would fail on length alone.
            p.subspecies = words.join(QLatin1Char(' ')).left(kPartWidth).trimmed();
            // Draws 0 to 5, so no kind or one of the five with a word. "None of these" in row 6 is
            // left out, because it puts nothing in the line from which it could be read back.
            std::uniform_int_distribution<int> row(0, int(ssp.size()) - 1);
            p.sspRow = row(rng);
            p.sspType = sspTypeOf(ssp, p.sspRow);
        }
    }
    if (coin(rng)) {
        QStringList words;
        for (int i = 0, n = 1 + three(rng); i < n; ++i)
            words << word(true);
        // The width is applied before the quotes are added, since they do not count towards it.
        p.cultivar = QLatin1Char('\'') + words.join(QLatin1Char(' ')).left(kCultivarWidth).trimmed() +
                     QLatin1Char('\'');
    }
    return p;
}

TEST(NameSplit, AComposedNameSplitsBackIntoItsParts)
{
    // The fixed seed gives the same names on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 rng(20240611);
    const PickList ssp = kinds();
    for (int i = 0; i < 5000; ++i) {
        NameParts p = randomName(rng, ssp);
        // A kind with no text leaves no trace in the line, and the split would return row 0 for
        // it.
        if (p.sspType.isEmpty())
            p.sspRow = 0;
        const QString line = composeNameLine(p);
        // The split needs p as the earlier state for kinds written without a dot, as in
        // AKindPickedStaysWhileTheLineShowsItsWord.
        const Split sp = splitNameLine(line, int(line.size()), p, ssp);
        ASSERT_EQ(show(sp.parts), show(p)) << line.toStdString();
        // A composed cultivar has both its quotes, so the split has nothing to add to the line.
        EXPECT_FALSE(sp.lineChanged);
    }
}

TEST(NameSplit, AnyTextSplitsIntoPartsThatFitTheirBoxes)
{
    std::mt19937 rng(7);
    // Pieces are joined without blanks of their own, so marks, kinds and quotes also meet in the
    // middle of words. Some characters can grow when their case changes, such as ß to SS, and the
    // rose takes two QString units, so a cut can fall inside it. The 45 letters at the end are
    // more than any single part may hold.
    const QStringList pieces{"x",
                             "X",
                             "×",
                             "+",
                             "'",
                             " ",
                             "  ",
                             ".",
                             "var.",
                             "var",
                             "subsp",
                             "ssp.",
                             "f.",
                             "f",
                             "Group",
                             "Rosa",
                             "alba",
                             "ÄÖÜ",
                             "ß",
                             "İ",
                             "ﬃ",
                             "Ёлка",
                             "梅",
                             "🌹",
                             "\t",
                             "''",
                             "a'b",
                             "Trade designation",
                             "ς",
                             "0123",
                             QString(45, QLatin1Char('w'))};
    std::uniform_int_distribution<int> pick(0, int(pieces.size()) - 1);
    std::uniform_int_distribution<int> count(0, 25);
    const PickList ssp = kinds();
    NameParts before;
    for (int i = 0; i < 20000; ++i) {
        QString line;
        for (int n = count(rng); n > 0; --n)
            line += pieces.at(pick(rng));
        // Up to 25 pieces can run far past the width of the line box, so the text is cut to what
        // the box could hold.
        line = line.left(kLineWidth);
        // Both ends are included: 0 is before the first character and size() is after the last.
        std::uniform_int_distribution<int> at(0, int(line.size()));
        const Split sp = splitNameLine(line, at(rng), before, ssp);
        const NameParts& p = sp.parts;
        ASSERT_LE(p.genus.size(), kPartWidth) << line.toStdString();
        ASSERT_LE(p.species.size(), kPartWidth) << line.toStdString();
        ASSERT_LE(p.subspecies.size(), kPartWidth) << line.toStdString();
        ASSERT_LE(p.cultivar.size(), kCultivarBoxWidth) << line.toStdString();
        ASSERT_GE(sp.caret, 0);
        ASSERT_LE(sp.caret, sp.line.size());
        // The parts have to fit together as well as singly, because marks, kind, blanks and quotes
        // come on top when the line is composed.
        ASSERT_LE(composeNameLine(p).size(), kLineWidth);
        ASSERT_LE(storedCultivar(p.cultivar).size(), kCultivarWidth);
        // Passes the result on as the earlier state of the next, unrelated line. Marks and kinds
        // carried over must not break the limits either.
        before = p;
    }
}

TEST(NameBoxes, TypingRules)
{
    // Removed leading blanks pull the caret back: "  Alba" with the caret at 6 gives "alba" and 4.
    // A lower-case name keeps one trailing blank while the caret is at the end, so a second word
    // can be typed, and loses it when the caret is elsewhere. A cultivar without quotes is
    // capitalised and gets both, which moves the caret from 5 to 6; one that has a quote keeps its
    // letters as typed, and empty text stays empty.
    const struct {
        const char* box;
        const char* text;
        int caret;
        const char* after;
        int caretAfter;
    } cases[] = {
        {"genus", "  rosa ", 7, "Rosa", 4},       {"genus", "rosa", 2, "Rosa", 2},
        {"lower", "Canina  ", 8, "canina ", 7},   {"lower", "Canina  ", 3, "canina", 3},
        {"lower", "  Alba", 6, "alba", 4},        {"cultivar", "peace", 5, "'Peace'", 6},
        {"cultivar", "'peace", 6, "'peace'", 6},  {"cultivar", "peace'", 6, "'peace'", 2},
        {"cultivar", "'Peace'", 7, "'Peace'", 7}, {"cultivar", "", 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + ": " + c.text);
        const QString box = QString::fromLatin1(c.box);
        const BoxText t = box == "genus"   ? typeGenus(QString::fromUtf8(c.text), c.caret)
                          : box == "lower" ? typeLowerName(QString::fromUtf8(c.text), c.caret)
                                           : typeCultivar(QString::fromUtf8(c.text), c.caret);
        EXPECT_EQ(t.text, QString::fromUtf8(c.after));
        EXPECT_EQ(t.caret, c.caretAfter);
    }
    // A leading x stays a small letter and the word after it gets the capital; the x is not turned
    // into the cross here.
    EXPECT_EQ(tidyGenus(QStringLiteral(" x cuprocyparis ")), "x Cuprocyparis");
    EXPECT_EQ(tidyGenus(QStringLiteral("ROSA")), "Rosa");

    // The limit counts the text without quotes. Forty letters in quotes make 42 characters and
    // pass uncut. Forty letters plus "bc" are also 42 but have no quotes, so two letters go, the
    // quotes are added and the length is 42 again, of which 40 are stored.
    const QString forty(40, QLatin1Char('a'));
    EXPECT_FALSE(leaveCultivar(QLatin1Char('\'') + forty + QLatin1Char('\'')).cut);
    const CultivarLeft cut = leaveCultivar(forty + QStringLiteral("bc"));
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.text.size(), 42);
    EXPECT_EQ(storedCultivar(cut.text).size(), 40);
    // Doubled quotes are removed from both ends, not just the outer pair.
    EXPECT_EQ(storedCultivar(QStringLiteral("''Peace''")), "Peace");
}

TEST(NameSuggestions, TheFirstPlantInNameOrder)
{
    test::ProfileFixture fx;
    // Adds a genus whose mark is held in its own column. The suggestion below is found by typing
    // "cu", without the cross.
    fx.add("gendata", {{"genuscd", 11}, {"genus", "Cuprocyparis"}, {"hybridg", kX}});
    fx.species(11, 2, "leylandii", {{"hybridsp", kX}});
    fx.plant(120, 11, 2, "Cuprocyparis", "leylandii", "");
    // The typed start matches in either case, so "ac" finds Acer. Text that starts no genus gives
    // no suggestion, and neither does empty text, which would otherwise fit every name.
    const auto g = genusSuggestion(fx.db(), QStringLiteral("ac"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->genus, "Acer");
    EXPECT_FALSE(genusSuggestion(fx.db(), QStringLiteral("Acz")));
    EXPECT_FALSE(genusSuggestion(fx.db(), QString()));
    // The genus limits the search and is matched in either case as well: "acer" with "ru" leads to
    // rubrum.
    const auto sp = speciesSuggestion(fx.db(), QStringLiteral("acer"), QStringLiteral("ru"));
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->species, "rubrum");
    EXPECT_FALSE(speciesSuggestion(fx.db(), QStringLiteral("Acer"), QStringLiteral("x")));
    const auto c = genusSuggestion(fx.db(), QStringLiteral("cu"));
    ASSERT_TRUE(c);
    // Marks are looked up by code once a suggestion is found. A code with no genus behind it, such
    // as 99, gives an empty mark.
    EXPECT_EQ(genusMarkOf(fx.db(), c->genuscd), kX);
    EXPECT_EQ(speciesMarkOf(fx.db(), 11, 2), kX);
    EXPECT_EQ(genusMarkOf(fx.db(), 99), "");
}

} // namespace
} // namespace mb::profile
