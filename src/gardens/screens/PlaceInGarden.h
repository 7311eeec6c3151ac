#pragma once

#include "frame/screens/Screen.h"
#include "gardens/Placements.h"
#include "gardens/screens/PlaceInGardenContract.h"

class QComboBox;
class QListWidget;

namespace mb::gardens {

// ZK100S48 "Linking a plant to a garden area": the plant in hand goes into
// the chosen area of the chosen garden (out of that gardener's Holding Bed
// when it waits there), leaves one of its places, and the area's notes are
// edited. It works on its own copies of gr and area and remembers the rows
// chosen last (settings ZK100S4801).
class PlaceInGarden : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PlaceInGardenContract::name);

    PlaceInGarden(ScreenContext& context, const PlaceInGardenContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void chooseGardener(int row);
    void setAreaRow(int row);
    void fillLocs();
    void link(bool stay);
    void takeOut();
    void areaNotes();
    void focusOn(ListFocus focus);

    qint64 plantno_ = 0;
    PickList gr_;
    PickList area_;
    QVector<PlaceLine> locs_;
    int grRow_ = 0;   // may lie beyond the list when restored from the settings
    int areaRow_ = 0; // likewise
    bool closed_ = false;

    QComboBox* grIndx_ = nullptr;
    QComboBox* areaIndx_ = nullptr;
    QListWidget* locsx_ = nullptr;
};

} // namespace mb::gardens
