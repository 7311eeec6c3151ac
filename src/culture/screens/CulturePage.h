#pragma once

#include "culture/CultureNotes.h"
#include "culture/CultureSet.h"
#include "culture/screens/CultureSetHost.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/Screen.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

class QAbstractItemView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace mb::culture {

// One of the three screens of the culture set. The set's window holds all
// three and shows one at a time; each is a screen of its own in the open-forms
// list, under its own name, and they share the set's state. A screen reaches
// the window only through its CultureSetHost.
//
// What the three have alike lives here: the genus line, the line status, the
// Apply, Remove and undo rows, the notes buttons, the filter bar and display
// order, the bottom row with Done, and the checks and questions of their
// buttons. A screen adds its own controls and its lines.
class CulturePage : public Screen {
    Q_OBJECT
public:
    CulturePage(ScreenContext& context, CultureSetHost& host, CultureScreen which);
    ~CulturePage() override;

    CultureSet& set() const;
    CultureSetHost& host() const { return host_; }
    CultureScreen which() const { return which_; }
    QString caption() const;

    // The set opened on this screen: its first lines, and the line of the
    // plant the set opened on made current and clicked.
    void startUp();
    // The screen comes to the front: its lines are rebuilt when marked, line
    // lineindx (line 1 past the end) is made current and clicked.
    void takeFocus();
    // The genus box, the display order and the Undo button and its count.
    void showGenus();
    void showOrder();
    void showUndo();

    // Help by dropping the help button on a control of the screen's table.
    HelpDrop* helpDrop() const { return helpDrop_; }

    // Any way this screen closes closes the set.
    void done(int result) override;

protected:
    // What each screen supplies: its lines and their click.
    virtual void rebuildLines() = 0;
    // The lines the set opens on.
    virtual void firstLines() { rebuildLines(); }
    // What the focus does when the lines are marked for rebuilding.
    virtual void refill() { rebuildLines(); }
    virtual void lineClick() = 0;
    virtual qint64 plantAt(int line) const = 0; // 1-based; 0 for the placeholder line
    // The changes of the screen's undo log.
    virtual int changeno() const = 0;
    // What a notes button of the current line's plant tells when no line is
    // current (null: not checked) and on the placeholder line.
    struct NoteChecks {
        const char* noLine;
        const char* placeholder;
    };
    virtual NoteChecks noteChecks(NoteKind) const { return {"Select a plant", "Plant record is invalid"}; }

    void onChildClosed(const QString& code) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Leaving the lines clears the line status.
    bool eventFilter(QObject* watched, QEvent* e) override;

    // ---- the lines
    // The screen's list of lines; the page watches it.
    void setLines(QAbstractItemView* lines);
    QAbstractItemView* lines_ = nullptr;
    int lineCount() const;
    int currentLine() const; // 1-based, 0 none
    void selectLine(int line);
    QVector<int> selectedLines() const; // top down
    // The plant of line `line` (1-based) of a screen's lines; 0 for none or the placeholder.
    template <class Line>
    static qint64 plantOf(const QVector<Line>& lines, int line)
    {
        if (line < 1 || line > lines.size() || lines[line - 1].placeholder)
            return 0;
        return lines[line - 1].plant.plantno;
    }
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

    // Sets the picker and the species buttons' captions and notes buttons by
    // the plant's place in the genus' divisions.
    void showDivisionPlace(qint64 plantno);

    // ---- controls every screen has
    QPushButton* button(const QString& name, const QString& caption, const QString& tip = {});
    // An Apply or Remove button of the highlighted lines' species, or of the
    // highlighted plants, with its tip.
    QPushButton* speciesButton(const QString& name);
    QPushButton* plantsButton(const QString& name);
    QLineEdit* genus_ = nullptr;
    QLineEdit* status_ = nullptr; // linestatmsg
    QPushButton* undo_ = nullptr;
    QLineEdit* undomsg_ = nullptr;
    QPushButton* applySpecies_ = nullptr;
    QPushButton* removeSpecies_ = nullptr;
    QPushButton* specNotes_ = nullptr;
    QPushButton* divNotes_ = nullptr;
    QPushButton* tutorial_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* done_ = nullptr;
    QComboBox* divsx_ = nullptr;
    QLineEdit* abrcult_ = nullptr;
    QRadioButton* byName_ = nullptr;
    QRadioButton* byDivision_ = nullptr;
    // The help codes of its controls, as "control=code" words; finishPage()
    // arms the help button with them.
    void addHelp(const char* codes);
    HelpTargets helpCodes_;
    HelpDrop* helpDrop_ = nullptr;

    // The six notes buttons of the plant, species, division, genus,
    // cultivation and propagation, wired to their notes.
    void makeNotesButtons(const QString& propagationCaption);
    // The screen's frame around its own controls: under `left` (its entry)
    // the Apply, Remove and undo rows; over `right` (its boxes above the
    // lines) the genus, under it the lines, the line status, the notes
    // buttons, the filter bar and display order, and `bottom` then Done.
    struct Frame {
        QVector<QPushButton*> apply;
        QVector<QPushButton*> remove;
        QString filterCaption;
        QVector<QPushButton*> bottom;
        QPushButton* done = nullptr;
    };
    void layOut(QVBoxLayout* left, QVBoxLayout* right, const Frame& frame);
    // The last step of a screen's making, once its controls stand.
    void finishPage();
    void showUndoCount(int changeno);
    // A line that stays a shade when chosen (the class and dimension headings).
    static void paintHeading(QLineEdit* box, bool chosen);

    // ---- shared actions
    // The current line's plant, after the checks a button makes; nothing
    // when one failed (told). A null text skips that check.
    std::optional<qint64> checkedLine(const char* noLine, const char* placeholder);
    // The notes editor over the notes of `kind`, and what it saved.
    void editNotes(NoteKind kind, qint64 plantno, const QString& code = {}, const QString& topic = {});
    // The notes of the current line's plant, its species or its division.
    void editPlantNotes(NoteKind kind);
    // Yes to `question`; on No the user is told `otherwise`.
    bool confirmed(const QString& question, const QString& otherwise);
    // Yes to undoing the last action.
    bool confirmUndo(const QString& question = QStringLiteral("Do you wish to undo your last action?"));
    // After a change: the lines rebuilt, the line clicked and, with
    // `changed`, the undo count.
    void afterChange(bool changed);
    // After an undo: its notices told, then as after a change.
    void afterUndo(const QStringList& notices);
    // The Undo button: when `canUndo`, on a writable database and after Yes,
    // `undo` runs and the screen follows it.
    void runUndo(bool canUndo, const std::function<QStringList()>& undo);
    void openProfile();
    void openReport();
    void openSurfboard();

private:
    void filterBy(const std::function<void()>& filter);
    void changeOrder(DisplayOrder order);
    // The filter bar, wired to the set.
    QWidget* filterBar(const QString& label);
    QGroupBox* displayOptions();
    // Done: the set's position is kept, then the set closes. The right click
    // and the wheel over it run the quit chain.
    void wireDone(QPushButton* done);

    CultureSetHost& host_;
    CultureScreen which_;
    std::array<QPushButton*, 6> notes_{}; // as the grid shows them
};

} // namespace mb::culture
