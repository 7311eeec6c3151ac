#pragma once

#include <QString>

namespace mb {
class Prompter;
class Session;
} // namespace mb

// Giving one photo file a new name on disk, its extension kept: the tools
// that tidy the new name, the checks, and the rename itself, which never
// overwrites another file and never moves the file out of its folder.
namespace mb::photostore {

inline constexpr int kMaxPhotoName = 100;

// Why a listed file cannot be recorded as a photo: a name part over
// kMaxPhotoName characters, or a control character (a line break, a tab)
// in the name, which no look-up of a photo's file takes, so the photo
// would be recorded and never found again.
enum class PhotoNameFault { None, TooLong, ControlCharacter };
PhotoNameFault photoNameFault(const QString& stem, const QString& ext);
// The reason under "This File must be renamed to allow it to be used".
QString photoNameReason(PhotoNameFault fault);

enum class NameTool {
    Original,            // the present name
    RemoveQuotes,        // ' and `
    RemoveDoubleQuotes,  // "
    RemoveDashes,        // -
    RemoveSpaces,        // blanks
    SpacesToDashes,      // blank -> -
    DashesToSpaces,      // - -> blank
    SpacesToUnderscores, // blank -> _
    UnderscoresToSpaces, // _ -> blank
    Proper,              // first letter and every letter after a blank in capitals, untrimmed
    ReplaceWithPlant,    // the linked plant's name
    AppendPlant,         // the new name, a blank and the plant's name
};

// The new-name box after a tool: `typed` is the box now, `original` the
// present name part, `plant` the linked plant's display name.
QString applyNameTool(NameTool tool, const QString& typed, const QString& original, const QString& plant);

// The count beside the box: the trimmed length in seven places and " characters".
QString nameCountText(const QString& typed);

// Name part and extension (after the last full stop; "a.b.jpg" gives "a.b" and "jpg").
struct SplitName {
    QString stem, ext;
};
SplitName splitFileName(const QString& fileName);

// The display name of the first plant (in plant-number order) the photo is
// linked to that still exists; empty when none or for photo 0.
QString linkedPlantName(const Session& s, qint64 picno);

// Renames `localFolder`/`stem`.`ext` to the trimmed `typed` name with the same
// extension after the checks, each refusal told through the prompter. Gives
// the new name part, or empty when nothing was renamed. Only a plain name is
// taken: one that holds a folder separator, a colon or ".." is refused, and a
// change of letter case alone never replaces another file.
QString renamePhotoFile(Prompter& prompter, const QString& localFolder, const QString& stem,
                        const QString& ext, const QString& typed);

} // namespace mb::photostore
