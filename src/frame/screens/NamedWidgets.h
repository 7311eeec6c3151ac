#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

// The small controls every screen makes, each named for its control so that
// tests and help find it. Buttons, drop-downs and shown boxes are in Controls.h.
namespace mb {

// A label; named only when `name` is given.
QLabel* namedLabel(QWidget* parent, const QString& name, const QString& text);

// A bold label over a group of controls.
QLabel* headingLabel(QWidget* parent, const QString& text);

// A one-line box open for typing.
QLineEdit* entryBox(QWidget* parent, const QString& name, const QString& text = {});

// A one-line box that only shows a value, from its start when it is longer
// than the box, but still takes the focus, so its text can be selected and
// copied (a box passed over by Tab is a shownBox).
QLineEdit* readOnlyBox(QWidget* parent, const QString& name, const QString& text = {});

// A pickBox that drops `visibleLines` lines.
QComboBox* dropDown(QWidget* parent, const QString& name, int visibleLines);

// Their captions show as given (captionText in Controls.h).
QCheckBox* tickBox(QWidget* parent, const QString& name, const QString& caption);
QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& caption);
QListWidget* namedList(QWidget* parent, const QString& name);
QPlainTextEdit* textBox(QWidget* parent, const QString& name, bool readOnly = false);

// Text boxes hold line feeds; the tables keep carriage returns.
QString shownText(QString stored);
QString storedText(QString shown);

} // namespace mb
