#pragma once

#include "frame/screens/PhotoDateTextContract.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"

class QLineEdit;
class QPushButton;

namespace mb {

// ZK100S83: the user's text that photo screens put before a photo's date,
// kept in the userpref row of puUsercd. The caller reads it again afterwards.
class PhotoDateScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoDateTextContract::name);

    explicit PhotoDateScreen(ScreenContext& context, QWidget* parent = nullptr);

    static ScreenFactory factory();

private:
    void save();

    QLineEdit* text_ = nullptr;
    QPushButton* save_ = nullptr;
};

} // namespace mb
