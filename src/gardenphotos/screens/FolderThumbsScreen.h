#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "gardenphotos/screens/FolderThumbsContract.h"
#include "photostore/GardenPictures.h"
#include "photostore/screens/FolderPages.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace mb {

class ClickPicture;
class PassingNotice;

namespace gardenphotos {
class FolderThumbMaker;
}

// ZK100S57 "Thumbnails - ZK100S57": a folder's files twenty to a page beside
// the chosen photo shown large; the photo is linked to a garden area or a
// plant through the linking screens.
class FolderThumbsScreen : public Screen, private photostore::ThumbnailHost {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(FolderThumbsContract::name);
    static constexpr int kPerPage = photostore::FolderPages::kPerPage;

    FolderThumbsScreen(ScreenContext& context, const FolderThumbsContract::Args& args,
                       QWidget* parent = nullptr);
    ~FolderThumbsScreen() override;
    static ScreenFactory factory();

    void done(int result) override;

private:
    int nowShowing() const override { return chosen_; }
    void setNowShowing(int row) override;
    int noOfPics() const override { return int(files_.size()); }
    bool showRow(int row) override;

    QString fileName(int row) const { return files_.value(row - 1).name; }
    void markLinked();
    void startMaking();
    void tellMaking();
    void setMaximised(bool on);
    void turn(int quarterTurns);
    void link(bool garden);
    int rowOfShown() const;

    FolderThumbsContract::Args args_;
    QVector<photostore::FolderFile> files_;
    QString paxfna_; // the photo in the large view
    int chosen_ = 0;
    qint64 linkedPlant_ = 0; // the plant the plant linker took up last; 0 the program's current plant
    int turns_ = 0;
    bool maximised_ = false;
    photostore::FolderPages* pages_ = nullptr;
    gardenphotos::FolderThumbMaker* maker_ = nullptr;
    std::unique_ptr<PassingNotice> making_; // while the whole folder is made
    bool makingAll_ = false;
    int told_ = 0; // the row the notice names
    photostore::ThumbnailPage* page_ = nullptr;
    ClickPicture* picture_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* maximise_ = nullptr;
    QPushButton* minimise_ = nullptr;
};

} // namespace mb
