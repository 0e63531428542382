// The export of order-received slips: the stored slips written in each separator form and
// character code match the golden files, and each file imported into a new site gives the same
// slips; a value too wide for the fixed-width form refuses the export without a file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ExportFixture.h"
#include "ImportRun.h"
#include "client/transfer/HanyoOut.h"
#include "client/transfer/JucItems.h"
#include "host/BookCheck.h"
#include "platform/com/Text.h"
#include "platform/ui/Interaction.h"
#include "platform/win/Profile.h"
#include "support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

constexpr const char* kForms[] = {"comma", "quoted", "tab", "fixed"};
constexpr const char* kCodes[] = {"cp932", "utf8", "utf16", "cp932"};

// The lines of the slips the tests store, in the quoted comma form: two slips, the first of two
// lines; texts with a comma, a double quote and full-width characters.
std::string SourceLine(int32_t number, std::map<int32_t, std::string> more) {
  std::map<int32_t, std::string> items = {{1, "4"},
                                          {3, "20240515"},
                                          {4, "20240520"},
                                          {5, std::to_string(number)},
                                          {6, "C002"},
                                          {15, "佐藤"},
                                          {16, "0002"},
                                          {18, "201"},
                                          {23, "至急,午前着"},
                                          {28, "P004"},
                                          {29, "0"},
                                          {33, "箱入り\"特選\",ティッシュ"},
                                          {37, "0000"},
                                          {40, "2"},
                                          {41, "箱"},
                                          {42, "400"},
                                          {44, "800"},
                                          {54, "10"},
                                          {69, "7"},
                                          {92, "メモ"}};
  for (auto& [item, value] : more)
    items[item] = value;
  transfer::ItemList format;
  transfer::BuildJucItems(4, format);
  std::string line;
  for (const transfer::ImportItem& item : format) {
    if (item.number > 1)
      line += ",";
    std::string value = items.count(item.number) ? items[item.number] : "";
    std::string quoted = "\"";
    for (const char c : value)
      quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    line += quoted + "\"";
  }
  return line;
}

struct Case {
  int32_t form;
  int32_t charCode;  // s_hanyooutputtype: 1 UTF-8, 2 UTF-16LE, 0 and 3 CP932
};

class ExportTest : public transfer_test::ExportFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void Import(const std::string& file, int32_t form, int32_t charCode) {
    EXPECT_EQ(transfer_test::ImportFile(file, form, charCode), 0);
  }

  void ImportSource() {
    const std::string file = home_.file("source.txt");
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line :
         {SourceLine(601, {}),
          SourceLine(601, {{33, "ポケットティッシュ"}, {40, "3"}, {44, "1200"}}),
          SourceLine(602, {{6, "C003"}, {23, ""}, {40, "-1"}, {44, "-400"}})})
      out << com::text::ToCp932(line) << "\r\n";
    out.close();
    Import(file, 1, 3);
  }

  // The export of every order-received slip of 2024 into `file`; false when it wrote none.
  bool Export(const std::string& file, int32_t form, int32_t charCode) {
    return ExportFixture::Export(80, "J5240", file, form, charCode);
  }

  // The stored order-received slips as text, one row a line, without ids and times.
  std::vector<std::string> StoredSlips() {
    std::vector<std::string> rows;
    auto query = session().Prepare(
        "SELECT h.NJuchYmd1, h.NJuchYmd2, h.NJuchDenno, h.NJuchLink1OldID, h.NJuchTanmei, "
        "h.NJuchTanOldID, h.NJuchBmnOldID, h.NJuchTekmei, h.NJuchKingaku1, h.NJuchKingaku2, "
        "h.NJuchKingaku3, h.NJuchTax, h.NJuchInt1, h.NJuchChar1, d.NJucdEda, d.NJucdNSmsmOldID, "
        "d.NJucdMkbn, d.NJucdTaxRate, d.NJucdMei, d.NJucdNEmsSoOldID, d.NJucdSuryo, d.NJucdTani, "
        "d.NJucdTanka, d.NJucdKingaku, d.NJucdSotozei, d.NJucdUchizei, d.NJucdTaxCode, "
        "d.NJucdZan, d.NJucdChar1 FROM NJuch h JOIN NJucd d ON d.NJucdNHedID = h.NJuchID "
        "WHERE h.NJuchDkbn = 80 ORDER BY h.NJuchDenno, d.NJucdEda");
    while (query.Step()) {
      std::string row;
      for (int i = 0; i < query.ColumnCount(); ++i)
        row += query.Get(i).ToText() + "|";
      rows.push_back(row);
    }
    return rows;
  }
};

std::string GoldenFile(const Case& c) {
  const int32_t code = c.charCode == 0 ? 3 : c.charCode;
  return std::string(NUVO_TRANSFER_DATA_DIR) + "/export/juc-" + kForms[c.form] + "-" +
         kCodes[code] + ".txt";
}

TEST_P(ExportTest, StoredSlipsExportAsTheGoldenFileAndImportAgainToTheSameSlips) {
  const Case c = GetParam();
  ImportSource();
  const std::vector<std::string> stored = StoredSlips();
  ASSERT_EQ(stored.size(), 5u);  // three lines and a tax line on each slip
  const std::string file = home_.file("export.txt");
  ASSERT_TRUE(Export(file, c.form, c.charCode));
  ASSERT_EQ(answers.boxes.size(), 1u);
  ExpectOnlyTheCount(file, 2);
  ExpectGolden(file, GoldenFile(c));
  ExpectBooksAddUp();

  // A new site, its masters and no slips: the file gives the same slips.
  InNewSite([&] {
    ASSERT_EQ(Count("NJuch"), 0);
    Import(file, c.form, c.charCode == 0 ? 3 : c.charCode);
    EXPECT_EQ(StoredSlips(), stored);
  });
}

INSTANTIATE_TEST_SUITE_P(FormsAndCodes, ExportTest,
                         ::testing::Values(Case{0, 1}, Case{0, 2}, Case{0, 3}, Case{0, 0},
                                           Case{1, 1}, Case{1, 2}, Case{1, 3}, Case{2, 1},
                                           Case{2, 2}, Case{2, 3}, Case{3, 1}, Case{3, 2},
                                           Case{3, 3}),
                         [](const auto& info) {
                           return std::string(kForms[info.param.form]) + "_" +
                                  std::to_string(info.param.charCode);
                         });

using ExportRefusalTest = ExportTest;

// A name the order screen stored longer than the import's item: the fixed-width form refuses the
// export naming the slip and the item, and writes no file; the comma form writes it whole.
TEST_F(ExportRefusalTest, AValueTooWideForItsFixedWidthRefusesTheExport) {
  ImportSource();
  session().Execute(
      "UPDATE NJucd SET NJucdMei = 'とても長い品名の商品ですがこの長さは収まりません' "
      "WHERE NJucdMkbn = 0 AND NJucdNHedID = (SELECT NJuchID FROM NJuch WHERE NJuchDenno = 602)");
  const std::string fixed = home_.file("fixed.txt");
  EXPECT_FALSE(Export(fixed, 3, 3));
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text,
            "伝票番号 602 の「品名」は 40 桁に収まらないため、汎用データを作成できません。");
  EXPECT_EQ(answers.boxes[0].caption, "汎用データの受入・作成");
  const std::string comma = home_.file("comma.txt");
  ASSERT_TRUE(Export(comma, 0, 1));
  EXPECT_NE(
      transfer_test::ReadBytes(comma).find("とても長い品名の商品ですがこの長さは収まりません"),
      std::string::npos);
  ASSERT_EQ(answers.boxes.size(), 2u);  // the count of the comma file's run
  EXPECT_EQ(answers.boxes[1].text, "2件の伝票を " + comma + " に作成しました。");
}

// Dates no slip lies in: the clerk is told, and no file is made, nor one there replaced.
TEST_F(ExportRefusalTest, AnExportThatMatchesNothingSaysSoAndWritesNoFile) {
  ImportSource();
  const std::string none = home_.file("none.txt");
  EXPECT_FALSE(ExportFixture::Export(80, "J5240", none, 0, 1,
                                     [](auto& s) { s.dateFrom = s.dateTo = 20240601; }));
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, "作成条件に該当する伝票がありません。");
  const std::string kept = home_.file("kept.txt");
  { std::ofstream(kept, std::ios::binary) << "kept"; }
  answers.answers.push_back(ui::IDYES);  // replace it
  ExportFixture::Export(80, "J5240", kept, 0, 1, [](auto& s) { s.slipFrom = s.slipTo = 9; });
  EXPECT_EQ(transfer_test::ReadBytes(kept), "kept");
  EXPECT_EQ(answers.boxes.size(), 3u);  // the overwrite question and the same word again
}

// Another account that may write the folder a clerk exports into has planted links at the
// export's name and at the temporary name an export once wrote beside it, both to the site's
// database: the export replaces the first link with the file, made for the clerk alone, and
// writes nothing through either; the database stays whole.
TEST_F(ExportRefusalTest, AnExportIsNeverWrittenThroughALinkPlantedAtItsNames) {
  namespace fs = std::filesystem;
  ImportSource();
  const fs::path folder = fs::path(home_.path()) / "shared";
  fs::create_directory(folder);
  const std::string file = (folder / "export.txt").string();
  const std::string database = home_.file("nuvo.db");
  const std::string books = transfer_test::ReadBytes(database);
  ASSERT_FALSE(books.empty());
  fs::create_symlink(database, file);
  fs::create_symlink(database, file + ".part");
  answers.answers.push_back(ui::IDYES);  // the file there may be replaced
  ASSERT_TRUE(Export(file, 0, 1));
  EXPECT_EQ(transfer_test::ReadBytes(database), books);
  EXPECT_TRUE(fs::is_symlink(file + ".part")) << "left as it was";
  ASSERT_FALSE(fs::is_symlink(file));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(transfer_test::ReadBytes(file).rfind("\xEF\xBB\xBF", 0), 0u) << "the export itself";
  ASSERT_FALSE(answers.boxes.empty());
  EXPECT_EQ(answers.boxes.back().text, "2件の伝票を " + file + " に作成しました。");
  ExpectBooksAddUp();
}

}  // namespace
