// Sales and purchase slips imported through the real sales slip front on the sample company: the
// slips, lines, tax lines and totals stored, the rejected lines with their check codes, and the
// books after every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SlipImportFixture.h"
#include "SlipLines.h"
#include "client/transfer/CompanyCodeAttributes.h"
#include "client/transfer/HanyoNyukin.h"
#include "client/transfer/HanyoSiharai.h"
#include "client/transfer/HanyoSiire.h"
#include "client/transfer/HanyoSyukka.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/HanyoUri.h"
#include "client/transfer/ImportFormat.h"
#include "client/transfer/TransferPass.h"
#include "host/BookCheck.h"
#include "host/StatementMaking.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/sample/SampleCompany.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/CalcBaika.h"
#include "server/framework/FractionRounding.h"
#include "server/sales/NDfRegistWrapInterface.h"
#include "support/QueryPlans.h"

namespace {

namespace sample = components::sample;

using transfer_test::Items;
using transfer_test::PurchaseLine;
using transfer_test::SalesLine;

// Writes import files, runs them through the slip types for sales, purchases, receipts, payments
// and shipments, and reads NDfh and NDf back by SQL. ImportSales and ImportPurchases start a new
// slip type per call and go through Import, which expects the check pass to find no errors; the
// test that wants such an error calls the base class. SlipText turns a stored slip into text
// without its number and ids, so two slips can be compared whole. Master settings and registered
// classes are shared by the runs of a test, so tests with several runs set or restore them in
// between.
class SalesImportTest : public transfer_test::SlipImportFixture {
 protected:
  // Every line of these files passes the check pass.
  Outcome ImportBytes(transfer::CHanyoBase& slipType, const std::string& bytes, int32_t form,
                      int32_t charCode) {
    // The base class must be named, or the call would come back to this method without end. EXPECT
    // lets the outcome still reach the caller when the check pass finds errors.
    Outcome outcome = SlipImportFixture::ImportBytes(slipType, bytes, form, charCode);
    EXPECT_EQ(outcome.errors, "");
    return outcome;
  }
  Outcome Import(transfer::CHanyoBase& slipType, const std::vector<std::string>& lines,
                 const std::function<void()>& afterStart = {}) {
    Outcome outcome = SlipImportFixture::Import(slipType, lines, Transfer::kClean, afterStart);
    EXPECT_EQ(outcome.errors, "");
    return outcome;
  }

  // A new slip type for each call, so what a pass keeps of its slip and of the codes it looked up
  // does not carry over into the next run.
  Outcome ImportSales(const std::vector<std::string>& lines) {
    transfer::CHanyoUri slipType;
    return Import(slipType, lines);
  }
  Outcome ImportPurchases(const std::vector<std::string>& lines) {
    transfer::CHanyoSiire slipType;
    return Import(slipType, lines);
  }

  // What a stored slip of the kind holds, but its number and ids: the header, then its lines in
  // line order (tax lines included).
  std::string SlipText(int32_t kind, int32_t number) {
    // The subquery must find one slip. Kind and number are not enough when two purchases differ
    // only in account kind (the rejection table stores 801 twice), so such slips cannot be read
    // this way. When no slip matches, the text is empty, and a comparison of two absent slips
    // would hold.
    const std::string slip = "(SELECT NDfhID FROM NDfh WHERE NDfhDkbn = " + std::to_string(kind) +
                             " AND NDfhDenno = " + std::to_string(number) + ")";
    return Rows(
               "SELECT NDfhDkbn, NDfhDenku, NDfhKamoku, NDfhYmd1, NDfhYmd2, NDfhLink1OldID, "
               "NDfhTanOldID, NDfhBmnOldID, NDfhCykOldID, NDfhTekmei, NDfhKingaku1, "
               "NDfhKingaku2, NDfhKingaku3, NDfhTax, NDfhProgramClass, NDfhVendorType FROM NDfh "
               "WHERE NDfhID = " +
               slip) +
           Rows(
               "SELECT NDfEda, NDfMkbn, NDfNSmsmOldID, NDfMei, NDfNEmsSoOldID, NDfKu, NDfSuryo, "
               "NDfTani, NDfTanka, NDfKingaku, NDfTaxCode, NDfTaxRate, NDfKomi, NDfSotozei, "
               "NDfUchizei, NDfHasu FROM NDf WHERE NDfNHedID = " +
               slip + " ORDER BY NDfEda");
  }

  // The slip numbers stored for the kind and program class, in number order.
  std::vector<int32_t> StoredNumbers(int32_t kind, const std::string& programClass) {
    // A number stored twice is listed twice; the rejection row with two account kinds relies on
    // that, expecting 801 and 801.
    std::vector<int32_t> numbers;
    auto query =
        session().Prepare("SELECT NDfhDenno FROM NDfh WHERE NDfhDkbn = " + std::to_string(kind) +
                          " AND NDfhProgramClass = '" + programClass + "' ORDER BY NDfhDenno");
    while (query.Step())
      numbers.push_back(query.Get(0).ToI4());
    return numbers;
  }
};

TEST_F(SalesImportTest, SalesSlipsAreStoredThroughTheSalesFront) {
  // Slip 501 is 800 + 1200 = 2000; both lines are taxed at 10 %, so their tax is 200 in a single
  // tax line. The 6 on the third line is the registration of slip 501, set off by the first line
  // of slip 502.
  const Outcome outcome = ImportSales({SalesLine(501), SalesLine(501, {{48, "3"}, {52, "1200"}}),
                                       SalesLine(502, {{50, "240"}, {52, "480"}})});
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(outcome.log, "");
  EXPECT_EQ(outcome.registered, 2);
  EXPECT_EQ(StoredNumbers(50, "JX500"), (std::vector<int32_t>{501, 502}));
  EXPECT_EQ(Value("SELECT NDfhKingaku1 FROM NDfh WHERE NDfhDenno = 501").ToText(), "2000");
  EXPECT_EQ(Value("SELECT NDfhKingaku2 FROM NDfh WHERE NDfhDenno = 501").ToText(), "200");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDf d JOIN NDfh h ON d.NDfNHedID = h.NDfhID "
                  "WHERE h.NDfhDenno = 501 AND d.NDfMkbn = 7")
                .ToI4(),
            1);
  EXPECT_EQ(Value("SELECT NDfhLink1OldID FROM NDfh WHERE NDfhDenno = 501").ToI4(),
            sample::kCustomerOsaka);
}

// A slip's lines share its number, partner, date and masters: the pass reads them for the slip,
// not for each line, so a slip costs its registration and about one line's reads.
TEST_F(SalesImportTest, ASlipReadsWhatItsLinesShareOnce) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "SQLite's trace counts the statements; the import bench counts both backends";
  std::vector<std::string> lines;
  for (const int32_t number : {801, 802}) {
    // Ten lines a slip make the bounds below telling: one read per line would already be 20 reads
    // in the run, above the 10 and 12 allowed.
    for (int line = 0; line < 10; ++line)
      lines.push_back(SalesLine(number));
  }
  nuvo_test::QueryRecorder recorder;
  const Outcome outcome = ImportSales(lines);
  EXPECT_EQ(outcome.registered, 2);
  const std::vector<std::string> ran = recorder.Statements();
  const auto reads = [&](std::string_view table) {
    const std::string from = "FROM \"" + std::string(table) + "\"";
    return std::count_if(ran.begin(), ran.end(), [&](const std::string& sql) {
      return sql.starts_with("SELECT") && sql.find(from) != std::string::npos;
    });
  };
  // Each slip's number: the pass's check, and the server's own as it stores the slip.
  EXPECT_EQ(nuvo_test::PlansOfLookupsBy(session(), ran, "NDfhDenno").size(), 4u);
  // The customer and the product by the pass, by the front's checks and by the registration,
  // the same for a slip of any length.
  EXPECT_LE(reads("NTmsm"), 2 * 5);
  EXPECT_LE(reads("NSmsm"), 2 * 6);
  // The division is done in double: 259 statements for 20 lines are 12.95 and fail, while
  // whole-number division would give 12 and pass.
  EXPECT_LE(static_cast<double>(ran.size()) / static_cast<double>(lines.size()), 12.0)
      << ran.size() << " statements";
}

// The pass looks a code up in its masters once, however many slips name it, and asks once whether
// a product is offered to the partner; it reads a product's row (its last price) once a slip.
// What the server reads as it stores each slip is its own.
TEST_F(SalesImportTest, APassLooksEachCodeUpOnce) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "SQLite's trace lists the statements";
  struct Reads {
    long customerByCode = 0;
    long productByCode = 0;
    long productRows = 0;
  };
  // Each run starts with a new slip type, so both runs begin with no codes looked up and can be
  // compared: the first has 2 slips, the second 6, with three lines each.
  const auto reads = [&](const std::vector<int32_t>& numbers) {
    std::vector<std::string> lines;
    for (const int32_t number : numbers) {
      for (int line = 0; line < 3; ++line)
        lines.push_back(SalesLine(number));
    }
    nuvo_test::QueryRecorder recorder;
    EXPECT_EQ(ImportSales(lines).registered, static_cast<int32_t>(numbers.size()));
    const std::vector<std::string> ran = recorder.Statements();
    // Matches the shape of a lookup: the condition straight after the table and the ordering at
    // the very end. Reads of the same table with another condition or order do not count. The
    // statements carry the placeholder ?1 instead of the value, so lookups of different codes fall
    // under one count.
    const auto count = [&](std::string_view table, std::string_view where, std::string_view order) {
      const std::string from = "FROM \"" + std::string(table) + "\" WHERE " + std::string(where);
      const std::string by = "ORDER BY \"" + std::string(order) + "\"";
      return static_cast<long>(std::count_if(ran.begin(), ran.end(), [&](const std::string& sql) {
        return sql.find(from) != std::string::npos && sql.ends_with(by);
      }));
    };
    return Reads{count("NTmsm", "\"NTmsmTcd\" = ?1", "NTmsmTcd"),
                 count("NSmsm", "\"NSmsmScd\" = ?1", "NSmsmScd"),
                 count("NSmsm", "\"NSmsmOldID\" = ?1", "NSmsmOldID")};
  };
  const Reads two = reads({821, 822});
  const Reads six = reads({831, 832, 833, 834, 835, 836});
  // Without these two checks the equalities below would also hold at 0 against 0, when the
  // patterns match no statement at all.
  EXPECT_GE(two.customerByCode, 1);
  EXPECT_GE(two.productByCode, 1);
  EXPECT_EQ(six.customerByCode, two.customerByCode);
  EXPECT_EQ(six.productByCode, two.productByCode);
  // Comparing the difference leaves out what is read once per run: 6 - 2 = 4 more slips make 4
  // more reads of the row, not the 12 that one per line would give.
  EXPECT_EQ(six.productRows - two.productRows, 4);
}

TEST_F(SalesImportTest, PurchaseSlipsAreStoredThroughTheSalesFront) {
  const Outcome outcome = ImportPurchases(
      {PurchaseLine(601), PurchaseLine(601, {{40, "3"}, {43, "900"}}), PurchaseLine(602)});
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(outcome.log, "");
  EXPECT_EQ(outcome.registered, 2);
  EXPECT_EQ(StoredNumbers(10, "PX500"), (std::vector<int32_t>{601, 602}));
  EXPECT_EQ(Value("SELECT NDfhKingaku1 FROM NDfh WHERE NDfhDenno = 601").ToText(), "1500");
  EXPECT_EQ(Value("SELECT NDfhKingaku2 FROM NDfh WHERE NDfhDenno = 601").ToText(), "150");
  EXPECT_EQ(Value("SELECT NDfhLink1OldID FROM NDfh WHERE NDfhDenno = 601").ToI4(),
            sample::kSupplierHokkaido);
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the CR LF pairs that end the lines, whatever the platform. A file that
  // cannot be opened gives an empty text and no error, so callers have to notice that themselves.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The values of a line in a separator form (fixed width: each field filled with blanks to its
// width in single-byte units).
std::string FormLine(const std::vector<std::string>& values, const transfer::ItemList& items,
                     int32_t form) {
  std::string line;
  bool first = true;
  for (const transfer::ImportItem& item : items) {
    if (!item.used)
      continue;
    // Item numbers count from 1 and the values from 0, so the vector must reach up to the highest
    // used item. Items the version does not use are skipped and get no separator.
    const std::string& value = values[static_cast<size_t>(item.number) - 1];
    if (form == transfer::kFormFixedWidth) {
      // The width counts single-byte units of CP932, in which ティッシュ takes 10: in a field of 20 it
      // gets 10 blanks. A value must not be longer than its field, because the difference is
      // unsigned and would wrap to a huge count.
      line += value +
              std::string(static_cast<size_t>(item.length) - com::text::Cp932Length(value), ' ');
      continue;
    }
    if (!first)
      line += form == transfer::kFormTab ? "\t" : ",";
    first = false;
    // The value goes between the quotes as it is, so it must hold no quote; in the comma and tab
    // forms it must not hold the separator.
    line += form == transfer::kFormQuotedComma ? "\"" + value + "\"" : value;
  }
  return line;
}

// Text inside the program is UTF-8, so the name utf8, like a name not listed here, returns it
// unchanged. The names ending in bom put the byte order mark in front.
std::string Encode(const std::string& text, const std::string& encoding) {
  if (encoding == "cp932")
    return com::text::ToCp932(text);
  if (encoding == "utf8bom")
    return "\xEF\xBB\xBF" + text;
  if (encoding == "utf16")
    return com::text::ToUtf16Le(text, false);
  if (encoding == "utf16bom")
    return com::text::ToUtf16Le(text, true);
  return text;
}

TEST_F(SalesImportTest, GoldenFilesOfEveryTypeAndVersionPassInEveryEncodingAndForm) {
  using MakeType = std::function<std::unique_ptr<transfer::CHanyoBase>()>;
  struct File {
    std::string name;
    MakeType make;
    int32_t version;
    int32_t kind;
    int32_t numberItem;
    // Totals of the two slips: amount | outer tax | included tax.
    std::string firstTotals;
    std::string secondTotals;
  };
  const MakeType sales = [] { return std::make_unique<transfer::CHanyoUri>(); };
  const MakeType purchases = [] { return std::make_unique<transfer::CHanyoSiire>(); };
  // 800 and 123 at 10 % are one tax line of 92.3 rounded down, 450 at the reduced 8 % another;
  // the second supplier rounds halves up (16.5 to 17).
  std::vector<File> files;
  for (int32_t version = 1; version <= 5; ++version)
    files.push_back(
        {"sales-v" + std::to_string(version), sales, version, 50, 5, "|1373|128|0|", "|200|20|0|"});
  for (int32_t version = 1; version <= 3; ++version)
    files.push_back({"purchase-v" + std::to_string(version), purchases, version, 10, 6,
                     "|900|84|0|", "|165|17|0|"});
  files.push_back({"receipt-v1", [] { return std::make_unique<transfer::CHanyoNyukin>(); }, 1, 60,
                   3, "|6000|0|0|", "|-300|0|0|"});
  files.push_back({"payment-v1", [] { return std::make_unique<transfer::CHanyoSiharai>(); }, 1, 20,
                   4, "|5000|0|0|", "|700|0|0|"});
  files.push_back({"shipment-v1", [] { return std::make_unique<transfer::CHanyoSyukka>(); }, 1, 30,
                   3, "|1500|0|0|", "|2000|0|0|"});
  const std::vector<std::pair<std::string, int32_t>> forms = {
      {"comma", transfer::kFormComma},
      {"quoted", transfer::kFormQuotedComma},
      {"tab", transfer::kFormTab},
      {"fixed", transfer::kFormFixedWidth}};
  const std::vector<std::pair<std::string, int32_t>> encodings = {
      {"cp932", 3}, {"utf8", 1}, {"utf8bom", 0}, {"utf16", 2}, {"utf16bom", 0}};
  // getenv answers null when the variable is not set, so the null check comes before the string is
  // made. Only the value 1 turns all pairs on, which makes 20 runs a file. Otherwise a file takes
  // 8: four forms in CP932 and the four other encodings in the comma form.
  const char* knob = std::getenv("NUVO_IMPORT_ALL_FORMS");
  const bool allPairs = knob != nullptr && std::string(knob) == "1";
  int32_t run = 0;
  for (const File& file : files) {
    transfer::ItemList items;
    int32_t version = file.version;
    file.make()->BuildItemList(version, items);
    std::vector<std::vector<std::string>> lines;
    const std::string text = com::text::FromCp932(
        ReadFile(std::string(NUVO_TRANSFER_DATA_DIR) + "/" + file.name + ".txt"));
    // Cuts the text at each CR LF and skips both characters; text after the last pair is not
    // taken. The split values are kept so that every form can be built from them anew.
    for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(transfer::SplitLine(text.substr(at, end - at), transfer::kFormComma, items));
    ASSERT_FALSE(lines.empty());
    // Filled by the first run of the file (comma, CP932) with its two slips; each later run is
    // compared with them.
    std::vector<std::string> reference;
    for (const auto& [form, formCode] : forms) {
      for (const auto& [encoding, setting] : encodings) {
        // Every form in CP932 and every encoding in the comma form; all pairs on request.
        if (!allPairs && encoding != "cp932" && form != "comma")
          continue;
        SCOPED_TRACE(file.name + " " + form + " " + encoding);
        // The counter goes on over all files, so no slip number comes twice: run 1 stores 11 and
        // 12, run 2 stores 21 and 22.
        const int32_t offset = 10 * ++run;
        std::string content;
        // Taken by value: the offset must be added to the numbers of the data file, not to those
        // of the run before.
        for (std::vector<std::string> values : lines) {
          std::string& number = values[static_cast<size_t>(file.numberItem) - 1];
          number = std::to_string(std::stoi(number) + offset);
          content += FormLine(values, items, formCode) + "\r\n";
        }
        const auto slipType = file.make();
        const Outcome outcome =
            ImportBytes(*slipType, Encode(content, encoding), formCode, setting);
        EXPECT_EQ(outcome.registered, 2);
        EXPECT_EQ(outcome.log, "");
        for (int32_t number = 1; number <= 2; ++number) {
          const std::string slip = SlipText(file.kind, number + offset);
          if (reference.size() < 2)
            reference.push_back(slip);
          else
            EXPECT_EQ(slip, reference[static_cast<size_t>(number) - 1]);
        }
      }
    }
    ASSERT_EQ(reference.size(), 2u);
    // The bars on both sides make the search match whole columns: |200|20|0| is not found in a
    // slip of 1200.
    EXPECT_NE(reference[0].find(file.firstTotals), std::string::npos) << reference[0];
    EXPECT_NE(reference[1].find(file.secondTotals), std::string::npos) << reference[1];
  }
}

// The project's receipt and payment files imported into May 2024 once its billing and payment
// statements are made: the imported slips (without a billing date) wait for the month's next run,
// and the books find no difference (the fixture's check after the test) until that run bills
// them, and none after it.
TEST_F(SalesImportTest, ReceiptsAndPaymentsImportedIntoABilledMonthLeaveTheBooksClean) {
  const auto statements = [](int16_t kind) {
    return host::StatementRun{
        .kind = kind, .start = 20240501, .end = 20240531, .closingDay = 31, .code = ""};
  };
  for (const int16_t kind : {int16_t{2}, int16_t{0}})
    ASSERT_EQ(host::MakeStatements(stderr, statements(kind)), 0) << LastError();
  for (const auto& [name, kind] : {std::pair{"receipt-v1", 60}, std::pair{"payment-v1", 20}}) {
    SCOPED_TRACE(name);
    std::unique_ptr<transfer::CHanyoBase> slipType;
    if (kind == 60)
      slipType = std::make_unique<transfer::CHanyoNyukin>();
    else
      slipType = std::make_unique<transfer::CHanyoSiharai>();
    const Outcome outcome =
        ImportBytes(*slipType, ReadFile(std::string(NUVO_TRANSFER_DATA_DIR) + "/" + name + ".txt"),
                    transfer::kFormComma, 3);
    EXPECT_EQ(outcome.registered, 2);
    // Both slips of the file are dated 15 May, inside the statement period, and still have the
    // flag at 0: an import into a month already made does not bill them itself.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM NDfh WHERE NDfhRequestFlg = 0 AND NDfhYmd1 = 20240515 "
                    "AND NDfhDkbn = " +
                    std::to_string(kind))
                  .ToI4(),
              2);
    // The books are looked at here after each file, as the fixture's own check comes only at the
    // end, when the second making of the statements has already billed the slips.
    for (const host::BookDifference& difference : host::CheckBooks(session()))
      ADD_FAILURE() << host::Describe(difference);
  }
  // The month made again bills them by their slip date.
  for (const int16_t kind : {int16_t{2}, int16_t{0}})
    ASSERT_EQ(host::MakeStatements(stderr, statements(kind)), 0) << LastError();
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDfh WHERE NDfhRequestFlg = 0 AND NDfhYmd1 = 20240515 AND "
                  "NDfhDkbn IN (20, 60)")
                .ToI4(),
            0);
}

// A recordset of the layout with one row whose every number column is 0 and every text column
// " ", as a slip screen starts its rows.
ado::RecordsetPtr BlankRow(std::string_view layout) {
  ado::RecordsetPtr rows;
  // EXPECT and not ASSERT, since an ASSERT may only stand in a function that returns void. The row
  // is not yet confirmed when it is returned: callers set their columns and then call Update.
  EXPECT_TRUE(com::SUCCEEDED(nuvschema::MakeEmptyRecordset(layout, rows)));
  rows->AddNew();
  for (int32_t i = 0; i < rows->FieldCount(); ++i) {
    const ado::FieldInfo& field = rows->Field(i);
    if (field.type == ado::adSmallInt)
      rows->SetValue(field.name, com::Variant(int16_t{0}));
    else if (field.type == ado::adInteger)
      rows->SetValue(field.name, com::Variant(int32_t{0}));
    else if (field.type == ado::adCurrency)
      rows->SetValue(field.name, com::Variant(com::Currency()));
    else if (field.type == ado::adBSTR || field.type == ado::adVarWChar ||
             field.type == ado::adWChar)
      rows->SetValue(field.name, com::Variant(std::string(" ")));
  }
  return rows;
}

// One goods line of a slip: product, quantity, unit price, amount and tax code.
struct GoodsLine {
  // The import names the product by its code, the direct registration by its id; the two must
  // belong to the same product.
  std::string product;
  int32_t productId;
  std::string quantity;
  std::string price;
  std::string amount;
  std::string taxCode;
};

TEST_F(SalesImportTest, ImportedSlipsEqualTheSameSlipsRegisteredDirectlyAsATable) {
  using com::Currency;
  using com::Variant;
  struct Row {
    std::string what;
    int16_t rounding;  // the customer's NTmsmHasu
    int16_t included;  // NSmsmKomi of the products
    std::vector<GoodsLine> lines;
    std::string totals;  // outer tax total | included tax total
  };
  // Tax of these lines: 99.9 + 42.7 = 142.6 at 10 % and 60.4 at 8 %, while P003 is untaxed.
  // Rounded per rate that is 142 + 60 = 202 down, 143 + 61 = 204 up and 143 + 60 = 203 by halves.
  // When the amounts include the tax, each line is rounded for itself: 90 + 38 + 55 = 183 down, 91
  // + 39 + 56 = 186 by halves.
  const std::vector<GoodsLine> mixed = {
      {"P004", sample::kProductTissue, "3", "333", "999", "10"},
      {"P002", sample::kProductTea, "7", "61", "427", "10"},
      {"P001", sample::kProductJuice, "5", "151", "755", "18"},
      {"P003", sample::kProductDetergent, "1", "199", "199", "00"}};
  const std::vector<Row> rows = {
      {"rounding down, several rates", 0, 0, mixed, "202|0|"},
      {"rounding up, several rates", 1, 0, mixed, "204|0|"},
      {"rounding halves, several rates", 2, 0, mixed, "203|0|"},
      // Rounded as the servers round it: halves.
      {"a rounding setting outside 0 to 2", 3, 0, mixed, "203|0|"},
      {"tax-included lines, rounding down", 0, 1, mixed, "0|183|"},
      {"tax-included lines, rounding halves", 2, 1, mixed, "0|186|"},
      {"a return", 1, 0, {{"P004", sample::kProductTissue, "-3", "333", "-999", "10"}}, "-100|0|"},
  };
  int32_t number = 900;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Both settings are written for each row, so nothing of the row before is left; the
    // tax-included setting goes to all products.
    session().Execute("UPDATE NTmsm SET NTmsmHasu = " + std::to_string(row.rounding) +
                      " WHERE NTmsmOldID = " + std::to_string(sample::kCustomerOsaka));
    session().Execute("UPDATE NSmsm SET NSmsmKomi = " + std::to_string(row.included));
    const int32_t imported = ++number;
    const int32_t direct = ++number;
    std::vector<std::string> lines;
    for (const GoodsLine& line : row.lines)
      lines.push_back(SalesLine(imported, {{35, line.product},
                                           {48, line.quantity},
                                           {50, line.price},
                                           {52, line.amount},
                                           {63, line.taxCode}}));
    ASSERT_EQ(ImportSales(lines).registered, 1);

    // The same slip as a slip screen sends it: the lines' tax by the servers' own arithmetic,
    // outer tax in one tax line per rate.
    const ado::RecordsetPtr header = BlankRow("NDfhResult");
    header->SetValue("NDfhDkbn", Variant(int16_t{50}));
    header->SetValue("NDfhYmd1", Variant(int32_t{20240515}));
    header->SetValue("NDfhDenno", Variant(direct));
    header->SetValue("NDfhLink1OldID", Variant(int32_t{sample::kCustomerOsaka}));
    header->SetValue("NDfhTanOldID", Variant(int32_t{sample::kEmployeeSuzuki}));
    header->SetValue("NDfhBmnOldID", Variant(int32_t{sample::kDepartmentPurchase}));
    header->SetValue("NDfhTax", Variant(int16_t{1}));
    header->SetValue("NDfhProgramClass", Variant(std::string("JX500")));
    header->SetValue("NDfhVendorType", Variant(int16_t{999}));
    header->Update();
    ado::RecordsetPtr details;
    ASSERT_TRUE(com::SUCCEEDED(nuvschema::MakeEmptyRecordset("NDfID", details)));
    // One group per rate in the order of its first line: raw tax, the largest line tax, and
    // that line's product and tax code.
    struct Group {
      Currency rate;
      Currency raw;
      Currency largest;
      int32_t product = 0;
      std::string code;
    };
    // The order counts: the tax lines are appended in the order of this list, and SlipText
    // compares lines in line order.
    std::vector<Group> outer;
    Currency amounts, included;
    for (const GoodsLine& line : row.lines) {
      const ado::RecordsetPtr one = BlankRow("NDfID");
      const Currency rate = line.taxCode == "10"   ? Currency::Text("0.1")
                            : line.taxCode == "18" ? Currency::Text("0.08")
                                                   : Currency();
      const Currency amount = Currency::Text(line.amount);
      const Currency raw = framework::CCalcBaika::CalcTax(1, row.included, amount, rate);
      const Currency tax = framework::RoundByFraction(raw, 0, row.rounding);
      one->SetValue("NDfDkbn", Variant(int16_t{50}));
      one->SetValue("NDfNSmsmOldID", Variant(line.productId));
      one->SetValue("NDfMei", Variant(std::string("ティッシュ")));
      one->SetValue("NDfNEmsSoOldID", Variant(int32_t{sample::kWarehouseMain}));
      one->SetValue("NDfSuryo", Variant(Currency::Text(line.quantity)));
      one->SetValue("NDfTanka", Variant(Currency::Text(line.price)));
      one->SetValue("NDfKingaku", Variant(amount));
      one->SetValue("NDfTaxCode", Variant(line.taxCode));
      one->SetValue("NDfTaxRate", Variant(rate));
      one->SetValue("NDfTax", Variant(int16_t{1}));
      one->SetValue("NDfKomi", Variant(row.included));
      one->SetValue("NDfVendorType", Variant(int16_t{999}));
      // Outer tax: the line keeps its rounded tax and the remainder, 99.9 rounded down being 99
      // and 0.9, rounded up 100 and -0.1. A line without a rate comes into neither branch, so it
      // opens no group and gets no tax line.
      if (rate != Currency() && row.included == 0) {
        one->SetValue("NDfSotozei", Variant(tax));
        one->SetValue("NDfHasu", Variant(raw - tax));
        auto group = std::find_if(outer.begin(), outer.end(),
                                  [&](const Group& g) { return g.rate == rate; });
        // A new group begins with raw tax 0 because the next statement adds this line's tax for
        // new and known rates alike; with the raw tax set here it would count twice.
        if (group == outer.end())
          group =
              outer.insert(outer.end(), Group{rate, Currency(), tax, line.productId, line.taxCode});
        // Raw taxes are added, not rounded ones: 99.9 + 42.7 = 142.6 gives 142 rounded down,
        // whereas 99 + 42 would give 141.
        group->raw = group->raw + raw;
        // Strictly greater, so the earlier line keeps the group's product and code when two taxes
        // are equal.
        if (tax > group->largest) {
          group->largest = tax;
          group->product = line.productId;
          group->code = line.taxCode;
        }
      } else if (rate != Currency()) {
        one->SetValue("NDfUchizei", Variant(tax));
        included = included + tax;
      }
      amounts = amounts + amount;
      one->Update();
      // GetValue reads the current row, so the row is confirmed and made current before its
      // columns are copied by name.
      one->MoveFirst();
      details->AddNew();
      for (int32_t i = 0; i < one->FieldCount(); ++i)
        details->SetValue(one->Field(i).name, one->GetValue(one->Field(i).name));
      details->Update();
    }
    Currency outerTotal;
    // Runs after all goods lines so that the tax lines come last. In the mixed slip rounded down,
    // the 10 % line has tax 142, remainder 0.6 and the product P004, whose 99 is the largest line
    // tax.
    for (const Group& group : outer) {
      const Currency tax = framework::RoundByFraction(group.raw, 0, row.rounding);
      details->AddNew();
      // A full blank row is copied first, as the tax line sets only some columns and the others
      // must hold 0 or a blank, as in a goods line.
      const ado::RecordsetPtr one = BlankRow("NDfID");
      one->Update();
      one->MoveFirst();
      for (int32_t i = 0; i < one->FieldCount(); ++i)
        details->SetValue(one->Field(i).name, one->GetValue(one->Field(i).name));
      details->SetValue("NDfDkbn", Variant(int16_t{50}));
      details->SetValue("NDfMkbn", Variant(int16_t{7}));
      details->SetValue("NDfKu", Variant(int16_t{9}));
      details->SetValue("NDfNSmsmOldID", Variant(group.product));
      details->SetValue("NDfTaxCode", Variant(group.code));
      details->SetValue("NDfTaxRate", Variant(group.rate));
      details->SetValue("NDfSotozei", Variant(tax));
      details->SetValue("NDfHasu", Variant(group.raw - tax));
      details->SetValue("NDfVendorType", Variant(int16_t{999}));
      details->Update();
      outerTotal = outerTotal + tax;
    }
    // The totals are known only now, so the header is updated a second time; both recordsets are
    // then put on their first row before they are sent.
    header->MoveFirst();
    header->SetValue("NDfhKingaku1", Variant(amounts));
    header->SetValue("NDfhKingaku2", Variant(outerTotal));
    header->SetValue("NDfhKingaku3", Variant(included));
    header->Update();
    header->MoveFirst();
    details->MoveFirst();
    com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
    ASSERT_TRUE(com::SUCCEEDED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)));
    com::IDispatch* answer = nullptr;
    ASSERT_TRUE(com::SUCCEEDED(
        front->InsertNDenpyo2(50, header.get(), details.get(), 0, "PC", "JX500", 999, "", &answer)))
        << (com::GetErrorInfo() ? com::GetErrorInfo()->description : "");
    // The answer arrives with a reference the caller owns; Attach takes it over, and the temporary
    // releases it at the end of the statement.
    ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(answer));

    const std::string importedSlip = SlipText(50, imported);
    EXPECT_EQ(importedSlip, SlipText(50, direct));
    // Two slips that were not stored would compare as equal, both being empty.
    EXPECT_NE(importedSlip, "");
    // Outer tax in tax lines, or included tax in the header's third total.
    const std::string totals =
        "SELECT NDfhKingaku2, NDfhKingaku3 FROM NDfh WHERE NDfhDkbn = 50 "
        "AND NDfhDenno = " +
        std::to_string(imported);
    EXPECT_EQ(Rows(totals), row.totals + "\n");
  }
  session().Execute("UPDATE NSmsm SET NSmsmKomi = 0");
}

TEST_F(SalesImportTest, AFrontLostDuringTheRunRejectsTheLineAndItsSlipWithF) {
  // The front's class is gone once the run has started: the first line of the slip is rejected
  // with "F", the rest of its slip with " ", and nothing is stored.
  const auto loseFront = [] {
    // Passed as afterStart, so the run can still start with the class registered and loses it
    // before the first line.
    ASSERT_TRUE(com::SUCCEEDED(com::UnregisterClasses({{nuvndfregist::kClsidNUVONDfRegistWrap}})));
  };
  const auto logOf = [](const std::vector<std::string>& lines) {
    return transfer::WithCheckLetter(lines[0], 0, 'F') + "\r\n" +
           transfer::WithCheckLetter(lines[1], 0, ' ') + "\r\n";
  };
  const std::vector<std::string> sales = {SalesLine(950), SalesLine(950, {{48, "3"}})};
  transfer::CHanyoUri salesType;
  EXPECT_EQ(Import(salesType, sales, loseFront).log, logOf(sales));
  // The sales run took the class away; without registering the module again, the purchase run
  // would have no front from its start.
  ASSERT_TRUE(com::SUCCEEDED(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH)));
  const std::vector<std::string> purchases = {PurchaseLine(951), PurchaseLine(951, {{40, "3"}})};
  transfer::CHanyoSiire purchaseType;
  EXPECT_EQ(Import(purchaseType, purchases, loseFront).log, logOf(purchases));
  EXPECT_EQ(Count("NDfh"), 0);
  EXPECT_EQ(Count("NDf"), 0);
}

// One row of a rejection table: the lines of a run, the results, the slips stored and the log
// (each line with its check letter). Slip 700 (sales) or 800 (purchases) is stored before the
// run unless the setup refuses every slip.
struct RejectionRow {
  std::string what;
  bool purchase;
  std::vector<std::string> lines;
  // One code per line: 1 taken, 2 refused, 0 passed over because its slip has already failed, 4
  // when the journal link has no settings, 6 and 9 for the slip before, registered or beyond the
  // limit.
  std::vector<int32_t> codes;
  std::vector<int32_t> stored;
  std::vector<char> letters;   // per logged line, in file order
  std::vector<size_t> logged;  // the lines in the log
  std::string setup = "";
  bool storeFirst = true;
};

std::string LogOf(const RejectionRow& row) {
  std::string log;
  for (size_t i = 0; i < row.logged.size(); ++i)
    log += transfer::WithCheckLetter(row.lines[row.logged[i]], 0, row.letters[i]) + "\r\n";
  return log;
}

// Chosen to end just under the limit: with 1999 more the slip is 9,999,999,999 and is stored, with
// 2000 more it is 10,000,000,000 and is refused. These strings must stand above the tables, which
// copy them at program start in order of definition.
const std::string kHuge = "9999998000";
const std::string kNoJournalSettings = "UPDATE CompTerm SET CompTermJournalLink = 1";

// In the row with a refused middle line, the line before it is taken (1) and the line after it
// passed over (0), yet all three are logged: D marks the line at fault and a blank the other two.
// Slip 702 then gets 1 and not 6, as there is no slip left to register before it.
const std::vector<RejectionRow> kSalesRejections = {
    {"a taken slip number", false, {SalesLine(700)}, {2}, {700}, {'R'}, {0}},
    {"an unknown customer", false, {SalesLine(701, {{6, "C999"}})}, {2}, {700}, {'D'}, {0}},
    {"an unknown product", false, {SalesLine(701, {{35, "P999"}})}, {2}, {700}, {'D'}, {0}},
    {"a product the company has stopped",
     false,
     {SalesLine(701)},
     {2},
     {700},
     {'I'},
     {0},
     "UPDATE NSmsm SET NSmsmSyskbn = 2 WHERE NSmsmScd = 'P004'"},
    {"stock goods at price 0 with a quantity against the amount",
     false,
     {SalesLine(701, {{35, "P008"}, {48, "-1"}, {50, "0"}, {52, "500"}})},
     {2},
     {700},
     {'N'},
     {0}},
    {"a master kind other than the product's",
     false,
     {SalesLine(701, {{36, "1"}, {45, "9"}})},
     {2},
     {700},
     {'C'},
     {0}},
    {"a negative unit price of stock goods",
     false,
     {SalesLine(701, {{35, "P008"}, {48, "-1"}, {50, "-100"}, {52, "100"}})},
     {2},
     {700},
     {'C'},
     {0}},
    {"a spare integer beyond 32 bits",
     false,
     {SalesLine(701, {{77, "9999999999"}})},
     {2},
     {700},
     {'F'},
     {0}},
    {"the journal link without settings",
     false,
     {SalesLine(701)},
     {4},
     {},
     {'S'},
     {0},
     kNoJournalSettings,
     false},
    {"a refused middle line drops its slip",
     false,
     {SalesLine(701), SalesLine(701, {{35, "P999"}}), SalesLine(701), SalesLine(702)},
     {1, 2, 0, 1},
     {700, 702},
     {' ', 'D', ' '},
     {0, 1, 2}},
    {"a slip at the amount limit is stored",
     false,
     {SalesLine(701, {{48, "1"}, {50, "0"}, {52, kHuge}, {63, "00"}}),
      SalesLine(701, {{48, "1"}, {50, "0"}, {52, "1999"}, {63, "00"}}), SalesLine(702)},
     {1, 1, 6},
     {700, 701, 702},
     {},
     {}},
    {"a slip beyond the amount limit is refused on all its lines",
     false,
     {SalesLine(701, {{48, "1"}, {50, "0"}, {52, kHuge}, {63, "00"}}),
      SalesLine(701, {{48, "1"}, {50, "0"}, {52, "1999"}, {63, "00"}}),
      SalesLine(701, {{48, "1"}, {50, "0"}, {52, "1"}, {63, "00"}}), SalesLine(702)},
     {1, 1, 1, 9},
     {700, 702},
     {'T', 'T', 'T'},
     {0, 1, 2}}};

// Two cases occur only here. 2147483647 is the largest 32-bit integer and is stored, while
// 9999999999 is refused with F. Two lines with number 801 but a different item 3 are two slips, so
// the second line answers 6 and the number is stored twice.
const std::vector<RejectionRow> kPurchaseRejections = {
    {"a taken slip number", true, {PurchaseLine(800)}, {2}, {800}, {'R'}, {0}},
    {"an unknown supplier", true, {PurchaseLine(801, {{7, "S999"}})}, {2}, {800}, {'D'}, {0}},
    {"an unknown product", true, {PurchaseLine(801, {{27, "P999"}})}, {2}, {800}, {'D'}, {0}},
    {"a product closed to purchases",
     true,
     {PurchaseLine(801)},
     {2},
     {800},
     {'I'},
     {0},
     "UPDATE NSmsm SET NSmsmSyskbn = 1 WHERE NSmsmScd = 'P004'"},
    {"stock goods at price 0 with a quantity against the amount",
     true,
     {PurchaseLine(801, {{27, "P008"}, {40, "-1"}, {42, "0"}, {43, "500"}})},
     {2},
     {800},
     {'N'},
     {0}},
    {"a master kind other than the product's",
     true,
     {PurchaseLine(801, {{28, "1"}, {37, "9"}})},
     {2},
     {800},
     {'C'},
     {0}},
    {"a spare integer beyond 32 bits",
     true,
     {PurchaseLine(801, {{62, "9999999999"}})},
     {2},
     {800},
     {'F'},
     {0}},
    {"a spare integer of 2147483647",
     true,
     {PurchaseLine(801, {{62, "2147483647"}})},
     {1},
     {800, 801},
     {},
     {}},
    {"the journal link without settings",
     true,
     {PurchaseLine(801)},
     {4},
     {},
     {'S'},
     {0},
     kNoJournalSettings,
     false},
    {"another account kind is another slip",
     true,
     {PurchaseLine(801), PurchaseLine(801, {{3, "1"}})},
     {1, 6},
     {801, 801},
     {},
     {},
     "",
     false},
    {"a slip beyond the amount limit is refused on all its lines",
     true,
     {PurchaseLine(801, {{40, "1"}, {42, "0"}, {43, kHuge}, {49, "00"}}),
      PurchaseLine(801, {{40, "1"}, {42, "0"}, {43, "2000"}, {49, "00"}}), PurchaseLine(802)},
     {1, 1, 9},
     {800, 802},
     {'T', 'T'},
     {0, 1}}};

// The line with its slip number (the `field`-th comma field) moved by `offset`.
std::string Shifted(const std::string& line, size_t field, int32_t offset) {
  std::vector<std::string> parts;
  // Empty fields stay as empty parts, also at the end, so the line keeps its number of fields. The
  // break comes before the step of the loop, which would otherwise go on from npos + 1, that is
  // from 0, without end. A comma inside a value would count as a separator.
  for (size_t at = 0, end;; at = end + 1) {
    end = line.find(',', at);
    parts.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos)
      break;
  }
  // The index counts from 0 here, while items count from 1. The field must hold a number, as stoi
  // throws on other text: 701 with an offset of 1000 becomes 1701.
  parts[field] = std::to_string(std::stoi(parts[field]) + offset);
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i)
    joined += (i == 0 ? "" : ",") + parts[i];
  return joined;
}

TEST_F(SalesImportTest, RejectionsAsATable) {
  // One site for all rows: each row's slip numbers lie 1000 apart, and each row's setup is
  // undone after it.
  std::vector<RejectionRow> rows = kSalesRejections;
  rows.insert(rows.end(), kPurchaseRejections.begin(), kPurchaseRejections.end());
  int32_t offset = 0;
  for (RejectionRow row : rows) {
    SCOPED_TRACE(row.what);
    offset += 1000;
    const size_t field = row.purchase ? 5 : 4;
    // The shifted lines are also what LogOf reads, so the expected log carries the same numbers as
    // the imported file.
    for (std::string& line : row.lines)
      line = Shifted(line, field, offset);
    for (int32_t& number : row.stored)
      number += offset;
    const int32_t kind = row.purchase ? 10 : 50;
    const std::string side = row.purchase ? "PX500" : "JX500";
    const auto run = [&](const std::vector<std::string>& lines) {
      return row.purchase ? ImportPurchases(lines) : ImportSales(lines);
    };
    if (row.storeFirst) {
      const std::string first = row.purchase ? PurchaseLine(800) : SalesLine(700);
      // Has to come before the setup, which may stop the product that this slip uses as well.
      ASSERT_EQ(run({Shifted(first, field, offset)}).registered, 1);
    }
    if (!row.setup.empty())
      session().Execute(row.setup);
    const Outcome outcome = run(row.lines);
    // Both settings are put back whichever of them the row changed, before the next row stores its
    // first slip.
    session().Execute("UPDATE NSmsm SET NSmsmSyskbn = 0");
    session().Execute("UPDATE CompTerm SET CompTermJournalLink = 0");
    EXPECT_EQ(outcome.codes, row.codes);
    std::vector<int32_t> stored;
    for (const int32_t number : StoredNumbers(kind, side)) {
      // Earlier rows left their slips in the same tables; the window of this row, for offset 2000
      // the numbers 2001 to 2999, keeps them out.
      if (number > offset && number < offset + 1000)
        stored.push_back(number);
    }
    EXPECT_EQ(stored, row.stored);
    EXPECT_EQ(outcome.log, LogOf(row));
  }
}

}  // namespace

namespace {

// A Shift-JIS file read with the UTF-8 setting: the first byte that is no UTF-8 is an error of
// the check pass naming its character, and nothing is stored (no U+FFFD in a customer's texts).
TEST_F(SalesImportTest, BytesThatAreNoUtf8AreAnErrorOfTheCheckPassWithTheirPosition) {
  const std::string line = SalesLine(960);
  const std::string bytes = com::text::ToCp932(line) + "\r\n";
  // The cast matters: where char is signed, bytes above 0x7F are negative and would not be found.
  // The bytes before the first one are ASCII, so byte position and character position are the
  // same; the message counts from 1, hence the 1 added below.
  const size_t firstHigh =
      std::find_if(bytes.begin(), bytes.end(),
                   [](char c) { return static_cast<unsigned char>(c) > 0x7F; }) -
      bytes.begin();
  ASSERT_LT(firstHigh, bytes.size());
  transfer::CHanyoUri slipType;
  // Calls the base class, since this class's own ImportBytes expects a check pass without errors.
  const Outcome outcome =
      SlipImportFixture::ImportBytes(slipType, bytes, transfer::kFormComma, transfer::kSettingUtf8);
  EXPECT_NE(outcome.errors.find(std::to_string(firstHigh + 1) +
                                "文字目に読み取れない文字(文字コードの誤り)が使用されています"),
            std::string::npos)
      << outcome.errors;
  EXPECT_EQ(outcome.checks, std::vector<int32_t>{transfer::kLineHasErrors});
  EXPECT_EQ(Count("NDfh"), 0);
}

}  // namespace
