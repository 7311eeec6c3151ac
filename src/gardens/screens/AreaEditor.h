#pragma once

#include "frame/screens/Screen.h"
#include "gardens/screens/AreaEditorContract.h"
#include "gardens/screens/DivisionEditorContract.h"

class QLineEdit;
class QPushButton;

namespace mb {
class MemoText;
}

namespace mb::gardens {

struct EditOutcome;

// ZK100S12 (a garden area) and ZK100S13 (a division heading): adds a row at
// the line the caller has chosen, or changes the name and notes of one, or
// deletes it with the plants placed in it. No shade, no close box: Close is
// the way out.
class AreaEditor : public Screen {
    Q_OBJECT
public:
    static inline const QString kAreaName = QString::fromLatin1(AreaEditorContract::name);
    static inline const QString kDivisionName = QString::fromLatin1(DivisionEditorContract::name);

    // An area or a heading of gardener `grno`.
    AreaEditor(ScreenContext& context, const AreaEditorContract::Args& args, QWidget* parent = nullptr);
    AreaEditor(ScreenContext& context, const DivisionEditorContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory areaFactory();
    static ScreenFactory divisionFactory();

private:
    AreaEditor(ScreenContext& context, bool heading, bool adding, qint64 grno, const QString& gardener,
               qint64 gnareacd, qint64 before, QWidget* parent);
    void add();
    void change();
    void remove();
    void after(const EditOutcome& r);
    void handBackName(const QString& areadesc);

    bool heading_ = false;
    qint64 oGrno_ = 0;
    qint64 ognareacd_ = 0;
    qint64 before_ = 0; // adding: the code of the caller's chosen line
    QString oname_;     // the name shown at the start

    QLineEdit* name_ = nullptr;
    MemoText* notes_ = nullptr;
};

} // namespace mb::gardens
