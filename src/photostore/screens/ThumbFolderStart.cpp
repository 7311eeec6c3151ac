/*
 * Finds the thumbnail folder for a screen, opening the choosing screen when the search asks for
 * it. A notice stands during a network search, and a folder that is not ready is reported
 * afterwards.
 */
#include "photostore/screens/ThumbFolderStart.h"

#include "frame/screens/Screen.h"
#include "photostore/screens/ThumbFolderContract.h"
#include "platform/prompter/Prompter.h"

namespace mb::photostore {

ThumbFolderFound startThumbFolder(Screen& screen, const volumes::DriveTable& drives,
                                  const ThumbFolderStart& how)
{
    const Session& s = screen.session();
    // Stays null for a folder that is not on the network, so no notice appears.
    std::unique_ptr<PassingNotice> wait;
    if (recordsNetworkFolder(s))
        wait = screen.prompter().showWhile(QStringLiteral("Please wait... looking for thumbnails folder"),
                                           QString(), Icon::Information);
    ThumbFolderFound found = findThumbFolder(s, drives, how.lookup);
    // The notice must be gone before a screen or message opens.
    wait.reset();
    if (found.choose) {
        if (how.offdoing.isEmpty())
            screen.openPlain<ThumbFolderContract>();
        else
            screen.openChild<ThumbFolderContract>(how.offdoing);
        // The choosing screen returns nothing, so the folder is looked up again.
        ThumbFolderFound chosen = chosenThumbFolder(screen.session(), drives, how.lookup);
        // Tells the caller that the choosing screen was opened, whatever the second look-up found.
        chosen.choose = true;
        return chosen;
    }
    if (!found.notReady.isEmpty())
        screen.prompter().message(found.notReady, QStringLiteral("Status message"), Icon::Information);
    return found;
}

} // namespace mb::photostore
