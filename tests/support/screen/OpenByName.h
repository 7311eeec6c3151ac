#pragma once

#include "frame/screens/Screen.h"

#include <QString>
#include <QVariantMap>

#include <functional>

namespace mb {

// Opens a child by its screen name, which a screen cannot do (screens open
// each other through contracts): for the tests of the opening protocol and
// of names that no contract holds. Each call is the Screen member of the
// same name.
struct OpenByName {
    static ChildResult child(Screen& caller, const QString& name, const QString& offdoingCode,
                             const QVariantMap& args = {})
    {
        return caller.openChild(name, offdoingCode, args);
    }
    static ChildResult plain(Screen& caller, const QString& name, const QVariantMap& args = {})
    {
        return caller.openPlainChild(name, args);
    }
    static Screen* modeless(Screen& caller, const QString& name, const QString& offdoingCode,
                            const QVariantMap& args = {}, std::function<void(const ChildResult&)> closed = {})
    {
        return caller.openModeless(name, offdoingCode, args, std::move(closed));
    }
};

} // namespace mb
