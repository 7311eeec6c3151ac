#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The page of one photo of a generated site, as a pure function of its
// values. Every stored or setting text is escaped where it goes, every text
// attribute value is quoted, and an address goes into a link only when it is
// http, https, mailto or a file inside the site; other addresses leave the
// link's text alone. The page is ISO-8859-1: a character outside it is
// written as a numeric character reference.
namespace mb::webprojects {

inline constexpr int kBodyWidth = 1200;
inline constexpr int kPhotoWidth = 850;
inline constexpr int kCopyLimit = 850;
inline constexpr int kThumbLimit = 100;
inline const QString kIndexPage = QStringLiteral("index.html");
inline const QString kVideoTile = QStringLiteral("PlayVideo-TN.gif");

// Text for an element's content or a quoted attribute value.
QString escapeHtml(const QString& text);
// One of our own file names as a relative address: percent-encoded.
QString fileAddress(const QString& fileName);

// What an address may become in a page: the address to write (escaped by
// the caller), or nothing when the link must leave its text alone.
struct SafeAddress {
    bool allowed = false;
    QString href; // encoded, ready to be escaped into an attribute
};
// http, https and mailto (a bare "www." read as http, as the links layer
// reads it); or a relative address of a file inside the site folder. An
// empty address is allowed as an empty link.
SafeAddress safeAddress(const QString& address);

// "<A HREF="address" target= "_blank">text</A>", or the text alone when the
// address is not allowed (then `refused` is set when given).
QString linkElement(const QString& address, const QString& text, bool* refused = nullptr);

struct GridCell {
    QString pageFile; // the photo's page
    qint64 seq = 0;   // its place on the page
    int height = 0;   // the thumbnail as shown
    int width = 0;
    QString thumbFile; // the thumbnail, or the video tile
};
// The thumbnail grid of one site page: rows of three.
QString thumbnailGrid(const QVector<GridCell>& cells);

struct PageValues {
    QString projectTitle;
    QString siteUrl, siteText; // the main-website link
    QString goUrl, goText;     // the go-after link
    QString prefix;
    QString pageTitle;
    bool noPageRow = false; // the page has no row: the heading's blank title
    qint64 pageNo = 0;      // wsPageNo
    int place = 1;          // the site page's place
    int count = 1;          // site pages
    qint64 photoNo = 0;     // wsPicno
    QString photoTitle;     // plain text
    QString description;    // already prepared HTML (see descriptionHtml)
    QString bigFile;        // the web-sized copy or the video copy
    int copyHeight = 0;
    int copyWidth = 0;
    bool video = false;
    QString prevFile, nextFile;
    bool first = false, last = false;
    QString prevPageFile, nextPageFile;
    QString plantTitlePrefix, plantDescPrefix; // plain text
    QString grid;                              // from thumbnailGrid
    bool bonsai = false;                       // the edition named in the credit
    QString bannerUrl, creditUrl, generator;
};

// The whole page, encoded.
QByteArray composePage(const PageValues& v);
// Characters outside ISO-8859-1 as numeric character references; C0 and C1
// controls but tab and line feed left out.
QByteArray encodeLatin1(const QString& html);

} // namespace mb::webprojects
