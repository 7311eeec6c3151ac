#pragma once

#include "plantphotos/PhotoList.h"

namespace mb {
class Prompter;
class Session;
} // namespace mb

// The order and marks of the plant photo manager's list: nudging the chosen
// line up or down and marking it the plant's main or label photo. Refusals
// are told through the prompter and change nothing; the writes are the link
// core's.
namespace mb::plantphotos {

// Moves line n (from 1, 0 none chosen) of the list one place up (-1) or
// down (+1) by exchanging the seqs of its link and its neighbour's in the
// list as shown. Gives the line the moved photo is on afterwards, or 0 when
// refused.
int nudge(const Session& s, Prompter& prompter, const PhotoList& list, int n, int direction);

enum class Mark { Main, Label };

// Where the label-field message sends the user for an upgrade: the system
// paths row's enqemail, this address while that is empty.
inline constexpr char kEnquiryAddress[] = "info@marrowby.org";
QString enquiryAddress(const Session& s);

// Marks line n the plant's main or label photo, clearing the mark on every
// other link of the plant. False when refused.
bool markLine(const Session& s, Prompter& prompter, const PhotoList& list, int n, Mark mark,
              const QString& enquiryAddress);

} // namespace mb::plantphotos
