#pragma once

#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QWidget;

// Entry boxes bound to table fields take their limits from the layouts, so
// the user is stopped while typing and the table layer's refusal of a value
// too wide for its field is never the first notice. A field no layout has
// throws DbError when the screen is made.
namespace mb {

// A text box: at most the field's width in characters (no limit for a memo).
void bindToField(QLineEdit* box, const QString& table, const QString& field);
// An editable drop-down list: its text box, as above.
void bindToField(QComboBox* box, const QString& table, const QString& field);
// A number box: the field's decimals and the range its width holds.
void bindToField(QDoubleSpinBox* box, const QString& table, const QString& field);
void bindToField(QSpinBox* box, const QString& table, const QString& field);

// The "table.field" a box was bound to, empty when none (for tests and checks).
QString boundField(const QWidget* box);

} // namespace mb
