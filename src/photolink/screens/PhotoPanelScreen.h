/*
 * Holds one photo record, the details derived from it and the widgets that show and edit them. The
 * private methods share photo_ and details_, and details_ is only as fresh as the last refresh.
 */
#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "photolink/PhotoPanel.h"
#include "photolink/screens/PhotoPanelContract.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace mb {
namespace volumes {
class DriveTable;
}

// ZK100S71 "Photo Details": one photo record's details, its title and notes
// edited, its missing folder repaired through ZK100S62. Modeless.
class PhotoPanelScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoPanelContract::name);

    PhotoPanelScreen(ScreenContext& context, const PhotoPanelContract::Args& args,
                     std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent = nullptr);
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives);

private:
    void refresh();
    void setEditMode(bool on);
    bool save();
    void fix();

    // Not null after construction, even when the caller passes no table.
    std::shared_ptr<const volumes::DriveTable> drives_;
    photolink::PanelPhoto photo_;
    photolink::PanelDetails details_;
    // The caller's path, handed to panelDetails at each refresh.
    QString paPaxFna_;
    QPlainTextEdit* details_box_ = nullptr;
    QLineEdit* title_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    // The labels, boxes and save buttons that are visible in edit mode only; the widgets belong to
    // the screen.
    QList<QWidget*> editControls_;
    QPushButton* fix_ = nullptr;
};

} // namespace mb
