// Running the main job, or another job of the run command, in a test: what it prints and its
// exit code, and one value read back from the site's database.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "host/MainJob.h"
#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace host_test {

// Runs `job` on a file of its own; answers what it printed and sets its exit code.
inline std::string Printed(int (*job)(std::FILE*), int& code) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
  code = job(out.get());
  std::rewind(out.get());
  std::string text;
  char buffer[4096];
  while (const size_t n = std::fread(buffer, 1, sizeof buffer, out.get()))
    text.append(buffer, n);
  return text;
}

// The main job's printed text; its exit code in `code`.
inline std::string RunJob(int& code) {
  return Printed(&host::RunMainJob, code);
}

// The first column of the first row of `sql` as text; empty when there is no row.
inline std::string Value(const std::string& sql) {
  database::Statement query = database::Database::ThreadSession()->Prepare(sql);
  return query.Step() ? query.Get(0).ToText() : std::string();
}

}  // namespace host_test
