// The extraction destination tool, started as a self-extracting package starts it: the package
// starts a program, which runs "DestPrint -self".
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/TempHome.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
  std::string out;
  int exitCode = -1;
};

// Runs `command` (no shell metacharacters in the test's paths) with the environment given.
RunResult RunCommand(const std::string& command) {
  RunResult run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr)
    return run;
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    run.out.append(buffer, got);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class DestPrint : public ::testing::Test {
 protected:
  // A copy of the launcher under `name` stands for the package.
  std::string Package(const std::string& name) {
    const std::string path = home_.file(name);
    fs::copy_file(NUVO_LAUNCHER_PATH, path, fs::copy_options::overwrite_existing);
    return path;
  }
  RunResult StartedBy(const std::string& package, const std::string& argument = "-self") {
    return RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY " + package + " " + NUVO_LAUNCHER_PATH +
                      " " + NUVO_DESTPRINT_PATH + " " + argument);
  }
  nuvo_test::TempHome home_;
};

TEST_F(DestPrint, PrintsThePackagesPathWithoutItsExtension) {
  const RunResult run = StartedBy(Package("setup.bin"));
  EXPECT_EQ(run.out, home_.file("setup") + "\n");
  EXPECT_EQ(run.exitCode, 0);
}

TEST_F(DestPrint, ANameWithSeveralDotsLosesOnlyTheLast) {
  EXPECT_EQ(StartedBy(Package("nuvo.setup.v2.bin")).out, home_.file("nuvo.setup.v2") + "\n");
  EXPECT_EQ(StartedBy(Package("noextension")).out, home_.file("noextension") + "\n");
}

TEST_F(DestPrint, AWrongArgumentOnlyWarns) {
  for (const std::string argument : {"", "-SELF", "-self second"}) {
    SCOPED_TRACE(argument);
    const RunResult run = StartedBy(Package("setup.bin"), argument);
    EXPECT_EQ(run.out, "自己解凍ファイルから実行してください\n");
    EXPECT_EQ(run.exitCode, 0);
  }
}

}  // namespace
