/*
 * Looks up message texts by code and shows them in a box. getMESG is the path that puts the
 * edition's name into the text it finds; GetMesage and zzzGetMesage hand row texts back with the
 * name as stored. showMessage goes through zzzGetMesage, so a code without a row or translation
 * still shows the text the caller passed.
 */
#include "frame/Messages.h"

#include "frame/HelpTexts.h"
#include "frame/Session.h"
#include "platform/prompter/Prompter.h"

#include <QRegularExpression>

namespace mb {

namespace {

QString edition(const QString& vendrelcode)
{
    // An undefined code is the gardens edition.
    const QString c = vendrelcode.trimmed();
    return c.isEmpty() ? QStringLiteral("I") : c;
}

} // namespace

QString editionName(const QString& vendrelcode)
{
    const QString c = edition(vendrelcode);
    if (c == QLatin1String("B"))
        return QStringLiteral("Tolquin");
    if (c == QLatin1String("P"))
        return QStringLiteral("Marrowby Pro");
    return QStringLiteral("Marrowby");
}

QString withEdition(const QString& text, const QString& vendrelcode)
{
    const QString c = edition(vendrelcode);
    QString s = text;
    if (c == QLatin1String("B")) {
        // The look-ahead spares the joined spelling: "Marrowby and MarrowbyPro" becomes "Tolquin
        // and MarrowbyPro".
        static const QRegularExpression name(QStringLiteral("Marrowby(?!Pro)"));
        s.replace(name, QStringLiteral("Tolquin"));
    } else if (c == QLatin1String("P")) {
        // The joined spelling has to be split first, or the next replacement would turn
        // "MarrowbyPro" into "Marrowby ProPro". Its look-ahead then skips names that already read
        // "Marrowby Pro".
        s.replace(QStringLiteral("MarrowbyPro"), QStringLiteral("Marrowby Pro"));
        static const QRegularExpression name(QStringLiteral("Marrowby(?! Pro)"));
        s.replace(name, QStringLiteral("Marrowby Pro"));
    }
    return s;
}

QString getMESG(const Session& session, const QString& callcode, bool altLanguage)
{
    const auto row = help::findMessage(session.system(), callcode);
    if (!row)
        return QStringLiteral("Your HELP file is out of date\n\nPlease visit the %1 Product Support page\n"
                              "and download the latest version")
            .arg(editionName(session.vendrelcode));
    return withEdition(row->text(altLanguage), session.vendrelcode);
}

QString GetMesage(const Session& session, const QString& defaultText, const QString& code)
{
    const auto row = help::findMessage(session.system(), code);
    // A row that is found wins even when its text is empty; the default covers a missing row only.
    return row ? row->text(session.PA_altlang) : defaultText;
}

QString zzzGetMesage(const Session& session, const QString& defaultText, const QString& code)
{
    const auto row = help::findMessage(session.system(), code);
    return row && !row->omesage.isEmpty() ? row->omesage : defaultText;
}

void showMessage(const Session& session, Prompter& prompter, const QString& heading, const QString& text,
                 const QString& headingCode, const QString& textCode, int delay)
{
    QString title = heading;
    QString body = text;
    // English needs no table: the texts are shown as passed.
    if (session.PA_altlang) {
        title = zzzGetMesage(session, heading, headingCode);
        body = zzzGetMesage(session, text, textCode);
    }
    // A delay of zero or below gives the box without a timer.
    if (delay > 0)
        prompter.notice(body, title, Icon::Question, delay);
    else
        prompter.message(body, title, Icon::Question);
}

} // namespace mb
