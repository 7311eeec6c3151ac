#pragma once

#include "frame/screens/Screen.h"
#include "notes/screens/NotesEditorContract.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace mb {

class GuardedClose;
class LinkOpener;
class NoteTools;
class NotesBox;

// ZK100S09, the notes editor of every long text: the caller's text in the
// notes box under the heading and name line of its mode, with the note tools
// around it. "Save Changes" hands the text back in info with acceptchg; the
// editor writes no table.
class NotesEditor : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(NotesEditorContract::name);

    NotesEditor(ScreenContext& context, const NotesEditorContract::Args& args, LinkOpener& links,
                QWidget* parent = nullptr);
    static ScreenFactory factory(LinkOpener* links);

    NotesBox* notesBox() const { return info_; }
    NoteTools* tools() const { return tools_; }
    // The change flag: "Save Changes" shows while it is set.
    bool changed() const { return changed_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void setChanged();
    void save();
    bool mayDiscard();

    NotesBox* info_ = nullptr;
    NoteTools* tools_ = nullptr;
    QLineEdit* plname_ = nullptr;
    QLineEdit* datamode_ = nullptr;
    QLineEdit* colour_ = nullptr;
    QPushButton* change_ = nullptr;
    GuardedClose* close_ = nullptr;
    bool changed_ = false;
    bool saving_ = false;
};

} // namespace mb
