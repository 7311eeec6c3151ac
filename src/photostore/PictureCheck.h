#pragma once

#include <QString>

namespace mb {
class Prompter;
class Session;
} // namespace mb

// Whether a file about to be linked as a photo is one this program can show.
// A file the screens cannot decode would be recorded as a photo that only
// ever shows a blank, so the adders say so before they link it.
namespace mb::photostore {

inline constexpr char kNotPictureQuestion[] = "This file is not a picture it can show: link it anyway?";

// True for a picture we decode (read from its header as one of the allowed
// raster types), for a video type of the session, and for a file not found
// (nothing to judge); false for anything else.
bool showsAsPicture(const Session& s, const QString& localFile, const QString& ftype);

// The question put at Add for a file that does not show as a picture (Yes,
// No the default); true to go on linking it.
bool linkAnyway(Prompter& prompter);

} // namespace mb::photostore
