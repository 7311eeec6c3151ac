#pragma once

namespace mb::memory {

// Keeps memory a list frees for the next list to use, as the programs do
// from their start. Call before the work it is for; calling again is harmless.
void keepFreedMemory();

} // namespace mb::memory
