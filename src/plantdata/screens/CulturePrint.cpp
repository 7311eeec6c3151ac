/*
 * Builds the culture report for a request and either prints it directly or previews it; a preview
 * counts as success, so it returns true.
 */
#include "plantdata/screens/CulturePrint.h"

#include "platform/report/ReportPrinting.h"

#include <QPrinter>

namespace mb::plantdata {

bool prtculture(const Session& s, const CultureRequest& request, QWidget* parent)
{
    const Report report = cultureReport(cultureLines(s, request));
    if (request.prtordisp == 2) {
        QPrinter printer(QPrinter::HighResolution);
        return print(report, printer);
    }
    preview(report, parent);
    return true;
}

} // namespace mb::plantdata
