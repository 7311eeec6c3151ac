#pragma once

#include <QDialog>

class QTextBrowser;

namespace mb {

class LinkOpener;

// ZK000S00: shown after an error that ends the program. It takes no part in
// the screen protocol: no window memory, no captions, no open-forms row.
class ShutdownScreen : public QDialog {
    Q_OBJECT
public:
    // `mesage` is the session's; followed links go to `links` (the program's
    // opener, which must outlive the screen); without one they are not followed.
    explicit ShutdownScreen(const QString& mesage = {}, LinkOpener* links = nullptr,
                            QWidget* parent = nullptr);

    static inline const QString kCaption = QStringLiteral("System shutdown screen  -  ZK000S00");

private:
    QTextBrowser* mesage_;
    LinkOpener* links_;
};

} // namespace mb
