#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "plantphotos/screens/PhotoDetailContract.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace mb {
namespace volumes {
class DriveTable;
}
class MemoText;
class PhotoPickersBox;
class PhotoSetPickers;
class PhotoSpecimenPages;
class ViewerPicture;

// ZK100S20 "Plant Photos- ZK100S20": one photo file of a plant, its title,
// notes, photographer, location, date and sets saved by Save Changes; the
// plant unlinked from it; the specimen it shows linked, freed or added.
class PhotoDetailScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoDetailContract::name);

    PhotoDetailScreen(ScreenContext& context, const PhotoDetailContract::Args& args,
                      std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent = nullptr);
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildNotesPage(QWidget* page);
    void showPhoto();
    void enableSave();
    void save();
    void unlinkPlant();
    void unlinkSpecimen();
    void addSpecimen();
    void closeNow();

    std::shared_ptr<const volumes::DriveTable> drives_;
    qint64 picno_ = 0;
    qint64 plantno_ = 0;
    qint64 linkRecno_ = 0;
    bool showtruepath_ = false;
    bool storedShown_ = false;
    bool closeButton_ = false; // the close asked for by the Close button
    bool plainClose_ = false;  // closing without the questions
    PhotoDetailContract::Result result_;

    QTabWidget* pages_ = nullptr;
    ViewerPicture* picture_ = nullptr;
    QLineEdit *title_ = nullptr, *plname_ = nullptr, *path_ = nullptr, *specimenDE_ = nullptr,
              *specimenD2_ = nullptr;
    QWidget* pathLabel_ = nullptr;
    MemoText* notes_ = nullptr;
    PhotoPickersBox* pickers_ = nullptr;
    PhotoSetPickers* sets_ = nullptr;
    PhotoSpecimenPages* specimens_ = nullptr;
    QPushButton *save_ = nullptr, *unlink_ = nullptr;
};

} // namespace mb
