#pragma once

#include "frame/screens/Screen.h"
#include "notes/Sources.h"
#include "notes/screens/SourcePickerContract.h"

class QListWidget;
class QPushButton;

namespace mb {

// ZK100S17 "Reference Sources": every book, magazine and document the notes
// quote, by title, number or author; a double-click picks one and hands its
// number back.
class SourcePicker : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SourcePickerContract::name);
    static inline const QString kCaption = QStringLiteral("ZK100S17 - Reference Sources");

    SourcePicker(ScreenContext& context, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void order(notes::SourceOrder order);
    void pick();

    QListWidget* list_ = nullptr;
    QVector<notes::SourceLine> lines_;
    QPushButton* orderButtons_[3] = {nullptr, nullptr, nullptr};
};

} // namespace mb
