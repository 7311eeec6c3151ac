#include "platform/memory/FreedMemory.h"

#include <malloc.h>

namespace mb::memory {

void keepFreedMemory()
{
    // A list builds and frees a few megabytes each time it is read. By
    // default the C library gives the freed top of its heap back to the
    // system at once and maps each block over 128 KB on its own, so the
    // next list faults its memory in again, a page at a time. Up to 8 MB
    // freed now stays for reuse; only blocks over 4 MB are mapped apart.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
}

} // namespace mb::memory
