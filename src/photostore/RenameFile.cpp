/*
 * Takes the blanks off the name part of a photo file, on disk and with the user's consent.
 * renameFile works out the new name with repairedFileName, looks for a file already in the way,
 * asks, and only then renames. The two message builders share their opening lines through
 * reasonLines. An empty result means the caller has no usable path.
 */
#include "photostore/RenameFile.h"

#include "platform/paths/SafeRename.h"
#include "platform/prompter/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace mb::photostore {

namespace {

// The opening lines of both texts; they name the file as it would be repaired.
QStringList reasonLines(const QString& renamed, const QString& ext)
{
    return {QStringLiteral("Filename: ") + renamed,
            QStringLiteral("Cannot use this file"),
            QString(),
            QStringLiteral("Reason:"),
            QStringLiteral("There is a space at the end of the NAME part of this filename."),
            QStringLiteral("Look closely. It is just before the .") + ext + QStringLiteral(" (above)"),
            QString()};
}

QString refusal(const QString& renamed, const QString& ext)
{
    QStringList l = reasonLines(renamed, ext);
    l << QStringLiteral("Cannot be renamed by Marrowby")
      << QStringLiteral("A Disc File with this name WITHOUT THE SPACE already exists on your computer")
      << QString() << QStringLiteral("Suggestions") << QStringLiteral("1.  Use that file instead")
      << QStringLiteral("2.  Rename the file using Windows tools and try again");
    return l.join(QLatin1Char('\n'));
}

QString confirmation(const QString& file, const QString& ext, const QString& renamed)
{
    QStringList l = reasonLines(renamed, ext);
    l << QStringLiteral("Solution") << QStringLiteral("Allow Marrowby to RENAME and use this file")
      << QString() << QStringLiteral("Currrent Name= ") + file << QStringLiteral("     New Name= ") + renamed
      << QString() << QStringLiteral("Rename and use this file?");
    return l.join(QLatin1Char('\n'));
}

} // namespace

// The last full stop divides the name, and the extension is carried over untouched: "rose .jpg"
// gives "rose.jpg" and "a.b .jpg" gives "a.b.jpg". With ".jpg" or " .jpg" nothing is left before
// the stop, so the result is empty.
QString repairedFileName(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    const QString name = fileName.left(dot).trimmed();
    if (name.isEmpty())
        return {};
    return name + fileName.mid(dot);
}

QString renameFile(Prompter& prompter, const QString& file)
{
    const QFileInfo fi(file);
    if (!fi.isFile()) {
        prompter.message(QStringLiteral("File cannot be located - not Renamed and fixed"),
                         QStringLiteral("Warning"), Icon::Question);
        return {};
    }
    const QString fileName = fi.fileName();
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    const QString ext = fileName.mid(dot + 1);
    const QString newName = repairedFileName(fileName);
    if (newName.isEmpty())
        return {};
    // Nothing to repair, so the caller's own path goes back without a question or a change on
    // disk.
    if (newName == fileName)
        return file;
    // The new path is built on the file's present folder, so only the name changes.
    const QString renamed = QDir(fi.path()).filePath(newName);
    // Tested before the question, so the user is not asked to agree to a rename that is bound to
    // be refused.
    if (QFileInfo::exists(renamed)) {
        prompter.message(refusal(renamed, ext), QStringLiteral("WARNING"), Icon::Question);
        return {};
    }
    if (prompter.ask(confirmation(file, ext, renamed), QStringLiteral("Confirmation Required"),
                     Icon::Question, Buttons::YesNo, Answer::No) != Answer::Yes)
        return {};
    // The user may take any time to answer, so the earlier test can be out of date by now; this
    // call refuses an existing target itself and reports it as TargetExists.
    const paths::RenameResult r = paths::renameNoReplace(file, renamed);
    switch (r.outcome) {
    case paths::RenameOutcome::Renamed:
        return renamed;
    case paths::RenameOutcome::TargetExists: // made by someone else since the test above
        prompter.message(refusal(renamed, ext), QStringLiteral("WARNING"), Icon::Question);
        return {};
    case paths::RenameOutcome::SourceMissing:
        prompter.message(QStringLiteral("File cannot be located - not Renamed and fixed"),
                         QStringLiteral("Warning"), Icon::Question);
        return {};
    // Leaves the switch for the warning below, which adds the system's own text for the error
    // code.
    case paths::RenameOutcome::Failed:
        break;
    }
    prompter.warn(QStringLiteral("Filename: ") + file + QStringLiteral("\nThis file could not be renamed: ") +
                  qt_error_string(r.error));
    return {};
}

} // namespace mb::photostore
