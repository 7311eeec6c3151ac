#pragma once

#include <QString>
#include <QVector>

// The body of the e-mail that sends one plant: tagged items, one a line, so
// that a receiving program can take the plant's data apart again.
namespace mb::labels {

// What the body is built from: the display name shown and the plant's
// fields as stored (months as stored numbers, 0 none).
struct PlantMail {
    QString displayName;
    QString comname;
    QString group; // the plant-type code
    QString colour;
    QString pknowledg;
    QString labeldata;
    QString webaddr;
    int flowerfrom = 0;
    int flowerto = 0;
    QString heighttxt;
    QString spreadtxt;
    QString flowertxt;
    bool agm = false;
    QString aas;
    bool fragrant = false;
    bool cutflower = false;
    bool dwarf = false;
    bool variegated = false;
    bool doublefl = false;
    bool fruit = false;
    bool female = false;
    bool male = false;
};

// One attached photo in list order: the file name as the list shows it and
// its stored title and description.
struct MailPhoto {
    QString fileName;
    QString title;
    QString description;
};

struct MailOptions {
    bool plantData = false;    // the plant's notes
    bool photos = false;       // the attached photos' names
    bool photoDetails = false; // their titles and descriptions
};

// Each item is "TAG:value:ENDTAG" and a carriage return; values go in as
// they are, line breaks and all.
QString plantMailBody(const PlantMail& plant, const MailOptions& options, const QVector<MailPhoto>& photos);

} // namespace mb::labels
