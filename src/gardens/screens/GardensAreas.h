#pragma once

#include "frame/Session.h"
#include "frame/screens/Screen.h"
#include "gardens/screens/GardensAreasContract.h"

class QComboBox;
class QListWidget;

namespace mb::gardens {

// ZK100S10 "Gardens and Garden Areas": a gardener's areas and division
// headings in the user's order, nudged, added at a chosen line and edited;
// the gardener's profile edited or a new gardener added. It keeps the
// gardeners it shows (the session's gr, or those its caller lists) and the
// chosen gardener's areas itself.
class GardensAreas : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(GardensAreasContract::name);

    GardensAreas(ScreenContext& context, const GardensAreasContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();
    void done(int result) override;

private:
    void showGardeners(int row);
    // The chosen gardener's areas read again.
    void readAreas();
    void showAreas(int line);
    // The code of the area line `line`; 0 for none.
    qint64 lineCode(int line) const;
    void gardenerChosen(int index);
    void nudge(bool up);
    void editLine();
    void addArea();
    void addDivider();
    void editGardener();
    void newGardener();
    // The chosen gardener's grno; 0 when none is chosen or it is the placeholder.
    qint64 chosenGardener() const;
    // The gardener's profile is still there; else the message and false.
    bool gardenerOnFile(qint64 grno);

    PickList gr_;   // the gardeners shown; the session's gr again once one is edited or added
    int grRow_ = 1; // the row of gr_ shown
    PickList area_; // the gardener's areas as the pick list `area` is built

    QComboBox* grIndx_ = nullptr;
    QListWidget* areaIndx_ = nullptr;
};

} // namespace mb::gardens
