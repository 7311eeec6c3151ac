/*
 * Writes a plant as tagged text for a mail body, one item after another. Blank texts and unset
 * flags are mostly left out, so a missing tag stands for no value. The options decide whether the
 * notes, the photos and the photo details go in.
 */
#include "labels/PlantMail.h"

namespace mb::labels {
namespace {

// The closing mark repeats the tag: COLR with "Red" becomes COLR:Red:ENDCOLR and a carriage
// return. The value is not escaped.
void item(QString& out, const QString& tag, const QString& value)
{
    out += tag + QLatin1Char(':') + value + QStringLiteral(":END") + tag + QLatin1Char('\r');
}

void textItem(QString& out, const QString& tag, const QString& value)
{
    const QString v = value.trimmed();
    if (!v.isEmpty())
        item(out, tag, v);
}

void flagItem(QString& out, const QString& tag, bool on)
{
    if (on)
        item(out, tag, QStringLiteral("T"));
}

// Pads to at least two digits: 3 gives "03", 12 gives "12" and 100 stays "100".
QString photoNumber(int n)
{
    return n < 10 ? QString::number(n).rightJustified(2, QLatin1Char('0')) : QString::number(n);
}

} // namespace

QString plantMailBody(const PlantMail& p, const MailOptions& options, const QVector<MailPhoto>& photos)
{
    QString out;
    // The name uses item() directly, so its tag is present even when the name is blank.
    item(out, QStringLiteral("PLNM"), p.displayName.trimmed());
    textItem(out, QStringLiteral("COMN"), p.comname);
    textItem(out, QStringLiteral("GRP"), p.group);
    textItem(out, QStringLiteral("COLR"), p.colour);
    if (options.plantData)
        textItem(out, QStringLiteral("INFO"), p.pknowledg);
    textItem(out, QStringLiteral("LABD"), p.labeldata);
    textItem(out, QStringLiteral("URL"), p.webaddr);
    // Both months are padded with spaces to two places and joined without a separator, so April to
    // November is " 411". The start month alone decides whether the item is written.
    if (p.flowerfrom > 0)
        item(out, QStringLiteral("FLPD"),
             QString::number(p.flowerfrom).rightJustified(2) + QString::number(p.flowerto).rightJustified(2));
    textItem(out, QStringLiteral("HT"), p.heighttxt);
    textItem(out, QStringLiteral("SP"), p.spreadtxt);
    textItem(out, QStringLiteral("FLX"), p.flowertxt);
    flagItem(out, QStringLiteral("AGM"), p.agm);
    if (!p.aas.isEmpty())
        item(out, QStringLiteral("AAS"), p.aas);
    flagItem(out, QStringLiteral("FRAG"), p.fragrant);
    flagItem(out, QStringLiteral("CUTF"), p.cutflower);
    flagItem(out, QStringLiteral("DWRF"), p.dwarf);
    flagItem(out, QStringLiteral("VARG"), p.variegated);
    flagItem(out, QStringLiteral("DOUB"), p.doublefl);
    flagItem(out, QStringLiteral("FRUT"), p.fruit);
    flagItem(out, QStringLiteral("FEML"), p.female);
    flagItem(out, QStringLiteral("MALE"), p.male);
    if (!options.photos)
        return out;
    for (int i = 0; i < photos.size(); ++i) {
        // Numbering starts at 01 in list order. A photo's file name, title and description share
        // the number, which is what ties them together.
        const QString n = photoNumber(i + 1);
        item(out, QStringLiteral("PIC") + n, photos.at(i).fileName);
        if (options.photoDetails) {
            textItem(out, QStringLiteral("PICTITLE") + n, photos.at(i).title);
            textItem(out, QStringLiteral("PICDESC") + n, photos.at(i).description);
        }
    }
    return out;
}

} // namespace mb::labels
