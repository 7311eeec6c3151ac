/*
 * Shows a finished text in the read-all screen and works the tools that leave it unchanged: source
 * lookup, web address search, help codes and printing. Everything happens in one scripted visit to
 * ZK022S03, and the PDF is read only after the visit has ended.
 */
#include "NotesScreenFixture.h"
#include "frame/screens/HelpDrop.h"
#include "notes/screens/ReadAllNotesContract.h"
#include "platform/report/PdfReader.h"

#include <QLineEdit>
#include <QPushButton>

namespace mb::test {
namespace {

struct ReadAll : NotesScreenTest {
    ReadAll() { add("artsourc", {{"bookmagno", 12}, {"author", "Hillier"}, {"title", "Trees"}}); }
    void view(const QString& text, std::function<void(Screen&)> act)
    {
        whenOpen("ZK022S03", std::move(act));
        host->openChild<ReadAllNotesContract>(QStringLiteral("XXXX"), {"Rosa gallica", text});
    }
    static NotesBox* info(Screen& s) { return widget<NotesBox>(&s, "INFO"); }
};

TEST_F(ReadAll, OnlyTheToolsThatLeaveTheTextAloneAndTheyWork)
{
    const QString pdf = tmp.file("readall.pdf");
    prompter.expectMessage("Ref:- 12\n\nAuthor:- Hillier\n\nTitle:-Trees").answerPrint(true, pdf);
    view("GENUS DATA\rSee [12] and https://roses.example/a", [&](Screen& v) {
        EXPECT_EQ(widget<QLineEdit>(&v, "PLNAME")->text(), "Rosa gallica");
        EXPECT_EQ(widget<QLineEdit>(&v, "DATAMODE")->text(),
                  "Full Genus notes, Species notes and PLANT notes.");
        EXPECT_TRUE(info(v)->isReadOnly());
        // Looked up by object name: a tool that would edit or search the text must not exist at
        // all, not merely be hidden.
        for (const char* absent : {"Text1", "GetSource", "GetLast", "txtFind", "cmdFINDfwd", "GetHTML",
                                   "ViewDOCS", "PASTEADDR", "cmdGoogle", "cmdSurfBord", "chkLinks", "CHANGE"})
            EXPECT_FALSE(v.findChild<QWidget*>(absent)) << absent;
        // "GENUS DATA" and its break take 11 characters and "See " 4 more, so [12] starts at 15.
        info(v)->selectStored({15, 4});
        click(&v, "ShowSource");
        // From the very start the backward search has to go round to the end of the text to reach
        // the address.
        info(v)->setStoredCursor(0);
        click(&v, "GetWebAddr");
        EXPECT_EQ(widget<QLineEdit>(&v, "WebAddr")->text(), "https://roses.example/a");
        const HelpDrop* drop = v.findChild<HelpDrop*>();
        ASSERT_TRUE(drop);
        EXPECT_EQ(drop->codeAt(widget(&v, "ShowSource")), "ZK100S0903");
        EXPECT_EQ(drop->codeAt(widget(&v, "GetWebAddr")), "ZK007S1102");
        EXPECT_EQ(drop->codeAt(widget(&v, "hyperbutWP")), "ZK007S1103");
        EXPECT_EQ(drop->codeAt(info(v)->viewport()), "ZK100S0904");
        click(&v, "PrintInfo");
        click(&v, "QUIT");
    });
    PdfReader read(pdf);
    ASSERT_TRUE(read.ok());
    for (const char* part : {"Rosa gallica", "Full Genus notes", "GENUS DATA", "ZK022R01"})
        EXPECT_TRUE(read.text(0).contains(part)) << part;
}

} // namespace
} // namespace mb::test
