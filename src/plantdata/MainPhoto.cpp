/*
 * Reads a plant's undeleted photo links in one pass, remembering the first and the last marked
 * one; storing a choice is a separate call.
 */
#include "plantdata/MainPhoto.h"

#include "platform/db/Database.h"

namespace mb::plantdata {

std::optional<MainLink> mainLink(const db::Database& db, qint64 plantno)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, picno, mainpic FROM plantpic WHERE deleted = 0 "
                                  "AND plantno = ? ORDER BY picno, recno"));
    st.bind(1, plantno);
    std::optional<MainLink> first;
    std::optional<MainLink> marked;
    while (st.next()) {
        const MainLink l{st.integer(0), st.integer(1), st.integer(2) != 0};
        if (!first)
            first = l;
        // There is no break: with photos 3, 5 and 8, of which 5 and 8 are marked, 8 wins.
        if (l.marked)
            marked = l;
    }
    return marked ? marked : first;
}

void markMain(const db::Database& db, const MainLink& link)
{
    db.update(QStringLiteral("plantpic"), link.plantpicRecno, {{QStringLiteral("mainpic"), true}});
}

} // namespace mb::plantdata
