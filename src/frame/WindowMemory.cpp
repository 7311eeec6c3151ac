/*
 * Remembers where each user keeps each screen, and supplies the fonts and colours that go with it.
 * restorePosition reads the user's formposn row when a screen opens and savePosition writes it
 * back on closing; both go through positionName, so they meet at the same row. The session carries
 * the balloon and prediction flags between the two. MYshutdown stores the application window in
 * the same table under a name of its own, and keepOnScreen works on rectangles alone, without the
 * database.
 */
#include "frame/WindowMemory.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <algorithm>
#include <cmath>

namespace mb {

namespace {

const QString kSet = QStringLiteral("ZK100S30");

// Picks the lowest live recno, the same choice findFormposn makes, so if a user has duplicate rows
// for a screen the one written is the one read back.
std::optional<qint64> formposnRecno(const db::Database& system, int usercd, const QString& formname)
{
    const QVariant v =
        system.scalar(QStringLiteral("SELECT recno FROM formposn WHERE deleted = 0 AND usercd = ? "
                                     "AND formname = ? ORDER BY recno LIMIT 1"),
                      {usercd, formname.trimmed()});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

} // namespace

QString positionName(const QString& screenName)
{
    // Only the beginning is compared: "ZK100S30A" and "ZK100S30B" both give "ZK100S30", while
    // other names pass unchanged.
    return screenName.startsWith(kSet) ? kSet : screenName;
}

std::optional<FormPosition> findFormposn(const db::Database& system, int usercd, const QString& formname)
{
    auto st = system.prepare(QStringLiteral(
        "SELECT t, l, w, h, balloons, usepredict, userfont, userfontsz, userfontbo FROM formposn "
        "WHERE deleted = 0 AND usercd = ? AND formname = ? ORDER BY recno LIMIT 1"));
    st.bind(1, usercd).bind(2, formname.trimmed());
    if (!st.next())
        return std::nullopt;
    // The indexes below follow the column order of the SELECT, so a column added there must go at
    // the end or shift them.
    FormPosition p;
    p.t = int(st.integer(0));
    p.l = int(st.integer(1));
    p.w = int(st.integer(2));
    p.h = int(st.integer(3));
    p.balloons = st.integer(4) != 0;
    p.usepredict = st.integer(5) != 0;
    p.userfont = st.text(6);
    p.userfontsz = int(st.integer(7));
    p.userfontbo = st.integer(8) != 0;
    return p;
}

QString resizeHint(const QString& screenName, bool again)
{
    QString t;
    if (again)
        t += QStringLiteral("REMEMBER:\n\n");
    t += QStringLiteral("Windows in Ostriven are resizable and can be repositioned\n\n"
                        "To reposition: Click the title bar and drag\n\n"
                        "To rezize: Click in the bottom right corner and drag\n\n");
    // This screen carries the checkbox itself, so its text points there instead of to User
    // Preferences.
    if (screenName == QStringLiteral("XJ498S01"))
        t += QStringLiteral("Dont show this message again?\n"
                            "UN-CHECK the checkbox on this screen which says: -Show Screen Resize messages");
    else
        t += QStringLiteral("More information:\n"
                            "This dialog box appears when you start a NEW program and is not\n"
                            "shown again for that program\n"
                            "The new window size and position will be saved\n"
                            "YOUR preferences will be restored next time you open a window\n\n"
                            "Dont show this message again?\n"
                            "You can set this message OFF in User Preferences");
    return t;
}

std::optional<QRect> restorePosition(Session& session, Prompter& prompter, const QString& screenName,
                                     const QSize& available, double scale)
{
    // Leaving here also keeps the session's flags as they are and shows no hint.
    if (!session.useresize || !session.hasSystem())
        return std::nullopt;
    const auto row = findFormposn(session.system(), session.puUsercd, positionName(screenName));
    if (row) {
        session.usepredict = row->usepredict;
        session.pShowBalloons = row->balloons;
        // Turns stored display pixels into window units: 1200 stored at scale 1.5 gives 800.
        // savePosition does the reverse.
        const auto at = [scale](int pixels) { return int(std::lround(pixels / scale)); };
        // Only the size is capped; top and left are handed on as stored, even where they lie
        // outside `available`.
        return QRect(at(row->l), at(row->t), std::min(at(row->w), available.width()),
                     std::min(at(row->h), available.height()));
    }
    // A screen without a row starts with both flags on, whatever the screen before it had set.
    session.pShowBalloons = true;
    session.usepredict = true;
    // Counts 0, 1 and 2 show the hint, so it comes at most three times as the count climbs from 0,
    // the second and third time with the reminder heading. Only names ending in S01 qualify, in
    // either case.
    if (session.puNagger && session.puNagCount < 3 && screenName.toUpper().endsWith(QStringLiteral("S01"))) {
        const bool again = session.puNagCount != 0;
        ++session.puNagCount;
        prompter.message(resizeHint(screenName, again), QStringLiteral("Information"), Icon::Information);
    }
    return std::nullopt;
}

void savePosition(Session& session, const QString& screenName, const QRect& geometry, double scale)
{
    const auto pixels = [scale](int at) { return int(std::lround(at * scale)); };
    // A program folder that cannot be written keeps the old place; closing a
    // screen is no reason for an error box.
    if (!session.hasSystem() || session.system().isReadOnly())
        return;
    const db::Database& sys = session.system();
    const QString name = positionName(screenName);
    // The flags are taken from the session as it stands at closing. The row's font columns are not
    // among these values.
    const QVariantMap values{{QStringLiteral("t"), std::max(0, pixels(geometry.top()))},
                             {QStringLiteral("l"), std::max(0, pixels(geometry.left()))},
                             {QStringLiteral("w"), pixels(geometry.width())},
                             {QStringLiteral("h"), pixels(geometry.height())},
                             {QStringLiteral("balloons"), session.pShowBalloons},
                             {QStringLiteral("usepredict"), session.usepredict}};
    // Lookup and write share one transaction, so the choice between update and insert belongs to
    // the same unit of work.
    db::Transaction tx(sys);
    if (const auto recno = formposnRecno(sys, session.puUsercd, name)) {
        sys.update(QStringLiteral("formposn"), *recno, values);
    } else {
        // A new row also needs the two columns it is looked up by, or the next opening would not
        // find it.
        QVariantMap row = values;
        row.insert(QStringLiteral("usercd"), session.puUsercd);
        row.insert(QStringLiteral("formname"), name);
        sys.insert(QStringLiteral("formposn"), row);
    }
    tx.commit();
}

bool MYshutdown(Session& session, const QRect& applicationWindow)
{
    if (!session.puDoShutCode)
        return false;
    // When the place cannot be stored this is skipped without an error, and the result is still
    // true so that the program ends.
    if (session.pucanusefiles && session.hasSystem() && !session.system().isReadOnly()) {
        const db::Database& sys = session.system();
        // Stored as given, with neither the scaling nor the floor of 0 that savePosition applies.
        const QVariantMap values{{QStringLiteral("t"), applicationWindow.top()},
                                 {QStringLiteral("l"), applicationWindow.left()},
                                 {QStringLiteral("w"), applicationWindow.width()},
                                 {QStringLiteral("h"), applicationWindow.height()}};
        db::Transaction tx(sys);
        if (const auto recno = formposnRecno(sys, session.puUsercd, QStringLiteral("MENUSIZE"))) {
            sys.update(QStringLiteral("formposn"), *recno, values);
        } else {
            QVariantMap row = values;
            row.insert(QStringLiteral("usercd"), session.puUsercd);
            row.insert(QStringLiteral("formname"), QStringLiteral("MENUSIZE"));
            sys.insert(QStringLiteral("formposn"), row);
        }
        tx.commit();
    }
    return true;
}

QRect keepOnScreen(const QRect& window, const QVector<QRect>& screens)
{
    // With no screen to measure against, the window is returned unchanged.
    if (screens.isEmpty())
        return window;
    int best = 0;
    // Starting below 0 lets the first screen win even with no overlap; on equal areas the earlier
    // screen stays.
    qint64 bestArea = -1;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect r = screens[i].intersected(window);
        const qint64 area = r.isEmpty() ? 0 : qint64(r.width()) * r.height();
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    const QRect& s = screens[best];
    QRect out = window;
    // The size must shrink before the move: std::clamp needs its upper bound not below its lower,
    // which holds only once the window is no larger than the screen.
    out.setWidth(std::min(window.width(), s.width()));
    out.setHeight(std::min(window.height(), s.height()));
    // A window only partly on the screen is pulled in too: on a screen from 0 with width 1920, a
    // window 400 wide at 1800 moves to 1520. The sum is used because QRect::right() is one less
    // than left plus width.
    out.moveLeft(std::clamp(window.left(), s.left(), s.left() + s.width() - out.width()));
    out.moveTop(std::clamp(window.top(), s.top(), s.top() + s.height() - out.height()));
    return out;
}

std::optional<ColourScheme> colourScheme(const db::Database& system, int schemeno)
{
    const auto rows =
        system.rows(QStringLiteral("SELECT r1, g1, b1, r2, g2, b2, r3, g3, b3, r4, g4, b4 FROM mycolors "
                                   "WHERE deleted = 0 AND schemeno = ? ORDER BY recno LIMIT 1"),
                    {schemeno});
    if (rows.isEmpty())
        return std::nullopt;
    const auto& r = rows[0];
    // Takes three neighbouring columns from `i`, so colour(3) reads r2, g2 and b2. Values are held
    // to 0..255 because QColor treats others as invalid.
    auto colour = [&](int i) {
        return QColor(std::clamp(r[i].toInt(), 0, 255), std::clamp(r[i + 1].toInt(), 0, 255),
                      std::clamp(r[i + 2].toInt(), 0, 255));
    };
    return ColourScheme{colour(0), colour(3), colour(6), colour(9)};
}

UserFont userFontFor(const Session& session, const QString& screenName)
{
    UserFont f{session.puuserfont.trimmed(), session.pufontsize, session.pufontbold};
    if (session.hasSystem()) {
        const auto row = findFormposn(session.system(), session.puUsercd, screenName);
        // Name, size and bold are replaced together, so the screen's font never mixes with the
        // general one; a blank name leaves the general font whole.
        if (row && !row->userfont.trimmed().isEmpty())
            f = UserFont{row->userfont.trimmed(), row->userfontsz, row->userfontbo};
    }
    return f;
}

} // namespace mb
