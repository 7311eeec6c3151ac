#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "webprojects/screens/PageInsertContract.h"

class QPushButton;

namespace mb {

// ZK642S07 "Insert a new page": one empty page before or after the
// composer's current page, the later pages moved one place down.
class PageInsertScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PageInsertContract::name);

    PageInsertScreen(ScreenContext& context, const PageInsertContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void insert(bool before);

    PageInsertContract::Args args_;
};

} // namespace mb
