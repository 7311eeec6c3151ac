#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S82 (photographers) and ZK100S84 (photo-shoot locations): add one
// row, or change or delete the row of `recno`. Both answer in wf100S82.
struct PeopleArgs {
    bool adding = true;
    qint64 recno = 0; // the row to change, when not adding

    QVariantMap toMap() const
    {
        return {{QStringLiteral("adding"), adding}, {QStringLiteral("recno"), recno}};
    }
    static PeopleArgs fromMap(const QVariantMap& m)
    {
        return {m.value(QStringLiteral("adding"), true).toBool(),
                m.value(QStringLiteral("recno")).toLongLong()};
    }
};

struct PeopleResult : ScreenOutcome {
    qint64 photGrecno = 0; // the row added, changed or deleted
    bool wasEdited = false, wasadded = false, wasdeleted = false;

    QVariantMap toMap() const
    {
        return {{QStringLiteral("photGrecno"), photGrecno},
                {QStringLiteral("wasEdited"), wasEdited},
                {QStringLiteral("wasadded"), wasadded},
                {QStringLiteral("wasdeleted"), wasdeleted}};
    }
    static PeopleResult from(const ChildResult& raw, const Session&)
    {
        PeopleResult r;
        r.photGrecno = raw.values.value(QStringLiteral("photGrecno")).toLongLong();
        r.wasEdited = raw.values.value(QStringLiteral("wasEdited")).toBool();
        r.wasadded = raw.values.value(QStringLiteral("wasadded")).toBool();
        r.wasdeleted = raw.values.value(QStringLiteral("wasdeleted")).toBool();
        return r;
    }
};

struct PhotographerContract {
    static constexpr const char* name = "ZK100S82";
    using Args = PeopleArgs;
    using Result = PeopleResult;
};

struct LocationContract {
    static constexpr const char* name = "ZK100S84";
    using Args = PeopleArgs;
    using Result = PeopleResult;
};

} // namespace mb
