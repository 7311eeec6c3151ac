/*
 * Opens the knowledge report screen without waiting for it, as its callers do, sets ticks and
 * output choices, and reads the reports back from the PDF files they produce. The calling screen's
 * code decides which boxes start ticked, and the plant number handed over decides what is
 * reported, whatever plant the session holds. Unlike a child screen it stays open while the test
 * goes on, so each test quits it and lets the events run at the end.
 */
#include "NotesScreenFixture.h"
#include "notes/screens/KnowledgeReportContract.h"
#include "notes/screens/KnowledgeReportScreen.h"
#include "platform/report/PdfReader.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace mb::test {
namespace {

// Rosa (genus 5) with divisions 20 > 21; plant 1 gallica in division 21,
// plant 2 canina in no division; requirement notes but no care notes.
struct ReportScreen : NotesScreenTest {
    ReportScreen()
    {
        add("gendata", {{"genuscd", 5},
                        {"genus", "Rosa"},
                        {"genusrem", "Roses"},
                        {"culture", "Sun"},
                        {"proponotes", "Cuttings"},
                        {"pestdiseas", "Aphids"}});
        add("genstru", {{"genuscd", 5}, {"soncd", 20}, {"dadcd", 0}, {"divdesc", "Section One"}});
        add("genstru", {{"genuscd", 5}, {"soncd", 21}, {"dadcd", 20}, {"divdesc", "Subsection Two"}});
        // Only gallica has a species row; canina's number 3 has none, which brings up the line
        // about missing species notes.
        add("specdata",
            {{"genuscd", 5}, {"speciescd", 2}, {"species", "gallica"}, {"spknowledg", "Old roses"}});
        add("plants", {{"plantno", 1},
                       {"genuscd", 5},
                       {"genus", "Rosa"},
                       {"species", "gallica"},
                       {"speciescd", 2},
                       {"divcd", 21},
                       {"cultivar", "Officinalis"},
                       {"flowerfrom", 5},
                       {"flowerto", 7},
                       {"pknowledg", "Apothecary rose"}});
        add("plants",
            {{"plantno", 2}, {"genuscd", 5}, {"genus", "Rosa"}, {"species", "canina"}, {"speciescd", 3}});
        add("conds", {{"condcd", "L"}, {"conddesc", "Light"}});
        add("cultures", {{"culturecd", "P"}, {"culturede", "Prune"}});
        add("conddata", {{"genuscd", 5}, {"condcd", "L"}, {"cultnotes", "Full sun"}});
    }

    // Opens the screen for the given caller code and runs the pending events before a test looks
    // at it. The pointer is for use only until QUIT.
    KnowledgeReportScreen* open(const QString& caller, qint64 plantno = 1)
    {
        Screen* s = host->openModeless<KnowledgeReportContract>(QStringLiteral("XXXX"), {caller, plantno});
        processEvents();
        return static_cast<KnowledgeReportScreen*>(s);
    }
    static bool ticked(Screen& s, const char* name) { return widget<QCheckBox>(&s, name)->isChecked(); }
    // Gives the id of the checked button in a named group; Qt answers -1 when none is checked.
    static int option(Screen& s, const char* group)
    {
        return s.findChild<QButtonGroup*>(QLatin1String(group))->checkedId();
    }
    // A radio's name is its group's name plus a digit. In OUToptions2, which serves PRTr02, 1 is
    // the preview, 2 the printer and 3 a PDF file; OUToptions13 is the PDF choice for PRTr01.
    static void choose(Screen& s, const QString& radio) { widget<QRadioButton>(&s, radio)->click(); }
    // Joins the text of all pages, so a check need not know where the page breaks fall. An
    // unreadable file is reported by name and gives an empty text.
    static QString pdfText(const QString& file)
    {
        PdfReader read(file);
        EXPECT_TRUE(read.ok()) << file.toStdString();
        QString all;
        for (int p = 0; read.ok() && p < read.pages(); ++p)
            all += read.text(p) + '\n';
        return all;
    }
};

TEST_F(ReportScreen, OpensModelessWithTheTicksOfItsCaller)
{
    struct Case {
        const char* caller;
        int plants;
        bool notes;  // genus, family, species, cultivation, propagation, pests
        bool plant;  // plant data
        bool others; // grades, care and both support boxes
    };
    // In PLTSopts 1 limits the report to the plant handed over and 2 takes in the other plants of
    // the genus. Only ZK022S02 starts with the wide choice and the notes; the other three start
    // with grades, care and support instead.
    const Case cases[] = {
        {"ZK604S01", 1, false, true, true},
        {"ZK100S36", 1, false, true, true},
        {"ZK100S30", 1, false, false, true},
        {"ZK022S02", 2, true, true, false},
    };
    for (const Case& c : cases) {
        KnowledgeReportScreen* r = open(c.caller);
        ASSERT_TRUE(r);
        EXPECT_TRUE(opener.calls().last().modeless) << c.caller;
        EXPECT_TRUE(r->isVisible()) << c.caller;
        EXPECT_EQ(option(*r, "PLTSopts"), c.plants) << c.caller;
        for (const char* box : {"doGENUS", "FAMdata", "SPECIESdata", "CULTdata", "PROPdata", "PDdata"})
            EXPECT_EQ(ticked(*r, box), c.notes) << c.caller << " " << box;
        EXPECT_EQ(ticked(*r, "PLANTdata"), c.plant) << c.caller;
        for (const char* box : {"CULTgrades", "CAREdets", "doCULTsupp", "doCAREsupp"})
            EXPECT_EQ(ticked(*r, box), c.others) << c.caller << " " << box;
        EXPECT_FALSE(ticked(*r, "DIVdata"));
        EXPECT_TRUE(widget<QCheckBox>(r, "DIVdata")->isEnabled()); // the genus has divisions
        EXPECT_EQ(option(*r, "OUToptions1"), 1);
        EXPECT_EQ(option(*r, "OUToptions2"), 1);
        // Plant 1 sits in division 21, so its own division is shown and not the parent, 20.
        EXPECT_EQ(widget<QLineEdit>(r, "Divdesc")->text(), "Subsection Two");
        click(r, "QUIT");
        processEvents();
    }
}

TEST_F(ReportScreen, TheKnowledgeReportGoesToPreviewPrinterOrPdfAndLeavesTheCurrentPlant)
{
    // Expected once, for the first report only: the fixture has no care notes, and the care box is
    // unticked before the later runs.
    prompter.expectMessage("No PLANT CARE Support notes created for this Genus");
    current(1);
    KnowledgeReportScreen* r = open("ZK022S02");
    ASSERT_TRUE(r);
    // This caller starts with both support boxes off, so they have to be ticked here.
    widget<QCheckBox>(r, "doCULTsupp")->setChecked(true);
    widget<QCheckBox>(r, "doCAREsupp")->setChecked(true);
    const QString pdf = tmp.file("knowledge.pdf");
    prompter.answerSaveFile(pdf);
    choose(*r, "OUToptions23");
    click(r, "PRTr02");
    const QString text = pdfText(pdf);
    // The list covers the gaps as well as the data: plant 1 has no height, and canina has no
    // species notes. "Section One" appears because the parent division is reported along with the
    // plant's own.
    for (const char* part :
         {"ABOUT THIS GENUS", "Roses", "Section One", "Subsection Two", "Rosa gallica", "Old roses",
          "Height:- NOT defined", "Apothecary rose", "CULTIVATION - General Notes",
          "PLANT CULTURE AND PROPERTIES SUPPORT NOTES", "Full sun", "PROPAGATION", "Cuttings",
          "PESTS & DISEASES", "Aphids", "No Notes in database for this Species"})
        EXPECT_TRUE(text.contains(part)) << part;
    // With no care notes, the message takes the place of the section, whose heading must not be
    // left standing alone.
    EXPECT_FALSE(text.contains("PLANT CARE SUPPORT NOTES"));
    // Reading the genus moved nothing of the caller's plant.
    EXPECT_EQ(session.plant("plantno").toLongLong(), 1);
    EXPECT_EQ(session.plant("species").toString(), "gallica");

    // Straight to the printer; the preview.
    widget<QCheckBox>(r, "doCAREsupp")->setChecked(false);
    const QString printed = tmp.file("printed.pdf");
    r->printerSetup = [&printed](QPrinter& p) { p.setOutputFileName(printed); };
    choose(*r, "OUToptions22");
    click(r, "PRTr02");
    EXPECT_TRUE(pdfText(printed).contains("Apothecary rose"));
    bool previewed = false;
    // Queued before the click, because the modal preview holds up the code that opened it until it
    // is dismissed. The flag shows that it really appeared.
    whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
        previewed = true;
        d->reject();
    });
    choose(*r, "OUToptions21");
    click(r, "PRTr02");
    EXPECT_TRUE(previewed);
    click(r, "QUIT");
    processEvents();
}

TEST_F(ReportScreen, ItReportsThePlantItsCallerNamesNotThePlantInHand)
{
    // The session holds canina while the caller names gallica, so any value taken from the wrong
    // plant shows up below.
    current(2);
    KnowledgeReportScreen* r = open("ZK604S01", 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->plant().plantno, 1);
    EXPECT_EQ(r->plant().speciescd, 2);
    EXPECT_EQ(r->plant().divcd, 21);
    EXPECT_EQ(widget<QLineEdit>(r, "plname")->text(), "Rosa gallica Officinalis");
    EXPECT_EQ(widget<QLineEdit>(r, "species")->text(), "gallica");
    EXPECT_EQ(widget<QLineEdit>(r, "Divdesc")->text(), "Subsection Two");
    // This plant only, in both reports.
    prompter.expectMessage("No PLANT CARE Support notes created for this Genus");
    // ZK604S01 starts with the care support box ticked, which is why the message about missing
    // care notes is due here as well.
    const QString knowledge = tmp.file("one.pdf");
    prompter.answerSaveFile(knowledge);
    choose(*r, "OUToptions23");
    click(r, "PRTr02");
    EXPECT_TRUE(pdfText(knowledge).contains("Apothecary rose"));
    const QString culture = tmp.file("culture-one.pdf");
    prompter.answerSaveFile(culture);
    choose(*r, "OUToptions13");
    click(r, "PRTr01");
    const QString text = pdfText(culture);
    EXPECT_TRUE(text.contains("gallica"));
    // Canina belongs to the same genus, so it would turn up if the choice of this plant only were
    // ignored.
    EXPECT_FALSE(text.contains("canina"));
    EXPECT_EQ(session.plant("plantno").toLongLong(), 2) << "the plant in hand stays";
    click(r, "QUIT");
    processEvents();
}

TEST_F(ReportScreen, TheCultureReportNeedsGradesOrCare)
{
    prompter.expectMessage("No options selected for this report.");
    KnowledgeReportScreen* r = open("ZK022S02");
    ASSERT_TRUE(r);
    // ZK022S02 leaves both grades and care unticked, so this click brings the message and no
    // report. One of the two is enough for the next click.
    click(r, "PRTr01");
    widget<QCheckBox>(r, "CULTgrades")->setChecked(true);
    const QString pdf = tmp.file("culture.pdf");
    prompter.answerSaveFile(pdf);
    choose(*r, "OUToptions13");
    click(r, "PRTr01");
    EXPECT_TRUE(pdfText(pdf).contains("Rosa gallica"));
    click(r, "QUIT");
    processEvents();
}

TEST_F(ReportScreen, ADatabaseWithoutPestNotesWarnsOnceAndStillReports)
{
    // The column has to go before the screen opens, since the pest box is already off and disabled
    // when it appears.
    db().exec("ALTER TABLE gendata DROP COLUMN pestdiseas");
    // One message is expected over both the opening and the report.
    prompter.expectMessage("Your data file does not have a field for Pests & Diseases");
    KnowledgeReportScreen* r = open("ZK022S02");
    ASSERT_TRUE(r);
    auto* pests = widget<QCheckBox>(r, "PDdata");
    EXPECT_FALSE(pests->isChecked());
    EXPECT_FALSE(pests->isEnabled());
    const QString pdf = tmp.file("older.pdf");
    prompter.answerSaveFile(pdf);
    choose(*r, "OUToptions23");
    click(r, "PRTr02");
    const QString text = pdfText(pdf);
    // The other sections still come out; only the one for pests is left away, heading included.
    EXPECT_TRUE(text.contains("Cuttings"));
    EXPECT_FALSE(text.contains("PESTS & DISEASES"));
    click(r, "QUIT");
    processEvents();
}

} // namespace
} // namespace mb::test
