/*
 * Couples the form's controls with the data they edit: the specimen, the event, and lists of event
 * codes, containers and earlier stays, held as members of one screen object. adding_ settles how
 * event_ is to be read, and doingInit_ is already set when the constructor body starts. The
 * controls are plain pointers that start out null, so a method that uses one depends on the
 * controls having been built first.
 */
#pragma once

#include "events/EventWrite.h"
#include "events/PotUsage.h"
#include "events/screens/ContainerPhoto.h"
#include "events/screens/SpecimenEventsContract.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"

// Forward declarations are enough here because the controls are held as pointers; photo_ is held
// by value, so its full header is included.
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace mb {
class DateBox;
}

namespace mb::events {

// ZK100S26 "Working with an Event": records a done event of a specimen, or
// changes or deletes one; an event with a container also records the item
// and fill the specimen went into, checked for a clean date sequence.
class SpecimenEventsScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SpecimenEventsContract::name);

    SpecimenEventsScreen(ScreenContext& context, std::shared_ptr<const photostore::PhotoFinder> finder,
                         const SpecimenEventsContract::Args& args, QWidget* parent = nullptr);
    ~SpecimenEventsScreen() override;
    static ScreenFactory factory(const ProgramServices& services);

private:
    void buildControls();
    void codeChanged();
    void setUpContainerPart();
    void containerChosen();
    void clearContainer();
    void showLast(const QString& label, const HistoryRow& row);
    int chosenRow() const;
    const EventCode* chosenCode() const;
    bool containerShown() const;
    bool outDate(QDate* out);
    DateCheckInput dateInput(const QDate& date, const QDate& out) const;
    void changed();
    void add();
    void save();
    void remove();
    void findFree();
    void emptyMulti();

    std::optional<EventSpecimen> specimen_;
    // Test adding_ before reading this: a value held here while adding_ is true is the open
    // placing, not an event to be changed.
    std::optional<StoredEvent> event_; // changing: the event; adding: the open placing
    bool adding_ = true;
    bool multi_ = false;
    bool doingInit_ = true;
    bool logpots_ = true;
    QString plname_;
    QVector<EventCode> codes_;
    QVector<ContainerChoice> pots_;
    QVector<HistoryRow> history_;
    // A copy, not a pointer into history_: refilling that list leaves this value intact, but also
    // out of date until it is set again.
    std::optional<HistoryRow> last_; // the stay the event follows (curPotRecno)
    int contents_ = 0;
    QVector<PotMove> moves_;
    int potsAvailable_ = 0;

    ContainerPhoto photo_;
    QLineEdit* mode_ = nullptr;
    QComboBox* codeList_ = nullptr;
    QLineEdit* todo_ = nullptr;
    DateBox* date_ = nullptr;
    QPlainTextEdit* remarks_ = nullptr;
    QLabel* taskMsg_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* delete_ = nullptr;
    QWidget* multiPart_ = nullptr;
    QLabel* potsMsg_ = nullptr;
    QWidget* potPart_ = nullptr;
    QComboBox* potList_ = nullptr;
    QPushButton* clearPot_ = nullptr;
    QLineEdit* potno_ = nullptr;
    QLineEdit* fillno_ = nullptr;
    QLineEdit* fillde_ = nullptr;
    DateBox* out_ = nullptr;
    QLineEdit* oPotde_ = nullptr;
    QLabel* lblOpotDe_ = nullptr;
    QLineEdit* in1_ = nullptr;
    QLineEdit* out1_ = nullptr;
    QLabel* contentsLine_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QWidget* counts_ = nullptr;
    QLineEdit* potsReqd_ = nullptr;
    QLineEdit* emptyPots_ = nullptr;
    QLabel* enough_ = nullptr;
    QObject* helpDrop_ = nullptr;
};

} // namespace mb::events
