#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// A photo's description made ready for its page: the stored text shown as
// text (its own markup too), a line break where it has a carriage return or
// a literal <BR>, its "<LINK...>" references replaced by the project's
// named links, and the links every description carries around it.
namespace mb::webprojects {

struct NamedLink {
    QString name;    // link text
    QString address; // web address
};

struct EveryLink {
    QString prefix; // put before the link, with a blank, when not empty
    QString name;
    QString address;
    bool before = false; // before every description
    bool after = false;  // after every description
};

// A reference's link, or nullptr when the project has none.
using LinkLookup = std::function<const NamedLink*(const QString& reference)>;

// The longest reference that can be found: the stored field holds it with three blanks after it.
inline constexpr int kLongestReference = 37;

// `dateText` empty: no date line. Addresses a page must not carry leave their
// link's text alone and are added to `refused`.
QString descriptionHtml(const QString& stored, const QString& dateText, const LinkLookup& lookup,
                        const QVector<EveryLink>& every, QStringList* refused = nullptr);

// Stored text as page text: escaped, carriage returns and literal <BR>s as line breaks.
QString textWithBreaks(const QString& text);

} // namespace mb::webprojects
