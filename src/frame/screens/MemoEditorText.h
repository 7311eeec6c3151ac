#pragma once

#include "platform/links/Links.h"

#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QUrl>
#include <QVector>

#include <utility>

namespace mb {

// The free-text box of the memo editor and the surfboard: tabs move the
// focus instead of being typed, and while links are live a click on a web or
// mail address opens it through the links layer, which opens web pages and
// mail addresses only.
class MemoText : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoText(QWidget* parent = nullptr);

    void setLinksLive(bool on);
    bool linksLive() const { return linksLive_; }

    // Where a clicked address goes; the default is the desktop. The opener
    // must outlive the box.
    void setLinkOpener(LinkOpener& opener) { links_ = &opener; }

    // The address at a position of the text, invalid when there is none.
    QUrl addressAt(int position) const;
    // Where the addresses of one line of text stand (start, length), those a
    // click would open.
    static QVector<std::pair<int, int>> addressesIn(const QString& line);

signals:
    void linkClicked(const QUrl& url);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

    QUrl addressUnder(const QPoint& viewportPos) const;
    LinkOpener& linkOpener() const { return *links_; }

private:
    DesktopLinkOpener desktop_;
    LinkOpener* links_ = &desktop_;
    bool linksLive_ = true;
    QPoint pressPos_;
};

// Underlines in a document the addresses a box would open, in the given
// colour, while shown; the text itself is untouched, so this is no edit.
class AddressLook : public QSyntaxHighlighter {
public:
    AddressLook(QTextDocument* doc, const QColor& colour);
    void setShown(bool on);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat format_;
    bool shown_ = true;
};

} // namespace mb
