#pragma once

#include <QObject>

class QComboBox;
class QGridLayout;
class QPushButton;
class QWidget;

namespace mb {
class Screen;

// The photo-set and talk-set lists of a photo screen, each with its Details
// button, over the session's picset and tlkset (row 1 "Undefined", 0).
class PhotoSetPickers : public QObject {
    Q_OBJECT
public:
    // `details`: the Details buttons open the set's notes; off, they stay disabled.
    PhotoSetPickers(Screen& host, QWidget* parent, bool details);

    // Label, list and button of each kind on rows `row` and `row + 1`.
    void place(QGridLayout* grid, int row, int column);

    // The first rows of these numbers, else "Undefined".
    void choose(qint64 photosetno, qint64 talksetno);
    qint64 photoSet() const;
    qint64 talkSet() const;

signals:
    void changed();

private:
    void details(bool photoSet);

    Screen& host_;
    QComboBox *picSet_ = nullptr, *talkSet_ = nullptr;
    QPushButton *picDets_ = nullptr, *talkDets_ = nullptr;
};

} // namespace mb
