/*
 * Holds the rules for the label-sheet list and turns its lines into the texts to print.
 * applyQuantity and toggleIncluded change a line's two linked values, `included` and `quantity`,
 * and sheetLabels prints a line only when it is included and its quantity is above 0. sheetWarning
 * then words the question to ask when some of those labels are empty or cut.
 */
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
    // 1500 becomes 1000, and -3 becomes 0 and so leaves the line out. Row numbers outside the list
    // are skipped.
    const int q = std::clamp(quantity, 0, kMostLabels);
    for (int row : rows) {
        if (row < 0 || row >= lines.size())
            continue;
        lines[row].quantity = q;
        lines[row].included = q > 0;
    }
}

// Going out keeps the quantity, so a line of 12 labels comes back with 12.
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

QStringList sheetLabels(const db::Database& db, const QVector<SheetLine>& lines, QVector<int>* lineOf)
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
        // The rows come with the highest recno first and each insert replaces the one before, so
        // the lowest recno wins: of records 9 and 4 of one plant, the text of 4 stays.
        while (st.next())
            texts.insert(st.integer(0), st.text(1));
    });
    QStringList out;
    if (lineOf)
        lineOf->clear();
    for (int n = 0; n < lines.size(); ++n) {
        const SheetLine& l = lines.at(n);
        if (!l.included || l.quantity <= 0)
            continue;
        const auto it = texts.constFind(l.plantno);
        if (it == texts.constEnd())
            continue;
        for (int i = 0; i < l.quantity; ++i) {
            out << *it;
            if (lineOf)
                lineOf->append(n);
        }
    }
    return out;
}

// 1 empty label of 12 reads "1 of the 12 labels has no label text". With 13 cut plants, ten are
// named and "and 3 more" follows. The closing question is added only when there is something to
// report.
QString sheetWarning(int empty, int total, const QStringList& cutPlants)
{
    QStringList parts;
    if (empty > 0)
        parts << QStringLiteral("%1 of the %2 labels %3 no label text and will print empty")
                     .arg(empty)
                     .arg(total)
                     .arg(empty == 1 ? QStringLiteral("has") : QStringLiteral("have"));
    if (!cutPlants.isEmpty()) {
        // A long list is cut short: the box must fit on the screen.
        constexpr int kNamed = 10;
        QString cut =
            QStringLiteral("The label text of these plants does not fit on a label and will be cut:");
        for (int i = 0; i < cutPlants.size() && i < kNamed; ++i)
            cut += QLatin1Char('\n') + cutPlants.at(i);
        if (cutPlants.size() > kNamed)
            cut += QStringLiteral("\nand %1 more").arg(cutPlants.size() - kNamed);
        parts << cut;
    }
    if (parts.isEmpty())
        return {};
    return parts.join(QStringLiteral("\n\n")) + QStringLiteral("\n\nPrint the labels anyway?");
}

} // namespace mb::labels
