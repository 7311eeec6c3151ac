#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace mb {

// The photo a text screen works on, shown whole in a box of its own; empty
// when the file cannot be read.
QLabel* photoPicture(QWidget* parent, const QString& name, const QString& file);

} // namespace mb
