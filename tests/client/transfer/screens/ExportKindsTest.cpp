// The export of quotations, sales shipments and purchase orders: the slips the golden import
// files store export as the golden export files, and each export imported into a new site gives
// the same slips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ExportFixture.h"
#include "ImportRun.h"
#include "client/transfer/HanyoHachu.h"
#include "client/transfer/HanyoMit.h"
#include "client/transfer/HanyoNSyk.h"
#include "client/transfer/HanyoOut.h"
#include "host/BookCheck.h"
#include "platform/ui/Interaction.h"
#include "platform/win/Profile.h"
#include "support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

// Runs one round-trip test over a table of three slip kinds. Each row names the golden files,
// makes the slip type for the import and holds the query that turns the stored slips into
// comparable text. The test imports the golden source, exports the stored slips, compares the file
// with the golden export and then imports that file into a new site, where the query must give the
// same rows. The fixture's methods read the row through GetParam, so they work only inside a
// parameterized test.
struct Kind {
  std::string name;  // of the golden files
  int16_t slipKind;
  std::string programId;
  std::function<std::unique_ptr<transfer::CHanyoBase>()> make;
  std::string source;  // the golden import file
  std::string stored;  // the stored slips without ids and times, one row a line
};

// Each query sorts by slip number and line number, because the test compares the rows by position.
const Kind kKinds[] = {
    {"mit", 90, "J4720", [] { return std::make_unique<transfer::CHanyoMit>(); },
     "golden-mit-v4.txt",
     "SELECT h.NMithKamoku, h.NMithYmd1, h.NMithDenno, h.NMithNTmsmOldID, h.NMithTanmei, "
     "h.NMithYmd3, h.NMithNo, h.NMithTekmei1, h.NMithKingaku1, h.NMithKingaku2, h.NMithInt1, "
     "h.NMithMoney1, h.NMithChar1, d.NMitdEda, d.NMitdNSmsmOldID, d.NMitdMkbn, d.NMitdTaxRate, "
     "d.NMitdMei, d.NMitdNEmsSoOldID, d.NMitdSuryo, d.NMitdTani, d.NMitdTanka, d.NMitdKingaku, "
     "d.NMitdSotozei, d.NMitdTaxCode, d.NMitdInt1, d.NMitdMoney1, d.NMitdChar1 FROM NMith h "
     "JOIN NMitd d ON d.NMitdNMithID = h.NMithID ORDER BY h.NMithDenno, d.NMitdEda"},
    {"nsyk", 25, "J9460", [] { return std::make_unique<transfer::CHanyoNSyk>(); },
     "golden-nsyk-v2.txt",
     "SELECT h.NSykhYmd1, h.NSykhDenno, h.NSykhLink1OldID, h.NSykhTanmei, h.NSykhTekmei, "
     "h.NSykhBunrui, h.NSykhDenkun, h.NSykhKingaku1, h.NSykhKingaku2, h.NSykhInt1, "
     "h.NSykhMoney1, h.NSykhChar1, d.NSykdEda, d.NSykdNSmsmOldID, d.NSykdMkbn, d.NSykdTaxRate, "
     "d.NSykdMei, d.NSykdNEmsSoOldID, d.NSykdSuryo, d.NSykdTani, d.NSykdTanka, d.NSykdKingaku, "
     "d.NSykdSotozei, d.NSykdTaxCode, d.NSykdInt1, d.NSykdMoney1, d.NSykdChar1 FROM NSykh h "
     "JOIN NSykd d ON d.NSykdNHedID = h.NSykhID WHERE h.NSykhDkbn = 25 "
     "ORDER BY h.NSykhDenno, d.NSykdEda"},
    {"hachu", 85, "P5240", [] { return std::make_unique<transfer::CHanyoHachu>(); },
     "golden-hachu-v2.txt",
     "SELECT h.NJuchYmd1, h.NJuchYmd2, h.NJuchDenno, h.NJuchLink1OldID, h.NJuchTanmei, "
     "h.NJuchTekmei, h.NJuchKingaku1, h.NJuchInt1, h.NJuchMoney1, h.NJuchChar1, d.NJucdEda, "
     "d.NJucdNSmsmOldID, d.NJucdMkbn, d.NJucdTaxRate, d.NJucdMei, d.NJucdNEmsSoOldID, "
     "d.NJucdSuryo, d.NJucdTani, d.NJucdTanka, d.NJucdKingaku, d.NJucdZan, d.NJucdInt1, "
     "d.NJucdMoney1, d.NJucdChar1 FROM NJuch h JOIN NJucd d ON d.NJucdNHedID = h.NJuchID "
     "WHERE h.NJuchDkbn = 85 ORDER BY h.NJuchDenno, d.NJucdEda"},
};

class ExportKindsTest : public transfer_test::ExportFixture,
                        public ::testing::WithParamInterface<Kind> {
 protected:
  int32_t Import(const std::string& file, int32_t charCode) {
    // A new slip type for each import keeps the values and failure count of the first from
    // reaching the second.
    const auto slipType = GetParam().make();
    return transfer_test::ImportFileAs(*slipType, file, 0, charCode);
  }

  // Every slip of the kind of 2024 in the comma form and CP932.
  bool Export(const std::string& file) {
    // The qualified name is needed, as this one-argument Export hides the base's.
    return ExportFixture::Export(GetParam().slipKind, GetParam().programId, file, 0, 3);
  }

  std::vector<std::string> Stored() {
    std::vector<std::string> rows;
    auto query = session().Prepare(GetParam().stored);
    while (query.Step()) {
      std::string row;
      // The bar after each value keeps the columns apart: "1" and "23" give 1|23|, which differs
      // from the 12|3| of "12" and "3".
      for (int i = 0; i < query.ColumnCount(); ++i)
        row += query.Get(i).ToText() + "|";
      rows.push_back(row);
    }
    return rows;
  }
};

TEST_P(ExportKindsTest, StoredSlipsExportAsTheGoldenFileAndImportAgainToTheSameSlips) {
  const Kind& kind = GetParam();
  const std::string data = NUVO_TRANSFER_DATA_DIR;
  // The source is read with character code 1, while the export is written and read back with 3.
  ASSERT_EQ(Import(data + "/" + kind.source, 1), 0);
  const std::vector<std::string> stored = Stored();
  // Kind 85 must give 3 rows and the others 6. A wrong number stops the test here, before
  // ExpectGolden could rewrite the golden file from incomplete slips.
  ASSERT_EQ(stored.size(), kind.slipKind == 85 ? 3u : 6u);  // with their tax lines
  const std::string file = home_.file("export.txt");
  ASSERT_TRUE(Export(file));
  // The imports run without the screen's dialogs, so the one box is the export's count.
  EXPECT_EQ(answers.boxes.size(), 1u);
  ExpectOnlyTheCount(file);
  const std::string golden = data + "/export/" + kind.name + "-comma-cp932.txt";
  ExpectGolden(file, golden);
  ExpectBooksAddUp();

  // A new site, its masters and no slips: the file gives the same slips.
  InNewSite([&] {
    // The character code must be the 3 that Export wrote with; the file comes from the first site.
    EXPECT_EQ(Import(file, 3), 0);
    EXPECT_EQ(Stored(), stored);
  });
}

// gtest needs these names to be unique and made of letters, digits and underscores, a limit on
// `name` beyond its use in the golden file's name.
INSTANTIATE_TEST_SUITE_P(Kinds, ExportKindsTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return info.param.name; });

}  // namespace
