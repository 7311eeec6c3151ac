/*
 * Reads, adds, changes and deletes single rows of the catalogs table and tells the item screen
 * what to do next. The three writes run through the same stages: refuse on a read-only database,
 * put questions and refusals to the user, then write in a transaction and return an ItemOutcome.
 * Rows are marked as deleted and stay in the table, so the queries here filter on deleted = 0.
 * Change and delete look again for the live row just before they write.
 */
#include "gardens/CatalogueItems.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"

namespace mb::gardens {

namespace {

// The columns that add and change have in common. The supplier and the plant are left out, so a
// change keeps the item under both; addCatalogueItem puts them in itself.
QVariantMap valuesOf(const CatalogueItem& i)
{
    return {{QStringLiteral("catref"), i.catref},   {QStringLiteral("pageno"), i.pageno},
            {QStringLiteral("uom"), i.uom},         {QStringLiteral("cost"), i.cost},
            {QStringLiteral("qty"), i.qty},         {QStringLiteral("suppdets"), i.suppdets},
            {QStringLiteral("webpage"), i.webpage}, {QStringLiteral("picurl"), i.picurl}};
}

// An empty reference is kept only when the user says so.
bool emptyRefAccepted(Prompter& prompter, const CatalogueItem& item)
{
    if (!item.catref.trimmed().isEmpty())
        return true;
    return prompter.askYesNo(
        QStringLiteral("You have not keyed a Catalog reference\n\nDo you wish to continue"),
        QStringLiteral("Warning"));
}

// Not done, flash the mode line, focus the reference box: the screen stays open for the reference
// to be corrected.
const ItemOutcome kRefused{false, true, true};

// Called inside the transaction that writes, because the item may have been deleted since the
// screen read it.
bool itemLive(const db::Database& db, qint64 recno)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM catalogs WHERE recno = ? AND deleted = 0)"),
                {recno})
        .toBool();
}

void notFound(Prompter& prompter)
{
    prompter.notice(QStringLiteral("Original record NOT FOUND in CATALOGS"), QString(), Icon::None, 2000);
}

} // namespace

std::optional<CatalogueItem> readCatalogueItem(const db::Database& db, qint64 recno)
{
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT catref, pageno, cost, uom, qty, suppdets, webpage, picurl FROM catalogs WHERE "
                       "recno = ? AND deleted = 0"),
        {recno});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& r = rows.first();
    CatalogueItem i;
    i.catref = r.value(0).toString();
    i.pageno = r.value(1).toLongLong();
    i.cost = r.value(2).toDouble();
    i.uom = r.value(3).toString();
    i.qty = r.value(4).toLongLong();
    i.suppdets = r.value(5).toString();
    i.webpage = r.value(6).toString().trimmed();
    i.picurl = r.value(7).toString().trimmed();
    return i;
}

// Only the reference looked for loses its trailing blanks: "A12  " is sought as "A12", while a
// leading blank still makes a different reference. Deleted items do not block the reuse of a
// reference.
bool catrefInUse(const db::Database& db, qint64 suppno, const QString& catref, qint64 except)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM catalogs WHERE suppno = ? AND catref = ? AND "
                               "recno <> ? AND deleted = 0)"),
                {suppno, text::rtrim(catref), except})
        .toBool();
}

ItemOutcome addCatalogueItem(Session& s, Prompter& prompter, qint64 suppno, qint64 plantno,
                             const CatalogueItem& item)
{
    // An outcome with all flags false: the screen stays open, with nothing flashed and no focus
    // asked for.
    if (refuseReadOnly(s, prompter))
        return {};
    if (!emptyRefAccepted(prompter, item))
        return kRefused;
    const db::Database& db = s.data();
    // An empty reference that the user accepted is not looked up, so a supplier can have several
    // items without one.
    if (!item.catref.trimmed().isEmpty() && catrefInUse(db, suppno, item.catref)) {
        prompter.message(QStringLiteral("This Catalog Reference is already recorded"),
                         QStringLiteral("Warning. Cannot Add"), Icon::Exclamation);
        return kRefused;
    }
    db::Transaction tx(db);
    QVariantMap row = valuesOf(item);
    row.insert(QStringLiteral("suppno"), suppno);
    row.insert(QStringLiteral("plantno"), plantno);
    db.insert(QStringLiteral("catalogs"), row);
    tx.commit();
    return {true, false, false};
}

ItemOutcome changeCatalogueItem(Session& s, Prompter& prompter, qint64 recno, qint64 suppno,
                                const QString& shownRef, const CatalogueItem& item)
{
    if (refuseReadOnly(s, prompter))
        return {};
    if (!emptyRefAccepted(prompter, item))
        return kRefused;
    const db::Database& db = s.data();
    // A change of letter case only is not tested.
    const QString ref = item.catref.trimmed();
    // Outer blanks are ignored in this comparison too, so "ab1" changed to "AB1 " is saved without
    // a lookup. For a real change, recno keeps the item's own row out of the search.
    if (!ref.isEmpty() && ref.toUpper() != shownRef.trimmed().toUpper() &&
        catrefInUse(db, suppno, item.catref, recno)) {
        prompter.message(QStringLiteral("This Catalog Reference is already recorded"),
                         QStringLiteral("Warning. Cannot Change"), Icon::Exclamation);
        return {false, true, false};
    }
    // Carries the result out of the block, so that the not-found notice appears after the
    // transaction has ended and not while it is open.
    bool written = false;
    {
        db::Transaction tx(db);
        if (itemLive(db, recno)) {
            db.update(QStringLiteral("catalogs"), recno, valuesOf(item));
            written = true;
        }
        tx.commit();
    }
    if (!written) {
        notFound(prompter);
        return {false, true, false};
    }
    return {true, false, false};
}

ItemOutcome deleteCatalogueItem(Session& s, Prompter& prompter, qint64 recno)
{
    if (refuseReadOnly(s, prompter))
        return {};
    // Asked before the transaction starts, so none is open while the user decides. Answering no
    // leaves the screen open without a flash.
    if (!prompter.askYesNo(QStringLiteral("Do you wish to delete this item\n\n"),
                           QStringLiteral("Confirmation required"))) {
        prompter.message(QStringLiteral("Record was NOT deleted"), QStringLiteral("Information"),
                         Icon::Information);
        return {};
    }
    const db::Database& db = s.data();
    bool removed = false;
    {
        db::Transaction tx(db);
        if (itemLive(db, recno)) {
            db.markDeleted(QStringLiteral("catalogs"), recno);
            removed = true;
        }
        tx.commit();
    }
    if (!removed) {
        notFound(prompter);
        return {false, true, false};
    }
    return {true, false, false};
}

} // namespace mb::gardens
