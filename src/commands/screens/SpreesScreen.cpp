/*
 * Lets the user enter a new spree for a venue, or edit or delete an existing one. The constructor
 * picks the mode from the arguments, loads the venue or the spree record, and keeps the record
 * keys that the button handlers use later. Dates picked from a calendar are kept in order, while
 * typed dates are checked when the user adds or changes. Each handler first turns away read-only
 * sessions, then writes through the spree record functions, sets the results and accepts the
 * screen.
 */
#include "commands/screens/SpreesScreen.h"

#include "commands/SpreeRecords.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/FieldBinding.h"
#include "platform/prompter/Prompter.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mb::commands {

namespace {

// An empty date is earlier than any date.
bool earlier(const QDate& a, const QDate& b)
{
    // With no a, the answer is true only if b is a real date, so two empty dates are not earlier
    // than each other.
    if (!a.isValid())
        return b.isValid();
    return b.isValid() && a < b;
}

} // namespace

SpreesScreen::SpreesScreen(ScreenContext& context, const SpreesContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent)
{
    startRecordForm(*this, kCaption);
    adding_ = args.adding;
    auto* venueCaption = venueLabel(this);
    venue_ = shownBox(this, QStringLiteral("venue"), {});
    // The venue is for display only: a change writes the dates and the amount, and the spree stays
    // with its venue.
    venue_->setEnabled(false);
    modemsg_ = shownBox(this, QStringLiteral("modemsg"), {});

    from_ = dateField(QStringLiteral("fromdate"));
    to_ = dateField(QStringLiteral("todate"));
    auto* fromLabel = new QLabel(QStringLiteral("Spree Start Date"), this);
    fromLabel->setObjectName(QStringLiteral("Label2"));
    fromLabel->setBuddy(from_);
    auto* toLabel = new QLabel(QStringLiteral("End Date"), this);
    toLabel->setObjectName(QStringLiteral("Label3"));
    toLabel->setBuddy(to_);
    auto* same = pushButton(this, QStringLiteral("cmdSame"), QStringLiteral("Same"));
    same->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // Copies the start as it stands, so an empty start empties the end too.
    connect(same, &QPushButton::clicked, this, [this] { setDate(to_, fromDate()); });

    total_ = new QDoubleSpinBox(this);
    total_->setObjectName(QStringLiteral("totalspent"));
    bindToField(total_, QStringLiteral("sprees"), QStringLiteral("totalspent"));
    total_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    total_->setValue(0);
    auto* totalLabel = new QLabel(QStringLiteral("Total Spent"), this);
    totalLabel->setObjectName(QStringLiteral("Label4"));
    totalLabel->setBuddy(total_);

    form_ = recordForm(*this, QStringLiteral("Label5"), QStringLiteral("Label6"),
                       QStringLiteral("About this spree"), kHelpCode);
    connect(form_.add, &QPushButton::clicked, this, &SpreesScreen::add);
    connect(form_.change, &QPushButton::clicked, this, &SpreesScreen::change);
    connect(form_.remove, &QPushButton::clicked, this, &SpreesScreen::remove);

    const db::Database& db = session().data();
    form_.setMode(adding_, modemsg_,
                  adding_ ? QStringLiteral("Adding a Spree")
                          : QStringLiteral("Changing or deleting a Spree"));
    if (adding_) {
        setDate(from_, session().today);
        setDate(to_, session().today);
        // ospreeVno_ is taken from the venue found, not from the argument, and add() files the new
        // spree under it.
        const std::optional<Venue> v = venueByNumber(db, args.spreeVno);
        if (v) {
            ospreeVno_ = v->spreeVno;
            venue_->setText(v->venue);
        } else {
            // A spree needs a venue to belong to.
            form_.add->setEnabled(false);
        }
    } else {
        // Two keys are kept from the record: oRecno_ picks the row to change or delete, while
        // ospreeno_ finds the specimens linked to the spree.
        const std::optional<Spree> sp = spreeAt(db, args.spreeRecno);
        if (sp) {
            oRecno_ = sp->recno;
            ospreeno_ = sp->spreeno;
            ospreeVno_ = sp->spreeVno;
            // If the venue is not found its box stays blank, but the spree can still be changed or
            // deleted.
            if (const std::optional<Venue> v = venueByNumber(db, ospreeVno_))
                venue_->setText(v->venue);
            setDate(from_, sp->from);
            setDate(to_, sp->to);
            total_->setValue(sp->totalspent);
            form_.nop->setText(QStringLiteral("%1 specimens purchased on this spree")
                                   .arg(spreeSpecimens(db, ospreeno_).size()));
        } else {
            // Without a record oRecno_ stays 0, so changes are disabled and the dates are left
            // blank.
            setDate(from_, {});
            setDate(to_, {});
            form_.disableChanges();
        }
    }

    auto* top = new QHBoxLayout;
    top->addWidget(modemsg_, 1);
    top->addWidget(flag());
    auto* dates = new QGridLayout;
    dates->addWidget(fromLabel, 0, 0);
    dates->addWidget(from_, 0, 1);
    dates->addWidget(same, 0, 2);
    dates->addWidget(toLabel, 1, 0);
    dates->addWidget(to_, 1, 1);
    dates->addWidget(totalLabel, 2, 0);
    dates->addWidget(total_, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(venueCaption);
    layout->addWidget(venue_);
    layout->addLayout(dates);
    layout->addWidget(form_.info);
    layout->addStretch(1);
    layout->addLayout(form_.buttonRow());
    resize(460, 300);
    setShade(false);
    finishInit();
}

ScreenFactory SpreesScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SpreesScreen>(context, SpreesContract::Args::fromMap(args), parent);
    };
}

QDate SpreesScreen::fromDate() const
{
    return from_->date();
}

QDate SpreesScreen::toDate() const
{
    return to_->date();
}

DateBox* SpreesScreen::dateField(const QString& name)
{
    auto* field = new DateBox(this, name, session().datefmt);
    field->setBlankAllowed(true);
    // Typing changes this field alone; only a date picked from the calendar
    // moves the other one.
    const int pickerNo = name == QLatin1String("fromdate") ? 1 : 2;
    // The number is fixed when the field is made; a field with any name but "fromdate" acts as the
    // end date.
    connect(field, &DateBox::picked, this, [this, pickerNo](const QDate& d) { picked(pickerNo, d); });
    return field;
}

void SpreesScreen::setDate(DateBox* field, const QDate& d)
{
    field->setDate(d);
}

bool SpreesScreen::datesChecked()
{
    // The end date is checked only once the start date has passed.
    return from_->check(prompter()) && to_->check(prompter());
}

void SpreesScreen::picked(int datepickerNo, const QDate& d)
{
    if (datepickerNo == 1) {
        setDate(from_, d);
        // The field just picked wins and the other follows. With an end of 3 May, picking 10 May
        // as the start moves the end to 10 May; an empty end is filled in the same way.
        if (earlier(toDate(), fromDate()))
            setDate(to_, fromDate());
    } else {
        setDate(to_, d);
        // With a start of 10 May, picking 3 May as the end moves the start back to 3 May. An empty
        // start stays empty, since no end is earlier than it.
        if (earlier(toDate(), fromDate()))
            setDate(from_, toDate());
    }
}

void SpreesScreen::add()
{
    // The read-only test comes first, so the dates are not checked in a session that may not
    // write.
    if (refuseReadOnly(session(), prompter()) || !datesChecked())
        return;
    result_.newVRecno = addSpree(session(), ospreeVno_, fromDate(), toDate(), total_->value());
    setResults(result_);
    accept();
}

void SpreesScreen::change()
{
    if (refuseReadOnly(session(), prompter()) || !datesChecked())
        return;
    changeSpree(session(), oRecno_, fromDate(), toDate(), total_->value());
    // The record number is unchanged, but it is returned in the same field as after an add, so the
    // caller can find the spree either way.
    result_.newVRecno = oRecno_;
    setResults(result_);
    accept();
}

void SpreesScreen::remove()
{
    if (refuseReadOnly(session(), prompter()))
        return;
    // Counted again now: the question must tell what the delete will touch.
    const qsizetype count = spreeSpecimens(session().data(), ospreeno_).size();
    // A spree with no specimens is deleted without a question; otherwise any answer but yes leaves
    // everything as it was and the screen open.
    if (count > 0 && !prompter().askYesNo(QStringLiteral("There are %1 specimens linked to this Spree\n\n"
                                                         "NOTE: Specimen records will NOT be deleted\n\n"
                                                         "Are you sure you wish to delete this Spree ?")
                                              .arg(count)))
        return;
    deleteSpree(session(), oRecno_);
    // Tells the caller that the spree is gone; newVRecno is not set here, as there is no record
    // left to show.
    result_.wasDeleted = true;
    setResults(result_);
    accept();
}

} // namespace mb::commands
