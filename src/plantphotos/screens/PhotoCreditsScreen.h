/*
 * Declares the window for the default photographer credit; it holds no state of its own, since the
 * text stays in the edit box until saved.
 */
#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "plantphotos/screens/PhotoCreditsContract.h"

namespace mb {

// ZK100S63 "Photographer Credits - ZK100S63".
class PhotoCreditsScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PhotoCreditsContract::name);

    explicit PhotoCreditsScreen(ScreenContext& context, QWidget* parent = nullptr);
    static ScreenFactory factory();
};

} // namespace mb
