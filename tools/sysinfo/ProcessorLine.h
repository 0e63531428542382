// The processor line of the report, from what the CPUID instruction tells of the processor:
//   GenuineIntel Intel(R) Core(TM) i7 processor (2904 MHz)
//   \t family=6  model=14  stepping=10  flags=bfebfbff exflags=2c100800
//   \t MMX/SSE/SSE2 supported.
// The model name is the processor's brand string where it has one, else a name from tables by
// vendor, family, model and a few identifying values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sysdoc {

struct CpuidFacts {
  std::string vendor;                          // the 12 characters of leaf 0
  uint32_t signature = 0;                      // leaf 1 EAX
  uint32_t features = 0;                       // leaf 1 EDX
  uint32_t brandIndex = 0;                     // leaf 1 EBX bits 0-7
  uint32_t extendedFlags = 0;                  // leaf 0x80000001 EDX, 0 without that leaf
  std::optional<std::string> brandString;      // leaves 0x80000002-4, as the processor gives them
  std::array<uint32_t, 4> cacheDescriptors{};  // leaf 2

  int32_t Stepping() const { return static_cast<int32_t>(signature & 0xF); }
  int32_t Model() const { return static_cast<int32_t>((signature >> 4) & 0xF); }
  int32_t Family() const { return static_cast<int32_t>((signature >> 8) & 0xF); }
  int32_t ProcessorType() const { return static_cast<int32_t>((signature >> 12) & 0x3); }
  int32_t ExtendedModel() const { return static_cast<int32_t>((signature >> 16) & 0xF); }
  int32_t ExtendedFamily() const { return static_cast<int32_t>((signature >> 20) & 0xFF); }
  bool HasTimeStampCounter() const { return (features & (1u << 4)) != 0; }
};

// The size in KB a level-2 cache descriptor register names (its bytes from the highest down, the
// first between 0x40 and 0x45), or -1.
int32_t DecodeL2CacheDescriptor(uint32_t reg);
// The first size of the four leaf-2 registers that is not -1, or -1.
int32_t L2CacheSize(const std::array<uint32_t, 4>& descriptors);

// The Intel model name by family, model and brand index ("" when the tables have none).
std::string IntelCpuName(const CpuidFacts& cpu);
// The model name: "Dual " for a dual processor, the brand string (without its leading blanks)
// or the tables' name, and " processor" unless it names itself one; at most 99 characters.
std::string CpuName(const CpuidFacts& cpu);

// The whole line; `clockMhz` 0 or below prints "(?? MHz)". At most 249 characters.
std::string ProcessorLine(const CpuidFacts& cpu, int64_t clockMhz);
// The line of a processor without CPUID: its model name and "(?? MHz)".
std::string ProcessorLineWithoutCpuid(const std::string& modelName);

// Cycles per millisecond of one round of samples: the median (the fifth of nine).
uint64_t MedianOfSamples(std::vector<uint64_t> samples);
// The clock in MHz from the medians of three rounds, rounded to the nearest whole number.
uint64_t ClockFromMedians(uint64_t a, uint64_t b, uint64_t c);

}  // namespace sysdoc
