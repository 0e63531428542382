// nuvo-host on a site, as its own process: the PostgreSQL client library (and what it pulls in)
// is loaded only when the site's database is a PostgreSQL one, so that a program on an SQLite
// site does not pay for loading it at every start.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "host/SiteSetup.h"
#include "tests/support/TempHome.h"

namespace {

// What the dynamic loader says it loaded while `nuvo-host check-books` ran, with its output.
std::string LoadedByTheBookCheck() {
  const std::string command =
      std::string("LD_DEBUG=files '") + NUVO_HOST_PATH + "' check-books 2>&1";
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(popen(command.c_str(), "r"), &pclose);
  std::string text;
  char buffer[4096];
  while (const size_t n = std::fread(buffer, 1, sizeof buffer, out.get()))
    text.append(buffer, n);
  return text;
}

TEST(ClientLibrary, IsLoadedOnlyOnASiteWhoseDatabaseIsPostgres) {
  nuvo_test::TempHome home;
  const std::string modules = home.file("modules");
  std::filesystem::create_directories(modules);
  host::SetUpSite(modules);

  const std::string loaded = LoadedByTheBookCheck();
  ASSERT_NE(loaded.find("books: no difference"), std::string::npos) << loaded;
  const bool postgres = !nuvo_test::TestDatabase().empty();
  EXPECT_EQ(loaded.find("libpq.so") != std::string::npos, postgres) << loaded;
}

}  // namespace
