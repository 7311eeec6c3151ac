#include "profile/ProfileNotes.h"

#include "platform/db/Database.h"
#include "profile/ProfileSave.h"

namespace mb::profile {

QString genusNoteField(GenusNote note)
{
    switch (note) {
    case GenusNote::Genus:
        return QStringLiteral("genusrem");
    case GenusNote::Cultivation:
        return QStringLiteral("culture");
    case GenusNote::Propagation:
        return QStringLiteral("proponotes");
    case GenusNote::Pests:
        return QStringLiteral("pestdiseas");
    }
    return {};
}

QString genusNoteHeading(GenusNote note)
{
    switch (note) {
    case GenusNote::Genus:
        return QStringLiteral("Genus Notes");
    case GenusNote::Cultivation:
        return QStringLiteral("Cultural Notes");
    case GenusNote::Propagation:
        return QStringLiteral("Propagation Notes");
    case GenusNote::Pests:
        return QStringLiteral("Pest & Diseases Notes for this Genus");
    }
    return {};
}

qint64 genusRowOf(const db::Database& db, qint64 genuscd)
{
    return db
        .scalar(QStringLiteral(
                    "SELECT recno FROM gendata WHERE genuscd = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                {genuscd})
        .toLongLong();
}

qint64 speciesRowOf(const db::Database& db, qint64 genuscd, qint64 speciescd)
{
    return db
        .scalar(
            QStringLiteral("SELECT recno FROM specdata WHERE genuscd = ? AND speciescd = ? AND deleted = 0 "
                           "ORDER BY recno LIMIT 1"),
            {genuscd, speciescd})
        .toLongLong();
}

QString genusNoteText(const db::Database& db, qint64 recno, GenusNote note)
{
    // The field comes from our own list, never from input.
    return db
        .scalar(QStringLiteral("SELECT %1 FROM gendata WHERE recno = ?").arg(genusNoteField(note)), {recno})
        .toString();
}

QString speciesNotesText(const db::Database& db, qint64 recno)
{
    return db.scalar(QStringLiteral("SELECT spknowledg FROM specdata WHERE recno = ?"), {recno}).toString();
}

QString speciesHybridMark(const db::Database& db, qint64 recno)
{
    return db.scalar(QStringLiteral("SELECT hybridsp FROM specdata WHERE recno = ?"), {recno}).toString();
}

bool saveGenusNote(const Session& s, Prompter& prompter, qint64 genuscd, GenusNote note, const QString& text)
{
    if (refuseReadOnly(s, prompter))
        return false;
    const qint64 recno = genusRowOf(s.data(), genuscd);
    if (recno == 0)
        return false;
    s.data().update(QStringLiteral("gendata"), recno, {{genusNoteField(note), text}});
    return true;
}

bool saveSpeciesNotes(const Session& s, Prompter& prompter, qint64 genuscd, qint64 speciescd,
                      const QString& text)
{
    if (refuseReadOnly(s, prompter))
        return false;
    const qint64 recno = speciesRowOf(s.data(), genuscd, speciescd);
    if (recno == 0)
        return false;
    s.data().update(QStringLiteral("specdata"), recno, {{QStringLiteral("spknowledg"), text}});
    return true;
}

bool savePlantNotes(const Session& s, Prompter& prompter, qint64 plantno, const QString& text)
{
    if (refuseReadOnly(s, prompter))
        return false;
    const qint64 recno =
        s.data()
            .scalar(QStringLiteral(
                        "SELECT recno FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                    {plantno})
            .toLongLong();
    if (recno == 0)
        return false;
    s.data().update(QStringLiteral("plants"), recno, {{QStringLiteral("pknowledg"), text}});
    return true;
}

QString speciesNotesHeading(const QString& species, const QString& hybridSP)
{
    if (species.trimmed().isEmpty())
        return QStringLiteral("Species Notes");
    return QStringLiteral("Notes for Species:- ") + hybridSP.left(1).leftJustified(1) + QLatin1Char(' ') +
           species.trimmed();
}

QString labelText(const LabelInputs& in)
{
    QStringList lines;
    lines << (in.hasGenus ? in.name : in.comname.trimmed());
    if (!in.colour.trimmed().isEmpty())
        lines << QStringLiteral("Colour:- ") + in.colour.trimmed();
    if (!in.typeName.trimmed().isEmpty())
        lines << in.typeName.trimmed();
    const auto month = [&](int m) { return m >= 1 && m <= in.mths.size() ? in.mths.at(m - 1) : QString(); };
    if (in.fromMonth > 0 && in.toMonth > 0) {
        QString line = QStringLiteral("Flowering Time: ") + month(in.fromMonth);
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

LabelSheet labelSheet(const QString& text)
{
    LabelSheet sheet = LabelSheet::a4TwoBySeven();
    sheet.layout = QStringLiteral("ZK004L02");
    sheet.title = QStringLiteral("Avery - A4 2x7");
    for (int i = 0; i < sheet.perPage(); ++i)
        sheet.labels << text;
    return sheet;
}

} // namespace mb::profile
