/*
 * Lets the user put together a photo's web title and description from texts the database already
 * holds. The source buttons load one text at a time into a copy box, while the arrows and pickers
 * change the title or description directly. The description lives in description_ and the browser
 * widget is only a view of it: code changes the string and redraws, and typing in the widget is
 * written back to the string. An enabled Save button is the one record of unsaved changes. Saving
 * writes the placement and hands the texts back to the caller.
 */
#include "webprojects/screens/ComposeTextScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/SurfboardContract.h"
#include "frame/screens/WebPhotoSearchContract.h"
#include "gardenphotos/screens/GardenPhotoEditorContract.h"
#include "gardens/screens/AreaEditorContract.h"
#include "gardens/screens/ProfileEditorContract.h"
#include "labels/screens/LabelPickerContracts.h"
#include "notes/screens/NotesEditorContract.h"
#include "photostore/PhotoUsage.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/PlantNames.h"
#include "plantphotos/screens/PhotoDetailContract.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "platform/db/Database.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/ComposeTexts.h"
#include "webprojects/ComposerRows.h"
#include "webprojects/screens/PhotoPicture.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace mb {

namespace {

const QString kWarning = QStringLiteral("Warning");

// The description shown with its web addresses as links.
QString linkedHtml(const QString& text)
{
    // Built once and reused, as it is static. An address runs up to the next white space, angle
    // bracket or double quote, so it cannot span two lines.
    static const QRegularExpression address(QStringLiteral(R"((https?://[^\s<>"]+|www\.[^\s<>"]+))"));
    QString out;
    qsizetype at = 0;
    auto it = address.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Each plain stretch is escaped apart from the addresses. With an address at positions 4
        // to 14 of a 20 character text, the pieces are 0 to 4, the link, and then 14 to the end,
        // added after the loop.
        out += text.mid(at, m.capturedStart() - at).toHtmlEscaped();
        const QString a = m.captured();
        // Both values go in with one arg call, which fills the markers in a single pass. With two
        // chained calls, a percent sequence inside an address, such as %20, would be taken for a
        // marker by the second call.
        out += QStringLiteral("<a href=\"%1\">%2</a>").arg(a.toHtmlEscaped(), a.toHtmlEscaped());
        at = m.capturedEnd();
    }
    out += text.mid(at).toHtmlEscaped();
    // Must come after the escaping, which would otherwise turn the break tags into visible text.
    out.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return out;
}

QString shown(QString text)
{
    // The pairs go first: "a\r\nb\rc" becomes three lines. Replacing the single returns first
    // would turn each pair into two line feeds and show an empty line between a and b.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

// The kind decides which widgets exist. linksOn_ and fullName_ are made for a plant only, so code
// that serves both kinds must test linksOn_ before using it.
ComposeTextScreen::ComposeTextScreen(ScreenContext& context, Kind kind, LinkOpener* links,
                                     const ComposeArgs& args, QWidget* parent)
    : Screen(context,
             QString::fromLatin1(kind == Kind::Plant ? PlantTextContract::name : AreaTextContract::name),
             parent),
      kind_(kind), links_(links), args_(args), description_(args.description)
{
    setWindowTitle(kind == Kind::Plant ? QStringLiteral("ZK642S08 - Editing text for web pages")
                                       : QStringLiteral("ZK642S09 - Composing text for web pages"));
    Session& s = session();
    picture_ = photoPicture(this, QStringLiteral("imgPhoto"), args.paxFna);
    picture_->installEventFilter(this);
    auto* fileName = new QLineEdit(webprojects::photoFileName(s, args.picno), this);
    fileName->setObjectName(QStringLiteral("txtFileName"));
    auto* fileToTitle = pushButton(this, QStringLiteral("cmdFileToTitle"), QStringLiteral("v"));
    title_ = new QLineEdit(args.title, this);
    title_->setObjectName(QStringLiteral("wPicTitle"));
    // The limit also cuts text set by code, so a longer file name or plant name sent up by an
    // arrow button is shortened to 80 characters.
    title_->setMaxLength(80);
    desc_ = new QTextBrowser(this);
    desc_->setObjectName(QStringLiteral("wPhotoDesc"));
    // Keeps the browser from loading a clicked address into itself, which would replace the
    // description on show. The click still arrives through anchorClicked.
    desc_->setOpenLinks(false);
    copy_ = new QPlainTextEdit(this);
    copy_->setObjectName(QStringLiteral("txtCopy"));
    edit_ = pushButton(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    auto* surf = pushButton(this, QStringLiteral("cmdSurfBoard"), QStringLiteral("Surf Board"));
    save_ = pushButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save Changes"));
    // Disabled means nothing to save, and askClose() reads this state, so switching the button on
    // for any other reason would bring up the discard question.
    save_->setEnabled(false);
    close_ = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    close_->installEventFilter(this);

    auto* g = new QGridLayout(this);
    g->addWidget(picture_, 0, 0, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Image file name- Use this for copy and paste"), this), 0, 1);
    g->addWidget(fileName, 1, 1);
    g->addWidget(fileToTitle, 1, 2);
    auto* sourcesRow = new QHBoxLayout;
    sourcesRow->addWidget(new QLabel(QStringLiteral("Sources for Text"), this));
    if (kind == Kind::Plant) {
        linksOn_ = new QCheckBox(QStringLiteral("Links Enabled"), this);
        linksOn_->setObjectName(QStringLiteral("chkLinks"));
        linksOn_->setToolTip(QStringLiteral("TIP: Uncheck if you wish to edit links in this document"));
        linksOn_->setChecked(true);
        fullName_ = new QPlainTextEdit(webprojects::fullPlantName(s, args.plantno), this);
        fullName_->setObjectName(QStringLiteral("txtFullName"));
        auto* fullToDesc = pushButton(this, QStringLiteral("cmdFullToDesc"), QStringLiteral("v"));
        auto* fullToTitle = pushButton(this, QStringLiteral("cmdFullToTitle"), QStringLiteral("^"));
        g->addWidget(new QLabel(QStringLiteral("FULL plant name - Use this for copy and paste"), this), 2, 1);
        g->addWidget(fullName_, 3, 1);
        auto* arrows = new QVBoxLayout;
        arrows->addWidget(fullToTitle);
        arrows->addWidget(fullToDesc);
        g->addLayout(arrows, 3, 2);
        sourcesRow->addWidget(
            sourceButton(Source::Specimen, QStringLiteral("cmdSpecimen"), QStringLiteral("Specimen Text")));
        sourcesRow->addWidget(
            sourceButton(Source::PhotoDesc, QStringLiteral("cmdPhotoDesc"), QStringLiteral("Photo Desc")));
        auto* plantData = pushButton(this, QStringLiteral("cmdPlantData"), QStringLiteral("Plant Data"));
        auto* google = pushButton(this, QStringLiteral("cmdGoogle"), QStringLiteral("Google Search"));
        auto* common = pushButton(this, QStringLiteral("cmdCommonName"), QStringLiteral("Common Name"));
        auto* colour = pushButton(this, QStringLiteral("cmdColour"), QStringLiteral("Colour"));
        for (QPushButton* b : {plantData, google, common, colour})
            sourcesRow->addWidget(b);
        // The name is appended to description_, not to the widget, so this works the same while
        // the links are on and the widget is read-only.
        connect(fullToDesc, &QPushButton::clicked, this, [this] {
            setDescription(webprojects::appendName(description_, fullName_->toPlainText()));
            changed();
        });
        // Setting the title from code does not emit textEdited, so the change has to be marked by
        // hand.
        connect(fullToTitle, &QPushButton::clicked, this, [this] {
            title_->setText(fullName_->toPlainText().trimmed());
            changed();
        });
        // Only the view is rebuilt. Nothing typed is lost, because each edit has already been
        // copied into description_.
        connect(linksOn_, &QCheckBox::toggled, this, [this] { showDescription(); });
        connect(plantData, &QPushButton::clicked, this, &ComposeTextScreen::plantData);
        connect(google, &QPushButton::clicked, this, &ComposeTextScreen::search);
        connect(common, &QPushButton::clicked, this, [this] { pick(false); });
        connect(colour, &QPushButton::clicked, this, [this] { pick(true); });
    } else {
        sourcesRow->addWidget(
            sourceButton(Source::Gardener, QStringLiteral("cmdGardener"), QStringLiteral("Gardener")));
        sourcesRow->addWidget(
            sourceButton(Source::GardenArea, QStringLiteral("cmdGardenArea"), QStringLiteral("Garden Area")));
        sourcesRow->addWidget(
            sourceButton(Source::PlantsList, QStringLiteral("cmdPlantList"), QStringLiteral("Plant List")));
        sourcesRow->addWidget(
            sourceButton(Source::PhotoDesc, QStringLiteral("cmdPhotoDesc"), QStringLiteral("Photo Desc")));
    }
    sourcesRow->addWidget(edit_);
    sourcesRow->addWidget(surf);
    g->addWidget(new QLabel(QStringLiteral("Web Page Photo Title"), this), 4, 0);
    g->addWidget(title_, 4, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Web Page Photo Description"), this), 5, 0);
    if (linksOn_)
        g->addWidget(linksOn_, 5, 1, Qt::AlignLeft);
    g->addWidget(desc_, 6, 0, 1, 3);
    g->addLayout(sourcesRow, 7, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Use this text for copy and paste"), this), 8, 0);
    g->addWidget(copy_, 9, 0, 1, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(save_);
    bottom->addWidget(close_);
    g->addLayout(bottom, 10, 0, 1, 3);

    connect(fileToTitle, &QPushButton::clicked, this, [this, fileName] {
        title_->setText(fileName->text());
        changed();
    });
    connect(title_, &QLineEdit::textEdited, this, &ComposeTextScreen::changed);
    connect(desc_, &QTextEdit::textChanged, this, [this] {
        // Filling the widget from code emits this signal too. Without the guard, just opening the
        // screen would write the text back over description_ and mark it as changed.
        if (filling_ || desc_->isReadOnly())
            return;
        // The widget gives bare line feeds, so they are turned into the line break the stored text
        // uses; shown() does the reverse kind of step on the way to the screen.
        description_ = desc_->toPlainText().replace(QLatin1Char('\n'), webprojects::kLineBreak);
        changed();
    });
    connect(desc_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (!links_)
            return;
        const LinkResult r = openLink(*links_, url.toString());
        if (!r.opened)
            prompter().message(r.error, kWarning, Icon::Exclamation);
    });
    connect(edit_, &QPushButton::clicked, this, &ComposeTextScreen::edit);
    connect(surf, &QPushButton::clicked, this,
            [this] { openChild<SurfboardContract>(QStringLiteral("XXXX")); });
    connect(save_, &QPushButton::clicked, this, &ComposeTextScreen::save);
    connect(close_, &QPushButton::clicked, this, [this] {
        if (askClose(QStringLiteral("Discard changes?")))
            close();
    });
    setEscapeButton(close_);

    showDescription();
    if (kind == Kind::Plant) {
        const bool specimen = args.specimenno > 0;
        // Index 0 is the Specimen button because it is the first one sourceButton() makes for a
        // plant. Another source button created before it would be disabled in its place.
        sources_[0].second->setEnabled(specimen);
        // A plant photo starts on the specimen text only if it names a specimen that has a garden
        // reference; otherwise it starts on the photo's own description.
        setSource(specimen && webprojects::hasGardenRef(s.data(), args.plantno, args.specimenno)
                      ? Source::Specimen
                      : Source::PhotoDesc);
    } else {
        setSource(Source::PlantsList);
    }
    finishInit();
}

// The returned function keeps its own copy of the kind and of the bare links pointer, so the link
// opener must outlive every screen made through it. A null pointer is accepted, and clicks on
// addresses then do nothing.
ScreenFactory ComposeTextScreen::factory(Kind kind, LinkOpener* links)
{
    return [kind, links](ScreenContext& context, const QVariantMap& args,
                         QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ComposeTextScreen>(context, kind, links, ComposeArgs::fromMap(args), parent);
    };
}

// Registers the button in sources_, where setSource() finds it to mark the source in use. A source
// button made any other way would never be highlighted.
QPushButton* ComposeTextScreen::sourceButton(Source s, const QString& name, const QString& caption)
{
    QPushButton* b = pushButton(this, name, caption);
    sources_.push_back({s, b});
    connect(b, &QPushButton::clicked, this, [this, s] { setSource(s); });
    return b;
}

// Reads the text afresh on each call, which is why edit() calls it again with the same source
// after an editor closes. Whatever was typed in the copy box is replaced.
void ComposeTextScreen::setSource(Source s)
{
    Session& session = this->session();
    source_ = s;
    switch (s) {
    case Source::Specimen:
        copy_->setPlainText(shown(webprojects::specimenText(session, args_.plantno, args_.specimenno)));
        break;
    case Source::PhotoDesc:
        // A photo with no head row falls back to a default PhotoHead instead of failing.
        copy_->setPlainText(shown(webprojects::photoHead(session.data(), args_.picno)
                                      .value_or(webprojects::PhotoHead{})
                                      .photodesc));
        break;
    case Source::Gardener:
        copy_->setPlainText(shown(webprojects::gardenerText(session, args_.grno)));
        break;
    case Source::GardenArea:
        copy_->setPlainText(shown(webprojects::areaText(session, args_.grno, args_.gnareacd)));
        break;
    case Source::PlantsList:
        copy_->setPlainText(
            shown(webprojects::plantListText(session, args_.picno, args_.grno, args_.gnareacd)));
        break;
    }
    // Goes through all the buttons, not just the new one, so that the previous source loses its
    // bold blue caption.
    for (const auto& [which, b] : std::as_const(sources_)) {
        QFont f = b->font();
        f.setBold(which == s);
        b->setFont(f);
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, which == s ? QColor(0, 0, 255) : QColor(Qt::black));
        b->setPalette(pal);
    }
    // For a plant, edit() acts on the photo description alone, so the button is off for the
    // specimen text. For an area each source has an editor.
    edit_->setEnabled(kind_ == Kind::Area || s == Source::PhotoDesc);
}

// Does not mark the screen as changed; callers that act for the user follow it with changed().
void ComposeTextScreen::setDescription(const QString& text)
{
    description_ = text;
    showDescription();
}

// Draws description_ either as read-only HTML with links or as editable plain text. An area screen
// has no links checkbox and so always gets the editable form. filling_ has to stay set until the
// widget is filled, so that the textChanged handler ignores the fill.
void ComposeTextScreen::showDescription()
{
    filling_ = true;
    const bool links = linksOn_ && linksOn_->isChecked();
    desc_->setReadOnly(links);
    if (links)
        desc_->setHtml(linkedHtml(shown(description_)));
    else
        desc_->setPlainText(shown(description_));
    filling_ = false;
}

// Changes are not compared with the starting text, so typing a letter and deleting it still counts
// as a change.
void ComposeTextScreen::changed()
{
    save_->setEnabled(true);
}

// A picker left by quitting, or without a choice, leaves the description and the Save button as
// they were. Otherwise the chosen text goes in under its "Colour: " or "Common Name: " label,
// where insertPicked() decides.
void ComposeTextScreen::pick(bool colour)
{
    const LabelPick r = colour ? openChild<ColourPickerContract>(QStringLiteral("XXXX"), {args_.plantno})
                               : openChild<CommonNamePickerContract>(QStringLiteral("XXXX"), {args_.plantno});
    if (r.quitting || r.instext.isEmpty())
        return;
    setDescription(webprojects::insertPicked(
        description_, colour ? QStringLiteral("Colour: ") : QStringLiteral("Common Name: "), r.instext,
        r.inscode));
    changed();
}

// Edits the plant's notes, not the web text. They are saved as soon as the editor is accepted,
// independent of this screen's Save button, so discarding the composed text does not undo them.
void ComposeTextScreen::plantData()
{
    NotesEditorContract::Args a;
    a.mode = QStringLiteral("Cultivar");
    a.datamode = QStringLiteral("Specific Notes for this Plant/Cultivar");
    a.info = webprojects::plantNotes(session(), args_.plantno);
    // The name line and the genus mark are this plant's, whatever the plant in hand.
    a = NotesEditorContract::Args::withPlant(
        plantdata::plantRecord(session().data(), args_.plantno).value_or(QVariantMap()), a);
    a.plantno = args_.plantno;
    a.hybridg = plantdata::genusHybridMark(session().data(), args_.plantno);
    const NotesEditorContract::Result r = openChild<NotesEditorContract>(QStringLiteral("XXXX"), a);
    if (!r.quitting && r.acceptchg)
        webprojects::savePlantNotes(session(), prompter(), args_.plantno, r.info);
}

void ComposeTextScreen::search()
{
    const WebPhotoSearchContract::Result r =
        openChild<WebPhotoSearchContract>(QStringLiteral("XXXX"), {QStringLiteral("MY"), args_.plantno});
    if (!r.quitting)
        quitsWithChild();
}

// Opens the editor that owns the text in the copy box, after checking that the record behind it is
// still live, then loads the source again to show what was changed. Title and description are not
// touched.
void ComposeTextScreen::edit()
{
    const db::Database& db = session().data();
    if (kind_ == Kind::Plant) {
        if (source_ != Source::PhotoDesc)
            return;
        const bool lasooed = photostore::getLasooed(db, args_.picno, args_.plantno);
        if (!webprojects::livePlantLink(db, args_.plantno, args_.picno)) {
            prompter().notice(QStringLiteral("Disk Record not found in PLANTPIC\n\nPlantno:- %1  Picno:- %2")
                                  .arg(args_.plantno, 10)
                                  .arg(args_.picno, 10),
                              kWarning, Icon::Question, 2000);
            return;
        }
        // A lassoed plant is edited in the garden photo editor with this plant passed along; any
        // other plant photo goes to the photo detail screen.
        if (lasooed)
            editGardenPhoto(2, 2, args_.plantno);
        else
            openChild<PhotoDetailContract>(QStringLiteral("XXXX"), {args_.picno, args_.plantno});
        // The editor may have ended in a quit that closes this screen as well, so the text is
        // reloaded only while the screen is still showing.
        if (isVisible())
            setSource(Source::PhotoDesc);
        return;
    }
    if (!webprojects::liveGardener(db, args_.grno)) {
        prompter().message(QStringLiteral("Not found in GARDENER"), kWarning, Icon::Question);
        return;
    }
    switch (source_) {
    case Source::Gardener:
        openChild<ProfileEditorContract>(QStringLiteral("XXXX"), {false, QStringLiteral("G"), args_.grno});
        break;
    case Source::GardenArea:
        openChild<AreaEditorContract>(QStringLiteral("XXXX"), {false, args_.grno, args_.gnareacd});
        break;
    case Source::PhotoDesc:
        editGardenPhoto(2, 1, 0);
        break;
    // Reached by the plant list, the one area source without a case of its own.
    default:
        editGardenPhoto(1, 1, 0);
        break;
    }
    if (isVisible())
        setSource(source_);
}

// An area's photo opens on its gardener and area, a plant's on the place in hand.
void ComposeTextScreen::editGardenPhoto(int startpage, int plantoption, qint64 plantno)
{
    const FlowState& place = session().flow();
    const bool area = kind_ == Kind::Area;
    openChild<GardenPhotoEditorContract>(QStringLiteral("XXXX"),
                                         {args_.picno, area ? args_.grno : place.grno,
                                          area ? args_.gnareacd : place.gnareacd, startpage, plantoption,
                                          plantno, args_.finderPlantno});
}

// If the write fails the screen stays open with Save still enabled, so nothing typed is lost. The
// results are set before accept(), so the caller gets the title and description as they stood at
// the save.
void ComposeTextScreen::save()
{
    const QString title = title_->text();
    if (!webprojects::saveComposed(session(), prompter(), args_.wpdetsRecno, title, description_))
        return;
    ComposeResult r;
    r.wasChanged = true;
    r.title = title.left(80);
    r.description = description_;
    setResults(r);
    accept();
}

// Returns true when it is all right to leave: at once if nothing has changed, otherwise only on a
// Yes. No is the default answer and moves the focus to Save.
bool ComposeTextScreen::askClose(const QString& question)
{
    if (!save_->isEnabled())
        return true;
    if (prompter().ask(question, kWarning, Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes)
        return true;
    save_->setFocus();
    return false;
}

// Handles the picture and the Close button, which emit no signal for these gestures. Returning
// true keeps the event from the widget; a left click on Close falls through to the base class and
// arrives as an ordinary click.
bool ComposeTextScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == picture_ && e->type() == QEvent::MouseButtonRelease) {
        pictureClicked();
        return true;
    }
    if (watched == close_) {
        if (e->type() == QEvent::Wheel) {
            goFirstScreen();
            return true;
        }
        // A right press on Close leaves the whole program, after its own question if there are
        // unsaved changes.
        if (e->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            if (askClose(QStringLiteral(
                    "Changes have not been saved\n\nDo you wish to continue (Changes will NOT be "
                    "saved)")))
                quitProgram();
            return true;
        }
    }
    return Screen::eventFilter(watched, e);
}

void ComposeTextScreen::pictureClicked()
{
    // Trimmed and put in upper case before the comparison, so a flag stored as "l " still counts
    // as L.
    const QString kind = webprojects::photoHead(session().data(), args_.picno)
                             .value_or(webprojects::PhotoHead{})
                             .oleflag.trimmed()
                             .toUpper();
    // The viewer runs beside this screen; when it closes, the quit chain
    // closes this screen too if the gardener left the program or went back
    // to the first screen from it.
    if (kind == QLatin1String("L"))
        openModeless<PhotoViewerContract>(QStringLiteral("XXXX"), {args_.picno});
    else if (kind == QLatin1String("E"))
        prompter().notice(QStringLiteral("This type of image is no longer used (takes up too much memory)"),
                          kWarning, Icon::Question, 500);
    else
        prompter().notice(QStringLiteral("Not coded yet"), kWarning, Icon::Question, 500);
}

} // namespace mb
