#pragma once

#include "mainwindow/ListLines.h"
#include "mainwindow/screens/WindowHost.h"

#include <functional>
#include <optional>

class QCheckBox;
class QWidget;

namespace mb {

class PlantLinesView;
class Session;

// What every page of plant lines (Plants, Gardens, Sprees, and the specimens
// window's list) does alike: its selection, the click of a line with the
// specimen lines it puts under a plant line, the add line of those specimen
// lines, and the choosing and clicking of a plant's line. A page makes its
// list (list_, its name and look are the page's) and changes the steps of a
// click that differ.
class PlantLinesPage : public PlantListPage {
public:
    int selectedRow() const override;
    void selectRow(int row) override;
    std::optional<ListPick> selectedLine() const override;
    // A plant line shows its specimen lines under it and arms the plant
    // toolbar, a specimen line arms the specimen toolbar, and the add line
    // opens the specimen profile to add one.
    void clickLine() override;

    // The "Show specimens on click" and "Filtered" ticks, set without their handlers.
    void setSpecimensTick(bool on);
    void setFiltered(bool on); // shown, ticked and enabled alike

protected:
    PlantLinesPage(WindowHost& host, mainwindow::ListKind kind);

    // The steps of a click a page makes its own.
    // False when the click of `row` ends before the window's steps.
    virtual bool clickable(int /*row*/) { return true; }
    // With the specimens tick off, a click shows no specimen lines and every
    // line arms the plant toolbar.
    virtual bool followsSpecimensTick() const { return true; }
    virtual void putSpecimensUnder(int row);
    // The plant the toolbar channel names after a specimen line.
    virtual qint64 specimensPlant() const;
    // After a click that did not go to adding a specimen.
    virtual void clicked() {}

    // The specimen profile to add a specimen, refused on a read-only database.
    void addSpecimen();
    // Chooses and clicks the line of `plantno`; false, nothing chosen, when
    // it is not listed.
    bool clickPlant(qint64 plantno);
    // Chooses and clicks the first line from `row` on (forward) or back that
    // `take` takes; false when there is none.
    bool clickNext(int row, bool forward, const std::function<bool(int)>& take);
    // Makes the two ticks on `page`: the specimens tick follows the state and
    // sets it.
    void makeTicks(QWidget* page);

    Session& session() const;
    mainwindow::WindowState& state() const { return host_.state(); }

    WindowHost& host_;
    PlantLinesView* list_ = nullptr;
    QCheckBox* specimens_ = nullptr;
    QCheckBox* filtered_ = nullptr;

private:
    mainwindow::ListKind kind_;
};

} // namespace mb
