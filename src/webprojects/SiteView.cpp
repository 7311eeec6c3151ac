/*
 * Opens a generated page through the desktop's opener and, if that fails, tells the user why or
 * which address to open.
 */
#include "webprojects/SiteView.h"

#include "gardens/LocalDocument.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"

#include <QUrl>

namespace mb::webprojects {

void viewSitePage(Prompter& prompter, Launcher& launcher, QObject* receiver, const QString& page)
{
    const QString address = QUrl::fromLocalFile(page).toString();
    // May run after this function has returned, so it keeps its own copy of the address; the
    // prompter is held by reference and must still exist then.
    auto noBrowser = [&prompter, address] {
        prompter.message(noBrowserText(address), QStringLiteral("Warning"), Icon::Exclamation);
    };
    const gardens::DocumentOpened opened = gardens::openLocalDocument(launcher, page, receiver, noBrowser);
    if (opened.noViewer)
        noBrowser();
    else if (!opened.opened)
        prompter.message(opened.error, QStringLiteral("Warning"), Icon::Exclamation);
}

} // namespace mb::webprojects
