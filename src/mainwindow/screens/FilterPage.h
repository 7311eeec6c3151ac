#pragma once

#include "mainwindow/ListPreferences.h"
#include "mainwindow/WindowState.h"

#include <QString>
#include <QVector>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace mb {

class Screen;
class WindowHost;

// The Filter page (PgF): the switches that narrow the Plants and Gardens lists
// and the specimen lines under a clicked plant. The page only records the
// choice in the window's listOptions; the list fills read it, so a change
// shows at the next fill ("Refresh"). It also decides when the "Filtered"
// boxes (chkFiltered) of the Plants and Gardens pages show.
class FilterPage : public QWidget {
    Q_OBJECT
public:
    FilterPage(WindowHost& host, QWidget* parent = nullptr);

    // The photo filter's option group OG2: 1 "Show ALL" to 6, as picfilter.
    static mainwindow::PhotoFilter photoFilterOfOption(int option);
    static int optionOfPhotoFilter(mainwindow::PhotoFilter f);

    // checkForFilter: shows, ticks and enables each page's "Filtered" box
    // exactly when its list counts as filtered; otherwise unticks, disables
    // and hides it. The list fills and the season-year picker run it too.
    void checkForFilter();
    // "Clear all filters": every switch off and the photo option "Show ALL";
    // type and colours stay, nothing is refilled.
    void clearAllFilters();
    // "Reset to default": the switches of FilterFlags::defaults().
    void resetToDefault();
    // "Refresh": refills the list in view (Gardens for "GARDEN", else the last
    // Plants listing) and selects and clicks the line of the plant that was
    // selected, or the first line.
    void refresh();
    // "Save these settings": the fourteen switches into the user's userpref row.
    void saveSettings();

    // The boxes, switches and photo option from the window's listOptions
    // (the type and colours emptied); both "Filtered" boxes hidden.
    void loadFromWindow();
    // Re-reads the plant-type list (grps) into Grpsindx.
    void requeryTypes();

private:
    // One tick box and the switch it sets.
    enum class Kind { Alive, Include, Dead, Removed, NoSmns, Garden };
    struct Switch {
        const char* box;
        bool mainwindow::FilterFlags::*flag;
        char column; // 'P' or 'G'
        Kind kind;
        QCheckBox* check = nullptr;
    };

    void boxChanged(Switch& sw, bool ticked);
    void setBox(Switch& sw, bool ticked); // the box and its switch, without the handler
    Switch& switchNamed(const char* box);
    void photoOptionChosen(int option);
    void setPhotoOption(int option);
    void typeChosen(int index);
    void coloursEdited(const QString& text);
    void help(const QString& code);
    void selectAndClick(bool gardens, qint64 plantno);
    mainwindow::WindowState& state() const;

    WindowHost& host_;
    Screen& screen_;
    std::vector<Switch> switches_; // fixed once built: handlers keep references
    QButtonGroup* photos_ = nullptr;
    QComboBox* types_ = nullptr;
    QLineEdit* colours_ = nullptr;
};

} // namespace mb
