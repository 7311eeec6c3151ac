#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace mb {

class Screen;

// The help pane of the web-project screens: when the mouse enters a control
// with a help code, the code's English text from messages replaces the
// pane's text (a code without a row leaves it). "Save HELP" writes the pane
// back into the code's row; "Print" prints it.
class HelpPane : public QObject {
    Q_OBJECT
public:
    // `saveAtOpening`: "Save HELP" shows at opening for every user, else
    // only in developer mode; an edit in developer mode shows it again.
    HelpPane(Screen& screen, bool saveAtOpening);

    QPlainTextEdit* text() const { return text_; }
    QPushButton* saveButton() const { return save_; }
    // "Print", made on first use.
    QPushButton* printButton();

    void watch(QWidget* control, const QString& code);
    // What the mouse entering a control of `code` does.
    void showCode(const QString& code);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void save();
    void print();

    Screen& screen_;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
    QHash<QObject*, QString> codes_;
    QString shownCode_; // the code whose text is in the pane, which Save writes
    bool filling_ = false;
};

} // namespace mb
