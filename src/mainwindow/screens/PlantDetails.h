#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace mb {

class MainWindow;
class MemoText;
class Session;

// The plant in hand beside the photo pane: the size line `sizetext`, the
// notes box `pknowledg` with "Save Changes" (`cmdChange`) and the "Web Page"
// button (`hyperbutP1`).
class PlantDetails : public QWidget {
    Q_OBJECT
public:
    PlantDetails(MainWindow& window, QWidget* parent = nullptr);

    // The size line of the session's plant fields.
    static QString sizeLine(const Session& s);
    // showsizes: the size line of the current plant, shown.
    void showsizes();
    // clearfields: no plant in hand (editrecno 0), notes and Web Page cleared.
    void clearfields();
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
    void setSizeVisible(bool on);

private:
    void typed();

    MainWindow& window_;
    QLineEdit* sizetext_ = nullptr;
    MemoText* notes_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* webPage_ = nullptr;
    bool changed_ = false;
    bool filling_ = false;
};

} // namespace mb
