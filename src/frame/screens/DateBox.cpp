#include "frame/screens/DateBox.h"

#include "frame/screens/Controls.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>

namespace mb {

namespace {

constexpr QChar kBlank = QLatin1Char('_');
constexpr QChar kDigit = QLatin1Char('0');

// One character for each place of a format of two-digit days and months,
// two- or four-digit years and separators: '0' where a digit goes, else the
// separator. Empty for any other format (month names, one-digit days), which
// is typed as free text.
QString placesOf(const QString& format)
{
    QString places;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('d') || c == QLatin1Char('M')) {
            if (run != 2)
                return {};
            places += QString(run, kDigit);
        } else if (c == QLatin1Char('y')) {
            if (run != 2 && run != 4)
                return {};
            places += QString(run, kDigit);
        } else if (c.isLetterOrNumber() || c == QLatin1Char('\'')) {
            return {};
        } else {
            places += QString(run, c);
        }
        i += run;
    }
    return places.contains(kDigit) ? places : QString();
}

QString maskOf(const QString& places)
{
    QString mask;
    for (const QChar c : places) {
        if (c != kDigit)
            mask += QLatin1Char('\\');
        mask += c;
    }
    return mask + QLatin1Char(';') + kBlank;
}

} // namespace

DateBox::DateBox(QWidget* parent, const QString& name, const QString& dateFormat)
    : QLineEdit(parent), format_(dateFormat)
{
    setObjectName(name);
    const QString places = placesOf(format_);
    if (!places.isEmpty())
        setInputMask(maskOf(places));
    else
        setPlaceholderText(format_);
    QAction* pick = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    pick->setObjectName(QStringLiteral("calendarButton"));
    pick->setToolTip(QStringLiteral("Calendar"));
    connect(pick, &QAction::triggered, this, &DateBox::showCalendar);
    const QString widest = widestDate(format_);
    widenFor(*this, displayText().size() > widest.size() ? displayText() : widest);
    setMinimumWidth(minimumWidth() + style()->pixelMetric(QStyle::PM_SmallIconSize) + 8);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    connect(this, &QLineEdit::textChanged, this, [this] { emit dateChanged(date()); });
}

QSize DateBox::sizeHint() const
{
    QSize s = QLineEdit::sizeHint();
    s.setWidth(minimumWidth());
    return s;
}

void DateBox::setDate(const QDate& date)
{
    setText(date.isValid() ? date.toString(format_) : QString());
    setCursorPosition(0);
}

QDate DateBox::date() const
{
    if (!masked())
        return QDate::fromString(text().trimmed(), format_);
    // A date with a place still blank is no date, however it would read.
    if (displayText().contains(kBlank))
        return {};
    return QDate::fromString(displayText(), format_);
}

bool DateBox::isBlank() const
{
    if (!masked())
        return text().trimmed().isEmpty();
    const QString shown = displayText();
    const QString places = placesOf(format_);
    for (qsizetype i = 0; i < shown.size() && i < places.size(); ++i)
        if (places.at(i) == kDigit && shown.at(i) != kBlank)
            return false;
    return true;
}

bool DateBox::check(Prompter& prompter, const QString& message, const QString& title, Icon icon)
{
    if (date().isValid() || (blankAllowed_ && isBlank()))
        return true;
    prompter.message(message, title, icon);
    setFocus(Qt::OtherFocusReason);
    return false;
}

void DateBox::showCalendar()
{
    if (calendar_ || isReadOnly() || !isEnabled())
        return;
    auto* cal = new QCalendarWidget(this);
    cal->setObjectName(objectName() + QStringLiteral("Calendar"));
    cal->setWindowFlags(Qt::Popup);
    cal->setAttribute(Qt::WA_DeleteOnClose);
    if (date().isValid())
        cal->setSelectedDate(date());
    const auto take = [this, cal](const QDate& d) {
        setDate(d);
        cal->close();
        setFocus(Qt::PopupFocusReason);
        emit picked(d);
    };
    connect(cal, &QCalendarWidget::clicked, this, take);
    connect(cal, &QCalendarWidget::activated, this, take);
    calendar_ = cal;
    cal->move(mapToGlobal(rect().bottomLeft()));
    cal->show();
    cal->setFocus(Qt::PopupFocusReason);
}

void DateBox::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Down && e->modifiers() == Qt::AltModifier) ||
        (e->key() == Qt::Key_F4 && e->modifiers() == Qt::NoModifier)) {
        showCalendar();
        return;
    }
    if (masked() && !isReadOnly() && e->text().size() == 1 && closeSection(e->text().at(0))) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// A separator typed after the first digit of a two-digit day or month makes
// that digit the section's whole value ("1/" is "01/"), instead of keeping
// the digit the box showed after it.
bool DateBox::closeSection(QChar typed)
{
    const QString places = placesOf(format_);
    if (hasSelectedText() || typed == kDigit || !places.contains(typed))
        return false;
    const int pos = cursorPosition();
    int start = pos;
    while (start > 0 && places.at(start - 1) == kDigit)
        --start;
    int end = start;
    while (end < places.size() && places.at(end) == kDigit)
        ++end;
    if (pos != start + 1 || end - start != 2 || end >= places.size() || places.at(end) != typed)
        return false;
    const QChar digit = displayText().at(start);
    if (!digit.isDigit())
        return false;
    setCursorPosition(start);
    insert(QString(kDigit) + digit);
    setCursorPosition(end + 1);
    return true;
}

void DateBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Come to by the keyboard, the whole date is chosen, so what is typed replaces it.
    switch (e->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:
        break;
    }
}

void DateBox::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    // An empty box fills from its first place wherever it was clicked.
    if (masked() && isBlank() && !hasSelectedText())
        setCursorPosition(0);
}

} // namespace mb
