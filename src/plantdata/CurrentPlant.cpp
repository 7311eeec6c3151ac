#include "plantdata/CurrentPlant.h"

#include "frame/Session.h"
#include "platform/db/Database.h"

namespace mb::plantdata {

qint64 makePlantCurrent(Session& s, qint64 plantno)
{
    db::Statement st = s.data().prepare(
        QStringLiteral("SELECT * FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, plantno);
    if (!st.next())
        return 0;
    qint64 recno = 0;
    for (int c = 0; c < st.columnCount(); ++c) {
        const QString name = st.columnName(c).toLower();
        if (name == QLatin1String("recno"))
            recno = st.integer(c);
        else if (name != QLatin1String("deleted"))
            s.setPlant(name, st.value(c));
    }
    return recno;
}

} // namespace mb::plantdata
