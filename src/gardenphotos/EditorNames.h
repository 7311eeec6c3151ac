#pragma once

#include "plantdata/PlantNames.h"

#include <QString>

#include <optional>

namespace mb {
class Session;
}

// The plant names the garden photo editor shows, each with the decorations
// its place asks for, over one reading of the naming rules.
namespace mb::gardenphotos {

class EditorNames {
public:
    explicit EditorNames(const Session& s);

    // Nothing for a plant that is not in plants.
    std::optional<QString> name(qint64 plantno, const plantdata::NameSwitches& switches) const;
    std::optional<plantdata::PlantNameParts> parts(qint64 plantno) const;

    // The plant list's line: the name with its colour.
    QString listName(qint64 plantno) const;
    // The headings: every option off.
    std::optional<QString> bareName(qint64 plantno) const;
    // What a click on the photo names: colour, full, division, PBR, awards, symbols.
    std::optional<QString> tipName(qint64 plantno) const;
    // The unlink questions: the full name without colour or group, then a
    // "Colour:- " line when the plant has one; "NOT FOUND in PLANTS" when gone.
    QString unlinkName(qint64 plantno) const;
    // The sort key of a plant.
    QString sortKey(const plantdata::PlantNameParts& plant) const;
    QString plainName(const plantdata::PlantNameParts& plant, const plantdata::NameSwitches& switches) const;

    const db::Database& db() const { return db_; }

private:
    const db::Database& db_;
    plantdata::NamePreferences prefs_;
    plantdata::SubspeciesTypes types_;
};

} // namespace mb::gardenphotos
