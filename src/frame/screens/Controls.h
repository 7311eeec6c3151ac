#pragma once

#include <QString>

#include <initializer_list>
#include <qnamespace.h>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mb {

// A dialog's frame with a close box and no minimise or maximise buttons.
inline constexpr Qt::WindowFlags kCloseBoxOnly =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Buttons, check boxes, option buttons, group boxes and tabs read "&" as the
// mark of the access key that follows it: a caption shows as given once each
// of its "&" is doubled. The kit's makers do it; a screen that sets one of
// those captions itself passes it through here.
QString captionText(const QString& caption);

// Gives a control of the kit the access key `key`, marking the first letter
// `key` of its caption (either case). It keeps the mark in kAccessKey, so a
// check of the shown captions knows the "&" is meant.
void giveAccessKey(QAbstractButton& button, QChar key);
inline constexpr const char* kAccessKey = "mbAccessKey";

// A button named for its control, with its tip when one is given. Enter
// presses it only when a screen makes it the default, so typing in a box
// never sets it off. Its caption shows as given (captionText).
QPushButton* pushButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& tip = {});

// Lets a button of a short caption ("<", "Go") shrink to its caption in a
// tight row: styles ask 80 pixels or more of every button with a caption, so
// a row of them that comes into sight would widen its window.
void narrowToCaption(QPushButton& button);

// Keeps each widget's room in its layout while it is hidden, so the controls
// beside and below it stay where they are when it comes and goes.
void keepRoomWhenHidden(std::initializer_list<QWidget*> widgets);

// A step button named for its control: a plus picture for a step on (`by`
// above 0), a minus picture for a step back, and no caption.
QPushButton* stepButton(QWidget* parent, const QString& name, int by);

// How many characters a drop-down list is made wide for, unless its maker says.
inline constexpr int kPickBoxChars = 20;

// A drop-down list named for its control, as wide as `chars` characters
// whatever its rows hold: a stored text far past its field's width never
// sizes a box, its window or the memory its measuring takes.
QComboBox* pickBox(QWidget* parent, const QString& name, int chars = kPickBoxChars);
// The same rule for a drop-down list made otherwise (a class of its own).
void sizeAsPickBox(QComboBox& box, int chars = kPickBoxChars);

// A box that only shows a value: read only, and passed over by Tab and clicks.
// A value longer than the box shows from its start.
QLineEdit* shownBox(QWidget* parent, const QString& name, const QString& text);

// Shows `list` dropped from under `box` (both on the list's parent), as tall
// as its lines up to `height` and as wide as its widest line or the box,
// whichever is wider; above the box where it does not fit below, and moved
// and cut to stay inside the parent. Call it after the lines are in.
void dropListUnder(QAbstractItemView& list, const QWidget& box, int height);

// Makes `box` at least wide enough to show `text` whole in its font, so a
// value is not cut at any scale.
void widenFor(QLineEdit& box, const QString& text);
// A date as `dateFormat` writes it at its widest (long month and day names,
// two-digit days), for sizing the boxes that hold dates.
QString widestDate(const QString& dateFormat);

} // namespace mb
