// The masters of a slip's lines at the edges of their validity periods: products with their class
// periods, warehouses, accounts, the partners of offset lines and projects. Every period is
// [start, end). The slip date is 2024-05-10 and the arrival date none unless a case says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/schema/EmptyLayouts.h"

namespace {

using ndfregist_test::Column;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

using ndfregist_test::kOpen;
using ndfregist_test::kSlipDate;

// Fills a small set of masters whose periods open, close or stay open around the slip date, then
// asks the service object whether slip lines naming them are accepted. SetUp inserts the rows and
// makes services_ last. Check turns plain Line values into a recordset and runs CheckSlipProjects
// before CheckLineMasters on the same rows; the last test goes through CheckMasters with a header
// as well. The masters are shared by the tests here, so a changed date in SetUp can turn over
// cases in more than one of them.
class LineMasters : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    // Products: 501 ordinary; 502 whose version ends on 2024-05-15; 503 whose second class
    // period ends on the slip date; 504 the same but of product line kind 4; 505 starting the
    // day after the slip date.
    Product(501, {});
    // Ends at 20240515, so an arrival on the 14th still finds the product and one on the 15th does
    // not.
    Product(502, {{"NSmsmRealEndDate", I4(20240515)}});
    // The version itself and the first and third class periods stay open, so a refusal of 503 can
    // come from the second class period alone.
    Product(503, {{"NSmsmKbnRealEndDate2", I4(kSlipDate)}});
    // Differs from 503 by its line kind and nothing else, so the pair shows that kind 4 is what
    // switches the class periods off.
    Product(504, {{"NSmsmKbnRealEndDate2", I4(kSlipDate)}, {"NSmsmMkbn", I2(4)}});
    // Dates are integers of the form yyyymmdd, so adding 1 gives the next day just because the
    // slip date is not the last of its month: 20240510 becomes 20240511.
    Product(505, {{"NSmsmRealStartDate", I4(kSlipDate + 1)}});
    // 506 whose version and classes start on the slip date.
    Product(506, {{"NSmsmRealStartDate", I4(kSlipDate)},
                  {"NSmsmKbnRealStartDate1", I4(kSlipDate)},
                  {"NSmsmKbnRealStartDate2", I4(kSlipDate)},
                  {"NSmsmKbnRealStartDate3", I4(kSlipDate)}});
    // Warehouses: 101 ordinary; 103 closed on 2024-05-15; 105 opened on 2024-05-08.
    Warehouse(101, 20200101, kOpen);
    // Closed and opened on either side of the slip date: 103 is judged at arrivals of the 14th and
    // 15th, 105 at an arrival of the 5th, three days before it opens.
    Warehouse(103, 20200101, 20240515);
    Warehouse(105, 20240508, kOpen);
    // Accounts: 301 ordinary, 302 closed on the slip date, 303 opened on it.
    Insert("Account", {{"AccountID", I4(1)},
                       {"AccountOldID", I4(301)},
                       {"AccountRealStartDate", I4(20200101)},
                       {"AccountRealEndDate", I4(kOpen)}});
    // The end is exclusive, so an end equal to the slip date already shuts the account out, while
    // the equal start of 303 below lets it in.
    Insert("Account", {{"AccountID", I4(2)},
                       {"AccountOldID", I4(302)},
                       {"AccountRealStartDate", I4(20200101)},
                       {"AccountRealEndDate", I4(kSlipDate)}});
    Insert("Account", {{"AccountID", I4(3)},
                       {"AccountOldID", I4(303)},
                       {"AccountRealStartDate", I4(kSlipDate)},
                       {"AccountRealEndDate", I4(kOpen)}});
    // Partners without an employee: customer 1001 and supplier 2001.
    Partner("NTmsm", 1001);
    Partner("NRmsm", 2001);
    // The employee and the Soshiki row serve the header check: the header of
    // SlipCheckRunsTheHeaderFirst names them as 1 and 101.
    Insert("Employee", {{"EmployeeID", I4(1)},
                        {"EmployeeOldID", I4(1)},
                        {"EmployeeRealStartDate", I4(20200101)},
                        {"EmployeeRealEndDate", I4(kOpen)},
                        {"EmployeeSoshikiRealStartDate", I4(20200101)},
                        {"EmployeeSoshikiRealEndDate", I4(kOpen)}});
    // The row's own id is 1 and its old id 101. The header carries 101, so giving both the same
    // value would hide which of the two is looked up.
    Insert("Soshiki", {{"SoshikiID", I4(1)},
                       {"SoshikiOldID", I4(101)},
                       {"SoshikiRealStartDate", I4(20200101)},
                       {"SoshikiRealEndDate", I4(kOpen)}});
    // Projects: 1 running; 2 starting the day after the slip date.
    Insert("Pj", {{"PjID", I4(1)}, {"PjStartDate", I4(20240101)}, {"PjEndDate", I4(kOpen)}});
    // Starts on 20240511, which makes it too late for the slip by a single day.
    Insert("Pj", {{"PjID", I4(2)}, {"PjStartDate", I4(kSlipDate + 1)}, {"PjEndDate", I4(kOpen)}});
    services_ = Services();
  }

  // Writes a product that is valid from 2020 on in its version and its three class periods, then
  // lays the given columns over it. A caller names just the value its case is about.
  static void Product(int32_t id, std::vector<Column> more) {
    std::vector<Column> columns = {{"NSmsmID", I4(id)},
                                   {"NSmsmOldID", I4(id)},
                                   {"NSmsmMkbn", I2(0)},
                                   {"NSmsmRealStartDate", I4(20200101)},
                                   {"NSmsmRealEndDate", I4(kOpen)},
                                   {"NSmsmKbnRealStartDate1", I4(20200101)},
                                   {"NSmsmKbnRealEndDate1", I4(kOpen)},
                                   {"NSmsmKbnRealStartDate2", I4(20200101)},
                                   {"NSmsmKbnRealEndDate2", I4(kOpen)},
                                   {"NSmsmKbnRealStartDate3", I4(20200101)},
                                   {"NSmsmKbnRealEndDate3", I4(kOpen)}};
    // The columns SetUp passes are already among the defaults, so this step has to replace values
    // by name; appending them would name a column twice in the insert.
    Merge(columns, std::move(more));
    Insert("NSmsm", columns);
  }
  // Id and old id get the same number, so a line can name the warehouse by the number used here.
  static void Warehouse(int32_t id, int32_t start, int32_t end) {
    Insert("NEms", {{"NEmsID", I4(id)},
                    {"NEmsDkbn", I2(1)},
                    {"NEmsSkbn", I2(41)},
                    {"NEmsOldID", I4(id)},
                    {"NEmsRealStartDate", I4(start)},
                    {"NEmsRealEndDate", I4(end)}});
  }
  // Customers and suppliers have the same columns under different prefixes, so the table name
  // doubles as the prefix of the column names.
  static void Partner(const std::string& table, int32_t id) {
    std::vector<std::pair<std::string, com::Variant>> columns = {
        {table + "ID", I4(id)},
        {table + "OldID", I4(id)},
        {table + "OcdOldID", I4(id)},
        {table + "EmployeeOldID", I4(0)},
        {table + "RealStartDate", I4(20200101)},
        {table + "RealEndDate", I4(kOpen)}};
    for (const char* n : {"1", "2", "3"}) {
      columns.emplace_back(table + "KbnRealStartDate" + n, I4(20200101));
      columns.emplace_back(table + "KbnRealEndDate" + n, I4(kOpen));
    }
    // The names are built at run time and owned by columns, which outlives the insert. The second
    // vector is filled after the last name has been added, because a growing vector moves its
    // strings and would leave references to them dangling.
    std::vector<Column> view;
    for (const auto& [name, value] : columns)
      view.emplace_back(name, value);
    Insert(table, view);
  }

  // The defaults make a valid sales line of product 501 from warehouse 101. Zero in account,
  // partner or project means none is named: no such rows exist, yet the ordinary line passes.
  struct Line {
    int16_t kind = 50;
    int16_t lineKind = 0;
    int32_t product = 501;
    int32_t warehouse = 101;
    int32_t account = 0;
    int32_t partner = 0;
    int32_t project1 = 0;
    int32_t project2 = 0;
  };
  static ado::RecordsetPtr Lines(const std::vector<Line>& lines) {
    ado::RecordsetPtr rows;
    // An EXPECT rather than an ASSERT, since the ASSERT macros can be used only in functions
    // returning void.
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NDfID", rows), com::S_OK);
    for (const Line& line : lines) {
      rows->AddNew();
      rows->SetValue("NDfDkbn", I2(line.kind));
      rows->SetValue("NDfMkbn", I2(line.lineKind));
      rows->SetValue("NDfNSmsmOldID", I4(line.product));
      rows->SetValue("NDfNEmsSoOldID", I4(line.warehouse));
      rows->SetValue("NDfAccountOldID", I4(line.account));
      rows->SetValue("NDfLink1OldID", I4(line.partner));
      rows->SetValue("NDfPj1ID", I4(line.project1));
      rows->SetValue("NDfPj2ID", I4(line.project2));
      // Fixed at 0, so the third project plays no part in these cases.
      rows->SetValue("NDfPj3ID", I4(0));
      rows->Update();
    }
    return rows;
  }

  // Answers the verdict of CheckLineMasters for one slip without a header. CheckSlipProjects
  // returns nothing here, so the project cases, too, are judged by the value of the second call.
  // An arrival of 0 stands for no arrival date.
  bool Check(const std::vector<Line>& lines, int32_t arrival) {
    ado::RecordsetPtr rows = Lines(lines);
    services_->CheckSlipProjects(nullptr, rows.get(), 0, 0);
    return services_->CheckLineMasters(*rows, kSlipDate, arrival);
  }

  // Made anew for each test, and kept across the calls of Check within one, which lets the cache
  // test look at what the latest check left behind.
  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

TEST_F(LineMasters, LinesAtTheEdgesOfTheirMasters) {
  struct Case {
    const char* name;
    Line line;
    int32_t arrival;
    bool valid;
  };
  // Many cases come in pairs that differ in one value. Warehouse 103 ends on 20240515: an arrival
  // of 20240514 passes, 20240515 fails, and 0 passes because no closing date is compared.
  // Warehouse 105 opens on 20240508, so an arrival of 20240505 fails for a sales line but passes
  // for kind 10. Product 599, warehouse 199 and account 399 are not in the tables; where such a
  // number is accepted, the check was skipped for that kind of line.
  const Case cases[] = {
      {"ordinary sales line", {}, 0, true},
      {"unknown product", {.product = 599}, 0, false},
      {"product starting the day after", {.product = 505}, 0, false},
      {"product and classes starting on the slip date", {.product = 506}, 0, true},
      {"class period ends on the slip date", {.product = 503}, 0, false},
      {"product line kind 4 has no class periods", {.product = 504}, 0, true},
      {"tax line skips the product", {.lineKind = 7, .product = 599}, 0, true},
      {"tax line still checks its account",
       {.lineKind = 7, .product = 599, .account = 302},
       0,
       false},
      {"account valid", {.account = 301}, 0, true},
      {"unknown account", {.account = 399}, 0, false},
      {"account opened on the slip date", {.account = 303}, 0, true},
      {"line kind 2 skips the warehouse", {.lineKind = 2, .warehouse = 199}, 0, true},
      {"goods line needs its warehouse", {.warehouse = 199}, 0, false},
      {"payment line has no product", {.kind = 20, .product = 599}, 0, true},
      {"purchase line", {.kind = 10}, 0, true},
      {"transfer line: product but no warehouse", {.kind = 71, .warehouse = 199}, 0, true},
      {"transfer line: unknown product", {.kind = 71, .product = 599}, 0, false},
      {"arrival on the slip date: the check is off", {.product = 502}, kSlipDate, true},
      {"product version ends on the arrival date", {.product = 502}, 20240515, false},
      {"product version ends after the arrival date", {.product = 502}, 20240514, true},
      {"warehouse closed on the arrival date", {.warehouse = 103}, 20240515, false},
      {"warehouse closed after the arrival date", {.warehouse = 103}, 20240514, true},
      {"no arrival date: no closing date excludes", {.warehouse = 103}, 0, true},
      {"warehouse opened after the arrival date", {.warehouse = 105}, 20240505, false},
      {"purchase: the opening date is not looked at",
       {.kind = 10, .warehouse = 105},
       20240505,
       true},
      {"cost line with a first project", {.lineKind = 4, .project1 = 12}, 0, false},
      {"cost line without one", {.lineKind = 4}, 0, true},
      {"running project", {.project1 = 1, .project2 = 1}, 0, true},
      {"project starting after the slip date", {.project2 = 2}, 0, false},
      {"unknown project", {.project1 = 99}, 0, false},
      {"payment offset line of a customer", {.kind = 20, .partner = 1001}, 0, true},
      {"payment offset line of a supplier", {.kind = 20, .partner = 2001}, 0, false},
      {"deposit offset line of a supplier", {.kind = 60, .partner = 2001}, 0, true},
      {"deposit offset line of a customer", {.kind = 60, .partner = 1001}, 0, false},
      {"a sales line's partner is not looked at", {.partner = 2999}, 0, true},
  };
  // One service object takes the cases in turn, so a verdict must not depend on what an earlier
  // case left in its caches.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Check({c.line}, c.arrival), c.valid);
  }
}

TEST_F(LineMasters, CachesHoldWhatTheLinesNamedInUse) {
  // The first line is the default one, so the slip names products 501 and 502 and warehouses 101
  // and 103. The arrival is one day before 502 and 103 end, so both are still in use.
  EXPECT_TRUE(Check({{}, {.product = 502, .warehouse = 103}}, 20240514));
  EXPECT_EQ(services_->productCache().size(), 2u);
  EXPECT_EQ(services_->warehouseCache().size(), 2u);
  // Later lines are not checked after a failing one; the caches are refilled each time.
  EXPECT_FALSE(Check({{.product = 599}, {.warehouse = 103}}, 20240515));
  // 502 was in the cache after the first check and is not named by the second slip, so its absence
  // shows the cache was emptied and not added to.
  EXPECT_EQ(services_->productCache().count(502), 0u);
  EXPECT_EQ(services_->warehouseCache().count(103), 0u);  // closed on the arrival date
  // The first line fails on its product, yet its warehouse is cached: the caches are filled from
  // the slip's lines whatever the verdict on them.
  EXPECT_EQ(services_->warehouseCache().count(101), 1u);
}

TEST_F(LineMasters, SlipCheckRunsTheHeaderFirst) {
  // Builds a header that is valid but for the customer passed in. Its arrival date is 2024-05-15,
  // the day product 502 ends.
  auto header = [](int32_t customer) {
    ado::RecordsetPtr row;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(row), com::S_OK);
    row->AddNew();
    for (const Column& column : std::vector<Column>{{"NDfhDkbn", I2(50)},
                                                    {"NDfhDenku", I2(0)},
                                                    {"NDfhYmd1", I4(kSlipDate)},
                                                    {"NDfhYmd3", I4(20240515)},
                                                    {"NDfhLink1OldID", I4(customer)},
                                                    {"NDfhTanOldID", I4(1)},
                                                    {"NDfhBmnOldID", I4(101)},
                                                    {"NDfhCykOldID", I4(0)},
                                                    {"NDfhNSykhID", I4(0)},
                                                    {"NDfhPj2ID", I4(0)},
                                                    {"NDfhPj3ID", I4(0)}}) {
      row->SetValue(column.first, column.second);
    }
    row->Update();
    return row;
  };
  struct Case {
    const char* name;
    int32_t customer;
    Line line;
    bool valid;
  };
  // The third case has a valid customer, and its line would pass without an arrival date. It fails
  // because CheckMasters takes 20240515 from the header and 502 ends that day.
  const Case cases[] = {
      {"valid slip", 1001, {}, true},
      {"unknown customer", 1999, {}, false},
      {"lines checked at the header's arrival date", 1001, {.product = 502}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr head = header(c.customer);
    ado::RecordsetPtr rows = Lines({c.line});
    // Unlike in Check, the header is handed over here, and the same service object then judges
    // both recordsets.
    services_->CheckSlipProjects(head.get(), rows.get(), 0, 0);
    EXPECT_EQ(services_->CheckMasters(*head, *rows), c.valid);
  }
}

}  // namespace
