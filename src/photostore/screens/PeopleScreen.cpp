/*
 * Adds, changes or deletes one photographer or one photo-shoot location, the kind deciding texts,
 * field bindings and whether a garden can be chosen. The constructor reads an existing row into
 * opening_ and the boxes; entry() gathers the boxes again for the photostore functions that do the
 * work. After a success, add, change and remove each set a result with their own flag and close.
 * Otherwise the screen stays open with what was typed.
 */
#include "photostore/screens/PeopleScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

using photostore::PeopleKind;

PeopleScreen::PeopleScreen(ScreenContext& context, PeopleKind kind, const PeopleArgs& args, QWidget* parent)
    : Screen(context,
             QString::fromLatin1(kind == PeopleKind::Photographer ? PhotographerContract::name
                                                                  : LocationContract::name),
             parent),
      kind_(kind), args_(args)
{
    const bool photographer = kind == PeopleKind::Photographer;
    setWindowTitle(photographer ? QStringLiteral("ZK100S82  -  Working with Photographers")
                                : QStringLiteral("ZK100S84  -  Working with Locations for Photoshoots"));
    const QString what = photographer ? QStringLiteral("Photographer") : QStringLiteral("Location");
    auto* mode = new QLineEdit(args.adding ? QStringLiteral("Adding a %1").arg(what)
                                           : QStringLiteral("Changing a %1 profile").arg(what),
                               this);
    mode->setObjectName(QStringLiteral("modemsg"));
    mode->setReadOnly(true);
    name_ = new QLineEdit(this);
    name_->setObjectName(photographer ? QStringLiteral("picOwnerNa") : QStringLiteral("LocationNa"));
    // Ties the box to the table and column of its kind, so a new kind needs its own pair here.
    bindToField(name_, photographer ? QStringLiteral("photogrs") : QStringLiteral("locatns"),
                photographer ? QStringLiteral("picownerna") : QStringLiteral("locationna"));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(photographer ? QStringLiteral("picCredits") : QStringLiteral("loctext"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(mode, 0, 0, 1, 3);
    grid->addWidget(new QLabel(photographer ? QStringLiteral("Photographer name (60 characters max)")
                                            : QStringLiteral("Location (60 characters max)"),
                               this),
                    1, 0);
    grid->addWidget(name_, 1, 1, 1, 2);
    grid->addWidget(
        new QLabel(photographer
                       ? QStringLiteral("The text you enter below can be used as Photographer Credits")
                       : QStringLiteral("The text you enter below can be used as Location for photoshoots"),
                   this),
        2, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("when you link photos to plants and gardens."), this), 3, 0, 1,
                    3);
    grid->addWidget(text_, 4, 0, 1, 3);
    int row = 5;
    // garden_ stays null for photographers, so code outside this block must test it first.
    if (!photographer) {
        garden_ = pickBox(this, QStringLiteral("Grindx"));
        garden_->setMaxVisibleItems(20);
        for (const PickRow& r : session().gr)
            garden_->addItem(r.text, r.key);
        // A box selects its first row when filled; the garden is optional, so the choice is taken
        // away again.
        garden_->setCurrentIndex(-1);
        auto* clear = pushButton(this, QStringLiteral("cmdClearGRPSx"), QString());
        connect(clear, &QPushButton::clicked, this, [this] { garden_->setCurrentIndex(-1); });
        grid->addWidget(new QLabel(QStringLiteral("Associate with this Garden (Optional)"), this), row, 0);
        grid->addWidget(garden_, row, 1);
        grid->addWidget(clear, row, 2);
        ++row;
    }
    auto* addButton = pushButton(this, QStringLiteral("cmdADD"), QStringLiteral("Add"));
    auto* changeButton = pushButton(this, QStringLiteral("cmdCHANGE"), QStringLiteral("Change"));
    auto* deleteButton = pushButton(this, QStringLiteral("cmdDELETE"), QStringLiteral("Delete"));
    auto* calc = pushButton(this, QStringLiteral("cmdcalc"), QStringLiteral("Calculate"));
    auto* show = pushButton(this, QStringLiteral("NOPshow"), QStringLiteral("Show"));
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto* nop1 = new QLabel(QStringLiteral("For your information. In THIS database"), this);
    nop1->setObjectName(QStringLiteral("lblNOP1"));
    auto* nop2 = new QLabel(QStringLiteral("Number of Photos using this %1").arg(what), this);
    nop2->setObjectName(QStringLiteral("lblNOP2"));
    nop_ = new QLineEdit(this);
    nop_->setObjectName(QStringLiteral("NOP"));
    nop_->setReadOnly(true);
    nop_->hide();
    wireCloseButton(closeButton);
    grid->addWidget(nop1, row, 0, 1, 3);
    grid->addWidget(nop2, row + 1, 0);
    grid->addWidget(calc, row + 1, 1);
    grid->addWidget(nop_, row + 1, 2);
    grid->addWidget(show, row + 2, 2);
    grid->addWidget(addButton, row + 3, 0);
    // Add and Change share one cell; the visibility set below leaves just one of them showing, by
    // args.adding.
    grid->addWidget(changeButton, row + 3, 0);
    grid->addWidget(deleteButton, row + 3, 1);
    grid->addWidget(closeButton, row + 3, 2);
    // What concerns an existing row is hidden while adding, as there is no row yet to count photos
    // for or to delete.
    for (QWidget* w : {static_cast<QWidget*>(changeButton), static_cast<QWidget*>(deleteButton),
                       static_cast<QWidget*>(calc), static_cast<QWidget*>(show), static_cast<QWidget*>(nop1),
                       static_cast<QWidget*>(nop2)})
        w->setVisible(!args.adding);
    addButton->setVisible(args.adding);

    connect(name_, &QLineEdit::editingFinished, this, &PeopleScreen::offerText);
    connect(addButton, &QPushButton::clicked, this, &PeopleScreen::add);
    connect(changeButton, &QPushButton::clicked, this, &PeopleScreen::change);
    connect(calc, &QPushButton::clicked, this, &PeopleScreen::calculate);
    connect(deleteButton, &QPushButton::clicked, this, &PeopleScreen::remove);
    connect(show, &QPushButton::clicked, this, &PeopleScreen::showPhotos);

    if (!args.adding) {
        // opening_ keeps the row as first read; change passes its name and remove the whole entry
        // along with the current values.
        opening_ = photostore::readPeopleRow(session().data(), kind_, args.recno).entry;
        // Setting the text in code does not raise editingFinished, so no text is offered for a row
        // that was stored without one.
        name_->setText(opening_.name);
        text_->setPlainText(opening_.text);
        // The key is compared with each row of the box; a garden that is not listed leaves the box
        // empty.
        if (garden_ && opening_.grno > 0)
            for (int i = 0; i < garden_->count(); ++i)
                if (garden_->itemData(i).toLongLong() == opening_.grno)
                    garden_->setCurrentIndex(i);
    }
    // An empty result up front means that closing without an action reports nothing added, changed
    // or deleted.
    setResults(PeopleResult{});
    finishInit();
}

// The kind is fixed in the returned function, so each of the two screens needs a factory of its
// own.
ScreenFactory PeopleScreen::factory(PeopleKind kind)
{
    return
        [kind](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
            return std::make_unique<PeopleScreen>(context, kind, PeopleArgs::fromMap(args), parent);
        };
}

// grno is 0 for a photographer, when no garden is chosen, and when the chosen row holds the
// session's no-record key.
photostore::PeopleEntry PeopleScreen::entry() const
{
    qint64 grno = 0;
    if (garden_ && garden_->currentIndex() >= 0 && !session().isNoRecord(garden_->currentData()))
        grno = garden_->currentData().toLongLong();
    return {name_->text(), text_->toPlainText(), grno};
}

// Fills the text only while it is blank and a name is given, so text the user has written is not
// replaced. A text of blanks alone counts as blank.
void PeopleScreen::offerText()
{
    if (!name_->text().trimmed().isEmpty() && text_->toPlainText().trimmed().isEmpty())
        text_->setPlainText(photostore::offeredText(kind_, name_->text()));
}

void PeopleScreen::add()
{
    // Offered here as well, because Add can be triggered without the name box having finished its
    // edit.
    offerText();
    const qint64 recno = photostore::addPeople(session(), prompter(), kind_, entry());
    // 0 means that no row was added; the entries stay for another try.
    if (recno == 0)
        return;
    PeopleResult r;
    r.photGrecno = recno;
    r.wasadded = true;
    setResults(r);
    close();
}

// The name as first read goes along with the new entry, so changePeople has both the old and the
// new one. The result carries the number it returns, not args_.recno.
void PeopleScreen::change()
{
    const qint64 recno =
        photostore::changePeople(session(), prompter(), kind_, args_.recno, opening_.name, entry());
    if (recno == 0)
        return;
    PeopleResult r;
    r.photGrecno = recno;
    r.wasEdited = true;
    setResults(r);
    close();
}

void PeopleScreen::calculate()
{
    // Kept after the count is shown, because remove hands the same collection to deletePeople.
    collected_ = photostore::collectPeoplePhotos(session().data(), kind_, args_.recno);
    nop_->setText(QString::number(collected_->size()));
    nop_->show();
}

// The photos that Calculate counts, by file name, for reading only.
void PeopleScreen::showPhotos()
{
    // The shade stays on while the list is open: exec() returns only when the dialog closes, and
    // the second call takes it off.
    setShade(true);
    QDialog list(this);
    list.setObjectName(QStringLiteral("photoList"));
    list.setWindowTitle(windowTitle());
    auto* names = new QListWidget(&list);
    names->setObjectName(QStringLiteral("photos"));
    // Read afresh rather than taken from collected_, so Show works without Calculate having been
    // pressed.
    names->addItems(photostore::peoplePhotoNames(session().data(), kind_, args_.recno));
    auto* closeButton = pushButton(&list, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    connect(closeButton, &QPushButton::clicked, &list, &QDialog::accept);
    auto* box = new QVBoxLayout(&list);
    box->addWidget(names);
    box->addWidget(closeButton);
    list.exec();
    setShade(false);
}

void PeopleScreen::remove()
{
    photostore::PeopleEntry now = entry();
    // A copy is passed, so opening_ stays as read if the row is not deleted.
    photostore::PeopleEntry at = opening_;
    // Null says that Calculate was not pressed, which differs from an empty collection, where it
    // was pressed and found no photos.
    if (!photostore::deletePeople(session(), prompter(), kind_, args_.recno, at, now,
                                  collected_ ? &*collected_ : nullptr))
        return;
    PeopleResult r;
    r.photGrecno = args_.recno;
    r.wasdeleted = true;
    setResults(r);
    close();
}

} // namespace mb
