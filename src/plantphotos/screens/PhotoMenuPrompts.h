#pragma once

#include "frame/screens/ShortcutMenu.h"
#include "plantphotos/PhotoMenus.h"

#include <QStringList>

namespace mb::plantphotos {

// The Add a Photo menu of the photo managers: its lines 1, 3, 5 and 7 are
// the four ways into the photo adder.
inline QStringList addPhotoPrompts(const AddChoices& c)
{
    return {QStringLiteral("\\<Find a photo"),
            kMenuSeparator,
            greyedPrompt(QStringLiteral("Select from most recently used folder"), c.lastFolder == 0),
            kMenuSeparator,
            greyedPrompt(QStringLiteral("Select another photo from folder: ") +
                             (c.photoFolder != 0 ? c.photoFolderName : QStringLiteral("UNKNOWN")),
                         c.photoFolder == 0),
            kMenuSeparator,
            QStringLiteral("Select from a NEW folder with photos")};
}

// The Web Options menu: choosing a project (line 1, and line 3 naming it),
// inserting, appending and viewing (5 to 7, greyed without a project), and,
// where asked, refreshing the photo's thumbnail (9).
inline QStringList webOptionPrompts(const QString& projectLine, bool refreshLine, bool haveProject)
{
    QStringList p{QStringLiteral("\\<Select (or create) a Web Project"),
                  kMenuSeparator,
                  QStringLiteral("\\<") + projectLine,
                  kMenuSeparator,
                  greyedPrompt(QStringLiteral("\\<Insert to Web Project"), !haveProject),
                  greyedPrompt(QStringLiteral("A\\<ppend to end of Web Project"), !haveProject),
                  greyedPrompt(QStringLiteral("\\<View Web Project"), !haveProject)};
    if (refreshLine)
        p << kMenuSeparator << QStringLiteral("Refresh this thumbnail");
    return p;
}

} // namespace mb::plantphotos
