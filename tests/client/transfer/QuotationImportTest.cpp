// Quotation slips imported through the estimate reader on the sample company: the estimates and
// their lines with their tax lines stored in NMith and NMitd, the rejection codes, a quotation
// whose totals leave the range, a registration that fails part way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontLines.h"
#include "ImportSite.h"
#include "client/transfer/HanyoMit.h"
#include "client/transfer/MitItems.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/EstimateInterfaces.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/TableNumbers.h"
#include "platform/sample/SampleCompany.h"
#include "platform/schema/EmptyLayouts.h"
#include "support/TableSnapshot.h"

namespace {

namespace sample = components::sample;

using transfer_test::ItemValues;
using transfer_test::QuotationLine;

// Imports quotation lines through a whole run and then reads NMith and NMitd by SQL to see what
// was stored. QuotationLine builds a line from item numbers and values; ImportLines answers a code
// per line, the log of rejected lines and the number of slips registered. The first line of the
// next slip closes a slip, so the code for its registration sits on that later line, while a
// file's last slip shows only in the registered count. One test swaps a component's class to force
// a failure, and the last test calls the estimate reader directly.
class QuotationImportTest : public transfer_test::ImportSite {
 protected:
  std::vector<int32_t> StoredNumbers() {
    std::vector<int32_t> numbers;
    auto query = session().Prepare(
        "SELECT NMithDenno FROM NMith WHERE NMithDkbn = 90 AND NMithProgramClass = 'JX500' "
        "ORDER BY NMithDenno");
    while (query.Step())
      numbers.push_back(query.Get(0).ToI4());
    return numbers;
  }
};

// Worked totals of slip 301: 800 of P004 and 300 of the juice give 1100; the tax is 10 % of 800
// and 8 % of 300, so 80 + 24 = 104.
TEST_F(QuotationImportTest, EstimatesAreStoredWithTheirTaxLines) {
  transfer::CHanyoMit slipType;
  const auto outcome = ImportLines(
      slipType,
      {QuotationLine(301), QuotationLine(301, {{32, "P001"}, {46, "150"}, {48, "300"}, {58, "18"}}),
       QuotationLine(302)});
  EXPECT_EQ(outcome.log, "");
  // The 6 on the third line reports slip 301, which the start of slip 302 registered. Slip 302
  // itself is registered after the last line and has no code, hence 2 registered slips with a
  // single 6.
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 1, 6}));
  EXPECT_EQ(outcome.registered, 2);
  EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{301, 302}));
  EXPECT_EQ(Value("SELECT NMithKingaku1 FROM NMith WHERE NMithDenno = 301").ToText(), "1100");
  EXPECT_EQ(Value("SELECT NMithKingaku2 FROM NMith WHERE NMithDenno = 301").ToText(), "104");
  // Rows of line kind 7 are the tax lines, one per rate in a slip: two for 301 (10 % and 8 %) and
  // one for 302.
  EXPECT_EQ(Count("NMitd", "NMitdMkbn = 7"), 3);
  EXPECT_EQ(Value("SELECT NMithNTmsmOldID FROM NMith WHERE NMithDenno = 301").ToI4(),
            sample::kCustomerOsaka);
}

}  // namespace

namespace {

// A row with a letter expects the line to be logged under that check letter; a row with 0 expects
// a message instead. The last two members are an SQL statement that prepares the masters and the
// lines imported beforehand, such as slip 11, which makes its own number taken.
TEST_F(QuotationImportTest, RejectionsAsATable) {
  const std::string invalid = "有効ではない値が使用されています";
  ExpectRejections<transfer::CHanyoMit>({
      {"a number taken", QuotationLine(11), 'R', "", "", {QuotationLine(11)}},
      {"an unknown customer", QuotationLine(12, {{6, "C999"}}), 'D'},
      {"an unknown product", QuotationLine(13, {{32, "P999"}}), 'D'},
      {"an unknown employee", QuotationLine(91, {{17, "9999"}}), 'D'},
      {"an unknown department", QuotationLine(92, {{19, "999"}}), 'D'},
      {"an unknown warehouse", QuotationLine(93, {{41, "9999"}}), 'D'},
      {"a product not for sale", QuotationLine(14, {{32, "P006"}}), 'I', "",
       "UPDATE NSmsm SET NSmsmSyskbn = 2 WHERE NSmsmScd = 'P006'"},
      {"a line kind not the product's", QuotationLine(15, {{33, "1"}}), 'C'},
      {"a negative price of a stock product",
       QuotationLine(16, {{32, "P008"}, {46, "-400"}, {48, "-800"}}), 'C'},
      {"an amount against its quantity at price 0",
       QuotationLine(17, {{32, "P008"}, {46, "0"}, {44, "5"}, {48, "-100"}}), 'N'},
      {"an unknown tax code", QuotationLine(18, {{58, "99"}}), 'D'},
      {"an inquiry number that is no number", QuotationLine(30, {{16, "A-12"}}), 'F'},
      {"an expansion item on a product without them",
       QuotationLine(19, {{32, "P005"}, {33, "1"}, {64, "5"}}), 'C', "",
       "UPDATE NSmsm SET NSmsmMkbn = 1 WHERE NSmsmScd = 'P005'"},
      {"a contract kind of 3", QuotationLine(20, {{2, "3"}}), 0, invalid},
      {"a contract without its date", QuotationLine(21, {{2, "1"}}), 0, "値が使用されていません"},
      {"a contract dated before the quotation", QuotationLine(22, {{2, "1"}, {4, "20240514"}}), 0,
       "不正な日付が使用されています"},
      {"a subtotal mark of 3", QuotationLine(23, {{51, "3"}}), 0, invalid},
      {"a unit price against the cost price", QuotationLine(24, {{47, "-100"}}), 0, invalid},
      {"boxes without a count per box", QuotationLine(25, {{43, "3"}}), 0, invalid},
      {"a quantity against the boxes", QuotationLine(26, {{42, "6"}, {43, "1"}, {44, "-2"}}), 0,
       invalid},
      {"a discount of 1000", QuotationLine(27, {{33, "3"}, {44, "1000"}}), 0, invalid},
      {"a goods line without a warehouse", QuotationLine(28, {{41, ""}}), 0,
       "値が使用されていません"},
      {"an expansion item of 11 digits", QuotationLine(29, {{60, "12345678901"}}), 0,
       "整数部または小数部の桁数が不正です"},
  });
  // Counting after the whole table shows that no rejected line left a header behind: the one
  // estimate is slip 11, put in so that its number is taken.
  EXPECT_EQ(Count("NMith"), 1);
}

// The limit is on amount plus tax: 9,090,909,090 with a tax of 909,090,909 is 9,999,999,999 and is
// stored. Slip 42 adds a line of 1, which alone brings the total to 10,000,000,000 and past the
// limit.
TEST_F(QuotationImportTest, TheTotalsMayReachTheLimitAndNotPassIt) {
  const ItemValues limit = {{44, "10"}, {46, "909090909"}, {48, "9090909090"}};
  const ItemValues unit = {{44, "1"}, {46, "1"}, {48, "1"}};
  transfer::CHanyoMit slipType;
  const auto outcome = ImportLines(slipType, {QuotationLine(41, limit), QuotationLine(42, limit),
                                              QuotationLine(42, unit), QuotationLine(43)});
  // Slip 41 is registered when slip 42 starts (6); slip 42 is refused for its total when slip 43
  // starts (9). Slip 43 is still stored, so a refused slip does not stop the run.
  EXPECT_EQ(outcome.codes, (std::vector<int32_t>{1, 6, 1, 9}));
  // Both lines of slip 42 come back with T although each was accepted when it was read, because
  // the total is judged for the slip as a whole.
  EXPECT_EQ(outcome.log, transfer::WithCheckLetter(QuotationLine(42, limit), 0, 'T') + "\r\n" +
                             transfer::WithCheckLetter(QuotationLine(42, unit), 0, 'T') + "\r\n");
  EXPECT_EQ(StoredNumbers(), (std::vector<int32_t>{41, 43}));
  EXPECT_EQ(Value("SELECT NMithKingaku2 FROM NMith WHERE NMithDenno = 41").ToText(), "909090909");
}

TEST_F(QuotationImportTest, QuantitiesCountsAndTheHeaderTakeTheirColumnsTypes) {
  session().Execute("UPDATE NSmsm SET NSmsmSketa = 1 WHERE NSmsmScd = 'P004'");
  transfer::CHanyoMit slipType;
  const auto outcome = ImportLines(slipType, {QuotationLine(51, {{2, "1"},
                                                                 {4, "20240520"},
                                                                 {14, "田中様"},
                                                                 {16, "123"},
                                                                 {42, "6"},
                                                                 {43, "2"},
                                                                 {44, "12.5"},
                                                                 {48, "5000"},
                                                                 {72, "7"},
                                                                 {77, "1.5"}})});
  EXPECT_EQ(outcome.log, "");
  // No condition on the slip is needed, as slip 51 is the only estimate stored; line kind 0 leaves
  // out the tax line. 6 per box times 2 boxes is 12, and the 12.5 sent is stored all the same, so
  // the quantity is not recomputed from the boxes.
  EXPECT_EQ(Value("SELECT NMitdSuryo FROM NMitd WHERE NMitdMkbn = 0").ToText(), "12.5");
  EXPECT_EQ(Value("SELECT NMitdIri FROM NMitd WHERE NMitdMkbn = 0").ToI4(), 6);
  EXPECT_EQ(Value("SELECT NMitdHako FROM NMitd WHERE NMitdMkbn = 0").ToI4(), 2);
  EXPECT_EQ(Value("SELECT NMithKamoku FROM NMith").ToI4(), 1);
  EXPECT_EQ(Value("SELECT NMithYmd2 FROM NMith").ToI4(), 20240520);
  EXPECT_EQ(Value("SELECT NMithNo FROM NMith").ToI4(), 123);
  EXPECT_EQ(Value("SELECT NMithInt1 FROM NMith").ToI4(), 7);
  EXPECT_EQ(Value("SELECT NMithMoney1 FROM NMith").ToText(), "1.5");
  EXPECT_EQ(Value("SELECT NMitdEda FROM NMitd WHERE NMitdMkbn = 7").ToI4(), 2);
  EXPECT_EQ(nuvo_test::MoneyStoredAsReal(), "");
}

// The estimate slip table writes the lines and then fails: the estimate's header went in first.
class FailingLineWrites : public com::Object<FailingLineWrites, components::IRecordWriter> {
 public:
  explicit FailingLineWrites(components::RecordWriterPtr real) : real_(std::move(real)) {}
  // The real insert runs first, and its result is replaced with E_FAIL only for NMitd. The rows
  // are then already written when the caller hears of the failure, so the tables can be as before
  // only if the registration is undone as a whole.
  com::HRESULT InsertRecords(const std::string& context, int32_t table, ado::Recordset* rows,
                             int32_t mode, int32_t count, int32_t* ids) override {
    const com::HRESULT hr = real_->InsertRecords(context, table, rows, mode, count, ids);
    return table == database::kTableNMitd ? com::E_FAIL : hr;
  }
  com::HRESULT UpdateRecords(const std::string& context, int32_t table,
                             ado::Recordset* row) override {
    return real_->UpdateRecords(context, table, row);
  }
  com::HRESULT DeleteRecords(const std::string& context, int32_t table,
                             ado::Recordset* row) override {
    return real_->DeleteRecords(context, table, row);
  }

 private:
  components::RecordWriterPtr real_;
};

TEST_F(QuotationImportTest, ARegistrationThatFailsPartWayLeavesEveryTableAsItWas) {
  transfer::CHanyoMit first;
  ImportLines(first, {QuotationLine(61)});
  const int32_t lastId = Value("SELECT MAX(NMithID) FROM NMith").ToI4();
  components::RecordWriterPtr real;
  // The real component is fetched while its class id still leads to it; once the override stands,
  // the same call would give the failing writer.
  ASSERT_TRUE(
      com::SUCCEEDED(com::CreateInstance(components::kClsidEstimateSlipTableComponent, real)));
  {
    // The block bounds the override: it ends with the closing brace, so the later import of slip
    // 62 reaches the real component again. The snapshot is taken before the override and the
    // import, as the state to return to.
    nuvo_test::TableComparer comparer;
    const nuvo_test::TableSnapshot before = comparer.Snapshot();
    com::ClassOverride failing(
        components::kClsidEstimateSlipTableComponent, [&](const com::IID& iid, void** out) {
          return com::MakeObject<FailingLineWrites>(real)->QueryInterface(iid, out);
        });
    transfer::CHanyoMit slipType;
    const auto outcome = ImportLines(slipType, {QuotationLine(62), QuotationLine(62)});
    EXPECT_EQ(outcome.registered, 0);
    EXPECT_EQ(outcome.log, transfer::WithCheckLetter(QuotationLine(62), 0, 'F') + "\r\n" +
                               transfer::WithCheckLetter(QuotationLine(62), 0, 'F') + "\r\n");
    EXPECT_EQ(nuvo_test::TableChanges(before, comparer.Snapshot()), "");
  }
  // The number the failed estimate carried is still free. (Its row id is the database's: an
  // identity PostgreSQL handed out is not given back, SQLite's is.)
  transfer::CHanyoMit again;
  EXPECT_EQ(ImportLines(again, {QuotationLine(62)}).registered, 1);
  EXPECT_GT(Value("SELECT NMithID FROM NMith WHERE NMithDenno = 62").ToI4(), lastId);
}

}  // namespace

namespace {

TEST_F(QuotationImportTest, TheDataVersionDecidesTheTaxAndAKindFourLineTakesItsOwnColumns) {
  // The pen is a comment product (kind 4); the notebook is untaxed at the master but its line's
  // tax code still taxes it in data version 4.
  session().Execute("UPDATE NSmsm SET NSmsmMkbn = 4 WHERE NSmsmScd = 'P005'");
  session().Execute("UPDATE NSmsm SET NSmsmTax = 0 WHERE NSmsmScd = 'P006'");
  // Items 51 and 85 are the mark and the integer checked below (1 and 3). Warehouse, quantity,
  // price and amount are blank, which a line of kind 4 may have, while the rejection table refuses
  // a goods line without a warehouse.
  const ItemValues comment = {{1, "3"}, {32, "P005"}, {33, "4"}, {37, "ご挨拶"}, {41, ""},
                              {44, ""}, {46, ""},     {48, ""},  {51, "1"},      {85, "3"}};
  transfer::CHanyoMit slipType;
  const auto outcome =
      ImportLines(slipType, {QuotationLine(71, {{1, "3"}}), QuotationLine(71, comment)});
  EXPECT_EQ(outcome.log, "");
  EXPECT_EQ(outcome.registered, 1);
  transfer::CHanyoMit version4;
  EXPECT_EQ(ImportLines(version4, {QuotationLine(72, {{32, "P006"}, {41, "0001"}})}).log, "");
  // Ties each query to slip 71, as slip 72 has lines of its own in the table.
  const std::string of71 = "NMitdNMithID = (SELECT NMithID FROM NMith WHERE NMithDenno = 71)";
  EXPECT_EQ(Value("SELECT NMitdTaxCode FROM NMitd WHERE NMitdMkbn = 4 AND " + of71).ToText(), "00");
  EXPECT_EQ(Value("SELECT NMitdMark FROM NMitd WHERE NMitdMkbn = 4 AND " + of71).ToI4(), 1);
  EXPECT_EQ(Value("SELECT NMitdInt1 FROM NMitd WHERE NMitdMkbn = 4 AND " + of71).ToI4(), 3);
  EXPECT_EQ(Value("SELECT NMitdKingaku FROM NMitd WHERE NMitdMkbn = 4 AND " + of71).ToText(), "0");
  // Data version 3 derives the goods line's code from the rate of the period.
  EXPECT_NE(Value("SELECT NMitdTaxCode FROM NMitd WHERE NMitdMkbn = 0 AND " + of71).ToText(), "00");
  // 10 % of 800: for P006 the master's tax setting of 0 does not count here, the tax code of the
  // line does.
  EXPECT_EQ(Value("SELECT NMithKingaku2 FROM NMith WHERE NMithDenno = 72").ToText(), "80");
}

}  // namespace

namespace {

TEST_F(QuotationImportTest, TheEstimateReaderRefusesAnEstimateItCannotStoreAndStoresNothing) {
  transfer::CHanyoMit slipType;
  ImportLines(slipType, {QuotationLine(81)});
  com::ComPtr<components::IEstimateReader> reader;
  ASSERT_TRUE(com::SUCCEEDED(com::CreateInstance(components::kClsidEstimateReader, reader)));
  // The stored estimate's own rows, sent again under its number, under another kind, without
  // lines.
  com::Variant rights, status, header, lines;
  const int32_t id = Value("SELECT NMithID FROM NMith WHERE NMithDenno = 81").ToI4();
  // Reads the stored rows back so that the refused calls send data known to be storable; each row
  // of the table then varies the kind or the lines.
  ASSERT_TRUE(com::SUCCEEDED(reader->GetEstimate(id, 90, &rights, &status, &header, &lines)));
  const ado::RecordsetPtr head = ado::Recordset::FromVariant(header);
  const ado::RecordsetPtr details = ado::Recordset::FromVariant(lines);
  ado::RecordsetPtr none;
  // Has the columns of NMitd and no rows, so the refusal is for the absent lines and not for the
  // layout.
  ASSERT_TRUE(com::SUCCEEDED(nuvschema::MakeEmptyRecordset("NMitd", none)));
  struct Row {
    std::string what;
    int16_t kind;
    ado::Recordset* lines;
    com::HRESULT refusal;
  };
  // A taken number is refused as the table's unique index refuses it.
  const std::vector<Row> rows = {{"a number taken", 90, details.get(), database::DB_E_DUPLICATE},
                                 {"another kind", 91, details.get(), com::E_INVALIDARG},
                                 {"no lines", 90, none.get(), com::E_INVALIDARG}};
  nuvo_test::TableComparer comparer;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    com::IDispatch* answer = nullptr;
    // Run reports both the result of the call and what changed in the tables; a row passes only
    // with the expected refusal, no changes and no answer handed out.
    const nuvo_test::CallOutcome outcome = comparer.Run([&] {
      return reader->InsertQuotation(row.kind, head.get(), row.lines, 0, "JX500", 999, "", &answer);
    });
    EXPECT_EQ(outcome.hr, row.refusal);
    EXPECT_EQ(outcome.changes, "");
    EXPECT_EQ(answer, nullptr);
  }
  com::Variant taken, free;
  // The answer is 1 for a taken number and 0 for a free one; 81 is the stored estimate, and 82 was
  // not imported.
  ASSERT_TRUE(com::SUCCEEDED(reader->CheckQuotationNumber(90, 81, &taken)));
  ASSERT_TRUE(com::SUCCEEDED(reader->CheckQuotationNumber(90, 82, &free)));
  EXPECT_EQ(taken.ToI4(), 1);
  EXPECT_EQ(free.ToI4(), 0);
}

}  // namespace
