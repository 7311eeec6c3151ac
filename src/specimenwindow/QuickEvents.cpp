/*
 * Records a done event on one specimen together with the changes its code brings, and can mark an
 * event row deleted again. applyEvent checks the line, the code and the database, reads the
 * specimen and its container afresh, asks its questions, writes in one transaction and then
 * reports. The codes "*", "$" and "/" leave that path early: their event is parked in the settings
 * record kPendingEventKey, and clearPendingEvent later lowers its flag. undoEvent works from a
 * spevents row number, such as the one applyEvent gives in eventRecno.
 */
#include "specimenwindow/QuickEvents.h"

#include "containers/PotDates.h"
#include "frame/ReadOnly.h"
#include "plantdata/PlantNames.h"
#include "plantdata/Settings.h"
#include "plantdata/Tasks.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QStringBuilder>

namespace mb::specimenwindow {

namespace {

const QString kPound = QString(QChar(0xa3));

// The specimen as it stood before the write. applyEvent takes its decisions, its quantity and its
// message texts from this copy and does not read the row again.
struct SpecimenRow {
    qint64 recno = 0;
    qint64 plantno = 0;
    qint64 specimenno = 0;
    qint64 grno = 0;
    qint64 gnareacd = 0;
    qint64 qty = 0;
    QString gardref;
    // Invalid when the column is empty or holds no ISO date, which applyEvent takes as "not
    // planted yet".
    QDate planted;
};

std::optional<SpecimenRow> specimenRow(const db::Database& db, qint64 recno)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT plantno, specimenno, grno, gnareacd, smnsqty, gardref, "
                                  "planteddt FROM specimen WHERE recno = ?"));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    return SpecimenRow{
        recno,         st.integer(0), st.integer(1), st.integer(2),
        st.integer(3), st.integer(4), st.text(5),    QDate::fromString(st.text(6), Qt::ISODate)};
}

// A name that is empty or only spaces gives the caller's own `missing` text, so the messages
// always have something to show.
QString plantName(const Session& s, qint64 plantno, bool group, const QString& missing)
{
    plantdata::NameSwitches sw;
    sw.colour = true;
    sw.full = true;
    sw.group = group;
    const QString name = plantdata::getPlname(s.data(), plantno, sw, plantdata::NamePreferences::from(s),
                                              plantdata::SubspeciesTypes::load(s.data()));
    return name.trimmed().isEmpty() ? missing : name.trimmed();
}

// Works from its arguments alone, so it can be called before the write. The year shown is that of
// the died date: 5 March 2024 gives "Show to Year" 2024, the same value applyEvent writes to
// showto.
QString deadMessage(const QString& name, const SpecimenRow& sp, const QDate& date, bool notGerminated,
                    const QString& fmt)
{
    return QStringLiteral("Plant Name: ") % name % QStringLiteral("\nSpecimen  : ") % sp.gardref %
           QStringLiteral("\n\nSpecimen Profile updated:\n") %
           (notGerminated ? QStringLiteral("Recorded as \"Did NOT germinate (seed)\"\n") : QString()) %
           QStringLiteral("Recorded as Perished (dead)\nDied Date has been set to: ") % date.toString(fmt) %
           QStringLiteral("\nShow to Year has been set to: ") % QString::number(date.year()) %
           QStringLiteral(
               "\n\nWARNING:\nThis specimen will not appear in the initial screen\nuntil you check "
               "\"Show dead specimens\"");
}

} // namespace

Applied applyEvent(const Session& s, Prompter& p, const ApplyRequest& r)
{
    Applied out;
    const SpecimenLine& l = r.line;
    // Headings and lines without a plant are passed over in silence. A plant line goes on to the
    // next test and gets the "Select a specimen" tip.
    if (l.plantno == kInitNo || (l.kind != LineKind::Plant && l.kind != LineKind::Specimen))
        return out;
    if (l.kind != LineKind::Specimen) {
        p.message(QStringLiteral("Select a specimen"), QStringLiteral("Tip"), Icon::Information);
        return out;
    }
    if (r.code.isEmpty()) {
        p.message(QStringLiteral("Select an EVENT from the Events pop-up"), QStringLiteral("Warning"),
                  Icon::Question);
        return out;
    }
    // This stands ahead of both kinds of write below, the parked event in the settings and the
    // event row itself.
    if (refuseReadOnly(s, p))
        return out;
    const db::Database& db = s.data();
    const std::optional<SpecimenRow> sp = specimenRow(db, l.specimenRecno);
    if (!sp)
        return out;
    // The container is read again: the line may be older than the last fill.
    const PotPlace pot = chkForPots(db, sp->plantno, sp->specimenno);
    // The test comes before the codes are told apart, so a specimen in multiple pots is refused
    // for the handed-over codes as well.
    if (pot.multino > 0) {
        p.message(QStringLiteral("This specimen is one of a number in Multiple Pots\n\nClick on the \"Edit "
                                 "Container\" button to work with this specimen"),
                  QStringLiteral("Information"), Icon::Information);
        return out;
    }
    const QString& code = r.code;
    const QString fmt = s.datefmt;
    // These three codes add no spevents row here: eventRecno stays 0 and handOver tells the caller
    // that the events screen has to finish the work.
    if (code == QLatin1String("*") || code == QLatin1String("$") || code == QLatin1String("/")) {
        const QString name = plantName(s, sp->plantno, false, QStringLiteral("Plant name not found"));
        const containers::PotDatesVerdict v = containers::checkPotDates(
            db, true, sp->plantno, sp->specimenno, containers::Filling{}, r.date, sp->gardref, name, fmt);
        // Leaving here keeps the settings as they were, so an event whose dates were not accepted
        // is never parked.
        if (!containers::acceptPotDates(v, p))
            return out;
        p.message(QStringLiteral("Screen ZK100S26 - Working with an Event will now appear\n\nChoose a Pot in "
                                 "that screen\nThen click the Add button to apply this Event"),
                  QStringLiteral("For your information"), Icon::Information);
        if (!plantdata::readSetting(db, QLatin1String(kPendingEventKey)))
            p.message(QStringLiteral("Creating a new settings record"), QStringLiteral("Info"),
                      Icon::Information);
        // settingl1 is the "waiting" flag, with the event's date and code beside it.
        // clearPendingEvent looks at this same flag.
        plantdata::writeSetting(db, QLatin1String(kPendingEventKey),
                                {{QStringLiteral("settingl1"), true},
                                 {QStringLiteral("settingdt1"), r.date},
                                 {QStringLiteral("settingc1"), code}},
                                true);
        out.handOver = true;
        return out;
    }
    // Questions first: nothing is written until they are answered.
    bool closeStay = false;
    if (code == QLatin1String("_")) {
        // The code "_" means nothing without a stay to close, so it is refused before the question
        // is put. potEvRecno is the spevents row of that stay, and its outdate is what gets
        // written further down.
        if (pot.potEvRecno == 0) {
            p.message(QStringLiteral("This specimen is not in a container"), QStringLiteral("Information"),
                      Icon::Question);
            return out;
        }
        // A No here drops the whole event, since ending the stay is all that "_" is for. For the
        // planting codes below a No only leaves the stay open and the event is still added.
        if (!p.askYesNo(QStringLiteral("Do you wish to remove this specimen from its container?"),
                        QStringLiteral("Please choose")))
            return out;
        closeStay = true;
    }
    const bool plantOut = code == kPound || code == QLatin1String("^");
    if (plantOut && pot.potEvRecno > 0)
        closeStay =
            p.askYesNo(QStringLiteral("This specimen is in a Container\n\nDo you wish to remove it from "
                                      "its container?"),
                       QStringLiteral("Please choose"));
    const bool dead = code == QLatin1String("-") || code == QLatin1String("~");
    // The task is looked up with the specimen's own gardener and area, while the event row below
    // carries those of the request. A match is kept until the event has a row number to finish it
    // with.
    const std::optional<plantdata::TaskMatch> task =
        plantdata::findTaskToDo(s, sp->plantno, sp->specimenno, code, sp->grno, sp->gnareacd);
    // A planted date already in the profile is kept: only a specimen without a valid one takes the
    // event's date.
    const bool setPlanted = plantOut && !sp->planted.isValid();

    // Every text is made before the write: after the commit nothing is read.
    const QString deadText =
        dead
            ? deadMessage(plantName(s, sp->plantno, false, QStringLiteral("Plant neame not found in PLANTS")),
                          *sp, r.date, code == QLatin1String("~"), fmt)
            : QString();
    // Tells a stay closed by this call from one that was closed already, so the "removed from its
    // container" message is shown only for a real change.
    bool stayClosed = false;
    {
        db::Transaction tx(db);
        if (dead) {
            // Both dead codes set these three fields, so an event dated 5 March 2024 puts 2024
            // into showto. "~" adds didnotgerm on top.
            QVariantMap v{{QStringLiteral("perished"), true},
                          {QStringLiteral("dieddt"), r.date},
                          {QStringLiteral("showto"), r.date.year()}};
            if (code == QLatin1String("~"))
                v.insert(QStringLiteral("didnotgerm"), true);
            db.update(QStringLiteral("specimen"), sp->recno, v);
        }
        if (closeStay && pot.potEvRecno > 0) {
            // The out date is read again inside the transaction, so a date that has been set in
            // the meantime is not overwritten by the event's date.
            const QVariant outdate =
                db.scalar(QStringLiteral("SELECT outdate FROM spevents WHERE recno = ?"), {pot.potEvRecno});
            if (outdate.isNull() || outdate.toString().isEmpty()) {
                db.update(QStringLiteral("spevents"), pot.potEvRecno, {{QStringLiteral("outdate"), r.date}});
                stayClosed = true;
            }
        }
        // The quantity read at the start becomes the number of seeds sown. smnsqty itself is not
        // changed.
        if (code == QLatin1String("@"))
            db.update(QStringLiteral("specimen"), sp->recno, {{QStringLiteral("seedsown"), sp->qty}});
        // The event goes in as done, status "D". Its potcd of 0 keeps it from being taken for a
        // container stay, because a stay needs a container code other than 0.
        out.eventRecno = db.insert(
            QStringLiteral("spevents"),
            {{QStringLiteral("taskno"), 0},
             {QStringLiteral("taskdateno"), 0},
             {QStringLiteral("plantno"), sp->plantno},
             {QStringLiteral("specimenno"), sp->specimenno},
             {QStringLiteral("culturecd"), code},
             {QStringLiteral("eventdt"), r.date},
             {QStringLiteral("remarks"), QStringLiteral("Event record added using program Specimens-ZK629")},
             {QStringLiteral("statuscd"), QStringLiteral("D")},
             {QStringLiteral("grno"), r.grno},
             {QStringLiteral("gnareacd"), r.gnareacd},
             {QStringLiteral("potcd"), 0}});
        // This has to follow the insert, as the finished task is given the new event's row number.
        // Within the same transaction, the task and the event are kept or lost together.
        if (task)
            plantdata::finishTaskToDo(db, *task, out.eventRecno);
        // The first season follows the planting date: an event of 20 May 2024 sets showfrom to
        // 2024.
        if (setPlanted)
            db.update(QStringLiteral("specimen"), sp->recno,
                      {{QStringLiteral("planteddt"), r.date}, {QStringLiteral("showfrom"), r.date.year()}});
        tx.commit();
    }
    // From here on there are only messages. They wait until the transaction has ended, so that no
    // write is held open while a message box stands on the screen.
    if (dead)
        p.message(deadText, QStringLiteral("Information"), Icon::Information);
    if (stayClosed && code == QLatin1String("_"))
        p.message(QStringLiteral("Specimen has been removed from its container"),
                  QStringLiteral("For your information"), Icon::Information);
    if (task)
        plantdata::tellTaskDone(s, p, *task);
    p.message(QStringLiteral("Event has been added"), QStringLiteral("Information"), Icon::Information);
    // When setPlanted is false the specimen had a valid planted date, so the second text always
    // has a date to show. Only "^" adds the reminder about the history record.
    if (plantOut) {
        QString note =
            setPlanted
                ? QString(QStringLiteral("Planted Date in Specimen profile has been set to ") %
                          r.date.toString(fmt) % QStringLiteral("\nFirst season YEAR has been set to ") %
                          QString::number(r.date.year()))
                : QStringLiteral("This specimen presently has Planted date set to ") %
                      sp->planted.toString(fmt) %
                      QStringLiteral("\nChange this manually in the next screen if necessary");
        if (code == QLatin1String("^"))
            note += QStringLiteral("\n\nBe sure to create a History record when prompted in the next screen");
        p.message(
            note % QStringLiteral("\n\nScreen ZK100S23 - will now appear\n\nChange the Garden Area in that "
                                  "screen to the Garden Area where this specimen was planted\nThen click "
                                  "the Apply Changes button to apply this Event"),
            QStringLiteral("For your information"), Icon::Information);
        out.plantedOut = true;
    }
    return out;
}

// Does its work without a message, also when the database is read-only and nothing can be done.
void clearPendingEvent(const Session& s)
{
    if (!writable(s))
        return;
    const auto row = plantdata::readSetting(s.data(), QLatin1String(kPendingEventKey));
    // The flag is lowered only when it is up, which spares a write after a screen that took its
    // event. The parked date and code stay in the record and count for nothing while settingl1 is
    // false.
    if (row && row->l1)
        plantdata::writeSetting(s.data(), QLatin1String(kPendingEventKey),
                                {{QStringLiteral("settingl1"), false}}, false);
}

// Only the spevents row is marked deleted. Fields that applyEvent set on the specimen, an out date
// it wrote and a task it finished keep their values, so new side effects in applyEvent are not
// reversed from here.
bool undoEvent(const Session& s, Prompter& p, qint64 recno)
{
    if (recno == 0) {
        p.message(QStringLiteral("No last event record found"), QStringLiteral("Warning"), Icon::Question);
        return false;
    }
    if (refuseReadOnly(s, p))
        return false;
    const db::Database& db = s.data();
    db::Statement st =
        db.prepare(QStringLiteral("SELECT culturecd, plantno, specimenno FROM spevents WHERE recno = ?"));
    st.bind(1, recno);
    if (!st.next()) {
        p.message(QStringLiteral("No last event record found"), QStringLiteral("Warning"), Icon::Question);
        return false;
    }
    const QString code = st.text(0);
    const qint64 plantno = st.integer(1);
    const qint64 specimenno = st.integer(2);
    const QVariant done = db.scalar(
        QStringLiteral(
            "SELECT culturedea FROM cultures WHERE deleted = 0 AND culturecd = ? ORDER BY recno LIMIT 1"),
        {code});
    const QString event = done.isValid() && !done.isNull()
                              ? done.toString().trimmed()
                              : QStringLiteral("Unknownn event (May have been deleted)");
    const QString name = plantName(s, plantno, true, QStringLiteral("Plant name: Unknown"));
    const QVariant ref =
        db.scalar(QStringLiteral("SELECT gardref FROM specimen WHERE deleted = 0 AND plantno = ? "
                                 "AND specimenno = ? ORDER BY recno LIMIT 1"),
                  {plantno, specimenno});
    const QString gardref = ref.isValid() && !ref.isNull()
                                ? ref.toString()
                                : QStringLiteral("Specimen record not found in Specimen file");
    // No is the preset button, and anything other than Yes leaves the row alone.
    if (p.ask(QStringLiteral("Do you wish to UNDO the last event record added?\n\nPlant Name: ") % name %
                  QStringLiteral("\nSpecimen: ") % gardref % QStringLiteral("\nEvent: ") % event,
              QStringLiteral("Undo last action"), Icon::Question, Buttons::YesNo, Answer::No) != Answer::Yes)
        return false;
    {
        db::Transaction tx(db);
        db.markDeleted(QStringLiteral("spevents"), recno);
        tx.commit();
    }
    p.message(QStringLiteral("Last Event has been deleted"), QStringLiteral("Information"),
              Icon::Information);
    return true;
}

} // namespace mb::specimenwindow
