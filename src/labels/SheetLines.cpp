#include "labels/SheetLines.h"

#include "platform/db/Database.h"
#include "platform/db/InBatches.h"

#include <QHash>

#include <algorithm>

namespace mb::labels {

QString sheetLineText(const SheetLine& line)
{
    return (line.included ? QStringLiteral("  YES  ") : QStringLiteral("**NO** ")) +
           QString::number(line.quantity).rightJustified(4) + QStringLiteral(" x ") + line.text;
}

qint64 totalLabels(const QVector<SheetLine>& lines)
{
    qint64 total = 0;
    for (const SheetLine& l : lines)
        total += l.quantity;
    return total;
}

void applyQuantity(QVector<SheetLine>& lines, const QVector<int>& rows, int quantity)
{
    const int q = std::clamp(quantity, 0, kMostLabels);
    for (int row : rows) {
        if (row < 0 || row >= lines.size())
            continue;
        lines[row].quantity = q;
        lines[row].included = q > 0;
    }
}

void toggleIncluded(SheetLine& line)
{
    if (line.included) {
        line.included = false;
        return;
    }
    line.included = true;
    if (line.quantity == 0)
        line.quantity = 1;
}

QStringList sheetLabels(const db::Database& db, const QVector<SheetLine>& lines)
{
    std::vector<qint64> plantnos;
    for (const SheetLine& l : lines)
        if (l.included && l.quantity > 0)
            plantnos.push_back(l.plantno);
    QHash<qint64, QString> texts;
    constexpr size_t kBatch = 500;
    db::inBatches(plantnos, {}, kBatch, [&](const QString& marks, const QVariantList& params) {
        // The first live record of each plant, as a seek finds it.
        db::Statement st =
            db.prepare(QStringLiteral("SELECT plantno, labeldata FROM plants WHERE deleted = 0 AND "
                                      "plantno IN (%1) ORDER BY recno DESC")
                           .arg(marks));
        st.bindAll(params);
        while (st.next())
            texts.insert(st.integer(0), st.text(1));
    });
    QStringList out;
    for (const SheetLine& l : lines) {
        if (!l.included || l.quantity <= 0)
            continue;
        const auto it = texts.constFind(l.plantno);
        if (it == texts.constEnd())
            continue;
        for (int i = 0; i < l.quantity; ++i)
            out << *it;
    }
    return out;
}

} // namespace mb::labels
