// How a process that serves calls keeps its heap. A call reading a slip builds recordsets of
// thousands of rows and frees them when it answers; by default the C library gives the freed top
// of the heap back to the system at once, and the next call takes every page of it again, one
// page fault at a time (most of a 200-line read's time on a virtual machine). A server process
// keeps up to kKeptFreeHeapBytes of freed heap for the next call instead.
#pragma once

#include <cstddef>

namespace nuvtools {

inline constexpr size_t kKeptFreeHeapBytes = size_t{64} << 20;

// Call once early in main() of a program that runs the servers (the hosts, the benchmarks).
// Process-wide; calling it again changes nothing. Never throws.
void KeepFreedHeapForNextCalls() noexcept;

}  // namespace nuvtools
