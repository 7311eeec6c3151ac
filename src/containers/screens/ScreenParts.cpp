/*
 * Holds the event and date controls, the help button and the hand-over step that the container
 * screens use. eventBox and chosenEvent belong together: the box is filled in the order of the
 * events vector, and the chosen index is looked up in that vector again. openHandover turns the
 * result of an emptying into a notice and a child screen, and reports back whether the caller may
 * carry on.
 */
#include "containers/screens/ScreenParts.h"

#include "events/screens/SpecimenEventsContract.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/Screen.h"
#include "platform/prompter/Prompter.h"
#include "specimens/screens/SpecimenProfileContract.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace mb::containers {

QComboBox* eventBox(QWidget* parent, const QVector<EventChoice>& events, const QString& name)
{
    auto* box = pickBox(parent, name);
    for (const EventChoice& e : events)
        box->addItem(e.done);
    // A QComboBox makes the first item added current by itself, so the choice is cleared after
    // filling.
    box->setCurrentIndex(-1);
    return box;
}

DateBox* dateBox(QWidget* parent, const QString& dateFormat, const QString& name)
{
    return new DateBox(parent, name, dateFormat);
}

std::optional<QDate> enteredDate(const DateBox* box)
{
    const QDate d = box->date();
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// events must be the vector the box was filled from, in the same order, or the wrong code is
// returned. The event is checked before the date, so with both missing the user sees the event
// message first.
std::optional<EventAndDate> chosenEvent(Prompter& prompter, const QComboBox* box,
                                        const QVector<EventChoice>& events, const DateBox* date)
{
    const int e = box->currentIndex();
    if (e < 0 || e >= events.size()) {
        prompter.message(QStringLiteral("Select an EVENT from the Events pop-up"), QStringLiteral("Warning"),
                         Icon::Question);
        return std::nullopt;
    }
    const std::optional<QDate> d = enteredDate(date);
    if (!d) {
        prompter.message(QStringLiteral("Select a Event Date for this Event"), QStringLiteral("Info needed"),
                         Icon::Information);
        return std::nullopt;
    }
    return EventAndDate{events[e].code, *d};
}

QPushButton* helpButton(Screen& screen)
{
    QPushButton* help = pushButton(&screen, QStringLiteral("cmdHelp"), QString());
    help->setIcon(screen.style()->standardIcon(QStyle::SP_MessageBoxInformation));
    // The screen is the connection's context object, so the captured reference is not used after
    // the screen is destroyed.
    QObject::connect(help, &QPushButton::clicked, &screen, [&screen] {
        screen.setShade(true);
        screen.setOffdoing(QStringLiteral("XXXX"));
    });
    return help;
}

// With nothing to hand over it returns true at once, without a message. Otherwise the notice comes
// first, then the child, and the result is the opposite of the child's quitting flag. shade
// chooses between openChild and openPlain for the profile.
bool openHandover(Screen& screen, const Handover& next, bool shade)
{
    if (next.kind == Handover::None)
        return true;
    screen.prompter().message(next.notice, QStringLiteral("For your information"), Icon::Information);
    if (next.kind == Handover::Profile) {
        const SpecimenProfileContract::Args args{.grno = next.grno,
                                                 .gnareacd = next.gnareacd,
                                                 .specimen = next.specimenRecno,
                                                 .plantno = next.plantno};
        const auto r = shade ? screen.openChild<SpecimenProfileContract>(QStringLiteral("XXXX"), args)
                             : screen.openPlain<SpecimenProfileContract>(args);
        return !r.quitting;
    }
    return !screen
                .openChild<SpecimenEventsContract>(QStringLiteral("XXXX"),
                                                   {false, next.specimenRecno, next.eventRecno})
                .quitting;
}

} // namespace mb::containers
