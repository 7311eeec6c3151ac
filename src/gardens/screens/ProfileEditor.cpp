/*
 * Builds a dialog over one row of gardener and leaves the work on the records to addProfile,
 * saveProfile and deleteProfile. The boxes made by box() hold the working copy: show() fills them
 * from the stored profile and fields() gathers them again for each action. The row's number and
 * its names as first loaded are kept apart, since the boxes may hold something else by the time of
 * a save or delete. The outcome of an action goes through after(), which either closes the screen
 * or leaves it open with the cursor moved if asked.
 */
#include "gardens/screens/ProfileEditor.h"

#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::gardens {

namespace {

// lookOf() fills this by position, so the member order must match its lists. The three flags stand
// side by side, and swapping two of them would still compile.
struct CodeLook {
    const char* caption;
    const char* firstLabel;
    bool surnameLabel;
    bool surnameBox;
    bool mainGarden;
};

CodeLook lookOf(const QString& code)
{
    if (code == QLatin1String("G"))
        return {"Work with Gardeners Profiles - ZK100S11", "First Name(s)", true, true, true};
    if (code == QLatin1String("P"))
        return {"Work with Supplier Profiles - ZK100S11", "Suppliers name", false, false, false};
    if (code == QLatin1String("S"))
        return {"ZK100S11", "Suppliers name:- SEED", false, true, false};
    if (code == QLatin1String("O"))
        return {"Work with OTHER Profiles - ZK100S11", "Reviewers Name", false, false, false};
    // Codes not named above, "B" among them, end here: the gardener widgets are shown but the
    // first label stays empty.
    return {"ZK100S11", "", true, true, true};
}

} // namespace

// Creates one edit box and registers it in boxes_ under its field name, not its object name.
// show(), fields() and after() find it by that key.
QLineEdit* ProfileEditor::box(const QString& name, const QString& field)
{
    auto* b = new QLineEdit(this);
    b->setObjectName(name);
    bindToField(b, QStringLiteral("gardener"), field);
    // Leading blanks go when the user leaves a box after typing in it.
    connect(b, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    // This signal can also come when nothing was typed, so typed_ keeps a mere pass through a box
    // from altering stored text. Loading a profile does not count as typing, because setText()
    // does not emit textEdited.
    connect(b, &QLineEdit::editingFinished, this, [this, b] {
        if (!typed_)
            return;
        typed_ = false;
        QString t = b->text();
        // "  Rose " becomes "Rose "; blanks inside or at the end stay, and a box holding only
        // blanks becomes empty.
        while (t.startsWith(QLatin1Char(' ')))
            t.remove(0, 1);
        // setText() moves the cursor and drops the undo history, so it is called only when
        // something was removed.
        if (t != b->text())
            b->setText(t);
    });
    boxes_.insert(field, b);
    return b;
}

ProfileEditor::ProfileEditor(ScreenContext& context, const ProfileEditorContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent), code_(args.code)
{
    Session& s = session();
    const CodeLook look = lookOf(code_);
    setWindowTitle(QString::fromLatin1(look.caption));

    auto* mode = readOnlyBox(this, QStringLiteral("modemsg"),
                             args.adding ? QStringLiteral("Adding a NEW record")
                                         : QStringLiteral("Changing an EXISTING record"));
    auto* first = box(QStringLiteral("Firstname"), QStringLiteral("firstname"));
    auto* surname = box(QStringLiteral("Surname"), QStringLiteral("surname"));
    auto* firstLabel = namedLabel(this, QStringLiteral("txtFirstname"), QString::fromLatin1(look.firstLabel));
    auto* surnameLabel = namedLabel(this, QStringLiteral("txtSurname"),
                                    code_ == QLatin1String("B") ? QString() : QStringLiteral("Surname"));
    // Label and box are switched separately: for code "S" the surname box shows without its label.
    surnameLabel->setVisible(look.surnameLabel);
    surname->setVisible(look.surnameBox);
    // The widget name and the field key are separate because they can differ in case, as in
    // "PHONE" and "phone"; boxes_ is keyed by the second.
    const struct {
        const char* name;
        const char* field;
        const char* label;
    } rows[] = {{"addr1", "addr1", "Address"},
                {"addr2", "addr2", ""},
                {"addr3", "addr3", "Town/City"},
                {"addr4", "addr4", "Country"},
                {"postcode", "postcode", "ZIP Code/Post Code"},
                {"PHONE", "phone", "Phone"},
                {"faxno", "faxno", "Fax Number"},
                {"email", "email", "E-mail"},
                {"webaddr", "webaddr", "Web Site"}};
    auto* form = new QFormLayout;
    form->addRow(mode);
    form->addRow(firstLabel, first);
    form->addRow(surnameLabel, surname);
    for (const auto& r : rows)
        form->addRow(QString::fromLatin1(r.label),
                     box(QString::fromLatin1(r.name), QString::fromLatin1(r.field)));
    // This box is never put on the form, but it must exist: it carries the stored grcodename from
    // show() to fields(), so a save passes it on unchanged.
    auto* codeName = box(QStringLiteral("GrCodeName"), QStringLiteral("grcodename"));
    codeName->hide();
    notes_ = new MemoText(this);
    notes_->setObjectName(QStringLiteral("website"));
    form->addRow(QStringLiteral("Notes"), notes_);
    maingr_ = new QCheckBox(QStringLiteral("Main Garden"), this);
    maingr_->setObjectName(QStringLiteral("maingr"));
    // Hiding the check box does not reset it, so a stored value still reaches fields() for the
    // codes that do not show it.
    maingr_->setVisible(look.mainGarden);
    form->addRow(maingr_);

    picker_ = new DateBox(this, QStringLiteral("pickerdate"), s.datefmt);
    picker_->setBlankAllowed(true);
    seasons_ = new QPlainTextEdit(this);
    seasons_->setObjectName(QStringLiteral("seasonText"));
    seasons_->setReadOnly(true);
    seasons_->setMaximumHeight(80);
    auto* spring = new QHBoxLayout;
    auto* pickCol = new QVBoxLayout;
    pickCol->addWidget(new QLabel(QStringLiteral("Spring Begins"), this));
    pickCol->addWidget(picker_);
    pickCol->addWidget(
        new QLabel(QStringLiteral("The program uses the Day and the Month. The Year you select is not "
                                  "important."),
                   this));
    spring->addLayout(pickCol);
    spring->addWidget(seasons_, 1);
    connect(picker_, &DateBox::dateChanged, this, &ProfileEditor::dateChanged);

    auto* addButton = pushButton(this, QStringLiteral("ADD"), QStringLiteral("Add"));
    auto* changeButton = pushButton(this, QStringLiteral("CHANGE"), QStringLiteral("Save Changes"));
    auto* deleteButton = pushButton(this, QStringLiteral("DELETE"), QStringLiteral("Delete"));
    // The screen serves one mode per opening: Add excludes Save Changes and Delete, so those two
    // run only with ocode_ set from the arguments.
    addButton->setEnabled(args.adding);
    changeButton->setEnabled(!args.adding);
    deleteButton->setEnabled(!args.adding);
    connect(addButton, &QPushButton::clicked, this, &ProfileEditor::add);
    connect(changeButton, &QPushButton::clicked, this, &ProfileEditor::save);
    connect(deleteButton, &QPushButton::clicked, this, &ProfileEditor::remove);
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    auto* tutorial = tutorialButton(*this, AfterTutorial::EndsOnQuitOrHome);

    auto* buttons = footRow({addButton, changeButton, deleteButton}, {tutorial, close, flag()});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addLayout(spring);
    layout->addLayout(buttons);
    resize(560, 720);

    if (!args.adding) {
        if (const std::optional<StoredProfile> p = readProfile(s.data(), args.grno)) {
            show(p->fields);
            // Both parts are trimmed and joined without a blank, so " Ann " and "Lee" give
            // "AnnLee". The first name below is kept exactly as stored.
            oname_ = p->fields.firstname.trimmed() + p->fields.surname.trimmed();
            osuppname_ = p->fields.firstname;
        }
        // Set even if the profile could not be read; the boxes and both kept names are then empty.
        ocode_ = args.grno;
    }
    finishInit();
}

ScreenFactory ProfileEditor::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ProfileEditor>(context, ProfileEditorContract::Args::fromMap(args), parent);
    };
}

void ProfileEditor::show(const ProfileFields& f)
{
    // The two arrays are paired by index and the loop runs over 12 entries, so a new field has to
    // go into both at the same place, with the count raised. Each key also needs a box registered
    // by the constructor, since an unknown one gives a null pointer here.
    const QString* values[] = {&f.firstname, &f.surname, &f.addr1, &f.addr2, &f.addr3,   &f.addr4,
                               &f.postcode,  &f.phone,   &f.faxno, &f.email, &f.webaddr, &f.grcodename};
    const char* fields[] = {"firstname", "surname", "addr1", "addr2", "addr3",   "addr4",
                            "postcode",  "phone",   "faxno", "email", "webaddr", "grcodename"};
    for (int i = 0; i < 12; ++i)
        boxes_.value(QLatin1String(fields[i]))->setText(*values[i]);
    notes_->setPlainText(f.website);
    maingr_->setChecked(f.maingr);
    picker_->setDate(f.springdate);
    // Called directly so that the season text matches the loaded date whether or not setDate()
    // emits a change.
    dateChanged();
}

// Counterpart of show(): a field added to one must be added to the other, or a save would pass it
// on empty. Hidden widgets are read as well.
ProfileFields ProfileEditor::fields() const
{
    ProfileFields f;
    auto text = [this](const char* field) { return boxes_.value(QLatin1String(field))->text(); };
    f.firstname = text("firstname");
    f.surname = text("surname");
    f.addr1 = text("addr1");
    f.addr2 = text("addr2");
    f.addr3 = text("addr3");
    f.addr4 = text("addr4");
    f.postcode = text("postcode");
    f.phone = text("phone");
    f.faxno = text("faxno");
    f.email = text("email");
    f.webaddr = text("webaddr");
    f.grcodename = text("grcodename");
    f.website = notes_->toPlainText();
    f.maingr = maingr_->isChecked();
    f.springdate = picker_->date();
    return f;
}

void ProfileEditor::dateChanged()
{
    // Each carriage return becomes a line feed, so the lines must be parted by a single character;
    // a pair of both would leave an empty line between them.
    seasons_->setPlainText(
        seasonText(picker_->date(), session().mths).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void ProfileEditor::after(const ProfileOutcome& r)
{
    if (r.done) {
        // Only a positive number is reported. Otherwise newgr keeps its default 0 and the caller's
        // added() is false.
        if (r.grno > 0) {
            ProfileEditorContract::Result added;
            added.newgr = r.grno;
            setResults(added);
        }
        accept();
        return;
    }
    // Not done, so the screen stays open with the edits intact; an outcome naming neither box
    // leaves the focus where it is.
    if (r.focus == ProfileOutcome::Focus::Firstname)
        boxes_.value(QStringLiteral("firstname"))->setFocus();
    else if (r.focus == ProfileOutcome::Focus::Surname)
        boxes_.value(QStringLiteral("surname"))->setFocus();
}

void ProfileEditor::add()
{
    // The date is checked before anything is written; if the check fails, the screen stays as it
    // is. save() does the same.
    if (!picker_->check(prompter()))
        return;
    after(addProfile(session(), prompter(), code_, fields()));
}

void ProfileEditor::save()
{
    if (!picker_->check(prompter()))
        return;
    // Passes the first name as loaded next to the current fields, so the old and the new name are
    // both at hand.
    after(saveProfile(session(), prompter(), code_, ocode_, osuppname_, fields()));
}

void ProfileEditor::remove()
{
    // Unlike add() and save(), no date check comes first, so a date that fails it does not stop a
    // delete. Both names go along as loaded, whatever the boxes now say.
    after(deleteProfile(session(), prompter(), code_, ocode_, oname_, osuppname_, fields()));
}

} // namespace mb::gardens
