/*
 * Checks a request to move or mark a line of the shown photo list, tells the user when it is
 * refused, and passes the write itself on to photolink. nudge and markLine both take a line
 * counted from 1, turn it into an index from 0, and work from the link record numbers held in the
 * list, so they act on the list as the caller last read it. The address in the label message comes
 * in as a parameter, and enquiryAddress can supply it.
 */
#include "plantphotos/PhotoOrder.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "photolink/PlantPhotoLinks.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

namespace mb::plantphotos {

QString enquiryAddress(const Session& s)
{
    QString address;
    // The constant address is used when there is no system database, no live syspaths row, or an
    // enqemail that is empty or only blanks.
    if (s.hasSystem())
        address = s.system()
                      .scalar(QStringLiteral(
                          "SELECT enqemail FROM syspaths WHERE deleted = 0 ORDER BY recno LIMIT 1"))
                      .toString()
                      .trimmed();
    return address.isEmpty() ? QString::fromLatin1(kEnquiryAddress) : address;
}

int nudge(const Session& s, Prompter& prompter, const PhotoList& list, int n, int direction)
{
    if (n < 1) {
        prompter.message(QStringLiteral("Click on a line to select"), QStringLiteral("Hint"),
                         Icon::Exclamation);
        return 0;
    }
    const int lines = list.lines.isEmpty() ? 1 : int(list.lines.size());
    if (direction < 0 && n <= 1) {
        prompter.notice(QStringLiteral("Cannot nudge up any further"), QStringLiteral("Information"),
                        Icon::Exclamation, 1000);
        return 0;
    }
    if (direction > 0 && n >= lines) {
        prompter.notice(QStringLiteral("Cannot nudge down any further"), QStringLiteral("Information"),
                        Icon::Exclamation, 1000);
        return 0;
    }
    // Moving up, a line past the end passes both notices: n = 5 in a list of 3 gets this far and
    // would index outside the list.
    if (n > list.lines.size())
        return 0;
    const int other = n + (direction < 0 ? -1 : 1);
    photolink::exchangePlaces(s, prompter, list.lines.at(n - 1).linkRecno,
                              list.lines.at(other - 1).linkRecno);
    return other;
}

bool markLine(const Session& s, Prompter& prompter, const PhotoList& list, int n, Mark mark,
              const QString& enquiryAddress)
{
    const db::Database& db = s.data();
    // This comes before the line checks, so a database without the label field gives this message
    // even when no line is chosen.
    if (mark == Mark::Label && !photolink::hasLabelField(db)) {
        prompter.message(QStringLiteral("This feature was introduced in Feb 2006\n\nIt is easy to upgrade to "
                                        "Marrowby Pro to extend your labelling options\nPlease email ") +
                             enquiryAddress + QStringLiteral(" for information"),
                         QStringLiteral("Information"), Icon::Question);
        return false;
    }
    if (n < 1) {
        prompter.message(QStringLiteral("Select a Photo"), QStringLiteral("Tip"), Icon::Question);
        return false;
    }
    // Only a line of 1 or more gets here, so an empty list with nothing chosen has already
    // answered "Select a Photo".
    if (list.lines.isEmpty() || n > list.lines.size()) {
        prompter.message(QStringLiteral("Add a Photo"), QStringLiteral("Tip"), Icon::Question);
        return false;
    }
    if (refuseReadOnly(s, prompter))
        return false;
    const PhotoLine& line = list.lines.at(n - 1);
    // The link is read again because the list may be older than the database, and a link that has
    // gone since is told instead of marked.
    const std::optional<photolink::PlantLink> link = photolink::readLink(db, line.linkRecno);
    if (!link) {
        prompter.message(QStringLiteral("Record not found in PLANTPIC"), QStringLiteral("Warning"),
                         Icon::Question);
        return false;
    }
    return mark == Mark::Main ? photolink::setMainLink(s, prompter, link->recno)
                              : photolink::setLabelLink(s, prompter, link->recno);
}

} // namespace mb::plantphotos
