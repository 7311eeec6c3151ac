#include "commands/screens/SpreesScreen.h"

#include "commands/SpreeRecords.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "platform/db/DbError.h"
#include "platform/prompter/Prompter.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace mb::commands {

namespace {

// A date field shows its minimum as blank: that is the empty date.
const QDate kNoDate(100, 1, 1);
// The widest amount totalspent (N 10 2) holds.
constexpr double kMaxAmount = 9999999.99;

QLineEdit* readOnlyBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QDate valueOf(const QDateEdit* field)
{
    return field->date() == kNoDate ? QDate() : field->date();
}

// An empty date is earlier than any date.
bool earlier(const QDate& a, const QDate& b)
{
    if (!a.isValid())
        return b.isValid();
    return b.isValid() && a < b;
}

} // namespace

SpreesScreen::SpreesScreen(ScreenContext& context, const QVariantMap& args, QWidget* parent)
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
    venue_ = readOnlyBox(this, QStringLiteral("venue"));
    venue_->setEnabled(false);
    modemsg_ = readOnlyBox(this, QStringLiteral("modemsg"));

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
    connect(same, &QPushButton::clicked, this, [this] { setDate(to_, fromDate()); });

    total_ = new QDoubleSpinBox(this);
    total_->setObjectName(QStringLiteral("totalspent"));
    total_->setDecimals(2);
    total_->setRange(-kMaxAmount, kMaxAmount);
    total_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    total_->setValue(0);
    auto* totalLabel = new QLabel(QStringLiteral("Total Spent"), this);
    totalLabel->setObjectName(QStringLiteral("Label4"));
    totalLabel->setBuddy(total_);

    info_ = new QFrame(this);
    info_->setObjectName(QStringLiteral("Shape1"));
    info_->setFrameShape(QFrame::StyledPanel);
    auto* fyi = new QLabel(QStringLiteral("For your information. "), info_);
    fyi->setObjectName(QStringLiteral("Label5"));
    auto* about = new QLabel(QStringLiteral("About this spree"), info_);
    about->setObjectName(QStringLiteral("Label6"));
    nop_ = readOnlyBox(info_, QStringLiteral("NOP"));
    auto* infoLayout = new QVBoxLayout(info_);
    auto* infoTop = new QHBoxLayout;
    infoTop->addWidget(fyi);
    infoTop->addWidget(about, 1);
    infoLayout->addLayout(infoTop);
    infoLayout->addWidget(nop_);

    add_ = pushButton(this, QStringLiteral("ADD"), QStringLiteral("Add"));
    connect(add_, &QPushButton::clicked, this, &SpreesScreen::add);
    change_ = pushButton(this, QStringLiteral("CHANGE"), QStringLiteral("Change"));
    connect(change_, &QPushButton::clicked, this, &SpreesScreen::change);
    delete_ = pushButton(this, QStringLiteral("DELETE"), QStringLiteral("Delete"));
    connect(delete_, &QPushButton::clicked, this, &SpreesScreen::remove);
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    auto* helpButton = pushButton(this, QStringLiteral("Command2"), QString());
    helpButton->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    connect(helpButton, &QPushButton::clicked, this, &SpreesScreen::help);

    const db::Database& db = session().data();
    if (adding_) {
        modemsg_->setText(QStringLiteral("Adding a Spree"));
        info_->hide();
        change_->setEnabled(false);
        delete_->setEnabled(false);
        setDate(from_, session().today);
        setDate(to_, session().today);
        const std::optional<Venue> v = venueByNumber(db, args.value(kSpreeVno).toLongLong());
        if (v) {
            ospreeVno_ = v->spreeVno;
            venue_->setText(v->venue);
        } else {
            // A spree needs a venue to belong to.
            add_->setEnabled(false);
        }
    } else {
        modemsg_->setText(QStringLiteral("Changing or deleting a Spree"));
        add_->hide();
        const std::optional<Spree> sp = spreeAt(db, args.value(kSpreeRecno).toLongLong());
        if (sp) {
            oRecno_ = sp->recno;
            ospreeno_ = sp->spreeno;
            ospreeVno_ = sp->spreeVno;
            if (const std::optional<Venue> v = venueByNumber(db, ospreeVno_))
                venue_->setText(v->venue);
            setDate(from_, sp->from);
            setDate(to_, sp->to);
            total_->setValue(sp->totalspent);
            nop_->setText(QStringLiteral("%1 specimens purchased on this spree")
                              .arg(spreeSpecimens(db, ospreeno_).size()));
        } else {
            setDate(from_, {});
            setDate(to_, {});
            change_->setEnabled(false);
            delete_->setEnabled(false);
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
    layout->addLayout(dates);
    layout->addWidget(info_);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(460, 300);
    setShade(false);
    finishInit();
}

ScreenFactory SpreesScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SpreesScreen>(context, args, parent);
    };
}

QDate SpreesScreen::fromDate() const
{
    return valueOf(from_);
}

QDate SpreesScreen::toDate() const
{
    return valueOf(to_);
}

QDateEdit* SpreesScreen::dateField(const QString& name)
{
    auto* field = new QDateEdit(this);
    field->setObjectName(name);
    field->setDisplayFormat(session().datefmt);
    field->setMinimumDate(kNoDate);
    field->setSpecialValueText(QStringLiteral(" "));
    field->setCalendarPopup(true);
    // Typing or the keys change this field alone; only a date picked from
    // the calendar moves the other one.
    const int pickerNo = name == QLatin1String("fromdate") ? 1 : 2;
    QCalendarWidget* calendar = field->calendarWidget();
    calendar->setObjectName(name + QStringLiteral("Calendar"));
    connect(calendar, &QCalendarWidget::activated, this, [this, pickerNo](QDate d) { picked(pickerNo, d); });
    connect(calendar, &QCalendarWidget::clicked, this, [this, pickerNo](QDate d) { picked(pickerNo, d); });
    return field;
}

void SpreesScreen::setDate(QDateEdit* field, const QDate& d)
{
    field->setDate(d.isValid() ? d : kNoDate);
}

void SpreesScreen::picked(int datepickerNo, const QDate& d)
{
    if (datepickerNo == 1) {
        setDate(from_, d);
        if (earlier(toDate(), fromDate()))
            setDate(to_, fromDate());
    } else {
        setDate(to_, d);
        if (earlier(toDate(), fromDate()))
            setDate(from_, toDate());
    }
}

bool SpreesScreen::refuseReadOnly()
{
    if (spreesWritable(session()))
        return false;
    prompter().warn(db::kReadOnlyMessage);
    return true;
}

void SpreesScreen::add()
{
    if (refuseReadOnly())
        return;
    setResult(kNewVRecno, addSpree(session(), ospreeVno_, fromDate(), toDate(), total_->value()));
    accept();
}

void SpreesScreen::change()
{
    if (refuseReadOnly())
        return;
    changeSpree(session(), oRecno_, fromDate(), toDate(), total_->value());
    setResult(kNewVRecno, oRecno_);
    accept();
}

void SpreesScreen::remove()
{
    if (refuseReadOnly())
        return;
    // Counted again now: the question must tell what the delete will touch.
    const qsizetype count = spreeSpecimens(session().data(), ospreeno_).size();
    if (count > 0 && !prompter().askYesNo(QStringLiteral("There are %1 specimens linked to this Spree\n\n"
                                                         "NOTE: Specimen records will NOT be deleted\n\n"
                                                         "Are you sure you wish to delete this Spree ?")
                                              .arg(count)))
        return;
    deleteSpree(session(), oRecno_);
    setResult(kWasDeleted, true);
    accept();
}

void SpreesScreen::help()
{
    session().callcode = kHelpCode;
    openChild(QStringLiteral("ZK000S01"), QStringLiteral("XXXX"));
}

} // namespace mb::commands
