#pragma once

#include "platform/prompter/Prompter.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QString>

namespace mb {

// The one box every screen types a date in. A date is typed whole, key by
// key, in the session's date format: with a format of two-digit days and
// months its digits overwrite what the box shows from the cursor (after
// Ctrl+A, or from a click at its start), separators may be typed or left
// out, and a day or month of one digit closes with its separator. The box
// never mends a date: 31/02/2025 stays as typed until the screen refuses it.
// Tab leaves it; its button, Alt+Down or F4 opens a calendar.
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    inline static const QString kMessage = QStringLiteral("Please enter a valid date");

    DateBox(QWidget* parent, const QString& name, const QString& dateFormat);

    // Shows `date`; a null date empties the box.
    void setDate(const QDate& date);
    // The date typed; a null date when the box is empty or holds no whole date.
    QDate date() const;
    // Nothing typed.
    bool isBlank() const;
    // Whether an empty box stands for "no date" (at first it does not).
    void setBlankAllowed(bool allowed) { blankAllowed_ = allowed; }
    bool blankAllowed() const { return blankAllowed_; }
    // True when the box holds a real date, or is empty where that is allowed;
    // otherwise shows `message` and puts the focus back in the box.
    bool check(Prompter& prompter, const QString& message = kMessage,
               const QString& title = QStringLiteral("Warning"), Icon icon = Icon::Question);

    const QString& dateFormat() const { return format_; }
    // The calendar while it is open; its object name is the box's and "Calendar".
    QCalendarWidget* calendar() const { return calendar_; }
    void showCalendar();

    // As wide as its widest date, as the date pickers were.
    QSize sizeHint() const override;

signals:
    // The date the box holds after each change of its text (null as date()).
    void dateChanged(const QDate& date);
    // A date taken from the calendar (after dateChanged).
    void picked(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool masked() const { return !inputMask().isEmpty(); }
    bool closeSection(QChar typed);

    QString format_;
    bool blankAllowed_ = false;
    QPointer<QCalendarWidget> calendar_;
};

} // namespace mb
