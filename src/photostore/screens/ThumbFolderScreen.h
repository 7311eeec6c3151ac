/*
 * Declares the dialog that offers a recommended thumbnail folder and lets the user take another.
 * Its slots share the folder text, the verdict on it and a flag for the arrangement in use.
 */
#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/ThumbFolderChoice.h"
#include "photostore/screens/ThumbFolderContract.h"

#include <memory>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mb {

// ZK100S75: where the database keeps its thumbnails, recorded as row 0 of
// wpfoldrs with its drive's serial.
class ThumbFolderScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ThumbFolderContract::name);

    // `drives` may be null; an empty table then takes its place.
    ThumbFolderScreen(ScreenContext& context, std::shared_ptr<const volumes::DriveTable> drives,
                      QWidget* parent = nullptr);
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives);

protected:
    bool event(QEvent* e) override;

private:
    void showFolderState();
    void makeThis();
    void getAnother();
    void useThis();

    std::shared_ptr<const volumes::DriveTable> drives_;
    // The recommended folder, set once in the constructor; a picked folder goes into folder_ only.
    QString thumbPath_;
    // Becomes true at the first use of "Get another folder" and is never reset.
    bool otherLayout_ = false;
    // The verdict on the folder in folder_; the two must change together.
    photostore::FolderCheck check_;
    QGridLayout* grid_ = nullptr;
    QLabel* recommended_ = nullptr;
    QLabel* put_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* makeThis_ = nullptr;
    QPushButton* useThis_ = nullptr;
    QPushButton* another_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace mb
