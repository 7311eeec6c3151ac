/*
 * Shows messages, questions, notices and dialogs with Qt widgets. Apart from showProgress, a call
 * first reports a write-locked file through checkLock, then opens its window over parent().
 * Questions and dialogs wait for the user, and a cancelled dialog comes back as an empty optional,
 * or as false for the printer. A passing notice and a progress window return at once; their
 * holders keep guarded pointers, because the window may go before the holder does. NoticeInput
 * keeps input meant for a timed notice from reaching the windows beneath.
 */
#include "platform/prompter/QtPrompter.h"

#include "platform/db/Database.h"
#include "platform/prompter/PassingBox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QWindow>

namespace mb {

namespace {

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton button(Answer a)
{
    switch (a) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Retry:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

Answer answerOf(int b)
{
    switch (b) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        return Answer::Cancel;
    }
}

// While a notice shows, every key press and click goes to it, wherever it was
// aimed: the Enter or click the user meant for the notice closes it and never
// reaches the list beneath, also when the notice had just closed itself. The
// release of a press it took is taken as well, even after the notice has gone;
// then the filter removes itself.
class NoticeInput : public QObject {
public:
    // Owned by the application, not by the box: it has to outlive the box to take the releases
    // still owed, and ends itself in finishIfDone().
    explicit NoticeInput(QMessageBox* box) : QObject(qApp), box_(box) { qApp->installEventFilter(this); }

    // The notice has gone: only the releases still owed are taken.
    void noticeClosed()
    {
        box_ = nullptr;
        finishIfDone();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            // No shortcut of the window beneath fires; the key press follows.
            if (!box_ || inBox(watched))
                return false;
            e->accept();
            return true;
        case QEvent::KeyPress:
            if (!box_)
                return false;
            // Noted also when the press goes to the notice itself: Escape closes the box on the
            // press, and its release would otherwise land in the window beneath.
            keys_.insert(static_cast<QKeyEvent*>(e)->key());
            return takeElsewhere(watched);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!box_)
                return false;
            buttons_ |= static_cast<QMouseEvent*>(e)->button();
            return takeElsewhere(watched);
        case QEvent::KeyRelease: {
            const auto* k = static_cast<QKeyEvent*>(e);
            // A held key may send repeated releases while it is still down; they only look the key
            // up, and the real release takes it out of the set.
            return released(watched, k->isAutoRepeat() ? keys_.contains(k->key()) : keys_.remove(k->key()));
        }
        case QEvent::MouseButtonRelease: {
            const Qt::MouseButton b = static_cast<QMouseEvent*>(e)->button();
            const bool owed = buttons_.testFlag(b);
            buttons_ &= ~Qt::MouseButtons(b);
            return released(watched, owed);
        }
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return box_ && !inBox(watched);
        default:
            return false;
        }
    }

private:
    // box_ must not be null here; the callers test it first. Qt hands input to the native window
    // object and then to the widget under it, so both kinds of receiver are recognised.
    bool inBox(QObject* o) const
    {
        if (o->isWidgetType())
            return static_cast<QWidget*>(o)->window() == box_;
        return o == static_cast<QObject*>(box_->windowHandle());
    }
    // Input aimed outside the notice is taken, and closes it as a click on it would.
    bool takeElsewhere(QObject* watched)
    {
        if (inBox(watched))
            return false;
        box_->done(QMessageBox::Ok);
        return true;
    }
    // While the notice shows, releases aimed elsewhere are taken; after it has
    // gone, those of the presses it saw.
    bool released(QObject* watched, bool owed)
    {
        if (box_)
            return !inBox(watched);
        finishIfDone();
        return owed;
    }
    // Enter pressed on a notice leaves its key in keys_, so noticeClosed() does not end the filter
    // yet; the release empties the set and the filter goes. deleteLater() is needed because
    // eventFilter() of this object may still be running.
    void finishIfDone()
    {
        if (!box_ && keys_.isEmpty() && buttons_ == Qt::NoButton) {
            qApp->removeEventFilter(this);
            deleteLater();
        }
    }

    QPointer<QMessageBox> box_;
    QSet<int> keys_;
    Qt::MouseButtons buttons_;
};

class HeldPassing : public PassingNotice {
public:
    explicit HeldPassing(PassingBox* box) : box_(box) {}
    ~HeldPassing() override
    {
        if (box_)
            box_->close();
    }

private:
    // Becomes null when a key press or click has already closed the box and it has been deleted.
    QPointer<PassingBox> box_;
};

class WindowProgress : public Progress {
public:
    explicit WindowProgress(QProgressDialog* dialog) : dialog_(dialog) {}
    ~WindowProgress() override
    {
        if (dialog_)
            dialog_->deleteLater();
    }
    bool step(int done, int total) override
    {
        if (!dialog_)
            return false; // closed with the window beneath it
        if (dialog_->maximum() != total)
            dialog_->setMaximum(total);
        // The dialog is not modal, so setValue() runs no events: a click on Cancel is seen only if
        // the caller returns to the event loop between steps.
        dialog_->setValue(done);
        return !dialog_->wasCanceled();
    }

private:
    QPointer<QProgressDialog> dialog_;
};

} // namespace

QString displayText(const QString& text)
{
    QString s = text;
    // The pairs go first; otherwise "a\r\nb" would end up with two line breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QtPrompter::QtPrompter(QWidget* parent, Clock& clock) : parent_(parent), clock_(clock) {}

// An open modal dialog comes before the active window, so that a new box lies over it and is not
// blocked beneath. With neither, the result is null and the box has no parent.
QWidget* QtPrompter::parent() const
{
    if (parent_)
        return parent_;
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

// Only reports: nothing here keeps the box from opening when a file is locked. Without a
// lockReport_ the database is not asked.
void QtPrompter::checkLock(const QString& prompt) const
{
    if (!lockReport_)
        return;
    if (const QString locked = db::Database::writeLockedFile(); !locked.isEmpty())
        lockReport_(locked, prompt);
}

void QtPrompter::message(const QString& text, const QString& title, Icon icon)
{
    checkLock(text);
    QMessageBox box(boxIcon(icon), title, displayText(text), QMessageBox::Ok, parent());
    box.exec();
}

void QtPrompter::notice(const QString& text, const QString& title, Icon icon, int ms)
{
    checkLock(text);
    QMessageBox box(boxIcon(icon), title, displayText(text), QMessageBox::Ok, parent());
    auto* input = new NoticeInput(&box);
    // The box outlives this callback, as exec() cannot return while it runs; if a queued key
    // closed the box just now, the second done() gives the same result.
    const std::unique_ptr<Timer> closing = clock_.timer([&box] {
        // Input already queued arrived while the notice showed: it is taken first.
        QCoreApplication::processEvents();
        box.done(QMessageBox::Ok);
    });
    if (ms > 0)
        closing->start(ms);
    box.exec();
    // Without this call a filter that is owed nothing would stay installed.
    input->noticeClosed();
}

PassingBox* QtPrompter::openPassing(const QString& text, const QString& title, Icon icon)
{
    checkLock(text);
    if (passing_)
        passing_->close();
    // The picture of a message box with that icon.
    QMessageBox pictured;
    pictured.setIcon(boxIcon(icon));
    auto* box = new PassingBox(text, title, pictured.iconPixmap(), parent());
    // Set before showNow() runs events, so a notice opened from one of them finds this box and
    // closes it.
    passing_ = box;
    box->showNow();
    return box;
}

std::unique_ptr<Progress> QtPrompter::showProgress(const QString& text, const QString& title)
{
    // The range 0 to 1 stands until the first step() sets the real total; 0 to 0 would show a busy
    // bar.
    auto* dialog = new QProgressDialog(displayText(text), QStringLiteral("Cancel"), 0, 1, parent());
    dialog->setObjectName(QStringLiteral("progress"));
    if (!title.isEmpty())
        dialog->setWindowTitle(title);
    dialog->setMinimumDuration(0);
    // With these two on, the window would reset and hide as soon as done reached total, while its
    // holder still exists.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setValue(0);
    dialog->show();
    return std::make_unique<WindowProgress>(dialog);
}

std::unique_ptr<PassingNotice> QtPrompter::showWhile(const QString& text, const QString& title, Icon icon)
{
    return std::make_unique<HeldPassing>(openPassing(text, title, icon));
}

void QtPrompter::passing(const QString& text, const QString& title, Icon icon, int ms)
{
    const QPointer<PassingBox> box = openPassing(text, title, icon);
    if (box)
        box->closeAfter(clock_, ms);
}

Answer QtPrompter::ask(const QString& text, const QString& title, Icon icon, Buttons buttons,
                       Answer defaultAnswer)
{
    checkLock(text);
    QMessageBox::StandardButtons set;
    // Cancel is in all the sets but Ok and YesNo, which name their own button for Escape and for
    // closing the box.
    QMessageBox::StandardButton escape = QMessageBox::Cancel;
    switch (buttons) {
    case Buttons::Ok:
        set = QMessageBox::Ok;
        escape = QMessageBox::Ok;
        break;
    case Buttons::OkCancel:
        set = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case Buttons::YesNo:
        set = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
        break;
    case Buttons::YesNoCancel:
        set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case Buttons::RetryCancel:
        set = QMessageBox::Retry | QMessageBox::Cancel;
        break;
    }
    QMessageBox box(boxIcon(icon), title, displayText(text), set, parent());
    // A default that is not among the buttons is passed over: Yes with OkCancel leaves the choice
    // to Qt.
    if (set.testFlag(button(defaultAnswer)))
        box.setDefaultButton(button(defaultAnswer));
    box.setEscapeButton(escape);
    const int r = box.exec();
    return answerOf(r);
}

std::optional<QString> QtPrompter::openFile(const QString& caption, const QString& folder,
                                            const QString& filter)
{
    checkLock(caption);
    const QString f = QFileDialog::getOpenFileName(parent(), caption, folder, filter);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

std::optional<QStringList> QtPrompter::openFiles(const QString& caption, const QString& folder,
                                                 const QString& filter)
{
    checkLock(caption);
    const QStringList f = QFileDialog::getOpenFileNames(parent(), caption, folder, filter);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

// "list.txt" with the last folder "/data/out" starts at "/data/out/list.txt"; if that folder is
// gone, the documents folder is tried, then the home folder. An absolute name is used as it is,
// and an empty one gives the folder alone.
QString saveStart(const QString& file, const QString& lastFolder)
{
    if (QFileInfo(file).isAbsolute())
        return file;
    QString folder = lastFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return file.isEmpty() ? folder : QDir(folder).filePath(file);
}

std::optional<QString> QtPrompter::saveFile(const QString& caption, const QString& file,
                                            const QString& filter)
{
    checkLock(caption);
    const QString f =
        QFileDialog::getSaveFileName(parent(), caption, saveStart(file, lastSaveFolder_), filter);
    if (f.isEmpty())
        return std::nullopt;
    lastSaveFolder_ = QFileInfo(f).absolutePath();
    return f;
}

std::optional<QString> QtPrompter::chooseFolder(const QString& caption, const QString& folder)
{
    checkLock(caption);
    const QString f = QFileDialog::getExistingDirectory(parent(), caption, folder);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

std::optional<QString> QtPrompter::inputText(const QString& title, const QString& label, const QString& text)
{
    checkLock(label);
    bool ok = false;
    const QString s =
        QInputDialog::getText(parent(), title, displayText(label), QLineEdit::Normal, text, &ok);
    // ok tells Cancel from an empty text: OK on an empty field returns an empty string, not
    // nothing.
    if (!ok)
        return std::nullopt;
    return s;
}

bool QtPrompter::choosePrinter(QPrinter& printer, const QString& title)
{
    checkLock(title);
    // The dialog works on the caller's printer itself, which holds the chosen settings once this
    // returns true.
    QPrintDialog dialog(&printer, parent());
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace mb
