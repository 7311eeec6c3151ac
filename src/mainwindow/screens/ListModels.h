#pragma once

#include "mainwindow/ListLines.h"

#include <QAbstractListModel>
#include <QSize>

#include <functional>

class QAbstractItemView;

namespace mb {

// The lines of a main-window list (myPLTS, gPLTS) as a model over the lines
// the window keeps: the view asks only for the rows it draws, so a list of
// every plant costs no widget per line, and a streamed list makes only the
// lines drawn. The owner calls reload() after it changed the lines.
class ListLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { PlantnoRole = Qt::UserRole + 1, RefRole, QtyRole, OrderRowRole };
    // How far a search by typing looks on from the current line of a streamed
    // list: every line of a long list would be made for a key that matches none.
    static constexpr int kStreamedSearchRows = 2048;

    ListLinesModel(std::function<mainwindow::LinesView()> lines, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith |
                                                                Qt::MatchWrap)) const override;

    void reload();
    // Lines came at `row` (their lines now there), or lines first .. last changed.
    void insertLines(int row, int count);
    void linesChanged(int first, int last);
    // The size every line of a streamed list is drawn at, as the view measured
    // it on the first lines: measuring any other would make lines not shown.
    void setStreamedLineSize(QSize size) { lineSize_ = size; }

private:
    std::function<mainwindow::LinesView()> lines_;
    int rows_ = 0; // the count at the last reload
    QSize lineSize_;
};

// The row source of a drop-down list (gr, area, YERS): a count and the text
// of a row, read from wherever the list lives, so the session's pick lists
// are shown without copies.
class TextRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    TextRowsModel(std::function<int()> count, std::function<QString(int row)> text,
                  QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void reload();

private:
    std::function<int()> count_;
    std::function<QString(int)> text_;
    int rows_ = 0; // the count at the last reload: the view is told of no other
};

// The selected row of a list view; -1 when no row is selected.
int selectedListRow(const QAbstractItemView& view);
// Selects `row` and scrolls to it; a row outside the model clears the selection.
void selectListRow(QAbstractItemView& view, int row);

} // namespace mb
