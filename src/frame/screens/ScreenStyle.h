#pragma once

#include <QString>

class QWidget;

namespace mb {

class Session;
class Prompter;
struct ColourScheme;
struct UserFont;

// How the frame reads a screen's controls (the system's kinds of control):
// - controls placed directly on the screen are its direct child widgets;
// - a page frame is a QTabWidget, its pages are its page widgets;
// - a button or option group is a container whose dynamic property
//   "buttonGroup" is true, or a QGroupBox holding buttons only;
// - a container (QFrame, QWidget, other QGroupBox) hides what it holds.
bool isButtonGroup(const QWidget* w);
// Controls that carry a font of their own (labels, buttons, boxes, lists, grids).
bool hasOwnFont(const QWidget* w);

// The user's font and colour scheme 1 on a screen's controls (rescale).
void rescale(QWidget& form, const QString& formName, const Session& session);
// The two per-control steps, exposed for the scalers and tests.
void applyFont(QWidget& control, const UserFont& font, bool onPage);
void applyColours(QWidget& control, const ColourScheme& scheme);

// Window memory (resizform): mode "I" restores the place and size kept for
// this user and screen, on a visible display; any other mode saves them.
void resizform(QWidget& form, const QString& formName, const QString& mode, Session& session,
               Prompter& prompter);

} // namespace mb
