#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>

class QWidget;

namespace mb {

// A plain table window over rows: every field shown and open for change; the
// caller waits until it is closed. Each edited cell goes to `write` (row,
// column, value), which writes it where the rows come from and gives false
// (the cell then shows its old value again) when it is refused.
void showPlainTable(QWidget* parent, const QString& title, const QStringList& columns,
                    const QVector<QVariantList>& rows,
                    const std::function<bool(int row, int column, const QVariant& value)>& write);

} // namespace mb
