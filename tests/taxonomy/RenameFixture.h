/*
 * Runs a plant rename against a real temporary database with scripted prompts and merge screens.
 * save() reads the stored plant, builds the new name that would change nothing, lets the test edit
 * it and hands both to saveRename, so a test states only what differs. The merge answers must be
 * set in screens before save() is called; the requests made are recorded there for checking
 * afterwards.
 */
#pragma once

#include "TaxonomyFixture.h"
#include "support/ScriptedPrompter.h"
#include "taxonomy/RenamePlant.h"
#include "taxonomy/RenameSave.h"

#include <functional>

namespace mb::test {

// The merge screens as a test scripts them: each answers what it is given,
// nothing standing for "Abort all changes".
struct MergeScreens : taxonomy::RenameChildren {
    std::optional<QString> species;
    std::optional<taxonomy::GenusNotes> genus;
    QVector<taxonomy::SpeciesMergeRequest> speciesCalls;
    QVector<taxonomy::GenusMergeRequest> genusCalls;

    // Records the request before answering, so a test can check what was asked even when the
    // answer is an abort.
    std::optional<QString> mergeSpeciesNotes(const taxonomy::SpeciesMergeRequest& r) override
    {
        speciesCalls.append(r);
        return species;
    }
    std::optional<taxonomy::GenusNotes> mergeGenusNotes(const taxonomy::GenusMergeRequest& r) override
    {
        genusCalls.append(r);
        return genus;
    }
};

class RenameTest : public ::testing::Test {
protected:
    // A missing plant fails the test but does not stop it: the caller goes on with an empty
    // RenamePlant.
    taxonomy::RenamePlant old(qint64 plantno) const
    {
        const auto p = taxonomy::readRenamePlant(g.db(), plantno);
        EXPECT_TRUE(p.has_value()) << plantno;
        return p.value_or(taxonomy::RenamePlant{});
    }

    // The new name as the screen holds it when nothing has been changed.
    static taxonomy::NewPlantName unchanged(const taxonomy::RenamePlant& o)
    {
        taxonomy::NewPlantName n;
        n.ngenuscd = o.genuscd;
        n.nspeciescd = o.speciescd;
        n.genus = o.genus;
        n.species = o.species;
        n.subspecies = o.subspecies;
        // The box holds the cultivar in single quotes, Bloodgood as 'Bloodgood', but stays empty
        // for a plant without one.
        n.cultivarBox = o.cultivar.isEmpty() ? QString() : "'" + o.cultivar + "'";
        n.comname = o.comname;
        n.colour = o.colour;
        n.family = o.family;
        n.hybridG = o.hybridG;
        n.hybridSP = o.hybridSP;
        n.groupCode = o.group;
        n.sspcode = o.sspcode;
        // oddname keeps two names in one field, split at "***": "Long name *** Short" gives the
        // full name "Long name" and the short name "Short". Without the separator the short name
        // is empty, and an empty oddname means the name is not complex.
        const auto odd = o.oddname.split("***");
        n.complexName = !o.oddname.isEmpty();
        n.fullName = n.complexName ? odd.value(0).trimmed() : QString();
        n.shortName = n.complexName ? odd.value(1).trimmed() : QString();
        n.collector = o.collector;
        n.coauflag = o.coauflag;
        n.newnaonly = o.genus + " " + o.species;
        return n;
    }

    taxonomy::SaveResult save(qint64 plantno, const std::function<void(taxonomy::NewPlantName&)>& edit,
                              taxonomy::RenameTrace* trace = nullptr)
    {
        // Read afresh on each call, so a second save starts from what the first one stored.
        const taxonomy::RenamePlant o = old(plantno);
        taxonomy::NewPlantName n = unchanged(o);
        edit(n);
        return taxonomy::saveRename(g.s(), prompter, screens, o, n, trace);
    }

    void TearDown() override
    {
        EXPECT_TRUE(prompter.failures().isEmpty()) << prompter.failures().join("; ").toStdString();
        EXPECT_TRUE(prompter.verifyDone());
    }

    qint64 initno() { return g.s().initno; }
    QString plantField(qint64 plantno, const QString& field) const
    {
        // The field goes into the SQL text because a column name cannot be bound as a parameter;
        // the plant number is bound.
        return g.get(QString("SELECT %1 FROM plants WHERE plantno = ? AND deleted = 0").arg(field), {plantno})
            .toString();
    }

    Garden g;
    ScriptedPrompter prompter;
    MergeScreens screens;
};

} // namespace mb::test
