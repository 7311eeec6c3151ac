#pragma once

#include "frame/screens/Screen.h"
#include "labels/SavedLabels.h"
#include "labels/screens/LabelPickerContracts.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace mb {
class LinkOpener;
}

namespace mb::labels {

// The four label-text pickers, one frame, on the plant their caller names:
// the plant's name, the box of the piece of text, the buttons that hand it to the caller, and Save Changes
// for the three that correct a field of the plant.
class LabelPickerScreen : public Screen {
    Q_OBJECT
public:
    enum class Kind { CommonName, LabelData, Colour, Previous };

    // The box's web and mail addresses go to `links`, to the desktop when none.
    LabelPickerScreen(ScreenContext& context, Kind kind, const LabelPickerArgs& args,
                      LinkOpener* links = nullptr, QWidget* parent = nullptr);
    static ScreenFactory factory(Kind kind, LinkOpener* links = nullptr);
    static QString nameOf(Kind kind);

private:
    void build();
    void load();
    QString boxText() const;
    void setBoxText(const QString& text);
    void choose(int inscode);
    void save();
    void refresh();
    void showPrevious(int row);

    Kind kind_;
    LinkOpener* links_;
    const qint64 plantno_;
    bool loading_ = false;
    PreviousLabels previous_;

    QLineEdit* name_ = nullptr;
    QLineEdit* line_ = nullptr;      // the common name
    QPlainTextEdit* text_ = nullptr; // label data, colour or a previous label
    QListWidget* list_ = nullptr;
    QPushButton* save_ = nullptr;
};

} // namespace mb::labels
