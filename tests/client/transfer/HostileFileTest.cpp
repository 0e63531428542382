// Import files are outside input: garbage, a huge line and fields of quotes and separators end
// the check pass with errors, never a crash, and nothing reaches the database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "TestSlipType.h"
#include "support/SiteFixture.h"

namespace {

class HostileFileTest : public nuvo_test::SiteFixture {
 protected:
  HostileFileTest() : SiteFixture(nuvo_test::Site{}) {}

  // The check pass over the bytes in every separator form and char-code setting: the counts of
  // accepted and rejected lines.
  void CheckAllWays(const std::string& bytes, int32_t forms = 4, int32_t settings = 4) {
    const std::string file = home_.path() + "/hostile.txt";
    std::ofstream(file, std::ios::binary) << bytes;
    for (int32_t form = 0; form < forms; ++form) {
      for (int32_t setting = 0; setting < settings; ++setting) {
        SCOPED_TRACE(std::to_string(form) + "/" + std::to_string(setting));
        transfer_test::TestSlipType slipType;
        transfer::HanyoSettings settings;
        settings.importFile = file;
        settings.separatorForm = form;
        settings.charCode = setting;
        slipType.TakeScreenSettings(settings);
        if (!slipType.CheckImportFile())
          continue;  // refused as a whole (its char code does not fit), with a message
        int32_t count = 0;
        ASSERT_TRUE(slipType.PrepareTransfer(count));
        int32_t errors = 0;
        while (auto line = slipType.ReadLine())
          errors += slipType.CheckLine(*line) == transfer::kLineHasErrors ? 1 : 0;
        EXPECT_GT(errors, 0);
      }
    }
  }
};

TEST_F(HostileFileTest, GarbageAHugeLineAndQuotesEndWithErrors) {
  std::mt19937 random(63);
  std::string garbage(16 * 1024, '\0');
  for (auto& c : garbage)
    c = static_cast<char>(random() & 0xFF);
  CheckAllWays(garbage);
  // One way only: the line is 10 MB.
  CheckAllWays(std::string(10 * 1024 * 1024, ','), 1, 1);
  CheckAllWays("1,\"\"\"\",\",\",\"\"\",\"\",\",\t\t\"\r\n\"\"\"\"\"\"\"\"\r\n,,,,,,,,,,\r\n" +
               std::string(3198, '"') + "\r\n");
  CheckAllWays(std::string("\xFF\xFE", 2) + std::string(4096, '\0') + "\x00\xD8\x00\xDC");
  for (const auto& table : {"NJuch", "NJucd"})
    EXPECT_EQ(Count(table), 0) << table;
}

// An error list that cannot be made in the log folder (a file stands where the folder should)
// stops the run before its check pass with a message naming the folder, not one that blames the
// import file.
TEST_F(HostileFileTest, AnErrorListThatCannotBeMadeNamesTheLogFolder) {
  const std::string file = home_.path() + "/good.txt";
  std::ofstream(file, std::ios::binary) << "1,1,20240105,a,1,ok\r\n";
  const std::string folder = home_.path() + "/Documents/Nuv/NUVO/Log";
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path());
  std::ofstream(folder) << "not a folder";
  transfer_test::TestSlipType slipType;
  transfer::HanyoSettings settings;
  settings.importFile = file;
  slipType.TakeScreenSettings(settings);
  ASSERT_TRUE(slipType.CheckImportFile());
  int32_t count = 0;
  EXPECT_FALSE(slipType.PrepareTransfer(count));
  EXPECT_EQ(slipType.GetErrorText(), "エラー一覧をログフォルダに作成できませんでした。\n" + folder);
}

}  // namespace
