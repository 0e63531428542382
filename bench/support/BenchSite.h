// What the benchmarks of writers side by side share: a fresh site of the sample company for a
// run, and this program's own file, which they start again as their client processes.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/com/ErrorInfo.h"
#include "platform/com/HResult.h"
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

// Throws when a call the benchmark depends on fails, with what it was and the error's text.
inline void Check(com::HRESULT hr, const char* what) {
  if (com::FAILED(hr)) {
    const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
    throw std::runtime_error(std::string(what) + " failed" +
                             (info ? ": " + info->description : std::string()));
  }
}

}  // namespace nuvo_bench
