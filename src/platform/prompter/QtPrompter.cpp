#include "platform/prompter/QtPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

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

} // namespace

QString displayText(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QtPrompter::QtPrompter(QWidget* parent) : parent_(parent) {}

QWidget* QtPrompter::parent() const
{
    if (parent_)
        return parent_;
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

void QtPrompter::message(const QString& text, const QString& title, Icon icon)
{
    QMessageBox box(boxIcon(icon), title, displayText(text), QMessageBox::Ok, parent());
    box.exec();
}

void QtPrompter::notice(const QString& text, const QString& title, Icon icon, int ms)
{
    QMessageBox box(boxIcon(icon), title, displayText(text), QMessageBox::Ok, parent());
    if (ms > 0)
        QTimer::singleShot(ms, &box, [&box] { box.done(QMessageBox::Ok); });
    box.exec();
}

Answer QtPrompter::ask(const QString& text, const QString& title, Icon icon, Buttons buttons,
                       Answer defaultAnswer)
{
    QMessageBox::StandardButtons set;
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
    if (set.testFlag(button(defaultAnswer)))
        box.setDefaultButton(button(defaultAnswer));
    box.setEscapeButton(escape);
    const int r = box.exec();
    return answerOf(r);
}

std::optional<QString> QtPrompter::openFile(const QString& caption, const QString& folder,
                                            const QString& filter)
{
    const QString f = QFileDialog::getOpenFileName(parent(), caption, folder, filter);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

std::optional<QStringList> QtPrompter::openFiles(const QString& caption, const QString& folder,
                                                 const QString& filter)
{
    const QStringList f = QFileDialog::getOpenFileNames(parent(), caption, folder, filter);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

std::optional<QString> QtPrompter::saveFile(const QString& caption, const QString& file,
                                            const QString& filter)
{
    const QString f = QFileDialog::getSaveFileName(parent(), caption, file, filter);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

std::optional<QString> QtPrompter::chooseFolder(const QString& caption, const QString& folder)
{
    const QString f = QFileDialog::getExistingDirectory(parent(), caption, folder);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

std::optional<QString> QtPrompter::inputText(const QString& title, const QString& label, const QString& text)
{
    bool ok = false;
    const QString s =
        QInputDialog::getText(parent(), title, displayText(label), QLineEdit::Normal, text, &ok);
    if (!ok)
        return std::nullopt;
    return s;
}

bool QtPrompter::choosePrinter(QPrinter& printer, const QString& title)
{
    QPrintDialog dialog(&printer, parent());
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace mb
