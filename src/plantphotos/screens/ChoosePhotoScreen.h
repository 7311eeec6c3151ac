/*
 * Declares the screen that picks or renames one of a plant's disk photos; its fields carry the
 * loaded photo's state from the row change to the later button clicks.
 */
#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "plantphotos/DiskPhotoChoice.h"
#include "plantphotos/screens/ChoosePhotoContract.h"
#include "platform/volumes/DriveTable.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace mb {

class ViewerPicture;

// ZK100S49 "ZK100S49 - Select a Plant Photograph".
class ChoosePhotoScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ChoosePhotoContract::name);

    ChoosePhotoScreen(ScreenContext& context, const ChoosePhotoContract::Args& args,
                      std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent = nullptr);
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives);

private:
    void fill();
    void lineClicked();
    // The selected line, nothing on the placeholder or without a selection.
    const plantphotos::DiskPhotoLine* selected() const;
    void suggest();
    void rename();

    // Not null: the constructor puts in a default table for a null argument.
    std::shared_ptr<const volumes::DriveTable> drives_;
    qint64 plantno_ = 0;
    // One entry for each photo row, in the list's order; empty while the list shows its
    // placeholder.
    QVector<plantphotos::DiskPhotoLine> lines_;
    QString pathxname_;
    QString ftype_;
    // True once the current line's picture has been found; selecting, zooming and renaming require
    // it.
    bool goodone_ = false;
    QListWidget* list_ = nullptr;
    QLineEdit* picname_ = nullptr;
    QLineEdit* newName_ = nullptr;
    QCheckBox* log_ = nullptr;
    ViewerPicture* picture_ = nullptr;
};

} // namespace mb
