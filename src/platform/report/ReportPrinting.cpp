#include "platform/report/ReportPrinting.h"

#include "platform/prompter/Prompter.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>

namespace mb {

ReportProgressWindow::ReportProgressWindow(QWidget* parent, const QString& title, int showAfterMs)
    : dialog_(std::make_unique<QProgressDialog>(parent))
{
    dialog_->setObjectName(QStringLiteral("ReportProgress"));
    dialog_->setWindowTitle(title.isEmpty() ? QStringLiteral("Printing") : title);
    dialog_->setLabelText(QStringLiteral("Preparing the report..."));
    dialog_->setCancelButtonText(QStringLiteral("Cancel"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(showAfterMs);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    // The clock of the minimum duration starts with the work.
    dialog_->reset();
    dialog_->setValue(0);
}

ReportProgressWindow::~ReportProgressWindow() = default;

ReportProgress ReportProgressWindow::progress()
{
    QProgressDialog* d = dialog_.get();
    return [d](int done, int total) {
        if (d->maximum() != total)
            d->setMaximum(total);
        d->setValue(done);
        return !d->wasCanceled();
    };
}

bool print(const Report& report, QPrinter& printer, const ReportProgress& progress)
{
    if (printer.docName().isEmpty())
        printer.setDocName(reportFileName(report.title));
    return render(report, printer, progress) > 0;
}

namespace {

void wholePaper(const LabelSheet& sheet, QPrinter& printer)
{
    printer.setPageSize(QPageSize(sheet.paper, QPageSize::Millimeter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
}

} // namespace

bool print(const LabelSheet& sheet, QPrinter& printer)
{
    if (printer.docName().isEmpty())
        printer.setDocName(reportFileName(sheet.title));
    wholePaper(sheet, printer);
    return render(sheet, printer) > 0;
}

void preview(const Report& report, QWidget* parent)
{
    QPrintPreviewDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ReportPreview"));
    dialog.setWindowTitle(report.title.isEmpty() ? QStringLiteral("Print preview") : report.title);
    dialog.printer()->setDocName(reportFileName(report.title));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&report, &dialog](QPrinter* p) {
        ReportProgressWindow shown(&dialog, report.title);
        print(report, *p, shown.progress());
    });
    dialog.exec();
}

void preview(const LabelSheet& sheet, QWidget* parent)
{
    QPrintPreviewDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ReportPreview"));
    dialog.setWindowTitle(sheet.title.isEmpty() ? QStringLiteral("Print preview") : sheet.title);
    dialog.printer()->setDocName(reportFileName(sheet.title));
    wholePaper(sheet, *dialog.printer());
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&sheet](QPrinter* p) { print(sheet, *p); });
    dialog.exec();
}

Printed printWithDialog(const Report& report, Prompter& prompter, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(reportFileName(report.title));
    if (!prompter.choosePrinter(printer, report.title))
        return Printed::Cancelled;
    ReportProgressWindow shown(parent, report.title);
    if (print(report, printer, shown.progress()))
        return Printed::Yes;
    return shown.dialog()->wasCanceled() ? Printed::Cancelled : Printed::Failed;
}

Printed printWithDialog(const LabelSheet& sheet, Prompter& prompter)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(reportFileName(sheet.title));
    wholePaper(sheet, printer);
    if (!prompter.choosePrinter(printer, sheet.title))
        return Printed::Cancelled;
    return print(sheet, printer) ? Printed::Yes : Printed::Failed;
}

bool printToPdf(const Report& report, const QString& file, QWidget* parent, QString* error)
{
    ReportProgressWindow shown(parent, report.title);
    return printToPdf(report, file, error, shown.progress());
}

} // namespace mb
