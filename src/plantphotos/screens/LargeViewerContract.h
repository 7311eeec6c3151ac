#pragma once

#include "frame/Session.h"
#include "frame/screens/ScreenContract.h"

#include <QVariantList>
#include <QVector>

namespace mb {

// ZK100S27, the large viewer of one folder's photo files. List mode: the
// caller's file list (wfshowin27) with the line to show first; the viewer
// leaves the line it showed last as `current`. Single mode (no lines): the
// file whose full path is pathxname. Modal.
struct LargeViewerContract {
    static constexpr const char* name = "ZK100S27";
    // One line of the caller's file list, in the caller's order.
    struct Line {
        int filsx = 0;                            // the line's number in the caller's list
        QString callpath = {};                    // the folder, ending with a backslash
        QString filename = {};                    // with its extension
        bool itsUsed = false;                     // the file's photo is linked to a plant or a garden area
        qint64 phPicno = 0;                       // its picheads record in this folder, 0 when none
        QString rotateFlag = QStringLiteral("X"); // viewing turn: X none, R right, L left

        QVariantMap toMap() const
        {
            return {{QStringLiteral("filsx"), filsx},       {QStringLiteral("callpath"), callpath},
                    {QStringLiteral("filename"), filename}, {QStringLiteral("ItsUsed"), itsUsed},
                    {QStringLiteral("phPicno"), phPicno},   {QStringLiteral("rotateFlag"), rotateFlag}};
        }
        static Line fromMap(const QVariantMap& m)
        {
            return {m.value(QStringLiteral("filsx")).toInt(),
                    m.value(QStringLiteral("callpath")).toString(),
                    m.value(QStringLiteral("filename")).toString(),
                    m.value(QStringLiteral("ItsUsed")).toBool(),
                    m.value(QStringLiteral("phPicno")).toLongLong(),
                    m.value(QStringLiteral("rotateFlag"), QStringLiteral("X")).toString()};
        }
    };
    struct Args {
        QVector<Line> lines = {};
        int current = 0;        // list mode: the line shown first, from 1
        QString pathxname = {}; // the file's full path (single mode)

        QVariantMap toMap() const
        {
            QVariantList rows;
            for (const Line& l : lines)
                rows << l.toMap();
            return {{QStringLiteral("wfshowin27"), rows},
                    {QStringLiteral("current"), current},
                    {QStringLiteral("pathxname"), pathxname}};
        }
        static Args fromMap(const QVariantMap& m)
        {
            Args a;
            for (const QVariant& row : m.value(QStringLiteral("wfshowin27")).toList())
                a.lines << Line::fromMap(row.toMap());
            a.current = m.value(QStringLiteral("current")).toInt();
            a.pathxname = m.value(QStringLiteral("pathxname")).toString();
            return a;
        }
    };
    struct Result : ScreenOutcome {
        int current = 0; // the line left current, 0 when the viewer left none

        QVariantMap toMap() const { return {{QStringLiteral("current"), current}}; }
        static Result from(const ChildResult& raw, const Session&)
        {
            Result r;
            r.current = raw.values.value(QStringLiteral("current")).toInt();
            return r;
        }
    };
};

} // namespace mb
