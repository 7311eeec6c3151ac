#pragma once

#include "frame/screens/Screen.h"
#include "taxonomy/screens/SpeciesMergeContract.h"

namespace mb {
class LinkOpener;
class NotesBox;
} // namespace mb

namespace mb::taxonomy {

// ZK100S04 "Merging Species data": the plants and notes of the old and the
// new species side by side; the new species' notes are built from both and
// handed back to the rename, which writes them.
class SpeciesMergeScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SpeciesMergeContract::name);
    static inline const QString kCaption = QStringLiteral("ZK100S04  -  Merging Species data");

    SpeciesMergeScreen(ScreenContext& context, const SpeciesMergeContract::Args& args, LinkOpener* links,
                       QWidget* parent = nullptr);
    static ScreenFactory factory(LinkOpener* links);

private:
    NotesBox* oldNotes_ = nullptr;
    NotesBox* newNotes_ = nullptr;
    QString started_; // the new notes as found, for Reset
};

} // namespace mb::taxonomy
