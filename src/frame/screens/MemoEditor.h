#pragma once

#include "frame/screens/MemoEditorContract.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/WebPhotoSearchContract.h"

class QLineEdit;
class QPushButton;

namespace mb {

class MemoText;

// ZK100S54: edits one text field of the caller in a large box. The caller
// hands the text over with beginMemoEdit() (fText, goon false) and writes
// fText back only when goon is true: "OK" sets it, "Close" and the close
// box leave it false.
class MemoEditor : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(MemoEditorContract::name);
    // The web photo search opened by "Google".
    static inline const QString kWebSearch = QString::fromLatin1(WebPhotoSearchContract::name);

    // `label`: the caption of the field being edited.
    MemoEditor(ScreenContext& context, const QString& label, QWidget* parent = nullptr);

    static ScreenFactory factory();

    MemoText* editBox() const { return edit_; }

private:
    void ok();
    void google();

    QLineEdit* label_ = nullptr;
    MemoText* edit_ = nullptr;
};

} // namespace mb
