#pragma once

#include "culture/HiddenGroups.h"
#include "culture/screens/HideGroupsContract.h"
#include "frame/screens/Screen.h"

class QListWidget;

namespace mb::culture {

// ZK100S29 "Hide Cultural Requirements/Properties": marks groups hidden or
// shown, and chooses whether the Culture Grades screen offers only the groups
// not hidden ("Use Hide") or every group ("Use ALL").
class HideGroupsScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(HideGroupsContract::name);

    HideGroupsScreen(ScreenContext& context, QWidget* parent = nullptr);
    ~HideGroupsScreen() override;
    static ScreenFactory factory();

private:
    void fill();
    void mark(bool hidden);

    QListWidget* list_ = nullptr; // CNDindx
    QVector<GroupLine> groups_;
    QObject* helpDrop_ = nullptr;
};

} // namespace mb::culture
