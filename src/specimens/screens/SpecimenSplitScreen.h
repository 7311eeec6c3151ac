#pragma once

#include "frame/screens/Screen.h"
#include "specimens/screens/SpecimenSplitContract.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace mb::specimens {

// ZK100S85 "Splitting a specimen": a copy of the specimen under a new
// accession number takes part of its quantity. It carries its own help text,
// which a developer can edit and save in the language shown.
class SpecimenSplitScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SpecimenSplitContract::name);
    static inline const QString kHelpCode = QStringLiteral("ZK100S8502");

    SpecimenSplitScreen(ScreenContext& context, const SpecimenSplitContract::Args& args,
                        QWidget* parent = nullptr);
    ~SpecimenSplitScreen() override;
    static ScreenFactory factory();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void addSpecimen();
    void showHelpText();
    void saveHelp();

    qint64 recno_ = 0;
    QLineEdit* gardref_ = nullptr;
    QLineEdit* qty_ = nullptr;
    QPlainTextEdit* mesage_ = nullptr;
    QPushButton* saveHelp_ = nullptr;
    QString english_;
    QString other_;
    bool filling_ = false;
};

} // namespace mb::specimens
