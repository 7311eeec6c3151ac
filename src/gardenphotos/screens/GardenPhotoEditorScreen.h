#pragma once

#include "gardenphotos/EditorLists.h"
#include "gardenphotos/screens/GardenPhotoEditorContract.h"
#include "gardenphotos/screens/PhotoEditorFrame.h"

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mb {

// ZK605S04 "Garden Area Photos": one garden photo, named by its caller.
// Page 1 marks the plants it shows with rectangles that stay on them at any
// window size; page 2 holds its title, notes and credits. It keeps the
// gardener and area in hand, which marked rectangles and the area's plants
// go by, and hands them back as it closes.
class GardenPhotoEditorScreen : public PhotoEditorFrame {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(GardenPhotoEditorContract::name);

    GardenPhotoEditorScreen(ScreenContext& context, const GardenPhotoEditorContract::Args& args,
                            std::shared_ptr<const volumes::DriveTable> drives, ShortcutMenu* menu,
                            LinkOpener* links = nullptr, QWidget* parent = nullptr);
    ~GardenPhotoEditorScreen() override;
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives, ShortcutMenu* menu,
                                 LinkOpener* links = nullptr);

    // The area list as ZK605S06 reads and rebuilds it.
    const QVector<gardenphotos::AreaLine>& areaLines() const { return ar1_; }
    void fillar12();
    qint64 grno() const { return grno_; }
    qint64 gnareacd() const { return gnareacd_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void unlink() override;
    bool chosen() const override;
    gardenphotos::RectangleAdd adding(const photostore::StoredRect& drawn) const override;
    void reshow() override;
    void afterLastDeleted() override;

private:
    void buildPage1(QWidget* page);
    void startArea();
    void holdArea(qint64 grno, qint64 gnareacd);

    // The lists of page 1.
    void fillplxy();
    void initonep();
    void smnshide();
    void smnsshow();
    void showPlants();
    bool plantChosen() const;
    int plantRow() const;

    // Page 1's actions.
    void choosePlant();    // a click on the plant list
    void chooseSpecimen(); // a click on the specimens list
    void tieToSpecimen();
    void chooseArea(int row);
    void chooseOption(gardenphotos::PlantsShown shown);
    void getPlant(const QString& mode);
    void plantMenu();
    void editPlant();
    void addSpecimen();
    void areaNotes();

    GardenPhotoEditorContract::Args args_;
    qint64 grno_ = 0, gnareacd_ = 0; // the gardener and area in hand

    QVector<gardenphotos::AreaLine> ar1_;
    QVector<gardenphotos::PlantLine> plxy_;
    QVector<gardenphotos::SpecimenLine> smns_;
    gardenphotos::PlantsShown plxydisp_ = gardenphotos::PlantsShown::InArea;
    QString gnAreaDesc_;
    qint64 plantno_ = 0; // the plant chosen, 0 none
    qint64 specimenNo_ = 0;
    bool showMsg2_ = false;

    QListWidget *ar1x_ = nullptr, *plxyindx_ = nullptr, *smnsindx_ = nullptr;
    QLabel* lblSMNS_ = nullptr;
    QRadioButton *inArea_ = nullptr, *withRects_ = nullptr;
};

} // namespace mb
