#pragma once

#include "frame/screens/FieldMaps.h"

#include <QString>
#include <QVariantMap>

#include <concepts>

namespace mb {

class Session;

// How a screen takes part in the quit chain: not at all, closing every
// screen back to the main window (goscreen1), or closing every screen and the
// main window (getoutprog). A later link never weakens the chain.
enum class QuitChain { none, home, program };

// What a child left behind when it closed. `chain` is the quit chain the
// child ended with; `quitting` is true when that chain has closed the caller
// as well: the caller returns at once.
struct ChildResult {
    int code = 0;       // QDialog::Accepted or Rejected
    QVariantMap values; // the child's results(), read right after the call
    bool quitting = false;
    QuitChain chain = QuitChain::none;
};

// What every typed result carries besides its own fields.
struct ScreenOutcome {
    int code = 0;                      // 1 accepted, 0 rejected or closed
    bool quitting = false;             // the quit chain closed the caller too: return at once
    QuitChain chain = QuitChain::none; // the chain the child ended with
    bool accepted() const { return code == 1; }
};

// A screen opened without arguments.
struct NoArgs {
    MB_FIELDS(NoArgs);
};

// A screen that hands nothing back: the caller reads the tables again.
struct NoResult : ScreenOutcome {
    MB_RESULT_FIELDS(NoResult);
};

// The contract of a screen that others open: its name, its arguments and
// its result, with the conversion to and from the opener's maps in one
// place: the fields of Args and Result (FieldMaps.h). A contract is a
// header of its subsystem's screens folder and needs only this file and the
// session, so it stands before its screen is built and any screen may
// include it. What a screen takes travels in its Args alone: a contract that
// still sets session variables before the open (a `handOver`) is refused.
template <class C>
concept ScreenContract = requires(const typename C::Args& args, const ChildResult& raw, const Session& s)
{
    {
        C::name
        } -> std::convertible_to<const char*>;
    {
        args.toMap()
        } -> std::same_as<QVariantMap>;
    {
        C::Args::fromMap(QVariantMap{})
        } -> std::same_as<typename C::Args>;
    {
        C::Result::from(raw, s)
        } -> std::same_as<typename C::Result>;
    requires std::derived_from<typename C::Result, ScreenOutcome>;
    requires !requires(Session & m)
    {
        args.handOver(m);
    };
};

template <ScreenContract C>
QString screenName()
{
    return QString::fromLatin1(C::name);
}

// The typed result of a child that has closed.
template <ScreenContract C>
typename C::Result resultOf(const ChildResult& raw, const Session& s)
{
    typename C::Result r = C::Result::from(raw, s);
    static_cast<ScreenOutcome&>(r) = ScreenOutcome{raw.code, raw.quitting, raw.chain};
    return r;
}

} // namespace mb
