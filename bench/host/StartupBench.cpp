// nuvo-host's start-up beside the smallest C++ program that opens SQLite and runs one query
// (MinimalSqlite.cpp), each a process of its own on a fresh SQLite site. nuvo-host runs with no
// command: it loads, runs its static initialisers and main(), says how it is used and ends, which
// is what every command pays before its own work; the minimal program opens the site's database
// and reads its user version. Most of what either pays is the dynamic loader's: loading the
// libraries and binding their symbols (cmake/Nuvo.cmake, nuvo_link_rules).
//
// Each benchmark iteration is one round: kRuns runs of each program, in pairs whose order flips
// from one pair to the next, so that a change of the machine's load falls on both alike. CPU
// time is the child's user and system time, so that the kernel's share of loading (mapping the
// libraries, page faults) counts too.
//
//   counters   host_cpu_us, minimal_cpu_us   median CPU time of one run, microseconds
//              cpu_ratio                     median over the rounds of host / minimal (each
//                                            the round's median CPU time)
//              wall_ratio                    the same in wall time
//              host_instructions, minimal_instructions, instruction_ratio
//                                            one run of each under callgrind (user-space
//                                            instructions, the dynamic loader's included), when
//                                            valgrind is on PATH; steadier than time on a busy
//                                            machine
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "SideBySide.h"
#include "host/SiteSetup.h"
#include "support/TempHome.h"

extern char** environ;

namespace {

constexpr int kRuns = 20;

// A program as the bench runs it: its arguments and the exit status it ends with.
struct Program {
  std::string path;
  std::vector<std::string> args;
  int status = 0;
};

struct Run {
  double cpu = 0;  // microseconds
  double wall = 0;
};

double Micros(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec);
}

// One run of `program` to its end, its output dropped; throws unless it exits with `status`.
Run RunProcess(const std::string& program, const std::vector<std::string>& args, int status) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0)
    throw std::runtime_error("cannot start " + program);
  int ended = 0;
  rusage usage{};
  while (wait4(pid, &ended, 0, &usage) < 0) {
    if (errno != EINTR)
      throw std::runtime_error("cannot wait for " + program);
  }
  const std::chrono::duration<double, std::micro> wall = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(ended) || WEXITSTATUS(ended) != status)
    throw std::runtime_error(program + " ended otherwise than expected");
  return {Micros(usage.ru_utime) + Micros(usage.ru_stime), wall.count()};
}

Run RunOnce(const Program& program) {
  return RunProcess(program.path, program.args, program.status);
}

// The median CPU time and the median wall time of `runs`.
Run MedianRun(const std::vector<Run>& runs) {
  std::vector<double> cpu;
  std::vector<double> wall;
  for (const Run& run : runs) {
    cpu.push_back(run.cpu);
    wall.push_back(run.wall);
  }
  return {nuvo_bench::Median(cpu), nuvo_bench::Median(wall)};
}

std::string FindOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string candidate = folder + "/" + std::string(name);
    if (!folder.empty() && access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return "";
}

// The user-space instructions of one run under callgrind ("Collected : N" in its log), 0 when it
// gives none.
double Instructions(const std::string& valgrind, const std::string& log, const Program& program) {
  std::vector<std::string> all{"--tool=callgrind", "--callgrind-out-file=/dev/null",
                               "--log-file=" + log, program.path};
  all.insert(all.end(), program.args.begin(), program.args.end());
  RunProcess(valgrind, all, program.status);
  std::ifstream in(log);
  constexpr std::string_view kCollected = "Collected : ";
  for (std::string line; std::getline(in, line);) {
    if (const size_t at = line.find(kCollected); at != std::string::npos)
      return std::atof(line.c_str() + at + kCollected.size());
  }
  return 0;
}

void BM_StartUp(benchmark::State& state) {
  // The start-up on an SQLite site, whichever database the other benchmarks run on.
  unsetenv("NUVO_TEST_DATABASE");
  nuvo_test::TempHome home;
  const std::string modules = home.file("modules");
  std::filesystem::create_directories(modules);
  const host::SetupReport site = host::SetUpSite(modules);
  // With no command nuvo-host says how it is used and exits with 2.
  const Program host{NUVO_HOST_PATH, {}, 2};
  const Program minimal{NUVO_MINIMAL_SQLITE_PATH, {site.databasePath}, 0};

  std::vector<double> hostCpu, minimalCpu, cpuRatios, wallRatios;
  for (auto _ : state) {
    std::vector<Run> hostRuns, minimalRuns;
    for (int i = 0; i < kRuns; ++i) {
      if (i % 2 == 0) {
        hostRuns.push_back(RunOnce(host));
        minimalRuns.push_back(RunOnce(minimal));
      } else {
        minimalRuns.push_back(RunOnce(minimal));
        hostRuns.push_back(RunOnce(host));
      }
    }
    const Run hostRun = MedianRun(hostRuns);
    const Run minimalRun = MedianRun(minimalRuns);
    hostCpu.push_back(hostRun.cpu);
    minimalCpu.push_back(minimalRun.cpu);
    cpuRatios.push_back(minimalRun.cpu > 0 ? hostRun.cpu / minimalRun.cpu : 0);
    wallRatios.push_back(minimalRun.wall > 0 ? hostRun.wall / minimalRun.wall : 0);
  }
  state.counters["host_cpu_us"] = nuvo_bench::Median(hostCpu);
  state.counters["minimal_cpu_us"] = nuvo_bench::Median(minimalCpu);
  state.counters["cpu_ratio"] = nuvo_bench::Median(cpuRatios);
  state.counters["wall_ratio"] = nuvo_bench::Median(wallRatios);

  if (const std::string valgrind = FindOnPath("valgrind"); !valgrind.empty()) {
    const std::string log = home.file("callgrind.log");
    const double hostInstructions = Instructions(valgrind, log, host);
    const double minimalInstructions = Instructions(valgrind, log, minimal);
    state.counters["host_instructions"] = hostInstructions;
    state.counters["minimal_instructions"] = minimalInstructions;
    state.counters["instruction_ratio"] =
        minimalInstructions > 0 ? hostInstructions / minimalInstructions : 0;
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
