#pragma once

#include "frame/Surfboard.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/SurfboardContract.h"

class QCheckBox;

namespace mb {

class MemoText;

// SURFBORD: the installation's scratch text for collecting and copying web
// addresses and notes. The text is saved however the screen is closed.
class SurfboardScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SurfboardContract::name);
    static inline const QString kLayout = QStringLiteral("surfbord");

    explicit SurfboardScreen(ScreenContext& context, QWidget* parent = nullptr);

    static ScreenFactory factory();

    MemoText* editBox() const { return edit_; }

    void done(int result) override;

private:
    void print();

    SurfboardText board_;
    MemoText* edit_ = nullptr;
    QCheckBox* links_ = nullptr;
    bool saved_ = false;
};

} // namespace mb
