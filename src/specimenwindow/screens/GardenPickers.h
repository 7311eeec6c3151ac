#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace mb::specimenwindow {

class SpecimenWindowHost;

// Where the user is: the gardener and area pickers with the area's division
// heading, their step buttons, the Holding Bed button and the genus steps; a
// right-click on a picker edits that gardener's or area's notes.
class GardenPickers : public QWidget {
    Q_OBJECT
public:
    GardenPickers(SpecimenWindowHost& host, QWidget* parent);

    // The pickers shown again from the session's rows.
    void refill();
    void focusPicker(bool gardener);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void editNotes(bool gardener);

    SpecimenWindowHost& host_;
    QLabel* param1_ = nullptr;
    QLabel* param2_ = nullptr;
    QComboBox* gr_ = nullptr;
    QComboBox* area_ = nullptr;
    QLineEdit* divider_ = nullptr;
    bool filling_ = false; // the pickers are refilled: their signals are not the user's
};

} // namespace mb::specimenwindow
