// The processors of a Linux machine: their number, the ones this process may use, and the
// processor line of each, read with CPUID and measured on that processor (the calling thread is
// pinned to it for the measurement and given its former processors back afterwards).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/sysinfo/ProbeSource.h"
#include "tools/sysinfo/ProcessorLine.h"

namespace sysdoc::linux_cpu {

ProcessorSet ReadProcessorSet();

// The processor line of processor `number`.
std::string ProcessorLineOn(int32_t number);

// CPUID of the processor the thread runs on; nullopt on a machine without it.
std::optional<CpuidFacts> ReadCpuid();

// The clock in MHz, measured against CLOCK_MONOTONIC in microsecond ticks: three rounds of nine
// samples of 1050 ticks, the mean of the rounds' medians. A fixed, bounded time (about 30 ms).
// 0 when it cannot be measured.
int64_t MeasureClockMhz();

// The model name of /proc/cpuinfo's first processor ("model name", else "Processor", else
// "cpu"), for machines without CPUID.
std::string CpuinfoModelName(std::string_view cpuinfo);

}  // namespace sysdoc::linux_cpu
