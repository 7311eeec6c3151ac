#pragma once

#include "frame/screens/Screen.h"
#include "notes/screens/ReadAllNotesContract.h"

#include <functional>

class QLineEdit;
class QPrinter;

namespace mb {

class LinkOpener;
class NoteTools;
class NotesBox;

// ZK604S24: everything written about a plant and its genus in one read-only
// text, with the tools that leave it unchanged: "Show", the web address,
// print and font size. Closed with "Done" only.
class ReadAllNotes : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ReadAllNotesContract::name);
    // Its window memory, captions, tutorial and open-forms row go by this name.
    static inline const QString kFormName = QStringLiteral("ZK022S03");

    ReadAllNotes(ScreenContext& context, const ReadAllNotesContract::Args& args, LinkOpener& links,
                 QWidget* parent = nullptr);
    static ScreenFactory factory(LinkOpener* links);

    NotesBox* notesBox() const { return info_; }
    NoteTools* tools() const { return tools_; }

private:
    NotesBox* info_ = nullptr;
    NoteTools* tools_ = nullptr;
};

} // namespace mb
