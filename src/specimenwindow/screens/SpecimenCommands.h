#pragma once

#include <QWidget>

namespace mb::specimenwindow {

class SpecimenWindowHost;
struct Filling;

// The specimens window's command buttons: adding a specimen, placing a plant
// in the chosen area, editing and adding plants, the chosen specimen's
// profile and events, who grows and sells the plant, and the container
// commands beside "List to add to Containers".
class SpecimenCommands : public QWidget {
    Q_OBJECT
public:
    SpecimenCommands(SpecimenWindowHost& host, QWidget* parent);

    // "--> to THIS G. Area" (also the Shift-click on the list).
    void addToGardenArea();
    // Shown in the genus plant view and the genus, species and plant specimen views.
    void setPlaceVisible(bool shown);

private:
    QWidget* buildContainers();
    void addSpecimen();
    void editPlant();
    void addPlant();
    void openSpecimen(int vwmode);
    void addToContainerList();
    void fillContainer();
    void editContainer();
    void openContainerScreen(bool adding, const Filling& f);
    void containerPhotos();
    void whoHasIt();
    void whoSellsIt();
    // After a screen opened without the shade: closes the window on the program's quit chain.
    bool quitting();

    SpecimenWindowHost& host_;
    QWidget* place_ = nullptr;
};

} // namespace mb::specimenwindow
