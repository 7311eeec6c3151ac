#pragma once

#include "platform/report/Report.h"

#include <QString>
#include <QVector>

namespace mb {
class Session;
}

// The culture report: for one plant or a set of plants of one genus, the
// sizes, the flowering period, the grades of each cultural condition and the
// months of each care activity. Grades and care months come from the most
// specific level that defines them: plant, then species, then genus.
namespace mb::plantdata {

inline constexpr char kCultureLayout[] = "ZK004R01";

struct CultureRequest {
    bool dogrades = true; // write the grade rows
    bool docare = true;   // write the care rows
    qint64 plantno = 0;   // the plant of choice 1
    qint64 genuscd = 0;   // the genus whose plants are reported
    qint64 divcd = 0;     // the division of choice 3
    qint64 speciescd = 0; // the species of choice 4
    int pltsopts = 2;     // 1 this plant only, 2 the genus, 3 the division, 4 the species; others as 2
    int prtordisp = 1;    // 2 print without showing; others preview
};

// One report line, its texts cut to their widths.
struct CultureLine {
    QString seqflag;    // "1" sizes, "2" flowering, "3" a grade, "4" a care activity
    QString conddesc;   // 30: the row's subject
    QString condclde;   // 30: the condition class, or the care activity again
    QString prtdata;    // 60: the text of the row
    QString pname;      // 100: display name with colour and type
    QString applicflag; // P, S or G for grades and care; blank otherwise
    QString plixname;   // 100: sort key
    QString shcolour;   // the first 18 characters of the colour
};

struct CultureLines {
    QString heading;            // "Genus:- " and the genus of the last plant reported
    QVector<CultureLine> lines; // by plant key and colour, then kind, subject, class and text
};

// The sizes text of a plant, as both plant reports print it: "Height:- ",
// "   Spread:- " and "   Flower size:- ", each followed by its range in the
// user's units, or "NOT defined" when its unit code is blank.
struct PlantSizes {
    double height1 = 0, height2 = 0;
    QString heightuom;
    double spread1 = 0, spread2 = 0;
    QString spreaduom;
    double flowersiz1 = 0, flowersiz2 = 0;
    QString flsizeuom;
};
QString sizesText(const Session& s, const PlantSizes& sizes);

// The flowering text of stored months: "Flowering period not defined",
// "Flowers in " one month, or "Flowers from " one " to " the other, the
// months named as the user's hemisphere sees them.
QString floweringText(const Session& s, int flowerfrom, int flowerto);

// The lines of the report, without printing.
CultureLines cultureLines(const Session& s, const CultureRequest& request);

// The lines as rows of layout ZK004R01; a plant's name stands on its first row.
Report cultureReport(const CultureLines& lines);

// Writes the report as a PDF file. Printing and the preview are the screens
// side's (plantdata/screens/CulturePrint.h).
bool prtcultureToPdf(const Session& s, const CultureRequest& request, const QString& file,
                     QString* error = nullptr);

} // namespace mb::plantdata
