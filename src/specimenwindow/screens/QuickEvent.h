#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace mb {
class DateBox;
}

namespace mb::specimenwindow {

class SpecimenWindowHost;

// The quick event: the event date, the event-code list, "Apply this event"
// on the chosen specimen and "Undo last action" of the event it added.
class QuickEvent : public QWidget {
    Q_OBJECT
public:
    QuickEvent(SpecimenWindowHost& host, QWidget* parent);

    // The event-code list as the state read it at its start.
    void showCodes();
    // Shown in the specimen views only; Undo while there is an event to undo.
    void setViewShown(bool shown);

private:
    void apply();
    void undo();

    SpecimenWindowHost& host_;
    DateBox* date_ = nullptr;
    QComboBox* codes_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* undo_ = nullptr;
    bool shown_ = true;
    qint64 lastEventRecno_ = 0; // the row the last Apply added; 0: nothing to undo
};

} // namespace mb::specimenwindow
