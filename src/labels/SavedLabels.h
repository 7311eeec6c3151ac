#pragma once

#include <QString>
#include <QVector>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// The saved label texts of a plant, one per specimen, label kind, print
// option, tape and design, and the catalogue of tapes and designs.
namespace mb::labels {

// The label kind every tape and Dymo label is saved as.
inline constexpr int kTapeLabelKind = 16;
// Print option "Data ONLY".
inline constexpr int kDataOnly = 3;

// Where one saved text belongs. A design code is stored without its filling
// blanks and compared so.
struct LabelKey {
    qint64 plantno = 0;
    qint64 specimenno = 0;
    int labelcd = kTapeLabelKind;
    int prtoption = kDataOnly;
    int tapesize = 0;
    QString designCd;
};

// The row's identity as one text: five numbers right-aligned in ten
// characters and the design code filled with blanks to nine.
QString labelKeyText(const LabelKey& key);

// The saved text of the key; empty when there is none.
QString savedLabel(const db::Database& db, const LabelKey& key);

// Writes `text` (without its outer blanks) and the full name under the key:
// the found row is changed, else one is appended. A database that lacks the
// tape label kind gets it in the same transaction. False, writing nothing,
// on a read-only database (the refusal shown).
bool saveLabel(const Session& s, Prompter& prompter, const LabelKey& key, const QString& text,
               const QString& plName);

// One earlier label of a plant as its list shows it.
struct PreviousLabel {
    QString row; // kind, tape, print option and name
    qint64 recno = 0;
    QString text;
};
struct PreviousLabels {
    QVector<PreviousLabel> rows;
    // A saved label's kind was not found: the rows stop before it.
    bool kindMissing = false;
};
// The plant's saved texts that are not empty, in key order.
PreviousLabels previousLabels(const db::Database& db, qint64 plantno);

// The tape sizes in list order: caption and height.
struct TapeSize {
    QString caption;
    int tape = 0;
};
const QVector<TapeSize>& tapeSizes();

// The designs of a tape in list order: caption and code (without blanks).
struct TapeDesign {
    QString caption;
    QString code;
};
QVector<TapeDesign> designsOf(int tape);

// The design chosen when the tape changes: the first of the new tape with
// the label length of `previous`, else its first.
QString designAfterTapeChange(const QString& previous, int tape);

} // namespace mb::labels
