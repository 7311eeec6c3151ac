#pragma once

#include "frame/Session.h"
#include "photostore/GardenPictures.h"
#include "photostore/PhotoPickers.h"

#include <QDate>
#include <QWidget>

#include <functional>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace mb {
class DateBox;
class Screen;

// The photographer, location and date controls of the photo linking
// screens, with the one match list their look-up boxes share with the
// host's own. The host says which members it carries; it stores what the
// pickers hold in its own Link or Add.
struct PhotoPickerOptions {
    bool photographerInserts = true;
    QString insertBeginning = QStringLiteral("cmdInsPTGR1");
    QString insertBottom = QStringLiteral("cmdInsPTGR2");
    bool dateInserts = true;
    bool locationInserts = true;
    // The location's list, look-up and buttons; off, the box has none.
    bool location = true;
    // A choice in the location list takes its text and garden; off, it does nothing.
    bool locationChoice = true;
    // The mouse leaving a look-up box moves the focus into the match list.
    bool leaveMovesFocus = true;
    // The edit, new and date-text buttons carry the words "Edit" and "New";
    // off, their short picture captions.
    bool wordButtons = false;
};

class PhotoPickersBox : public QWidget {
    Q_OBJECT
public:
    PhotoPickersBox(Screen& host, const PhotoPickerOptions& options, QWidget* parent);

    // The box the inserts and undo change: the host's description.
    void setDescription(QPlainTextEdit* box);
    QString storedDescription() const;
    void setStoredDescription(const QString& stored);

    // The start: the user's date text read, both lists built and the rows of
    // these numbers chosen (0 none), the location's choice run.
    void start(qint64 picowner, qint64 locationNo);
    // Chooses the first rows of these numbers, after choosing nothing.
    void preselect(qint64 picowner, qint64 locationNo);
    // Chooses a number's row in one list only when it is above 0.
    void preselectPhotographer(qint64 picowner);
    void preselectLocation(qint64 locationNo, bool runChoice = true);
    // A picked file shown: a recorded photo chooses its own photographer and
    // location, or none; a file not yet recorded keeps a list as it stands
    // where its number is 0.
    void preselectShown(bool recorded, qint64 picowner, qint64 locationNo);

    // Chosen rows from 0, -1 none; numbers 0 for none or the placeholder.
    int photographerRow() const;
    int locationRow() const;
    bool photographerChosen() const { return photographerRow() >= 0; }
    bool locationChosen() const { return locationRow() >= 0; }
    qint64 photographerNumber() const;
    qint64 locationNumber() const;
    // The garden of the location last chosen in its list (0 none).
    qint64 locationGarden() const { return locatGrno_; }
    const QString& locationText() const { return locnText_; }
    const QString& takenText() const { return takenText_; }

    // What a Link stores of the pickers: the date, and the numbers of the
    // rows chosen (nothing for a list with no row chosen).
    void fillRequest(photostore::LinkRequest& r) const;

    // The date taken; an invalid date shows the box empty. A date typed that
    // is no date is refused, with its message, by dateChecked().
    QDate date() const;
    void setDate(const QDate& date);
    bool dateChecked();
    DateBox* dateBox() const { return picdate_; }

    QGridLayout* grid() const { return grid_; }

    // The shared match list: shown under `box` (above it when there is no
    // room below) with `width`; `picked` hears the row chosen, from 0.
    // `more`, when given, gives the next rows as the list is scrolled to its
    // end (nothing once there are no more).
    void showMatches(QWidget* box, const QStringList& texts, int width, std::function<void(int)> picked,
                     std::function<QStringList()> more = {});
    void hideMatches();
    QListWidget* matchList() const { return arx_; }
    // A look-up box of the host's own that shares the match list: the mouse
    // entering it gives it the focus, and leaving it while the list shows
    // moves the focus into the list.
    void followPointer(QWidget* box);

    // Reads the user's date text again (after ZK100S83).
    void readTakenText();

signals:
    void photographerPicked();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QVector<QObject*> hostBoxes_;
    void build();
    void fillLists();
    void lookUp(bool photographer);
    void edit(bool photographer, bool adding);
    void chooseLocation(int row);
    void insertPerson(bool photographer, photostore::InsertAt at);
    void insertDate(photostore::InsertAt at);
    void undo();
    void setUndoVisible(int kind);
    void picked();
    void readMore();

    Screen& host_;
    PhotoPickerOptions options_;
    PickList photogs_, locns_;
    QString takenText_, locnText_;
    qint64 locatGrno_ = 0;
    photostore::DescriptionUndo undo_;
    std::function<void(int)> onPick_;
    std::function<QStringList()> more_;

    QGridLayout* grid_ = nullptr;
    QComboBox *photogsx_ = nullptr, *locnsx_ = nullptr;
    QLineEdit *lokupTxt_ = nullptr, *lokupLoc_ = nullptr;
    DateBox* picdate_ = nullptr;
    QPushButton *undo1_ = nullptr, *undo2_ = nullptr, *undo3_ = nullptr;
    QPushButton *insLocn1_ = nullptr, *insLocn2_ = nullptr;
    QTextEdit* location_ = nullptr;
    QListWidget* arx_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
};

} // namespace mb
