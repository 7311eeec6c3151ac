#pragma once

#include <QLabel>

namespace mb {

// A one-line label for a value of any length (a file name, a message): it
// asks for no more room than a few letters, shows what fits with "..." in
// place of the rest, and gives the whole text as its tooltip when it is cut.
// So a long value never widens the window that shows it.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as shown: whole, or cut to the label's width.
    QString shownText() const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

} // namespace mb
