#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace mb {

class Session;
struct CaptionMemory;

// Switches the captions of one screen: "o" to the alternative language, any
// other code back to English. Visits the screen, the controls placed directly
// on it, the pages of its page frames with the controls directly on them, and
// the buttons of option groups on the screen or on a page; nothing deeper.
void getcaptions(QWidget& form, const QString& formName, const QString& code, const Session& session,
                 CaptionMemory& memory);

// Shows the picture of a flags row on the FLAG label; nothing when the row
// or its picture is missing.
void showflag(QLabel& flag, const Session& session, int flagno);

} // namespace mb
