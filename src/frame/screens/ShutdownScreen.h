#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QTextBrowser;

namespace mb {

// ZK000S00: shown after an error that ends the program. It takes no part in
// the screen protocol: no window memory, no captions, no open-forms row.
class ShutdownScreen : public QDialog {
    Q_OBJECT
public:
    // What a followed link does (the program passes its link opener, which
    // opens web and mail addresses only); without one links are not followed.
    using LinkHandler = std::function<void(const QUrl&)>;

    explicit ShutdownScreen(const QString& mesage = {}, LinkHandler links = {}, QWidget* parent = nullptr);

    static inline const QString kCaption = QStringLiteral("System shutdown screen  -  ZK000S00");

private:
    QTextBrowser* mesage_;
    LinkHandler links_;
};

} // namespace mb
