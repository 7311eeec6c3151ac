#pragma once

#include "frame/screens/HelpDrop.h"
#include "notes/NoteTools.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <functional>

class QCheckBox;
class QDrag;
class QPrinter;
class QPushButton;

namespace mb {

class LinkOpener;
class NotesBox;
class Screen;

// The source box: one line holding a reference text, made to be dragged
// into the notes.
class SourceBox : public QLineEdit {
    Q_OBJECT
public:
    explicit SourceBox(QWidget* parent = nullptr);

    // Runs a drag that has been made; the default is QDrag::exec. Tests put
    // in their own, which sends the drag's events to the notes.
    using DragRunner = std::function<void(QDrag& drag)>;
    void setDragRunner(DragRunner run) { run_ = std::move(run); }

    // Selects the whole text and drags it at once.
    void dragAll();

signals:
    // A drag of the box's text has ended, dropped or not.
    void dragEnded();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    DragRunner run_;
    QPoint pressAt_;
    bool pressed_ = false;
};

// Which tools a screen carries and how it prints.
struct NoteToolsOptions {
    bool sourceBox = true; // the source box with "Get" and "Last"; without it "Show" only tells
    bool files = true;     // "GET", "VIEW", the address "Paste" and the right-click pick-up
    bool find = true;      // the find box with its tools and "Google"
    bool surfboard = true;
    bool linksBox = true;     // "Links Enabled"; without it links are always live
    bool printDialog = false; // print after the print dialog; otherwise on the default printer
    QString printLayout = QStringLiteral("ZK004R04");
    QString printRefusal;       // the refusal's last line while changes are unsaved; empty: never refused
    bool fontsSourceBox = true; // the font buttons set the source box too
};

// The note tools around a screen's notes box: source references, web
// addresses and files, find, web search, the scratch pad, print and font
// size. They act on the text as stored and open their screens through the
// host's opener.
class NoteTools : public QObject {
    Q_OBJECT
public:
    NoteTools(Screen& screen, NotesBox& notes, LinkOpener& links, NoteToolsOptions options);

    // The host's change flag, and the row its notes are printed from.
    std::function<bool()> changed = [] { return false; };
    std::function<void()> setChanged = [] {};
    std::function<notes::NotesPrintRow()> printRow;
    // Readies the printer of a print without dialog; a test sends it to a file.
    std::function<void(QPrinter&)> printerSetup;

    // The tools in groups, for the host's layout.
    QWidget* sourcePanel() const { return sourcePanel_; }
    QWidget* addressPanel() const { return addressPanel_; }
    QWidget* findPanel() const { return findPanel_; }
    QWidget* fontPanel() const { return fontPanel_; }
    QCheckBox* linksBox() const { return links_; }
    QPushButton* surfboardButton() const { return surfboard_; }
    QPushButton* printButton() const { return print_; }
    SourceBox* sourceBox() const { return source_; }

    // The help codes of the tools, for the host's table.
    HelpTargets helpTargets() const;

    const QString& lastsrce() const { return lastsrce_; }

    // The tools, as their buttons run them.
    void showSource();
    void getSource();
    void lastSource();
    void webAddress();
    void pasteAddress();
    void pickUp();
    void goToWebPage();
    void getFile();
    void viewDocument();
    void findForward();
    void findBackward();
    void pasteFind();
    void google();
    void printNotes();
    void setFontSize(int points);
    void switchBold();

private:
    void build();
    QPushButton* button(QWidget* parent, const QString& name, const QString& caption);
    void setTarget(const QString& address);

    Screen& screen_;
    NotesBox& notes_;
    LinkOpener& linkOpener_;
    NoteToolsOptions options_;
    QString lastsrce_;
    QString target_;

    QWidget* sourcePanel_ = nullptr;
    QWidget* addressPanel_ = nullptr;
    QWidget* findPanel_ = nullptr;
    QWidget* fontPanel_ = nullptr;
    SourceBox* source_ = nullptr;
    QLineEdit* webAddr_ = nullptr;
    QPushButton* goTo_ = nullptr;
    QLineEdit* find_ = nullptr;
    QCheckBox* links_ = nullptr;
    QPushButton* surfboard_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* bold_ = nullptr;
};

} // namespace mb
