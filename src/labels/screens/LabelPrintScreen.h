#pragma once

#include "frame/screens/Screen.h"
#include "labels/screens/BrotherLabelContract.h"
#include "labels/screens/DymoLabelContract.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace mb {
class LinkOpener;
}
class QPushButton;
class QSpinBox;

namespace mb {
struct LabelPick;
}

namespace mb::labels {

// The label of one plant composed and printed: on tape of a chosen size and
// design, 1 to 99 copies, each text kept per design (the tape printer); or
// one small label whose text is kept under no tape (the label printer). The
// plant is the one its caller names (BrotherLabelContract, DymoLabelContract).
class LabelPrintScreen : public Screen {
    Q_OBJECT
public:
    enum class Printer { Tape, Small };

    // The label text's web and mail addresses go to `links`, to the desktop when none.
    LabelPrintScreen(ScreenContext& context, Printer printer, qint64 plantno, LinkOpener* links = nullptr,
                     QWidget* parent = nullptr);
    static ScreenFactory factory(Printer printer, LinkOpener* links = nullptr);

    bool hasUnsavedChanges() const;
    QString labelText() const;
    QString tapeDesign() const; // the chosen design's code; empty on the small label

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    QWidget* buildTapeChoice();
    void setChanged(bool on);
    void setLabelText(const QString& text);

    void stepTape(int by);
    void stepDesign(int by);
    void tapeChanged(const QString& previousDesign);
    void designChanged();
    int tape() const;

    void putNameFirst();
    bool plantInHand();
    void plantData();
    void google();
    void takeWhole(const LabelPick& pick);
    void insert(const LabelPick& pick, const QString& prefix);

    void save();
    void print();
    void finish(int how); // 0 close, 1 the program, 2 back home

    Printer printer_;
    LinkOpener* links_;
    qint64 plantno_ = 0;

    QComboBox* tapes_ = nullptr;
    QComboBox* designs_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QLineEdit* fullName_ = nullptr;
    QSpinBox* quantity_ = nullptr;
    QCheckBox* preview_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* done_ = nullptr;
};

} // namespace mb::labels
