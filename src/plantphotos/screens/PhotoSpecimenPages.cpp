/*
 * Adds three pages about a photo's specimen to the host's tabs: its notes, its profile and a list
 * of the plant's specimens to link. prepare() must run first; it loads the specimens, builds the
 * pages and shows the one the link record names. After that show() is the single place where the
 * boxes are filled, whether called by prepare(), link() or unlink(). shown_ holds the specimen the
 * two Save buttons write to, and written_ records that something was stored. The host hears of
 * changes through the lineChanged and linkedFromList callbacks.
 */
#include "plantphotos/screens/PhotoSpecimenPages.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/Screen.h"
#include "photolink/PlantPhotoLinks.h"
#include "plantphotos/PhotoDetails.h"
#include "platform/prompter/Prompter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace mb {

namespace {

// Page indexes of the three pages, after the host's two.
constexpr int kNotesPage = 2;
// Counted from 0, while the object names Page3 to Page5 count from 1. The host's pages are 0 and
// 1, so prepare() adds the notes as 2, the profile as 3 and the list as 4.
constexpr int kProfilePage = 3;

} // namespace

PhotoSpecimenPages::PhotoSpecimenPages(Screen& host, QTabWidget* pages, const Options& options)
    : QObject(pages), host_(host), pages_(pages), options_(options)
{
}

// Returns false when the plant has no specimens. No page or box exists then, so the other methods
// test hasPages_ before touching a widget. The link number is stored before that return, so link()
// still works for such a plant.
bool PhotoSpecimenPages::prepare(qint64 plantno, const QString& plantName, qint64 linkRecno)
{
    Session& s = host_.session();
    plantno_ = plantno;
    linkRecno_ = linkRecno;
    smns_ = photolink::specimenLines(s, plantno);
    hasPages_ = !smns_.empty();
    if (!hasPages_)
        return false;
    auto* notes = new QWidget;
    notes->setObjectName(QStringLiteral("Page3"));
    auto* profile = new QWidget;
    profile->setObjectName(QStringLiteral("Page4"));
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("Page5"));
    // The order of these three calls has to match the page constants above, which mayClose() uses
    // to turn to a page.
    pages_->addTab(notes, QStringLiteral("Specimen Notes"));
    pages_->addTab(profile, QStringLiteral("Specimen Profile"));
    pages_->addTab(list, QStringLiteral("Specimens"));
    buildNotes(notes);
    buildProfile(profile);
    list_ = SpecimenChoicePage::build(list, QStringLiteral("PLname5"),
                                      QStringLiteral("Click on  a line, then click Select button"));
    list_.select->setObjectName(QStringLiteral("applyLINK"));
    list_.select->setText(QStringLiteral("Link Selected Specimen to Photo"));
    connect(list_.select, &QPushButton::clicked, this, &PhotoSpecimenPages::chooseFromList);
    // The list is filled from smns_ in its own order, because chooseFromList() later uses the list
    // row to look up an entry there.
    list_.show(plantName, smns_);
    name3_->setText(plantName);
    name4_->setText(plantName);
    param1_->setText(s.param1());
    param2_->setText(s.param2());

    const std::optional<photolink::PlantLink> l = photolink::readLink(s.data(), linkRecno);
    // A link record that cannot be read counts as number 0, the same as a link without a specimen.
    const qint64 specimenNo = l ? l->specimenNo : 0;
    if (specimenNo > 0) {
        // The link stores a specimen number within the plant, not a record number, so it is
        // translated first. Number 3 with a matching record shows that specimen; number 3 without
        // one gives recno 0 and the missing text.
        const qint64 recno = plantphotos::specimenRecno(s.data(), plantno, specimenNo);
        if (recno != 0)
            show(plantphotos::photoSpecimen(s.data(), recno));
        else
            showMissing();
    } else {
        show(std::nullopt);
    }
    list_.lines->setCurrentRow(0);
    return true;
}

void PhotoSpecimenPages::buildNotes(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    name3_ = shownBox(page, QStringLiteral("PLname3"), {});
    line3_ = shownBox(page, QStringLiteral("specimenDE3"), {});
    remarks_ = new MemoText(page);
    remarks_->setObjectName(QStringLiteral("Remarks"));
    remarks_->setLinksLive(true);
    save3_ = pushButton(page, QStringLiteral("cmdCHANGE3"), QStringLiteral("Save Changes"));
    save3_->hide();
    grid->addWidget(name3_, 0, 0);
    grid->addWidget(line3_, 1, 0);
    grid->addWidget(remarks_, 2, 0);
    grid->addWidget(save3_, 3, 0, Qt::AlignRight);
    // Both conditions are needed: filling_ screens out changes made by show(), and without a shown
    // specimen there is no record to save to.
    connect(remarks_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_ && shown_)
            save3_->show();
    });
    connect(save3_, &QPushButton::clicked, this, &PhotoSpecimenPages::saveNotes);
}

void PhotoSpecimenPages::buildProfile(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    name4_ = shownBox(page, QStringLiteral("PLname4"), {});
    specimenDE_ = shownBox(page, QStringLiteral("specimenDE4"), {});
    gardref_ = shownBox(page, QStringLiteral("GARDREF"), {});
    grname_ = shownBox(page, QStringLiteral("grname"), {});
    areaname_ = shownBox(page, QStringLiteral("Areaname"), {});
    param1_ = shownBox(page, QStringLiteral("param1"), {});
    param2_ = shownBox(page, QStringLiteral("param2"), {});
    param1_->setVisible(options_.placeLevels);
    param2_->setVisible(options_.placeLevels);
    const QString& fmt = host_.session().datefmt;
    purchase_ = new DateBox(page, QStringLiteral("purchaseDT"), fmt);
    planted_ = new DateBox(page, QStringLiteral("PlantedDT"), fmt);
    died_ = new DateBox(page, QStringLiteral("DiedDT"), fmt);
    ordercd_ = entryBox(page, QStringLiteral("OrderCD"));
    bindToField(ordercd_, QStringLiteral("specimen"), QStringLiteral("ordercd"));
    qty_ = shownBox(page, QStringLiteral("smnsqty"), {});
    supplier_ = shownBox(page, QStringLiteral("SUPPname"), {});
    origin_ = shownBox(page, QStringLiteral("originde"), {});
    batchref_ = shownBox(page, QStringLiteral("BatchRef"), {});
    batchLabel_ = new QLabel(QStringLiteral("Batch Ref"), page);
    nameLabel_ = new QLabel(QStringLiteral("Specimen Name"), page);
    save4_ = pushButton(page, QStringLiteral("cmdCHANGE4"), QStringLiteral("Save Changes"));
    save4_->hide();
    for (DateBox* date : {purchase_, planted_, died_})
        date->setBlankAllowed(true);

    int row = 0;
    grid->addWidget(name4_, row++, 0, 1, 3);
    grid->addWidget(nameLabel_, row, 0);
    grid->addWidget(specimenDE_, row++, 1, 1, 2);
    // Captures row by reference, so these calls and the direct addWidget lines advance one shared
    // counter. The plant name takes row 0, the specimen name row 1 and the reference row 2.
    const auto labelled = [&](const QString& caption, QWidget* box) {
        grid->addWidget(new QLabel(caption, page), row, 0);
        grid->addWidget(box, row++, 1);
    };
    labelled(options_.referenceCaption, gardref_);
    grid->addWidget(param1_, row, 0);
    grid->addWidget(grname_, row++, 1, 1, 2);
    grid->addWidget(param2_, row, 0);
    grid->addWidget(areaname_, row++, 1, 1, 2);
    labelled(QStringLiteral("Date obtained"), purchase_);
    labelled(QStringLiteral("Planted Date"), planted_);
    // The box is created in either case because show() fills it; without the option it is only
    // kept hidden and out of the grid.
    if (options_.perishedDate)
        labelled(QStringLiteral("Perished Date"), died_);
    else
        died_->hide();
    labelled(QStringLiteral("Order Ref"), ordercd_);
    labelled(QStringLiteral("Quantity"), qty_);
    labelled(QStringLiteral("Source"), supplier_);
    labelled(QStringLiteral("Origin"), origin_);
    grid->addWidget(batchLabel_, row, 0);
    grid->addWidget(batchref_, row++, 1);
    grid->addWidget(save4_, row, 2, Qt::AlignRight);
    nameLabel_->setVisible(options_.nameShown);
    specimenDE_->setVisible(options_.nameShown);

    // The element type is spelled out because the list mixes DateBox and QLineEdit pointers, which
    // would not deduce to one type.
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{purchase_, planted_, died_, ordercd_})
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!filling_ && shown_)
                save4_->show();
        });
    connect(save4_, &QPushButton::clicked, this, &PhotoSpecimenPages::saveDates);
}

// Passing nullopt means no specimen: the boxes are filled from a default one and the line says
// none is linked. The host is told before the hasPages_ test, so it gets the new line even when
// the plant had no specimens at prepare().
void PhotoSpecimenPages::show(const std::optional<plantphotos::PhotoSpecimen>& specimen)
{
    shown_ = specimen;
    if (lineChanged)
        lineChanged(specimen ? specimen->line : plantphotos::kNoSpecimenLinked, specimen.has_value());
    if (!hasPages_)
        return;
    // Setting the boxes fires textChanged, and shown_ is already set, so the flag keeps those
    // signals from being taken as edits.
    filling_ = true;
    const plantphotos::PhotoSpecimen none;
    const plantphotos::PhotoSpecimen& sp = specimen ? *specimen : none;
    line3_->setText(specimen ? sp.line : plantphotos::kNoSpecimenLinked);
    remarks_->setPlainText(sp.remarks);
    specimenDE_->setText(sp.name);
    gardref_->setText(sp.gardref);
    purchase_->setDate(sp.purchasedt);
    planted_->setDate(sp.planteddt);
    died_->setDate(sp.dieddt);
    ordercd_->setText(sp.ordercd);
    qty_->setText(QString::number(sp.qty));
    grname_->setText(sp.gardener);
    areaname_->setText(sp.area);
    supplier_->setText(sp.source);
    origin_->setText(sp.origin);
    batchref_->setText(sp.batchref);
    // The batch reference and its label appear together, and only when the text is more than
    // blanks.
    const bool batch = !sp.batchref.trimmed().isEmpty();
    batchref_->setVisible(batch);
    batchLabel_->setVisible(batch);
    // Whatever was typed before has just been overwritten, so neither page has anything left to
    // save.
    save3_->hide();
    save4_->hide();
    filling_ = false;
}

// For a link whose specimen number matches no record. show() first clears the boxes and reports
// that nothing is linked, so the missing text must be set after it. The second report passes true
// although shown_ is empty, since the link still carries a number.
void PhotoSpecimenPages::showMissing()
{
    show(std::nullopt);
    if (lineChanged)
        lineChanged(plantphotos::kSpecimenMissing, true);
    if (hasPages_)
        line3_->setText(plantphotos::kSpecimenMissing);
}

bool PhotoSpecimenPages::link(qint64 recno)
{
    Session& s = host_.session();
    if (linkRecno_ == 0)
        return false;
    // The record is read before the write because the link needs its specimenNo, not the recno
    // passed in. Nothing on screen changes until the write has succeeded.
    const std::optional<plantphotos::PhotoSpecimen> sp = plantphotos::photoSpecimen(s.data(), recno);
    if (!sp || !photolink::setLinkSpecimen(s, host_.prompter(), linkRecno_, sp->specimenNo))
        return false;
    written_ = true;
    show(sp);
    return true;
}

// Writes specimen number 0 to the link record, which prepare() reads back as no specimen. The link
// record itself stays.
bool PhotoSpecimenPages::unlink()
{
    if (linkRecno_ == 0 || !photolink::setLinkSpecimen(host_.session(), host_.prompter(), linkRecno_, 0))
        return false;
    written_ = true;
    show(std::nullopt);
    return true;
}

void PhotoSpecimenPages::chooseFromList()
{
    // currentRow() is -1 when no line is selected. Without a chosen line, or when link() fails,
    // the user stays on the list page.
    const std::optional<photolink::SpecimenLine> line =
        photolink::chosenSpecimen(host_.session(), host_.prompter(), smns_, list_.lines->currentRow());
    if (!line || !link(line->recno))
        return;
    // Goes to the host's second page, and only then tells the host, so its callback runs with that
    // page already in front.
    pages_->setCurrentIndex(1);
    if (linkedFromList)
        linkedFromList();
}

void PhotoSpecimenPages::saveNotes()
{
    // shown_ is tested first, as its recno is read in the same condition. After a failed save the
    // button stays, so mayClose() still asks about the notes.
    if (!shown_ || !plantphotos::saveSpecimenRemarks(host_.session(), host_.prompter(), shown_->recno,
                                                     remarks_->toPlainText()))
        return;
    written_ = true;
    save3_->hide();
}

// Collects the order reference and the dates, then writes them in one call. The first date that
// fails its check ends the method before anything is stored, so a good purchase date is not saved
// beside a bad planted one.
void PhotoSpecimenPages::saveDates()
{
    if (!shown_)
        return;
    plantphotos::SpecimenDates d;
    d.ordercd = ordercd_->text().trimmed();
    struct Box {
        DateBox* box;
        QDate* into;
    };
    QDate died;
    QVector<Box> boxes{{purchase_, &d.purchasedt}, {planted_, &d.planteddt}};
    // The perished date is checked and passed on only where the profile shows it; otherwise
    // d.dieddt keeps its initial value.
    if (options_.perishedDate)
        boxes.append({died_, &died});
    for (const Box& b : boxes) {
        if (!b.box->check(host_.prompter()))
            return;
        *b.into = b.box->date();
    }
    if (options_.perishedDate)
        d.dieddt = died;
    if (!plantphotos::saveSpecimenDates(host_.session(), host_.prompter(), shown_->recno, d))
        return;
    written_ = true;
    save4_->hide();
}

bool PhotoSpecimenPages::askUnsaved(QPushButton* save, int page, const QString& what)
{
    // isHidden() and not isVisible(): a button on a tab that is not in front is never visible, yet
    // it is not hidden once show() was called on it. Edits on a page behind another are therefore
    // still noticed.
    if (save->isHidden())
        return true;
    // Turns to the page in question first, so the user sees the changes being asked about.
    pages_->setCurrentIndex(page);
    return host_.prompter().askYesNo(QStringLiteral("Your ") + what +
                                     QStringLiteral(" changes have not been saved") +
                                     plantphotos::kUnsavedContinue);
}

bool PhotoSpecimenPages::mayClose()
{
    if (!hasPages_)
        return true;
    // The notes are asked about first, and a No there ends the check without the second question.
    // With both pages edited, two Yes answers are needed to close.
    return askUnsaved(save3_, kNotesPage, QStringLiteral("SPECIMEN NOTES")) &&
           askUnsaved(save4_, kProfilePage, QStringLiteral("SPECIMEN DETAILS"));
}

} // namespace mb
