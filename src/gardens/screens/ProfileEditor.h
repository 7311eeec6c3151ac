#pragma once

#include "frame/screens/Screen.h"
#include "gardens/Profiles.h"
#include "gardens/screens/ProfileEditorContract.h"

#include <QHash>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace mb {
class DateBox;
class MemoText;
} // namespace mb

namespace mb::gardens {

// ZK100S11: one profile of gardener, added, changed or deleted with what
// hangs on it; the labels follow the code it is opened with, and a
// gardener's spring date gives the starts of the four seasons.
class ProfileEditor : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ProfileEditorContract::name);

    ProfileEditor(ScreenContext& context, const ProfileEditorContract::Args& args, QWidget* parent = nullptr);
    static ScreenFactory factory();

private:
    ProfileFields fields() const;
    void show(const ProfileFields& f);
    void dateChanged();
    void add();
    void save();
    void remove();
    void after(const ProfileOutcome& r);
    QLineEdit* box(const QString& name, const QString& field);

    QString code_;
    bool typed_ = false; // a box was typed in since the user last left one
    qint64 ocode_ = 0;
    QString oname_;
    QString osuppname_;

    QHash<QString, QLineEdit*> boxes_;
    MemoText* notes_ = nullptr;
    QCheckBox* maingr_ = nullptr;
    DateBox* picker_ = nullptr;
    QPlainTextEdit* seasons_ = nullptr;
};

} // namespace mb::gardens
