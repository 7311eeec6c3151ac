#pragma once

#include "frame/Session.h"

// The articles (in books, magazines and other documents) linked to a plant
// and to its genus, as the knowledge screens list them.
namespace mb::photostore {

// One line a row: text, key the article's record number (0 for headings,
// dash lines and the lines that say there are none), more {0}.
PickList fillARTS(const db::Database& db, qint64 plantno);

} // namespace mb::photostore
