#pragma once

#include <QString>
#include <qnamespace.h>

class QLineEdit;
class QPushButton;
class QWidget;

namespace mb {

// A dialog's frame with a close box and no minimise or maximise buttons.
inline constexpr Qt::WindowFlags kCloseBoxOnly =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A button named for its control. Enter presses it only when a screen makes
// it the default, so typing in a box never sets it off.
QPushButton* pushButton(QWidget* parent, const QString& name, const QString& caption);

// A box that only shows a value: read only, and passed over by Tab and clicks.
QLineEdit* shownBox(QWidget* parent, const QString& name, const QString& text);

} // namespace mb
