/*
 * Decides whether an address names a local file, turns it into a path and hands that path to the
 * desktop's opener. The three public functions do not call one another: a caller classifies the
 * address, resolves it, then opens the result. Opening runs its checks in a fixed order, and the
 * first that fails fills the error text and returns before anything is started.
 */
#include "gardens/LocalDocument.h"

#include "platform/launch/Launcher.h"
#include "platform/paths/PathMap.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace mb::gardens {

namespace {

// What the desktop's viewer is handed, by the name's ending: documents and
// pictures. Anything else (a desktop entry, a program, an archive that runs,
// a document with macros) the desktop may run rather than show.
bool isDocumentType(const QString& suffix)
{
    // Endings stand without their dot because QFileInfo::suffix gives only the part after the last
    // one: "list.tar.gz" is judged as "gz" and refused. A name with no ending gives an empty
    // suffix, which is not in the list either.
    static const QStringList types{
        QStringLiteral("pdf"),  QStringLiteral("txt"),  QStringLiteral("htm"),  QStringLiteral("html"),
        QStringLiteral("rtf"),  QStringLiteral("doc"),  QStringLiteral("docx"), QStringLiteral("xls"),
        QStringLiteral("xlsx"), QStringLiteral("ppt"),  QStringLiteral("pptx"), QStringLiteral("odt"),
        QStringLiteral("ods"),  QStringLiteral("odp"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
        QStringLiteral("png"),  QStringLiteral("gif"),  QStringLiteral("bmp"),  QStringLiteral("tif"),
        QStringLiteral("tiff"), QStringLiteral("webp"),
    };
    return types.contains(suffix, Qt::CaseInsensitive);
}

} // namespace

bool isLocalAddress(const QString& address)
{
    const QString a = address.trimmed();
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return a.startsWith(QLatin1Char('/')) || a.startsWith(QLatin1String("\\\\")) ||
           a.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) || drive.match(a).hasMatch();
}

QString localPathOf(const QString& address, const volumes::DriveTable* drives)
{
    const QString a = address.trimmed();
    if (a.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(a).toLocalFile();
    if (a.startsWith(QLatin1Char('/')))
        return a;
    if (drives) {
        const QString local = paths::toLocal(*drives, a);
        if (!local.isEmpty())
            return local;
    }
    // Reached without a drive table or when the table gives no path; the trimmed address then
    // meets the existence check on opening.
    return a;
}

DocumentOpened openLocalDocument(Launcher& launcher, const QString& path, QObject* receiver,
                                 std::function<void()> noProgram)
{
    DocumentOpened r;
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || !info.exists() || !info.isFile()) {
        r.error = QStringLiteral("The document %1 was not found").arg(QDir::toNativeSeparators(path));
        return r;
    }
    // Goes by the right to execute, not by the name, so a PDF with that permission is refused too.
    if (info.isExecutable()) {
        r.error = QStringLiteral("%1 is a program. Only documents are opened from here")
                      .arg(QDir::toNativeSeparators(path));
        return r;
    }
    // A link is judged by what it leads to as well as by its own name.
    if (!isDocumentType(info.suffix()) || !isDocumentType(QFileInfo(info.canonicalFilePath()).suffix())) {
        r.error = QStringLiteral("%1 was not opened: only documents (PDF, text, web pages, office files) and "
                                 "pictures are opened from here")
                      .arg(QDir::toNativeSeparators(path));
        return r;
    }
    // The absolute path keeps the opener independent of the working directory and of names that
    // begin with a dash.
    const LaunchResult started =
        noProgram ? launcher.startWatched(kDesktopOpener, {info.absoluteFilePath()}, receiver,
                                          [noProgram](int status) {
                                              if (openerFoundNoProgram(status))
                                                  noProgram();
                                          })
                  : launcher.start(kDesktopOpener, {info.absoluteFilePath()});
    r.opened = started.started;
    r.error = started.error;
    // Set only here, so the earlier refusals leave it false and a caller can tell them from an
    // opener that did not start.
    r.noViewer = !started.started;
    return r;
}

} // namespace mb::gardens
