/*
 * Runs a form that adds a venue, or renames or deletes an existing one. When changing, the
 * constructor loads the venue and keeps its numbers and name as they were in oRecno_, ospreeVno_
 * and oVenue_, and change() and remove() work from those. Each action first refuses a read-only
 * database and leaves the form open if the input is refused or the question declined. Otherwise it
 * fills result_, passes it to setResults() and accepts.
 */
#include "commands/screens/VenuesScreen.h"

#include "commands/SpreeRecords.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "platform/prompter/Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::commands {

namespace {

const QString kExists = QStringLiteral("A Venue with this name already exists");

} // namespace

VenuesScreen::VenuesScreen(ScreenContext& context, const VenuesContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent)
{
    startRecordForm(*this, kCaption);
    adding_ = args.adding;
    auto* venueCaption = venueLabel(this);
    venue_ = new QLineEdit(this);
    venue_->setObjectName(QStringLiteral("venue"));
    bindToField(venue_, QStringLiteral("sprevens"), QStringLiteral("venue"));
    venueCaption->setBuddy(venue_);
    modemsg_ = shownBox(this, QStringLiteral("modemsg"), {});

    form_ = recordForm(*this, QStringLiteral("Label2"), QStringLiteral("Label3"),
                       QStringLiteral("Number of Sprees at this venue"), kHelpCode);
    connect(form_.add, &QPushButton::clicked, this, &VenuesScreen::add);
    connect(form_.change, &QPushButton::clicked, this, &VenuesScreen::change);
    connect(form_.remove, &QPushButton::clicked, this, &VenuesScreen::remove);

    // The mode decides how the shared record form presents itself, so it is set before the venue
    // is loaded.
    form_.setMode(adding_, modemsg_,
                  adding_ ? QStringLiteral("Adding a Venue") : QStringLiteral("Changing a Venue"));
    if (!adding_) {
        const std::optional<Venue> v = venueByNumber(session().data(), args.spreeVno);
        if (v) {
            // Two different keys are kept: the record number serves renaming and deleting, the
            // venue number serves counting the sprees.
            oRecno_ = v->recno;
            ospreeVno_ = v->spreeVno;
            oVenue_ = v->venue;
            venue_->setText(v->venue);
            const VenueUsage u = venueUsage(session().data(), ospreeVno_);
            // Three sprees with twelve specimens read "3 sprees with 12 items purchased".
            form_.nop->setText(
                QStringLiteral("%1 sprees with %2 items purchased").arg(u.sprees).arg(u.specimens.size()));
        } else {
            // Gone since the caller listed it: nothing to change or delete.
            form_.disableChanges();
        }
    }

    auto* top = new QHBoxLayout;
    top->addWidget(modemsg_, 1);
    top->addWidget(flag());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(venueCaption);
    layout->addWidget(venue_);
    layout->addWidget(form_.info);
    layout->addStretch(1);
    layout->addLayout(form_.buttonRow());
    resize(460, 240);
    setShade(false);
    finishInit();
}

ScreenFactory VenuesScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<VenuesScreen>(context, VenuesContract::Args::fromMap(args), parent);
    };
}

void VenuesScreen::add()
{
    if (refuseReadOnly(session(), prompter()))
        return;
    const VenueAdded r = addVenue(session(), venue_->text());
    // Only a blank name moves the focus back to the box; a duplicate leaves it where it is.
    if (r.refused == VenueRefusal::Blank) {
        prompter().warn(QStringLiteral("Venue cannot be blank"));
        venue_->setFocus();
        return;
    }
    if (r.refused == VenueRefusal::Duplicate) {
        prompter().warn(QStringLiteral("Cannot ADD\n\n") + kExists);
        return;
    }
    prompter().message(QStringLiteral("New venue has been added\n\n"
                                      "A default spree has also been added with todays date\n"
                                      "Edit this spree if you need to change the spree date"),
                       QStringLiteral("Information"), Icon::Information);
    // The caller gets the number of the new venue record, not that of the default spree added with
    // it.
    result_.newVRecno = r.venueRecno;
    setResults(result_);
    accept();
}

void VenuesScreen::change()
{
    if (refuseReadOnly(session(), prompter()))
        return;
    // Both the loaded name and the typed one are passed, together with the record number read at
    // opening.
    const VenueRefusal r = renameVenue(session(), oRecno_, oVenue_, venue_->text());
    if (r == VenueRefusal::Blank) {
        prompter().warn(QStringLiteral("Venue cannot be blank"));
        venue_->setFocus();
        return;
    }
    if (r == VenueRefusal::Duplicate) {
        prompter().warn(QStringLiteral("Cannot change\n\n") + kExists);
        return;
    }
    // A rename keeps the record, so the number handed back is the one loaded.
    result_.newVRecno = oRecno_;
    setResults(result_);
    accept();
}

void VenuesScreen::remove()
{
    if (refuseReadOnly(session(), prompter()))
        return;
    // The delete goes by the record loaded, not by the text in the box. If the two no longer name
    // the same venue, the user might believe that another one is being deleted, so the delete is
    // refused.
    if (!sameVenueName(venue_->text(), oVenue_)) {
        prompter().warn(
            QStringLiteral("Do NOT change Venue before attempting to delete a record\n\n"
                           "You cannot be sure what you are going to delete\n\n"
                           "If you wish to delete this record, Press Close button and try again"));
        return;
    }
    // Counted again now: the question must tell what the delete will touch.
    const VenueUsage u = venueUsage(session().data(), ospreeVno_);
    // A venue with no sprees and no specimens is deleted without a question. With 2 sprees and 5
    // specimens the question gives both numbers.
    if (u.sprees > 0 || !u.specimens.isEmpty()) {
        QString q =
            QStringLiteral("There are %1 sprees at this Venue\nA total of %2 specimen items were purchased")
                .arg(u.sprees)
                .arg(u.specimens.size());
        // The note appears only when there are specimens it could apply to.
        if (!u.specimens.isEmpty())
            q += QStringLiteral("\n\nNOTE: Specimen records will NOT be deleted");
        q += QStringLiteral("\n\nAre you sure you wish to delete this Venue and Spree Event records ?");
        if (!prompter().askYesNo(q))
            return;
    }
    deleteVenue(session(), oRecno_);
    // newVRecno stays 0 after a delete, so the caller has to look at wasDeleted to tell it from a
    // form closed without a change.
    result_.wasDeleted = true;
    setResults(result_);
    accept();
}

} // namespace mb::commands
