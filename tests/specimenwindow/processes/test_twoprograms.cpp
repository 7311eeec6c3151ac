/*
 * Runs two processes that write to one database at the same time and checks that no write is lost.
 * The test executable starts itself twice with --drive, and main then runs one of the two driver
 * functions instead of the tests. Each driver opens its own session on the shared folders, does
 * kRounds rounds and returns the number of failed writes as its exit code. The fixture must have
 * created and filled the database before the drivers start, since they look up its gardener, area
 * and plant 5. When both have ended, the test opens a third session and compares the rows, a view
 * and a report with the expected totals.
 */
#include "events/EventsReport.h"
#include "frame/PickKeys.h"
#include "plantadd/AddPlant.h"
#include "plantadd/AddPlantSave.h"
#include "plantdata/OpenDatabase.h"
#include "plantdata/PickLists.h"
#include "plantdata/Settings.h"
#include "platform/db/Database.h"
#include "platform/db/Seed.h"
#include "platform/prompter/Prompter.h"
#include "specimens/SpecimenRecord.h"
#include "specimens/SpecimenSave.h"
#include "specimenwindow/ListForContainers.h"
#include "specimenwindow/QuickEvents.h"
#include "specimenwindow/SpecimenViews.h"
#include "specimenwindow/SpecimenWindowState.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <iostream>

using namespace mb;

namespace {

// The writes each program makes in a run.
constexpr int kRounds = 40;
// The fixture stores its gardener and area under these numbers, and both drivers look them up
// again, so the three must agree.
constexpr qint64 kGardener = 20;
constexpr qint64 kArea = 1;

// Lets every message pass and agrees to every question, as a user who always
// goes on would.
class Agreeing : public Prompter {
public:
    // Said on the driver's error output, where a failing run shows why.
    void message(const QString& text, const QString&, Icon) override
    {
        // Runs inside a driver process, whose error output is forwarded to that of the test.
        std::cerr << "message: " << text.toStdString() << "\n";
    }
    void notice(const QString&, const QString&, Icon, int) override {}
    std::unique_ptr<PassingNotice> showWhile(const QString&, const QString&, Icon) override { return {}; }
    void passing(const QString&, const QString&, Icon, int) override {}
    // Ignores the default answer it is given, so a question never stops a driver that has nobody
    // to reply.
    Answer ask(const QString&, const QString&, Icon, Buttons, Answer) override { return Answer::Yes; }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QStringList> openFiles(const QString&, const QString&, const QString&) override
    {
        return {};
    }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return {}; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&, const QString&) override { return false; }
};

// Used by the drivers and by the final check, so that all see the data under the same settings. It
// asks for no database to be created, so the folders must already be filled.
void openSession(Session& s, const QString& folder, const QString& program)
{
    plantdata::openDatabaseFolder(s, folder, program, {});
    plantdata::loadSessionVariables(s);
    plantdata::Q6openfiles(s);
    // A fixed day keeps the run independent of the clock. It is set last so that nothing the calls
    // above put there remains.
    s.today = QDate(2024, 8, 15);
}

// ZK629: a quick event on each specimen of the area in turn, and each put on
// the container list, the area's view built again after every write.
int driveSpecimensWindow(const QString& folder, const QString& program)
{
    Session s;
    openSession(s, folder, program);
    Agreeing prompter;
    specimenwindow::WindowState w(s, prompter);
    w.start();
    w.chooseGardener(rowOf(s.gr, kGardener));
    w.chooseArea(rowOf(s.area, kArea));
    int lost = 0;
    for (int i = 0; i < kRounds; ++i) {
        // Builds the lines afresh each round, while the other process is adding specimens to this
        // same area.
        w.showView(specimenwindow::View::SPxGA);
        // Points into the window's own lines, so it is looked up again after each rebuild and not
        // kept from one round to the next.
        const specimenwindow::SpecimenLine* line = nullptr;
        for (const specimenwindow::SpecimenLine& l : w.lines())
            if (l.kind == specimenwindow::LineKind::Specimen && l.plantno == 5) {
                line = &l;
                break;
            }
        if (!line) {
            for (const specimenwindow::SpecimenLine& l : w.lines())
                std::cerr << "line: " << l.text.toStdString() << "\n";
            // Cannot be mistaken for a count of lost writes: a round loses at most 2, so 40 rounds
            // give 80 at most.
            return 100;
        }
        specimenwindow::ApplyRequest r;
        r.line = *line;
        r.code = QStringLiteral("W");
        // Every round has its own date, from 1 January to 9 February 2024, all before the
        // session's today.
        r.date = QDate(2024, 1, 1).addDays(i);
        r.grno = kGardener;
        r.gnareacd = kArea;
        if (specimenwindow::applyEvent(s, prompter, r).eventRecno == 0)
            ++lost;
        // The same specimen is offered every round, so after the first time ListedAgain is the
        // normal outcome and counts as success.
        const specimenwindow::Listed listed = specimenwindow::addToList(s, *line);
        if (listed != specimenwindow::Listed::Added && listed != specimenwindow::Listed::ListedAgain)
            ++lost;
    }
    return lost;
}

// ZK604: a plant added with a specimen in the area, and the first specimen's
// notes edited, each round.
int drivePlantsAndGardens(const QString& folder, const QString& program)
{
    Session s;
    openSession(s, folder, program);
    Agreeing prompter;
    int lost = 0;
    // Looked up once, as the recno stays the same while the row's contents are edited round after
    // round.
    const qint64 first = s.data().scalar("SELECT recno FROM specimen WHERE plantno = 5").toLongLong();
    for (int i = 0; i < kRounds; ++i) {
        plantadd::AddPlantDraft d = plantadd::openAddPlant(s, QStringLiteral("Rosa"), 0);
        d.group = QStringLiteral("SHRUB");
        d.species = QStringLiteral("gallica");
        // The round number keeps the plants apart, as they share genus, group and species.
        d.cultivar = QStringLiteral("Round %1").arg(i);
        plantadd::SaveRequest rq;
        rq.draft = &d;
        rq.groupName = QStringLiteral("Shrub");
        const plantadd::SaveOutcome added = plantadd::saveNewPlant(s, prompter, rq);
        if (!added.saved()) {
            ++lost;
            // Without a plant number there is nothing to attach a specimen to. The round's edit is
            // skipped too, so such a round counts as one loss.
            continue;
        }
        specimens::SpecimenForm f;
        f.plantno = added.plantno;
        f.gardref = QStringLiteral("T-%1").arg(i);
        f.grno = kGardener;
        f.gnareacd = kArea;
        f.showfrom = 2024;
        f.origincd = 4;
        if (!specimens::addSpecimen(s, prompter, f).saved)
            ++lost;
        // Read anew each round, so that the edit starts from what the row holds now and changes
        // the notes alone.
        const auto r = specimens::readSpecimen(s.data(), first);
        specimens::SpecimenForm edit;
        edit.plantno = r->plantno;
        edit.gardref = r->gardref;
        edit.smnsqty = r->smnsqty;
        edit.grno = r->grno;
        edit.gnareacd = r->gnareacd;
        edit.showfrom = r->showfrom;
        edit.origincd = r->origincd;
        edit.remarks = QStringLiteral("edited %1").arg(i);
        // Tells changeSpecimen what the row held before the edit. Garden, area and quantity equal
        // those in the form, so the save is neither a move nor a change of quantity.
        specimens::SpecimenLoaded loaded;
        loaded.recno = first;
        loaded.ogrno = r->grno;
        loaded.ognareacd = r->gnareacd;
        loaded.oqty = r->smnsqty;
        loaded.name = r->specimende;
        if (!specimens::changeSpecimen(s, prompter, edit, loaded).saved)
            ++lost;
    }
    return lost;
}

// The path of this executable. main sets it before the tests run, and start() needs it to launch
// the drivers.
QString self;

struct TwoPrograms : ::testing::Test {
    // Must be declared before folder and program, because members are initialised in order of
    // declaration and both are made inside it.
    test::TempFolder tmp;
    QString folder = tmp.mkdir(QStringLiteral("db"));
    QString program = tmp.mkdir(QStringLiteral("prog"));

    TwoPrograms()
    {
        // Local to the constructor, so this session is gone before a driver opens the same files.
        Session s;
        plantdata::openDatabaseFolder(s, folder, program,
                                      {.createDatabase = true, .createProgramDatabase = true});
        const db::Database& db = s.data();
        db::loadSeedFolder(db, db::kNewDatabaseSeed);
        db.insert("gardener",
                  {{"grno", kGardener}, {"firstname", "Ann"}, {"profilecd", "G"}, {"maingr", true}});
        db.insert("gnareas",
                  {{"grno", kGardener}, {"gnareacd", kArea}, {"areadesc", "Rose Border"}, {"seq", 1}});
        // The report check at the end counts the word Water, which is also contained in Watered,
        // so either form of the name counts once.
        db.insert("cultures", {{"culturecd", "W"}, {"culturede", "Water"}, {"culturedea", "Watered"}});
        db.insert("gendata", {{"genuscd", 5}, {"genus", "Rosa"}});
        db.insert("specdata", {{"genuscd", 5}, {"speciescd", 1}, {"species", "gallica"}});
        db.insert("plantgrp", {{"group", "SHRUB"}, {"groupname", "Shrub"}});
        db.insert("plants", {{"plantno", 5},
                             {"genus", "Rosa"},
                             {"species", "gallica"},
                             {"genuscd", 5},
                             {"speciescd", 1},
                             {"group", "SHRUB"}});
        db.insert("gardens",
                  {{"grno", kGardener}, {"gnareacd", kArea}, {"plantno", 5}, {"qty", 1}, {"active", true}});
        db.insert("specimen", {{"plantno", 5},
                               {"specimenno", 1},
                               {"gardref", "R1"},
                               {"grno", kGardener},
                               {"gnareacd", kArea},
                               {"smnsqty", 1},
                               {"origincd", 4}});
        // One watering from before the drivers run, which is why the totals below are kRounds + 1.
        db.insert("spevents", {{"plantno", 5},
                               {"specimenno", 1},
                               {"culturecd", "W"},
                               {"statuscd", "D"},
                               {"eventdt", QDate(2023, 3, 1)}});
    }
    std::unique_ptr<QProcess> start(const char* which) const
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        // Returns without waiting for the child, which lets the test have both drivers running
        // together. The order of the arguments must match what main reads.
        p->start(self, {QStringLiteral("--drive"), QLatin1String(which), folder, program});
        return p;
    }
};

} // namespace

TEST_F(TwoPrograms, BothWriteAtOnceAndEachRebuildShowsTheOthersRows)
{
    // Both are launched before either is waited for. Waiting for the first to finish before
    // starting the second would leave nothing written at the same time.
    std::unique_ptr<QProcess> zk629 = start("ZK629");
    std::unique_ptr<QProcess> zk604 = start("ZK604");
    ASSERT_TRUE(zk629->waitForStarted());
    ASSERT_TRUE(zk604->waitForStarted());
    // Until the drivers are done: no behaviour waits on a clock here.
    ASSERT_TRUE(zk629->waitForFinished(-1));
    ASSERT_TRUE(zk604->waitForFinished(-1));
    EXPECT_EQ(zk629->exitStatus(), QProcess::NormalExit) << "the specimens window's writes ended it";
    EXPECT_EQ(zk604->exitStatus(), QProcess::NormalExit);
    // The exit code is the driver's count of lost writes, or 100 if the specimens window did not
    // find its line.
    EXPECT_EQ(zk629->exitCode(), 0) << "writes that did not land";
    EXPECT_EQ(zk604->exitCode(), 0) << "writes that did not land";

    Session s;
    openSession(s, folder, program);
    const db::Database& db = s.data();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM spevents WHERE culturecd = 'W' AND deleted = 0").toInt(),
              kRounds + 1);
    // Forty calls for the same specimen must end in a single live entry on the container list.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM contlist WHERE deleted = 0").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM plants WHERE deleted = 0").toInt(), kRounds + 1);
    // The last round is number 39, so the notes must read "edited 39".
    EXPECT_EQ(db.scalar("SELECT remarks FROM specimen WHERE plantno = 5").toString(),
              QStringLiteral("edited %1").arg(kRounds - 1));
    // SQLite answers with the single word ok when it finds no damage in the database file.
    EXPECT_EQ(db.scalar("PRAGMA integrity_check").toString(), "ok");

    // The specimens window's genus lists every specimen the other program added...
    const specimenwindow::ViewLines genus = specimenwindow::plantView(s, specimenwindow::View::SPxGe, 5, {});
    // Adds up true as 1 and false as 0, so lines of other kinds do not count. The total is one
    // specimen per round plus the fixture's own.
    int specimens = 0;
    for (const specimenwindow::SpecimenLine& l : genus.lines)
        specimens += l.kind == specimenwindow::LineKind::Specimen;
    EXPECT_EQ(specimens, kRounds + 1);
    // ...and the other program's events report tells every event it recorded.
    const QVector<events::ReportRow> rows = events::reportRows(s, {5});
    const QString entries = events::reportEntries(s, rows, events::loadReportOptions(s)).toList().join('\n');
    // On a mismatch the first 400 characters of the report are printed, enough to see what it
    // contains.
    EXPECT_EQ(entries.count(QStringLiteral("Water")), kRounds + 1) << entries.left(400).toStdString();
}

int main(int argc, char** argv)
{
    // Has to exist before applicationFilePath is asked for, and serves the drivers as well as the
    // tests.
    QCoreApplication app(argc, argv);
    self = QCoreApplication::applicationFilePath();
    const QStringList args = app.arguments();
    // The five are the program path, --drive, the driver's name, the data folder and the program
    // folder, as start() passes them. Anything else is treated as a normal test run.
    if (args.size() == 5 && args.at(1) == QLatin1String("--drive")) {
        const bool specimens = args.at(2) == QLatin1String("ZK629");
        // Leaves main before GoogleTest is set up, so a driver process never runs the tests and
        // cannot start further drivers.
        return specimens ? driveSpecimensWindow(args.at(3), args.at(4))
                         : drivePlantsAndGardens(args.at(3), args.at(4));
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
