#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace mb {

class MemoText;
class Screen;
class Session;
class WindowHost;

// The plant in hand beside the photo pane: the size line `sizetext`, the
// notes box `pknowledg` with "Save Changes" (`cmdChange`) and the "Web Page"
// button (`hyperbutP1`).
class PlantDetails : public QWidget {
    Q_OBJECT
public:
    PlantDetails(WindowHost& host, QWidget* parent = nullptr);

    // The size line of the session's plant fields.
    static QString sizeLine(const Session& s);
    // showsizes: the size line of the current plant, shown.
    void showsizes();
    // clearfields: no plant in hand (editrecno 0), notes and Web Page cleared.
    void clearfields();
    // The keyboard focus on the size line (before a toolbar opens).
    void focusSizeLine();
    // Puts the current plant's notes and web address in place (after the
    // plant fields and editrecno were set); no unsaved change afterwards.
    void showPlant();

    // Notes typed and not saved.
    bool notesChanged() const { return changed_; }
    QString notesText() const;
    // "Save Changes": stores the notes of editrecno; false when refused (read
    // only, no plant) with the message shown.
    bool saveNotes();
    // Asks before the notes typed are lost: Yes saves, No drops them, Cancel
    // keeps the plant; true when the caller may move on.
    bool settle();

    // The right-click of the notes box: the shared notes editor ZK100S09.
    void editNotes();
    // A running tutorial narrows the notes box.
    void setNotesWidth(int pixels);
    // "Web Page": the current plant's favourite address in the user's browser.
    void openWebPage();
    // The favourite web address of plants record `recno` edited in the memo
    // editor and kept when the user accepts it (refused on a read-only
    // database); the session's plant fields and the Web Page button follow
    // when it is theirs. False when nothing was kept.
    bool editWebAddress(qint64 recno);
    void setSizeVisible(bool on);

private:
    void typed();
    Session& session() const;

    WindowHost& host_;
    Screen& screen_;
    QLineEdit* sizetext_ = nullptr;
    MemoText* notes_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* webPage_ = nullptr;
    bool changed_ = false;
    bool filling_ = false;
};

} // namespace mb
