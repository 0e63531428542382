// A fresh site with the sample company, the slip servers and the export's producer, for the
// export tests: an export run as the screen makes it, the golden-file comparison, the books, and
// a second empty site to import the exported file into.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/transfer/HanyoOut.h"
#include "host/BookCheck.h"
#include "platform/ui/Interaction.h"
#include "platform/win/Profile.h"
#include "support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace transfer_test {

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ExportFixture : public nuvo_test::SiteFixture {
 protected:
  ExportFixture()
      : SiteFixture(nuvo_test::Site{
            .sampleCompany = true,
            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH,
                        NUVO_NDFREGIST_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
                        NUVO_NMON_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH,
                        NUVO_HANYOEXPORT_MODULE_PATH},
            .caller = "admin",
            .callerIsSiteUser = false}) {}

  void SetUp() override {
    SiteFixture::SetUp();
    scope_ = std::make_unique<ui::ScopedInteraction>(answers);
  }
  void TearDown() override {
    scope_.reset();
    SiteFixture::TearDown();
  }

  // The export of every slip of the kind of 2024 from the entry screen `programId` into `file`,
  // `narrow` setting further conditions; false when it wrote none.
  bool Export(int16_t slipKind, const std::string& programId, const std::string& file, int32_t form,
              int32_t charCode, const std::function<void(transfer::HanyoSettings&)>& narrow = {}) {
    win::WritePrivateProfileString("HANYO", "CharCode", std::to_string(charCode), "NUVO.CFG");
    transfer::CHanyoOut out(programId);
    transfer::HanyoSettings settings = transfer::DefaultSettings();
    settings.exportSlipKind = slipKind;
    settings.exportFile = file;
    settings.separatorForm = form;
    settings.dateFrom = 20240101;
    settings.dateTo = 20241231;
    settings.slipFrom = 1;
    settings.slipTo = 99'999'999;
    if (narrow)
      narrow(settings);
    out.TakeScreenSettings(settings);
    out.RunExport();
    EXPECT_FALSE(out.HoldsOutputObject());
    return std::filesystem::exists(file);
  }

  // The file's bytes equal the golden file's (NUVO_UPDATE_GOLDEN set: the golden file is
  // written first).
  static void ExpectGolden(const std::string& file, const std::string& golden) {
    const std::string bytes = ReadBytes(file);
    if (std::getenv("NUVO_UPDATE_GOLDEN") != nullptr)
      std::ofstream(golden, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, ReadBytes(golden)) << golden;
  }

  // The runs said nothing but how many slips went into `file` (`slips` 0: any count).
  void ExpectOnlyTheCount(const std::string& file, int32_t slips = 0) {
    const std::string where = "件の伝票を " + file + " に作成しました。";
    for (const auto& box : answers.boxes) {
      const size_t at = box.text.find(where);
      EXPECT_TRUE(at != std::string::npos && at > 0 && at + where.size() == box.text.size() &&
                  box.text[0] != '0')
          << box.text;
      if (slips > 0) {
        EXPECT_EQ(box.text, std::to_string(slips) + where);
      }
    }
  }

  void ExpectBooksAddUp() {
    for (const host::BookDifference& difference : host::CheckBooks(session()))
      ADD_FAILURE() << host::Describe(difference);
  }

  // Runs `step` in a new site: its masters and no slips; the books are checked after it.
  void InNewSite(const std::function<void()>& step) {
    database::Database::CloseThreadSession();
    std::optional<nuvo_test::TempHome> second;
    second.emplace();
    SiteFixture::SetUp();
    step();
    ExpectBooksAddUp();
    SiteFixture::TearDown();
    second.reset();
  }

  nuvo_test::RecordingInteraction answers;
  std::unique_ptr<ui::ScopedInteraction> scope_;
};

}  // namespace transfer_test
