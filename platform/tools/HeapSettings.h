// How a process that serves calls keeps its heap. A call reading a slip builds recordsets of
// thousands of rows and frees them when it answers; by default the C library gives the freed top
// of the heap back to the system at once, and the next call takes every page of it again, one
// page fault at a time (most of a 200-line read's time on a virtual machine; a 20,000-line slip
// builds a few hundred megabytes). A server process keeps up to kKeptFreeHeapBytes of freed heap
// for the next call instead.
#pragma once

#include <cstddef>

namespace nuvtools {

inline constexpr size_t kKeptFreeHeapBytes = size_t{512} << 20;
// Blocks from this size up are mapped apart and given back when freed; below it they come from
// the heap kept above, as a slip's row tables of a few hundred kilobytes do.
inline constexpr size_t kMappedBlockBytes = size_t{32} << 20;

// Call once early in main() of a program that runs the servers (the hosts, the benchmarks).
// Process-wide; calling it again changes nothing. Never throws.
void KeepFreedHeapForNextCalls() noexcept;

}  // namespace nuvtools
