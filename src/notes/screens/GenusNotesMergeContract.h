#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S08, the old genus' notes beside those of the genus a plant moves
// into; the plant and its old genus are the session's plantno, genuscd and
// genus. It writes nothing: "Accept/Save Changes and Continue" sets goon and
// hands back the three notes for the rename to write with the rest of its
// changes; "Abort all changes" leaves goon false.
struct GenusNotesMergeContract {
    static constexpr const char* name = "ZK100S08";
    struct Args {
        qint64 ngenuscd = 0;
        QString newName = {};  // the plant's new name as one text
        QString newGenus = {}; // the new genus' name

        QVariantMap toMap() const
        {
            return {{QStringLiteral("ngenuscd"), ngenuscd},
                    {QStringLiteral("newName"), newName},
                    {QStringLiteral("newGenus"), newGenus}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("ngenuscd")).toLongLong(),
                    m.value(QStringLiteral("newName")).toString(),
                    m.value(QStringLiteral("newGenus")).toString()};
        }
    };
    struct Result : ScreenOutcome {
        bool goon = false;
        QString genusrem = {};
        QString culture = {};
        QString proponotes = {};

        QVariantMap toMap() const
        {
            return {{QStringLiteral("goon"), goon},
                    {QStringLiteral("genusrem"), genusrem},
                    {QStringLiteral("culture"), culture},
                    {QStringLiteral("proponotes"), proponotes}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.goon = raw.values.value(QStringLiteral("goon")).toBool();
            r.genusrem = raw.values.value(QStringLiteral("genusrem")).toString();
            r.culture = raw.values.value(QStringLiteral("culture")).toString();
            r.proponotes = raw.values.value(QStringLiteral("proponotes")).toString();
            return r;
        }
    };
};

} // namespace mb
