#pragma once

#include "platform/report/Report.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace mb {
class Session;
}

// The knowledge-notes report of the genus of one plant (layout ZK004R02):
// genus, division, species and plant notes with each plant's sizes and
// flowering, then the genus' cultivation notes, its notes per culture
// requirement and per care activity, propagation and pests. It only reads:
// neither the tables nor the session's current plant change.
namespace mb::notes {

inline constexpr char kKnowledgeLayout[] = "ZK004R02";

// Which plants: 1 the plant only, 2 every plant of the genus, 3 the plants of
// its division (0 included), 4 the plants of its species.
enum class PlantChoice { ThisPlant = 1, Genus = 2, Division = 3, Species = 4 };

struct ReportChoices {
    bool genus = false;
    bool family = false;   // prints nothing of its own
    bool division = false; // likewise; the division notes go with the plants when the genus has divisions
    bool species = false;
    bool plant = false;
    bool cultivation = false;
    bool requirementSupport = false; // the genus' notes per culture requirement
    bool careSupport = false;        // the genus' notes per care activity
    bool propagation = false;
    bool pests = false;
    bool grades = false; // the culture report ZK004R01
    bool care = false;
    PlantChoice plants = PlantChoice::Genus;
};

// The ticks the screen opens with for its caller's code.
ReportChoices defaultChoices(const QString& caller);

// The plant the screen was opened for, read from its record when it opens,
// and what the screen shows of it.
struct ReportPlant {
    qint64 plantno = 0;
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    qint64 divcd = 0;
    QString genus;
    QString species;
    QString plname;  // the plant's full name
    QString divdesc; // "Not defined", the division's name, or "Invalid Division Code for this Plant"
    QString family;  // "Not defined", the family, or "Invalid Family Code for this Genus"
    bool hasdivs = false;
    bool hasPests = true; // gendata has the pests field
};
ReportPlant reportPlant(const Session& s, qint64 plantno);

// One row of the report's work file.
struct KnowledgeRow {
    QString grpheader; // 100: the section heading
    QString divdesc1, divdesc2, divdesc3;
    QString gdata;
    QString d1data, d2data, d3data;
    QString spdata;
    qint64 divcd1 = 0, divcd2 = 0, divcd3 = 0;
    QString prtdata;
    QString spheader;      // 70
    QString pname;         // 110
    bool plantRow = false; // a plant's row; otherwise a row of the sections after the plants
};

struct KnowledgeRows {
    QVector<KnowledgeRow> rows;
    QStringList hints; // support notes asked for but missing, told before the report
    QString genus;
};
KnowledgeRows knowledgeRows(const Session& s, const ReportPlant& plant, const ReportChoices& choices);

// The rows laid out: each heading, division, species and plant once, with its notes beside it.
Report knowledgeReport(const KnowledgeRows& rows);

} // namespace mb::notes
