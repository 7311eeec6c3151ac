#pragma once

#include "mainwindow/ListLines.h"
#include "mainwindow/WindowState.h"
#include "platform/clock/Clock.h"

#include <QAbstractItemView>
#include <QString>

#include <memory>
#include <optional>

namespace mb {

class ListLinesModel;

// The list of a page's plant lines (mypltsx, GPLTSx, SPREx): a view over the
// window state's lines of one kind that shows them again whenever they
// change, with the selection and the specimen lines every list page shares.
// A click, a double click and a right click come as the view's own signals
// (clicked, doubleClicked, customContextMenuRequested).
//
// Every line has one height, so showing, resetting and scrolling the list
// cost the same for a thousand lines or a million: nothing is laid out per
// line, and only the lines on screen are asked for.
class PlantLinesView : public QAbstractItemView {
    Q_OBJECT
public:
    PlantLinesView(mainwindow::WindowState& state, mainwindow::ListKind kind, const QString& name,
                   QWidget* parent = nullptr);

    ~PlantLinesView() override;

    mainwindow::LinesView lines() const;
    // A streamed list's order is read on in idle moments on `clock` after each
    // fill, so the list is complete soon without holding the window up.
    void readOrderWhenIdle(Clock& clock);

    int selectedRow() const; // 0-based; -1 none
    // Selects `row` and scrolls to it; a row outside the list clears the choice.
    void selectRow(int row);
    // The selected line; nothing when none is selected.
    std::optional<mainwindow::ListPick> selectedLine() const;
    // Shows the lines again (the choice is cleared).
    void reload();

    // The specimen lines of the plant line at `row` put under it in place of
    // the ones shown before, and that plant line chosen; its row.
    int showSpecimens(int row);
    // The same with lines made elsewhere (the Sprees page's).
    int putUnder(int row, const mainwindow::ListLines& specimenLines);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void reset() override;
    void doItemsLayout() override;
    void keyboardSearch(const QString& search) override;

signals:
    // A streamed list's count of lines changed as it was read.
    void recounted();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;

private:
    void orderMore();
    void measureLines();
    void armOrdering();
    // Notes the streamed list's lines the model was told of.
    void noteShown();
    // Tells the model of the lines a streamed list read since, keeping the
    // choice (row and line before the read).
    void showRead(int row, const std::optional<mainwindow::ListPick>& pick);
    int rowCount() const;
    bool perItem() const { return verticalScrollMode() == ScrollPerItem; }
    // The rows that fit wholly in the viewport (at least one).
    int rowsPerPage() const;
    // The first row at or below content position `y`, unclamped.
    int rowAtY(int y) const;

    mainwindow::WindowState& state_;
    std::unique_ptr<Timer> ordering_;
    mainwindow::ListKind kind_;
    ListLinesModel* model_ = nullptr;
    int rowHeight_ = 1;
    int lineWidth_ = 0;
    // The streamed list as the model was last told of it: its header lines,
    // and whether every line counted then stood for good.
    int shownHead_ = 0;
    bool shownSettled_ = true;
    int shownSourceRows_ = -1;
};

} // namespace mb
