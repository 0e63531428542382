// The settings keys in the per-area configuration file, against a golden section.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TestSlipType.h"
#include "client/transfer/HanyoSettings.h"
#include "platform/com/Text.h"
#include "platform/tools/Dates.h"
#include "platform/win/Profile.h"
#include "support/TempHome.h"

namespace {

std::string ReadAll(const std::string& path) {
  // Binary mode keeps the CR LF line ends, which the golden text spells out.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Direction 2 makes the same slip type save and load the export keys; the base type, as the
// importer below shows, works on the import keys.
class ExportSlipType : public transfer_test::TestSlipType {
 public:
  int32_t GetDirection() const override { return 2; }
};

TEST(Settings, ImportAndExportKeysOfTheAreaFile) {
  nuvo_test::TempHome home;
  // Has to come before the first save: the area number picks the file, so 7 leads to NUVO0007.CFG.
  win::WritePrivateProfileString("AREA", "LastUsedAreaID", "7", "NUVO.CFG");
  transfer_test::TestSlipType importer;
  transfer::HanyoSettings in = transfer::DefaultSettings();
  in.importFile = "/data/受注.csv";
  in.separatorForm = 2;
  in.charCode = 1;
  // Both types write to one section, and the golden text follows the order of the saves: the
  // import keys come first.
  importer.SaveSettings(in);
  ExportSlipType exporter;
  transfer::HanyoSettings out = transfer::DefaultSettings();
  out.exportFile = "/data/out.csv";
  out.separatorForm = 3;
  out.dateFrom = 20240101;
  out.dateTo = 20241231;
  out.slipFrom = 5;
  out.slipTo = 10;
  out.departmentFrom = "001";
  out.productTo = "ZZZ";
  // Limits left empty are still written, as keys without a value, and no charcode key is written
  // for the export.
  exporter.SaveSettings(out);
  const std::string golden =
      "[JX500]\r\n"
      "s_hanyomode_J5240_imp=2\r\n"
      "s_impfile_J5240=/data/受注.csv\r\n"
      "charcode_J5240_imp=1\r\n"
      "s_hanyomode_J5240_exp=3\r\n"
      "s_expfile_J5240=/data/out.csv\r\n"
      "datefrom_J5240_exp=20240101\r\n"
      "dateto_J5240_exp=20241231\r\n"
      "denbanfrom_J5240_exp=5\r\n"
      "denbanto_J5240_exp=10\r\n"
      "bumonfrom_J5240_exp=001\r\n"
      "bumonto_J5240_exp=\r\n"
      "tantoufrom_J5240_exp=\r\n"
      "tantouto_J5240_exp=\r\n"
      "aitefrom_J5240_exp=\r\n"
      "aiteto_J5240_exp=\r\n"
      "syohinfrom_J5240_exp=\r\n"
      "syohinto_J5240_exp=ZZZ\r\n";
  // The file is in CP932 and the golden text in UTF-8, so the content is converted before the
  // comparison; the Japanese file name covers this.
  EXPECT_EQ(com::text::FromCp932(ReadAll(home.path() + "/NUVO0007.CFG")), golden);
  transfer::HanyoSettings back;
  importer.LoadSettings(back);
  EXPECT_EQ(back.importFile, in.importFile);
  EXPECT_EQ(back.separatorForm, 2);
  EXPECT_EQ(back.charCode, 1);
  // The section does hold an export file by now, so an empty value shows that the importer loads
  // only the keys of its own direction.
  EXPECT_TRUE(back.exportFile.empty());
}

// No area or settings are written first, so GetSettings has nothing to read and falls back: both
// dates are today and the slip range runs from 1 to 99999999.
TEST(Settings, FirstRunOnANewAreaLoadsTheDefaults) {
  nuvo_test::TempHome home;
  ExportSlipType exporter;
  const transfer::HanyoSettings& s = exporter.GetSettings();
  EXPECT_EQ(s.separatorForm, 0);
  EXPECT_EQ(s.charCode, 0);
  EXPECT_TRUE(s.exportFile.empty());
  EXPECT_EQ(s.dateFrom, nuvtools::Today());
  EXPECT_EQ(s.dateTo, nuvtools::Today());
  EXPECT_EQ(s.slipFrom, 1);
  EXPECT_EQ(s.slipTo, 99999999);
}

}  // namespace
