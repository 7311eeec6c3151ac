#pragma once

#include <QString>

#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace mb {

class Screen;

// What a screen does once its tutorial step has closed.
enum class AfterTutorial {
    Stays,            // nothing more
    ClosesOnQuit,     // closes on the program's quit chain; a chain back home ends here
    EndsOnQuit,       // rejects on the program's quit chain; a chain back home ends here
    EndsOnQuitOrHome, // rejects on either quit chain
};

// Opens the screen's tutorial step (without shade) and then does `after`.
void runTutorial(Screen& screen, AfterTutorial after);

// The Tutorial button: shown while the tutorial runs (tutison); a click runs
// the tutorial step.
QPushButton* tutorialButton(Screen& screen, AfterTutorial after = AfterTutorial::Stays,
                            const QString& name = QStringLiteral("TUT"));
// The "?" button a help code is dragged from (see HelpDrop).
QPushButton* helpButton(QWidget* parent, const QString& name,
                        const QString& tip = QStringLiteral("Click and Drag for Help"));
// "H" goes to the program's first screen, "M" closes the program and shows
// the menu (the quit chain), each saying so in its tip.
QPushButton* homeButton(Screen& screen);
QPushButton* menuButton(Screen& screen);

// The buttons most screens end with. A name left empty makes no button.
struct FootOptions {
    QString tutorialName = QStringLiteral("TUT");
    AfterTutorial afterTutorial = AfterTutorial::Stays;
    QString helpName = {};
    QString helpTip = QStringLiteral("Click and Drag for Help");
    bool homeAndMenu = false;
    QString closeName = QStringLiteral("cmdClose");
    QString closeCaption = QStringLiteral("Close");
    // Off when the screen wires its close button itself (a guarded close, a
    // result of its own); on, it follows the protocol (wireCloseButton).
    bool protocolClose = true;
    bool escapeCloses = false;
};

struct Foot {
    QPushButton* tutorial = nullptr;
    QPushButton* help = nullptr;
    QPushButton* home = nullptr;
    QPushButton* menu = nullptr;
    QPushButton* close = nullptr;
};

// Makes and wires the foot's buttons (Close, H, M, Tutorial, ?: the Tab
// order); the screen places them.
Foot screenFoot(Screen& screen, const FootOptions& options = {});

// A row of buttons: `left` at the left, `right` at the right.
QHBoxLayout* footRow(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right);

} // namespace mb
