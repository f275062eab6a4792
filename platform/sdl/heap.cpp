#include "platform/sdl/heap.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qv::sdl {

void keepHeapNearLive() {
#if defined(__GLIBC__)
  // A fixed threshold: glibc's own rises to the largest block freed so far, after which
  // pictures are carved from the heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
}

void releaseFreedHeap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace qv::sdl
