#include "frame/screens/ScreenOpener.h"
#include "plantdata/OpenDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Seed.h"
#include "specimenwindow/screens/SpecimenWindow.h"
#include "support/screen/ScreenTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace mb;
using namespace mb::test;
using mb::specimenwindow::SpecimenWindow;
using mb::specimenwindow::View;

namespace {

// Ann's Rose Border holds two roses, one in a pot; her Greenhouse a box.
struct WindowTest : SessionTest {
    ScriptedOpener opener;
    ScreenContext ctx{session, prompter, opener, clock};

    WindowTest()
    {
        const db::Database& db = session.data();
        db::loadSeedFolder(db, db::kNewDatabaseSeed);
        db.insert("gardener", {{"grno", 20}, {"firstname", "Ann"}, {"profilecd", "G"}, {"maingr", true}});
        db.insert("gnareas", {{"grno", 20}, {"gnareacd", 1}, {"areadesc", "Rose Border"}, {"seq", 1}});
        db.insert("gnareas", {{"grno", 20}, {"gnareacd", 2}, {"areadesc", "Greenhouse"}, {"seq", 2}});
        db.insert("cultures", {{"culturecd", "W"}, {"culturede", "Water"}, {"culturedea", "Watered"}});
        db.insert("gendata", {{"genuscd", 7}, {"genus", "Buxus"}});
        db.insert("gendata", {{"genuscd", 5}, {"genus", "Rosa"}});
        db.insert("pots", {{"potcd", 12}, {"potde", "Clay pot"}, {"qty", 4}});
        plant(5, "Rosa", "gallica", 1, "R1");
        plant(6, "Rosa", "canina", 1, "R2");
        plant(7, "Buxus", "sempervirens", 2, "B1");
        db.insert("spevents", {{"plantno", 6},
                               {"specimenno", 1},
                               {"culturecd", "*"},
                               {"statuscd", "D"},
                               {"eventdt", QDate(2024, 4, 1)},
                               {"potcd", 12},
                               {"potno", 2},
                               {"fillno", 1}});
        plantdata::setpubvars(session);
        plantdata::Q6openfiles(session);
        session.today = QDate(2024, 8, 15);
        opener.setFailureHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    }
    void plant(qint64 plantno, const QString& genus, const QString& species, qint64 area, const QString& ref)
    {
        const db::Database& db = session.data();
        db.insert("plants",
                  {{"plantno", plantno}, {"genus", genus}, {"species", species}, {"genuscd", plantno}});
        db.insert("gardens", {{"grno", 20}, {"gnareacd", area}, {"plantno", plantno}, {"qty", 1}});
        db.insert("specimen", {{"plantno", plantno},
                               {"specimenno", 1},
                               {"gardref", ref},
                               {"grno", 20},
                               {"gnareacd", area},
                               {"smnsqty", 1}});
        db.insert("spevents", {{"plantno", plantno},
                               {"specimenno", 1},
                               {"culturecd", "W"},
                               {"statuscd", "D"},
                               {"eventdt", QDate(2024, 3, 1)}});
    }
    std::unique_ptr<SpecimenWindow> open()
    {
        auto w = std::make_unique<SpecimenWindow>(ctx);
        w->show();
        processEvents();
        return w;
    }
    static QStringList lines(SpecimenWindow* w) { return texts(widget<QListWidget>(w, "Pltsindx")); }
};

} // namespace

TEST_F(WindowTest, FirstStartListsTheAreaAndAReopenComesBackOnTheView)
{
    prompter.expectMessage("Creating a new settings record");
    {
        auto w = open();
        EXPECT_EQ(w->windowTitle(), "ZK629S01 - Working with Specimens   Prog.Version:-  35");
        EXPECT_EQ(session.progname, "ZK629/35");
        const QStringList shown = lines(w.get());
        ASSERT_EQ(shown.size(), 5) << shown.join("\n").toStdString();
        EXPECT_EQ(shown[0], "Rosa gallica ");
        EXPECT_TRUE(shown[2].startsWith("---------- C#12-2-1 Container#: 12 (Clay pot)"));
        EXPECT_TRUE(widget<QPushButton>(w.get(), "cmdGetSpec")->font().bold());
        EXPECT_EQ(widget<QLineEdit>(w.get(), "PTScount")->text(), "2");
        EXPECT_EQ(widget<QLineEdit>(w.get(), "pltsInGard")->text(), "3");

        click(w.get(), "NextArea");
        click(w.get(), "cmdSPxGard");
        EXPECT_EQ(lines(w.get()).size(), 12) << "two areas under their headings";
        click(w.get(), "chkCommon");
        click(w.get(), "OG2_2");
        EXPECT_TRUE(lines(w.get()).last().contains("No Tasks To Do"));
        click(w.get(), "cmdClose");
        processEvents();
    }
    prompter.clearShown();
    auto w = open();
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
    EXPECT_EQ(widget<QComboBox>(w.get(), "Areaindx")->currentText(), "Greenhouse");
    EXPECT_TRUE(widget<QPushButton>(w.get(), "cmdSPxGard")->font().bold());
    EXPECT_TRUE(widget<QCheckBox>(w.get(), "chkCommon")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>(w.get(), "OG2_2")->isChecked());
}

TEST_F(WindowTest, ViewButtonsFiltersAndTheProfile)
{
    prompter.setMessagesAllowed(true);
    auto w = open();
    auto* list = widget<QListWidget>(w.get(), "Pltsindx");
    clickRow(list, 0);
    click(w.get(), "cmdSPxGenus");
    EXPECT_EQ(lines(w.get()).size(), 4) << "both roses with their specimens";
    EXPECT_TRUE(widget<QWidget>(w.get(), "costoptions")->isVisible());
    clickRow(list, 1);
    click(w.get(), "cmdSPxPl");
    EXPECT_EQ(lines(w.get()).size(), 2);
    click(w.get(), "optSell");
    EXPECT_TRUE(widget<QPushButton>(w.get(), "cmdGetSpec")->font().bold())
        << "Sell lists the area's specimens";
    click(w.get(), "cmdRefresh");
    EXPECT_FALSE(widget<QWidget>(w.get(), "EVCDSx")->isVisible());
    EXPECT_FALSE(widget<QWidget>(w.get(), "PTSValue")->isVisible());
    click(w.get(), "cmdGetSpec");

    opener.standIn("ZK100S23", ChildResult{});
    doubleClickRow(list, 0);
    EXPECT_EQ(prompter.messageTexts().last(), "Select a Specimen");
    doubleClickRow(list, 1);
    ASSERT_EQ(opener.calls().size(), 1);
    EXPECT_EQ(opener.calls()[0].args.value("specimen").toLongLong(),
              session.data().scalar("SELECT recno FROM specimen WHERE plantno = 5").toLongLong());
    EXPECT_EQ(list->currentRow(), 1) << "the specimen chosen again after the rebuild";

    clickRow(list, 1);
    click(w.get(), "cmdAddtoList");
    EXPECT_EQ(prompter.messageTexts().last(), "Specimen has been added to the Container list");
    clickRow(list, 4);
    click(w.get(), "cmdAddtoList");
    EXPECT_EQ(prompter.messageTexts().last(), "This specimen is already in a container");
    EXPECT_EQ(session.data().scalar("SELECT count(*) FROM contlist").toInt(), 1);

    session.lstgenuscd = 0;
    click(w.get(), "Next");
    EXPECT_EQ(session.lstgenuscd, 5) << "the first > gives the second genus";
    EXPECT_TRUE(widget<QPushButton>(w.get(), "cmdGETplants")->font().bold());
}

TEST_F(WindowTest, ApplyAndUndoByClicksAndTheHandOverToTheEventsScreen)
{
    prompter.setMessagesAllowed(true);
    auto w = open();
    auto* list = widget<QListWidget>(w.get(), "Pltsindx");
    auto* events = widget<QComboBox>(w.get(), "EVCDSx");
    const int events0 = session.data().scalar("SELECT count(*) FROM spevents WHERE deleted = 0").toInt();
    clickRow(list, 1);
    w->state().setEventRow(events->findText("Watered"));
    EXPECT_FALSE(widget<QPushButton>(w.get(), "cmdUndo")->isVisible());
    click(w.get(), "cmdAdd");
    EXPECT_TRUE(prompter.messageTexts().contains("Event has been added"));
    EXPECT_EQ(session.data().scalar("SELECT count(*) FROM spevents WHERE deleted = 0").toInt(), events0 + 1);
    EXPECT_EQ(list->currentRow(), 1) << "the same position after the rebuild";
    EXPECT_TRUE(widget<QPushButton>(w.get(), "cmdUndo")->isVisible());
    clickRow(list, 4); // another specimen: the undo still names its own
    prompter.answer(Answer::Yes, "Specimen: R1\nEvent: Watered");
    click(w.get(), "cmdUndo");
    EXPECT_EQ(prompter.messageTexts().last(), "Last Event has been deleted");
    EXPECT_EQ(session.data().scalar("SELECT count(*) FROM spevents WHERE deleted = 0").toInt(), events0);

    opener.standIn("ZK100S26", ChildResult{});
    clickRow(list, 1);
    w->state().setEventRow(events->findText("*Potted On"));
    click(w.get(), "cmdAdd");
    ASSERT_EQ(opener.calls().size(), 1);
    EXPECT_EQ(opener.calls()[0].name, "ZK100S26");
    EXPECT_FALSE(
        session.data().scalar("SELECT settingl1 FROM settings WHERE settingcd = 'ZK100S2603'").toBool())
        << "an event the events screen did not take waits no more";
}
