// The export of sales, purchase, receipt, payment and shipment slips: the slips stored through
// the sales slip server written in each separator form match the golden files in the newest data
// version of their import, and each file imported into a new site gives the same slips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ExportFixture.h"
#include "ImportRun.h"
#include "SlipLines.h"
#include "client/transfer/HanyoNyukin.h"
#include "client/transfer/HanyoOut.h"
#include "client/transfer/HanyoSiharai.h"
#include "client/transfer/HanyoSiire.h"
#include "client/transfer/HanyoSyukka.h"
#include "client/transfer/HanyoUri.h"
#include "host/BookCheck.h"
#include "platform/com/Text.h"
#include "platform/ui/Interaction.h"
#include "platform/win/Profile.h"
#include "support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using MakeType = std::function<std::unique_ptr<transfer::CHanyoBase>()>;

// One slip type under test: how to build its importer, which lines to feed it, and what the site
// must hold afterwards. The stored row count can exceed the source lines: sales and purchase give
// three lines each but five rows, the other two being tax lines.
struct Kind {
  const char* name;
  int16_t slipKind;
  const char* programId;  // the entry screen the export serves
  MakeType make;
  std::vector<std::string> source;  // comma-separated CP932 lines (UTF-8 here)
  size_t storedRows;                // lines and tax lines of the stored slips
  // Counted from one, so the range test reads the number of a sales line (item 5) from fields[4].
  int32_t numberItem;               // the record's slip number item
};

// Two source lines with the same slip number make one slip of two lines, so sales has slips 501
// and 502 from three lines.
const std::vector<Kind>& Kinds() {
  // The order matters: Case::kind, the rows of the range test and its list of imported kinds are
  // positions in this vector. A new kind belongs at the end, where Cases() picks it up by the
  // size. Being static, the vector keeps the references that tests hold to its elements valid.
  static const std::vector<Kind> kinds = {
      {"sales",
       50,
       "J6360",
       [] { return std::make_unique<transfer::CHanyoUri>(); },
       {transfer_test::SalesLine(501, {{17, "佐藤"}, {25, "至急・午前着"}}),
        transfer_test::SalesLine(501, {{40, "ポケットティッシュ"}, {48, "3"}, {52, "1200"}}),
        transfer_test::SalesLine(502, {{6, "C003"}, {48, "-1"}, {52, "-400"}, {100, "メモ"}})},
       5,
       5},
      {"purchase",
       10,
       "P6360",
       [] { return std::make_unique<transfer::CHanyoSiire>(); },
       {transfer_test::PurchaseLine(601, {{16, "鈴木"}, {21, "月末締め"}}),
        transfer_test::PurchaseLine(601, {{32, "箱入りティッシュ"}, {40, "3"}, {43, "900"}}),
        transfer_test::PurchaseLine(602, {{40, "-1"}, {43, "-300"}, {85, "メモ"}})},
       5,
       6},
      {"receipt",
       60,
       "J8440",
       [] { return std::make_unique<transfer::CHanyoNyukin>(); },
       {transfer_test::ReceiptLine(301, {{16, "前月分"}}),
        transfer_test::ReceiptLine(301, {{20, "3"}, {19, "B-12"}, {21, "5000"}, {22, "20240715"}}),
        transfer_test::ReceiptLine(302, {{21, "-300"}, {59, "メモ"}})},
       3,
       3},
      {"payment",
       20,
       "P8440",
       [] { return std::make_unique<transfer::CHanyoSiharai>(); },
       {transfer_test::PaymentLine(401, {{17, "月末払い"}}),
        transfer_test::PaymentLine(402, {{2, "1"}, {22, "700"}, {59, "メモ"}})},
       2,
       4},
      {"shipment",
       30,
       "P9460",
       [] { return std::make_unique<transfer::CHanyoSyukka>(); },
       {transfer_test::ShipmentLine(701, {{12, "佐藤"}}),
        transfer_test::ShipmentLine(701, {{23, "棚板（白）"}, {30, "3"}, {33, "900"}}),
        transfer_test::ShipmentLine(702, {{64, "メモ"}})},
       3,
       3},
  };
  return kinds;
}

// The position is the separator form passed to the export and the import.
constexpr const char* kForms[] = {"comma", "quoted", "tab", "fixed"};
// The position is the character code. Cases() uses 1 to 3; the entry at 0 keeps position and code
// equal.
constexpr const char* kCodes[] = {"cp932", "utf8", "utf16", "cp932"};

struct Case {
  int32_t kind;  // index into Kinds()
  int32_t form;
  int32_t charCode;  // s_hanyooutputtype: 1 UTF-8, 2 UTF-16LE, 3 CP932
};

// The range test runs on this class through an alias and as a plain TEST_F, which has no
// parameter. The helpers therefore take the kind as an argument and must not call GetParam().
class SlipExportTest : public transfer_test::ExportFixture,
                       public ::testing::WithParamInterface<Case> {
 protected:
  void Import(const Kind& kind, const std::string& file, int32_t form, int32_t charCode) {
    // A new slip type object for each import, so no settings or counts carry over from an earlier
    // file.
    std::unique_ptr<transfer::CHanyoBase> slipType = kind.make();
    EXPECT_EQ(transfer_test::ImportFileAs(*slipType, file, form, charCode), 0);
  }

  void ImportSource(const Kind& kind) {
    // The range test calls this once per kind with the same file name; opening the stream
    // truncates what the previous kind left.
    const std::string file = home_.file("source.txt");
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : kind.source)
      out << com::text::ToCp932(line) << "\r\n";
    // The import opens the file by its name, so the buffered lines must be on disk before it
    // starts.
    out.close();
    Import(kind, file, transfer::kFormComma, 3);
  }

  // The stored slips of the kind as text, one row a line (tax lines included), without ids and
  // times.
  std::vector<std::string> StoredSlips(int16_t slipKind) {
    std::vector<std::string> rows;
    auto query = session().Prepare(
        "SELECT h.NDfhDenku, h.NDfhKamoku, h.NDfhYmd1, h.NDfhYmd2, h.NDfhDenno, "
        "h.NDfhLink1OldID, h.NDfhTanmei, h.NDfhTanOldID, h.NDfhBmnOldID, h.NDfhCykOldID, "
        "h.NDfhTekmei, h.NDfhKingaku1, h.NDfhKingaku2, h.NDfhKingaku3, h.NDfhTax, "
        "h.NDfhProgramClass, h.NDfhChar1, d.NDfEda, d.NDfMkbn, d.NDfNSmsmOldID, d.NDfMei, "
        "d.NDfNEmsSoOldID, d.NDfKu, d.NDfSuryo, d.NDfTani, d.NDfTanka, d.NDfKingaku, "
        "d.NDfTaxCode, d.NDfTaxRate, d.NDfKomi, d.NDfSotozei, d.NDfUchizei, d.NDfHasu, "
        "d.NDfChar1, d.NDfAccountOldID, d.NDfLink1OldID, d.NDfKo, d.NDfNJucdID "
        "FROM NDfh h JOIN NDf d ON d.NDfNHedID = h.NDfhID "
        "WHERE h.NDfhDkbn = ? ORDER BY h.NDfhDenno, d.NDfEda");
    // The header's slip kind keeps the kinds apart when several are stored in one site, as in the
    // range test. Parameters count from one, the columns below from zero.
    query.Bind(1, com::Variant(slipKind));
    while (query.Step()) {
      std::string row;
      // The bar after each value keeps neighbouring columns distinct: 1 and 23 give "1|23|", 12
      // and 3 give "12|3|".
      for (int i = 0; i < query.ColumnCount(); ++i)
        row += query.Get(i).ToText() + "|";
      rows.push_back(row);
    }
    return rows;
  }
};

// Kind 2 in form 2 with code 2 gives receipt-tab-utf16.txt.
std::string GoldenFile(const Case& c) {
  return std::string(NUVO_TRANSFER_DATA_DIR) + "/export/" + Kinds()[c.kind].name + "-" +
         kForms[c.form] + "-" + kCodes[c.charCode] + ".txt";
}

TEST_P(SlipExportTest, StoredSlipsExportAsTheGoldenFileAndImportAgainToTheSameSlips) {
  const Case c = GetParam();
  const Kind& kind = Kinds()[c.kind];
  ImportSource(kind);
  const std::vector<std::string> stored = StoredSlips(kind.slipKind);
  // Stops here if the import stored too little; otherwise two empty lists could later compare as
  // equal.
  ASSERT_EQ(stored.size(), kind.storedRows);
  const std::string file = home_.file("export.txt");
  ASSERT_TRUE(Export(kind.slipKind, kind.programId, file, c.form, c.charCode));
  EXPECT_EQ(answers.boxes.size(), 1u);
  ExpectOnlyTheCount(file);
  ExpectGolden(file, GoldenFile(c));
  ExpectBooksAddUp();

  // A new site, its masters and no slips: the file gives the same slips.
  InNewSite([&] {
    // Proves that the slips compared below come from the exported file; `stored` still holds the
    // rows of the first site.
    ASSERT_EQ(Count("NDfh"), 0);
    Import(kind, file, c.form, c.charCode);
    EXPECT_EQ(StoredSlips(kind.slipKind), stored);
  });
}

// Each kind in each separator form, each character code at least once a kind.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (int32_t kind = 0; kind < static_cast<int32_t>(Kinds().size()); ++kind) {
    // Four pairs of form and code instead of the full product, which makes 20 cases for five
    // kinds. The first pair is spelled out as std::pair so that the type of the list can be
    // deduced.
    for (const auto& [form, charCode] : {std::pair{0, 3}, {1, 1}, {2, 2}, {3, 3}})
      cases.push_back({kind, form, charCode});
  }
  return cases;
}

// The test names end like sales_comma_3. GoogleTest accepts just letters, digits and underscores
// there and needs each name to be unique, which also binds the names in Kinds() and kForms.
INSTANTIATE_TEST_SUITE_P(KindsAndForms, SlipExportTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           return std::string(Kinds()[info.param.kind].name) + "_" +
                                  kForms[info.param.form] + "_" +
                                  std::to_string(info.param.charCode);
                         });

using SlipExportRangeTest = SlipExportTest;

// The code ranges are compared with each slip's header codes and, where the record has products,
// with its lines' products; a receipt slip has none, so a product range leaves it in.
TEST_F(SlipExportRangeTest, TheConditionsTakeWholeSlipsByTheirCodes) {
  // The expected numbers stand in file order, one per exported line and not per slip: slip 501 has
  // two lines and appears twice. Tax lines add none.
  struct Row {
    const char* name;
    int32_t kind;  // index into Kinds()
    std::function<void(transfer::HanyoSettings&)> narrow;
    std::vector<std::string> numbers;  // the slip number of each exported line
  };
  const std::vector<Row> rows = {
      {"sales of one slip number", 0, [](auto& s) { s.slipFrom = s.slipTo = 502; }, {"502"}},
      {"sales of one customer",
       0,
       [](auto& s) { s.partnerFrom = s.partnerTo = "C002"; },
       {"501", "501"}},
      {"sales from a later customer", 0, [](auto& s) { s.partnerFrom = "C003"; }, {"502"}},
      {"sales of the product", 0, [](auto& s) { s.productFrom = "P004"; }, {"501", "501", "502"}},
      {"purchases of the employee",
       1,
       [](auto& s) { s.employeeTo = "0003"; },
       {"601", "601", "602"}},
      {"purchases of a supplier range",
       1,
       [](auto& s) {
         s.partnerFrom = "S001";
         s.partnerTo = "S001";
       },
       {"601", "601", "602"}},
      {"receipts under a product range",
       2,
       [](auto& s) { s.productFrom = s.productTo = "P999"; },
       {"301", "301", "302"}},
      {"receipts of the department",
       2,
       [](auto& s) { s.departmentFrom = s.departmentTo = "201"; },
       {"301", "301", "302"}},
      {"shipments of a later product",
       4,
       [](auto& s) {
         s.productFrom = "P008";
         s.slipFrom = 702;
       },
       {"702"}},
  };
  // The kinds the rows above use; payment (3) has no row, and a row for it would need its slips
  // imported here.
  for (int32_t kind : {0, 1, 2, 4})
    ImportSource(Kinds()[kind]);
  // Numbers the output files and also gives the expected count of message boxes, since `answers`
  // collects them over the whole loop, one per export.
  int32_t run = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Kind& kind = Kinds()[row.kind];
    const std::string file = home_.file("range" + std::to_string(++run) + ".txt");
    // Code 1 is UTF-8, so the text can be compared with the literals here without conversion.
    ASSERT_TRUE(Export(kind.slipKind, kind.programId, file, transfer::kFormComma, 1, row.narrow));
    std::vector<std::string> numbers;
    std::string text = transfer_test::ReadBytes(file).substr(3);  // past the byte-order mark
    // Takes one line per pass and relies on each line, the last included, ending in CRLF.
    for (size_t start = 0; start < text.size();) {
      const size_t end = text.find("\r\n", start);
      std::vector<std::string> fields;
      for (size_t at = start;;) {
        const size_t comma = text.find(',', at);
        // The last field has no comma of its own: the search finds one in a later line or none,
        // and the line end is the smaller. In "501,A\r\n502,B\r\n" the search from 4 finds the
        // comma at 10, the line ends at 5, so the field is "A" and the loop stops. Quotes are not
        // interpreted.
        fields.push_back(text.substr(at, std::min(comma, end) - at));
        if (comma >= end)
          break;
        at = comma + 1;
      }
      numbers.push_back(fields[static_cast<size_t>(kind.numberItem) - 1]);
      start = end + 2;
    }
    EXPECT_EQ(numbers, row.numbers);
    ASSERT_EQ(answers.boxes.size(), static_cast<size_t>(run));
    // The box counts slips, not lines, hence the set: 501, 501, 502 must be reported as 2.
    EXPECT_EQ(answers.boxes.back().text,
              std::to_string(std::set(row.numbers.begin(), row.numbers.end()).size()) +
                  "件の伝票を " + file + " に作成しました。");
  }
}

}  // namespace
