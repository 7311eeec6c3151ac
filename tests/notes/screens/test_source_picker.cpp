/*
 * Drives the source picker through the fixture's screen host. The script handed to pick is
 * registered before openChild, because openChild comes back only with the finished result. From
 * then on the script does the clicking, and the returned result tells whether a source was picked
 * and which number it has.
 */
#include "NotesScreenFixture.h"
#include "notes/screens/SourcePickerContract.h"

#include <QPushButton>

namespace mb::test {
namespace {

struct Picker : NotesScreenTest {
    SourcePickerContract::Result pick(std::function<void(Screen&)> act)
    {
        whenOpen("ZK100S17", std::move(act));
        return host->openChild<SourcePickerContract>(QStringLiteral("XXXX"));
    }
    static QListWidget* list(Screen& p) { return widget<QListWidget>(&p, "BMindx"); }
};

TEST_F(Picker, OrdersByTitleNumberOrAuthorAndHandsBackThePick)
{
    add("artsourc", {{"bookmagno", 12}, {"author", "Hillier"}, {"title", "Trees"}});
    add("artsourc", {{"bookmagno", 3}, {"author", "Bean"}, {"title", "Alpines"}});
    add("artsourc", {{"bookmagno", 7}, {"author", "Austin"}, {"title", "Roses"}});
    // The first four characters of a line hold the source number, so the order can be compared by
    // number alone.
    auto firsts = [](Screen& p) {
        QStringList out;
        for (const QString& line : texts(list(p)))
            out << line.left(4).trimmed();
        return out;
    };
    const auto r = pick([&](Screen& p) {
        EXPECT_EQ(firsts(p), (QStringList{"3", "7", "12"})); // by title at opening
        click(&p, "BOOKordr");
        EXPECT_EQ(firsts(p), (QStringList{"3", "7", "12"}));
        click(&p, "AUTHORordr");
        EXPECT_EQ(firsts(p), (QStringList{"7", "3", "12"}));
        // A second click on the same button keeps the order; it does not reverse it.
        click(&p, "AUTHORordr");
        EXPECT_EQ(firsts(p), (QStringList{"7", "3", "12"}));
        EXPECT_TRUE(widget<QPushButton>(&p, "AUTHORordr")->font().bold());
        EXPECT_FALSE(widget<QPushButton>(&p, "TITLEordr")->font().bold());
        // Row 2 in author order (Austin, Bean, Hillier) is number 12.
        doubleClickRow(list(p), 2);
    });
    EXPECT_TRUE(r.picked);
    EXPECT_EQ(r.bookmagno, 12);
}

TEST_F(Picker, NothingIsPickedFromAnEmptyListOrASourceThatHasGone)
{
    auto quit = pick([](Screen& p) {
        EXPECT_EQ(texts(list(p)), QStringList{"None"});
        doubleClickRow(list(p), 0);
        EXPECT_TRUE(p.isVisible());
        click(&p, "Escape");
    });
    EXPECT_FALSE(quit.picked);

    add("artsourc", {{"bookmagno", 5}, {"author", "Gone"}, {"title", "Lost"}});
    prompter.expectNotice("ERROR:- Original record not found");
    quit = pick([this](Screen& p) {
        // Deleted after the list was filled: the line is still there, but picking it finds no
        // record and the screen stays open.
        db().exec("UPDATE artsourc SET deleted = 1");
        doubleClickRow(list(p), 0);
        EXPECT_TRUE(p.isVisible());
        p.close();
    });
    EXPECT_FALSE(quit.picked);
}

} // namespace
} // namespace mb::test
