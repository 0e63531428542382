// The project's way of doing one operation and raw SQLite's way of doing the same, measured in
// the same process, alternating: each benchmark iteration is one round that runs both (the
// order flips from round to round, so neither always finds the caches warm), and the counters
// report the median time of each and the median of the per-round ratios. Medians, because the
// machine is shared and a single disturbed round must not move the figure.
//
//   counters   project_us, raw_us     median wall time of one run, microseconds
//              ratio                  median of project / raw per round (wall time)
//              cpu_ratio              the same in thread CPU time, for when wall time is noisy
//              ratio_of_medians       median project time over median raw time (wall)
//
// Run with --benchmark_min_time=<seconds> for more rounds; CI runs one round of each.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/tools/HeapSettings.h"

namespace nuvo_bench {

struct Sample {
  double wall = 0;  // microseconds
  double cpu = 0;
};

inline double ThreadCpuMicros() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// A line of /proc/self/status in kilobytes ("VmRSS:", "VmHWM:").
inline double ResidentKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0)
      return std::atof(line.c_str() + field.size());
  }
  return 0;
}

// Never inlined: an instruction count under callgrind collects this function alone
// (--toggle-collect='nuvo_bench::Sample nuvo_bench::Measure*').
template <class Run>
[[gnu::noinline]] Sample Measure(Run& run, int repeats) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ThreadCpuMicros();
  for (int i = 0; i < repeats; ++i)
    run();
  const double cpu = ThreadCpuMicros() - cpuStart;
  const std::chrono::duration<double, std::micro> wall = std::chrono::steady_clock::now() - start;
  return {wall.count() / repeats, cpu / repeats};
}

inline double Median(std::vector<double> values) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The resident memory `run()` adds at its peak, in megabytes: the freed heap kept from earlier
// calls is given back first, so the figure is what this run takes, not what an earlier one left.
template <class Run>
double PeakGrowthMegabytes(Run run) {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from the present size
  const double before = ResidentKilobytes("VmRSS:");
  run();
  return (ResidentKilobytes("VmHWM:") - before) / 1024;
}

struct NoPrepare {
  void operator()() const {}
};

// `run()` `repeats` times, each after an untimed `prepare()`.
template <class Prepare, class Run>
Sample MeasureAfter(Prepare& prepare, Run& run, int repeats) {
  if constexpr (std::is_same_v<Prepare, NoPrepare>)
    return Measure(run, repeats);
  Sample total;
  for (int i = 0; i < repeats; ++i) {
    prepare();
    const Sample one = Measure(run, 1);
    total.wall += one.wall / repeats;
    total.cpu += one.cpu / repeats;
  }
  return total;
}

// One round per iteration of `state`: `prepare()` runs untimed before each run of `project()`
// and `prepareRaw()` before each of `raw()` (a delete needs a slip to delete), then `project()`
// and `raw()` each run `repeats` times (small operations repeat so that a round is long enough
// to time).
template <class Prepare, class Project, class PrepareRaw, class Raw>
void SideBySidePrepared(benchmark::State& state, Prepare prepare, Project project,
                        PrepareRaw prepareRaw, Raw raw, int repeats = 1) {
  // The project's side runs as in a server process (host/main.cpp), keeping its freed heap.
  nuvtools::KeepFreedHeapForNextCalls();
  std::vector<double> projectWall, rawWall, ratios, cpuRatios;
  bool projectFirst = true;
  const auto measureProject = [&] { return MeasureAfter(prepare, project, repeats); };
  const auto measureRaw = [&] { return MeasureAfter(prepareRaw, raw, repeats); };
  for (auto _ : state) {
    Sample p, r;
    if (projectFirst) {
      p = measureProject();
      r = measureRaw();
    } else {
      r = measureRaw();
      p = measureProject();
    }
    projectFirst = !projectFirst;
    projectWall.push_back(p.wall);
    rawWall.push_back(r.wall);
    ratios.push_back(r.wall > 0 ? p.wall / r.wall : 0);
    cpuRatios.push_back(r.cpu > 0 ? p.cpu / r.cpu : 0);
  }
  state.counters["project_us"] = Median(projectWall);
  state.counters["raw_us"] = Median(rawWall);
  state.counters["ratio"] = Median(ratios);
  // Where a round's time is mostly a disk sync, the rounds' ratios scatter widely and their
  // median jumps between runs; the ratio of the median times is the steadier figure then.
  const double rawMedian = Median(rawWall);
  state.counters["ratio_of_medians"] = rawMedian > 0 ? Median(projectWall) / rawMedian : 0;
  state.counters["cpu_ratio"] = Median(cpuRatios);
  state.counters["rounds"] = static_cast<double>(ratios.size());
}

template <class Prepare, class Project, class Raw>
void SideBySideAfter(benchmark::State& state, Prepare prepare, Project project, Raw raw,
                     int repeats = 1) {
  SideBySidePrepared(state, prepare, project, NoPrepare{}, raw, repeats);
}

template <class Project, class Raw>
void SideBySide(benchmark::State& state, Project project, Raw raw, int repeats = 1) {
  SideBySideAfter(state, NoPrepare{}, project, raw, repeats);
}

}  // namespace nuvo_bench
