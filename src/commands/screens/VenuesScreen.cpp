#include "commands/screens/VenuesScreen.h"

#include "commands/SpreeRecords.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "platform/db/DbError.h"
#include "platform/prompter/Prompter.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mb::commands {

namespace {

const QString kExists = QStringLiteral("A Venue with this name already exists");

QLineEdit* readOnlyBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

VenuesScreen::VenuesScreen(ScreenContext& context, const QVariantMap& args, QWidget* parent)
    : Screen(context, kName, parent)
{
    setModal(true);
    setWindowFlags(kCloseBoxOnly);
    setWindowTitle(kCaption);
    setResult(kNewVRecno, 0);
    setResult(kWasDeleted, false);
    adding_ = args.value(kAdding, true).toBool();

    auto* venueLabel = new QLabel(QStringLiteral("Venue (e.g. a Show, Nursery, Garden Centre etc)"), this);
    venueLabel->setObjectName(QStringLiteral("Label1"));
    venue_ = new QLineEdit(this);
    venue_->setObjectName(QStringLiteral("venue"));
    venue_->setMaxLength(60);
    venueLabel->setBuddy(venue_);
    modemsg_ = readOnlyBox(this, QStringLiteral("modemsg"));

    info_ = new QFrame(this);
    info_->setObjectName(QStringLiteral("Shape1"));
    info_->setFrameShape(QFrame::StyledPanel);
    auto* fyi = new QLabel(QStringLiteral("For your information. "), info_);
    fyi->setObjectName(QStringLiteral("Label2"));
    auto* about = new QLabel(QStringLiteral("Number of Sprees at this venue"), info_);
    about->setObjectName(QStringLiteral("Label3"));
    nop_ = readOnlyBox(info_, QStringLiteral("NOP"));
    auto* infoLayout = new QVBoxLayout(info_);
    auto* infoTop = new QHBoxLayout;
    infoTop->addWidget(fyi);
    infoTop->addWidget(about, 1);
    infoLayout->addLayout(infoTop);
    infoLayout->addWidget(nop_);

    add_ = pushButton(this, QStringLiteral("ADD"), QStringLiteral("Add"));
    connect(add_, &QPushButton::clicked, this, &VenuesScreen::add);
    change_ = pushButton(this, QStringLiteral("CHANGE"), QStringLiteral("Change"));
    connect(change_, &QPushButton::clicked, this, &VenuesScreen::change);
    delete_ = pushButton(this, QStringLiteral("DELETE"), QStringLiteral("Delete"));
    connect(delete_, &QPushButton::clicked, this, &VenuesScreen::remove);
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    auto* helpButton = pushButton(this, QStringLiteral("Command2"), QString());
    helpButton->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    connect(helpButton, &QPushButton::clicked, this, &VenuesScreen::help);

    if (adding_) {
        modemsg_->setText(QStringLiteral("Adding a Venue"));
        info_->hide();
        change_->setEnabled(false);
        delete_->setEnabled(false);
    } else {
        modemsg_->setText(QStringLiteral("Changing a Venue"));
        add_->hide();
        const std::optional<Venue> v = venueByNumber(session().data(), args.value(kSpreeVno).toLongLong());
        if (v) {
            oRecno_ = v->recno;
            ospreeVno_ = v->spreeVno;
            oVenue_ = v->venue;
            venue_->setText(v->venue);
            const VenueUsage u = venueUsage(session().data(), ospreeVno_);
            nop_->setText(
                QStringLiteral("%1 sprees with %2 items purchased").arg(u.sprees).arg(u.specimens.size()));
        } else {
            // Gone since the caller listed it: nothing to change or delete.
            change_->setEnabled(false);
            delete_->setEnabled(false);
        }
    }

    auto* top = new QHBoxLayout;
    top->addWidget(modemsg_, 1);
    top->addWidget(flag());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpButton);
    buttons->addStretch(1);
    buttons->addWidget(add_);
    buttons->addWidget(change_);
    buttons->addWidget(delete_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(venueLabel);
    layout->addWidget(venue_);
    layout->addWidget(info_);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(460, 240);
    setShade(false);
    finishInit();
}

ScreenFactory VenuesScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<VenuesScreen>(context, args, parent);
    };
}

bool VenuesScreen::refuseReadOnly()
{
    if (spreesWritable(session()))
        return false;
    prompter().warn(db::kReadOnlyMessage);
    return true;
}

void VenuesScreen::add()
{
    if (refuseReadOnly())
        return;
    const VenueAdded r = addVenue(session(), venue_->text());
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
    setResult(kNewVRecno, r.venueRecno);
    accept();
}

void VenuesScreen::change()
{
    if (refuseReadOnly())
        return;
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
    setResult(kNewVRecno, oRecno_);
    accept();
}

void VenuesScreen::remove()
{
    if (refuseReadOnly())
        return;
    if (!sameVenueName(venue_->text(), oVenue_)) {
        prompter().warn(
            QStringLiteral("Do NOT change Venue before attempting to delete a record\n\n"
                           "You cannot be sure what you are going to delete\n\n"
                           "If you wish to delete this record, Press Close button and try again"));
        return;
    }
    // Counted again now: the question must tell what the delete will touch.
    const VenueUsage u = venueUsage(session().data(), ospreeVno_);
    if (u.sprees > 0 || !u.specimens.isEmpty()) {
        QString q =
            QStringLiteral("There are %1 sprees at this Venue\nA total of %2 specimen items were purchased")
                .arg(u.sprees)
                .arg(u.specimens.size());
        if (!u.specimens.isEmpty())
            q += QStringLiteral("\n\nNOTE: Specimen records will NOT be deleted");
        q += QStringLiteral("\n\nAre you sure you wish to delete this Venue and Spree Event records ?");
        if (!prompter().askYesNo(q))
            return;
    }
    deleteVenue(session(), oRecno_);
    setResult(kWasDeleted, true);
    accept();
}

void VenuesScreen::help()
{
    session().callcode = kHelpCode;
    openChild(QStringLiteral("ZK000S01"), QStringLiteral("XXXX"));
}

} // namespace mb::commands
