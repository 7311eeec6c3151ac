#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photolink/PlantLink.h"
#include "photolink/screens/PlantLinkContract.h"
#include "photolink/screens/SpecimenChoicePage.h"
#include "photostore/PhotoRecord.h"

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace mb {
class ClickPicture;
class PhotoPickersBox;
namespace volumes {
class DriveTable;
}

// ZK630S03 "Linking a Photo to a Plant": the handed-over photo file linked
// to a plant, chosen here, and perhaps one of its specimens.
class PlantLinkScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PlantLinkContract::name);

    PlantLinkScreen(ScreenContext& context, const PlantLinkContract::Args& args,
                    std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent = nullptr);
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives);

private:
    void buildDetailsPage(QWidget* page);
    void buildSpecimensPage(QWidget* page);
    void showphoto();
    void plantdets();
    void choosePlant(qint64 plantno);
    bool takeUp(qint64 plantno);
    void lookUp(QLineEdit* box, char kind);
    void picked(char kind, qint64 recno);
    void taxonPicked(qint64 genuscd, std::optional<qint64> speciescd, const QString& mode);
    void findPlant(const QString& mode);
    void selectSpecimen();
    void link();

    std::shared_ptr<const volumes::DriveTable> drives_;
    PhotoFileHandOver file_;
    qint64 oplantno_ = 0;
    QString pickedGenus_; // the genus last picked by its name
    // The genus of the plant taken up last (chosen, or searched for on the
    // web); none yet: the program's current plant's.
    std::optional<QString> takenGenus_;
    qint64 specimenNo_ = 0;
    photostore::FileRecord record_;
    QString picmethod_;
    bool picture_ = true; // the file shows as a picture
    photolink::SpecimenList smns_;

    QTabWidget* pages_ = nullptr;
    ClickPicture* photo_ = nullptr;
    QLineEdit *plantName_ = nullptr, *specimenBox_ = nullptr, *title_ = nullptr;
    QLineEdit *gen_ = nullptr, *ts_ = nullptr, *tc_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QLabel* photoCount_ = nullptr;
    SpecimenChoicePage specimenPage_;
    PhotoPickersBox* pickers_ = nullptr;
};

} // namespace mb
