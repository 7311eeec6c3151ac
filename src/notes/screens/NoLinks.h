#pragma once

#include "platform/links/Links.h"

namespace mb {

// Where links go when the program gave no link opener: nowhere.
class NoLinks : public LinkOpener {
public:
    bool open(const QUrl&) override { return false; }
};

} // namespace mb
