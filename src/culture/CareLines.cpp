/*
 * Turns stored care months into list text. careLines loads the levels of the whole genus once and
 * resolves each plant against them in memory. It then makes a second pass over the lines, because
 * the column width is known only after every plant's months are joined. Nothing here writes to the
 * database.
 */
#include "culture/CareLines.h"

#include "plantdata/Months.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QStringBuilder>

#include <algorithm>

namespace mb::culture {

QVector<CareActivity> careActivities(const db::Database& db)
{
    QVector<CareActivity> out;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT culturede, culturecd FROM cultures WHERE deleted = 0 ORDER BY recno"));
    while (st.next())
        out.append({st.text(0), st.text(1)});
    // QString's operator < compares by character code, so capitals sort before small letters; the
    // stable sort leaves activities of equal description in recno order.
    std::stable_sort(out.begin(), out.end(),
                     [](const CareActivity& a, const CareActivity& b) { return a.culturede < b.culturede; });
    return out;
}

QVector<CareLine> careLines(const db::Database& db, qint64 genuscd, const QString& culturecd,
                            const QVector<const WorkRow*>& plants, bool genusHasDivisions,
                            const QString& hemisphere, const QStringList& mths)
{
    QVector<CareLine> out;
    if (plants.isEmpty()) {
        CareLine none;
        none.text = QStringLiteral("None");
        none.placeholder = true;
        out.append(none);
        return out;
    }
    const CareLevels levels = CareLevels::load(db, genuscd, culturecd);
    // Runs parallel to out: the second pass pairs names[i] with out[i], so a plant must be added
    // to both.
    QVector<QString> names;
    qsizetype width = 3;
    bool anyMonths = false;
    out.reserve(plants.size());
    for (const WorkRow* r : plants) {
        CareLine line;
        line.plant = r->codes();
        const ResolvedCare care = levels.resolve(line.plant);
        if (care.level != 0) {
            line.level = care.level == kSpecies ? speciesLetter(genusHasDivisions, line.plant) : care.level;
            QStringList m;
            for (int month : care.months)
                m << plantdata::monthName(month, hemisphere, mths);
            line.months = m.join(QLatin1Char(' '));
            anyMonths = true;
            width = std::max(width, line.months.size());
        }
        names.append(text::rtrim(r->plname));
        out.append(line);
    }
    for (int i = 0; i < out.size(); ++i) {
        CareLine& line = out[i];
        if (!anyMonths) {
            line.text = QStringLiteral("    ") % names[i];
        } else if (line.level != 0) {
            line.text = QLatin1Char('(') % QChar::fromLatin1(line.level) % QStringLiteral(") ") %
                        line.months.leftJustified(width) % QLatin1Char(' ') % names[i];
        } else {
            // The blanks stand in for the letter in brackets with its blank (4), the months column
            // and one more blank. With a width of 7, names start after 12 characters on both kinds
            // of line.
            line.text = QString(width + 5, QLatin1Char(' ')) % names[i];
            line.months = QStringLiteral("    ");
        }
    }
    return out;
}

QString careSummary(const QString& culturede, const QVector<int>& userMonths, const QStringList& mths)
{
    QString out = culturede % QLatin1String(":- ");
    // Numbers outside the list of names are skipped. The heading ends in a blank and each month
    // brings its own, hence two blanks before the first month.
    for (int m : userMonths)
        if (m >= 1 && m <= mths.size())
            out += QLatin1Char(' ') % mths[m - 1];
    return out;
}

} // namespace mb::culture
