#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "plantphotos/PhotoSets.h"
#include "plantphotos/screens/PhotoSetContract.h"

class QPushButton;

namespace mb {

class MemoText;

// ZK100S24 "ZK100S24 -Details of a Photo Set or TALK set": the set's name and
// its notes, saved only by Save Changes.
class PhotoSetScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoSetContract::name);

    PhotoSetScreen(ScreenContext& context, const PhotoSetContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // True when the user lets unsaved notes go.
    bool mayLeave();

    std::optional<plantphotos::PhotoSet> set_;
    MemoText* notes_ = nullptr;
    QPushButton* save_ = nullptr;
    bool saved_ = false;
    bool quitting_ = false;
};

} // namespace mb
