// Consumption-tax lines per tax rate: the missing ones a sales or purchase slip gets appended, and
// the ones an order slip gets built anew from its lines. The rate periods are those of a site:
// 5 % until 2014-03-31, 8 % until 2019-09-30 and 10 % with a reduced 8 % from 2019-10-01, so the
// entries are (5 %, 1), (8 %, 1), (10 %, 2) and (8 %, 2). Codes "13" and "14" are the old 8 % and
// the 10 % sales codes, "15" the reduced 8 %.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/complus/CallScope.h"
#include "platform/schema/EmptyLayouts.h"

namespace {

using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

// The defaults make an ordinary line at 10 % with sales code "14" and no tax, so a case names just
// the fields it is about. Slip and order tests share the type, but the order rows take no
// accountKind.
struct TaxLinesRow {
  int16_t lineKind = 0;  // NDfMkbn
  int16_t included = 0;  // NDfKomi
  double rate = 0.10;
  const char* code = "14";
  double tax = 0;       // NDfSotozei
  double fraction = 0;  // NDfHasu
  // Tells the lines of a case apart: a tax line carries the product of the line chosen to
  // represent its rate, so this number shows which one was picked.
  int32_t product = 0;
  int16_t accountKind = 0;  // NDfKo
};

class TaxLines : public ndfregist_test::RegistTest {
 protected:
  // Each period ends on the day the next one starts, so the end date is the first day the rate no
  // longer holds: 20140401 closes 5 % and opens 8 %. The third period carries a reduced rate and
  // so gives two entries, 10 % and then 8 %.
  void SetUp() override {
    RegistTest::SetUp();
    Period(1, 0.05, 19970401, 20140401, 0, 0);
    Period(2, 0.08, 20140401, 20191001, 0, 0);
    Period(3, 0.10, 20191001, 99991231, 1, 0.08);
    services_ = Services();
  }
  // Dates are whole numbers in the form yyyymmdd. With `reduced` 0 the reduced rate is passed as 0
  // and the period gives one entry.
  static void Period(int kbn, double rate, int32_t start, int32_t end, int reduced,
                     double reducedRate) {
    Insert("NTaxRate", {{"NTaxRateKbn", I2(kbn)},
                        {"NTaxRateRate", Cy(rate)},
                        {"NTaxRateStartDate", I4(start)},
                        {"NTaxRateEndDate", I4(end)},
                        {"NTaxRateReducedTaxFlg", I2(reduced)},
                        {"NTaxRateReducedTaxRate", Cy(reducedRate)}});
  }

  // Fills kind and tax method, which steer the call, and program class and vendor type, which the
  // appended lines are expected to repeat.
  static ado::RecordsetPtr SlipHeader(int16_t kind, int16_t method) {
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    header->SetValue("NDfhDkbn", I2(kind));
    header->SetValue("NDfhTax", I2(method));
    header->SetValue("NDfhProgramClass", com::Variant("J6360"));
    header->SetValue("NDfhVendorType", I2(2));
    header->Update();
    return header;
  }
  // Builds the lines in memory only; nothing goes to the database. The cursor is not rewound
  // afterwards, so a reader has to call MoveFirst itself.
  static ado::RecordsetPtr SlipLines(int16_t kind, const std::vector<TaxLinesRow>& lines) {
    ado::RecordsetPtr rows;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NDfID", rows), com::S_OK);
    for (const TaxLinesRow& line : lines) {
      rows->AddNew();
      rows->SetValue("NDfDkbn", I2(kind));
      rows->SetValue("NDfMkbn", I2(line.lineKind));
      rows->SetValue("NDfKomi", I2(line.included));
      rows->SetValue("NDfTaxRate", Cy(line.rate));
      rows->SetValue("NDfTaxCode", com::Variant(line.code));
      rows->SetValue("NDfSotozei", Cy(line.tax));
      rows->SetValue("NDfHasu", Cy(line.fraction));
      rows->SetValue("NDfNSmsmOldID", I4(line.product));
      rows->SetValue("NDfKo", I2(line.accountKind));
      rows->Update();
    }
    return rows;
  }

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

// An appended tax line as the cases expect it.
struct Appended {
  double rate;
  // 0 here together with an empty code means that no line of the rate could represent it, as when
  // its lines hold fractions but no tax.
  int32_t product;
  const char* code;
  int16_t accountKind;
};

// The representative line is the one with the largest tax by size, and the first of equals wins:
// of 50, 80 and 80 on products 1, 2 and 3 the appended line names product 2. Returns work the same
// way below zero, so of -30 and -50 the second is taken.
TEST_F(TaxLines, MissingTaxLinesPerRateAndMethod) {
  struct Case {
    const char* name;
    int16_t kind;
    int16_t method;
    std::vector<TaxLinesRow> lines;
    // The number the call returns, which can exceed the rows appended: lines of 50 and -50 beside
    // an existing tax line of 0 give 1 although nothing is added.
    int32_t count;
    // Listed in the order of the rate periods, not of the lines: with the reduced 8 % line first
    // and the 10 % line second, the 10 % tax line still comes first. Two lines at 0.08 with codes
    // "13" and "15" give two entries, so the rate alone does not identify one.
    std::vector<Appended> appended;
  };
  const Case cases[] = {
      {"method 0 carries no tax lines", 50, 0, {{.tax = 80, .product = 1}}, 0, {}},
      {"method 4 neither", 50, 4, {{.tax = 80, .product = 1}}, 0, {}},
      {"method 5 neither", 50, 5, {{.tax = 80, .product = 1}}, 0, {}},
      {"the first line of the largest tax represents the rate",
       50,
       1,
       {{.tax = 50, .product = 1}, {.tax = 80, .product = 2}, {.tax = 80, .product = 3}},
       1,
       {{0.10, 2, "14", 0}}},
      {"two rates, a reduced one among them, in the order of the rate periods",
       50,
       2,
       {{.rate = 0.08, .code = "15", .tax = 40, .product = 7}, {.tax = 100, .product = 1}},
       2,
       {{0.10, 1, "14", 0}, {0.08, 7, "15", 0}}},
      {"the old 8 % is an entry of its own",
       50,
       3,
       {{.rate = 0.08, .code = "13", .tax = 8, .product = 4},
        {.rate = 0.08, .code = "15", .tax = 8, .product = 5}},
       2,
       {{0.08, 4, "13", 0}, {0.08, 5, "15", 0}}},
      {"returns: the most negative line",
       50,
       1,
       {{.tax = -30, .product = 1}, {.tax = -50, .product = 2}},
       1,
       {{0.10, 2, "14", 0}}},
      {"fractions only: no representative line",
       50,
       3,
       {{.fraction = 0.4, .product = 1}},
       1,
       {{0.10, 0, "", 0}}},
      {"included-tax lines are not ordinary lines",
       50,
       1,
       {{.included = 1, .tax = 80, .product = 1}},
       0,
       {}},
      {"a rate with its tax line gets none",
       50,
       1,
       {{.tax = 80, .product = 1}, {.lineKind = 7, .tax = 80}},
       0,
       {}},
      {"a rate with its tax line whose sums are 0 is counted",
       50,
       1,
       {{.tax = 50, .product = 1}, {.tax = -50, .product = 2}, {.lineKind = 7}},
       1,
       {}},
      {"a purchase slip's tax line takes the account kind",
       10,
       1,
       {{.code = "34", .tax = 80, .product = 1, .accountKind = 3}},
       1,
       {{0.10, 1, "34", 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr header = SlipHeader(c.kind, c.method);
    ado::RecordsetPtr lines = SlipLines(c.kind, c.lines);
    {
      // The scope has to close with S_OK as well as the call returning its count, and the braces
      // end both objects before the rows are examined.
      complus::ObjectContext caller;
      complus::CallScope scope(caller);
      EXPECT_EQ(services_->AddMissingTaxLines(*header, *lines), c.count);
      EXPECT_EQ(scope.Close(), com::S_OK);
    }
    // Asserted rather than expected, because the loops below step through exactly this many rows
    // and would otherwise read past the last one.
    ASSERT_EQ(lines->RecordCount(), static_cast<int32_t>(c.lines.size() + c.appended.size()));
    // The appended lines stand behind the case's own, so those are skipped first.
    lines->MoveFirst();
    for (size_t i = 0; i < c.lines.size(); ++i)
      lines->MoveNext();
    for (const Appended& expected : c.appended) {
      // Line kind 7 marks a tax line, the same value the cases give a tax line that is already
      // there.
      EXPECT_EQ(lines->GetValue("NDfMkbn").ToI2(), 7);
      EXPECT_EQ(lines->GetValue("NDfKu").ToI2(), 9);
      EXPECT_EQ(lines->GetValue("NDfKomi").ToI2(), 0);
      EXPECT_EQ(lines->GetValue("NDfDkbn").ToI2(), c.kind);
      EXPECT_EQ(lines->GetValue("NDfTaxRate").ToCy(), com::Currency::Double(expected.rate));
      EXPECT_EQ(lines->GetValue("NDfNSmsmOldID").ToI4(), expected.product);
      EXPECT_EQ(lines->GetValue("NDfTaxCode").ToText(), expected.code);
      EXPECT_EQ(lines->GetValue("NDfKo").ToI2(), expected.accountKind);
      // The appended line carries no amount, even where its rate's lines hold tax: 50, 80 and 80
      // still give 0 here. The order tax lines further down differ in this, as they are stored
      // with their sums.
      EXPECT_EQ(lines->GetValue("NDfSotozei").ToCy(), com::Currency());
      // SlipHeader sets no condition class, yet the line is expected in class 1.
      EXPECT_EQ(lines->GetValue("NDfConditionClass").ToI2(), 1);
      EXPECT_EQ(lines->GetValue("NDfProgramClass").ToText(), "J6360");
      EXPECT_EQ(lines->GetValue("NDfVendorType").ToI2(), 2);
      lines->MoveNext();
    }
  }
}

// Inherits the rate periods and the service object, but checks rows in the NJucd table, since the
// order call inserts there instead of appending to the recordset it is given.
class OrderTaxLines : public TaxLines {
 protected:
  // Builds the tax lines of order 7 (kind 80) from `lines` and answers the rows inserted.
  struct Inserted {
    // The line number NJucdEda. Tax lines count up from 10001.
    int32_t number;
    double tax;
    double fraction;
    int32_t product;
    std::string code;
  };
  // `condition`: the order header's NJuchConditionClass, NULL when none.
  std::vector<Inserted> Build(int16_t method, const std::vector<TaxLinesRow>& lines,
                              std::optional<int16_t> condition = int16_t{1}) {
    // Each call builds order 7 again and the query below has no filter, so rows left by an earlier
    // case would be counted with the new ones.
    session().Execute("DELETE FROM NJucd");
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNJuchRecordset(header), com::S_OK);
    header->AddNew();
    header->SetValue("NJuchTax", I2(method));
    header->SetValue("NJuchDkbn", I2(80));
    header->SetValue("NJuchID", I4(7));
    header->SetValue("NJuchConditionClass", condition ? I2(*condition) : com::Variant::Null());
    header->Update();
    ado::RecordsetPtr rows;
    EXPECT_EQ(nuvschema::MakeNJucdRecordset(rows), com::S_OK);
    // These lines exist only in the recordset handed to the call, so whatever the table holds
    // afterwards was inserted by it.
    for (const TaxLinesRow& line : lines) {
      rows->AddNew();
      rows->SetValue("NJucdMkbn", I2(line.lineKind));
      rows->SetValue("NJucdKomi", I2(line.included));
      rows->SetValue("NJucdTaxRate", Cy(line.rate));
      rows->SetValue("NJucdTaxCode", com::Variant(line.code));
      rows->SetValue("NJucdSotozei", Cy(line.tax));
      rows->SetValue("NJucdHasu", Cy(line.fraction));
      rows->SetValue("NJucdNSmsmOldID", I4(line.product));
      rows->Update();
    }
    complus::ObjectContext caller;
    {
      complus::CallScope scope(caller);
      EXPECT_EQ(services_->InsertOrderTaxLines("J6360", 2, *header, *rows), com::S_OK);
      EXPECT_EQ(scope.Close(), com::S_OK);
    }
    std::vector<Inserted> inserted;
    // Sorted by line number, so the result can be compared with the expected rows by position.
    database::Statement query = session().Prepare(
        "SELECT NJucdEda, NJucdSotozei, NJucdHasu, NJucdNSmsmOldID, NJucdTaxCode, NJucdDkbn, "
        "NJucdNHedID, NJucdMkbn, NJucdProgramClass FROM NJucd ORDER BY NJucdEda");
    while (query.Step()) {
      EXPECT_EQ(query.Get(5).ToI4(), 80);
      EXPECT_EQ(query.Get(6).ToI4(), 7);
      EXPECT_EQ(query.Get(7).ToI4(), 7);
      EXPECT_EQ(query.Get(8).ToText(), "J6360");
      inserted.push_back({query.Get(0).ToI4(), query.Get(1).ToCy().ToDouble(),
                          query.Get(2).ToCy().ToDouble(), query.Get(3).ToI4(),
                          query.Get(4).ToText()});
    }
    return inserted;
  }
};

// Taxes of 100 and 50 with fractions 0.6 and 0.5 sum to 150 and 1.1. Method 1 moves the whole 1
// over, giving 151 and 0.1, while method 4 keeps 150 and 1.1. A rate whose lines cancel out, 50
// and -50, uses up no number: the next rate still gets 10001.
TEST_F(OrderTaxLines, RebuiltPerRateWithTheirSums) {
  struct Expected {
    int32_t number;
    double tax;
    double fraction;
    int32_t product;
    const char* code;
  };
  struct Case {
    const char* name;
    int16_t method;
    std::vector<TaxLinesRow> lines;
    std::vector<Expected> expected;
  };
  const Case cases[] = {
      {"method 0: none", 0, {{.tax = 80, .product = 1}}, {}},
      {"method 1 carries the whole yen of the fractions",
       1,
       {{.tax = 100, .fraction = 0.6, .product = 1}, {.tax = 50, .fraction = 0.5, .product = 2}},
       {{10001, 151, 0.1, 1, "14"}}},
      {"method 4 makes tax lines without the carry",
       4,
       {{.tax = 100, .fraction = 0.6, .product = 1}, {.tax = 50, .fraction = 0.5, .product = 2}},
       {{10001, 150, 1.1, 1, "14"}}},
      {"two rates numbered in the order of the rate periods",
       5,
       {{.rate = 0.08, .code = "15", .tax = 40, .product = 7}, {.tax = 100, .product = 1}},
       {{10001, 100, 0, 1, "14"}, {10002, 40, 0, 7, "15"}}},
      {"a rate summing to nothing gets none",
       1,
       {{.rate = 0.08, .code = "15", .tax = 50, .product = 1},
        {.rate = 0.08, .code = "15", .tax = -50, .product = 2},
        {.tax = 10, .product = 3}},
       {{10001, 10, 0, 3, "14"}}},
      {"a return: the most negative line",
       2,
       {{.tax = -30, .product = 1}, {.tax = -50, .product = 2}},
       {{10001, -80, 0, 2, "14"}}},
      {"the order's own tax lines are not summed",
       2,
       {{.tax = 30, .product = 1}, {.lineKind = 7, .tax = 30, .product = 9}},
       {{10001, 30, 0, 1, "14"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Inserted> rows = Build(c.method, c.lines);
    ASSERT_EQ(rows.size(), c.expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].number, c.expected[i].number);
      // The sums come back as currency turned into double, so they are compared with a tolerance
      // for rounding.
      EXPECT_DOUBLE_EQ(rows[i].tax, c.expected[i].tax);
      EXPECT_DOUBLE_EQ(rows[i].fraction, c.expected[i].fraction);
      EXPECT_EQ(rows[i].product, c.expected[i].product);
      EXPECT_EQ(rows[i].code, c.expected[i].code);
    }
  }
}

// A tax line carries its order's condition class, and 0 for an order header without one, so
// that it never drops out of the queries of the order's lines by class.
TEST_F(OrderTaxLines, TakeTheOrdersConditionClassAndZeroForNone) {
  for (const std::optional<int16_t> condition :
       {std::optional<int16_t>{1}, std::optional<int16_t>{}}) {
    SCOPED_TRACE(condition ? "class 1" : "NULL");
    // Build runs inside the assertion and leaves its one row in the table, which the query below
    // then reads.
    ASSERT_EQ(Build(2, {{.tax = 30, .product = 1}}, condition).size(), 1u);
    database::Statement query = session().Prepare("SELECT NJucdConditionClass FROM NJucd");
    ASSERT_TRUE(query.Step());
    // Checked apart from the value, so that a NULL cannot pass for the 0 expected of an order
    // without a class.
    ASSERT_FALSE(query.Get(0).IsNull());
    EXPECT_EQ(query.Get(0).ToI4(), condition ? 1 : 0);
  }
}

}  // namespace
