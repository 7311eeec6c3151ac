#pragma once

#include "plantdata/MatchLookup.h"
#include "platform/clock/Clock.h"

#include <QAbstractListModel>
#include <QListView>
#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace mb {

class MatchList;
class Screen;
class Session;

// OG2, where a page's typed look-ups search: "My data" (Option1) or the
// master database (Option2).
struct DataSourceChoice {
    QGroupBox* group = nullptr;
    QRadioButton* myData = nullptr;
    QRadioButton* masterData = nullptr;
};
DataSourceChoice makeDataSourceChoice(QWidget* parent);

// The boxes a page finds a plant to add by: its species box (TS), its
// cultivar box (TC) and where they search (OG2).
struct PlantFinderBoxes {
    QLineEdit* species = nullptr;
    QLineEdit* cultivar = nullptr;
    DataSourceChoice og2;

    // The master while it is chosen, open and attached; the user's data otherwise.
    MatchSource source(const Session& s) const;
    // The matches of what `box` (one of the two) holds, in `arx` under
    // `mode` and shown beside the box; `arx` hidden while the typed key is
    // too short.
    void showMatches(MatchList& arx, const QString& mode, QLineEdit* box, const Session& s,
                     CultivarForm form = CultivarForm::Gardens) const;
};
PlantFinderBoxes makePlantFinderBoxes(QWidget* parent);

// The rows as the list shows them (only the text).
class MatchRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit MatchRowsModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    const MatchRows& rows() const { return rows_; }
    void setRows(MatchRows rows);
    void append(const MatchRows& rows);

private:
    MatchRows rows_;
};

// A main window's one pop-up list `arx` for every type-ahead box: a box fills it
// with its rows and mode, places it beside itself and shows it. A click (or
// Enter) on a row is the pick; the page that owns the mode acts on it. The
// list takes the keyboard focus when the mouse enters it and hides itself
// when it loses the focus. While it shows, the box it stands beside keeps
// the keyboard: Enter there takes the chosen row, Tab and Escape close the
// list.
class MatchList : public QListView {
    Q_OBJECT
public:
    // `window` is the main window: the list stands over it, not on a page.
    // Later pages are read on `clock`.
    MatchList(QWidget* window, Clock& clock);

    // The window's list, made on first use (on the window's clock).
    static MatchList& of(Screen* window);
    static MatchList& of(QWidget* window, Clock& clock);

    // Rows read at a keystroke; the rest follow a page at a time while the
    // window is idle, so typing never waits for a long list.
    static constexpr int kFirstPage = 100;
    static constexpr int kLaterPage = 500;

    // ctrlInUse and ar as the last look-up left them (ar as far as it is read).
    const QString& mode() const { return mode_; }
    const MatchRows& rows() const { return model_->rows(); }
    // A look-up's outcome: the rows (sorted) for `mode`. Without rows the list hides.
    void setRows(const QString& mode, MatchRows rows);
    // The same for a look-up read a page at a time: the first page now.
    void setFeed(const QString& mode, std::unique_ptr<MatchFeed> feed);
    // True when every row of the last look-up is in the list.
    bool complete() const { return !feed_; }
    // Reads the rest of the rows now.
    void readAll();
    // Shows the list beside `box`: directly above it (below when `above` is
    // false), left-aligned with it, `width` by `height` pixels, first row chosen.
    void showAt(QWidget* box, bool above = true, int width = 300, int height = 170);
    // Picks row `row` (0-based) as a click on it does.
    void pick(int row);
    // The row chosen (0-based); -1 when none.
    int chosenRow() const;

signals:
    void picked(const QString& mode, int row);

protected:
    void enterEvent(QEnterEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void readMore();

    MatchRowsModel* model_;
    QString mode_;
    std::unique_ptr<MatchFeed> feed_;
    std::unique_ptr<Timer> more_;
    QPointer<QWidget> box_; // the box the list stands beside
};

} // namespace mb
