// The allocator kept from holding more of the process than is live. Decoded pictures come and
// go in blocks of hundreds of kilobytes; left to itself the allocator serves later ones from
// its heap, which fragments and never shrinks.
#pragma once

namespace qv::sdl {

// Every large block gets a mapping of its own, returned to the system when it is freed. Called
// when a window opens, before its pictures are decoded; calling it again changes nothing.
void keepHeapNearLive();
// Gives back the free pages of the heap, after many blocks went at once (a change of view).
void releaseFreedHeap();

}  // namespace qv::sdl
