#pragma once

#include "specimens/SpecimenFixture.h"

namespace mb::test {

// A specimen database with containers: helpers for pots, stays and placings.
struct EventsFixture : SpecimenFixture {
    qint64 pot(qint64 potcd, const QString& desc, qint64 qty, const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("potcd", potcd);
        v.insert("potde", desc);
        v.insert("qty", qty);
        return add("pots", v);
    }
    // A stay of specimen plantno/specimenno in an item from `in` to `out` (invalid: open).
    qint64 stay(qint64 plantno, qint64 specimenno, const QDate& in, const QDate& out, qint64 potcd,
                qint64 potno, qint64 fillno, const QString& code = "*", const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("potcd", potcd);
        v.insert("potno", potno);
        v.insert("fillno", fillno);
        if (out.isValid())
            v.insert("outdate", out);
        return event(plantno, specimenno, in, code, v);
    }
    qint64 multiPot(qint64 multino, qint64 potcd, qint64 potno, qint64 fillno, qint64 qty,
                    const QDate& out = {})
    {
        QVariantMap v{
            {"multino", multino}, {"potcd", potcd}, {"potno", potno}, {"fillno", fillno}, {"potqty", qty}};
        if (out.isValid())
            v.insert("outdate", out);
        return add("multipot", v);
    }
};

} // namespace mb::test
