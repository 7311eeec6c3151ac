/*
 * Shows one step of the session's running tutorial, moves between steps, and in developer mode
 * edits, adds, inserts and deletes them. showStep fills the controls and keeps the step's record
 * number in orecno_; current() reads that record afresh when a command needs it. The session's
 * tutorno and stepno say where the user is, and stepno is changed as steps are shown, left or
 * removed. Typing raises echgs_, which continueWithoutSaving checks before a command moves on or
 * closes; loading_ keeps the program's own filling of the controls from raising it.
 */
#include "frame/screens/TutorialScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/NamedWidgets.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb {

namespace {

const QString kWarning = QStringLiteral("Warning");

} // namespace

TutorialScreen::TutorialScreen(ScreenContext& context, const QString& callingScreen, QWidget* parent)
    : Screen(context, kName, parent), tutorials_(context.session.system()),
      callformcd_(callingScreen.trimmed())
{
    setInFormList(false);
    setSavesPosition(false);
    setModal(true);
    setWindowFlags(kCloseBoxOnly | Qt::WindowStaysOnTopHint);
    setWindowTitle(kCaption);
    Session& s = session();
    // The tutorials are shared by every user: editing them needs the
    // developer mode and a program folder that can be written.
    developer_ = s.hollisfernguy && !s.system().isReadOnly();

    tutname_ = readOnlyBox(this, QStringLiteral("tutname"));
    stepno_ = readOnlyBox(this, QStringLiteral("stepno"));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("tutortext"));
    text_->setTabChangesFocus(true);
    // The box has the same object name in both forms, so the binding below and anything that looks
    // it up by name work either way.
    formcd_ =
        developer_ ? entryBox(this, QStringLiteral("formcd")) : readOnlyBox(this, QStringLiteral("formcd"));
    bindToField(formcd_, QStringLiteral("tutorial"), QStringLiteral("formcd"));
    nextFormcd_ = readOnlyBox(this, QStringLiteral("NXTformcd"));
    dun_ = namedList(this, QStringLiteral("DUNindx"));
    doneThis_ = tickBox(this, QStringLiteral("DONETHIS"), QStringLiteral("  I've done this"));
    clickdone_ = tickBox(this, QStringLiteral("clickdone"), QStringLiteral("Auto Ive Done This click"));

    auto* languages = new QGroupBox(this);
    languages->setObjectName(QStringLiteral("Languages"));
    english_ = optionButton(languages, QStringLiteral("Elanguage"), QStringLiteral("English"));
    other_ = optionButton(languages, QStringLiteral("Olanguage"), QStringLiteral("Other"));
    auto* optionRow = new QHBoxLayout(languages);
    optionRow->addWidget(english_);
    optionRow->addWidget(other_);

    prev_ = pushButton(this, QStringLiteral("Prev"), QStringLiteral("Prev"));
    next_ = pushButton(this, QStringLiteral("Next"), QStringLiteral("Next"));
    auto* quitButton = pushButton(this, QStringLiteral("quit"), QStringLiteral("Close"));
    add_ = pushButton(this, QStringLiteral("add"), QStringLiteral("Add"));
    change_ = pushButton(this, QStringLiteral("change"), QStringLiteral("Up"));
    ins_ = pushButton(this, QStringLiteral("INSaSTEP"), QStringLiteral("Ins"));
    del_ = pushButton(this, QStringLiteral("DELaSTEP"), QStringLiteral("Del"));

    connect(prev_, &QPushButton::clicked, this, [this] { move(false); });
    connect(next_, &QPushButton::clicked, this, [this] { move(true); });
    // clicked is sent for the user's clicks but not by setChecked, so showing a step that is
    // already done does not run this handler.
    connect(doneThis_, &QCheckBox::clicked, this, &TutorialScreen::doneThis);
    connect(english_, &QRadioButton::clicked, this, [this] { chooseLanguage(false); });
    connect(other_, &QRadioButton::clicked, this, [this] { chooseLanguage(true); });
    connect(quitButton, &QPushButton::clicked, this, &TutorialScreen::quit);
    setEscapeButton(quitButton);
    connect(add_, &QPushButton::clicked, this, &TutorialScreen::addStep);
    connect(change_, &QPushButton::clicked, this, &TutorialScreen::updateStep);
    connect(ins_, &QPushButton::clicked, this, &TutorialScreen::insertStep);
    connect(del_, &QPushButton::clicked, this, &TutorialScreen::deleteStep);
    // textChanged is sent for setPlainText and clear too, so it depends on the loading_ guard;
    // textEdited and clicked below come only from the user.
    connect(text_, &QPlainTextEdit::textChanged, this, &TutorialScreen::markChanged);
    connect(formcd_, &QLineEdit::textEdited, this, &TutorialScreen::markChanged);
    connect(clickdone_, &QCheckBox::clicked, this, &TutorialScreen::markChanged);

    auto* grid = new QGridLayout;
    grid->addWidget(namedLabel(this, QStringLiteral("Label3"), QStringLiteral("Step No")), 0, 0);
    grid->addWidget(stepno_, 0, 1);
    grid->addWidget(namedLabel(this, QStringLiteral("Label5"), QStringLiteral("This step applies to")), 1, 0);
    grid->addWidget(formcd_, 1, 1);
    grid->addWidget(namedLabel(this, QStringLiteral("Label4"), QStringLiteral("Next Screen after this step")),
                    2, 0);
    grid->addWidget(nextFormcd_, 2, 1);
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(doneThis_);
    ticks->addWidget(clickdone_);
    ticks->addStretch(1);
    ticks->addWidget(languages);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {prev_, next_, add_, change_, ins_, del_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(quitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tutname_);
    layout->addWidget(text_, 1);
    layout->addLayout(grid);
    layout->addWidget(dun_);
    layout->addLayout(ticks);
    layout->addLayout(buttons);
    resize(460, 420);

    tutname_->setText(QStringLiteral("Tutorial ") + s.tutorde);
    // The name comes from priming; a session that was never primed keeps "Other".
    if (!s.olangname.isEmpty() && s.olangname != s.initchar)
        other_->setText(captionText(s.olangname));

    // May give a notice, a step, both or neither; the notice is shown before the step is put on
    // the screen.
    const tutorial::Opening o = tutorials_.open(s.tutorno, s.stepno, callformcd_);
    if (!o.notice.isEmpty())
        prompter().message(o.notice, kWarning, Icon::Exclamation);
    (s.PA_altlang ? other_ : english_)->setChecked(true);
    if (o.step) {
        showStep(*o.step);
        // Add is enabled only while a blank step is being filled in; with a stored step on show,
        // Up is the button that saves.
        add_->setEnabled(false);
    } else {
        // With no step to show, the session is put at step 0. A developer gets a blank step 1 to
        // fill in; Up and Next stay off because there is no stored record behind it.
        s.stepno = 0;
        if (developer_) {
            clearForNewStep(1);
            change_->setEnabled(false);
            next_->setEnabled(false);
        }
    }
    if (!developer_) {
        // Other users get neither the editing buttons nor the automatic tick, and the text is
        // disabled so that it can only be read.
        for (QWidget* w : std::initializer_list<QWidget*>{add_, change_, clickdone_, ins_, del_})
            w->hide();
        text_->setEnabled(false);
    }
    // Nothing has been typed yet, so closing at once asks no question.
    echgs_ = false;
}

ScreenFactory TutorialScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<TutorialScreen>(context, TutorialContract::Args::fromMap(args).caller,
                                                parent);
    };
}

// Empty when orecno_ names no record. Reading it each time means callers see what an earlier
// update or mark has stored.
std::optional<tutorial::Step> TutorialScreen::current() const
{
    return tutorials_.at(orecno_);
}

// Users without developer rights cannot save edits, so they are never asked about unsaved ones.
void TutorialScreen::markChanged()
{
    if (!loading_ && developer_)
        echgs_ = true;
}

// Loads a stored step into every control and makes it the one the buttons act on. Both language
// texts are kept so that chooseLanguage can switch without reading the record, and the session's
// stepno follows the step shown.
void TutorialScreen::showStep(const tutorial::Step& step)
{
    Session& s = session();
    loading_ = true;
    orecno_ = step.recno;
    etut_ = step.tutortext;
    otut_ = step.otutortext;
    text_->setPlainText(s.PA_altlang ? otut_ : etut_);
    formcd_->setText(step.formcd.trimmed());
    stepno_->setText(QString::number(step.stepno));
    clickdone_->setChecked(step.clickdone);
    doneThis_->setChecked(step.donethis);
    // Holds the stored tick, not the one on screen: quit goes by this, so a tick that was changed
    // but not saved has no effect on closing.
    clickivedone_ = step.clickdone;
    s.stepno = step.stepno;
    nextFormcd_->setText(tutorials_.nextScreen(step, callformcd_));
    // The list is emptied first because addItems appends; otherwise the steps of the last one
    // shown would remain.
    dun_->clear();
    dun_->addItems(tutorials_.stepsBefore(step.tutorno, step.stepno, s.PA_altlang));
    // A step never placed keeps the window where it is.
    if (step.leftposn != 0 || step.topposn != 0)
        QWidget::move(step.leftposn, step.topposn);
    // Cleared only after the last control is filled, or the new text would count as an edit.
    loading_ = false;
}

// Prepares the controls for a step that is not stored yet. orecno_ is left alone, so current()
// still gives the step shown before, and the session's stepno does not change until the new step
// is added.
void TutorialScreen::clearForNewStep(int number)
{
    loading_ = true;
    stepno_->setText(QString::number(number));
    text_->clear();
    formcd_->setText(callformcd_);
    clickdone_->setChecked(false);
    doneThis_->setChecked(false);
    loading_ = false;
}

// Gives true when nothing is unsaved or the user agrees to go on. Agreeing clears echgs_, so a
// second check in the same command does not ask again; refusing leaves it set, and the caller must
// stop.
bool TutorialScreen::continueWithoutSaving()
{
    if (developer_ && echgs_) {
        if (!prompter().askYesNo(QStringLiteral("Changes have not been saved\n\nDo you wish to continue"),
                                 kWarning, Icon::Question))
            return false;
    }
    echgs_ = false;
    return true;
}

// Shows the next or previous step. Past either end a message appears, and a developer going
// forward gets a blank step. The name hides QWidget::move, which is why showStep calls that one
// with its class.
void TutorialScreen::move(bool forward)
{
    // A tutorno of 0 means no tutorial is running, and an orecno_ of 0 that no step has been
    // shown.
    if (session().tutorno == 0 || orecno_ == 0)
        return;
    if (!continueWithoutSaving())
        return;
    const auto here = current();
    if (!here)
        return;
    const auto there = forward ? tutorials_.next(*here) : tutorials_.previous(*here);
    if (there) {
        showStep(*there);
        add_->setEnabled(false);
        change_->setEnabled(true);
        return;
    }
    if (!forward) {
        prompter().message(QStringLiteral("No more previous steps."), kWarning, Icon::Exclamation);
        return;
    }
    if (!developer_) {
        prompter().message(QStringLiteral("No more steps"), kWarning, Icon::Exclamation);
        return;
    }
    prompter().message(QStringLiteral("No more steps. You are now adding a new step"), kWarning,
                       Icon::Exclamation);
    // The number comes from the box: after step 5, the last, the blank one is 6.
    clearForNewStep(stepno_->text().toInt() + 1);
    add_->setEnabled(true);
    // orecno_ still names the last stored step, so Up would overwrite that step with the new text.
    change_->setEnabled(false);
}

// Marks the step done and goes to the next. The click has already changed the box, so each early
// return has to put the stored tick back.
void TutorialScreen::doneThis()
{
    Session& s = session();
    const auto here = current();
    auto restore = [&] { doneThis_->setChecked(here && here->donethis); };
    if (s.tutorno == 0) {
        prompter().message(QStringLiteral("TUTORNO is 0"), kWarning, Icon::Question);
        restore();
        return;
    }
    if (!here) {
        prompter().message(QStringLiteral("TUTORIALS record no is 0"), kWarning, Icon::Question);
        restore();
        return;
    }
    // Asked before the mark is stored, so refusing leaves the record as it was. The check inside
    // move then finds nothing unsaved.
    if (!continueWithoutSaving()) {
        restore();
        return;
    }
    tutorials_.markDone(*here);
    move(true);
}

void TutorialScreen::chooseLanguage(bool other)
{
    // Without the guard, swapping the text would count as an edit and bring up the unsaved-changes
    // question.
    loading_ = true;
    text_->setPlainText(other ? otut_ : etut_);
    loading_ = false;
    // The one place the session language changes: screens opened from now on follow it.
    session().PA_altlang = other;
}

// Closes the screen; inserting and deleting end here as well, after setting the session's stepno.
// When the stored tick says that closing completes a step, the step is marked done and stepno goes
// up by one, so closing step 3 leaves the session at 4.
void TutorialScreen::quit()
{
    Session& s = session();
    if (!continueWithoutSaving())
        return;
    if (clickivedone_) {
        // current() can come back empty, so both the mark and the new record depend on it.
        const auto here = current();
        if (here)
            tutorials_.markDone(*here);
        s.stepno += 1;
        // A developer who closes the last step gets an empty one after it: leaving step 3 with no
        // step 4 stores a blank 4 with the same formcd and language number.
        if (developer_ && here && !tutorials_.find(s.tutorno, s.stepno)) {
            tutorial::Step blank;
            blank.tutorno = s.tutorno;
            blank.stepno = s.stepno;
            blank.formcd = here->formcd;
            blank.altlangno = here->altlangno;
            tutorials_.add(blank);
            prompter().message(QStringLiteral("Added record"), QStringLiteral("Information"),
                               Icon::Information);
        }
    }
    accept();
}

// Gives the text to store for the language not being typed. When the language was not found the
// user is told why, but a text is still returned, so saving goes on. addStep passes false for
// emptyWithoutCode and updateStep passes true.
QString TutorialScreen::pendingFor(const tutorial::TutorialLanguage& lang, bool emptyWithoutCode)
{
    if (lang.state != tutorial::TutorialLanguage::State::Found)
        prompter().message(lang.notice(), QStringLiteral("ERROR"), Icon::Question);
    return lang.pendingText(emptyWithoutCode);
}

void TutorialScreen::addStep()
{
    Session& s = session();
    if (!developer_ || s.tutorno == 0)
        return;
    // Looked up whichever language is in use, because the new step needs its number in both cases.
    const tutorial::TutorialLanguage lang = tutorials_.language();
    tutorial::Step step;
    step.tutorno = s.tutorno;
    step.stepno = stepno_->text().toInt();
    step.formcd = formcd_->text();
    // What was typed goes into the field of the session's language, and the other field gets a
    // placeholder for the missing translation.
    if (s.PA_altlang) {
        step.otutortext = text_->toPlainText();
        step.tutortext = tutorial::kPendingTranslation;
    } else {
        step.tutortext = text_->toPlainText();
        step.otutortext = pendingFor(lang, false);
    }
    step.clickdone = clickdone_->isChecked();
    // The language's number goes on every step, so the first row always names it.
    step.altlangno = lang.altlangno;
    // The window's present corner becomes the step's place, and showStep moves the window back
    // there when the step comes up again.
    step.leftposn = x();
    step.topposn = y();
    const qint64 recno = tutorials_.add(step);
    // Showing the stored record sets orecno_ to it, so Up now changes the new step rather than the
    // one before.
    if (const auto added = tutorials_.at(recno))
        showStep(*added);
    add_->setEnabled(false);
    change_->setEnabled(true);
    next_->setEnabled(true);
    clickivedone_ = clickdone_->isChecked();
    echgs_ = false;
}

void TutorialScreen::updateStep()
{
    Session& s = session();
    if (!developer_ || s.tutorno == 0 || orecno_ == 0)
        return;
    // The text for the other language, chosen by the same rule as in addStep; it goes to update
    // with the typed text and the flag that says which language was typed.
    std::optional<QString> pending;
    if (s.PA_altlang)
        pending = tutorial::kPendingTranslation;
    else
        pending = pendingFor(tutorials_.language(), true);
    tutorials_.update(
        orecno_, {formcd_->text(), clickdone_->isChecked(), x(), y(), text_->toPlainText(), s.PA_altlang},
        pending);
    if (const auto here = current()) {
        // Both texts are read back from the record; otherwise switching language after Up would
        // show what was there before.
        etut_ = here->tutortext;
        otut_ = here->otutortext;
    }
    // From here on quit goes by the tick just saved.
    clickivedone_ = clickdone_->isChecked();
    echgs_ = false;
}

// Puts a step between the one shown and the next, then closes. There must be a step after this
// one; at the end of a tutorial, Next followed by Add does the work.
void TutorialScreen::insertStep()
{
    const auto here = current();
    if (!developer_ || !here)
        return;
    if (!tutorials_.insertAfter(*here)) {
        prompter().message(QStringLiteral("1. No steps after this step. Insert not necessary"), kWarning,
                           Icon::Question);
        return;
    }
    prompter().message(QStringLiteral("Tutorial step inserted"), QStringLiteral("Confirmation"),
                       Icon::Question);
    // Puts the session at the step shown, the number from which quit then counts on.
    session().stepno = here->stepno;
    quit();
}

// Deletes the step shown and closes. With steps 1 to 3, deleting 2 goes straight on, and deleting
// 3 first tells the user that it is the last. A tutorial with a single step brings up both notices
// and keeps its step.
void TutorialScreen::deleteStep()
{
    const auto here = current();
    if (!developer_ || !here)
        return;
    if (!tutorials_.next(*here)) {
        prompter().message(QStringLiteral("1. Deleting last step"), kWarning, Icon::Question);
        if (!tutorials_.previous(*here)) {
            prompter().message(QStringLiteral("2. This is the only step. Not code for this event"), kWarning,
                               Icon::Question);
            return;
        }
    }
    const tutorial::Tutorials::Deletion d = tutorials_.remove(*here);
    // A refused deletion leaves the screen open and the session's stepno unchanged.
    if (d.result == tutorial::Tutorials::Deleted::Refused)
        return;
    prompter().message(d.result == tutorial::Tutorials::Deleted::Last
                           ? QStringLiteral("Last step deleted")
                           : QStringLiteral("Tutorial step deleted"),
                       QStringLiteral("Confirmation"), Icon::Question);
    // The step shown is gone, so the session takes the number that remove gave back.
    session().stepno = d.stepno;
    quit();
}

} // namespace mb
