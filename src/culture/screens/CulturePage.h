#pragma once

#include "culture/CultureNotes.h"
#include "culture/CultureSet.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/Screen.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <optional>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mb::culture {

class CultureSetScreen;

// One of the three screens of the culture set. The set's window holds all
// three and shows one at a time; each is a screen of its own in the open-forms
// list, under its own name, and they share the set's state.
class CulturePage : public Screen {
    Q_OBJECT
public:
    CulturePage(ScreenContext& context, CultureSetScreen& host, CultureScreen which);
    ~CulturePage() override;

    CultureSet& set() const;
    CultureSetScreen& host() const { return host_; }
    CultureScreen which() const { return which_; }
    QString caption() const;

    // The screen comes to the front: its lines are rebuilt when marked, line
    // lineindx (line 1 past the end) is made current and clicked.
    void takeFocus();
    // The genus box, the display order and the Undo button and its count.
    void showGenus();
    void showOrder();
    virtual void showUndo() = 0;

    // Help by dropping the help button on a control of the screen's table.
    HelpDrop* helpDrop() const { return helpDrop_; }

    // Any way this screen closes closes the set.
    void done(int result) override;

protected:
    // What each screen supplies: its lines and their click.
    virtual void rebuildLines() = 0;
    // What the focus does when the lines are marked for rebuilding.
    virtual void refill() { rebuildLines(); }
    virtual void lineClick() = 0;
    virtual qint64 plantAt(int line) const = 0; // 1-based; 0 for the placeholder line
    virtual bool filled() const = 0;
    virtual void setFilled(bool on) = 0;

    void onChildClosed(const QString& code) override;
    void keyPressEvent(QKeyEvent* e) override;

    // ---- the lines
    QAbstractItemView* lines_ = nullptr;
    int lineCount() const;
    int currentLine() const; // 1-based, 0 none
    void selectLine(int line);
    QVector<int> selectedLines() const; // top down
    // Steps 1 and 2 of every line click: line 1 when none or past the end,
    // its index into lineindx. False on the placeholder line.
    bool beginLineClick();
    // Keeps the current and selected lines over a rebuild of the same rows.
    struct Selection {
        int current = 0;
        QVector<int> selected;
    };
    Selection selection() const;
    void restore(const Selection& s);

    // Sets the picker and the species-level captions and notes buttons by the
    // plant's place in the genus' divisions.
    void showDivisionPlace(qint64 plantno, const QVector<QAbstractButton*>& speciesButtons,
                           const QString& plainCaption);

    // ---- controls every screen has
    QLineEdit* readOnlyBox(const QString& name, const QString& text = {});
    QPushButton* button(const QString& name, const QString& caption, const QString& tip = {});
    QLineEdit* genus_ = nullptr;
    QPushButton* undo_ = nullptr;
    QLineEdit* undomsg_ = nullptr;
    QPushButton* specNotes_ = nullptr;
    QPushButton* divNotes_ = nullptr;
    QPushButton* tutorial_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* done_ = nullptr;
    QComboBox* divsx_ = nullptr;
    QLineEdit* abrcult_ = nullptr;
    QRadioButton* byName_ = nullptr;
    QRadioButton* byDivision_ = nullptr;
    // The help codes of its controls; wireHelp() arms the help button with them.
    HelpTargets helpCodes_;
    void wireHelp();
    HelpDrop* helpDrop_ = nullptr;

    // The filter bar (8.203) and the display order, wired to the set.
    QWidget* filterBar(const QString& label);
    QGroupBox* displayOptions();
    void showUndoCount(int changeno);
    // Done: the set's position is kept, then the set closes. The right click
    // and the wheel over it run the quit chain.
    void wireDone(QPushButton* done);

    // ---- shared actions
    // True, after telling the user, on a read-only database.
    bool refuseReadOnly();
    // The current line's plant, after the checks a button makes; nothing
    // when one failed (told). A null text skips that check.
    std::optional<qint64> checkedLine(const char* noLine, const char* placeholder);
    // The notes editor over the notes of `kind`, and what it saved.
    void editNotes(NoteKind kind, qint64 plantno, const QString& code = {}, const QString& topic = {});
    void openProfile();
    void openReport();
    void openSurfboard();
    void openTutorial();

private:
    void filterBy(const std::function<void()>& filter);
    void changeOrder(DisplayOrder order);

    CultureSetScreen& host_;
    CultureScreen which_;
    bool clicking_ = false;
};

// The read-only refusal of these screens.
QString readOnlyMessage();

} // namespace mb::culture
