/*
 * Keeps one project's pages and the current page's photos in memory and turns each arranging
 * action into table updates. pages_ is read first, index_ picks a page in it, and photos_ is then
 * read for that page, so a refill has to keep that order. Nudging, moving, removing or retexting a
 * photo checks the line, asks refused, writes by recno and then calls fillPhotos. That call
 * replaces photos_, so pointers and references into it end there. The free functions before the
 * class work out labels, texts and positions; of these only pageTitleOf reads a table.
 */
#include "webprojects/PageComposer.h"

#include "frame/FieldWidths.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "plantphotos/WebPagePhotos.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/WebTables.h"

namespace mb::webprojects {

namespace {

const QString kHint = QStringLiteral("Hint");
const QString kInformation = QStringLiteral("Information");
const QString kConfirm = QStringLiteral("Confirmation Required");
const QString kClickALine = QStringLiteral("Click on a line to select");

} // namespace

// Index 1 is tested before the last position, so a single page enables no button but still has its
// label. Of 5 pages, position 1 enables next and last, 5 enables first and prev, and 3 enables all
// four.
PageButtons pageButtons(int index, int count)
{
    PageButtons b;
    if (index <= 0)
        return b;
    if (index == 1) {
        b.next = b.last = count > 1;
    } else if (index >= count) {
        b.first = b.prev = true;
    } else {
        b.first = b.prev = b.next = b.last = true;
    }
    b.label = QStringLiteral("Page %1 of %2").arg(index).arg(count);
    return b;
}

QString widestPageLabel()
{
    return pageButtons(9999, 9999).label;
}

QString photoLine(const QString& datefmt, qint64 wsPageNo, const QDate& picdate, const QString& picfname,
                  qint64 picno, qint64 plantno, qint64 grno)
{
    QString line =
        QStringLiteral("PG:%1 %2 %3 PH:%4").arg(wsPageNo).arg(picdate.toString(datefmt), picfname).arg(picno);
    if (plantno > 0)
        line += QStringLiteral(" PLno:%1").arg(plantno);
    if (grno > 0)
        line += QStringLiteral(" GRno:%1").arg(grno);
    return line;
}

QString missingPhotosText(int count)
{
    return QStringLiteral("Errors found\n\n") + QString::number(count).rightJustified(10) +
           QStringLiteral(" Records not found in PICHEADS");
}

QString squeezeBlanks(QString text)
{
    // One replace pass does not rescan what it wrote, so it is repeated: five blanks become three,
    // then two, then one. Tabs and line breaks are left as they are.
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    return text;
}

QString joinBlankEndedLines(QString text)
{
    text = squeezeBlanks(std::move(text));
    // The carriage return has to go first. In a blank followed by CR LF, removing the CR puts the
    // blank next to the LF, which the second tail then finds; the other way round the LF would
    // stay. A line that ends without a blank keeps its break.
    for (const char* tail : {" \r", " \n"})
        while (text.contains(QLatin1String(tail)))
            text.replace(QLatin1String(tail), QLatin1String(" "));
    return text;
}

std::optional<QString> pageTitleOf(const db::Database& db, qint64 projno, qint64 wsPageNo)
{
    const QVector<QVariantList> r = db.rows(
        QStringLiteral("SELECT pagetitle FROM wpagdets WHERE deleted = 0 AND projno = ? AND wspageno = ? "
                       "ORDER BY recno LIMIT 1"),
        {projno, wsPageNo});
    // Nothing means no such live page, while a page with an empty title gives an empty string. If
    // several live rows share the number, the lowest recno decides.
    if (r.isEmpty())
        return std::nullopt;
    return r[0][0].toString();
}

// The result is an anchor seq and the side of it to use. For seqs 2, 5, 9, AtTop gives 2 before,
// AtEnd gives 9 after, and InsertAfter with 5 chosen gives 5 after.
std::optional<PlaceChoice> placeChoice(const QVector<qint64>& seqs, qint64 chosenSeq, PlaceButton button)
{
    switch (button) {
    case PlaceButton::InsertBefore:
    case PlaceButton::InsertAfter:
        if (chosenSeq <= 0)
            return std::nullopt;
        return PlaceChoice{chosenSeq, button == PlaceButton::InsertBefore};
    case PlaceButton::AtTop:
        return PlaceChoice{seqs.isEmpty() ? 1 : seqs.first(), true};
    case PlaceButton::AtEnd:
        break;
    }
    return PlaceChoice{seqs.isEmpty() ? 1 : seqs.last(), false};
}

PageComposer::PageComposer(Session& s, Prompter& prompter, qint64 projno)
    : s_(s), prompter_(prompter), projno_(projno)
{
    fillPages();
    index_ = pages_.isEmpty() ? 0 : 1;
    fillPhotos();
}

const ComposerPage* PageComposer::currentPage() const
{
    // The pointer leads into pages_ and is valid only until the next fillPages.
    return index_ >= 1 && index_ <= pages_.size() ? &pages_[index_ - 1] : nullptr;
}

QString PageComposer::pageTitle() const
{
    const ComposerPage* p = currentPage();
    if (!p)
        return {};
    // The title is not held in ComposerPage but read here each time, so a title just saved shows
    // without reading the pages again.
    return s_.data()
        .scalar(QStringLiteral("SELECT pagetitle FROM wpagdets WHERE recno = ? AND deleted = 0"), {p->recno})
        .toString();
}

int PageComposer::indexOfPage(qint64 wsPageNo) const
{
    for (int i = 0; i < pages_.size(); ++i)
        if (pages_[i].wsPageNo == wsPageNo)
            return i + 1;
    return 0;
}

void PageComposer::fillPages()
{
    pages_.clear();
    db::Statement st = s_.data().prepare(
        QStringLiteral("SELECT wspageno, pageseq, recno FROM wpagdets WHERE deleted = 0 AND projno = ? "
                       "ORDER BY pageseq, recno"));
    st.bindAll({projno_});
    while (st.next())
        pages_.push_back({st.integer(0), st.integer(1), st.integer(2)});
    // The position is kept, not the page. After page 2 of 3 is removed, 2 means the former third
    // page; after page 3 is removed, 3 is drawn back to 2.
    index_ = pages_.isEmpty() ? 0 : std::clamp(index_, 1, int(pages_.size()));
}

void PageComposer::goToPage(int index)
{
    index_ = pages_.isEmpty() ? 0 : std::clamp(index, 1, int(pages_.size()));
    fillPhotos();
}

void PageComposer::fillPhotos()
{
    photos_.clear();
    missing_ = 0;
    const ComposerPage* page = currentPage();
    if (!page)
        return;
    // The subquery picks the lowest live picheads row for a picture number, so duplicates there
    // cannot make a photo appear twice. The left join keeps placements without such a row, so that
    // they can be counted. Equal seq values fall back to recno, which gives a stable order.
    db::Statement st = s_.data().prepare(QStringLiteral(
        "SELECT w.recno, w.seq, w.wspicno, w.wpictitle, w.wphotodesc, w.plantno, w.specimenno, w.grno, "
        "w.gnareacd, p.recno, p.picfname, p.picftype, p.oleflag, p.vidpicname, p.picdate, p.picpathcd "
        "FROM wpdets w LEFT JOIN picheads p ON p.recno = (SELECT min(recno) FROM picheads q WHERE "
        "q.deleted = 0 AND q.picno = w.wspicno) "
        "WHERE w.deleted = 0 AND w.projno = ? AND w.wspageno = ? ORDER BY w.seq, w.recno"));
    st.bindAll({projno_, page->wsPageNo});
    while (st.next()) {
        // p.recno is null when the join found no picheads row. The placement is counted but gets
        // no line, so line numbers follow photos_ and not the rows read.
        if (st.isNull(9)) {
            ++missing_;
            continue;
        }
        ComposerPhoto p;
        p.recno = st.integer(0);
        p.seq = st.integer(1);
        p.picno = st.integer(2);
        p.wpictitle = st.text(3);
        p.wphotodesc = st.text(4);
        p.plantno = st.integer(5);
        p.specimenno = st.integer(6);
        p.grno = st.integer(7);
        p.gnareacd = st.integer(8);
        p.picRecno = st.integer(9);
        const QString picfname = st.text(10);
        p.fileName = picfname.trimmed();
        p.picftype = st.text(11).trimmed();
        p.oleflag = st.text(12).trimmed();
        p.vidpicname = st.text(13).trimmed();
        p.picdate = st.value(14).toDate();
        p.picpathcd = st.integer(15);
        // The untrimmed name goes into the line, so stored padding stays in the display, while
        // fileName holds the trimmed one.
        p.line = photoLine(s_.datefmt, page->wsPageNo, p.picdate, picfname, p.picno, p.plantno, p.grno);
        photos_.push_back(std::move(p));
    }
    if (missing_ > 0)
        prompter_.message(missingPhotosText(missing_), QStringLiteral("Warning"), Icon::Question);
}

const ComposerPhoto* PageComposer::photoAt(int line) const
{
    return line >= 1 && line <= photos_.size() ? &photos_[line - 1] : nullptr;
}

QString PageComposer::lineText(int line) const
{
    if (photos_.isEmpty())
        return line == 1 ? kNoPhotosLine : QString();
    const ComposerPhoto* p = photoAt(line);
    return p ? p->line : QString();
}

bool PageComposer::refused() const
{
    return refuseReadOnly(s_, prompter_);
}

void PageComposer::resequence()
{
    if (photos_.isEmpty() || refused())
        return;
    const db::Database& db = s_.data();
    db::Transaction tx(db);
    // Only rows whose seq is off are written: 1, 1, 3 changes just the second row to 2. photos_
    // still holds the old values afterwards, so the caller has to read it again.
    for (int i = 0; i < photos_.size(); ++i)
        if (photos_[i].seq != i + 1)
            db.update(QStringLiteral("wpdets"), photos_[i].recno, {{QStringLiteral("seq"), i + 1}});
    tx.commit();
}

std::optional<int> PageComposer::nudge(int line, bool up)
{
    if (line <= 0) {
        prompter_.message(kClickALine, kHint, Icon::Exclamation);
        return std::nullopt;
    }
    if (up) {
        if (photos_.isEmpty())
            return std::nullopt;
        if (line == 1) {
            prompter_.message(QStringLiteral("Cannot nudge up any further"), kInformation, Icon::Exclamation);
            return std::nullopt;
        }
    } else {
        if (line >= lineCount()) {
            prompter_.message(QStringLiteral("Cannot nudge down any further"), kInformation,
                              Icon::Exclamation);
            return std::nullopt;
        }
        if (photos_.isEmpty())
            return std::nullopt;
    }
    const int other = up ? line - 1 : line + 1;
    if (!photoAt(line) || !photoAt(other) || refused())
        return std::nullopt;
    const ComposerPhoto& a = photos_[line - 1];
    const ComposerPhoto& b = photos_[other - 1];
    // Swapping equal values would change nothing. The page is renumbered from list order instead,
    // 2, 2, 3 becoming 1, 2, 3, and the selection stays put; a repeat of the move then has
    // different values to swap.
    if (a.seq == b.seq) {
        resequence();
        prompter_.message(
            QStringLiteral("Sequence error has been corrected\n\nTry that move operation again"),
            kInformation, Icon::Information);
        fillPhotos();
        return line;
    }
    const db::Database& db = s_.data();
    // The updates leave a and b in memory alone, so each row gets the other's old seq without a
    // spare variable. Both writes share one transaction, since one alone would leave two rows with
    // the same seq.
    db::Transaction tx(db);
    db.update(QStringLiteral("wpdets"), a.recno, {{QStringLiteral("seq"), b.seq}});
    db.update(QStringLiteral("wpdets"), b.recno, {{QStringLiteral("seq"), a.seq}});
    tx.commit();
    fillPhotos();
    return other;
}

std::optional<int> PageComposer::moveToPage(int line, bool next)
{
    if (line <= 0 || (photos_.isEmpty() && !next)) {
        prompter_.message(kClickALine, kHint, Icon::Exclamation);
        return std::nullopt;
    }
    const ComposerPhoto* p = photoAt(line);
    if (!p)
        return std::nullopt;
    if (next && index_ >= pageCount()) {
        prompter_.message(QStringLiteral("Already on LAST Page of project."), kHint, Icon::Exclamation);
        return std::nullopt;
    }
    if (!next && index_ <= 1) {
        prompter_.message(QStringLiteral("Already on Page ONE of project."), kHint, Icon::Exclamation);
        return std::nullopt;
    }
    if (refused())
        return std::nullopt;
    // index_ counts from 1 and pages_ from 0, so index_ is already the next entry and index_ - 2
    // the previous one. From page 3 these are entries 3 and 1, which are pages 4 and 2. The checks
    // above keep both within the list.
    const qint64 target = pages_[next ? index_ : index_ - 2].wsPageNo;
    const db::Database& db = s_.data();
    db::Transaction tx(db);
    const qint64 seq = db.nextKey(QStringLiteral("wpdets"), QStringLiteral("seq"), false,
                                  QStringLiteral("projno = ? AND wspageno = ?"), {projno_, target});
    db.update(QStringLiteral("wpdets"), p->recno,
              {{QStringLiteral("wspageno"), target}, {QStringLiteral("seq"), seq}});
    tx.commit();
    fillPhotos();
    // The line number stays, so the selection falls on the photo that followed the moved one.
    // After the last line it steps up by one, and an emptied page gives 1.
    return std::min(line, lineCount());
}

std::optional<int> PageComposer::removePhoto(int line)
{
    const ComposerPhoto* p = photoAt(line);
    if (!p || refused())
        return std::nullopt;
    if (prompter_.ask(QStringLiteral("Remove this photo from this project?"), kConfirm, Icon::Exclamation,
                      Buttons::YesNo, Answer::No) != Answer::Yes)
        return std::nullopt;
    s_.data().markDeleted(QStringLiteral("wpdets"), p->recno);
    fillPhotos();
    return std::min(line, lineCount());
}

bool PageComposer::savePhotoTexts(int line, const QString& title, const QString& description)
{
    const ComposerPhoto* p = photoAt(line);
    if (!p || refused())
        return false;
    // Blanks are squeezed before the title is fitted, so surplus blanks do not use up field width.
    // The description is cleaned but not fitted here.
    s_.data().update(
        QStringLiteral("wpdets"), p->recno,
        {{QStringLiteral("wpictitle"),
          fields::fitToField(QStringLiteral("wpdets"), QStringLiteral("wpictitle"), squeezeBlanks(title))},
         {QStringLiteral("wphotodesc"), joinBlankEndedLines(description)}});
    fillPhotos();
    return true;
}

bool PageComposer::savePageTitle(const QString& title)
{
    const ComposerPage* p = currentPage();
    if (!p || refused())
        return false;
    s_.data().update(QStringLiteral("wpagdets"), p->recno,
                     {{QStringLiteral("pagetitle"),
                       fields::fitToField(QStringLiteral("wpagdets"), QStringLiteral("pagetitle"), title)}});
    return true;
}

bool PageComposer::removeCurrentPage()
{
    const QString warning = QStringLiteral("Warning");
    if (pageCount() <= 1) {
        prompter_.message(QStringLiteral("The ONLY page in this project can NOT be removed"), warning,
                          Icon::Question);
        return false;
    }
    const ComposerPage* p = currentPage();
    if (!p) {
        prompter_.message(QStringLiteral("Cannot Remove. Page is not defined"), warning, Icon::Question);
        return false;
    }
    if (p->recno <= 0) {
        prompter_.message(QStringLiteral("Cannot Remove. Page is not found"), warning, Icon::Question);
        return false;
    }
    if (refused())
        return false;
    QString question = QStringLiteral("Page: - %1\nPage Title:- %2").arg(index_).arg(pageTitle().trimmed());
    if (noOfPics() > 0)
        question += QStringLiteral("\n\nThis page has %1 photos\nThese photos will also be removed from the "
                                   "project")
                        .arg(noOfPics());
    question += QStringLiteral("\n\nRemove this page from this project?");
    if (prompter_.ask(question, kConfirm, Icon::Exclamation, Buttons::YesNo, Answer::No) != Answer::Yes)
        return false;
    // This is the last use of p, because fillPages replaces pages_. fillPhotos comes after that,
    // since index_ then stands for another page.
    removePage(s_.data(), projno_, p->wsPageNo);
    fillPages();
    fillPhotos();
    return true;
}

bool PageComposer::appendPhoto(qint64 picno)
{
    const ComposerPage* p = currentPage();
    if (!p)
        return false;
    // photos_ keeps its old content after this; the new photo shows once fillPhotos or goToPage
    // has run.
    plantphotos::placePhoto(s_.data(), {.projno = projno_, .wsPageNo = p->wsPageNo, .wspicno = picno},
                            plantphotos::Placement::Append);
    return true;
}

} // namespace mb::webprojects
