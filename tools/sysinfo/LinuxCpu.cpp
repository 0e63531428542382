#include "tools/sysinfo/LinuxCpu.h"

#include <pthread.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "tools/sysinfo/LinuxFacts.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <x86intrin.h>
#endif

namespace sysdoc::linux_cpu {
namespace {

constexpr int kRounds = 3;
constexpr int kSamples = 9;
constexpr uint64_t kSettleTicks = 50;
constexpr uint64_t kSampleTicks = 1000;
constexpr uint64_t kTicksPerMs = 1000;

#if defined(__x86_64__) || defined(__i386__)
constexpr bool kHasCpuid = true;
#else
constexpr bool kHasCpuid = false;
#endif

uint64_t MicrosecondTicks() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000000u + static_cast<uint64_t>(now.tv_nsec) / 1000;
}

uint32_t TimeStampLow() {
#if defined(__x86_64__) || defined(__i386__)
  return static_cast<uint32_t>(__rdtsc());
#else
  return 0;
#endif
}

// Cycles per millisecond over about 1000 ticks, after letting 50 ticks pass.
uint64_t Sample() {
  uint64_t start = MicrosecondTicks();
  uint64_t now = start;
  uint32_t stamp = 0;
  while (now - start < kSettleTicks) {
    now = MicrosecondTicks();
    stamp = TimeStampLow();
  }
  start = now;
  const uint32_t first = stamp;
  while (now - start < kSampleTicks) {
    now = MicrosecondTicks();
    stamp = TimeStampLow();
  }
  const uint32_t cycles = stamp - first;
  const uint32_t elapsed = static_cast<uint32_t>(now - start);
  return elapsed == 0 ? 0 : uint64_t{cycles} * kTicksPerMs / elapsed;
}

// Gives the thread its former processors back when it goes.
class PinnedThread {
 public:
  explicit PinnedThread(int32_t number) {
    pinned_ = pthread_getaffinity_np(pthread_self(), sizeof previous_, &previous_) == 0;
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(number, &only);
    pinned_ = pinned_ && pthread_setaffinity_np(pthread_self(), sizeof only, &only) == 0;
  }
  ~PinnedThread() {
    if (pinned_)
      pthread_setaffinity_np(pthread_self(), sizeof previous_, &previous_);
  }
  PinnedThread(const PinnedThread&) = delete;
  PinnedThread& operator=(const PinnedThread&) = delete;

 private:
  cpu_set_t previous_{};
  bool pinned_ = false;
};

}  // namespace

ProcessorSet ReadProcessorSet() {
  ProcessorSet set;
  const long configured = sysconf(_SC_NPROCESSORS_CONF);
  set.count = configured > 0 ? static_cast<int32_t>(configured) : 1;
  cpu_set_t mask;
  CPU_ZERO(&mask);
  const bool known = sched_getaffinity(0, sizeof mask, &mask) == 0;
  for (int32_t i = 0; i < set.count && i < CPU_SETSIZE; ++i) {
    if (!known || CPU_ISSET(i, &mask))
      set.allowed.push_back(i);
  }
  return set;
}

std::optional<CpuidFacts> ReadCpuid() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (__get_cpuid(0, &a, &b, &c, &d) == 0)
    return std::nullopt;
  CpuidFacts cpu;
  const unsigned highest = a;
  const unsigned words[3] = {b, d, c};
  cpu.vendor.assign(reinterpret_cast<const char*>(words), 12);
  if (highest >= 1 && __get_cpuid(1, &a, &b, &c, &d) != 0) {
    cpu.signature = a;
    cpu.features = d;
    cpu.brandIndex = b & 0xFF;
  }
  if (highest >= 2 && __get_cpuid(2, &a, &b, &c, &d) != 0)
    cpu.cacheDescriptors = {a, b, c, d};
  const unsigned highestExtended = __get_cpuid_max(0x80000000u, nullptr);
  if (highestExtended >= 0x80000001u && __get_cpuid(0x80000001u, &a, &b, &c, &d) != 0)
    cpu.extendedFlags = d;
  if (highestExtended >= 0x80000004u) {
    char brand[49] = {};
    for (unsigned leaf = 0; leaf < 3; ++leaf) {
      unsigned r[4] = {};
      __get_cpuid(0x80000002u + leaf, &r[0], &r[1], &r[2], &r[3]);
      std::memcpy(brand + leaf * 16, r, sizeof r);
    }
    cpu.brandString = std::string(brand);
  }
  return cpu;
#else
  return std::nullopt;
#endif
}

int64_t MeasureClockMhz() {
  if (!kHasCpuid)
    return 0;
  uint64_t medians[kRounds] = {};
  for (int round = 0; round < kRounds; ++round) {
    std::vector<uint64_t> samples;
    for (int n = 0; n < kSamples; ++n)
      samples.push_back(Sample());
    medians[round] = MedianOfSamples(samples);
  }
  return static_cast<int64_t>(ClockFromMedians(medians[0], medians[1], medians[2]));
}

std::string ProcessorLineOn(int32_t number) {
  PinnedThread pin(number);
  const std::optional<CpuidFacts> cpu = ReadCpuid();
  if (!cpu) {
    return ProcessorLineWithoutCpuid(
        CpuinfoModelName(linux_facts::ReadFile("/proc/cpuinfo").value_or("")));
  }
  const int64_t clock = cpu->HasTimeStampCounter() ? MeasureClockMhz() : -1;
  return ProcessorLine(*cpu, clock);
}

std::string CpuinfoModelName(std::string_view cpuinfo) {
  for (const char* key : {"model name", "Processor", "cpu"}) {
    size_t at = 0;
    while (at < cpuinfo.size()) {
      const size_t end = std::min(cpuinfo.find('\n', at), cpuinfo.size());
      const std::string_view line = cpuinfo.substr(at, end - at);
      at = end + 1;
      const size_t colon = line.find(':');
      if (colon == std::string_view::npos)
        continue;
      std::string_view name = line.substr(0, colon);
      while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.remove_suffix(1);
      if (name != key)
        continue;
      std::string_view value = line.substr(colon + 1);
      while (!value.empty() && value.front() == ' ')
        value.remove_prefix(1);
      return std::string(value);
    }
  }
  return "Unknown";
}

}  // namespace sysdoc::linux_cpu
