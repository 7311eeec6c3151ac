/*
 * Reads and writes the help and warning texts in the `messages` table, one row per call code with
 * an English and an alternative text. The save functions find the row through findMessage inside
 * their own transaction, so lookup and update belong together, and an early return leaves the row
 * unchanged.
 */
#include "frame/HelpTexts.h"

#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

namespace mb::help {

QString developerNotice()
{
    return QStringLiteral("Message to HOLLISFERN GUY\nThis record did not exist but has been created.\n"
                          "Edit as required and save");
}

// A blank code gives no row without a query. If a code occurs twice, the lowest recno is used, for
// reading and saving alike.
std::optional<MessageRow> findMessage(const db::Database& system, const QString& callcode)
{
    const QString code = text::rtrim(callcode);
    if (code.isEmpty())
        return std::nullopt;
    const auto rows =
        system.rows(QStringLiteral("SELECT recno, callcode, mesage, omesage, altlangno FROM messages "
                                   "WHERE deleted = 0 AND callcode = ? ORDER BY recno LIMIT 1"),
                    {code});
    if (rows.isEmpty())
        return std::nullopt;
    const auto& r = rows[0];
    return MessageRow{r[0].toLongLong(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toInt()};
}

bool TextLanguage::editable(const db::Database& system, bool developerMode) const
{
    return developerMode && hasMessages && language.has_value() && !system.isReadOnly();
}

// One row speaks for the whole table. With an empty table hasMessages stays false, which makes
// editable() refuse.
TextLanguage messagesLanguage(const db::Database& system)
{
    TextLanguage l;
    const auto rows = system.rows(
        QStringLiteral("SELECT altlangno FROM messages WHERE deleted = 0 ORDER BY callcode, recno LIMIT 1"));
    if (rows.isEmpty())
        return l;
    l.hasMessages = true;
    l.altlangno = rows[0][0].toInt();
    l.language = findLanguage(system, l.altlangno);
    return l;
}

// Does not check for an existing row, so callers look with findMessage first.
qint64 createMessage(const db::Database& system, const QString& callcode, int altlangno)
{
    return system.insert(QStringLiteral("messages"), {{QStringLiteral("callcode"), text::rtrim(callcode)},
                                                      {QStringLiteral("altlangno"), altlangno}});
}

// `text` is stored as given, even when blank. The other language is filled in only when blank, so
// a finished translation is not overwritten.
SaveResult saveText(const db::Database& system, const QString& callcode, const QString& text, bool altlang,
                    const QString& pendingmsg)
{
    db::Transaction tx(system);
    const auto row = findMessage(system, callcode);
    if (!row)
        return SaveResult::NotFound;
    QVariantMap values;
    if (!altlang) {
        values.insert(QStringLiteral("mesage"), text);
        if (row->omesage.trimmed().isEmpty())
            values.insert(QStringLiteral("omesage"), pendingmsg);
    } else {
        values.insert(QStringLiteral("omesage"), text);
        if (row->mesage.trimmed().isEmpty())
            values.insert(QStringLiteral("mesage"), kTranslationPending);
    }
    system.update(QStringLiteral("messages"), row->recno, values);
    tx.commit();
    return SaveResult::Saved;
}

// The row is looked up before the text is tested, so an unknown code gives NotFound even with a
// blank text.
SaveResult saveTranslation(const db::Database& system, const QString& callcode, const QString& text)
{
    db::Transaction tx(system);
    const auto row = findMessage(system, callcode);
    if (!row)
        return SaveResult::NotFound;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return SaveResult::Empty;
    system.update(QStringLiteral("messages"), row->recno, {{QStringLiteral("omesage"), t}});
    tx.commit();
    return SaveResult::Saved;
}

QString printHeading(const QString& callcode)
{
    // Keeps the first 8 characters: ABCDEFGH12 prints as ABCDEFGH.
    return QStringLiteral("Help Content for screen:-") + callcode.left(8);
}

} // namespace mb::help
