/*
 * Turns a photo's links into list lines and decides which of them can be opened. adderLinkLines
 * walks the container links first, appends the lines of photoUseLines and then derives the edit
 * flag from the finished list; linkEdit takes such a list with a row index, so list and index must
 * belong together. A recno equal to the session's initno means that no record stands behind the
 * line.
 */
#include "containerphotos/AdderLinks.h"

#include "containerphotos/AdderContainers.h"
#include "containerphotos/PhotoLinks.h"
#include "frame/Session.h"
#include "platform/db/Database.h"

#include <QStringBuilder>

#include <algorithm>

namespace mb::containerphotos {

using photostore::LinkLine;

QVector<LinkLine> restingLinkLines(const Session& s)
{
    return {{QString(), s.initno, ' '}, {QStringLiteral("   No Links to this photo"), s.initno, ' '}};
}

AdderLinks adderLinkLines(const Session& s, qint64 picno)
{
    const db::Database& db = s.data();
    AdderLinks out;
    for (const FillLink& l : photoLinks(db, picno)) {
        const std::optional<PotRow> pot = potRow(db, l.fill.potcd);
        if (!pot) {
            // A link whose container row is missing still gets a line, but initno as its recno
            // keeps it from switching edit on below.
            out.lines << LinkLine{QStringLiteral("CONTAINER :- ERROR: Not found in POTS"), s.initno, 'C'};
            continue;
        }
        out.lines << LinkLine{QStringLiteral("CONTAINER:- ") % pot->potde % QStringLiteral(" C-ItemNo:") %
                                  QString::number(l.fill.potno) % QStringLiteral("FillDesc: ") %
                                  fillDescription(db, l.fill).value_or(QStringLiteral("NOT FOUND")) %
                                  QLatin1Char('(') % QString::number(l.fill.potcd) % QLatin1Char('-') %
                                  QString::number(l.fill.potno) % QLatin1Char('-') %
                                  QString::number(l.fill.fillno) % QLatin1Char(')'),
                              l.recno, 'C'};
    }
    out.lines << photostore::photoUseLines(s, picno);
    out.edit = std::any_of(out.lines.cbegin(), out.lines.cend(), [&s](const LinkLine& l) {
        return photostore::opensLink(s, l) || (l.kind == 'C' && !s.isNoRecord(l.recno));
    });
    return out;
}

LinkEdit linkEdit(const Session& s, qint64 picno, const QVector<LinkLine>& lines, int selected)
{
    LinkEdit out;
    // A selection of -1 takes the first line; on an empty list 0 < 0 fails, so the opening keeps
    // its default.
    out.line = selected < 0 ? 0 : selected;
    if (out.line < lines.size())
        out.opening = photostore::linkOpening(s, picno, lines[out.line]);
    return out;
}

} // namespace mb::containerphotos
