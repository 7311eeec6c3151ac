/*
 * Declares the dialog that tags a folder's photos to pages. The screen owns the FolderTagger,
 * which holds the tagging state, and its private methods either change that state or redraw the
 * widgets from it. The widget pointers are plain because Qt's parent ownership deletes them.
 */
#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "frame/screens/ScreenOpener.h"
#include "plantdata/DrivesAndGuide.h"
#include "webprojects/FolderTagger.h"
#include "webprojects/screens/FolderTagContract.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace mb {

class HelpPane;
class LinkOpener;

// ZK642S06 "Multi-Select photos from a folder": every file of one photo
// folder, tagged to the project's pages by hand or automatically, and
// placed in one go by "Apply changes".
class FolderTagScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(FolderTagContract::name);

    FolderTagScreen(ScreenContext& context, std::shared_ptr<const volumes::DriveTable> drives,
                    LinkOpener* links, const FolderTagContract::Args& args, QWidget* parent = nullptr);
    ~FolderTagScreen() override;
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links);

    // Gives access to the screen's own tagger, valid only while the screen lives. Changes made
    // through it do not refill the lists.
    webprojects::FolderTagger& tagger() { return *tagger_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void fillFiles(int current);
    void fillPages();
    void showCurrent();
    void selectOnly(int row);
    void step(int by);
    QVector<int> selectedRows() const;
    // Always within 1 to kPageLimit, whatever the box contains.
    int limit() const;
    void checkLimit();
    void tag();
    void untag();
    void selectUntagged();
    void autoTag();
    void apply();

    FolderTagContract::Args args_;
    QString folder_; // on this machine
    // Initialised from the constructor's drive table; the guide callback of the screen help uses
    // it.
    plantdata::DrivesAndGuide guide_;
    // Made in the constructor body, once folder_ is known.
    std::unique_ptr<webprojects::FolderTagger> tagger_;
    HelpPane* help_ = nullptr;
    ScreenHelp screenHelp_;
    QListWidget* files_ = nullptr;
    QListWidget* pages_ = nullptr;
    QComboBox* order_ = nullptr;
    QLabel* preview_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QLineEdit* fileDate_ = nullptr;
    QLineEdit* fileTime_ = nullptr;
    QLineEdit* filePage_ = nullptr;
    QSpinBox* tagPage_ = nullptr;
    QLineEdit* limit_ = nullptr;
};

} // namespace mb
