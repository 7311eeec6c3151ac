#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}

// A gardener's own seasons and the calendar years of the garden photos. The
// seasons come from the month and day of the gardener's spring date, each
// three months long; a photo without a date is in no season and no year.
namespace mb::gardenphotos {

struct SeasonBound {
    QString name;
    int startKey = 0; // month index (1 to 24) * 100 + day
    int endKey = 0;   // day 31 stands for the month's last day
    bool spans = false;
    int startMonth = 1;
    int nextStartMonth = 1;
    QString index;   // "4" Spring to "1" Winter
    QString rectype; // SPR, SUM, AUT, WIN
};

// Spring, Summer, Autumn, Winter.
QVector<SeasonBound> seasonBounds(int springMonth, int springDay);

// The season line a photo date falls into, with its period.
struct SeasonLine {
    QString line; // "Spring 2015", "Winter 2014-2015", or the year "2015"
    int year = 0; // the season year
    QString index;
    QDate first, last;
    QString rectype; // SPR, SUM, AUT, WIN or CAL
};

// A start day the month lacks (a 31st in June, 29 February of a common year)
// is that month's last day; a season ends the day before the next begins.
SeasonLine seasonOf(const QVector<SeasonBound>& bounds, int springDay, const QDate& date);
SeasonLine calendarYearOf(const QDate& date);

// The season or year rows of one gardener, newest year first and, in a
// year, Spring to Winter; with the count of dated photo links in each, and
// (seasons only) per garden area.
struct SeasonCount {
    SeasonLine season;
    int count = 0;
};
struct SeasonTable {
    QVector<SeasonCount> rows;
    QHash<qint64, QHash<QString, int>> perArea; // gnareacd -> line -> links
};
SeasonTable buildSeasons(const db::Database& db, qint64 grno, const QDate& springDate);
SeasonTable buildYears(const db::Database& db, qint64 grno);

enum class SeasonView { AllPhotos = 1, CalendarYears, SeasonYears, Seasons };

// One row of the season list; row 1 is always "ALL Photos".
struct SeasonListRow {
    QString text;
    int year = 0;
    QDate from, to;
    QString kind; // "", CAL, SEA, SPR, SUM, AUT, WIN
    QString line; // the season line of a season row
    bool operator==(const SeasonListRow&) const = default;
};
SeasonListRow allPhotosRow();
// The list of a view; `springField` the date in the spring date box (its
// day and month give the season-year rows' periods).
QVector<SeasonListRow> seasonList(const SeasonTable& table, SeasonView view, const QDate& springField);
// In the Seasons view each season row shows the links of the listed areas in
// square brackets.
void showAreaCounts(QVector<SeasonListRow>& rows, const SeasonTable& table, const QVector<qint64>& areas);

// The season line as the list shows it: 16 characters.
QString paddedLine(const QString& line);

// Moving in the list (rows from 1). `to` 0 with the notice to show.
struct SeasonMove {
    int to = 0;
    QString notice;
};
SeasonMove nextRow(const QVector<SeasonListRow>& rows, int current);
SeasonMove prevRow(const QVector<SeasonListRow>& rows, int current);
SeasonMove nextYear(const QVector<SeasonListRow>& rows, int current);
SeasonMove prevYear(const QVector<SeasonListRow>& rows, int current);
// "Go": the year's first row; the message when refused.
SeasonMove goToYear(const QVector<SeasonListRow>& rows, int year, const QDate& today);

// The statement both builds read: a gardener's links with their photo dates.
QString datedLinksSelect();

// The message when the spring date box is empty.
QString springDateRequired();

} // namespace mb::gardenphotos
