#pragma once

#include "frame/screens/MemoEditorContract.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/WebPhotoSearchContract.h"

class QLineEdit;
class QPushButton;

namespace mb {

class MemoText;

// ZK100S54: edits one text field of the caller in a large box. The text
// comes in the arguments; "OK" hands the edited text back, "Close" and the
// close box hand nothing back, so the caller keeps its own.
class MemoEditor : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(MemoEditorContract::name);
    // The web photo search opened by "Google".
    static inline const QString kWebSearch = QString::fromLatin1(WebPhotoSearchContract::name);

    MemoEditor(ScreenContext& context, const MemoEditorContract::Args& args, QWidget* parent = nullptr);

    static ScreenFactory factory();

    MemoText* editBox() const { return edit_; }

private:
    void ok();
    void google();

    qint64 plantno_ = 0;
    QLineEdit* label_ = nullptr;
    MemoText* edit_ = nullptr;
};

} // namespace mb
