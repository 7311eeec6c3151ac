#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QPushButton;
class QWidget;

namespace mb {

// The "from" and "to" month drop-downs (Fmthindx, Tmthindx) with their Clear
// button (ClearFLtimes). Each list holds no month, then the session's month
// names; choosing a month in one fills an empty other with it. The screen
// places the three widgets and hears every change through `changed`.
class MonthPair {
public:
    // Whether Clear counts as a change when both lists are already empty.
    enum class Clear { AlwaysChanges, ChangesWhenSet };

    MonthPair(QWidget* parent, const QStringList& months, Clear rule, std::function<void()> changed);

    QComboBox* from() const { return from_; }
    QComboBox* to() const { return to_; }
    QPushButton* clear() const { return clear_; }

private:
    void chosen(QComboBox* box, int row);
    void clearBoth();

    QComboBox* from_ = nullptr;
    QComboBox* to_ = nullptr;
    QPushButton* clear_ = nullptr;
    Clear rule_;
    std::function<void()> changed_;
};

// Fills a month list: no month, then `months`.
void fillMonths(QComboBox* box, const QStringList& months);

} // namespace mb
