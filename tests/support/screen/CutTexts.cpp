/*
 * Finds texts that a window shows cut or misread, by comparing the room each visible control has
 * with what its text needs in its own font and style. A walk over the visible controls feeds
 * checks chosen by widget type, and each check appends a readable line to one shared list, so an
 * empty list means nothing was found. Lists are measured row by row instead. The sizes depend on
 * the display, so a simulated screen can be set up, which has to happen before the application
 * object is made.
 */
#include "support/screen/CutTexts.h"

#include "frame/screens/Controls.h"
#include "frame/screens/ElidedLabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTemporaryFile>
#include <QTextEdit>

#include <memory>

namespace mb::test {

namespace {

QString named(const QWidget& w)
{
    return QStringLiteral("%1 (%2)").arg(w.objectName(), QString::fromLatin1(w.metaObject()->className()));
}

// Gives a line such as: title (QLabel) "Total": needs 60, has 48. Callers append a suffix when the
// numbers are not widths.
QString cut(const QWidget& w, const QString& text, int needs, int has)
{
    return QStringLiteral("%1 \"%2\": needs %3, has %4").arg(named(w), text).arg(needs).arg(has);
}

// A caption as drawn: "&" marks the mnemonic, "&&" stands for itself.
QString drawn(QString caption)
{
    // The pairs are parked as a control character first, or removing the single marks would take
    // them too: "Save && &Close" becomes "Save & Close".
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption;
}

// Line breaks split the text and the longest line counts, since the lines are drawn below each
// other. Empty text gives 0.
int widest(const QFontMetrics& metrics, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, metrics.horizontalAdvance(line));
    return w;
}

// A window as narrow as it goes, where a label that cuts a long value on
// purpose may cut it.
bool atItsNarrowest(const QWidget& window)
{
    // The minimum width is 0 unless one was set, and then the hint decides: with a hint of 400, a
    // window 400 wide is at its narrowest and one of 401 is not.
    return window.width() <= std::max(window.minimumWidth(), window.minimumSizeHint().width());
}

void checkLabel(const QLabel& l, QStringList& out)
{
    if (l.text().isEmpty())
        return;
    // Judged by the text it shows, not by its size. The return below keeps it from the plain label
    // checks, which would know nothing of the allowed cut.
    if (auto* e = dynamic_cast<const ElidedLabel*>(&l)) {
        if (e->shownText() != e->text() && !atItsNarrowest(*e->window()))
            out << cut(*e, e->text(), e->fontMetrics().horizontalAdvance(e->text()),
                       e->contentsRect().width()) +
                       QStringLiteral(" as \"%1\"").arg(e->shownText());
        return;
    }
    // A wrapped label takes the width it is given and runs out of height instead: three lines of
    // 16 pixels need 48, so a label 32 high is reported.
    if (l.wordWrap()) {
        const int needs = l.heightForWidth(l.width());
        if (needs > l.height())
            out << cut(l, l.text(), needs, l.height()) + QStringLiteral(" high");
        return;
    }
    // Without wrapping, the minimum hint covers the whole text plus margins and indent, so it is
    // compared with the full width of the label and not with its contents.
    const int needs = l.minimumSizeHint().width();
    if (needs > l.width())
        out << cut(l, l.text(), needs, l.width());
}

void checkButton(const QAbstractButton& b, QStringList& out)
{
    if (b.text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(&b);
    option.text = b.text();
    option.icon = b.icon();
    option.iconSize = b.iconSize();
    // The style leaves a different rectangle for the caption in each kind of button; for check
    // boxes and radio buttons it leaves out the indicator.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&b))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(&b))
        return; // tool buttons show a picture
    const int has = b.style()->subElementRect(contents, &option, &b).width();
    int needs = widest(b.fontMetrics(), drawn(b.text()));
    // The icon shares the caption's room, with 4 pixels allowed between them: a caption of 50 with
    // an icon of 16 needs 70.
    if (!b.icon().isNull())
        needs += b.iconSize().width() + 4;
    if (needs > has)
        out << cut(b, b.text(), needs, has);
}

void checkBox(const QLineEdit& e, bool whole, QStringList& out)
{
    const bool placeholder = e.text().isEmpty();
    // The display text is measured and not the value, so a password box is judged by its masking
    // characters.
    const QString shown = placeholder ? e.placeholderText() : e.displayText();
    if (shown.isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(&e);
    option.rect = e.contentsRect();
    // A frameless box must pass 0, or the style would take a frame off the room that is not drawn.
    option.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &e) : 0;
    QRect room = e.style()->subElementRect(QStyle::SE_LineEditContents, &option, &e);
    room = room.marginsRemoved(e.textMargins());
    // The box keeps two pixels of its own on each side of the text.
    const int has = room.width() - 4;
    const QFontMetrics metrics = e.fontMetrics();
    const int needs = metrics.horizontalAdvance(shown);
    if (needs <= has)
        return;
    // A placeholder cannot be scrolled, so a cut one is reported in any box; a typed value only in
    // the boxes the caller wants whole.
    if (placeholder || whole) {
        out << cut(e, shown, needs, has);
        return;
    }
    // A box may scroll, but one the user is not in shows its start.
    if (!e.hasFocus() && metrics.horizontalAdvance(shown.left(e.cursorPosition())) > has)
        out << cut(e, shown, needs, has) + QStringLiteral(" and shows its end");
}

void checkText(const QAbstractScrollArea& area, const QString& text, bool readOnly, QStringList& out)
{
    // An editable box may hold more than it shows, as the user can move through it with the
    // cursor.
    if (!readOnly || text.isEmpty())
        return;
    const QScrollBar* down = area.verticalScrollBar();
    const QScrollBar* across = area.horizontalScrollBar();
    // A range above its minimum means content lies outside the view, which matters only where the
    // policy hides the bar. The range is the overflow itself, so a bar from 0 to 3 gives "needs 3,
    // has 0". Plain text boxes count it in lines, rich ones in pixels.
    if (area.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && down->maximum() > down->minimum())
        out << cut(area, text, down->maximum() - down->minimum(), 0) +
                   QStringLiteral(" more lines or pixels down");
    if (area.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && across->maximum() > across->minimum())
        out << cut(area, text, across->maximum() - across->minimum(), 0) +
                   QStringLiteral(" more pixels across");
}

void check(const QWidget& w, const QStringList& wholeBoxes, QStringList& out)
{
    if (auto* l = qobject_cast<const QLabel*>(&w))
        checkLabel(*l, out);
    else if (auto* b = qobject_cast<const QAbstractButton*>(&w))
        checkButton(*b, out);
    else if (auto* e = qobject_cast<const QLineEdit*>(&w))
        checkBox(*e, wholeBoxes.contains(e->objectName()), out);
    else if (auto* p = qobject_cast<const QPlainTextEdit*>(&w))
        checkText(*p, p->toPlainText(), p->isReadOnly(), out);
    else if (auto* t = qobject_cast<const QTextEdit*>(&w))
        checkText(*t, t->toPlainText(), t->isReadOnly(), out);
}

// `root` and the controls on it that show in its window; none while the
// window is hidden.
QList<const QWidget*> shownIn(const QWidget& root)
{
    QList<const QWidget*> out;
    const QWidget* window = root.window();
    if (!window->isVisible())
        return out;
    QList<const QWidget*> all{&root};
    for (const QWidget* w : root.findChildren<QWidget*>())
        all << w;
    // The recursive search also finds dialogs parented to the root and their controls, which
    // belong to another window. Controls on a tab page that is not in front are not visible, so
    // each page needs its own call.
    for (const QWidget* w : std::as_const(all))
        if (w->isVisible() && w->window() == window)
            out << w;
    return out;
}

} // namespace

// Sizes are read as laid out at the moment, so the window has to be shown first; a hidden one
// gives an empty list too. `wholeBoxes` holds object names.
QStringList cutTexts(const QWidget& root, const QStringList& wholeBoxes)
{
    QStringList out;
    for (const QWidget* w : shownIn(root))
        check(*w, wholeBoxes, out);
    return out;
}

namespace {

// Where a caption holds an "&" that Qt reads as a mark: -1 when it holds none.
qsizetype loneMark(const QString& caption, qsizetype from = 0)
{
    for (qsizetype i = from; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        // Both characters of a pair are stepped over, so "A && B" gives -1, "R&D" gives 1 and
        // "&&&X" gives 2. A mark at the very end counts as lone.
        if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

void checkCaption(const QWidget& w, const QString& caption, QStringList& out)
{
    qsizetype mark = loneMark(caption);
    if (mark < 0)
        return;
    const QString key = w.property(kAccessKey).toString();
    // The first mark is wanted when the control's access key follows it, so the search goes on
    // behind it. "&Save R&D" with key "s" passes the mark at 0, finds the one at 7 and is reported
    // as "Save RD". Without a key the first lone mark is already reported.
    if (!key.isEmpty() && caption.mid(mark + 1, 1).compare(key, Qt::CaseInsensitive) == 0)
        mark = loneMark(caption, mark + 1);
    if (mark >= 0)
        out << QStringLiteral("%1 \"%2\" shows as \"%3\"").arg(named(w), caption, drawn(caption));
}

} // namespace

QStringList misreadCaptions(const QWidget& root)
{
    QStringList out;
    for (const QWidget* w : shownIn(root)) {
        // These are the captions in which Qt reads "&" as a mark. A label does so only when it has
        // a buddy, so others may hold a single "&".
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            checkCaption(*b, b->text(), out);
        else if (auto* g = qobject_cast<const QGroupBox*>(w))
            checkCaption(*g, g->title(), out);
        else if (auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                checkCaption(*t, t->tabText(i), out);
        else if (auto* l = qobject_cast<const QLabel*>(w); l && l->buddy())
            checkCaption(*l, l->text(), out);
    }
    return out;
}

QStringList cutLines(const QListWidget& list)
{
    QStringList out;
    const int has = list.viewport()->width();
    for (int r = 0; r < list.count(); ++r) {
        const QListWidgetItem* item = list.item(r);
        const QRect at = list.visualItemRect(item);
        // Item rectangles are in viewport coordinates and right() is the last pixel inside: in a
        // viewport of 200, a right edge of 199 fits, while 200 is reported as needing 201. A
        // negative left means the list is scrolled sideways.
        if (at.left() < 0 || at.right() >= has)
            out << cut(list, item->text(), at.right() + 1, has);
    }
    return out;
}

void useFakeDisplay(QSize size, double scale)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // After a first successful call the variable holds the configfile form, which differs from
    // plain "offscreen", so a later call returns here and the first display stays.
    if (!platform.isEmpty() && platform != "offscreen")
        return; // a real display chosen by hand
    // Kept until the process ends: the platform reads it as the application starts.
    static std::unique_ptr<QTemporaryFile> file;
    file = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("display-XXXXXX.json")));
    if (!file->open())
        return;
    // A scale of 1.25 gives 120 dots per inch over the base of 96, while the size stays in device
    // pixels.
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("laptop")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), size.width()},
                             {QStringLiteral("height"), size.height()},
                             // As a desktop set to a scale factor does it: the
                             // dots per inch grow, so windows are laid out in
                             // pixels of `scale` device pixels each.
                             {QStringLiteral("logicalDpi"), 96 * scale},
                             {QStringLiteral("logicalBaseDpi"), 96},
                             {QStringLiteral("dpr"), 1}};
    const QJsonObject config{{QStringLiteral("screens"), QJsonArray{screen}}};
    file->write(QJsonDocument(config).toJson());
    // The platform opens the file by name while this object still holds it open, so buffered bytes
    // must reach the disk first.
    file->flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file->fileName().toLocal8Bit());
}

} // namespace mb::test
