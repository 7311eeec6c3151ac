#pragma once

#include <QString>
#include <QVariantMap>

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mb {
class Screen;
}

// What the venue and spree forms share around their own fields: the
// information panel, the Add / Change / Delete / Close / help buttons, the
// two modes and the read-only refusal.
namespace mb::commands {

// Makes `screen` a modal form with a close box and sets its results
// (RecordFormResult) afresh.
void startRecordForm(Screen& screen, const QString& caption);

// The caption over the venue box (Label1).
QLabel* venueLabel(QWidget* parent);

struct RecordForm {
    QFrame* info = nullptr; // Shape1: "For your information. " and the NOP box
    QLineEdit* nop = nullptr;
    QPushButton* add = nullptr;
    QPushButton* change = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* close = nullptr; // closes the form
    QPushButton* help = nullptr;  // opens the help on the form's help code

    // Adding hides the panel and leaves Change and Delete off; changing
    // hides Add. `modemsg` shows `caption`.
    void setMode(bool adding, QLineEdit* modemsg, const QString& caption) const;
    // Nothing there to change or delete.
    void disableChanges() const;
    // help, a stretch, then Add, Change, Delete and Close.
    QHBoxLayout* buttonRow() const;
};

// The panel and the buttons on `screen`; the panel's two labels carry the
// form's own control names. The caller connects Add, Change and Delete.
RecordForm recordForm(Screen& screen, const QString& fyiName, const QString& aboutName,
                      const QString& aboutText, const QString& helpCode);

} // namespace mb::commands
