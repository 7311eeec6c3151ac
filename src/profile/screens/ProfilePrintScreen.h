#pragma once

#include "frame/screens/Screen.h"
#include "plantdata/DrivesAndGuide.h"
#include "profile/ProfilePrint.h"
#include "profile/screens/PrintPhotoPickerContract.h"
#include "profile/screens/ProfilePrintContract.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace mb::photostore {
class PhotoFinder;
}

namespace mb::profile {

using DriveSource = plantdata::DrivesAndGuide::DriveSource;

// The photo file of a picno, found on this machine's drives; empty when the
// photo or its file is not there. With a prompter each drive searched beyond
// the folder's own shows a passing notice.
QString photoFileOf(const Session& s, photostore::PhotoFinder& finder, qint64 picno,
                    Prompter* tell = nullptr);

// ZK100S41, the read-only profile of the plant its caller names (plantno)
// with its photo, printed or previewed with the options ticked. Modeless.
class ProfilePrintScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ProfilePrintContract::name);

    ProfilePrintScreen(ScreenContext& context, const QVariantMap& args, DriveSource drives = {},
                       QWidget* parent = nullptr);
    ~ProfilePrintScreen() override;
    static ScreenFactory factory(DriveSource drives = {});

    qint64 photoShown() const { return picno_; }
    const QString& photoFile() const { return photoFile_; }

private:
    void build();
    void findPhoto();
    void selectAnother();
    void print();
    photostore::PhotoFinder& finder();

    DriveSource drives_;
    std::shared_ptr<photostore::PhotoFinder> finder_;
    PrintProfile profile_;
    qint64 picno_ = 0;
    QString photoFile_; // the photo file found; empty without one

    QLabel* image_ = nullptr;
    QCheckBox* printPhoto_ = nullptr;
    QCheckBox* printSpecies_ = nullptr;
    QCheckBox* printPlant_ = nullptr;
    QRadioButton* preview_ = nullptr;
    QRadioButton* printer_ = nullptr;
    QPushButton* selPhoto_ = nullptr;
    QPlainTextEdit* spknowledg_ = nullptr;
    QPlainTextEdit* pknowledg_ = nullptr;
};

// ZK100S42, one of the plant's disk photos chosen for its printed profile.
class PrintPhotoPickerScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PrintPhotoPickerContract::name);

    PrintPhotoPickerScreen(ScreenContext& context, const QVariantMap& args, DriveSource drives = {},
                           QWidget* parent = nullptr);
    ~PrintPhotoPickerScreen() override;
    static ScreenFactory factory(DriveSource drives = {});

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void lineChosen();
    void choose();

    DriveSource drives_;
    std::shared_ptr<photostore::PhotoFinder> finder_;
    PickList pics_;
    QString pathxname_;
    bool goodone_ = false;

    QListWidget* list_ = nullptr;
    QLabel* image_ = nullptr;
    QPushButton* select_ = nullptr;
};

} // namespace mb::profile
