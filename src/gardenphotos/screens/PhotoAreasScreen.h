#pragma once

#include "frame/screens/Screen.h"
#include "gardenphotos/EditorLists.h"
#include "gardenphotos/screens/PhotoAreasContract.h"

class QComboBox;
class QListWidget;

namespace mb {

// ZK605S06: the garden areas the photo in hand is linked to, more added
// gardener by gardener and wrong ones removed, every change written at once.
class PhotoAreasScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoAreasContract::name);

    explicit PhotoAreasScreen(ScreenContext& context, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void chooseGardener(int row);
    void showAreas(int selected);
    void showLinked();
    void add();
    void remove();
    void editGardens();

    QVector<gardenphotos::AreaLine> linked_;
    QComboBox* grxx_ = nullptr;
    QListWidget *areaxx_ = nullptr, *ar1x_ = nullptr;
};

} // namespace mb
