#pragma once

#include "frame/screens/Screen.h"
#include "notes/KnowledgeReport.h"
#include "notes/screens/KnowledgeReportContract.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QPrinter;

namespace mb {

// ZK100S18: the knowledge-notes report (ZK004R02) and the culture report
// (ZK004R01) of the plant its caller names, one plant, its division, its
// species or its whole genus, to preview, printer or PDF. Modeless: it reads
// the plant when it opens and builds every report from that, never moving
// the caller's current plant.
class KnowledgeReportScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(KnowledgeReportContract::name);

    KnowledgeReportScreen(ScreenContext& context, const KnowledgeReportContract::Args& args,
                          QWidget* parent = nullptr);
    static ScreenFactory factory();

    // Readies the printer of a print without dialog; a test sends it to a file.
    std::function<void(QPrinter&)> printerSetup;

    const notes::ReportPlant& plant() const { return plant_; }
    // The choices as the boxes stand.
    notes::ReportChoices choices() const;

private:
    void knowledgeReport();
    void cultureReport();
    QCheckBox* box(const QString& name, const QString& caption);
    void output(const Report& report, int how);

    notes::ReportPlant plant_;
    QHash<QString, QCheckBox*> boxes_;
    QButtonGroup* plants_ = nullptr;
    QButtonGroup* out2_ = nullptr;
    QButtonGroup* out1_ = nullptr;
};

} // namespace mb
