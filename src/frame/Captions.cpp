/*
 * Builds the fixed-width key of a control, and swaps captions for those of the alternative
 * language and back. readCaption puts the caption a control shows into CaptionMemory before it
 * looks for a translation, and resetCaption later reads it from there, so both must be given the
 * same key. The flag and language lookups are separate queries.
 */
#include "frame/Captions.h"

#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

namespace mb {

QString captionKey(const QString& screen, const QString& parentPath, const QString& control)
{
    // A longer parent path keeps its right-most 40 characters, as the delivered rows do.
    const QString dad = parentPath.size() > 40 ? parentPath.right(40) : parentPath;
    // Fixed widths let split cut the key by position: screen at 0, parent path at 8, control name
    // at 48. A screen name of 10 characters is cut to 8, while a shorter one is padded with
    // blanks.
    return text::foldKey(screen).leftJustified(8, ' ', true) + text::foldKey(dad).leftJustified(40, ' ') +
           text::foldKey(control.trimmed()).leftJustified(15, ' ', true);
}

namespace {

struct KeyParts {
    QString foname, dadname, labelname;
};

KeyParts split(const QString& key)
{
    return {text::rtrim(key.left(8)), text::rtrim(key.mid(8, 40)), text::rtrim(key.mid(48))};
}

} // namespace

std::optional<CaptionRow> findCaption(const db::Database& system, const QString& key)
{
    const KeyParts k = split(key);
    auto st = system.prepare(QStringLiteral(
        "SELECT ecaption, ocaption, canvary FROM captions WHERE deleted = 0 AND upper_foname = ? "
        "AND upper_dadname = ? AND upper_labelname = ? ORDER BY recno LIMIT 1"));
    st.bind(1, k.foname).bind(2, k.dadname).bind(3, k.labelname);
    if (!st.next())
        return std::nullopt;
    return CaptionRow{st.text(0), st.text(1), st.integer(2) != 0};
}

QString readCaption(const db::Database& system, CaptionMemory& memory, const QString& key,
                    const QString& current)
{
    // An empty design caption is never translated.
    if (current.isEmpty())
        return current;
    auto kept = memory.rows.find(key);
    // Only the first call for a key stores a caption. If "Save" is kept and the control shows its
    // translation at a second call, resetCaption still gives back "Save".
    if (kept == memory.rows.end())
        kept = memory.rows.insert(key, KeptCaption{current, false, false});
    const auto row = findCaption(system, key);
    if (!row)
        return current;
    // Marks the caption as one to leave alone: resetCaption then returns whatever the control
    // shows.
    if (row->canvary) {
        kept->canvary = true;
        return current;
    }
    kept->gotcaption = true;
    return row->ocaption.isEmpty() ? current : row->ocaption;
}

QString resetCaption(const CaptionMemory& memory, const QString& key, const QString& current)
{
    const auto kept = memory.rows.constFind(key);
    if (kept == memory.rows.constEnd() || kept->canvary)
        return current;
    return kept->oecaption;
}

QByteArray flagPicture(const db::Database& system, int flagno)
{
    if (flagno == 0)
        return {};
    const QVariant v = system.scalar(
        QStringLiteral(
            "SELECT flagstrpic FROM flags WHERE deleted = 0 AND flagno = ? ORDER BY recno LIMIT 1"),
        {flagno});
    return v.toByteArray();
}

std::optional<LanguageRow> findLanguage(const db::Database& system, int altlangno)
{
    const auto rows =
        system.rows(QStringLiteral("SELECT altlangno, olangname, pendingmsg FROM language "
                                   "WHERE deleted = 0 AND altlangno = ? ORDER BY recno LIMIT 1"),
                    {altlangno});
    if (rows.isEmpty())
        return std::nullopt;
    return LanguageRow{rows[0][0].toInt(), rows[0][1].toString(), rows[0][2].toString()};
}

} // namespace mb
