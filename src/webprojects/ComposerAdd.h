#pragma once

#include <QString>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::volumes {
class DriveTable;
}

// Photos coming onto a web page from a picked file: the file recorded as a
// photo of a photo folder when it is new, then placed at the end of the page.
namespace mb::webprojects {

// The folder the file picker opens in: the photo folder used last (a photo
// folder with a date of use) when it is reachable here, else the user's
// documents folder, else home. The program's current folder never changes.
QString pickerStartFolder(const Session& s, const volumes::DriveTable& drives);

struct AddedPhoto {
    qint64 picno = 0;
    qint64 wpdetsRecno = 0;
    bool newPhoto = false;
    bool newFolder = false;
};

// "Add": `localFile` as picked. Refuses (with its message, before anything
// is written) a file without an extension, a name part over 100 characters,
// a file outside the known drives and a read-only database; a name part
// ending with blanks is offered for renaming first. The folder row (found or
// added, its date of use set), the photo row (found by folder, name and
// type, letter case aside, or added) and the placement are one transaction.
AddedPhoto addPhotoFile(Session& s, Prompter& prompter, const volumes::DriveTable& drives, qint64 projno,
                        qint64 wsPageNo, const QString& localFile);

// "Get Video Photo": the picked picture becomes the video's still picture.
// A file without an extension or of a video type is refused.
bool setVideoPicture(Session& s, Prompter& prompter, const volumes::DriveTable& drives, qint64 picno,
                     const QString& localFile);

} // namespace mb::webprojects
