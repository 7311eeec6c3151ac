#pragma once

#include "events/EventsReport.h"
#include "events/screens/EventsReportContract.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace mb {
class DateBox;
}

namespace mb::events {

// ZK629S02 "Specimen Events Report": the specimens of the listed plants, to
// include or exclude, printed with their events and tasks to do.
class EventsReportScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(EventsReportContract::name);

    EventsReportScreen(ScreenContext& context, const EventsReportContract::Args& args,
                       QWidget* parent = nullptr);
    ~EventsReportScreen() override;
    static ScreenFactory factory();

    const QVector<ReportRow>& rows() const { return rows_; }

protected:
    void done(int r) override;

private:
    void fillShown();
    QVector<int> selectedRows() const;
    int currentRow() const;
    void print();
    void photos();
    void showMainPhoto();
    ReportOptions options() const;

    qint64 grno_ = 0; // the caller's place, where the photo manager starts
    qint64 gnareacd_ = 0;
    QVector<ReportRow> rows_;
    QVector<int> shown_;
    QListWidget* list_ = nullptr;
    QRadioButton* viewAll_ = nullptr;
    QRadioButton* viewIncluded_ = nullptr;
    QCheckBox* allEvents_ = nullptr;
    DateBox* cutoff_ = nullptr;
    QDate cutoffKept_; // the last whole date of the box
    QLabel* cutoffLabel_ = nullptr;
    QCheckBox* showTasks_ = nullptr;
    QCheckBox* newLine_ = nullptr;
    QCheckBox* preview_ = nullptr;
    QObject* helpDrop_ = nullptr;
};

} // namespace mb::events
