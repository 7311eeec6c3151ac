/*
 * Drives the screens ZK100S37 and ZK100S38 through their widgets and then reads revucds to see
 * that what was shown was also stored. A test first registers with whenOpen what is to happen in
 * ZK100S38, then opens ZK100S37 with a lambda that clicks through it, so the inner handler runs in
 * the middle of the outer one. Expected prompts are queued on the shared prompter before the click
 * that raises them. The lists are compared while the screen is open, the rows after it has closed.
 */
#include "GardensScreenFixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mb::test {
namespace {

// Hilltop (21, P) has the titles One, Two and Three; Mill House (22, B) none.
struct ReviewScreens : GardensScreenTest {
    ReviewScreens()
    {
        gardener(21, "Hilltop", "P");
        gardener(22, "Mill House", "B");
        gardener(23, "Seedy", "S");
        for (int i = 1; i <= 3; ++i)
            add("revucds", {{"revuer", 21},
                            {"revucd", i},
                            {"revude", QStringList{"One", "Two", "Three"}[i - 1]},
                            {"seq", i}});
        // The one review hangs on title 2, so deleting Two can be seen to take a review with it.
        add("reviews", {{"revuer", 21}, {"revucd", 2}, {"plantno", 100}});
    }
    ChildResult openReviewers(const QString& kind, qint64 grno, std::function<void(Screen&)> act)
    {
        return open("ZK100S37", {{"kind", kind}, {"grno", grno}}, act);
    }
    static QListWidget* titles(Screen& s) { return widget<QListWidget>(&s, "REVUSx"); }
    // Puts title and seq in one string, so a single comparison checks both order and numbering.
    // The seeded rows give "One@1 Two@2 Three@3"; rows marked deleted are left out.
    QString listed() const
    {
        QStringList out;
        for (const auto& r :
             db().rows("SELECT revude, seq FROM revucds WHERE revuer = 21 AND deleted = 0 ORDER BY seq"))
            out << r[0].toString() + '@' + r[1].toString();
        return out.join(' ');
    }
};

TEST_F(ReviewScreens, TitlesAreNudgedAddedLastAndNumberedAgain)
{
    // Must be registered before the screen below opens, because ZK100S38 comes up during the click
    // on ADDREVU.
    whenOpen("ZK100S38", [&](Screen& t) {
        EXPECT_EQ(widget<QLineEdit>(&t, "revuername")->text(), "Hilltop ");
        EXPECT_EQ(widget<QComboBox>(&t, "SorPx")->currentText(), "Plant Supplier Review ");
        typeText(&t, "revude", "Four");
        click(&t, "Add");
    });
    openReviewers("P", 21, [&](Screen& s) {
        EXPECT_EQ(widget<QLabel>(&s, "revuercaption")->text(), "Reviewers - SUPPLIERS");
        // Opened with P, the box offers Hilltop (P) and Mill House (B) but not Seedy (S).
        EXPECT_EQ(texts(widget<QComboBox>(&s, "REVUERSx")), (QStringList{"Hilltop ", "Mill House "}));
        EXPECT_EQ(texts(titles(s)), (QStringList{"One", "Two", "Three"}));
        // Rows count from 0, so row 2 is Three. One nudge swaps it with Two, and the selection
        // moves along with it to row 1.
        clickRow(titles(s), 2);
        click(&s, "Shufleup");
        EXPECT_EQ(texts(titles(s)), (QStringList{"One", "Three", "Two"}));
        EXPECT_EQ(titles(s)->currentRow(), 1);
        prompter.expectPassing("Cannot shuffle up any further");
        // The top row has no neighbour above it, so this nudge gives the passing message and
        // leaves the order as it was.
        clickRow(titles(s), 0);
        click(&s, "Shufleup");
        click(&s, "ADDREVU");
        EXPECT_EQ(texts(titles(s)).last(), "Four");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(listed(), "One@1 Three@2 Two@3 Four@4");
    // The codes 1 to 3 are taken, so Four gets 4. The nudge changed seq but not the codes, which
    // is why code and position are checked apart.
    EXPECT_EQ(get("SELECT revucd || revucdflag FROM revucds WHERE revude = 'Four'").toString(), "4P");
}

TEST_F(ReviewScreens, DeletingATitleTakesItsReviewsAndRenumbers)
{
    whenOpen("ZK100S38", [&](Screen& t) {
        EXPECT_EQ(widget<QLineEdit>(&t, "revude")->text(), "Two");
        EXPECT_FALSE(widget<QPushButton>(&t, "Add")->isEnabled());
        prompter.answer(Answer::Yes,
                        "ALL Plants with Reviews, Review notes and Web Page Generation work will be deleted");
        click(&t, "DELETE");
    });
    openReviewers("P", 21, [&](Screen& s) {
        clickRow(titles(s), 1);
        click(&s, "Command1");
        EXPECT_EQ(texts(titles(s)), (QStringList{"One", "Three"}));
        click(&s, "cmdClose");
    });
    // Three moves up from seq 3 to 2, so the deletion leaves no gap in the numbering.
    EXPECT_EQ(listed(), "One@1 Three@2");
    EXPECT_EQ(count("reviews"), 0);
}

TEST_F(ReviewScreens, HelpMessagesGuideAReviewerWithoutTitles)
{
    whenOpen("ZK100S38", [&](Screen& t) {
        EXPECT_TRUE(widget<QComboBox>(&t, "SorPx")->isEnabled());
        typeText(&t, "revude", "First");
        click(&t, "Add");
    });
    prompter.expectMessage("Click on the ADD NEW REVIEW button to add a review for this Reviewer");
    openReviewers("P", 22, [&](Screen& s) {
        EXPECT_EQ(widget<QComboBox>(&s, "REVUERSx")->currentText(), "Mill House ");
        EXPECT_EQ(texts(titles(s)), QStringList{"None"});
        // "None" is a line of text and not a title. No handler for ZK100S38 is spent here; the one
        // registered above is still waiting for ADDREVU.
        doubleClickRow(titles(s), 0); // nothing to open
        click(&s, "ADDREVU");
        EXPECT_EQ(texts(titles(s)), QStringList{"First"});
        click(&s, "cmdClose");
    });
    // Codes run for each reviewer separately: Mill House starts at 1 although Hilltop already has
    // 1 to 3.
    EXPECT_EQ(get("SELECT revucd || '@' || seq FROM revucds WHERE revuer = 22").toString(), "1@1");
    prompter.expectMessage("Click on the NEW button to add a Reviewer");
    // No gardener is of kind O, so there is no reviewer to hang a title on: one message comes on
    // opening and another on ADDREVU.
    openReviewers("O", 0, [&](Screen& s) {
        prompter.expectMessage("Click on the New button to add a Reviewer, then you can add reviews ");
        click(&s, "ADDREVU");
        click(&s, "cmdClose");
    });
}

TEST_F(ReviewScreens, ASystemReviewerIsNotEdited)
{
    gardener(3, "Plants to Buy", "G", {{"sysitem", true}});
    prompter.expectMessage("Click on the ADD NEW REVIEW button");
    openReviewers("G", 3, [&](Screen& s) {
        prompter.expectMessage("This record is required by the system. Edit/Delete not permitted");
        click(&s, "EditGr");
        click(&s, "cmdClose");
    });
}

TEST_F(ReviewScreens, AReadOnlyDatabaseRefusesANudge)
{
    reopenReadOnly();
    openReviewers("P", 21, [&](Screen& s) {
        // The middle title has a neighbour below, so the refusal comes from the read-only database
        // and not from the end of the list.
        clickRow(titles(s), 1);
        prompter.expectMessage("This database is READ ONLY");
        click(&s, "Shufledown");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(listed(), "One@1 Two@2 Three@3");
}

} // namespace
} // namespace mb::test
