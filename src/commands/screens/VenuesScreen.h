#pragma once

#include "commands/screens/SpreeForms.h"
#include "commands/screens/VenuesContract.h"
#include "frame/screens/Screen.h"

#include <QVector>

class QLineEdit;

namespace mb::commands {

// ZK604S28: adds a venue (with its default spree), renames one, or deletes
// one with its sprees; the specimens bought there stay and lose the link.
// Its arguments and results: VenuesContract.
class VenuesScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(VenuesContract::name);
    static inline const QString kCaption = QStringLiteral("ZK604S28  -  Working with Venues");
    static inline const QString kHelpCode = QStringLiteral("ZK604S2801");

    VenuesScreen(ScreenContext& context, const VenuesContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    void add();
    void change();
    void remove();

    bool adding_ = true;
    RecordFormResult result_;
    qint64 oRecno_ = 0;
    qint64 ospreeVno_ = 0;
    QString oVenue_;

    QLineEdit* venue_ = nullptr;
    QLineEdit* modemsg_ = nullptr;
    RecordForm form_;
};

} // namespace mb::commands
