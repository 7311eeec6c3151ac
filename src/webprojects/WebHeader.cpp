/*
 * Reads and writes the header rows of web projects and checks what is typed into them. Reads see
 * live rows only. A new project gets its header, first page and folder row in one transaction, and
 * saving a prefix also adds the folder row if it is missing. The prefix and link checks only
 * return messages and cleaned text, so the caller has to run them before saving; the save
 * functions do not repeat them.
 */
#include "webprojects/WebHeader.h"

#include "platform/db/Database.h"
#include "webprojects/WebFolders.h"
#include "webprojects/WebTables.h"

namespace mb::webprojects {

namespace {

const QString kHeads = QStringLiteral("wpheds");
// readOne picks these up by position, so a change of order here must be made there too.
const QString kColumns = QStringLiteral(
    "recno, projno, websitecd, projtitle, websiteurl, websitetxt, gobackurl, gobacktxt, showdates");

// The condition is pasted into the SQL and so must be fixed text from this file, while the key is
// bound. If several live rows share a project number, the one with the lowest record number is
// returned.
std::optional<ProjectHeader> readOne(const db::Database& db, const QString& where, qint64 key)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT ") + kColumns +
                                  QStringLiteral(" FROM wpheds WHERE deleted = 0 AND ") + where +
                                  QStringLiteral(" ORDER BY recno LIMIT 1"));
    st.bind(1, key);
    if (!st.next())
        return std::nullopt;
    return ProjectHeader{st.integer(0), st.integer(1), st.text(2), st.text(3),        st.text(4),
                         st.text(5),    st.text(6),    st.text(7), st.integer(8) != 0};
}

void ensureFolderRow(const db::Database& db, qint64 projno,
                     const std::optional<photostore::FolderRow>& folder)
{
    // An existing row is never replaced. Without a folder an empty row is stored, which webDirOf
    // reads as the invalid marker, so the project cannot be generated until a folder is chosen.
    if (!photostore::readFolderRow(db, projno))
        photostore::recordFolderRow(db, projno, folder.value_or(photostore::FolderRow{}));
}

} // namespace

std::optional<ProjectHeader> readProject(const db::Database& db, qint64 recno)
{
    return readOne(db, QStringLiteral("recno = ?"), recno);
}

std::optional<ProjectHeader> readProjectNo(const db::Database& db, qint64 projno)
{
    return readOne(db, QStringLiteral("projno = ?"), projno);
}

// Projects with a blank prefix are listed too; twinSiteProject skips them itself.
QVector<ListedProject> listProjects(const db::Database& db)
{
    QVector<ListedProject> out;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, projno, websitecd FROM wpheds WHERE deleted = 0 ORDER BY projno, recno"));
    while (st.next())
        out.append({st.integer(0), st.integer(1), st.text(2)});
    return out;
}

QString prefixCharacterRefusal(const QString& prefix)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"'<>|");
    // The category test also covers the control characters from 0x80 to 0x9F, which the two number
    // tests miss.
    for (const QChar c : prefix)
        if (forbidden.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F ||
            c.category() == QChar::Other_Control)
            return QStringLiteral("The Web Page Prefix names a folder, so it cannot hold any of these:\n"
                                  "/ \\ : * ? \" ' < > |  or control characters");
    return {};
}

// Blanks are replaced, while dots and commas are removed: "my site.v1,2" becomes "my_sitev12" with
// three notices. Cleaning the result again changes nothing, which prepareGeneration relies on to
// recognise a valid stored prefix.
PrefixCheck cleanPrefix(const QString& typed)
{
    PrefixCheck c;
    c.prefix = typed.trimmed();
    if (c.prefix.isEmpty()) {
        c.refusal = kBlankPrefix;
        return c;
    }
    if (c.prefix.contains(QLatin1Char(' '))) {
        c.notices << QStringLiteral("Space(s) in Web Page Prefix have been replaced with Underscores");
        c.prefix.replace(QLatin1Char(' '), QLatin1Char('_'));
    }
    if (c.prefix.contains(QLatin1Char('.'))) {
        c.notices << QStringLiteral("Dot(s) in Web Page Prefix have been removed (Not permitted)");
        c.prefix.remove(QLatin1Char('.'));
    }
    if (c.prefix.contains(QLatin1Char(','))) {
        c.notices << QStringLiteral("Comma(s) in Web Page Prefix have been removed (Not permitted)");
        c.prefix.remove(QLatin1Char(','));
    }
    // Tested a second time because removal can leave nothing: "..." ends up empty and is refused
    // as blank.
    if (c.prefix.isEmpty())
        c.refusal = kBlankPrefix;
    else
        c.refusal = prefixCharacterRefusal(c.prefix);
    return c;
}

ProjectMade createProject(const db::Database& db, const QString& prefix,
                          const std::optional<photostore::FolderRow>& folder, bool showDates)
{
    // All the rows are committed together at the end, so a header is not stored without its first
    // page.
    db::Transaction tx(db);
    // The default row is stored with the first project that brings a folder; later projects find
    // it there and leave it alone.
    if (folder && !photostore::readFolderRow(db, kDefaultFolderRow))
        photostore::recordFolderRow(db, kDefaultFolderRow, *folder);
    ProjectMade m;
    m.projno = newProjno(db);
    m.recno = db.insert(kHeads, {{QStringLiteral("projno"), m.projno},
                                 {QStringLiteral("websitecd"), prefix},
                                 {QStringLiteral("showdates"), showDates}});
    db.insert(QStringLiteral("wpagdets"), {{QStringLiteral("projno"), m.projno},
                                           {QStringLiteral("wspageno"), 1},
                                           {QStringLiteral("pageseq"), 1},
                                           {QStringLiteral("pagetitle"), kFirstPageTitle}});
    ensureFolderRow(db, m.projno, folder);
    tx.commit();
    return m;
}

void savePrefix(const db::Database& db, qint64 recno, const QString& prefix,
                const std::optional<photostore::FolderRow>& folder)
{
    db::Transaction tx(db);
    db.update(kHeads, recno, {{QStringLiteral("websitecd"), prefix}});
    // Folder rows go by project number, but the caller knows only the record number, so it is
    // looked up here.
    const qint64 projno =
        db.scalar(QStringLiteral("SELECT projno FROM wpheds WHERE recno = ?"), {recno}).toLongLong();
    ensureFolderRow(db, projno, folder);
    tx.commit();
}

void saveTitle(const db::Database& db, qint64 recno, const QString& title)
{
    db.update(kHeads, recno, {{QStringLiteral("projtitle"), title}});
}

LinkHalf checkLink(const QString& address, const QString& text)
{
    const bool a = !address.trimmed().isEmpty();
    const bool t = !text.trimmed().isEmpty();
    // Two blank fields are as acceptable as two filled ones, since that means no link is wanted.
    if (a == t)
        return LinkHalf::Both;
    return a ? LinkHalf::TextMissing : LinkHalf::AddressMissing;
}

QString linkHalfMessage(LinkHalf half)
{
    if (half == LinkHalf::Both)
        return {};
    const QString a =
        half == LinkHalf::TextMissing
            ? QStringLiteral("a) Enter LINK TEXT details to go with the WEB ADDRESS (if Link is required)")
            : QStringLiteral("a) Enter WEB ADDRESS details to go with the Link Text (if Link is required)");
    return QStringLiteral("Data is missing:-\n\nYou must either:-\n") + a +
           QStringLiteral("\n-OR-\nb) Make both fields blank (if link is NOT required");
}

void saveLink(const db::Database& db, qint64 recno, ProjectLink which, const QString& address,
              const QString& text)
{
    // Address and text are written in one update, so the pair checked by checkLink is also stored
    // as a pair.
    const bool main = which == ProjectLink::MainSite;
    db.update(kHeads, recno,
              {{main ? QStringLiteral("websiteurl") : QStringLiteral("gobackurl"), address.trimmed()},
               {main ? QStringLiteral("websitetxt") : QStringLiteral("gobacktxt"), text.trimmed()}});
}

} // namespace mb::webprojects
