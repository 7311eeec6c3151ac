/*
 * Turns typed text or a URL into something the desktop may open, or into a refusal the user can
 * read. Text goes through linkUrl, and both openLink forms then meet in one path: safeMailto trims
 * the query, linkRefusal judges what is left, and only an empty refusal reaches the opener.
 * DesktopLinkOpener starts a program for web pages and leaves other schemes to Qt. A failure to
 * start comes back in LinkResult, while a browser found missing afterwards is reported through the
 * prompter alone.
 */
#include "platform/links/Links.h"

#include "platform/launch/Launcher.h"
#include "platform/prompter/Prompter.h"

#include <QDesktopServices>
#include <QObject>
#include <QRegularExpression>
#include <QUrlQuery>

namespace mb {

// own_ is declared before launcher_ in the class, so it is already built when launcher_ takes its
// pointer; swapping the two members would read an unset one. A launcher passed in is not owned and
// must outlive this object.
DesktopLinkOpener::DesktopLinkOpener(Launcher* launcher, Prompter* prompter)
    : own_(launcher ? nullptr : std::make_unique<ProcessLauncher>()),
      launcher_(launcher ? launcher : own_.get()), prompter_(prompter), receiver_(std::make_unique<QObject>())
{
}

DesktopLinkOpener::~DesktopLinkOpener() = default;

bool DesktopLinkOpener::open(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QDesktopServices::openUrl(url);
    // Started without waiting: a browser the opener runs may stay as long as the user likes.
    const LaunchResult r = launcher_->startWatched(
        kDesktopOpener, {url.toString(QUrl::FullyEncoded)}, receiver_.get(), [this, url](int status) {
            // prompter_ is read when the opener ends, not when it starts, so one set in between is
            // the one that speaks. With none set the failure stays silent.
            if (prompter_ && openerFoundNoProgram(status))
                prompter_->message(noBrowserText(url.toDisplayString()), QStringLiteral("Warning"),
                                   Icon::Exclamation);
        });
    // True means only that the program started; whether it found a browser is known later, in the
    // callback above.
    return r.started;
}

QString noBrowserText(const QString& address)
{
    return QStringLiteral("No web browser could be started. Open this address yourself:\n") + address;
}

QUrl linkUrl(const QString& address)
{
    const QString s = address.trimmed();
    if (s.isEmpty())
        return {};
    // A scheme is letters, digits, + - . after a letter, then a colon.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (scheme.match(s).hasMatch()) {
        // "www.example.org:8080/x" is a host with a port, not a scheme.
        static const QRegularExpression hostPort(QStringLiteral("^[A-Za-z0-9.-]+\\.[A-Za-z]{2,}:\\d+(/|$)"));
        if (!hostPort.match(s).hasMatch())
            return QUrl(s, QUrl::StrictMode);
    }
    return QUrl(QStringLiteral("http://") + s, QUrl::StrictMode);
}

namespace {

bool isWebPage(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

QString webPageRefusal(const QUrl& url)
{
    if (!url.isValid())
        return QStringLiteral("This is not a valid internet address");
    if (!isWebPage(url))
        return QStringLiteral(
                   "Only web pages (http, https) can be shown here.\nThis address was not opened: %1")
            .arg(url.toDisplayString().left(200));
    if (url.host().isEmpty())
        return QStringLiteral("This internet address has no web site in it");
    return {};
}

QString linkRefusal(const QUrl& url)
{
    // Invalid addresses go the same way as web pages, so both kinds get the wording and the host
    // rule of webPageRefusal.
    if (!url.isValid() || isWebPage(url))
        return webPageRefusal(url);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) {
        // For mailto the path holds the recipients, so "mailto:?subject=Hi" is refused here.
        if (url.path().trimmed().isEmpty())
            return QStringLiteral("This mail link has no address in it");
        return {};
    }
    return QStringLiteral("Only web pages (http, https) and mail addresses (mailto) can be opened.\n"
                          "This link was not opened: %1")
        .arg(url.toDisplayString().left(200));
}

QUrl safeMailto(const QUrl& url)
{
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0 || !url.hasQuery())
        return url;
    static const QStringList kept{QStringLiteral("subject"), QStringLiteral("body"), QStringLiteral("cc"),
                                  QStringLiteral("bcc")};
    const QUrlQuery query(url);
    // The query is rebuilt from the kept keys, so an unknown key is dropped by default:
    // "?subject=Hi&attach=/x" becomes "?subject=Hi". Keys are decoded, trimmed and lower-cased for
    // the comparison only; what is added keeps its written form.
    QUrlQuery safe;
    // Encoded both ways, so a value's own "&" or "=" stays inside it.
    for (const auto& [key, value] : query.queryItems(QUrl::FullyEncoded))
        if (kept.contains(QUrl::fromPercentEncoding(key.toUtf8()).trimmed().toLower()))
            safe.addQueryItem(key, value);
    QUrl out = url;
    // A null string removes the query altogether, where an empty one would leave a bare "?" at the
    // end.
    out.setQuery(safe.isEmpty() ? QString() : safe.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return out;
}

LinkResult openLink(LinkOpener& opener, const QUrl& given)
{
    // The query is trimmed before the check and the opening, so the URL judged, opened and
    // reported in r.url is the same one.
    const QUrl url = safeMailto(given);
    LinkResult r;
    r.url = url;
    r.error = linkRefusal(url);
    if (!r.error.isEmpty())
        return r;
    r.opened = opener.open(url);
    if (!r.opened)
        r.error = url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0
                      ? QStringLiteral("The link could not be opened: %1").arg(url.toDisplayString())
                      : noBrowserText(url.toDisplayString());
    return r;
}

LinkResult openLink(LinkOpener& opener, const QString& address)
{
    const QUrl url = linkUrl(address);
    // Handled here because an invalid QUrl can no longer show what was typed. The message quotes
    // the text itself, cut to 200 characters, and url stays empty.
    if (!url.isValid()) {
        LinkResult r;
        r.error =
            address.trimmed().isEmpty()
                ? QStringLiteral("There is no link to open")
                : QStringLiteral("This is not a valid internet address: %1").arg(address.trimmed().left(200));
        return r;
    }
    return openLink(opener, url);
}

} // namespace mb
