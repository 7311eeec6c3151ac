#pragma once

#include "frame/screens/Screen.h"
#include "labels/SheetLines.h"
#include "labels/screens/LabelSheetsContract.h"

class QCheckBox;
class QLabel;
class QListView;
class QPlainTextEdit;
class QSpinBox;

namespace mb::labels {

class SheetLinesModel;

// Sheets of labels for the plants of the caller's list, each included or
// left out with its number of labels; the label text of one plant at a time
// is edited, composed from its data and saved. Modeless.
class LabelSheetsScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(LabelSheetsContract::name);

    LabelSheetsScreen(ScreenContext& context, const QVariantMap& args, QWidget* parent = nullptr);
    ~LabelSheetsScreen() override;
    static ScreenFactory factory();

    const QVector<SheetLine>& lines() const;
    qint64 chosenPlant() const { return chosen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void changed();
    QVector<int> selectedRows() const;
    void apply();
    void editLabel();
    void autoRefresh();
    void save();
    void print();

    std::unique_ptr<SheetLinesModel> model_;
    qint64 chosen_ = 0; // the plant whose text is in the editor; 0 none
    QListView* list_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* plantName_ = nullptr;
    QSpinBox* quantity_ = nullptr;
    QCheckBox* printer_ = nullptr;
    QCheckBox* preview_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
};

} // namespace mb::labels
