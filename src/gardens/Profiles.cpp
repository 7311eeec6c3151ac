/*
 * Reads, adds, changes and deletes the rows of the gardener table and formats their list and
 * season texts. The code passed in ("G", "P" and others) selects the wording and checks, and on
 * deletion the dependent rows that go too. A supplier is tied to its buy list by first name only,
 * so renaming or deleting one must also look after the area of that name under kBuyListGardener.
 * Add, save and delete first refuse a read-only database, then run their checks, and write in one
 * transaction.
 */
#include "gardens/Profiles.h"

#include "frame/ReadOnly.h"
#include "gardens/GardenAreas.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

namespace mb::gardens {

namespace {

const QString kWarning = QStringLiteral("Warning");

// Holds only the columns a user edits, as typed. The number, kind and system flag are left out, so
// addProfile has to add all three and saveProfile adds the kind.
QVariantMap valuesOf(const ProfileFields& f)
{
    return {{QStringLiteral("firstname"), f.firstname},   {QStringLiteral("surname"), f.surname},
            {QStringLiteral("addr1"), f.addr1},           {QStringLiteral("addr2"), f.addr2},
            {QStringLiteral("addr3"), f.addr3},           {QStringLiteral("addr4"), f.addr4},
            {QStringLiteral("postcode"), f.postcode},     {QStringLiteral("phone"), f.phone},
            {QStringLiteral("faxno"), f.faxno},           {QStringLiteral("email"), f.email},
            {QStringLiteral("webaddr"), f.webaddr},       {QStringLiteral("website"), f.website},
            {QStringLiteral("grcodename"), f.grcodename}, {QStringLiteral("maingr"), f.maingr},
            {QStringLiteral("springdate"), f.springdate}};
}

// True for "G" alone: a profile handled under "B" takes the other wording and needs no surname.
bool isGardenerCode(const QString& code)
{
    return code == QLatin1String("G");
}

// The blank-name refusals of Add and Save Changes, which differ in their words only.
std::optional<ProfileOutcome> blankRefusal(Prompter& p, const QString& code, const ProfileFields& f,
                                           const QString& gardenerFirst, const QString& gardenerSurname)
{
    // The first name is tested before the surname, so with both blank the user is told of the
    // first name and sent there. An empty optional means the caller may go on.
    if (f.firstname.trimmed().isEmpty()) {
        p.message(isGardenerCode(code) ? gardenerFirst : QStringLiteral("Name cannot be blank"), kWarning,
                  Icon::Exclamation);
        return ProfileOutcome{false, ProfileOutcome::Focus::Firstname};
    }
    if (isGardenerCode(code) && f.surname.trimmed().isEmpty()) {
        p.message(gardenerSurname, kWarning, Icon::Exclamation);
        return ProfileOutcome{false, ProfileOutcome::Focus::Surname};
    }
    return std::nullopt;
}

// Leaves the given profile as the only live one that can carry the main garden mark. It opens no
// transaction itself and relies on the caller's, so the new mark and the cleared ones are
// committed together.
void clearOtherMainGardens(const db::Database& db, qint64 grno)
{
    db.exec(QStringLiteral("UPDATE gardener SET maingr = 0 WHERE grno <> ? AND deleted = 0 AND maingr <> 0"),
            {grno});
}

// Whether a live supplier other than `grno` goes by this first name, and so
// still uses the buy list of that name.
bool otherSupplierNamed(const db::Database& db, qint64 grno, const QString& firstname)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM gardener WHERE grno <> ? AND deleted = 0 AND "
                               "profilecd IN ('P', 'B') AND firstname = ?)"),
                {grno, firstname.trimmed()})
        .toBool();
}

QString deleteQuestion(const QString& code)
{
    if (code == QLatin1String("G"))
        return QStringLiteral(
            "If you continue with this delete operation:-\nAll Garden Area details etc will "
            "also be deleted\nYou will lose all references to plants in this garden\nDo you "
            "wish to delete this record?");
    if (code == QLatin1String("P"))
        return QStringLiteral("If you continue with this delete operation:-\nAny references to Plants to Buy "
                              "from this Supplier will be lost\n\nDo you wish to delete this Supplier?");
    // O, and S and B, for which only the reviews go with the row.
    return QStringLiteral("If you continue with this delete operation:-\nAny Reviews by this Profile will be "
                          "lost\n\nDo you wish to delete this record?");
}

} // namespace

std::optional<StoredProfile> readProfile(const db::Database& db, qint64 grno)
{
    // The columns are read by position below, so their order here is part of the code that
    // follows.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, profilecd, sysitem, firstname, surname, addr1, addr2, addr3, addr4, postcode, phone, "
        "faxno, email, webaddr, website, grcodename, maingr, springdate FROM gardener WHERE grno = ? AND "
        "deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, grno);
    if (!st.next())
        return std::nullopt;
    StoredProfile p;
    p.recno = st.integer(0);
    p.grno = grno;
    p.profilecd = st.text(1).trimmed();
    p.sysitem = st.integer(2) != 0;
    ProfileFields& f = p.fields;
    QString* texts[] = {&f.firstname, &f.surname, &f.addr1, &f.addr2,   &f.addr3,   &f.addr4,     &f.postcode,
                        &f.phone,     &f.faxno,   &f.email, &f.webaddr, &f.website, &f.grcodename};
    // The 13 texts fill columns 3 to 15 in the order of the SELECT. A text added to one must be
    // added to the other, and the count and the positions 16 and 17 moved with it.
    for (int i = 0; i < 13; ++i)
        *texts[i] = st.text(3 + i);
    f.maingr = st.integer(16) != 0;
    // An empty or unreadable date becomes an invalid QDate, for which seasonText returns an empty
    // text.
    f.springdate = QDate::fromString(st.text(17), Qt::ISODate);
    return p;
}

// Blank parts drop out together with their separator: "Rose Nursery", a blank surname, "Leeds" and
// "England" give "Rose Nursery, Leeds, England".
QString profileListText(const QString& firstname, const QString& surname, const QString& addr3,
                        const QString& addr4)
{
    QString out = firstname.trimmed();
    if (!surname.trimmed().isEmpty())
        out += QLatin1Char(' ') + surname.trimmed();
    if (!addr3.trimmed().isEmpty())
        out += QStringLiteral(", ") + addr3.trimmed();
    if (!addr4.trimmed().isEmpty())
        out += QStringLiteral(", ") + addr4.trimmed();
    return out;
}

// Never below kFirstUserProfile, even when the table's next key is lower. The number is not
// reserved, so it has to be used in the same transaction, as addProfile does.
qint64 nextGrno(const db::Database& db)
{
    return std::max(kFirstUserProfile, db.nextKey(QStringLiteral("gardener"), QStringLiteral("grno"), true));
}

QString ordinalDay(int day)
{
    // Only the days listed below change the ending, so 11, 12 and 13 keep "th" while 21, 22 and 23
    // become "21st", "22nd" and "23rd".
    const char* ending = "th";
    if (day == 1 || day == 21 || day == 31)
        ending = "st";
    else if (day == 2 || day == 22)
        ending = "nd";
    else if (day == 3 || day == 23)
        ending = "rd";
    return QString::number(day) + QLatin1String(ending);
}

QString seasonText(const QDate& spring, const QStringList& months)
{
    if (!spring.isValid() || months.size() < 12)
        return {};
    const QString day = ordinalDay(spring.day());
    const char* seasons[] = {"Spring", "Summer", "Autumn", "Winter"};
    QStringList lines;
    // Each season starts three months after the one before, and the remainder wraps past December.
    // Spring in March gives indexes 2, 5, 8 and 11; spring in October gives 9, 0, 3 and 6. The day
    // number is the same in all four lines.
    for (int k = 0; k < 4; ++k)
        lines << day + QLatin1Char(' ') + months.at((spring.month() - 1 + 3 * k) % 12) +
                     QStringLiteral(" =Start of ") + QLatin1String(seasons[k]);
    return lines.join(QLatin1Char('\r'));
}

ProfileOutcome addProfile(Session& s, Prompter& prompter, const QString& code, const ProfileFields& f)
{
    if (refuseReadOnly(s, prompter))
        return {};
    if (const auto r = blankRefusal(prompter, code, f, QStringLiteral("Firstname cannot be blank"),
                                    QStringLiteral("Surname cannot be blank")))
        return *r;
    const db::Database& db = s.data();
    // Opened before the number is taken, so that choosing it and inserting the row belong to one
    // transaction.
    db::Transaction tx(db);
    const qint64 grno = nextGrno(db);
    QVariantMap row = valuesOf(f);
    row.insert(QStringLiteral("grno"), grno);
    row.insert(QStringLiteral("profilecd"), code);
    row.insert(QStringLiteral("sysitem"), false);
    db.insert(QStringLiteral("gardener"), row);
    // The new row is spared by its number, which is why the number must be known by now.
    if (f.maingr)
        clearOtherMainGardens(db, grno);
    tx.commit();
    return {true, ProfileOutcome::Focus::None, grno};
}

ProfileOutcome saveProfile(Session& s, Prompter& prompter, const QString& code, qint64 ocode,
                           const QString& osuppname, const ProfileFields& f)
{
    if (refuseReadOnly(s, prompter))
        return {};
    if (const auto r = blankRefusal(prompter, code, f, QStringLiteral("Cannot be blank"),
                                    QStringLiteral("Cannot be blank")))
        return *r;
    const db::Database& db = s.data();
    bool found = false;
    {
        db::Transaction tx(db);
        // The stored row decides below whether this is a supplier and whether it stays both, so it
        // is read inside the transaction that changes it.
        if (const std::optional<StoredProfile> stored = readProfile(db, ocode)) {
            found = true;
            // Taken from the stored kind, not from the code passed in, so a "B" profile opened as
            // a gardener still has its buy list renamed.
            const bool supplier =
                stored->profilecd == QLatin1String("P") || stored->profilecd == QLatin1String("B");
            QVariantMap row = valuesOf(f);
            // Both a gardener and a supplier stays both, whichever list it was opened from.
            row.insert(QStringLiteral("profilecd"),
                       stored->profilecd == QLatin1String("B") ? stored->profilecd : code);
            db.update(QStringLiteral("gardener"), stored->recno, row);
            // The buy list follows the new name only when the name really changed, outer blanks
            // aside, and no other live supplier bears the old one. With two suppliers called "Rose
            // Nursery", renaming one leaves the list to the other. The old name must come from the
            // caller, since the row has already been updated.
            if (supplier && f.firstname.trimmed() != osuppname.trimmed() &&
                !otherSupplierNamed(db, ocode, osuppname)) {
                // An area of 0 means there is no buy list under the old name, so there is nothing
                // to rename.
                if (const qint64 area = buyListArea(db, osuppname))
                    if (const auto row3 = findArea(db, kBuyListGardener, area))
                        db.update(QStringLiteral("gnareas"), row3->recno,
                                  {{QStringLiteral("areadesc"), f.firstname.trimmed()}});
            }
            if (f.maingr)
                clearOtherMainGardens(db, ocode);
        }
        tx.commit();
    }
    if (!found)
        prompter.notice(QStringLiteral("Original record NOT FOUND in GARDENER"), QString(), Icon::None, 2000);
    return {true, ProfileOutcome::Focus::None};
}

ProfileOutcome deleteProfile(Session& s, Prompter& prompter, const QString& code, qint64 ocode,
                             const QString& oname, const QString& osuppname, const ProfileFields& now)
{
    if (refuseReadOnly(s, prompter))
        return {};
    // The caller's name must be first name and surname joined without a blank, as here: "Rose" and
    // "Nursery" compare as "RoseNursery". A difference means the fields were edited since the
    // profile was opened.
    if (now.firstname.trimmed() + now.surname.trimmed() != oname) {
        prompter.message(
            QStringLiteral("Do not tamper with a name before\nattempting to delete\nEscape and try again"),
            QStringLiteral("WARNING"), Icon::Exclamation);
        return {};
    }
    // Asked before the transaction opens, so none is held while the user decides.
    if (!prompter.askYesNo(deleteQuestion(code), QStringLiteral("Confirmation Required"))) {
        prompter.notice(QStringLiteral("Record was not deleted"), QStringLiteral("Information"),
                        Icon::Question, 1000);
        return {};
    }
    const db::Database& db = s.data();
    bool found = false;
    {
        db::Transaction tx(db);
        // Deleting means setting the deleted flag, which the reads here filter on. A gardener's
        // placements and areas go together, because placements name their area only by gardener
        // and code.
        if (code == QLatin1String("G")) {
            db.exec(QStringLiteral("UPDATE gardens SET deleted = 1 WHERE grno = ?"), {ocode});
            db.exec(QStringLiteral("UPDATE gnareas SET deleted = 1 WHERE grno = ?"), {ocode});
        } else if (code == QLatin1String("P")) {
            // A buy list goes with its supplier only while no other supplier of that name uses it.
            if (!otherSupplierNamed(db, ocode, osuppname)) {
                // Takes every live area of that name, where saveProfile renames just one.
                const QVector<QVariantList> areas = db.rows(
                    QStringLiteral("SELECT recno, gnareacd FROM gnareas WHERE grno = ? AND areadesc = ? AND "
                                   "deleted = 0"),
                    {kBuyListGardener, osuppname.trimmed()});
                for (const QVariantList& a : areas) {
                    db.markDeleted(QStringLiteral("gnareas"), a.value(0).toLongLong());
                    // The placements on the list are marked by its area code, so none stays behind
                    // under an area that has gone.
                    db.exec(QStringLiteral("UPDATE gardens SET deleted = 1 WHERE grno = ? AND gnareacd = ?"),
                            {kBuyListGardener, a.value(1)});
                }
            }
            db.exec(QStringLiteral("UPDATE catalogs SET deleted = 1 WHERE suppno = ?"), {ocode});
        }
        // At dbversion 2 or lower both review statements are skipped, whatever the kind of
        // profile.
        if (s.dbversion > 2) {
            db.exec(QStringLiteral("UPDATE reviews SET deleted = 1 WHERE revuer = ?"), {ocode});
            db.exec(QStringLiteral("UPDATE revucds SET deleted = 1 WHERE revuer = ?"), {ocode});
        }
        // The older web-page feature's rows live in this database.
        db.exec(QStringLiteral("UPDATE wsgapics SET deleted = 1 WHERE revuer = ?"), {ocode});
        db.exec(QStringLiteral("UPDATE wsplpics SET deleted = 1 WHERE revuer = ?"), {ocode});
        // The profile's own row is marked last, in the same transaction as its dependent rows.
        // When no live row is found, the marks above are still committed and the user is told
        // afterwards.
        if (const std::optional<StoredProfile> p = readProfile(db, ocode)) {
            db.markDeleted(QStringLiteral("gardener"), p->recno);
            found = true;
        }
        tx.commit();
    }
    if (!found)
        prompter.message(QStringLiteral("ERROR: Original record NOT FOUND in GARDENER"),
                         QStringLiteral("WARNING"), Icon::Question);
    return {true, ProfileOutcome::Focus::None};
}

} // namespace mb::gardens
