#pragma once

#include <QString>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QFrame;

namespace mb {

class Screen;
class WindowHost;

// The Options page (PgO): how the window's lists write plant names, photo
// notes and price totals, and how lines are clicked, plants added and the
// plant toolbar shrunk. Each option takes effect at once in the session or
// the window's listOptions; the lists show a display option at their next
// fill. "Save Settings" keeps them in the user's userpref row.
class OptionsPage : public QWidget {
    Q_OBJECT
public:
    OptionsPage(WindowHost& host, QWidget* parent = nullptr);

    // The controls from the window's listOptions and the session, running
    // the handlers of the "Show = sign", division, AGM, PBR, symbol and
    // photo-info boxes and of "Toolbar window", as the window's start does.
    void loadFromWindow();
    // "Save Settings" (cmdSaveSets).
    void saveSettings();

private:
    void nameBoxChanged(QCheckBox* box, bool on);
    void fullOrShortChosen(int option);
    void showEqualChanged(bool on);
    void showSpecimensChanged(bool on);
    void doOptionChanged(bool menuBox, bool on);
    void chooseToolbar(bool toolbar);
    void priceBoxChanged(bool cost, bool on);
    void help(const QString& code);
    // One of the window's list preferences changed.
    template <class Change>
    void changePrefs(Change change);

    WindowHost& host_;
    Screen& screen_;
    QCheckBox* plantType_ = nullptr;
    QCheckBox* colour_ = nullptr;
    QCheckBox* divisions_ = nullptr;
    QCheckBox* pbr_ = nullptr;
    QCheckBox* symbols_ = nullptr;
    QCheckBox* agm_ = nullptr;
    QButtonGroup* fullOrShort_ = nullptr;
    QCheckBox* showEqual_ = nullptr;
    QCheckBox* photoInfo_ = nullptr;
    QCheckBox* showSpec_ = nullptr;
    QCheckBox* showMenu_ = nullptr;
    QCheckBox* showPopUp_ = nullptr;
    QCheckBox* clickTwice_ = nullptr;
    QButtonGroup* addOptions_ = nullptr;
    QCheckBox* totCost_ = nullptr;
    QCheckBox* totSell_ = nullptr;
    QButtonGroup* shrink_ = nullptr;
    QFrame* buttsLine_ = nullptr;
};

} // namespace mb
