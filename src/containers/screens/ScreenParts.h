#pragma once

#include "containers/Emptying.h"
#include "frame/screens/DateBox.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

class QComboBox;
class QPushButton;
class QWidget;

namespace mb {
class Prompter;
class Screen;
} // namespace mb

// Controls and steps the container screens share.
namespace mb::containers {

// EVCDSx: the events' done texts, nothing chosen.
QComboBox* eventBox(QWidget* parent, const QVector<EventChoice>& events,
                    const QString& name = QStringLiteral("EVCDSx"));
// EventDt: a date typed in the session's format, empty at start.
DateBox* dateBox(QWidget* parent, const QString& dateFormat, const QString& name = QStringLiteral("EventDt"));
// The date in the box; nothing when it is empty or no date.
std::optional<QDate> enteredDate(const DateBox* box);
// The event and date of an emptying, or nothing after the message that
// says which is missing.
struct EventAndDate {
    QString code;
    QDate date;
};
std::optional<EventAndDate> chosenEvent(Prompter& prompter, const QComboBox* box,
                                        const QVector<EventChoice>& events, const DateBox* date);
// cmdHelp: covers the screen with its shade and notes XXXX; it shows no text.
QPushButton* helpButton(Screen& screen);
// Shows the hand-over's notice and opens the specimen profile or the events
// screen on the specimen that left; false when the child closed the screen.
bool openHandover(Screen& screen, const Handover& next, bool shade = true);

} // namespace mb::containers
