/*
 * Switches a form's visible captions between the design's language and the other one, and loads
 * the flag picture that goes with it. getcaptions() walks the title, the form's direct controls,
 * tab pages and button groups, and passes each text through Switch, which looks it up under a key
 * made of form, container path and control name. Object names therefore decide which caption is
 * found. A text is written back only when it differs.
 */
#include "frame/screens/ScreenCaptions.h"

#include "frame/Captions.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/ScreenStyle.h"
#include "platform/imaging/PixelCeiling.h"
#include "platform/imaging/ShownPicture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

namespace mb {

namespace {

// The caption of a control that has one; nothing for controls without.
std::optional<QString> captionOf(const QWidget& w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(&w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(&w))
        return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(&w))
        return g->title();
    // Differs from an empty caption, which is still looked up.
    return std::nullopt;
}

void setCaption(QWidget& w, const QString& text)
{
    if (auto* b = qobject_cast<QAbstractButton*>(&w))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(&w))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(&w))
        g->setTitle(text);
}

// Direct children only, so the caller controls the path used in each key. Child windows are left
// out: a dialog parented to this form keeps its own captions.
QList<QWidget*> directWidgets(QWidget& parent)
{
    QList<QWidget*> out;
    for (QObject* o : parent.children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            out << w;
    return out;
}

// Serves one getcaptions() run; it holds references to the session and the memory, so it must not
// outlive them.
class Switch {
public:
    Switch(const QString& formName, bool toOther, const Session& session, CaptionMemory& memory)
        : form_(formName), toOther_(toOther), session_(session), memory_(memory)
    {
    }

    QString step(const QString& dad, const QString& control, const QString& current)
    {
        // The same key serves both directions, so a caption kept on the way out is found again on
        // the way back. Without a system there is no table to read, and the current text stays.
        const QString key = captionKey(form_, dad, control);
        if (!toOther_)
            return resetCaption(memory_, key, current);
        if (!session_.hasSystem())
            return current;
        return readCaption(session_.system(), memory_, key, current);
    }

    void control(QWidget& w, const QString& dad)
    {
        if (const auto c = captionOf(w)) {
            const QString next = step(dad, w.objectName(), *c);
            // The comparison uses the raw text; captionText() is applied only on writing, and not
            // for labels, which take the text as it is.
            if (next != *c)
                setCaption(w, qobject_cast<QLabel*>(&w) ? next : shown(next));
        }
    }

    // A caption of the table shows as given; one kept from the design is
    // put back as it was.
    QString shown(const QString& caption) const { return toOther_ ? captionText(caption) : caption; }

    void buttons(QWidget& group, const QString& dad)
    {
        for (QWidget* b : directWidgets(group))
            if (qobject_cast<QAbstractButton*>(b))
                control(*b, dad);
    }

private:
    QString form_;
    bool toOther_;
    const Session& session_;
    CaptionMemory& memory_;
};

} // namespace

void getcaptions(QWidget& form, const QString& formName, const QString& code, const Session& session,
                 CaptionMemory& memory)
{
    // Only "o" asks for the other language; a different code puts the kept captions back.
    Switch sw(formName, code == QStringLiteral("o"), session, memory);
    const QString title = sw.step(QString(), formName, form.windowTitle());
    if (title != form.windowTitle())
        form.setWindowTitle(title);

    for (QWidget* c : directWidgets(form)) {
        sw.control(*c, formName);
        if (auto* tabs = qobject_cast<QTabWidget*>(c)) {
            for (int i = 0; i < tabs->count(); ++i) {
                QWidget* page = tabs->widget(i);
                const QString tab = tabs->tabText(i);
                const QString next = sw.step(tabs->objectName(), page->objectName(), tab);
                if (next != tab)
                    tabs->setTabText(i, sw.shown(next));
                // Container paths grow with depth: for page P of tab widget T, the tab's own text
                // has container "T", controls on the page have "T.P", and buttons in a group G
                // there have "T.P.G". A group directly on the form uses just "G".
                const QString pagePath = tabs->objectName() + '.' + page->objectName();
                for (QWidget* pc : directWidgets(*page)) {
                    if (isButtonGroup(pc))
                        sw.buttons(*pc, pagePath + '.' + pc->objectName());
                    else
                        sw.control(*pc, pagePath);
                }
            }
        } else if (isButtonGroup(c)) {
            sw.buttons(*c, c->objectName());
        }
    }
}

void showflag(QLabel& flag, const Session& session, int flagno)
{
    if (!session.hasSystem())
        return;
    const QByteArray bytes = flagPicture(session.system(), flagno);
    // With no system, no bytes or an unreadable picture, the flag keeps its earlier picture and
    // number.
    if (bytes.isEmpty())
        return;
    const QImage picture = imaging::readPicture(bytes);
    if (picture.isNull())
        return;
    // The picture is fitted to the label's present size, so the label must have its size before
    // this call.
    flag.setPixmap(QPixmap::fromImage(imaging::fitted(picture, flag.size())));
    // Written only after the picture is set, so the property names the flag really on show.
    flag.setProperty("flagno", flagno);
}

} // namespace mb
