/*
 * Builds and runs the dialog that splits a specimen. The constructor shows the source specimen and
 * takes a new accession number and quantity; addSpecimen checks them, asks for confirmation and
 * hands the write to splitSpecimen, whose new record number becomes the screen's result. Beside
 * this runs a help text kept in two copies, english_ and other_: showHelpText fills the box from
 * one of them, and saveHelp writes the box back to the system database and to the matching copy.
 * The specimen itself is read from the data database, so the two halves share only the widgets and
 * the session.
 */
#include "specimens/screens/SpecimenSplitScreen.h"

#include "frame/HelpTexts.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "specimens/Accession.h"
#include "specimens/SpecimenRecord.h"
#include "specimens/Splits.h"

#include <QEvent>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mb::specimens {

SpecimenSplitScreen::SpecimenSplitScreen(ScreenContext& context, const SpecimenSplitContract::Args& args,
                                         QWidget* parent)
    : Screen(context, kName, parent), recno_(args.specimen)
{
    setWindowTitle(kName);
    setWindowFlags(kCloseBoxOnly);
    // The record may be gone by now. The screen still opens, with a blank accession number and
    // quantity 0, and addSpecimen refuses later with SourceMissing.
    const auto row = readSpecimen(session().data(), recno_);
    auto* details = new QPlainTextEdit(this);
    details->setObjectName(QStringLiteral("osmnDetails"));
    details->setReadOnly(true);
    details->setPlainText(QStringLiteral("%1\nAccession No:%2\nCurrent Quantity: %3")
                              .arg(args.plantName, row ? row->gardref : QString())
                              .arg(row ? row->smnsqty : 0));
    gardref_ = new QLineEdit(args.gardref, this);
    gardref_->setObjectName(QStringLiteral("Gardref"));
    // The limit also applies to the number handed in: Qt cuts a longer one to kAccessionWidth.
    gardref_->setMaxLength(kAccessionWidth);
    // A style that suggests nothing hands in no number: the user types one.
    gardref_->setReadOnly(!args.gardref.trimmed().isEmpty());
    qty_ = new QLineEdit(QStringLiteral("1"), this);
    qty_->setObjectName(QStringLiteral("qty2"));
    // Zero and negative numbers can be typed on purpose of the range, so addSpecimen must test for
    // them itself.
    qty_->setValidator(new QIntValidator(-9999, 9999, qty_));
    QPushButton* add = pushButton(this, QStringLiteral("cmdAddSMN"), QStringLiteral("Add new specimen"));
    QPushButton* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    mesage_ = new QPlainTextEdit(this);
    mesage_->setObjectName(QStringLiteral("mesage"));
    saveHelp_ = pushButton(this, QStringLiteral("cmdSaveHelp"), QStringLiteral("Save HELP"));
    saveHelp_->hide();

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Splitting a specimen"), this), 0, 0);
    g->addWidget(flag(), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("ORIGINAL specimen details"), this), 1, 0);
    g->addWidget(details, 2, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("NEW specimen Accession Number"), this), 3, 0);
    g->addWidget(gardref_, 3, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("NEW specimen Quantity"), this), 4, 0);
    g->addWidget(qty_, 4, 1);
    g->addWidget(add, 5, 0);
    g->addWidget(closeButton, 5, 2);
    g->addWidget(mesage_, 6, 0, 1, 3);
    g->addWidget(saveHelp_, 7, 2);

    // With no stored message both copies stay empty and the box opens blank; saveHelp creates the
    // message on the first save.
    if (const auto text = help::findMessage(session().system(), kHelpCode)) {
        english_ = text->mesage;
        other_ = text->omesage;
    }
    connect(add, &QPushButton::clicked, this, &SpecimenSplitScreen::addSpecimen);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // The button appears only for a change made by the user while session().hollisfernguy is set.
    // Filling the box from code also emits textChanged, which is why filling_ is tested.
    connect(mesage_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_ && session().hollisfernguy)
            saveHelp_->show();
    });
    connect(saveHelp_, &QPushButton::clicked, this, &SpecimenSplitScreen::saveHelp);
    // Needed for eventFilter below to see the mouse release on the flag.
    flag()->installEventFilter(this);
    resize(480, 420);
    finishInit();
    showHelpText();
}

SpecimenSplitScreen::~SpecimenSplitScreen() = default;

ScreenFactory SpecimenSplitScreen::factory()
{
    // The registry deals in a plain map of arguments; Args::fromMap turns it back into the typed
    // struct the constructor takes.
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SpecimenSplitScreen>(context, SpecimenSplitContract::Args::fromMap(args),
                                                     parent);
    };
}

bool SpecimenSplitScreen::eventFilter(QObject* watched, QEvent* e)
{
    // The base class goes first so that altlang() is read after it has dealt with the click. Its
    // answer is passed on unchanged.
    const bool done = Screen::eventFilter(watched, e);
    // The flag switches the help text with the captions.
    if (watched == flag() && e->type() == QEvent::MouseButtonRelease)
        showHelpText();
    return done;
}

// The box is refilled from the kept copies and not from the database, so saveHelp has to update
// them after writing, or the next click on the flag would bring back the old text.
void SpecimenSplitScreen::showHelpText()
{
    // setPlainText emits textChanged before it returns, so the flag has to be set around the call;
    // without it, merely showing the text would bring up the Save HELP button.
    filling_ = true;
    mesage_->setPlainText(altlang() ? other_ : english_);
    filling_ = false;
}

// The checks run from read-only database to source record, quantity, blank number and number in
// use, and each failure leaves the screen open for another try. Nothing is written before the user
// answers Yes.
void SpecimenSplitScreen::addSpecimen()
{
    Session& s = session();
    if (refuseReadOnly(s, prompter()))
        return;
    // Read afresh, since the specimen may have changed or gone while the screen was open. The
    // question below quotes this accession number and quantity, not those shown in the details
    // box.
    const auto row = readSpecimen(s.data(), recno_);
    if (!row) {
        prompter().warn(splitRefusalText(SplitRefusal::SourceMissing));
        return;
    }
    // Empty or unfinished input such as "-" converts to 0 and is refused here together with
    // negative numbers.
    const int n = qty_->text().toInt();
    if (n <= 0) {
        prompter().message(QStringLiteral("Split Quantity must be 1 or more"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    const QString gardref = gardref_->text();
    // The new number is tested as the profile tests its own.
    if (gardref.trimmed().isEmpty()) {
        prompter().warn(splitRefusalText(SplitRefusal::BlankAccession));
        gardref_->setFocus();
        return;
    }
    if (accessionInUse(s.data(), gardref)) {
        prompter().warn(splitRefusalText(SplitRefusal::AccessionInUse));
        gardref_->setFocus();
        return;
    }
    if (prompter().ask(specimenSplitQuestion(row->gardref, row->smnsqty, n, gardref),
                       QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo,
                       Answer::Yes) != Answer::Yes)
        return;
    // splitSpecimen can still refuse after the checks above, so its reason is shown and the screen
    // stays open.
    const SpecimenSplitResult r = splitSpecimen(s, recno_, n, gardref);
    if (r.refused != SplitRefusal::None) {
        prompter().warn(splitRefusalText(r.refused));
        return;
    }
    SpecimenSplitContract::Result out;
    out.splitRecno = r.newRecno;
    // The result has to be set before accept() ends the screen, as the caller learns the new
    // record number from it.
    setResults(out);
    accept();
}

void SpecimenSplitScreen::saveHelp()
{
    Session& s = session();
    const db::Database& system = s.system();
    // The help text lives in the system database, so that one is tested here and not the data
    // database that addSpecimen writes to.
    if (system.isReadOnly()) {
        tellReadOnly(prompter());
        return;
    }
    const QString text = mesage_->toPlainText();
    const help::TextLanguage language = help::messagesLanguage(system);
    // A first save creates the message and stores the same text for both languages, so neither is
    // left blank. Later saves touch only the language shown.
    if (!help::findMessage(system, kHelpCode)) {
        help::createMessage(system, kHelpCode, language.altlangno);
        help::saveText(system, kHelpCode, text, false, {});
        help::saveText(system, kHelpCode, text, true, {});
        english_ = other_ = text;
        return;
    }
    // The text is saved in the language it is shown in.
    help::saveText(system, kHelpCode, text, altlang(), language.pendingmsg());
    (altlang() ? other_ : english_) = text;
    prompter().notice(QStringLiteral("Help text has been saved"), QStringLiteral("Info"), Icon::Question,
                      500);
    saveHelp_->hide();
}

} // namespace mb::specimens
