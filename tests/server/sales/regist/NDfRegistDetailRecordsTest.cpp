// The line records of a slip and the included-tax lines of a sales slip, on a site whose customer
// 1001 and supplier 2001 have their tax method and fraction setting changed per case; the
// customer's settings reach the included-tax step through the sales slip reader.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/schema/RecordRows.h"
#include "server/framework/StepFailure.h"
#include "server/sales/regist/NDfRegistDetailRecords.h"

namespace {

using ndfregist_test::Column;
using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;
using com::Currency;

using ndfregist_test::kSlipDate;

// Drives the steps that turn a slip's header and lines into its stored line records, mostly from
// tables of cases. A case gives settings, header columns and lines as plain values; the fixture
// puts the settings into the database and the rest into recordsets, runs a step inside a business
// call and compares what comes back. The header goes in as well as out, since the included-tax
// step leaves its total there, so header and lines are built anew for a run. Settings persist from
// case to case within a test, so a test that varies them sets them before it calls the step.
struct DetailLine {
  int16_t lineKind = 0;  // NDfMkbn
  int16_t included = 0;  // NDfKomi
  double rate = 0.10;
  const char* code = "14";
  double amount = 0;    // NDfKingaku
  double inside = 0;    // NDfUchizei
  double outside = 0;   // NDfSotozei
  double fraction = 0;  // NDfHasu
  int32_t product = 0;
  int32_t orderLine = 0;  // NDfNJucdID
  int16_t taken = 0;      // NDfSiji
  int16_t lineClass = 0;  // NDfKu
  int32_t account = 0;
};

// The site and the builders the tests share. Header and Lines make the input recordsets, Settings
// changes the site between cases, and InCall supplies the business call around a step.
class DetailRecords : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    // One row carries both rates, 10 % and the reduced 8 %, valid from 2019-10-01 with an open
    // end, so the slip date of 2024-05-10 falls inside it.
    Insert("NTaxRate", {{"NTaxRateKbn", I2(3)},
                        {"NTaxRateRate", Cy(0.10)},
                        {"NTaxRateStartDate", I4(20191001)},
                        {"NTaxRateEndDate", I4(99991231)},
                        {"NTaxRateReducedTaxFlg", I2(1)},
                        {"NTaxRateReducedTaxRate", Cy(0.08)}});
    // SetUp adds a row for code "14" only. The 8 % lines of the cases carry "15", which gets no
    // row here.
    Insert("TaxRate", {{"TaxRateCode", com::Variant("14")},
                       {"TaxRateRate", Cy(0.10)},
                       {"TaxRateCodeKbn", I2(2)},
                       {"TaxRateStartDate", I4(20191001)},
                       {"TaxRateEndDate", I4(99991231)}});
    // The customer as the sales slip reader answers it: its classifications and its person in
    // charge (employee 1, in a department) valid at the slip date.
    Insert("NTmsm", {{"NTmsmID", I4(1)},
                     {"NTmsmOldID", I4(1001)},
                     {"NTmsmOcdOldID", I4(1001)},
                     {"NTmsmTax", I2(1)},
                     {"NTmsmHasu", I2(0)},
                     {"NTmsmRealStartDate", I4(20200101)},
                     {"NTmsmRealEndDate", I4(99991231)},
                     {"NTmsmKbnRealStartDate1", I4(20200101)},
                     {"NTmsmKbnRealEndDate1", I4(99991231)},
                     {"NTmsmKbnRealStartDate2", I4(20200101)},
                     {"NTmsmKbnRealEndDate2", I4(99991231)},
                     {"NTmsmKbnRealStartDate3", I4(20200101)},
                     {"NTmsmKbnRealEndDate3", I4(99991231)},
                     {"NTmsmEmployeeOldID", I4(1)},
                     {"NTmsmEmpRealStartDate", I4(20200101)},
                     {"NTmsmEmpRealEndDate", I4(99991231)}});
    Insert("Employee", {{"EmployeeID", I4(1)},
                        {"EmployeeOldID", I4(1)},
                        {"EmployeeRealStartDate", I4(20200101)},
                        {"EmployeeRealEndDate", I4(99991231)},
                        {"EmployeeSoshikiRealStartDate", I4(20200101)},
                        {"EmployeeSoshikiRealEndDate", I4(99991231)}});
    // Supplier 2001 has fraction setting 1 where customer 1001 starts with 0. The settlement test
    // relies on this difference: the same 1,105 gives 100 for the customer and 101 for the
    // supplier.
    Insert("NRmsm", {{"NRmsmID", I4(1)},
                     {"NRmsmOldID", I4(2001)},
                     {"NRmsmOcdOldID", I4(2001)},
                     {"NRmsmHasu", I2(1)},
                     {"NRmsmRealStartDate", I4(20200101)},
                     {"NRmsmRealEndDate", I4(99991231)}});
    // Settings only updates, so the company row has to exist before a test calls it. The sales tax
    // rule it changes is not among the columns inserted here.
    InsertCompany();
    services_ = Services();
  }

  // Neither UPDATE has a WHERE clause: they change every row of their table, which is enough while
  // SetUp stores one company and one customer. A second customer in SetUp would get the same
  // settings.
  static void Settings(int16_t companyRule, int16_t customerMethod, int16_t customerFraction) {
    session().Execute("UPDATE CompLast SET CompLastUriageUchizeiTax = " +
                      std::to_string(companyRule));
    session().Execute("UPDATE NTmsm SET NTmsmTax = " + std::to_string(customerMethod) +
                      ", NTmsmHasu = " + std::to_string(customerFraction));
  }

  // A header recordset holding one new slip dated kSlipDate. Columns in `more` replace the default
  // of the same name or are added, so a case names just what differs, such as NDfhOldID 5 for a
  // new version.
  static ado::RecordsetPtr Header(int16_t kind, std::vector<Column> more = {}) {
    // Kind 20 points at supplier 2001 and every other kind at customer 1001; this choice decides
    // whose fraction setting a settlement slip meets.
    std::vector<Column> columns = {
        {"NDfhDkbn", I2(kind)},      {"NDfhDenku", I2(0)},
        {"NDfhTax", I2(1)},          {"NDfhOldID", I4(0)},
        {"NDfhYmd1", I4(kSlipDate)}, {"NDfhLink1OldID", I4(kind == 20 ? 2001 : 1001)},
        {"NDfhNJuchID", I4(0)},      {"NDfhConditionClass", I2(1)},
        {"NDfhKingaku3", Cy(0)},     {"NDfhProgramClass", com::Variant("J6360")},
        {"NDfhVendorType", I2(0)}};
    Merge(columns, std::move(more));
    ado::RecordsetPtr header;
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return without a value and
    // so do not compile in a function that returns one.
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    for (const Column& column : columns)
      header->SetValue(column.first, column.second);
    header->Update();
    return header;
  }
  // Writes the rows in the order of the vector, which the numbering and first-line cases depend
  // on. An empty vector gives a recordset without rows, the input of the "no lines" refusal.
  static ado::RecordsetPtr Lines(int16_t kind, const std::vector<DetailLine>& lines) {
    ado::RecordsetPtr rows;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NDfID", rows), com::S_OK);
    for (const DetailLine& line : lines) {
      rows->AddNew();
      rows->SetValue("NDfDkbn", I2(kind));
      rows->SetValue("NDfMkbn", I2(line.lineKind));
      rows->SetValue("NDfKomi", I2(line.included));
      rows->SetValue("NDfTaxRate", Cy(line.rate));
      rows->SetValue("NDfTaxCode", com::Variant(line.code));
      rows->SetValue("NDfKingaku", Cy(line.amount));
      rows->SetValue("NDfUchizei", Cy(line.inside));
      rows->SetValue("NDfSotozei", Cy(line.outside));
      rows->SetValue("NDfHasu", Cy(line.fraction));
      // Gross profit and NDfNSykdID are zero on every line, as no case varies them.
      rows->SetValue("NDfArari", Cy(0));
      rows->SetValue("NDfNSmsmOldID", I4(line.product));
      rows->SetValue("NDfNJucdID", I4(line.orderLine));
      rows->SetValue("NDfNSykdID", I4(0));
      rows->SetValue("NDfSiji", I2(line.taken));
      rows->SetValue("NDfKu", I2(line.lineClass));
      rows->SetValue("NDfAccountOldID", I4(line.account));
      rows->Update();
    }
    return rows;
  }

  // Runs `step` in a business call that commits.
  template <class Step>
  void InCall(Step step) {
    // The scope is declared after the caller it refers to, so it is destroyed first. If the step
    // throws, Close is not reached; a test that expects a refusal therefore opens its own scope.
    complus::ObjectContext caller;
    complus::CallScope scope(caller);
    step();
    EXPECT_EQ(scope.Close(), com::S_OK);
  }

  // Made at the end of SetUp. GoogleTest builds a new fixture for each test, so the object serves
  // all cases of one test but is not carried into the next.
  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

// ---- Included-tax lines ----------------------------------------------------------------------

struct AddedLine {
  double rate;
  // The booked tax, in NDfUchizei. For 1,000 at 10 % the exact tax is 1000 × 0.10 / 1.10 =
  // 90.9091, and rounding up books 91.
  double tax;
  // Compared with NDfHasu, to four decimals. Where method 3 books 100 of 100.4 it is 0.4; where
  // 90.9091 is rounded up to 91 it is -0.0909.
  double remainder;
  // The booked tax less the sum of the tax on the group's lines: lines of 40 and 39 against a
  // booked 80 give 1, and a line of 100.4 against 100 gives -0.4.
  double difference;  // NDfBaitan
  // Product of the line that represents the group. On equal amounts the first line wins: of two
  // lines of 540, product 1 is expected.
  int32_t product;
};

// Checks three outputs of the step together: its return value, the total it writes into the header
// and the lines it adds. Lines are grouped by tax rate, and a group yields one added line.
TEST_F(DetailRecords, IncludedTaxLinesPerMethodAndFraction) {
  struct Case {
    const char* name;
    // Company rule and customer settings go to the database through Settings; the last two are
    // header columns. They can disagree, and the step has to settle on one method: rule 0 with
    // customer method 2 works as method 3, although the header says 1.
    int16_t companyRule, customerMethod, customerFraction, headerMethod, slipClass;
    // Passed as an argument. "J7420" is the program for which a client's own included-tax line
    // survives.
    const char* program;
    std::vector<DetailLine> lines;
    // The net change in the number of lines, not the number added: one line added and one client
    // line dropped give 0, while two added lines give 2.
    int32_t result;
    // Covers all included-tax lines that remain, a kept client line too: 7 kept plus 100 added
    // make 107.
    double total;  // NDfhKingaku3
    // In the order in which the rates first appear among the lines; the comparison below walks
    // both in step.
    std::vector<AddedLine> added;
  };
  // Designated initializers must follow the order in which DetailLine declares its fields, so
  // `.rate` comes before `.code` and `.product` before `.orderLine`. In the two-line groups at 10
  // % the tax comes from the summed amount: 550 + 1100 = 1650 contains 150. In the last case the
  // line of 1,100 is left out of the sum, which gives 50, yet its product 1 is still the one
  // expected.
  const Case cases[] = {
      {"customer without tax",
       0,
       0,
       0,
       1,
       0,
       "J6360",
       {{.included = 1, .amount = 1100, .inside = 100, .product = 1}},
       0,
       0,
       {}},
      {"company rule 0 and customer method 2 make method 3",
       0,
       2,
       0,
       1,
       0,
       "J6360",
       {{.included = 1, .amount = 1104, .inside = 100.4, .product = 1}},
       1,
       100,
       {{0.10, 100, 0.4, -0.4, 1}}},
      {"method 1: the group's included tax, once",
       1,
       1,
       0,
       1,
       0,
       "J6360",
       {{.included = 1, .rate = 0.08, .code = "15", .amount = 540, .inside = 40, .product = 1},
        {.included = 1, .rate = 0.08, .code = "15", .amount = 540, .inside = 39, .product = 2}},
       1,
       80,
       {{0.08, 80, 0, 1, 1}}},
      {"method 1 rounding up",
       1,
       1,
       1,
       1,
       0,
       "J6360",
       {{.included = 1, .amount = 1000, .inside = 90, .product = 1}},
       1,
       91,
       {{0.10, 91, -0.0909, 1, 1}}},
      {"class 8 makes method 1 method 2, with the outside tax of the rate",
       1,
       1,
       2,
       1,
       8,
       "J6360",
       {{.lineKind = 7, .outside = 30, .fraction = 0.5},
        {.included = 1, .amount = 1000, .inside = 90, .product = 1}},
       1,
       91,
       {{0.10, 91, 0.0909, 1, 1}}},
      {"two rates, a reduced one, in the order of their first lines",
       1,
       1,
       0,
       1,
       0,
       "J6360",
       {{.included = 1, .rate = 0.08, .code = "15", .amount = 1080, .inside = 80, .product = 5},
        {.included = 1, .amount = 1100, .inside = 100, .product = 6}},
       2,
       180,
       {{0.08, 80, 0, 0, 5}, {0.10, 100, 0, 0, 6}}},
      {"the largest amount represents a positive group",
       1,
       1,
       0,
       1,
       0,
       "J6360",
       {{.included = 1, .amount = 550, .inside = 50, .product = 1},
        {.included = 1, .amount = 1100, .inside = 100, .product = 2}},
       1,
       150,
       {{0.10, 150, 0, 0, 2}}},
      {"the smallest amount represents a negative group",
       1,
       1,
       0,
       1,
       0,
       "J6360",
       {{.included = 1, .amount = -550, .inside = -50, .product = 1},
        {.included = 1, .amount = -1100, .inside = -100, .product = 2}},
       1,
       -150,
       {{0.10, -150, 0, 0, 2}}},
      {"a client's included-tax line is dropped",
       1,
       1,
       0,
       1,
       0,
       "J6360",
       {{.lineKind = 7, .included = 1, .inside = 100},
        {.included = 1, .amount = 1100, .inside = 100, .product = 1}},
       0,
       100,
       {{0.10, 100, 0, 0, 1}}},
      {"the tax adjustment program keeps it",
       1,
       1,
       0,
       1,
       0,
       "J7420",
       {{.lineKind = 7, .included = 1, .inside = 7},
        {.included = 1, .amount = 1100, .inside = 100, .product = 1}},
       1,
       107,
       {{0.10, 100, 0, 0, 1}}},
      {"an order line not taken over is not summed",
       1,
       1,
       0,
       1,
       0,
       "J6360",
       {{.included = 1, .amount = 1100, .inside = 100, .product = 1, .orderLine = 9},
        {.included = 1, .amount = 550, .inside = 50, .product = 2}},
       1,
       50,
       {{0.10, 50, 0, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(c.companyRule, c.customerMethod, c.customerFraction);
    // The header's method and class override the defaults of Header through Merge.
    ado::RecordsetPtr header =
        Header(50, {{"NDfhTax", I2(c.headerMethod)}, {"NDfhDenku", I2(c.slipClass)}});
    ado::RecordsetPtr lines = Lines(50, c.lines);
    ado::RecordsetPtr added;
    int32_t result = 0;
    InCall([&] {
      // The final 3 is the vendor type, which has to turn up in NDfVendorType of the added lines.
      result = services_->MakeAddedDetailLines(50, *header, *lines, added, {}, c.program, 3);
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(header->GetValue("NDfhKingaku3").ToCy(), Currency::Double(c.total));
    // A case that adds nothing accepts a null recordset. If one is returned all the same, it has
    // to pass the count check with zero rows.
    if (c.added.empty() && !added)
      continue;
    ASSERT_TRUE(added);
    // Fatal on a mismatch, because the loop below moves through `added` by the length of the
    // expected list.
    ASSERT_EQ(added->RecordCount(), static_cast<int32_t>(c.added.size()));
    added->MoveFirst();
    for (const AddedLine& expected : c.added) {
      // These marks are the same for every added line: line kind 7, included tax, class 9 and the
      // year of the slip date.
      EXPECT_EQ(added->GetValue("NDfMkbn").ToI2(), 7);
      EXPECT_EQ(added->GetValue("NDfKomi").ToI2(), 1);
      EXPECT_EQ(added->GetValue("NDfKu").ToI2(), 9);
      EXPECT_EQ(added->GetValue("NDfY").ToI2(), 2024);
      EXPECT_EQ(added->GetValue("NDfVendorType").ToI2(), 3);
      // Currency is a fixed-point type with four decimals, so the expected doubles are converted
      // first and then compared exactly.
      EXPECT_EQ(added->GetValue("NDfTaxRate").ToCy(), Currency::Double(expected.rate));
      EXPECT_EQ(added->GetValue("NDfUchizei").ToCy(), Currency::Double(expected.tax));
      EXPECT_EQ(added->GetValue("NDfHasu").ToCy(), Currency::Double(expected.remainder));
      EXPECT_EQ(added->GetValue("NDfBaitan").ToCy(), Currency::Double(expected.difference));
      EXPECT_EQ(added->GetValue("NDfNSmsmOldID").ToI4(), expected.product);
      added->MoveNext();
    }
  }
}

// Slip kinds other than 50 have to leave everything as it was, even with a line that carries
// included tax: result 0, no recordset, header total unchanged.
TEST_F(DetailRecords, OtherKindsGetNoIncludedTaxLines) {
  for (const int16_t kind : {10, 20, 30, 60, 70}) {
    SCOPED_TRACE(kind);
    // The total starts at 5 so that a step which reset it to zero would be noticed; with the
    // default of 0 such a write could not be seen.
    ado::RecordsetPtr header = Header(kind, {{"NDfhKingaku3", Cy(5)}});
    ado::RecordsetPtr lines = Lines(kind, {{.included = 1, .amount = 1100, .inside = 100}});
    ado::RecordsetPtr added;
    InCall([&] {
      EXPECT_EQ(services_->MakeAddedDetailLines(kind, *header, *lines, added, {}, "J6360", 0), 0);
    });
    EXPECT_FALSE(added);
    EXPECT_EQ(header->GetValue("NDfhKingaku3").ToCy(), Currency::Int(5));
  }
}

// ---- Line records ----------------------------------------------------------------------------

struct Record {
  // Ordinary lines count from 0, and a tax line gets a number above 10000 while still using up a
  // place: ordinary, tax, ordinary give 0, 10001, 2. Numbers are given after filtering, so when
  // the first line is left out the second becomes 0.
  int16_t number;  // NDfEda
  int16_t lineKind;
  // For a tax line sent without a product this is the one filled in. With outside taxes of 50 and
  // 80 it comes from the line with 80, so product 2.
  int32_t product;
  const char* code;
};

TEST_F(DetailRecords, RecordsAreFilteredCompletedAndNumbered) {
  struct Case {
    const char* name;
    int16_t kind;
    // Columns that replace Header's defaults. NDfhOldID 5 turns the slip into a new version, on
    // which an order line is written even though it is not marked as taken.
    std::vector<Column> header;
    const char* program;
    std::vector<DetailLine> lines;
    std::vector<Record> records;
  };
  const Case cases[] = {
      {"a missing tax line comes last, filed under the line of the largest tax",
       50,
       {},
       "J6360",
       {{.amount = 500, .outside = 50, .product = 1}, {.amount = 800, .outside = 80, .product = 2}},
       {{0, 0, 1, "14"}, {1, 0, 2, "14"}, {10001, 7, 2, "14"}}},
      {"ordinary, tax, ordinary are numbered 0, 10001, 2",
       50,
       {},
       "J6360",
       {{.outside = 50, .product = 1}, {.lineKind = 7, .outside = 50}, {.product = 3}},
       {{0, 0, 1, "14"}, {10001, 7, 1, "14"}, {2, 0, 3, "14"}}},
      {"an empty tax line of an unused rate is not written",
       50,
       {},
       "J6360",
       {{.product = 1}, {.lineKind = 7, .rate = 0.08, .code = "15"}},
       {{0, 0, 1, "14"}}},
      {"an order line a new slip does not take over is not written",
       50,
       {},
       "J6360",
       {{.product = 1, .orderLine = 9}, {.product = 2}},
       {{0, 0, 2, "14"}}},
      {"on a new version it is",
       50,
       {{"NDfhOldID", I4(5)}},
       "J6360",
       {{.product = 1, .orderLine = 9}, {.product = 2}},
       {{0, 0, 1, "14"}, {1, 0, 2, "14"}}},
      {"a client's included-tax line is written for the tax adjustment program only",
       50,
       {},
       "J6360",
       {{.product = 1}, {.lineKind = 7, .included = 1, .inside = 5}},
       {{0, 0, 1, "14"}}},
      {"... which keeps it",
       50,
       {},
       "J7420",
       {{.product = 1}, {.lineKind = 7, .included = 1, .inside = 5, .product = 1}},
       {{0, 0, 1, "14"}, {10001, 7, 1, "14"}}},
      {"a tax line without a candidate: the first product and the tools' code",
       50,
       {},
       "J6360",
       {{.product = 4}, {.lineKind = 7, .rate = 0.08, .code = "15", .outside = 8}},
       {{0, 0, 4, "14"}, {10001, 7, 4, "15"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fixed for all cases, so differences between them come from the header, the program and the
    // lines alone.
    Settings(1, 1, 0);
    ado::RecordsetPtr header = Header(c.kind, c.header);
    ado::RecordsetPtr lines = Lines(c.kind, c.lines);
    std::vector<nuvschema::NDfLineRecord> records;
    InCall([&] { records = services_->BuildDetailRecords(c.kind, *header, *lines, c.program, 4); });
    // Fatal, since the loop uses one index for both vectors.
    ASSERT_EQ(records.size(), c.records.size());
    for (size_t i = 0; i < records.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(records[i].NDfEda, c.records[i].number);
      EXPECT_EQ(records[i].NDfMkbn, c.records[i].lineKind);
      EXPECT_EQ(records[i].NDfNSmsmOldID, c.records[i].product);
      EXPECT_EQ(records[i].NDfTaxCode, c.records[i].code);
      // A literal, as every case in this table is of kind 50. A case of another kind would need
      // the expected value in the table.
      EXPECT_EQ(records[i].NDfDkbn, 50);
      EXPECT_EQ(records[i].NDfY, 2024);
      EXPECT_EQ(records[i].NDfM, 5);
      EXPECT_EQ(records[i].NDfD, 10);
      EXPECT_EQ(records[i].NDfProgramClass, c.program);
      // Taken from the argument 4 and not from the header, whose NDfhVendorType is 0. The program
      // class likewise follows the argument: "J7420" is expected although the header says "J6360".
      EXPECT_EQ(records[i].NDfVendorType, 4);
      EXPECT_EQ(records[i].NDfConditionClass, 1);
    }
  }
}

// Settings is not called, so the fraction settings are those of SetUp: 0 for the customer, 1 for
// the supplier.
TEST_F(DetailRecords, SettlementLinesGetTheirIncludedTaxAndAccount) {
  // Deposit: customer 1001 rounds down; payment: supplier 2001 rounds up.
  struct Case {
    const char* name;
    int16_t kind;
    double amount;
    // The lines are sent with an included tax of 0, so a value here must have been computed: 1105
    // × 0.10 / 1.10 = 100.45, which becomes 100 on the deposit and 101 on the payment.
    double expected;
  };
  const Case cases[] = {{"deposit of 1,100 at 10 %", 60, 1100, 100},
                        {"deposit of 1,105 rounds down", 60, 1105, 100},
                        {"payment of 1,105 rounds up", 20, 1105, 101}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr header = Header(c.kind);
    // The first line has a tax code and an account; the second, of class 7, has neither. The pair
    // shows in one run which line is taxed and where the second gets its account.
    ado::RecordsetPtr lines =
        Lines(c.kind, {{.code = "14", .amount = c.amount, .lineClass = 2, .account = 301},
                       {.code = "", .amount = 10, .lineClass = 7, .account = 0}});
    std::vector<nuvschema::NDfLineRecord> records;
    InCall([&] { records = services_->BuildDetailRecords(c.kind, *header, *lines, "J6360", 0); });
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].NDfUchizei, Currency::Double(c.expected));
    EXPECT_EQ(records[1].NDfUchizei, Currency());  // no tax code: kept as sent
    EXPECT_EQ(records[1].NDfAccountOldID, 301);    // the settlement line's account
    EXPECT_EQ(records[0].NDfEda, 0);
    EXPECT_EQ(records[1].NDfEda, 1);
  }
}

TEST_F(DetailRecords, KindsSetTheirOwnFields) {
  struct Case {
    const char* name;
    int16_t kind;
    // The kind stored on the line, which need not be the slip's: a transfer slip of kind 70 writes
    // lines of kind 71.
    int16_t lineKind;
    // Zero where the kind leaves the slip date's year out, as the transfer and the goods issue do;
    // the purchase gets 2024.
    int16_t year;
    int32_t warehouse;
  };
  const Case cases[] = {
      {"transfer", 70, 71, 0, 102}, {"goods issue", 30, 30, 0, 0}, {"purchase", 10, 10, 2024, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three slips carry 102 here, so the zeros expected for goods issue and purchase show that
    // the transfer alone passes it on to its lines.
    ado::RecordsetPtr header = Header(c.kind, {{"NDfhNJuchID", I4(102)}});
    ado::RecordsetPtr lines = Lines(c.kind, {{.code = "", .product = 1}});
    lines->MoveFirst();
    // Nulls on the way in have to become 0 and an empty string, because the record's fields are
    // plain values.
    lines->SetValue("NDfInt1", com::Variant::Null());
    lines->SetValue("NDfChar1", com::Variant::Null());
    lines->SetValue("NDfPj1ID", I4(3));
    lines->Update();
    std::vector<nuvschema::NDfLineRecord> records;
    InCall([&] { records = services_->BuildDetailRecords(c.kind, *header, *lines, "J6360", 0); });
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].NDfDkbn, c.lineKind);
    EXPECT_EQ(records[0].NDfY, c.year);
    EXPECT_EQ(records[0].NDfNEmsSoOldID, c.warehouse);
    EXPECT_EQ(records[0].NDfInt1, 0);
    EXPECT_EQ(records[0].NDfChar1, "");
    // The project sent as 3 is cleared on a transfer line and kept on the others.
    EXPECT_EQ(records[0].NDfPj1ID, c.kind == 70 ? 0 : 3);
  }
}

// Unusable input has to end in a StepFailure with the given code. An import line, header method 5,
// needs both taxes: outside tax 8 with included tax 0 is refused.
TEST_F(DetailRecords, RefusalsOfTheLines) {
  struct Case {
    const char* name;
    int16_t kind;
    std::vector<Column> header;
    std::vector<DetailLine> lines;
    com::HRESULT hr;
  };
  const Case cases[] = {
      {"no lines", 50, {}, {}, NDFREG_E_RSCOUNT},
      {"a deposit line of class 12", 60, {}, {{.code = "", .lineClass = 12}}, NDFREG_E_DITL_INFO},
      {"a payment line of class -1", 20, {}, {{.code = "", .lineClass = -1}}, NDFREG_E_DITL_INFO},
      {"an import line with only one of its two taxes",
       10,
       {{"NDfhTax", I2(5)}},
       {{.code = "", .outside = 8, .product = 1}},
       NDFREG_E_RSCOUNT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr header = Header(c.kind, c.header);
    ado::RecordsetPtr lines = Lines(c.kind, c.lines);
    // The scope is opened by hand because InCall expects the call to commit, and here it must not.
    complus::ObjectContext caller;
    complus::CallScope scope(caller);
    try {
      services_->BuildDetailRecords(c.kind, *header, *lines, "J6360", 0);
      // Reached only if the step returns normally; without it a step that accepted the lines would
      // pass the test.
      ADD_FAILURE() << "not refused";
    } catch (const framework::StepFailure& failure) {
      EXPECT_EQ(failure.hr(), c.hr);
    }
    // Set before Close, so that the call ends as aborted and the refused slip leaves nothing for
    // the next case.
    caller.SetAbort();
    scope.Close();
  }
}

// The rows written are the records as rows, a settlement slip's by class, cell for cell and type
// for type; only their update time is left NULL, for the table component stamps it.
TEST_F(DetailRecords, TheRowsWrittenAreTheRecordsAsRowsButForTheUpdateTime) {
  struct Case {
    const char* name;
    int16_t kind;
    std::vector<Column> header;
    const char* program;
    std::vector<DetailLine> lines;
  };
  const Case cases[] = {
      {"a sales slip with the included-tax line it keeps",
       50,
       {},
       "J7420",
       {{.amount = 1000, .product = 1},
        {.lineKind = 7, .included = 1, .inside = 5, .product = 1},
        {.lineKind = 7, .rate = 0.08, .code = "15", .outside = 8}}},
      {"a deposit slip, its lines by class",
       60,
       {},
       "J6360",
       {{.code = "", .amount = 10, .lineClass = 7},
        {.code = "14", .amount = 1100, .lineClass = 2, .account = 301},
        {.code = "", .amount = 50, .lineClass = 0}}},
      {"a purchase slip", 10, {}, "J6360", {{.amount = 500, .product = 1}}},
      {"a transfer slip", 70, {{"NDfhNJuchID", I4(3)}}, "J6360", {{.product = 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(1, 1, 0);
    std::vector<nuvschema::NDfLineRecord> records;
    ado::RecordsetPtr header = Header(c.kind, c.header);
    ado::RecordsetPtr lines = Lines(c.kind, c.lines);
    InCall([&] { records = services_->BuildDetailRecords(c.kind, *header, *lines, c.program, 4); });
    // BuildDetailRecords keeps the lines as sent, here classes 7, 2, 0, while the row set of a
    // settlement slip is ordered by class. The expected records are therefore regrouped, and lines
    // of one class keep their relative order. A class absent from kSettlementClassOrder would drop
    // out and show up as a different row count.
    if (c.kind == 60) {
      std::vector<nuvschema::NDfLineRecord> byClass;
      for (const int16_t lineClass : regist::kSettlementClassOrder) {
        for (const nuvschema::NDfLineRecord& record : records) {
          if (record.NDfKu == lineClass)
            byClass.push_back(record);
        }
      }
      records = byClass;
    }
    ado::RecordsetPtr expected;
    ASSERT_EQ(nuvschema::MakeNDfRecordset(expected), com::S_OK);
    nuvschema::AppendNDfRows(*expected, records);

    // Built again because the steps take both recordsets by reference and may change them or move
    // their cursors; the second run needs the same input as the first.
    header = Header(c.kind, c.header);
    lines = Lines(c.kind, c.lines);
    ado::RecordsetPtr rows;
    InCall([&] { rows = services_->BuildDetailSet(c.kind, *header, *lines, c.program, 4); });
    // Both counts are fatal: the loops below end on the rows and fields of `rows` alone and read
    // `expected` at the same positions.
    ASSERT_EQ(rows->RecordCount(), expected->RecordCount());
    ASSERT_EQ(rows->FieldCount(), expected->FieldCount());
    expected->MoveFirst();
    int row = 0;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext(), expected->MoveNext(), ++row) {
      // Cells are paired by field index, so the two recordsets must also agree in the order of
      // their columns.
      for (int32_t f = 0; f < rows->FieldCount(); ++f) {
        SCOPED_TRACE(std::to_string(row) + " " + rows->Field(f).name);
        if (rows->Field(f).name == "NDfUpdateTime") {
          EXPECT_TRUE(rows->GetValue(f).IsNull());
          continue;
        }
        // The type is compared apart from the value, so a number stored in a different width is
        // reported as a type difference.
        EXPECT_EQ(rows->GetValue(f).vt(), expected->GetValue(f).vt());
        EXPECT_EQ(rows->GetValue(f), expected->GetValue(f));
      }
    }
  }
}

}  // namespace
