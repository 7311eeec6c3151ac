#pragma once

#include "frame/Session.h"
#include "frame/screens/Screen.h"
#include "gardenphotos/EditorLists.h"
#include "gardenphotos/screens/PhotoAreasContract.h"

class QComboBox;
class QListWidget;

namespace mb {

// ZK605S06: the garden areas its caller's photo is linked to, more added
// gardener by gardener and wrong ones removed, every change written at once.
// It lists the chosen gardener's areas itself.
class PhotoAreasScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoAreasContract::name);

    PhotoAreasScreen(ScreenContext& context, const PhotoAreasContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void chooseGardener(int row);
    void readAreas(int grRow);
    void holdArea(qint64 grno, qint64 gnareacd);
    void showAreas(int selected);
    void showLinked();
    void add();
    void remove();
    void editGardens();

    const qint64 picno_;
    PickList areas_; // the chosen gardener's areas, as plantdata::fillarea lists them
    QVector<gardenphotos::AreaLine> linked_;
    QComboBox* grxx_ = nullptr;
    QListWidget *areaxx_ = nullptr, *ar1x_ = nullptr;
};

} // namespace mb
