#pragma once

#include "commands/screens/SpecimenToolbarContract.h"
#include "commands/screens/ToolbarWindow.h"
#include "platform/links/Links.h"

class QLineEdit;
class QPushButton;

namespace mb {

class MemoText;

// ZK100S69: the specimen toolbar (SpecimenToolbarContract; of its arguments
// only the specimen record is used). Shows the specimen's details, the trip
// it was bought on and a count of all specimens of its plant; its buttons
// leave their code and close it. Nothing can be changed here.
class SpecimenToolbar : public ToolbarWindow {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SpecimenToolbarContract::name);

    // `links`: where a clicked address goes (the desktop when null); it must
    // outlive the toolbar.
    SpecimenToolbar(ScreenContext& context, qint64 specimenRecno, LinkOpener* links = nullptr,
                    QWidget* parent = nullptr);

    static ScreenFactory factory(LinkOpener* links = nullptr);

    qint64 specimenRecno() const { return specimenRecno_; }

    MemoText* detailsBox() const { return fText_; }
    MemoText* summaryBox() const { return smnstext_; }

private:
    void choose(const QString& code);
    void refuseTyping();

    qint64 specimenRecno_ = 0;
    MemoText* fText_ = nullptr;
    MemoText* smnstext_ = nullptr;
    QLineEdit* spreeMsg_ = nullptr;
    QPushButton* addToSpree_ = nullptr;
};

} // namespace mb
