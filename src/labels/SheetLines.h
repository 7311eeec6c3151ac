#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace mb::db {
class Database;
}

// The lines of the label-sheet list: one for each plant line of the caller's
// list, each included or left out with its number of labels.
namespace mb::labels {

inline constexpr int kMostLabels = 1000;

struct SheetLine {
    QString text; // the caller's line
    qint64 plantno = 0;
    bool included = true;
    int quantity = 1;
};

// "  YES  " or "**NO** ", the quantity in four characters, " x ", the line.
QString sheetLineText(const SheetLine& line);

// Every line's labels, included or not.
qint64 totalLabels(const QVector<SheetLine>& lines);

// Gives the lines `rows` the quantity: 0 leaves them out, any other includes them.
void applyQuantity(QVector<SheetLine>& lines, const QVector<int>& rows, int quantity);

// A double-click: a left-out line comes in (with 1 label when it had none),
// an included one goes out.
void toggleIncluded(SheetLine& line);

// The labels the included lines print, in list order: each plant's stored
// label text as many times as its line says; a plant no longer in the
// plants table adds nothing. The texts are read a batch of plants at a time.
// `lineOf`, when given, gets the line each label comes from.
QStringList sheetLabels(const db::Database& db, const QVector<SheetLine>& lines,
                        QVector<int>* lineOf = nullptr);

// What is said before a sheet prints labels that come out wrong: how many of
// the `total` labels have no text, and the plants whose text is cut. Empty
// when there is nothing to say.
QString sheetWarning(int empty, int total, const QStringList& cutPlants);

} // namespace mb::labels
