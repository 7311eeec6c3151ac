#pragma once

#include "commands/screens/CommandsFixture.h"
#include "commands/screens/PlantCommands.h"
#include "mainwindow/screens/GardensPage.h"
#include "mainwindow/screens/ListModels.h"
#include "mainwindow/screens/PlantsPage.h"

#include <QAbstractItemView>

#include <optional>

namespace mb::test {

// The commands' window with every screen the plant commands open stood in
// (closing at once, nothing added), and ways to choose a list line without
// clicking it.
class PlantCommandsTest : public CommandsTest {
protected:
    PlantCommandsTest()
    {
        for (const char* name : {"ZK100S33", "ZK100S61", "ZK100S58", "ZK100S67", "ZK100S79", "ZK100S51",
                                 "ZK100S18", "ZK100S41", "ZK629S02", "ZK604S03", "ZK604S23", "ZK100S30",
                                 "ZK604S20", "ZK100S01", "ZK100S00", "ZK100S40", "ZK100S23"})
            opener.standIn(QString::fromLatin1(name), ChildResult{});
    }

    qint64 currentPlant() const { return session.plant("plantno").toLongLong(); }

    QAbstractItemView* view(const char* list)
    {
        return widget<QAbstractItemView>(window.get(), QString::fromLatin1(list));
    }
    // Chooses a line as the keyboard would, running no click.
    void choose(const char* list, int row) { selectListRow(*view(list), row); }
    void choosePlant(const char* list, const QString& text)
    {
        const int row = rowOf(QString::fromLatin1(list), text);
        ASSERT_GE(row, 0) << text.toStdString();
        choose(list, row);
    }
    // The Plants page listing `letter`, its first line clicked.
    void listLetter(const QString& letter) { window->plantsPage()->letterClicked(letter); }
    // Rosa (102) chosen on `page`: in `list` (the Plants page listing its
    // letter first), or with no list as the Sprees line.
    void chooseRosaOn(MainWindow::Page page, const char* list)
    {
        if (page == MainWindow::PgP)
            listLetter("R");
        window->showPage(page);
        if (list)
            choosePlant(list, "Rosa");
        spreeLine = ListPick{102, 0};
    }

    // The Sprees list as a line the test names (none: no line selected).
    std::optional<ListPick> spreeLine;
    int spreeClicks = 0;
    // A Sprees page standing in: its line is spreeLine and its clicks are counted.
    class SpreesStandIn : public QWidget, public PlantListPage {
    public:
        SpreesStandIn(PlantCommandsTest& test, QWidget* parent) : QWidget(parent), test_(test) {}
        int selectedRow() const override { return test_.spreeLine ? 0 : -1; }
        void selectRow(int) override {}
        std::optional<ListPick> selectedLine() const override { return test_.spreeLine; }
        void clickLine() override { ++test_.spreeClicks; }

    private:
        PlantCommandsTest& test_;
    };
    // The window with its commands and the Sprees page standing in.
    MainWindow& startWithStandInSprees()
    {
        EXPECT_TRUE(start().ok);
        MainWindowServices s = services();
        commands::addTo(s);
        s.spreesPage = [this](MainWindow&, QWidget* parent) -> QWidget* {
            return new SpreesStandIn(*this, parent);
        };
        return open(std::move(s));
    }
    // Every list answers with `line`, whichever one a command reads: none
    // chosen, or a heading line ("None", initno) chosen in each.
    void chooseEverywhere(std::optional<ListPick> line)
    {
        ASSERT_TRUE(!line || line->plantno == session.initno) << "a heading line or none";
        if (line) {
            window->state().showFound(mainwindow::emptyPlantsList(session));
            window->state().showGardens(mainwindow::emptyGardensList(session));
        }
        window->plantsPage()->selectRow(line ? 0 : -1);
        window->gardensPage()->selectRow(line ? 0 : -1);
        spreeLine = line;
    }

    const ScriptedOpener::Call* lastCall() const
    {
        return opener.calls().isEmpty() ? nullptr : &opener.calls().last();
    }
    int calls() const { return int(opener.calls().size()); }
    int shown() const { return int(prompter.shown().size()); }
};

} // namespace mb::test
