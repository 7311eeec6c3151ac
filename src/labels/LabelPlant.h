#pragma once

#include "labels/LabelText.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb

// The plant a label screen works on: its record read afresh, its names, its
// default label text and the three fields the pickers may correct.
namespace mb::labels {

struct LabelPlant {
    qint64 recno = 0;
    qint64 plantno = 0;
    QVariantMap fields; // by lower-case field name

    QString text(const char* field) const { return fields.value(QString::fromLatin1(field)).toString(); }
    int number(const char* field) const { return fields.value(QString::fromLatin1(field)).toInt(); }
    bool flag(const char* field) const { return fields.value(QString::fromLatin1(field)).toBool(); }
};

// The live plant `plantno`; none when it is not in plants.
std::optional<LabelPlant> readLabelPlant(const Session& s, qint64 plantno);

// The plant's display name: every switch off (`all` false) or on.
QString labelPlantName(const Session& s, qint64 plantno, bool all);

// The name of the plant type `group` from the session's type list; empty
// when no type has that code.
QString plantTypeName(const Session& s, const QString& group);

// One of the three size texts a label shows: the stored text when the
// database keeps size texts and it is not blank, else the stored range in the
// user's units.
enum class LabelSize { Height, Spread, Flower };
QString labelSizeText(const Session& s, const LabelPlant& plant, LabelSize which);

// The default label of the plant under the one label rule, its months as the
// user's hemisphere names them.
QString defaultLabelText(const Session& s, const LabelPlant& plant, const QString& displayName);

// The fields a picker writes back.
enum class PlantText { LabelData, CommonName, Colour };
// Writes `text` into the field of the plant, and into the program's plant in
// hand when it is that plant (plantdata::keepPlantInHandTrue). False,
// writing nothing, on a read-only database (the refusal shown) or when the
// plant has gone.
bool savePlantText(Session& s, Prompter& prompter, qint64 plantno, PlantText field, const QString& text);
// Writes the plant's notes, as the notes editor hands them back.
bool savePlantNotes(Session& s, Prompter& prompter, qint64 plantno, const QString& text);

} // namespace mb::labels
