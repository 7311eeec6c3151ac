#pragma once

#include "frame/PlantTrace.h"
#include "taxonomy/RenamePlant.h"

#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb

// Saving a plant's new name: the checks, then the one block the destination
// codes call for, with every question asked and every merge screen answered
// before anything is written, and all the writes in one transaction.
namespace mb::taxonomy {

// What the rename screen holds when Save is pressed.
struct NewPlantName {
    qint64 ngenuscd = 0; // initno while the genus code is still open
    qint64 nspeciescd = 0;
    QString genus;
    QString species;
    QString subspecies;
    QString cultivarBox; // as the box shows it, between apostrophes
    QString comname;
    QString colour;
    QString family; // the family box
    QString hybridG;
    QString hybridSP;
    QString groupCode; // the chosen plant type; empty when none
    QString groupName;
    QString oldGroupName; // the type shown on the left
    QString sspcode;      // the chosen subspecies type; empty for none or "None of these"
    bool complexName = false;
    QString fullName;
    QString shortName;
    QString collector;
    QString coauflag;
    QString newnaonly; // the composed new name
};

// What the merge screens are opened with.
struct SpeciesMergeRequest {
    qint64 ngenuscd = 0;
    qint64 nspeciescd = 0;
    QString newName;    // the composed new plant name
    QString newSpecies; // the typed new species
    qint64 plantno = 0; // the plant and its old place
    qint64 genuscd = 0;
    qint64 speciescd = 0;
    QString genus;
};

struct GenusNotes {
    QString genusrem;
    QString culture;
    QString proponotes;
};

struct GenusMergeRequest {
    qint64 ngenuscd = 0;
    QString newName;
    QString newGenus;
    qint64 plantno = 0;
    qint64 genuscd = 0; // the old genus
    QString genus;
};

// The merge screens a save opens; each hands back what the user accepted,
// nothing when the user aborted (or the screen is not available).
class RenameChildren {
public:
    virtual ~RenameChildren() = default;
    virtual std::optional<QString> mergeSpeciesNotes(const SpeciesMergeRequest& request) = 0;
    virtual std::optional<GenusNotes> mergeGenusNotes(const GenusMergeRequest& request) = 0;
};

// The developer trace of a save or delete (kept only under devmode).
struct RenameTrace {
    PlantTrace plant{PlantTrace::Kind::Rename};
    QVector<StepTraceRow> steps;
    void step(const QString& block, const QString& pointer, const QString& remark)
    {
        steps.append(StepTraceRow{block, pointer, remark});
    }
};

struct SaveResult {
    bool saved = false; // the screen closes
    QString block;      // "100", "300", "410", "450", "600", "700"; empty when stopped in the checks
    QString focus;      // the control that takes the cursor after a stop
};

// Runs Save. Messages and questions go through `prompter`; `trace` is
// written when the session's devmode is on and a trace is given.
SaveResult saveRename(Session& s, Prompter& prompter, RenameChildren& children, const RenamePlant& old,
                      const NewPlantName& name, RenameTrace* trace = nullptr);

} // namespace mb::taxonomy
