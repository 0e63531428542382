// What the benchmarks of writers side by side share: a fresh site of the sample company for a
// run, and this program's own file, which they start again as their client processes.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "support/TempHome.h"

namespace nuvo_bench {

// This program's file, named as a path (not /proc/self/exe, which under valgrind is valgrind's
// own program), so that clients run under the same tool as the benchmark.
std::string ThisProgram();

// A fresh site on SQLite, or with `postgres` on the PostgreSQL database NUVO_TEST_DATABASE
// names: the sample company, its slips open from 2024 (no closing date, no approval needed), the
// process's account a user who may do everything, and `modules` registered. The site lasts as
// long as the home; its client processes find it through NUVO_HOME.
std::unique_ptr<nuvo_test::TempHome> MakeSite(bool postgres,
                                              std::initializer_list<const char*> modules);

}  // namespace nuvo_bench
