#pragma once

#include "frame/screens/Screen.h"
#include "gardenphotos/EditorLists.h"
#include "gardenphotos/EditorNames.h"
#include "gardenphotos/screens/GardenPhotoEditorContract.h"
#include "plantdata/DrivesAndGuide.h"

#include <memory>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace mb {
class LinkOpener;
class PhotoPickersBox;
class RectangleMarking;
class RectanglePhoto;
class ShortcutMenu;
namespace volumes {
class DriveTable;
}

// ZK605S04 "Garden Area Photos": one garden photo (the session's picno).
// Page 1 marks the plants it shows with rectangles that stay on them at any
// window size; page 2 holds its title, notes and credits.
class GardenPhotoEditorScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(GardenPhotoEditorContract::name);
    // The photo control at the window's design size: stored rectangles are
    // in these co-ordinates.
    static constexpr int kDesignWidth = 800;
    static constexpr int kDesignHeight = 600;
    static constexpr int kMargin = 6;

    GardenPhotoEditorScreen(ScreenContext& context, const GardenPhotoEditorContract::Args& args,
                            std::shared_ptr<const volumes::DriveTable> drives, ShortcutMenu* menu,
                            LinkOpener* links = nullptr, QWidget* parent = nullptr);
    ~GardenPhotoEditorScreen() override;
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives, ShortcutMenu* menu,
                                 LinkOpener* links = nullptr);

    // The area list as ZK605S06 reads and rebuilds it.
    const QVector<gardenphotos::AreaLine>& areaLines() const { return ar1_; }
    void fillar12();

    // The conversion of stored rectangles to the photo as shown now.
    RectanglePhoto* photo() const { return photo_; }

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The frame.
    void buildPage1(QWidget* page);
    void buildPage2(QWidget* page);
    void setvalues();
    void showPage(int page);
    void startArea();
    bool askDiscard();
    void unlink();

    // The lists of page 1.
    void fillplxy();
    void initonep();
    void smnshide();
    void smnsshow();
    void showPlants();
    void showRects(const gardenphotos::RectList& list);
    bool plantChosen() const;
    int plantRow() const;

    // Page 1's actions.
    void choosePlant();    // a click on the plant list
    void chooseSpecimen(); // a click on the specimens list
    void showSelectedRect();
    void tieToSpecimen();
    void addRect();
    void changeRect();
    void deleteRect();
    void chooseArea(int row);
    void chooseOption(gardenphotos::PlantsShown shown);
    void getPlant(const QString& mode);
    void plantMenu();
    void editPlant();
    void addSpecimen();
    void areaNotes();
    void zoom();

    // Page 2.
    void startNotes();
    void insertPlants();
    void saveNotes();
    void setDetails(bool talk);
    void enableSave();

    std::shared_ptr<const volumes::DriveTable> drives_;
    ShortcutMenu* menu_;
    std::unique_ptr<ShortcutMenu> ownMenu_;
    plantdata::DrivesAndGuide guide_;
    LinkOpener* links_; // the description's addresses; the desktop when none
    GardenPhotoEditorContract::Args args_;
    gardenphotos::EditorNames names_;

    QVector<gardenphotos::AreaLine> ar1_;
    QVector<gardenphotos::PlantLine> plxy_;
    QVector<gardenphotos::RectLine> onep_;
    QVector<gardenphotos::SpecimenLine> smns_;
    gardenphotos::PlantsShown plxydisp_ = gardenphotos::PlantsShown::InArea;
    QString gnAreaDesc_;
    qint64 plantno_ = 0; // the plant chosen, 0 none
    qint64 specimenNo_ = 0;
    qint64 callrecno_ = 0;
    bool showMsg2_ = false;

    std::unique_ptr<RectangleMarking> marking_; // drawing on the photo

    QStackedWidget* pages_ = nullptr;
    QLineEdit* lblWratio_ = nullptr; // the ratio's figures, in developer mode
    RectanglePhoto* photo_ = nullptr;
    QListWidget *ar1x_ = nullptr, *plxyindx_ = nullptr, *smnsindx_ = nullptr, *onepx_ = nullptr;
    QLabel *lblSMNS_ = nullptr, *lblCoOrd1_ = nullptr, *lblCoOrd2_ = nullptr, *coordMsg1_ = nullptr;
    QPushButton *add_ = nullptr, *change_ = nullptr, *delete_ = nullptr;
    QRadioButton *inArea_ = nullptr, *withRects_ = nullptr;

    // Page 2.
    PhotoPickersBox* pickers_ = nullptr;
    QLineEdit *title_ = nullptr, *fileName_ = nullptr, *pathDesc_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QComboBox *picSet_ = nullptr, *tlkSet_ = nullptr;
    QPushButton* save_ = nullptr;
    QString undoText_;
    bool closing_ = false; // an unlink closes without the question
};

} // namespace mb
