#pragma once

namespace mb {
class Prompter;
class Session;
} // namespace mb

namespace mb::gardens {

// The row a nudge of line `row` of `n` lines (from 1) exchanges with: the
// one above (`up`) or below. 0, after the passing notice at either end or
// the read-only refusal, when nothing may move.
int nudgeTarget(const Session& s, Prompter& prompter, int row, int n, bool up);

} // namespace mb::gardens
