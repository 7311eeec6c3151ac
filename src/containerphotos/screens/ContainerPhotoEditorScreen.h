#pragma once

#include "containerphotos/EditorSpecimens.h"
#include "containerphotos/screens/ContainerPhotoEditorContract.h"
#include "frame/screens/ProgramServices.h"
#include "gardenphotos/EditorLists.h"
#include "gardenphotos/screens/PhotoEditorFrame.h"

class QListWidget;

namespace mb::containerphotos {

// ZK629S05 "Container Photos": one photo of a container fill, named by its
// caller. Page 1 marks where each specimen still in the fill stands, with
// rectangles that stay on it at any window size, and names the plant under
// a click; page 2 holds the photo's title, notes, date and photographer. Rectangles and Unlink write at once,
// page 2 at its Save.
class ContainerPhotoEditorScreen : public PhotoEditorFrame {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ContainerPhotoEditorContract::name);

    ContainerPhotoEditorScreen(ScreenContext& context, const ContainerPhotoEditorContract::Args& args,
                               const ProgramServices& services, QWidget* parent = nullptr);
    ~ContainerPhotoEditorScreen() override;
    static ScreenFactory factory(const ProgramServices& services);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void unlink() override;
    bool chosen() const override { return specimenNo_ > 0; }
    gardenphotos::RectangleAdd adding(const photostore::StoredRect& drawn) const override;
    void reshow() override { showSpecimen(); }
    void afterLastDeleted() override;
    void addRefused() override { refuseMarking(); }

private:
    void buildPage1(QWidget* page);
    void fillsplist();
    void initonep();
    void chooseSpecimen();
    void showSpecimen();
    void specimenMenu();
    void editPlant();

    ContainerPhotoEditorContract::Args args_;
    QVector<EditorSpecimenLine> splist_;
    qint64 plantno_ = 0; // the plant of the chosen specimen
    qint64 specimenNo_ = 0;

    QListWidget* splistx_ = nullptr;
};

} // namespace mb::containerphotos
