/*
 * Composes the general plant label from values its caller has prepared, leaving out lines that
 * have no data, and lays label texts out on A4 sheets.
 */
#include "labels/LabelText.h"

namespace mb::labels {

QString labelText(const LabelInputs& in)
{
    QStringList lines;
    // The heading line is added even when blank. Without a genus the common name stands in for the
    // display name.
    lines << (in.hasGenus ? in.name : in.comname.trimmed());
    if (!in.colour.trimmed().isEmpty())
        lines << QStringLiteral("Colour:- ") + in.colour.trimmed();
    if (!in.typeName.trimmed().isEmpty())
        lines << in.typeName.trimmed();
    // Months count from 1 and the list from 0, so month 3 reads row 2. A month beyond the list
    // gives an empty text instead of reading past its end.
    const auto month = [&](int m) { return m >= 1 && m <= in.mths.size() ? in.mths.at(m - 1) : QString(); };
    if (in.fromMonth > 0 && in.toMonth > 0) {
        QString line = QStringLiteral("Flowering Time: ") + month(in.fromMonth);
        // A period within one month is named once, without "to".
        if (in.fromMonth != in.toMonth)
            line += QStringLiteral(" to ") + month(in.toMonth);
        lines << line;
    }
    QString sizes;
    if (!in.height.isEmpty())
        sizes += QStringLiteral("Height: ") + in.height;
    if (!in.spread.isEmpty())
        sizes += QStringLiteral("  Spread: ") + in.spread;
    if (!in.flower.isEmpty())
        sizes += QStringLiteral("  Flower Size: ") + in.flower;
    if (!sizes.isEmpty())
        lines << sizes;
    return lines.join(QLatin1Char('\r'));
}

LabelSheet labelSheet(const QStringList& texts)
{
    LabelSheet sheet = LabelSheet::a4TwoBySeven();
    sheet.layout = QStringLiteral("ZK004L02");
    sheet.title = QStringLiteral("Avery - A4 2x7");
    sheet.labels = texts;
    return sheet;
}

LabelSheet labelSheet(const QString& text)
{
    // Fills one whole sheet, 2 by 7, with the same text.
    return labelSheet(QStringList(LabelSheet::a4TwoBySeven().perPage(), text));
}

} // namespace mb::labels
