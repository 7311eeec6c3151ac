#pragma once

#include <QPlainTextEdit>
#include <QUrl>

#include <functional>

namespace mb {

// The free-text box of the memo editor and the surfboard: tabs move the
// focus instead of being typed, and while links are live a click on a web or
// mail address opens it. Only http, https, www. and mailto addresses are ever
// recognised, so nothing else can be opened from the text.
class MemoText : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoText(QWidget* parent = nullptr);

    void setLinksLive(bool on);
    bool linksLive() const { return linksLive_; }

    // What a click on an address does; the default hands it to the desktop.
    void setLinkHandler(std::function<void(const QUrl&)> handler) { handler_ = std::move(handler); }

    // The address at a position of the text, invalid when there is none.
    QUrl addressAt(int position) const;

signals:
    void linkClicked(const QUrl& url);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QUrl addressUnder(const QPoint& viewportPos) const;

    std::function<void(const QUrl&)> handler_;
    bool linksLive_ = true;
    QPoint pressPos_;
};

// Opens an address on the desktop when it is a web page or a mail address.
bool openDesktopAddress(const QUrl& url);

} // namespace mb
