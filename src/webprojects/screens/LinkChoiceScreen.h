#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "webprojects/ComposerLinks.h"
#include "webprojects/screens/ComposeContract.h"

class QCheckBox;
class QListWidget;

namespace mb {

// ZK642S10 "Selecting a Plant or Garden Area for Composing text": the
// photo's library links, one chosen for composing and, when asked, for the
// project too.
class LinkChoiceScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(LinkChoiceContract::name);

    LinkChoiceScreen(ScreenContext& context, const LinkChoiceContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    // The link of the selected line; -1 and the notice when there is none.
    int chosen(const QString& notice);
    void choose(bool toProject);

    QVector<webprojects::ChooserLine> lines_;
    QListWidget* list_ = nullptr;
    QCheckBox* toProject_ = nullptr;
};

} // namespace mb
