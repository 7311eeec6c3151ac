/*
 * Edits a proposed photo file name, judges it and renames the file on disk. splitFileName parts a
 * name into stem and type; applyNameTool reworks the typed text, and renamePhotoFile changes only
 * the stem, the type going back on unchanged. Each of its refusals is told through the prompter
 * and gives an empty string, so a caller can take a non-empty result as the new stem. No database
 * row is written here; a caller that keeps the name in a row has to store it after success.
 */
#include "photostore/PhotoRename.h"

#include "frame/Session.h"
#include "photostore/ImageTypes.h"
#include "plantdata/PlantNames.h"
#include "platform/paths/Confine.h"
#include "platform/paths/SafeRename.h"
#include "platform/prompter/Prompter.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace mb::photostore {

namespace {

const QString kInformation = QStringLiteral("Information");

// A letter is a capital only at the start or right after a space, so rosa-alba NEW becomes
// Rosa-alba New, and a letter right after a quote turns small.
QString proper(const QString& text)
{
    QString out = text;
    bool start = true;
    for (QChar& c : out) {
        if (c.isLetter())
            c = start ? c.toUpper() : c.toLower();
        start = c == QLatin1Char(' ');
    }
    return out;
}

QString joinFolder(const QString& folder, const QString& name)
{
    // filePath hands an absolute name back as it is, ignoring the folder, so a typed name has to
    // pass the plain-name check before it comes here.
    return QDir(folder).filePath(name);
}

} // namespace

QString applyNameTool(NameTool tool, const QString& typed, const QString& original, const QString& plant)
{
    // Trimmed before the tool, not after: taking the quotes out of 'rose ' leaves a trailing
    // blank, which renamePhotoFile trims later. Original, Proper and ReplaceWithPlant do not use
    // this copy.
    QString t = typed.trimmed();
    switch (tool) {
    case NameTool::Original:
        return original;
    case NameTool::RemoveQuotes:
        return t.remove(QLatin1Char('\'')).remove(QLatin1Char('`'));
    case NameTool::RemoveDoubleQuotes:
        return t.remove(QLatin1Char('"'));
    case NameTool::RemoveDashes:
        return t.remove(QLatin1Char('-'));
    case NameTool::RemoveSpaces:
        return t.remove(QLatin1Char(' '));
    case NameTool::SpacesToDashes:
        return t.replace(QLatin1Char(' '), QLatin1Char('-'));
    case NameTool::DashesToSpaces:
        return t.replace(QLatin1Char('-'), QLatin1Char(' '));
    case NameTool::SpacesToUnderscores:
        return t.replace(QLatin1Char(' '), QLatin1Char('_'));
    case NameTool::UnderscoresToSpaces:
        return t.replace(QLatin1Char('_'), QLatin1Char(' '));
    case NameTool::Proper:
        return proper(typed);
    case NameTool::ReplaceWithPlant:
        return plant;
    case NameTool::AppendPlant:
        return t + QLatin1Char(' ') + plant;
    }
    return typed;
}

QString nameCountText(const QString& typed)
{
    // The count is padded to seven places, so 12 is preceded by five blanks.
    return QStringLiteral("%1 characters").arg(typed.trimmed().size(), 7);
}

SplitName splitFileName(const QString& fileName)
{
    // The last dot parts the name: a.b.jpg gives a.b and jpg, while .jpg gives an empty stem.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {fileName, {}};
    return {fileName.left(dot), fileName.mid(dot + 1)};
}

QString linkedPlantName(const Session& s, qint64 picno)
{
    if (picno == 0)
        return {};
    const db::Database& data = s.data();
    // Links whose plant has no live row are passed over; of the rest the lowest plant number gives
    // the name.
    const QVector<QVariantList> rows = data.rows(
        QStringLiteral("SELECT pp.plantno FROM plantpic pp WHERE pp.deleted = 0 AND pp.picno = ? AND EXISTS "
                       "(SELECT 1 FROM plants p WHERE p.deleted = 0 AND p.plantno = pp.plantno) "
                       "ORDER BY pp.plantno, pp.recno LIMIT 1"),
        {picno});
    if (rows.isEmpty())
        return {};
    return plantdata::getPlname(data, rows[0][0].toLongLong(), plantdata::NameSwitches{},
                                plantdata::NamePreferences::from(s), plantdata::SubspeciesTypes::load(data));
}

PhotoNameFault photoNameFault(const QString& stem, const QString& ext)
{
    const auto control = [](const QString& t) {
        return std::any_of(t.begin(), t.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    };
    // Tested before the length, so a name with both faults reports the control character. Only the
    // stem counts towards the limit.
    if (control(stem) || control(ext))
        return PhotoNameFault::ControlCharacter;
    if (stem.size() > kMaxPhotoName)
        return PhotoNameFault::TooLong;
    return PhotoNameFault::None;
}

QString photoNameReason(PhotoNameFault fault)
{
    switch (fault) {
    case PhotoNameFault::TooLong:
        return QStringLiteral("File name length must be 100 or less");
    case PhotoNameFault::ControlCharacter:
        return QStringLiteral("File name must not hold a line break or another control character");
    case PhotoNameFault::None:
        break;
    }
    return {};
}

QString renamePhotoFile(Prompter& prompter, const QString& localFolder, const QString& stem,
                        const QString& ext, const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty()) {
        prompter.message(QStringLiteral("New file name is required"), kInformation, Icon::Information);
        return {};
    }
    if (name.size() > kMaxPhotoName) {
        prompter.message(QStringLiteral("New file name is too long\n\nMust not exceed 100 characters"),
                         kInformation, Icon::Information);
        return {};
    }
    // Compared after trimming, so blanks added round the old name are no edit, while a change of
    // case is one.
    if (name == stem) {
        prompter.message(
            QStringLiteral("File name has not been edited\n\nRename operation has been cancelled"),
            kInformation, Icon::Information);
        return {};
    }
    // A name is a name: nothing in it may lead out of the photo's folder.
    if (!paths::isPlainName(name) || name.contains(QLatin1Char(':')) || name.contains(QLatin1String(".."))) {
        prompter.message(
            QStringLiteral("A file name cannot contain / \\ : or ..\n\nRename operation has been "
                           "cancelled"),
            kInformation, Icon::Information);
        return {};
    }
    if (localFolder.isEmpty()) { // the folder's drive is not here
        prompter.message(QStringLiteral("File Rename was unsuccessful"), QStringLiteral("Warning"),
                         Icon::Question);
        return {};
    }
    const QString suffix = ext.isEmpty() ? QString() : QLatin1Char('.') + ext;
    const QString from = joinFolder(localFolder, stem + suffix);
    const QString to = joinFolder(localFolder, name + suffix);
    const QString exists = QStringLiteral(
        "A File with this name already exists in this folder\n\nRename operation has been cancelled");
    // On a disk that ignores case, rose.jpg and Rose.jpg are one file, so the test below would
    // find the file itself and refuse a mere change of case.
    const bool caseOnly = name.compare(stem, Qt::CaseInsensitive) == 0;
    if (!caseOnly && QFileInfo::exists(to)) {
        prompter.message(exists, kInformation, Icon::Information);
        return {};
    }
    // The outcome here decides, not the test above: another program may create the target in
    // between, and a case-only change was not tested at all.
    const paths::RenameResult r = paths::renameNoReplace(from, to);
    if (r.outcome == paths::RenameOutcome::TargetExists) {
        prompter.message(exists, kInformation, Icon::Information);
        return {};
    }
    if (!r.ok()) {
        prompter.message(QStringLiteral("File Rename was unsuccessful"), QStringLiteral("Warning"),
                         Icon::Question);
        return {};
    }
    return name;
}

} // namespace mb::photostore
