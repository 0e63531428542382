// Runs the collector over a scripted machine into a fresh folder and reads the report back.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/com/Text.h"
#include "tests/support/TempHome.h"
#include "tests/tools/sysinfo/FakeProbeSource.h"
#include "tools/sysinfo/ReportCollector.h"
#include "tools/sysinfo/SysdocTexts.h"

namespace sysdoc_test {

// Keeps what the collector showed.
class RecordingProgress : public CollectorProgress {
 public:
  void SetDescription(const std::string& text) override { descriptions.push_back(text); }
  void SetProgress(const std::string& text) override { progress.push_back(text); }
  void BeginWait() override { ++waits; }
  void EndWait() override { --waits; }

  std::vector<std::string> descriptions;
  std::vector<std::string> progress;
  int waits = 0;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class CollectorTest : public ::testing::Test {
 protected:
  std::string ReportPath() const { return home_.file("SYSDOC.TXT"); }

  // The report's bytes (CP932, CR LF).
  std::string CollectBytes(Language language = Language::English) {
    const TextTable texts(language);
    ReportCollector collector(machine, texts, progress);
    EXPECT_TRUE(collector.Collect(ReportPath(), true));
    return ReadBytes(ReportPath());
  }
  // The report as UTF-8 text.
  std::string Collect(Language language = Language::English) {
    return com::text::FromCp932(CollectBytes(language));
  }
  static std::string Text(int32_t id, Language language = Language::English) {
    return TextTable(language).Get(id);
  }

  nuvo_test::TempHome home_;
  FakeProbeSource machine;
  RecordingProgress progress;
};

}  // namespace sysdoc_test
