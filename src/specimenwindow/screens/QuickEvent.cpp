/*
 * Applies a dated event to the specimen on the chosen line and can take the last one back. The
 * window state holds the chosen code row: a user's choice is written to it, and its change signal
 * moves the box in turn. apply() builds its request from that state and the date box, then
 * refreshes the list and keeps the number of the event it added. undo() works from that number,
 * which also decides whether the Undo button may be seen.
 */
#include "specimenwindow/screens/QuickEvent.h"

#include "events/screens/SpecimenEventsContract.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/Screen.h"
#include "specimens/screens/SpecimenProfileContract.h"
#include "specimenwindow/QuickEvents.h"
#include "specimenwindow/screens/SpecimenWindowHost.h"
#include "specimenwindow/screens/WindowButtons.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace mb::specimenwindow {

QuickEvent::QuickEvent(SpecimenWindowHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    const Session& s = host_.hostScreen().session();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    date_ = new DateBox(this, QStringLiteral("EventDt"), s.datefmt);
    date_->setDate(s.today);
    codes_ = pickBox(this, QStringLiteral("EVCDSx"));
    codes_->setMaxVisibleItems(20);
    connect(codes_, &QComboBox::activated, this, guarded([this](int i) { host_.state().setEventRow(i); }));
    apply_ = windowButton(this, "cmdAdd", QStringLiteral("Apply this event"));
    undo_ = windowButton(this, "cmdUndo", QStringLiteral("Undo last action"));
    undo_->hide();
    connect(apply_, &QPushButton::clicked, this, guarded([this] { apply(); }));
    connect(undo_, &QPushButton::clicked, this, guarded([this] { undo(); }));
    // activated comes from user choices only, so moving the box to the state's row here does not
    // write back to the state.
    connect(&host_.state(), &WindowState::eventRowChanged, this, [this](int r) {
        const QSignalBlocker block(codes_);
        codes_->setCurrentIndex(r);
    });
    // The view hides the row: it keeps its room, so the views below never move.
    keepRoomWhenHidden({date_, codes_, apply_, undo_});
    row->addWidget(date_);
    row->addWidget(codes_);
    row->addWidget(apply_);
    row->addWidget(undo_);
}

void QuickEvent::showCodes()
{
    // Clearing and refilling move the current index on their own; the signals stay blocked until
    // the state's row is set again.
    const QSignalBlocker block(codes_);
    codes_->clear();
    for (const EventCode& c : host_.state().eventCodes())
        codes_->addItem(c.done);
    codes_->setCurrentIndex(host_.state().eventRow());
}

void QuickEvent::setViewShown(bool shown)
{
    shown_ = shown;
    date_->setVisible(shown);
    codes_->setVisible(shown);
    apply_->setVisible(shown);
    undo_->setVisible(shown && lastEventRecno_ != 0);
}

void QuickEvent::apply()
{
    Screen& w = host_.hostScreen();
    WindowState& st = host_.state();
    const SpecimenLine* l = st.chosen();
    if (!l || !date_->check(w.prompter()))
        return;
    ApplyRequest r;
    r.line = *l;
    r.code = st.chosenCode();
    r.date = date_->date();
    r.grno = st.grno();
    r.gnareacd = st.gnareacd();
    // The position and numbers are copied now, because l points to a line of the state and the
    // list is rerun further down.
    const int position = st.chosenLine();
    const qint64 recno = l->specimenRecno;
    const qint64 plantno = l->plantno;
    // An earlier event can no longer be undone once a new one is tried, even if the new one adds
    // nothing.
    lastEventRecno_ = 0;
    undo_->hide();
    // A hand-over opens the events screen and leaves nothing to undo; without one, event number 0
    // ends here with the list untouched.
    const Applied a = applyEvent(w.session(), w.prompter(), r);
    if (a.handOver) {
        const auto result = w.openChild<SpecimenEventsContract>(QStringLiteral("XXXX"),
                                                                SpecimenEventsContract::Args{true, recno, 0});
        // An event the screen did not take must not wait for the next one.
        clearPendingEvent(w.session());
        if (result.quitting)
            return;
    } else if (a.eventRecno == 0) {
        return;
    } else {
        lastEventRecno_ = a.eventRecno;
    }
    if (a.plantedOut) {
        SpecimenProfileContract::Args args;
        args.specimen = recno;
        args.plantno = plantno;
        w.openPlain<SpecimenProfileContract>(args);
        // Then the Specimen Profile command on the same line.
        st.setVwmode(1);
        host_.openProfileAt(position);
    }
    // Reading up to the old position comes before the size test. With position 40 and 40 lines
    // left, 40 < 40 fails and no line is chosen.
    st.rerun();
    st.readTo(position);
    if (position >= 0 && position < st.lines().size())
        st.chooseLine(position);
    // The same shown value is passed again so that Undo appears if an event was added.
    setViewShown(shown_);
}

void QuickEvent::undo()
{
    Screen& w = host_.hostScreen();
    WindowState& st = host_.state();
    // When the undo does not go through, the number and the button stay, so it can be tried again.
    if (!undoEvent(w.session(), w.prompter(), lastEventRecno_))
        return;
    st.rerunKeepingLine();
    lastEventRecno_ = 0;
    undo_->hide();
}

} // namespace mb::specimenwindow
