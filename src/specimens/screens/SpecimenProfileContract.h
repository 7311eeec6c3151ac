#pragma once

#include "frame/screens/ScreenContract.h"

namespace mb {

// ZK100S23, the specimen profile: adds a specimen to the plant in hand or
// shows and changes one. It may refill the session's pick list `area`, so
// callers keep and restore their own gardener and area choice around it.
struct SpecimenProfileContract {
    static constexpr const char* name = "ZK100S23";
    struct Args {
        bool adding = false;
        int grindx =
            0; // adding: the row of gr to place the new specimen with (0 none); ignored when changing
        int areaindx = 0;    // adding: the row of area (of that gardener)
        int page = 1;        // 1 details, 5 remarks, 6 events; 99 with adding: details preset as "Use Last"
        qint64 specimen = 0; // changing: the specimen's record (the row specimen stands on)
        qint64 plantno = 0;  // the plant when the caller names it; 0: the plant in hand

        QVariantMap toMap() const
        {
            QVariantMap m{{QStringLiteral("adding"), adding},
                          {QStringLiteral("grindx"), grindx},
                          {QStringLiteral("areaindx"), areaindx},
                          {QStringLiteral("page"), page}};
            if (specimen != 0)
                m.insert(QStringLiteral("specimen"), specimen);
            if (plantno != 0)
                m.insert(QStringLiteral("plantno"), plantno);
            return m;
        }
        static Args fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("adding")).toBool(),
                    m.value(QStringLiteral("grindx")).toInt(),
                    m.value(QStringLiteral("areaindx")).toInt(),
                    m.value(QStringLiteral("page"), 1).toInt(),
                    m.value(QStringLiteral("specimen")).toLongLong(),
                    m.value(QStringLiteral("plantno")).toLongLong()};
        }
    };
    // wf100S23, created empty when the profile opens and filled by the save
    // that happens; closed without saving, nothing is done.
    struct Result : ScreenOutcome {
        qint64 smnRecno = 0; // the specimen worked on (after an add: the new record)
        bool wasEdited = false;
        bool wasadded = false;
        bool wasdeleted = false;
        bool stylechgd = false;
        qint64 splitRecno = 0; // 0 unless a batch was split

        bool changedNothing() const { return !wasEdited && !wasadded && !wasdeleted && splitRecno == 0; }
        QVariantMap toMap() const
        {
            return {{QStringLiteral("smnRecno"), smnRecno},   {QStringLiteral("wasEdited"), wasEdited},
                    {QStringLiteral("wasadded"), wasadded},   {QStringLiteral("wasdeleted"), wasdeleted},
                    {QStringLiteral("stylechgd"), stylechgd}, {QStringLiteral("splitRecno"), splitRecno}};
        }
        static Result from(const ChildResult& raw, const Session&)
        {
            const QVariantMap& v = raw.values;
            Result r;
            r.smnRecno = v.value(QStringLiteral("smnRecno")).toLongLong();
            r.wasEdited = v.value(QStringLiteral("wasEdited")).toBool();
            r.wasadded = v.value(QStringLiteral("wasadded")).toBool();
            r.wasdeleted = v.value(QStringLiteral("wasdeleted")).toBool();
            r.stylechgd = v.value(QStringLiteral("stylechgd")).toBool();
            r.splitRecno = v.value(QStringLiteral("splitRecno")).toLongLong();
            return r;
        }
    };
};

} // namespace mb
