/*
 * Shows rows in a modal, editable grid and offers each edit to the caller's write function. exec()
 * blocks until the window closes, which is why the handler may capture locals by reference.
 */
#include "frame/screens/PlainTable.h"

#include <QDialog>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mb {

void showPlainTable(QWidget* parent, const QString& title, const QStringList& columns,
                    const QVector<QVariantList>& rows,
                    const std::function<bool(int row, int column, const QVariant& value)>& write)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("plaintable"));
    dialog.setWindowTitle(title);
    auto* table = new QTableWidget(int(rows.size()), int(columns.size()), &dialog);
    table->setObjectName(QStringLiteral("grid"));
    table->setHorizontalHeaderLabels(columns);
    // Filled before the handler is connected, so these items trigger no write. value(c) gives an
    // empty cell where a row is shorter than the column list.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns.size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows[r].value(c).toString()));
    QVector<QVariantList> shown = rows; // what each cell holds as written
    bool restoring = false;
    QObject::connect(table, &QTableWidget::itemChanged, &dialog, [&](QTableWidgetItem* item) {
        if (restoring)
            return;
        const int r = item->row();
        const int c = item->column();
        if (write(r, c, item->text())) {
            shown[r][c] = item->text();
            return;
        }
        // setText raises itemChanged again; without the flag the old value would go to write as a
        // fresh edit.
        restoring = true;
        item->setText(shown[r].value(c).toString());
        restoring = false;
    });
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(table);
    dialog.resize(900, 500);
    dialog.exec();
}

} // namespace mb
