/*
 * Builds the web settings in two layers: the values of the seed file first, then the live rows of
 * the system database laid over them. Both layers go through apply, so a seed line and a table row
 * are matched by the same names. A setting without a filled row keeps its seed value.
 */
#include "webprojects/WebSettings.h"

#include "platform/db/Database.h"
#include "platform/db/Seed.h"

#include <QFile>
#include <QHash>

namespace mb::webprojects {

namespace {

const QString kTable = QStringLiteral("wpsetngs");

// The name matches trimmed and in any letter case; a name outside the five leaves the settings
// unchanged.
void apply(WebSettings& w, const QString& name, const QString& value)
{
    const QString key = name.trimmed().toLower();
    if (key == QLatin1String("bannerurl"))
        w.bannerUrl = value;
    else if (key == QLatin1String("gardensurl"))
        w.gardensUrl = value;
    else if (key == QLatin1String("bonsaiurl"))
        w.bonsaiUrl = value;
    else if (key == QLatin1String("generator"))
        w.generator = value;
    else if (key == QLatin1String("publishbase"))
        w.publishBase = value;
}

} // namespace

QString WebSettings::creditUrl(const QString& vendrelcode) const
{
    return vendrelcode.trimmed().compare(QLatin1String("B"), Qt::CaseInsensitive) == 0 ? bonsaiUrl
                                                                                       : gardensUrl;
}

WebSettings shippedWebSettings()
{
    // The file is read at the first call and the result kept, so a file that could not be opened
    // then leaves the settings empty until the program ends.
    static const WebSettings shipped = [] {
        WebSettings w;
        QFile f(db::kSystemSeed + QLatin1Char('/') + kTable + QStringLiteral(".tsv"));
        if (!f.open(QIODevice::ReadOnly))
            return w;
        const QString text = QString::fromUtf8(f.readAll());
        const db::TableDef* def = db::SchemaRegistry::builtin().table(kTable);
        if (!def)
            return w;
        for (const db::SeedRow& r : db::parseSeed(text, f.fileName(), *def))
            apply(w, r.values.value(QStringLiteral("setname")).toString(),
                  r.values.value(QStringLiteral("setvalue")).toString());
        return w;
    }();
    return shipped;
}

WebSettings readWebSettings(const db::Database* system)
{
    WebSettings w = shippedWebSettings();
    if (!system || !system->tableExists(kTable))
        return w;
    // Rows apply in recno order, so of two live rows with one setname the later wins. A blank
    // value is passed over and cannot wipe a seed value.
    for (const QVariantList& r : system->rows(
             QStringLiteral("SELECT setname, setvalue FROM wpsetngs WHERE deleted = 0 ORDER BY recno")))
        if (!r[1].toString().trimmed().isEmpty())
            apply(w, r[0].toString(), r[1].toString().trimmed());
    return w;
}

} // namespace mb::webprojects
