#pragma once

#include <QString>

namespace mb {
class Prompter;
}

// Repairs a photo file whose name part ends in a space, which the photo
// screens cannot use: the file is renamed without the blanks once the user agrees.
namespace mb::photostore {

// The name part of a file name without its leading and trailing blanks, with
// its extension; empty when the file name has no extension or nothing but
// blanks before it.
QString repairedFileName(const QString& fileName);

// `file` is a local path. Gives the new path after the rename, or empty when
// nothing was renamed (the file is missing, has no extension, a file of the
// new name exists, the user said No, or the file system refused); the file
// then keeps its name. A name that needs no repair comes back as it is.
QString renameFile(Prompter& prompter, const QString& file);

} // namespace mb::photostore
