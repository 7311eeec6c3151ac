/*
 * Sorts a plant's specimens into those its list already shows and those left out, and words the
 * latter for display. describeExcludedSpecimens() first notes the record numbers on the given
 * lines, then describes the remaining specimens and flags each by its place relative to the chosen
 * garden and area. Its sorted result is what excludedScreenLines() expects, as that starts a new
 * heading whenever the flag changes.
 */
#include "mainwindow/ExcludedSpecimens.h"

#include "mainwindow/SpecimenLines.h"

#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace mb::mainwindow {

QVector<ExclusionRow> describeExcludedSpecimens(const Session& s, qint64 plantno, const ListLines& smns,
                                                const GardenChoice& choice)
{
    QVector<ExclusionRow> rows;
    QSet<qint64> seen;
    for (const ListLine& l : smns) {
        if (l.ref == s.initno || l.plantno == s.initno)
            continue;
        rows.append(ExclusionRow{l.ref, 0, {}, {}, QLatin1Char('1'), 0, 0});
        seen.insert(l.ref);
    }
    const int thisYear = s.today.year();
    for (const SpecimenRow& sp : readSpecimens(s.data(), plantno)) {
        if (seen.contains(sp.recno))
            continue;
        // With garden 2, area 3 chosen, a specimen in area 3 of garden 2 gets A, one in area 5 of
        // garden 2 gets B, one in garden 4 gets C, and one with garden number 0 keeps Z.
        QChar flag = QLatin1Char('Z');
        // Without a chosen area nothing is in "the same area", an unlocated specimen included.
        if (choice.chosen() && sp.grno == choice.grno && sp.gnareacd == choice.gnareacd)
            flag = QLatin1Char('A');
        else if (sp.grno > 0 && sp.grno == choice.grno)
            flag = QLatin1Char('B');
        else if (sp.grno > 0)
            flag = QLatin1Char('C');
        // The quantity is rounded to a whole number, halves away from zero, so 2.5 reads as 3.
        const QString msg = sp.gardref.trimmed() % QLatin1String(" x ") %
                            QString::number(qint64(std::llround(sp.smnsqty))) %
                            specimenStatusText(sp, thisYear) %
                            specimenDateText(sp, s.hemisphere, QStringLiteral(": No Date Info")) %
                            specimenLocationText(sp, choice.grno);
        rows.append(ExclusionRow{sp.recno, sp.plantno, msg, sp.gardref, flag, sp.grno, sp.gnareacd});
        seen.insert(sp.recno);
    }
    // The flags' character codes give the group order 1, A, B, C, Z. Being stable, the sort leaves
    // rows with the same flag and accession text in the order they were added.
    std::stable_sort(rows.begin(), rows.end(), [](const ExclusionRow& a, const ExclusionRow& b) {
        if (a.flag != b.flag)
            return a.flag < b.flag;
        return a.gardref < b.gardref;
    });
    return rows;
}

QString exclusionGroupTitle(QChar flag)
{
    switch (flag.unicode()) {
    case u'A':
        return QStringLiteral("Same Garden Area");
    case u'B':
        return QStringLiteral("This Garden, another Garden Area");
    case u'C':
        return QStringLiteral("In ANOTHER Garden");
    case u'Z':
        return QStringLiteral("Excluded: ?? Unknown");
    default:
        return {};
    }
}

QStringList excludedScreenLines(const QVector<ExclusionRow>& rows)
{
    const QString rule(50, QLatin1Char('-'));
    QStringList out;
    // Starts as the null character, which no flag set above equals, so the first described row
    // also gets its heading.
    QChar group;
    for (const ExclusionRow& r : rows) {
        if (r.flag == QLatin1Char('1'))
            continue;
        if (r.flag != group) {
            group = r.flag;
            out << rule << exclusionGroupTitle(group) << rule;
        }
        out << r.msg.trimmed();
    }
    return out;
}

} // namespace mb::mainwindow
