#pragma once

#include "frame/screens/Screen.h"
#include "gardenphotos/EditorLists.h"
#include "gardenphotos/screens/RectangleSpecimenContract.h"

class QListWidget;

namespace mb {

// ZK100S88 "Linking a co-ordinate record to a specimen": one rectangle of a
// photo tied to a specimen of its plant that stands in the area chosen in
// the editor. The choice is written at once.
class RectangleSpecimenScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(RectangleSpecimenContract::name);

    RectangleSpecimenScreen(ScreenContext& context, const RectangleSpecimenContract::Args& args,
                            QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void select();
    void doubleClicked();
    void choose(int row);

    RectangleSpecimenContract::Args args_;
    QVector<gardenphotos::SpecimenLine> smns_;
    QListWidget* list_ = nullptr;
};

} // namespace mb
