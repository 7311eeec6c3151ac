#pragma once

#include "frame/screens/Screen.h"
#include "notes/GenusNotesMerge.h"
#include "notes/screens/GenusNotesMergeContract.h"

namespace mb {

class LinkOpener;
class NotesBox;

// ZK100S08 "Securing Genus Data": the old genus' notes beside the new genus'
// as a plant moves from one to the other, to carry the old text over. It
// writes nothing: "Accept/Save Changes and Continue" hands the three new
// texts back to the rename with goon set.
class GenusNotesMergeScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(GenusNotesMergeContract::name);
    static inline const QString kCaption = QStringLiteral("ZK100S08  -  Securing Genus Data");

    GenusNotesMergeScreen(ScreenContext& context, const GenusNotesMergeContract::Args& args,
                          LinkOpener& links, QWidget* parent = nullptr);
    static ScreenFactory factory(LinkOpener* links);

private:
    void accepted();

    NotesBox* old_[3] = {nullptr, nullptr, nullptr};
    NotesBox* new_[3] = {nullptr, nullptr, nullptr};
    QString opening_[3]; // the new texts at opening, for Reset
};

} // namespace mb
