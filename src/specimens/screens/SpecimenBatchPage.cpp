// The specimen profile's batch page: the specimens bought or sown as one
// batch, with the batch's reference, quantity and notes.

#include "frame/ReadOnly.h"
#include "specimens/screens/SpecimenProfileScreen.h"

#include "frame/Session.h"
#include "frame/screens/NamedWidgets.h"
#include "platform/prompter/Prompter.h"
#include "specimens/Batches.h"
#include "specimens/SpecimenRecord.h"
#include "specimens/screens/SpecimenProfileWidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mb::specimens {

// Builds the batch page on p. Apply Changes starts hidden and appears on an edit of the reference,
// quantity or notes; each of the three signals needs its own way of telling the user's edits from
// the screen's writes.
void SpecimenProfileScreen::buildBatch(QWidget* p)
{
    members_list_ = namedList(p, QStringLiteral("BaSMNSx"));
    members_list_->addItem(QStringLiteral("None"));
    pageBatchRef_ = entryBox(p, QStringLiteral("BatchRef"));
    pageBatchRef_->setMaxLength(kBatchRefWidth);
    batchQty_ = ui::count(p, QStringLiteral("BatchQty"));
    batchNotes_ = new QPlainTextEdit(p);
    batchNotes_->setObjectName(QStringLiteral("batchnotes"));
    smnsTot_ = shownBox(p, QStringLiteral("smnsTot"), {});
    batchChange_ = pushButton(p, QStringLiteral("BATCHCHANGE"), QStringLiteral("Apply Changes"));
    batchChange_->hide();
    auto* g = new QGridLayout(p);
    g->addWidget(pageHeader(5), 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Double click on a Specimen Profile to Edit "), p), 1, 0, 1, 4);
    g->addWidget(namedLabel(p, QStringLiteral("lblColHeader"), batchColumnTitles()), 2, 0, 1, 4);
    g->addWidget(members_list_, 3, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Batch Reference"), p), 4, 0);
    g->addWidget(pageBatchRef_, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Batch Quantity"), p), 4, 2);
    g->addWidget(batchQty_, 4, 3);
    g->addWidget(new QLabel(QStringLiteral("Total Specimens"), p), 5, 2);
    g->addWidget(smnsTot_, 5, 3);
    g->addWidget(new QLabel(QStringLiteral("Notes about this BATCH"), p), 6, 0, 1, 4);
    g->addWidget(batchNotes_, 7, 0, 1, 4);
    g->addWidget(batchChange_, 8, 3);
    // textEdited is emitted for typing but not for setText, so no guard is needed.
    connect(pageBatchRef_, &QLineEdit::textEdited, batchChange_, &QWidget::show);
    // valueChanged also fires for setValue, so loading_ separates a fill from a change by the
    // user.
    connect(batchQty_, &QSpinBox::valueChanged, this, [this] {
        if (!loading_)
            batchChange_->show();
    });
    // textChanged also fires for setPlainText; focus in the notes box is taken as the sign that
    // the user is typing.
    connect(batchNotes_, &QPlainTextEdit::textChanged, this, [this] {
        if (batchNotes_->hasFocus())
            batchChange_->show();
    });
    connect(members_list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { memberClicked(members_list_->row(item), false); });
    connect(members_list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { memberClicked(members_list_->row(item), true); });
    connect(batchChange_, &QPushButton::clicked, this, &SpecimenProfileScreen::applyBatchPage);
}

// Shows the batch page when the specimen has a batch record. With oBatchrecno_ at 0 it turns to
// the details page instead and reveals the fields in which a batch can be started.
void SpecimenProfileScreen::batchButton()
{
    if (oBatchrecno_ == 0) {
        ui::setShown({lblBatchRef_, batchRef_, sugBatchRef_, lblBatchOptMsg_}, true);
        const QString text = QStringLiteral("Batch Record does not exist yet. You may create one now.\n\nTo "
                                            "create a batch, Enter a Batch Reference "
                                            "and Apply the Changes.\n\nNOTE:- The Batch Qty will default to "
                                            "the number of specimens\nThe number of "
                                            "specimens in a Batch should always be more than one.\n\nFor "
                                            "more information about batches use HELP "
                                            "on this screen");
        showPage(1);
        if (adding_)
            batchRef_->setFocus();
        prompter().message(text, QStringLiteral("Information"), Icon::Exclamation);
        if (!adding_) {
            batchRef_->setFocus();
            signalChange();
        }
        return;
    }
    fillBatchPage();
}

// Reads the batch and its members by obatchno_, fills the page and turns to it.
void SpecimenProfileScreen::fillBatchPage()
{
    Session& s = session();
    const auto batch = batchByNumber(s.data(), obatchno_);
    // The former value is kept and put back, not simply set to false, so a fill that runs inside a
    // longer load does not end that load's guard early.
    const bool wasLoading = std::exchange(loading_, true);
    if (batch) {
        pageBatchRef_->setText(batch->batchref);
        batchQty_->setValue(batch->batchqty);
        storedBatchQty_ = batch->batchqty;
        batchNotes_->setPlainText(batch->batchnotes);
    }
    const BatchMembers m = batchMembers(s.data(), obatchno_, s.datefmt);
    // members_ holds the record number for each line of the list, so the two are cleared and
    // filled together.
    members_list_->clear();
    members_.clear();
    for (const BatchMember& b : m.rows) {
        members_list_->addItem(b.line);
        members_.append(b.recno);
    }
    // The None line gets record number 0, which keeps the rows in step and which memberClicked
    // ignores.
    if (m.rows.isEmpty()) {
        members_list_->addItem(QStringLiteral("None"));
        members_.append(0);
    }
    batchTotal_ = m.total;
    smnsTot_->setText(QString::number(m.total));
    loading_ = wasLoading;
    // Hidden after the writes, because filling the notes while they have focus would have shown
    // it.
    batchChange_->hide();
    showPage(5);
}

// Loads the profile of the member on the given row; toDetails then turns to the first page,
// otherwise the current page stays.
void SpecimenProfileScreen::memberClicked(int row, bool toDetails)
{
    if (row < 0 || row >= members_.size() || members_[row] == 0)
        return;
    // Loading another member replaces what is typed: asked first.
    if ((!change_->isHidden() || !batchChange_->isHidden()) && !discardChanges())
        return;
    batchChange_->hide();
    if (!getprofile(members_[row]))
        return;
    batchQty_->setValue(storedBatchQty_);
    if (toDetails)
        showPage(1);
}

// Applies the batch fields to the record oBatchrecno_; a refusal leaves the page open with the
// focus on the field to correct.
void SpecimenProfileScreen::applyBatchPage()
{
    Session& s = session();
    if (refuseReadOnly(s, prompter()))
        return;
    const BatchRefusal r =
        applyBatch(s, oBatchrecno_, pageBatchRef_->text(), batchQty_->value(), batchNotes_->toPlainText());
    if (r != BatchRefusal::None) {
        prompter().warn(batchRefusalText(r));
        // A refused quantity goes back to the last value read or applied, under loading_ so that
        // the reset does not count as an edit. For other refusals the typed text stays.
        if (r == BatchRefusal::ZeroQty || r == BatchRefusal::BelowMembers) {
            const bool wasLoading = std::exchange(loading_, true);
            batchQty_->setValue(storedBatchQty_);
            loading_ = wasLoading;
            batchQty_->setFocus();
        } else {
            pageBatchRef_->setFocus();
        }
        return;
    }
    // The accepted quantity becomes the one a later refusal restores. The details page has its own
    // box for the same reference, which is brought into line here.
    storedBatchQty_ = batchQty_->value();
    batchRef_->setText(pageBatchRef_->text());
    batchChange_->hide();
}

} // namespace mb::specimens
