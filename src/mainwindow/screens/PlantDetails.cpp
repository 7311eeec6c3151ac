#include "mainwindow/screens/PlantDetails.h"

#include "frame/FieldWidths.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/MemoEditorContract.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"
#include "mainwindow/PlantRecords.h"
#include "mainwindow/screens/WindowHost.h"
#include "notes/screens/NotesEditorContract.h"
#include "plantdata/PlantNames.h"
#include "plantdata/Sizes.h"
#include "platform/db/Database.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

namespace {

const QString kReadOnlyNotes =
    QStringLiteral("This database is READ ONLY\n\nYou can copy plants from this database\n"
                   "You can NOT: Add, Change or Delete anything on this database");

QString sizePart(const Session& s, const char* label, const char* textField, const char* f1, const char* f2,
                 const char* uomField, bool blankAfterDash)
{
    const QString text = s.plant(QString::fromLatin1(textField)).toString().trimmed();
    const QString head = QString::fromLatin1(label);
    if (!text.isEmpty())
        return head + QStringLiteral(" ") + text;
    const QString uom = s.plant(QString::fromLatin1(uomField)).toString().trimmed();
    if (uom.isEmpty())
        return head + QStringLiteral(" Not defined");
    return head + (blankAfterDash ? QStringLiteral(" ") : QString()) +
           plantdata::sizeRangeText(s, s.plant(QString::fromLatin1(f1)).toDouble(),
                                    s.plant(QString::fromLatin1(f2)).toDouble(), uom);
}

} // namespace

PlantDetails::PlantDetails(WindowHost& host, QWidget* parent)
    : QWidget(parent), host_(host), screen_(host.hostScreen())
{
    sizetext_ = new QLineEdit(this);
    sizetext_->setObjectName(QStringLiteral("sizetext"));
    sizetext_->setReadOnly(true);
    notes_ = new MemoText(this);
    notes_->setObjectName(QStringLiteral("pknowledg"));
    notes_->setContextMenuPolicy(Qt::CustomContextMenu);
    if (host.programServices().links)
        notes_->setLinkOpener(*host.programServices().links);
    change_ = new QPushButton(QStringLiteral("Save Changes"), this);
    change_->setObjectName(QStringLiteral("cmdChange"));
    change_->setToolTip(QStringLiteral("Save changes to Plant Notes"));
    change_->setAutoDefault(false);
    change_->hide();
    webPage_ = new QPushButton(QStringLiteral("Web Page"), this);
    webPage_->setObjectName(QStringLiteral("hyperbutP1"));
    webPage_->setAutoDefault(false);
    webPage_->setEnabled(false);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(sizetext_);
    l->addWidget(notes_, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(change_);
    row->addStretch(1);
    row->addWidget(webPage_);
    l->addLayout(row);

    connect(notes_, &QPlainTextEdit::textChanged, this, [this] { typed(); });
    connect(change_, &QPushButton::clicked, this, guarded([this] { saveNotes(); }));
    connect(notes_, &QWidget::customContextMenuRequested, this,
            guarded([this](const QPoint&) { editNotes(); }));
    connect(webPage_, &QPushButton::clicked, this, guarded([this] { openWebPage(); }));

    // Nothing typed here could be kept on a read-only database.
    notes_->setReadOnly(session().VQreadonly);
}

Session& PlantDetails::session() const
{
    return screen_.session();
}

QString PlantDetails::sizeLine(const Session& s)
{
    const QString gap(5, QLatin1Char(' '));
    return sizePart(s, "HT:-", "heighttxt", "height1", "height2", "heightuom", true) + gap +
           sizePart(s, "SP:-", "spreadtxt", "spread1", "spread2", "spreaduom", false) + gap +
           sizePart(s, "FL:-", "flowertxt", "flowersiz1", "flowersiz2", "flsizeuom", false);
}

void PlantDetails::showsizes()
{
    sizetext_->setVisible(true);
    sizetext_->setText(sizeLine(session()));
    widenFor(*sizetext_, sizetext_->text());
    sizetext_->setCursorPosition(0);
}

void PlantDetails::setSizeVisible(bool on)
{
    sizetext_->setVisible(on);
}

void PlantDetails::focusSizeLine()
{
    sizetext_->setFocus();
}

void PlantDetails::clearfields()
{
    host_.state().setPlantInHand(0);
    change_->hide();
    filling_ = true;
    notes_->clear();
    filling_ = false;
    changed_ = false;
    webPage_->setEnabled(false);
}

void PlantDetails::showPlant()
{
    const Session& s = session();
    filling_ = true;
    notes_->setPlainText(s.plant(QStringLiteral("pknowledg")).toString());
    filling_ = false;
    changed_ = false;
    change_->hide();
    webPage_->setEnabled(!s.plant(QStringLiteral("webaddr")).toString().trimmed().isEmpty());
}

QString PlantDetails::notesText() const
{
    return notes_->toPlainText();
}

void PlantDetails::typed()
{
    if (filling_)
        return;
    changed_ = true;
    change_->show();
}

bool PlantDetails::saveNotes()
{
    Session& s = session();
    if (s.VQreadonly) {
        screen_.prompter().message(kReadOnlyNotes, QStringLiteral("Warning"), Icon::Question);
        return false;
    }
    const qint64 recno = host_.state().editrecno();
    if (recno == 0) {
        screen_.prompter().message(QStringLiteral("Cannot save changes (No plant selected)"),
                                   QStringLiteral("Warning"), Icon::Question);
        return false;
    }
    const QString text = notes_->toPlainText();
    mainwindow::saveNotes(s.data(), recno, text);
    s.setPlant(QStringLiteral("pknowledg"), text);
    changed_ = false;
    change_->hide();
    return true;
}

bool PlantDetails::settle()
{
    if (!changed_)
        return true;
    if (host_.state().editrecno() == 0 || session().VQreadonly) {
        // Nowhere to keep them: the box belongs to no plant.
        changed_ = false;
        change_->hide();
        return true;
    }
    const Answer a = screen_.prompter().ask(
        QStringLiteral("The notes of this plant have been changed.\n\nSave the changes?"),
        QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNoCancel, Answer::Yes);
    if (a == Answer::Yes)
        return saveNotes();
    if (a == Answer::No) {
        changed_ = false;
        change_->hide();
        return true;
    }
    return false;
}

void PlantDetails::editNotes()
{
    const qint64 recno = host_.state().editrecno();
    if (recno == 0)
        return;
    if (!settle())
        return;
    Session& s = session();
    NotesEditorContract::Args args = NotesEditorContract::Args::withPlantInHand(
        s, {QStringLiteral("Cultivar"), QString(), QStringLiteral("Plant data"),
            mainwindow::storedNotes(s.data(), recno).value_or(QString())});
    args.hybridg = plantdata::genusHybridMark(s.data(), args.plantno); // of the plant in hand
    const NotesEditorContract::Result r =
        screen_.openChild<NotesEditorContract>(QStringLiteral("XXXX"), args);
    if (r.quitting || !r.acceptchg)
        return;
    if (s.VQreadonly) {
        screen_.prompter().message(kReadOnlyNotes, QStringLiteral("Warning"), Icon::Question);
        return;
    }
    filling_ = true;
    notes_->setPlainText(r.info);
    filling_ = false;
    change_->show();
    saveNotes();
}

void PlantDetails::setNotesWidth(int pixels)
{
    notes_->setMaximumWidth(pixels);
}

void PlantDetails::openWebPage()
{
    const qint64 recno = host_.state().editrecno();
    if (recno == 0)
        return;
    const std::optional<QString> address = mainwindow::storedWebAddress(session().data(), recno);
    if (!address)
        return;
    DesktopLinkOpener desktop;
    LinkOpener& links =
        host_.programServices().links ? *host_.programServices().links : static_cast<LinkOpener&>(desktop);
    // A stored address that is no web page, or that the desktop cannot open,
    // is told here; the window goes on.
    const LinkResult r = openLink(links, address->trimmed());
    if (!r.opened)
        screen_.prompter().message(r.error, QStringLiteral("Warning"), Icon::Exclamation);
}

bool PlantDetails::editWebAddress(qint64 recno)
{
    Session& s = session();
    if (refuseReadOnly(s, screen_.prompter()))
        return false;
    const std::optional<QString> stored = mainwindow::storedWebAddress(s.data(), recno);
    if (!stored)
        return false;
    // An address longer than the field holds goes back to the editor as typed.
    const int width = fields::layout(QStringLiteral("plants"), QStringLiteral("webaddr")).width;
    QString address = stored->trimmed();
    for (;;) {
        const MemoEditorContract::Result r = screen_.openChild<MemoEditorContract>(
            QStringLiteral("XXXX"), {QStringLiteral("Favourite Web Address for this plant"), address,
                                     mainwindow::plantnoOf(s.data(), recno)});
        if (r.quitting || !r.text)
            return false;
        address = r.text->trimmed();
        if (address.size() <= width)
            break;
        screen_.prompter().message(
            QStringLiteral("A web address can have at most %1 characters; this one has %2.")
                .arg(width)
                .arg(address.size()),
            QStringLiteral("Warning"), Icon::Exclamation);
    }
    mainwindow::saveWebAddress(s.data(), recno, address);
    // The session's plant fields and the Web Page button belong to the plant in hand.
    if (recno == host_.state().editrecno())
        webPage_->setEnabled(!address.isEmpty());
    if (s.plant(QStringLiteral("plantno")).toLongLong() == mainwindow::plantnoOf(s.data(), recno))
        s.setPlant(QStringLiteral("webaddr"), address);
    return true;
}

} // namespace mb
