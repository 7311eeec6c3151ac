#pragma once

#include <QString>

namespace mb {
class Prompter;
class Session;
} // namespace mb

namespace mb::gardens {

// The refusal every change of the garden, profile, catalogue and review
// screens gives on a read-only database, before any other check.
QString readOnlyText();

// Shows the refusal and gives true when the session's database cannot be
// written; gives false, showing nothing, otherwise.
bool refuseReadOnly(const Session& s, Prompter& prompter);

// The row a nudge of line `row` of `n` lines (from 1) exchanges with: the
// one above (`up`) or below. 0, after the passing notice at either end or
// the read-only refusal, when nothing may move.
int nudgeTarget(const Session& s, Prompter& prompter, int row, int n, bool up);

} // namespace mb::gardens
