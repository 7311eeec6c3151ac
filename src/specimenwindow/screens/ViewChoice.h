#pragma once

#include "specimenwindow/RememberedView.h"

#include <QHash>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace mb::specimenwindow {

class SpecimenWindowHost;

// "Show": the seven view buttons, with the view on show marked; and the
// "Events Filter": the event display option, the three check boxes, Cost or
// Sell and the Full or Short trade names.
class ViewChoice : public QWidget {
    Q_OBJECT
public:
    ViewChoice(SpecimenWindowHost& host, QWidget* parent);

    // The options as the state holds them (after its start), without their handlers.
    void showOptions();
    // The view on show blue and bold; Cost and Sell only in the specimen views.
    void markView(View now);

private:
    QWidget* buildViews();
    QWidget* buildFilters();
    void setFullNames(bool on);

    SpecimenWindowHost& host_;
    QHash<View, QPushButton*> viewButtons_;
    QButtonGroup* showMode_ = nullptr;
    QCheckBox* thisYear_ = nullptr;
    QCheckBox* common_ = nullptr;
    QCheckBox* showDead_ = nullptr;
    QWidget* costOptions_ = nullptr;
};

} // namespace mb::specimenwindow
