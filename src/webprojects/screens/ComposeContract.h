#pragma once

#include "frame/screens/ScreenContract.h"

#include <QVariantList>

namespace mb {

// ZK642S10, choosing the plant or garden area a photo's text is composed
// from: opened on the photo's file and its library links (plant links, then
// garden-area links); hands back the chosen one, and whether it is to be
// the project's link too.
struct LinkChoiceContract {
    static constexpr const char* name = "ZK642S10";
    struct Link {
        qint64 plantno = 0, specimenno = 0, grno = 0, gnareacd = 0;
    };
    struct Args {
        QString paxFna = {};
        qint64 picno = 0;
        QVector<Link> links = {};

        QVariantMap toMap() const
        {
            QVariantList l;
            for (const Link& k : links)
                l.push_back(QVariant(QVariantList{k.plantno, k.specimenno, k.grno, k.gnareacd}));
            return {{QStringLiteral("paxFna"), paxFna},
                    {QStringLiteral("picno"), picno},
                    {QStringLiteral("links"), l}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            Args a{m.value(QStringLiteral("paxFna")).toString(),
                   m.value(QStringLiteral("picno")).toLongLong(),
                   {}};
            for (const QVariant& v : m.value(QStringLiteral("links")).toList()) {
                const QVariantList r = v.toList();
                if (r.size() == 4)
                    a.links.push_back(
                        {r[0].toLongLong(), r[1].toLongLong(), r[2].toLongLong(), r[3].toLongLong()});
            }
            return a;
        }
    };
    struct Result : ScreenOutcome {
        int picked = -1; // the chosen link's index, -1 none
        bool linktoproj = false;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("picked"), picked}, {QStringLiteral("linktoproj"), linktoproj}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.picked = raw.values.value(QStringLiteral("picked"), -1).toInt();
            r.linktoproj = raw.values.value(QStringLiteral("linktoproj")).toBool();
            return r;
        }
    };
};

// What the two text composers start from: the photo, its placement and the
// texts as the composer's boxes hold them, and the link composed from.
struct ComposeArgs {
    QString paxFna = {};
    qint64 picno = 0;
    qint64 wpdetsRecno = 0;
    QString title = {};
    QString description = {};
    qint64 plantno = 0, specimenno = 0; // a plant photo
    qint64 grno = 0, gnareacd = 0;      // a garden-area photo

    QVariantMap toMap() const
    {
        return {{QStringLiteral("paxFna"), paxFna},           {QStringLiteral("picno"), picno},
                {QStringLiteral("wpdetsRecno"), wpdetsRecno}, {QStringLiteral("title"), title},
                {QStringLiteral("description"), description}, {QStringLiteral("plantno"), plantno},
                {QStringLiteral("specimenno"), specimenno},   {QStringLiteral("grno"), grno},
                {QStringLiteral("gnareacd"), gnareacd}};
    }
    static ComposeArgs fromMap(const QVariantMap& m)
    {
        return {m.value(QStringLiteral("paxFna")).toString(),
                m.value(QStringLiteral("picno")).toLongLong(),
                m.value(QStringLiteral("wpdetsRecno")).toLongLong(),
                m.value(QStringLiteral("title")).toString(),
                m.value(QStringLiteral("description")).toString(),
                m.value(QStringLiteral("plantno")).toLongLong(),
                m.value(QStringLiteral("specimenno")).toLongLong(),
                m.value(QStringLiteral("grno")).toLongLong(),
                m.value(QStringLiteral("gnareacd")).toLongLong()};
    }
};

// The composed texts, written to the placement by the composer screen itself.
struct ComposeResult : ScreenOutcome {
    bool wasChanged = false;
    QString title = {};
    QString description = {};

    QVariantMap toMap() const
    {
        return {{QStringLiteral("wasChanged"), wasChanged},
                {QStringLiteral("title"), title},
                {QStringLiteral("description"), description}};
    }
    static ComposeResult from(const ChildResult& raw, const Session&)
    {
        ComposeResult r;
        r.wasChanged = raw.values.value(QStringLiteral("wasChanged")).toBool();
        r.title = raw.values.value(QStringLiteral("title")).toString();
        r.description = raw.values.value(QStringLiteral("description")).toString();
        return r;
    }
};

// ZK642S08, the web title and description of a plant photo composed from its plant.
struct PlantTextContract {
    static constexpr const char* name = "ZK642S08";
    using Args = ComposeArgs;
    using Result = ComposeResult;
};

// ZK642S09, the same for a photo of a garden area.
struct AreaTextContract {
    static constexpr const char* name = "ZK642S09";
    using Args = ComposeArgs;
    using Result = ComposeResult;
};

} // namespace mb
