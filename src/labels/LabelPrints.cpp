/*
 * Builds in-memory sheets for label printers, where the paper is the label itself and each copy
 * takes a page. A tape design's code supplies the size and its catalogue caption the font; the
 * small label has a fixed size.
 */
#include "labels/LabelPrints.h"

#include "labels/SavedLabels.h"

#include <QFont>

namespace mb::labels {

namespace {

// One label filling its own page.
LabelSheet onePerPage(const QSizeF& size)
{
    LabelSheet sheet;
    sheet.columns = 1;
    sheet.rows = 1;
    sheet.paper = size;
    sheet.label = size;
    sheet.margins = {};
    sheet.gap = {};
    sheet.padding = 1;
    return sheet;
}

} // namespace

QString tapeLayout(const QString& designCode)
{
    return QStringLiteral("bro") + designCode.trimmed();
}

LabelSheet tapeLabels(const QString& designCode, const QString& text, int copies)
{
    // The code has three parts joined by dashes, the first the tape width and the second the
    // label's length. One shaped like 12-62-1 gives a page 62 wide and 12 high.
    const QString code = designCode.trimmed();
    const QStringList parts = code.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return {};
    const int tape = parts.at(0).toInt();
    QString caption;
    for (const TapeDesign& d : designsOf(tape))
        if (d.code == code)
            caption = d.caption;
    // An empty caption means the code is not in the catalogue for that tape, and the caller gets a
    // default sheet without labels.
    if (caption.isEmpty())
        return {};
    LabelSheet sheet = onePerPage(QSizeF(parts.at(1).toDouble(), tape));
    sheet.layout = tapeLayout(code);
    sheet.title = caption;
    // The caption names the face: "Helsinki" is the narrow-set sans face of
    // the tape printer, Arial its wider one.
    sheet.fontFamily =
        caption.contains(QLatin1String("Arial")) ? QStringLiteral("Arial") : QStringLiteral("Helvetica");
    if (caption.contains(QLatin1String("Bold")))
        sheet.fontWeight = QFont::Bold;
    if (caption.contains(QLatin1String("Narrow")))
        sheet.fontStretch = QFont::Condensed;
    // Tapes up to 9 wide get half the padding, leaving more of their height to the text.
    sheet.padding = tape <= 9 ? 0.5 : 1;
    // With zero or negative copies the sheet keeps its layout and title but has no labels.
    for (int i = 0; i < copies; ++i)
        sheet.labels << text;
    return sheet;
}

LabelSheet smallLabel(const QString& text)
{
    // The label printer's standard address label.
    LabelSheet sheet = onePerPage(QSizeF(89, 36));
    sheet.layout = QStringLiteral("zk648-1-dymo");
    sheet.title = QStringLiteral("Dymo label");
    sheet.padding = 2;
    sheet.labels << text;
    return sheet;
}

} // namespace mb::labels
