#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QVector>

#include <optional>

namespace mb {

class Session;
class Prompter;
namespace db {
class Database;
}

// One user's saved place of one screen (formposn).
struct FormPosition {
    int t = 0;
    int l = 0;
    int w = 0;
    int h = 0;
    bool balloons = true;
    bool usepredict = true;
    QString userfont; // blank: the user's general font
    int userfontsz = 0;
    bool userfontbo = false;
};

// The name a screen's place is kept under: the three screens of the set
// ZK100S30 share one row.
QString positionName(const QString& screenName);

std::optional<FormPosition> findFormposn(const db::Database& system, int usercd, const QString& formname);

// Places are kept in the display's own pixels: `scale` is the device pixel
// ratio of the window's display (its scale factor), so a place saved under
// one factor opens at the same size on the display under another.

// Window memory on opening (mode "I"). Gives the place to apply, with the
// width and height capped to `available`, or nothing when the screen keeps its
// designed place. Sets pShowBalloons and usepredict, and shows the first-time
// resize hint when it is due.
std::optional<QRect> restorePosition(Session& session, Prompter& prompter, const QString& screenName,
                                     const QSize& available, double scale = 1);

// Window memory on closing (mode "C"): writes this user's row of the screen;
// a negative top or left is kept as 0. Done whatever useresize says.
void savePosition(Session& session, const QString& screenName, const QRect& geometry, double scale = 1);

// The host's shutdown step: while puDoShutCode is on, keeps the application
// window's place as this user's row "MENUSIZE" (negative values as they are)
// and gives true: the program is to end. Gives false when the step is off.
bool MYshutdown(Session& session, const QRect& applicationWindow);

// The text of the first-time resize hint; `again` adds the reminder heading.
QString resizeHint(const QString& screenName, bool again);

// Moves a window that lies off every screen (a row saved on a larger or a
// since-removed display) onto the screen it overlaps most, or the first.
QRect keepOnScreen(const QRect& window, const QVector<QRect>& screens);

// Colour scheme of mycolors (only scheme 1 is used).
struct ColourScheme {
    QColor screen;    // back colour of a screen restored from formposn
    QColor listItems; // item back colour of list boxes
    QColor headings;  // LBLCOLHEAD / TB_ text boxes (disabled), LB_ labels
    QColor pages;     // pages of page frames
};
std::optional<ColourScheme> colourScheme(const db::Database& system, int schemeno = 1);

// The font rescale applies to one screen: the user's general font, or the
// screen's own font from its formposn row when that names one.
struct UserFont {
    QString name;
    int size = 0; // 0 leaves sizes alone
    bool bold = false;
    bool leavesAlone() const { return size == 0 && name.isEmpty(); }
};
UserFont userFontFor(const Session& session, const QString& screenName);

} // namespace mb
