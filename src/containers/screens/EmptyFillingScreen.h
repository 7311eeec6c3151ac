#pragma once

#include "containers/Emptying.h"
#include "containers/FillingContents.h"
#include "containers/screens/EmptyFillingContract.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace mb {
class DateBox;
}

namespace mb::containers {

// ZK629S06: every specimen still in one filling taken out with one event.
class EmptyFillingScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(EmptyFillingContract::name);

    EmptyFillingScreen(ScreenContext& context, const EmptyFillingContract::Args& args,
                       QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void emptyAll();
    // The screen a planted-out or potted-on specimen is handed to.
    void handOn(const Handover& next);

    Filling filling_;
    QVector<ContentRow> rows_;
    QVector<ContentLine> lines_;
    QVector<EventChoice> events_;
    QListWidget* list_ = nullptr;
    QComboBox* event_ = nullptr;
    DateBox* date_ = nullptr;
};

} // namespace mb::containers
