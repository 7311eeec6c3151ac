#pragma once

#include <cstddef>
#include <functional>

namespace mb::db {

// Runs fn(chunk, begin, end) over [0, n) in contiguous chunks of at least
// `minChunk` items, at most eight, on a Qt thread pool of their own and the
// calling thread; a short list runs whole on the calling thread. Each chunk
// writes only its own rows, so the result does not hang on the number of
// threads. Once its own chunk is done, the calling thread runs the chunks
// the pool has not started, so it never waits for a thread that has not
// begun and chunks waiting on chunks never fill the pool; it yields while
// the started ones finish before it sleeps on them. The
// first exception of a chunk is thrown again here once every chunk has
// ended. Gives the number of chunks.
int forChunks(size_t n, size_t minChunk, const std::function<void(int chunk, size_t begin, size_t end)>& fn);
// The same chunks one after another on the calling thread, in order.
int forChunksHere(size_t n, size_t minChunk,
                  const std::function<void(int chunk, size_t begin, size_t end)>& fn);

} // namespace mb::db
