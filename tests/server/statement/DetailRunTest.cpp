// The detail run (CreateNSstDitl, GetNextNSstDitl, EndOfData) and the party-by-party run (the Ex
// methods) over the fixture month and two more slips on a real database: every line of every
// statement as literal rows, the blocks the lines are handed out in, the Ex run's statement rows
// and lines beside the summary and the detail run, and the slip-row form.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "FixtureMonth.h"
#include "platform/rs/CWrapRs.h"

namespace statement_test {
namespace {

using nuvnsstmaking::VariantBool;

// One line as the cases state it: its statement's party, kind, text and three amounts ("" for
// NULL).
struct DetailRunShown {
  int32_t party;
  int no;
  std::string mei;
  std::string amount1;
  std::string amount2;
  std::string amount3;
  bool operator==(const DetailRunShown&) const = default;
};

std::ostream& operator<<(std::ostream& os, const DetailRunShown& s) {
  return os << "{" << s.party << ", " << s.no << ", \"" << s.mei << "\", \"" << s.amount1
            << "\", \"" << s.amount2 << "\", \"" << s.amount3 << "\"}";
}

using DetailRunLines = std::vector<DetailRunShown>;

DetailRunShown ShownLine(const ado::Recordset& row) {
  return {row.GetValue("NSstNMstOcdOldID").ToI4(), row.GetValue("NSstNo").ToI4(),
          TextOf(row.GetValue("NSstMei")),         TextOf(row.GetValue("NSstKingaku1")),
          TextOf(row.GetValue("NSstKingaku2")),    TextOf(row.GetValue("NSstKingaku3"))};
}

// The lines of a block; each block's NSstEda goes on from `eda` (checked), which is moved on.
DetailRunLines TakeLines(ado::Recordset& rows, int32_t& eda) {
  DetailRunLines shown;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    EXPECT_EQ(rows.GetValue("NSstEda"), Variant(++eda));
    shown.push_back(ShownLine(rows));
  }
  return shown;
}

// The slips the detail lines show beyond the fixture month: a bill received for member C102 with
// its due date and the other ways it was settled (a line of kind 6 takes the next 10, a line of
// kind 10 the next 11), with a memo; a sale with a memo to be delivered to C401's address.
void InsertDetailSlips() {
  InsertSlip({30,
              60,
              102,
              20240422,
              0,
              "3850",
              "0",
              "0",
              {Receipt(3, "3000", 20240731), Receipt(6, "500"), Receipt(10, "200"),
               Receipt(10, "50"), Receipt(11, "100")},
              0,
              1,
              0,
              1,
              false,
              "手形受取"});
  InsertSlip({31,
              50,
              101,
              20240412,
              20240412,
              "2000",
              "200",
              "0",
              {Goods("0.10", "14", "2000"), TaxLine("0.10", "14", "200", "0")},
              0,
              1,
              0,
              1,
              false,
              "4月分特注",
              401});
}

// The line form with receipts, slip totals and memos, receipt memos and destinations.
Condition PrintedLines() {
  Condition c;
  c.out = 0;
  c.inji3 = 1;
  c.extra = {{"SH_Inji1", Variant(int16_t{1})},
             {"SH_Inji2", Variant(int16_t{1})},
             {"SH_Inji4", Variant(int16_t{1})},
             {"SH_Inji8", Variant(int16_t{1})}};
  return c;
}

// Every line of the billing run in the line form (SH_Yosi 0, SH_Out 0).
const DetailRunLines& BillingLines() {
  static const DetailRunLines lines = {
      // C101's own slips: a heading (C101 bills C102 too), five sales with their totals, the
      // receipts, the subtotal.
      {101, 0, "■", "", "", ""},
      {101, 4, "", "", "", "800"},
      {101, 12, "   ", "", "", "800"},
      {101, 4, "", "", "", "10000"},
      {101, 12, "   ", "", "", "10000"},
      {101, 4, "", "", "", "5000"},
      {101, 12, "   ", "", "", "5000"},
      {101, 4, "", "", "", "2000"},
      {101, 12, "  4月分特注", "", "", "2000"},
      {101, 14, "直送先：福岡マート ", "", "", ""},
      {101, 4, "", "", "", "1000"},
      {101, 12, "   ", "", "", "1000"},
      {101, 1, "［入金（現　金）］", "", "", "5000"},
      {101, 1, "［入金（振　込）］", "", "", "1000"},
      {101, 1, "［入金（値　引）］", "", "", "300"},
      {101, 1, "［入金（その他）］", "", "", "100"},
      {101, 1, "［入金（手数料）］", "", "", "200"},
      {101, 15, "【小　　　　計】", "", "", "18800"},
      // C102's: a sale at 10 % and without tax, the bill with its due date, the others merged
      // (500 + 200, then 50 + 100), the receipt's memo, the subtotal.
      {101, 0, "■", "", "", ""},
      {101, 4, "", "", "", "2000"},
      {101, 6, "", "", "", "300"},
      {101, 12, "   ", "", "", "2300"},
      {101, 1, "［入金（手　形）］期日:24/ 7/31", "", "", "3000"},
      {101, 1, "［入金（その他）］", "", "", "700"},
      {101, 1, "［入金（その他）］", "", "", "150"},
      {101, 2, "  手形受取", "", "", ""},
      {101, 15, "【小　　　　計】", "", "", "2300"},
      // The totals by rate in the rate slots' order (10 % before the reduced 8 %), the tax
      // rounded up by the party's rule.
      {101, 16, "【税別御買上計】 10%課税", "", "", "15800"},
      {101, 16, "  消費税等 10%", "", "", "1581"},
      {101, 16, "【税別御買上計】  8%※課税", "", "", "5000"},
      {101, 16, "  消費税等  8%※", "", "", "401"},
      {101, 16, "【無税御買上計】", "", "", "300"},
      {101, 16, "【合　　　　計】", "", "", "23082"},
      // C201 (tax method 4): a slip with tax included, two receipts, the total with its
      // included tax. C401 has no slip: no line.
      {201, 5, "", "", "", "2200"},
      {201, 12, "   ", "", "", "2200"},
      {201, 1, "［入金（振　込）］", "", "", "500"},
      {201, 1, "［入金（その他）］", "", "", "100"},
      {201, 16, "【合　　　　計】", "", "", "2200"},
      {201, 17, "（内消費税等）", "", "", "200"},
  };
  return lines;
}

class DetailRun : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    if (HasFatalFailure())
      return;
    InsertFixtureMonth();
    InsertDetailSlips();
  }

  // A detail run on `making`: its summary and its lines; *ret CreateNSstDitl's answer.
  static void CreateRun(nuvnsstmaking::INUVONSstMaking& making, int16_t kind,
                        const Condition& condition, int32_t* ret = nullptr) {
    const ado::RecordsetPtr record = condition.Record();
    ado::RecordsetPtr summary;
    ASSERT_EQ(making.GetNSstMirror(kind, record.get(), &summary), com::S_OK) << LastError();
    int32_t created = 0;
    ASSERT_EQ(making.CreateNSstDitl(kind, 0, record.get(), &created), com::S_OK) << LastError();
    if (ret != nullptr)
      *ret = created;
  }

  // Every line of the detail run, in blocks of `count`.
  static DetailRunLines DetailLines(int16_t kind, const Condition& condition, int32_t count = -1) {
    auto making = Making();
    CreateRun(*making, kind, condition);
    DetailRunLines lines;
    int32_t eda = 0;
    for (;;) {
      ado::RecordsetPtr block;
      EXPECT_EQ(making->GetNextNSstDitl(count, &block), com::S_OK) << LastError();
      if (!block)
        break;
      EXPECT_LE(block->RecordCount(), count < 0 ? 1000 : count);
      const DetailRunLines taken = TakeLines(*block, eda);
      lines.insert(lines.end(), taken.begin(), taken.end());
    }
    VariantBool end = 0;
    EXPECT_EQ(making->get_EndOfData(&end), com::S_OK);
    EXPECT_EQ(end, com::VARIANT_TRUE);
    return lines;
  }
};

TEST_F(DetailRun, EveryLineOfTheBillingRun) {
  EXPECT_EQ(DetailLines(2, PrintedLines()), BillingLines());
}

// The headings name the customer whose slips follow; the lines of C102's slips carry it as the
// slip's party; a bill's line carries its due date.
TEST_F(DetailRun, LinesCarryTheirCustomerAndDueDate) {
  auto making = Making();
  CreateRun(*making, 2, PrintedLines());
  ado::RecordsetPtr rows;
  ASSERT_EQ(making->GetNextNSstDitl(-1, &rows), com::S_OK);
  std::vector<std::string> headings;
  int32_t due = 0;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    if (rows->GetValue("NSstNo").ToI4() == 0) {
      headings.push_back(rows->GetValue("NSstNMstCode").ToText() + " " +
                         rows->GetValue("NSstMei1").ToText() + " " +
                         rows->GetValue("NSstNMstOldID").ToText());
    }
    if (TextOf(rows->GetValue("NSstMei")).find("手　形") != std::string::npos) {
      due = rows->GetValue("NSstTegata").ToI4();
      EXPECT_EQ(rows->GetValue("NSstNMstOldID"), Variant(int32_t{102}));
      EXPECT_EQ(rows->GetValue("NSstSeibi"), Variant(int32_t{20240422}));
    }
  }
  EXPECT_EQ(headings, (std::vector<std::string>{"C101 東京商店 101", "C102 東京商店 支店 102"}));
  EXPECT_EQ(due, 20240731);
}

TEST_F(DetailRun, PaymentAndSlipFormRuns) {
  Condition payment;
  payment.inji3 = 1;
  Condition slips;
  slips.paper = 1;
  slips.inji3 = 1;
  struct Case {
    const char* name;
    int16_t kind;
    Condition condition;
    DetailRunLines lines;
  };
  const Case cases[] = {
      {"payment statements of S501 and its member S502",
       0,
       payment,
       {{501, 0, "■", "", "", ""},
        {501, 4, "", "", "", "3000"},
        {501, 1, "［支払（現　金）］", "", "", "2000"},
        {501, 1, "［支払（その他）］", "", "", "50"},
        {501, 20, "", "", "", ""},
        {501, 15, "【小　　　　計】", "", "", "3000"},
        {501, 0, "■", "", "", ""},
        {501, 4, "", "", "", "1000"},
        {501, 20, "", "", "", ""},
        {501, 15, "【小　　　　計】", "", "", "1000"},
        {501, 19, "", "", "", ""},
        {501, 16, "【税別仕入　計】  8%課税", "", "", "3000"},
        {501, 16, "  消費税等  8%", "", "", "241"},
        {501, 16, "【税別仕入　計】 10%課税", "", "", "1000"},
        {501, 16, "  消費税等 10%", "", "", "100"},
        {501, 19, "", "", "", ""},
        {501, 16, "【合　　　　計】", "", "", "4341"}}},
      {"one line a slip, the short receipt texts",
       2,
       slips,
       {{101, 0, "■", "", "", ""},
        {101, 3, "", "800", "0", ""},
        {101, 3, "", "10000", "0", ""},
        {101, 3, "", "5000", "0", ""},
        {101, 3, "4月分特注", "2000", "0", ""},
        {101, 3, "", "1000", "0", ""},
        {101, 1, "［現　金］", "", "", "5000"},
        {101, 1, "［振　込］", "", "", "1000"},
        {101, 1, "［値　引］", "", "", "300"},
        {101, 1, "［その他］", "", "", "100"},
        {101, 1, "［手数料］", "", "", "200"},
        {101, 20, "", "", "", ""},
        {101, 15, "【小　　　　計】", "", "", "18800"},
        {101, 0, "■", "", "", ""},
        {101, 3, "", "2300", "0", ""},
        {101, 1, "［手　形］", "", "", "3000"},
        {101, 1, "［その他］", "", "", "700"},
        {101, 1, "［その他］", "", "", "150"},
        {101, 20, "", "", "", ""},
        {101, 15, "【小　　　　計】", "", "", "2300"},
        {101, 19, "", "", "", ""},
        {101, 16, "【税別御買上計】 10%課税", "", "", "15800"},
        {101, 16, "  消費税等 10%", "", "", "1581"},
        {101, 16, "【税別御買上計】  8%※課税", "", "", "5000"},
        {101, 16, "  消費税等  8%※", "", "", "401"},
        {101, 16, "【無税御買上計】", "", "", "300"},
        {101, 19, "", "", "", ""},
        {101, 16, "【合　　　　計】", "", "", "23082"},
        {201, 3, "", "2200", "0", ""},
        {201, 1, "［振　込］", "", "", "500"},
        {201, 1, "［その他］", "", "", "100"},
        {201, 19, "", "", "", ""},
        {201, 16, "【合　　　　計】", "", "", "2200"},
        {201, 17, "（内消費税等）", "", "", "200"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DetailLines(c.kind, c.condition), c.lines);
  }
}

TEST_F(DetailRun, BlocksOfAnySizeHandOutTheSameLines) {
  for (const int32_t count : {1, 7, 100}) {
    SCOPED_TRACE(count);
    EXPECT_EQ(DetailLines(2, PrintedLines(), count), BillingLines());
  }
  auto making = Making();
  CreateRun(*making, 2, PrintedLines());
  // A block of none moves nothing; after the last block none comes, and the run is at its end.
  ado::RecordsetPtr block;
  ASSERT_EQ(making->GetNextNSstDitl(0, &block), com::S_OK);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->RecordCount(), 0);
  ASSERT_EQ(making->GetNextNSstDitl(-1, &block), com::S_OK);
  EXPECT_EQ(block->RecordCount(), static_cast<int32_t>(BillingLines().size()));
  ASSERT_EQ(making->GetNextNSstDitl(5, &block), com::S_OK);
  EXPECT_FALSE(block);
  VariantBool end = 0;
  ASSERT_EQ(making->get_EndOfData(&end), com::S_OK);
  EXPECT_EQ(end, com::VARIANT_TRUE);
  // A second run on the object numbers its lines from 1 again.
  int32_t ret = 0;
  CreateRun(*making, 2, PrintedLines(), &ret);
  EXPECT_EQ(ret, 1);
  ASSERT_EQ(making->GetNextNSstDitl(1, &block), com::S_OK);
  block->MoveFirst();
  EXPECT_EQ(block->GetValue("NSstEda"), Variant(int32_t{1}));
}

TEST_F(DetailRun, ARunWithoutLinesHasAnEmptyCursor) {
  auto making = Making();
  Condition quiet;
  quiet.billingParty = 401;  // a balance and no slip
  int32_t ret = 7;
  CreateRun(*making, 2, quiet, &ret);
  EXPECT_EQ(ret, 0);
  VariantBool end = 0;
  ASSERT_EQ(making->get_EndOfData(&end), com::S_OK);
  EXPECT_EQ(end, com::VARIANT_TRUE);
  ado::RecordsetPtr block;
  EXPECT_EQ(making->GetNextNSstDitl(10, &block), nuvnsstmaking::NSST_E_NO_DATA);
  EXPECT_FALSE(block);
}

// ---- The Ex methods
// ------------------------------------------------------------------------------

// One call's statement rows and lines.
struct ExBlock {
  std::vector<std::string> codes;  // "<party old id>: <NSstZan>"
  DetailRunLines lines;
};

class ExRun : public DetailRun {
 protected:
  // Every block of an Ex run of `kind` in calls of `count` parties.
  static std::vector<ExBlock> Blocks(int16_t kind, const Condition& condition, int32_t count,
                                     ado::RecordsetPtr* lastStatements = nullptr) {
    auto making = Making();
    const ado::RecordsetPtr record = condition.Record();
    EXPECT_EQ(making->CreateNSstDitlEx(kind, 0, record.get()), com::S_OK) << LastError();
    std::vector<ExBlock> blocks;
    int32_t eda = 0;
    for (VariantBool end = 0; end == 0;) {
      Variant statements, lines;
      EXPECT_EQ(making->GetNextNSstDitlEx(count, &statements, &lines), com::S_OK) << LastError();
      nuvrs::CWrapRs rows(statements);
      ExBlock block;
      for (rows.first(); !rows.is_eof(); rows.next()) {
        block.codes.push_back(rows.get_value("NSstNMstOcdOldID").ToText() + ": " +
                              rows.get_value("NSstZan").ToText());
      }
      if (lastStatements != nullptr)
        *lastStatements = rows.recordset();
      block.lines = TakeLines(*nuvrs::CWrapRs(lines).get(), eda);
      blocks.push_back(block);
      EXPECT_EQ(making->get_EndOfDataEx(&end), com::S_OK);
    }
    return blocks;
  }
};

// The Ex run hands out the statements the summary shows, party by party, and the detail run's
// lines; a party without slips gets one line of kind 99.
TEST_F(ExRun, GivesTheSummaryAndTheLinesPartyByParty) {
  DetailRunLines expected = BillingLines();
  expected.push_back({401, 99, "", "", "", ""});
  for (const int32_t count : {1, 7, 100}) {
    SCOPED_TRACE(count);
    const std::vector<ExBlock> blocks = Blocks(2, PrintedLines(), count);
    std::vector<std::string> codes;
    DetailRunLines lines;
    for (const ExBlock& b : blocks) {
      EXPECT_LE(b.codes.size(), static_cast<size_t>(count));
      codes.insert(codes.end(), b.codes.begin(), b.codes.end());
      lines.insert(lines.end(), b.lines.begin(), b.lines.end());
    }
    // C101: carry-in 11,620 less receipts 10,450 plus sales 23,082.
    EXPECT_EQ(codes, (std::vector<std::string>{"101: 24252", "201: 4600", "401: 700"}));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(blocks.size(), count == 1 ? 3u : 1u);
  }
}

// The statement row keeps the rate groups in the order they were computed, while the totals
// lines use the rate slots' order; SH_Keitai 3 makes every party one line of kind 99 with the
// receipts whole.
TEST_F(ExRun, StatementRowsAndTheProvisionalForm) {
  ado::RecordsetPtr statements;
  Condition one = PrintedLines();
  one.billingParty = 101;
  Blocks(2, one, 5, &statements);
  ASSERT_TRUE(statements);
  statements->MoveFirst();
  std::vector<std::string> rates;
  for (int n = 1; n <= 4; ++n) {
    const std::string i = std::to_string(n);
    rates.push_back(statements->GetValue("NSstTaxRate" + i).ToText() + "/" +
                    statements->GetValue("NSstTaxCodeKbnRight" + i).ToText() + "/" +
                    statements->GetValue("NSstRateZei" + i).ToText());
  }
  EXPECT_EQ(rates, (std::vector<std::string>{"0/0/0", "0.08/5/400", "0.1/4/1580", "0//0"}));
  EXPECT_EQ(statements->GetValue("NSstZei").cy(), Cy("1982"));
  EXPECT_EQ(statements->GetValue("NSstNyu").cy(), Cy("10450"));

  // With SH_Out 1 the receipts leave the discounts out, but not on the provisional form.
  for (const int16_t keitai : {0, 3}) {
    SCOPED_TRACE(keitai);
    Condition form;
    form.keitai = keitai;
    const std::vector<ExBlock> blocks = Blocks(2, form, 100, &statements);
    ASSERT_EQ(blocks.size(), 1u);
    statements->MoveFirst();
    EXPECT_EQ(statements->GetValue("NSstNyu").cy(), Cy(keitai == 3 ? "10450" : "9000"));
    EXPECT_EQ(statements->GetValue("NSstNebiki").cy(), Cy("1450"));
    if (keitai == 3) {
      EXPECT_EQ(blocks[0].lines, (DetailRunLines{{101, 99, "", "", "", ""},
                                                 {201, 99, "", "", "", ""},
                                                 {401, 99, "", "", "", ""}}));
    }
  }
}

// The slip-row form hands out, party after party, the slip rows and a row of kind 99 for each
// line of the per-rate summary; a party without slips is one row of MasterID 0.
TEST_F(ExRun, SlipRowFormDeliversEveryPartysRowsInOrder) {
  Condition rows;
  rows.out = 15;
  rows.inji3 = 1;
  auto making = Making();
  const ado::RecordsetPtr record = rows.Record();
  ASSERT_EQ(making->CreateNSstDitlEx(2, 0, record.get()), com::S_OK) << LastError();
  Variant statements, slipRows;
  ASSERT_EQ(making->GetNextNSstDitlEx(100, &statements, &slipRows), com::S_OK) << LastError();
  nuvrs::CWrapRs delivered(slipRows);
  std::vector<std::string> seen;
  for (delivered.first(); !delivered.is_eof(); delivered.next()) {
    seen.push_back(
        TextOf(delivered.get_value("MasterID")) + " " + TextOf(delivered.get_value("NDfKey2")) +
        " " + TextOf(delivered.get_value("NDfhID")) + " " +
        TextOf(delivered.get_value("NDfKingaku")) + " " + TextOf(delivered.get_value("NDfMei")));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"101 50 6 800 ",
                                            "101 50 6 0 ",
                                            "101 50 1 10000 ",
                                            "101 50 1 0 ",
                                            "101 50 2 5000 ",
                                            "101 50 2 0 ",
                                            "101 50 31 2000 ",
                                            "101 50 31 0 ",
                                            "101 50 4 1000 ",
                                            "101 50 4 0 ",
                                            "101 60 9 5000 ",
                                            "101 60 9 1000 ",
                                            "101 60 9 300 ",
                                            "101 60 9 100 ",
                                            "101 60 9 200 ",
                                            "102 50 3 2000 ",
                                            "102 50 3 300 ",
                                            "102 50 3 0 ",
                                            "102 60 30 3000 ",
                                            "102 60 30 500 ",
                                            "102 60 30 200 ",
                                            "102 60 30 50 ",
                                            "102 60 30 100 ",
                                            "101 99   ",
                                            "101 99   税率       課税対象額         消費税",
                                            "101 99   10.0          \\15,800         \\1,581",
                                            "101 99   8.0※          \\5,000           \\401",
                                            "201 50 12 2200 ",
                                            "201 50 12 0 ",
                                            "201 60 13 500 ",
                                            "201 60 13 100 ",
                                            "201 99   ",
                                            "201 99   税率       課税対象額         消費税",
                                            "201 99   10.0           \\1,800           \\200",
                                            "0    "}));
  EXPECT_EQ(nuvrs::CWrapRs(statements).cnt(), 3);
}

}  // namespace
}  // namespace statement_test
