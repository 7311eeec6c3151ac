#pragma once

#include "frame/screens/ScreenContract.h"
#include "plantdata/PlantLists.h"

#include <QVariantList>
#include <QVector>

namespace mb {

// ZK100S80: picks one plant of a species that has several (plorder, shown
// in display order). Its callers open it only for two candidates or more.
struct SpeciesPlantsContract {
    static constexpr const char* name = "ZK100S80";
    struct Args {
        QString mode = {}; // "GARDEN" (the button reads "Add to Garden") or "SPREE"
        QVector<plantdata::PlantOrderRow> plorder =
            {}; // plname, plixname, abrcollect, colour, plgroup, plantno, recnum

        QVariantMap toMap() const
        {
            QVariantList list;
            for (const plantdata::PlantOrderRow& r : plorder)
                list << QVariantMap{
                    {QStringLiteral("plname"), r.plname},         {QStringLiteral("plixname"), r.plixname},
                    {QStringLiteral("abrcollect"), r.abrcollect}, {QStringLiteral("colour"), r.colour},
                    {QStringLiteral("plgroup"), r.plgroup},       {QStringLiteral("plantno"), r.plantno},
                    {QStringLiteral("recnum"), r.recnum}};
            return {{QStringLiteral("mode"), mode}, {QStringLiteral("plorder"), list}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            Args a;
            a.mode = m.value(QStringLiteral("mode")).toString();
            for (const QVariant& v : m.value(QStringLiteral("plorder")).toList()) {
                const QVariantMap c = v.toMap();
                plantdata::PlantOrderRow r;
                r.plname = c.value(QStringLiteral("plname")).toString();
                r.plixname = c.value(QStringLiteral("plixname")).toString();
                r.abrcollect = c.value(QStringLiteral("abrcollect")).toString();
                r.colour = c.value(QStringLiteral("colour")).toString();
                r.plgroup = c.value(QStringLiteral("plgroup")).toString();
                r.plantno = c.value(QStringLiteral("plantno")).toLongLong();
                r.recnum = c.value(QStringLiteral("recnum")).toLongLong();
                a.plorder.append(r);
            }
            return a;
        }
    };
    struct Result : ScreenOutcome {
        int selRecno = 0; // the chosen candidate's place in plorder from 1; 0 nothing chosen (Cancel too)
        bool cancelled = false;

        QVariantMap toMap() const
        {
            return {{QStringLiteral("selRecno"), selRecno}, {QStringLiteral("cancelled"), cancelled}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.selRecno = raw.values.value(QStringLiteral("selRecno")).toInt();
            r.cancelled = raw.values.value(QStringLiteral("cancelled")).toBool();
            return r;
        }
    };
};

} // namespace mb
