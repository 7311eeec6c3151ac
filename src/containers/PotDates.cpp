/*
 * Walks a specimen's container rows in IN-date order, comparing each with the one before it and
 * with the new event date, and ends at the first rule broken with a verdict that carries its own
 * message. One overload first reads the rows from the database, while the other works on rows it
 * is given. acceptPotDates then turns the verdict into a go-ahead or a stop for the caller.
 */
#include "containers/PotDates.h"

#include <QStringBuilder>

namespace mb::containers {

namespace {

const QString kFix =
    QStringLiteral("Edit Events for this specimen in screen ZK100S26\nFix the events for this "
                   "Plant Specimen and try again");

QString dateText(const QDate& d, const QString& fmt)
{
    return d.isValid() ? d.toString(fmt) : QString();
}

} // namespace

PotDatesVerdict checkPotDates(const PotDatesInput& in)
{
    const QString head =
        QStringLiteral("Plant Name: ") % in.plname % QStringLiteral("\nSpecimen  : ") % in.gardref;
    auto line = [&](const events::HistoryRow& r) -> QString {
        return QStringLiteral("Event Date/Indate ") % dateText(r.in, in.dateFormat) %
               QStringLiteral("   Outdate: ") % dateText(r.out, in.dateFormat);
    };
    // The row of the filling being edited is exempt from checks 3 and 6, since its own dates are
    // what the edit is about. While adding, no row counts as own.
    auto own = [&](const events::HistoryRow& r) {
        return !in.adding && Filling{r.potcd, r.potno, r.fillno} == in.edited;
    };
    auto verdict = [](PotDatesVerdict::Outcome o, int check, const QString& title, const QString& text) {
        return PotDatesVerdict{o, check, title, text};
    };
    const QString warning = QStringLiteral("Warning");
    for (int i = 0; i < in.history.size(); ++i) {
        const events::HistoryRow& row = in.history[i];
        if (i > 0) {
            // An open row other than the edited filling has already ended the walk at check 6 on
            // its own turn. What is caught here is the edited filling still open although a later
            // row follows it. The test also has to come before the comparison below, which needs a
            // valid outdate.
            const events::HistoryRow& prev = in.history[i - 1];
            if (!prev.out.isValid())
                return verdict(PotDatesVerdict::Fatal, 1, warning,
                               QStringLiteral("Cannot continue\n1. Error in previous records\n") % head %
                                   QStringLiteral("\n\nAn Outdate is required for a previous event\n") %
                                   line(prev) % QLatin1Char('\n') % line(row) % QStringLiteral("\n\n") %
                                   kFix);
            // Leaving one container and entering the next on the same day passes, as only a later
            // outdate fails. This is the one finding the user may choose to go past.
            if (prev.out > row.in)
                return verdict(PotDatesVerdict::DateErrors, 2, warning,
                               QStringLiteral("2. Error in previous records\n") % head %
                                   QStringLiteral("\n\nA Previous OUTdate is later than the NEXT INdate\n") %
                                   line(prev) % QLatin1Char('\n') % line(row) % QStringLiteral("\n\n") %
                                   kFix);
        }
        // The indate counts as inside and the outdate does not. For a row from 1 May to 10 May, an
        // event on 1 May or 9 May fails and one on 10 May passes, so a specimen can be placed
        // again on the day it came out.
        if (row.out.isValid() && !own(row) && in.eventDate >= row.in && in.eventDate < row.out)
            return verdict(
                PotDatesVerdict::Fatal, 3, warning,
                QStringLiteral("Cannot continue\n3. Error with This event date\n") % head %
                    QStringLiteral("\n\nThis event date falls within the INdate and the OUTdate\nof a "
                                   "previous POT record\n\nTHIS event date: ") %
                    dateText(in.eventDate, in.dateFormat) % QStringLiteral("\n\nPREVIOUS Pot record\n") %
                    line(row) % QStringLiteral("\n\nTIPS:\na) Change THIS Event Date\n\nOR\n\nb) ") % kFix);
        // Check 3 cannot catch such a row, as no date lies both on or after its indate and before
        // its earlier outdate. The edited filling's own row is tested here too.
        if (row.out.isValid() && row.out < row.in)
            return verdict(PotDatesVerdict::Fatal, 4, QStringLiteral("Cannot Save Changes"),
                           QStringLiteral("Cannot continue\n4. ERROR In another record\n") % head %
                               QStringLiteral("\n\nDate OUT cannot be less that date IN\n") % line(row) %
                               QStringLiteral("\n\nRecommendation:\n") % kFix);
        if (!row.out.isValid() && (in.adding || !own(row)))
            return verdict(PotDatesVerdict::Fatal, 6, warning,
                           QStringLiteral("Cannot continue\n6. Error in a previous record\n") % head %
                               QStringLiteral("\n\nAn Outdate is required for a previous event\n") %
                               line(row) % QStringLiteral("\n\n") % kFix);
    }
    // A default verdict is Passed with check 0, which is also the result for a specimen without
    // container rows.
    return {};
}

PotDatesVerdict checkPotDates(const db::Database& db, bool adding, qint64 plantno, qint64 specimenno,
                              const Filling& edited, const QDate& eventDate, const QString& gardref,
                              const QString& plname, const QString& dateFormat)
{
    // The values are matched to the fields of PotDatesInput by position. gardref, plname and
    // dateFormat share a type, so a changed field order would still compile and mix up the
    // messages.
    return checkPotDates(PotDatesInput{adding, events::containerHistory(db, plantno, specimenno), edited,
                                       eventDate, gardref, plname, dateFormat});
}

bool acceptPotDates(const PotDatesVerdict& v, Prompter& prompter)
{
    if (v.outcome == PotDatesVerdict::Passed)
        return true;
    // The finding itself is shown for both kinds of failure. A fatal one ends there, and date
    // errors go on to the question, where only Yes lets the caller continue.
    prompter.message(v.text, v.title, Icon::Question);
    if (v.fatal())
        return false;
    return prompter.ask(QStringLiteral("Date errors were detected\n\nHowever the errors do not affect this "
                                       "operation\nas you can fix the errors afterwards\n\nDo you wish to "
                                       "continue anyway?"),
                        QStringLiteral("Confirmation required"), Icon::Stop, Buttons::YesNo,
                        Answer::No) == Answer::Yes;
}

} // namespace mb::containers
