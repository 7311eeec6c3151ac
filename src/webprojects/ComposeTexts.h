#pragma once

#include <QString>

namespace mb {
class Prompter;
class Session;
} // namespace mb

// What the two text screens compose a placed photo's web title and
// description from, and their saves. Lines are joined by one carriage return.
namespace mb::webprojects {

inline const QString kLineBreak = QStringLiteral("\r");

// A picked text at the start (1) or the end (2) of the description, after its label.
QString insertPicked(const QString& description, const QString& label, const QString& text, int inscode);
// The description trimmed, a break unless it is empty, and the name trimmed.
QString appendName(const QString& description, const QString& name);

// The plant's name in full for copying: divisions and colour off, the marks on.
QString fullPlantName(const Session& s, qint64 plantno);
// "Accession No: A-7", or "Specimen details not found".
QString specimenText(const Session& s, qint64 plantno, qint64 specimenno);
// The gardener's name, e-mail, web address and notes.
QString gardenerText(const Session& s, qint64 grno);
// The area's name and notes.
QString areaText(const Session& s, qint64 grno, qint64 gnareacd);
// The plants marked on the photo, then the other plants of the area.
QString plantListText(const Session& s, qint64 picno, qint64 grno, qint64 gnareacd);

// The photo's file name as the screens show it: "ROSE.jpg"; empty when the photo has gone.
QString photoFileName(const Session& s, qint64 picno);

// The texts saved on the photo's placement, the title cut to its field.
// A read-only database is refused first.
bool saveComposed(Session& s, Prompter& prompter, qint64 wpdetsRecno, const QString& title,
                  const QString& description);
// The plant's own notes, as the notes editor gave them back.
bool savePlantNotes(Session& s, Prompter& prompter, qint64 plantno, const QString& notes);
QString plantNotes(const Session& s, qint64 plantno);

} // namespace mb::webprojects
