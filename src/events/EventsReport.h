#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>

namespace mb {
class Session;
struct Report;
} // namespace mb

// The specimen events report: one entry per specimen of the listed plants,
// with its line, the done events of it and of the specimens it was split
// from, and its tasks to do; the user excludes lines before printing.
namespace mb::events {

// The four remembered options, per user.
struct ReportOptions {
    bool allEvents = true;
    bool showTasks = true;
    bool onNewLine = true;
    QDate cutoff; // "Events from this date"
};
// getsettings: the user's row, made with the defaults when missing and the
// database can be written; the defaults otherwise.
ReportOptions loadReportOptions(const Session& s);
// savesettings: into the user's row when it exists and the database can be written.
void saveReportOptions(const Session& s, const ReportOptions& o);

// A line of the list (allplts): a plant line, then its specimens.
struct ReportRow {
    QString text;
    qint64 plantno = 0;
    qint64 specimenno = 0; // 0 on a plant line
    qint64 sprecno = 0;    // the specimen's record; initno on a plant line
    QString plname;
    QString spLineText;
    QChar mark = QLatin1Char('I'); // I included, X excluded, B (plant lines) some of each
    bool plantLine() const { return specimenno == 0; }
};
// fillallplts over the plants in the caller's order; plants without live
// specimens give no line.
QVector<ReportRow> reportRows(const Session& s, const QVector<qint64>& plants);

enum class ReportView { All, IncludedOnly, ExcludedOnly };
// The rows the view shows (B rows show in every view); empty: the placeholder "None".
QVector<int> shownRows(const QVector<ReportRow>& rows, ReportView view);
// A shown line: seven blanks, or "*EXCL* " when excluded, then the text.
QString shownText(const ReportRow& row);
// Excl/Incl and Invert: I becomes X, anything else I; then the plant lines follow.
void toggleMarks(QVector<ReportRow>& rows, const QVector<int>& which);
// xibplants: each plant line I when all its specimens are, X when none is, else B.
void recomputePlantMarks(QVector<ReportRow>& rows);

// One entry per included specimen line, in list order; `progress` may stop the work (nothing then).
using EntryProgress = std::function<bool(int done, int total)>;
QVector<QString> reportEntries(const Session& s, const QVector<ReportRow>& rows, const ReportOptions& o,
                               const EntryProgress& progress = {});
// The rows for layout ZK029R01.
Report eventsReport(const QVector<QString>& entries);

// "Show MAIN Photo": the plant's photo marked main, or its first photo, marked
// main now when none is and the database can be written.
struct MainPhoto {
    bool plantMissing = false;
    bool noPhotos = false;
    bool markedFirst = false; // none was marked: the first is the one
    bool photoMissing = false;
    bool legacy = false; // a picture of the old embedded kind
    qint64 picno = 0;
};
MainPhoto mainPhoto(const Session& s, qint64 plantno);

} // namespace mb::events
