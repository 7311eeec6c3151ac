/*
 * Builds one dialog that serves both a garden area and a garden division; each public constructor
 * settles which by the flag it passes to the private one, which does all the building. The Add,
 * Change and Delete buttons pass what is typed to the editing functions, and each outcome comes
 * back through after(), which closes the dialog or leaves it open for another try. The name goes
 * into the screen's result as it is typed, without waiting for a save.
 */
#include "gardens/screens/AreaEditor.h"

#include "frame/PickKeys.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "gardens/GardenAreas.h"
#include "gardens/Profiles.h"
#include "gardens/screens/GardensWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::gardens {

namespace {

// Gives an empty text when no profile is stored for grno, so the name box is blank and the dialog
// still opens.
QString gardenerText(const Session& s, qint64 grno)
{
    const std::optional<StoredProfile> p = readProfile(s.data(), grno);
    if (!p)
        return {};
    const ProfileFields& f = p->fields;
    return profileListText(f.firstname, f.surname, f.addr3, f.addr4);
}

// A heading's editor names the gardener as the gardeners' list shows it.
QString listedGardener(const Session& s, qint64 grno)
{
    // Takes the text from the list the session already holds, where gardenerText() reads the
    // stored profile.
    return textAt(s.gr, rowOf(s.gr, grno));
}

} // namespace

// The gardener's name is worked out before the base Screen exists, so it has to use
// context.session; session() can be called only once the base is built.
AreaEditor::AreaEditor(ScreenContext& context, const AreaEditorContract::Args& args, QWidget* parent)
    : AreaEditor(context, false, args.adding, args.grno, gardenerText(context.session, args.grno),
                 args.gnareacd, args.before, parent)
{
}

AreaEditor::AreaEditor(ScreenContext& context, const DivisionEditorContract::Args& args, QWidget* parent)
    : AreaEditor(context, true, args.adding, args.grno, listedGardener(context.session, args.grno),
                 args.gnareacd, args.before, parent)
{
}

AreaEditor::AreaEditor(ScreenContext& context, bool heading, bool adding, qint64 grno,
                       const QString& gardener, qint64 gnareacd, qint64 before, QWidget* parent)
    : Screen(context, heading ? kDivisionName : kAreaName, parent), heading_(heading), oGrno_(grno),
      before_(before)
{
    Session& s = session();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(gardenCaption(s, QStringLiteral("Work with Garden Areas - ") + formName(), formName()));

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("areadesc"));
    bindToField(name_, QStringLiteral("gnareas"), QStringLiteral("areadesc"));
    // Connected before the box is filled, so when a row is being changed its stored name, unless
    // empty, is handed back at once, before the user types anything.
    connect(name_, &QLineEdit::textChanged, this, &AreaEditor::handBackName);
    notes_ = new MemoText(this);
    notes_->setObjectName(QStringLiteral("areanotes"));

    // Stands as the code while adding; a change or delete puts the caller's code in its place
    // below.
    ognareacd_ = s.initno;
    if (!adding) {
        // If the row is not found, the name and notes stay empty, but the code asked for is still
        // kept for change() and remove().
        if (const std::optional<AreaRow> row = findArea(s.data(), grno, gnareacd)) {
            // The box and oname_ start with the same text, for a heading the one headingName()
            // makes of the stored description.
            oname_ = heading ? headingName(row->areadesc) : row->areadesc;
            notes_->setPlainText(row->areanotes);
        }
        ognareacd_ = gnareacd;
        name_->setText(oname_);
    }
    const QString kind = heading ? QStringLiteral("Garden Division") : QStringLiteral("Garden Area");
    auto* mode = readOnlyBox(this, QStringLiteral("modemsg"),
                             (adding ? QStringLiteral("Adding a ") : QStringLiteral("Changing a ")) + kind);

    auto* addButton = pushButton(this, QStringLiteral("ADD"), QStringLiteral("Add"));
    auto* changeButton = pushButton(this, QStringLiteral("CHANGE"),
                                    heading ? QStringLiteral("Change") : QStringLiteral("Save Changes"));
    auto* deleteButton = pushButton(this, QStringLiteral("DELETE"), QStringLiteral("Delete"));
    // The mode decides which buttons work: adding enables Add alone, otherwise Change and Delete.
    // So add() runs only when before_ applies, and change() and remove() only when ognareacd_
    // holds the caller's code.
    addButton->setEnabled(adding);
    changeButton->setEnabled(!adding);
    deleteButton->setEnabled(!adding);
    connect(addButton, &QPushButton::clicked, this, &AreaEditor::add);
    connect(changeButton, &QPushButton::clicked, this, &AreaEditor::change);
    connect(deleteButton, &QPushButton::clicked, this, &AreaEditor::remove);
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    auto* tutorial = tutorialButton(*this, AfterTutorial::EndsOnQuitOrHome);

    auto* grid = new QGridLayout;
    // The next free grid row; r++ inside a call moves on after that widget. A division has its
    // title in row 0 and the gardener in row 1, an area has the gardener in row 0 and txtParam2 in
    // row 1, so the mode line falls in row 2 for both.
    int r = 0;
    if (heading)
        grid->addWidget(namedLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Garden Division")), r++,
                        0, 1, 2);
    // Plain r here, because the gardener's box shares this row in column 1.
    grid->addWidget(readOnlyBox(this, QStringLiteral("txtParam1"), s.param1()), r, 0);
    grid->addWidget(readOnlyBox(this, QStringLiteral("grname"), gardener), r++, 1);
    if (!heading)
        grid->addWidget(readOnlyBox(this, QStringLiteral("txtParam2"), s.param2()), r++, 0);
    grid->addWidget(mode, r++, 1);
    grid->addWidget(name_, r++, 0, 1, 2);
    grid->addWidget(new QLabel(heading ? QStringLiteral("Notes about this Garden Division")
                                       : QStringLiteral("Notes about this area"),
                               this),
                    r++, 0, 1, 2);
    grid->addWidget(notes_, r++, 0, 1, 2);
    if (heading) {
        grid->addWidget(new QLabel(QStringLiteral("You cannot add plants to a Garden Division"), this), r++,
                        0, 1, 2);
        grid->addWidget(
            new QLabel(QStringLiteral("Note:- A Garden Division is defined as a group of garden areas"),
                       this),
            r++, 0, 1, 2);
    }
    auto* buttons = footRow({addButton, changeButton, deleteButton}, {tutorial, close, flag()});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    resize(520, 400);
    finishInit();
}

// The type of the arguments picks the constructor: area arguments give an area editor, and those
// used in divisionFactory() a heading editor.
ScreenFactory AreaEditor::areaFactory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<AreaEditor>(context, AreaEditorContract::Args::fromMap(args), parent);
    };
}

ScreenFactory AreaEditor::divisionFactory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<AreaEditor>(context, DivisionEditorContract::Args::fromMap(args), parent);
    };
}

// Headings use the area contract's result too, so both kinds hand the name back in the same form.
void AreaEditor::handBackName(const QString& areadesc)
{
    AreaEditorContract::Result r;
    r.areadesc = areadesc;
    setResults(r);
}

// The name is handed back before accept(), so the result already holds the final form when the
// dialog closes. The focus matters only when the dialog stays open, hence the return.
void AreaEditor::after(const EditOutcome& r)
{
    if (r.areadesc)
        handBackName(*r.areadesc);
    if (r.done) {
        accept();
        return;
    }
    if (r.focusName)
        name_->setFocus();
}

void AreaEditor::add()
{
    const EditOutcome r =
        heading_ ? addHeading(session(), prompter(), oGrno_, before_, name_->text(), notes_->toPlainText())
                 : addArea(session(), prompter(), oGrno_, before_, name_->text(), notes_->toPlainText());
    after(r);
}

// Passes both the name shown at the start and the one typed now; oname_ is not updated after a try
// that leaves the dialog open, so the next try still starts from the first name.
void AreaEditor::change()
{
    const EditOutcome r = heading_ ? changeHeading(session(), prompter(), oGrno_, ognareacd_, oname_,
                                                   name_->text(), notes_->toPlainText())
                                   : changeArea(session(), prompter(), oGrno_, ognareacd_, oname_,
                                                name_->text(), notes_->toPlainText());
    after(r);
}

// One function deletes both kinds, told which by heading_, whereas adding and changing have a
// function for each.
void AreaEditor::remove()
{
    const EditOutcome r =
        deleteArea(session(), prompter(), oGrno_, ognareacd_, heading_, oname_, name_->text());
    after(r);
}

} // namespace mb::gardens
