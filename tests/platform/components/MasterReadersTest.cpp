/*
 * Reads master data of the sample company through its query, lookup and list components and checks
 * which version of a record comes back. A single date picks at most one version of a record, while
 * a period given to a list reader brings every version it touches. The Master helper walks the
 * usual path: create the component, let it make a query, add conditions, open the recordset.
 * Column then flattens one field of the rows into texts, so that expected results can be written
 * as plain lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/sample/SampleCompany.h"

namespace {

using namespace components;
using com::Variant;

class MasterReadersTest : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    LoadSampleCompany(session());
  }

  // The texts of `column` over the rows, in order.
  static std::vector<std::string> Column(const ado::RecordsetPtr& rows, const char* column) {
    std::vector<std::string> values;
    // A null recordset gives the same empty list as one without rows. A test that expects no names
    // therefore also has to check the status of the call that opened it.
    if (!rows)
      return values;
    // Starting from the first row lets the same recordset be read again for another column or a
    // second check.
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      values.push_back(rows->GetValue(column).ToText());
    return values;
  }

  // The query is opened by the component that created it, after the caller's callback has added
  // its conditions. The checks are EXPECT and not ASSERT because ASSERT can only be used in
  // functions that return void.
  ado::RecordsetPtr Master(const com::CLSID& clsid, int32_t number,
                           const std::function<void(IQueryConditions&)>& build) {
    auto masters = Create<IMasterQuery>(clsid);
    QueryConditionsPtr query;
    EXPECT_EQ(masters->CreateQuery(number, query), com::S_OK);
    build(*query);
    ado::RecordsetPtr rows;
    EXPECT_EQ(masters->OpenRecordset(query.get(), "Account=test", 3, 0, 1, rows), com::S_OK)
        << LastError();
    return rows;
  }
};

TEST_F(MasterReadersTest, AVersionHoldsFromItsStartUpToTheDayBeforeItsEnd) {
  // The customer has two versions that meet at 20240401: the day before still gives the old short
  // name, the day itself the new one. The last version answers on 99991230 but not on 99991231, so
  // the far end date is excluded like any other end.
  const struct {
    int32_t date;
    std::vector<std::string> name;
  } cases[] = {
      {20190331, {}},
      {20190401, {"東京商店"}},
      {20240331, {"東京商店"}},
      {20240401, {"東京商店本店"}},
      {99991230, {"東京商店本店"}},
      {99991231, {}},
  };
  auto lookup = Create<ICustomerLookup>(kClsidCustomerLookupComponent);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    // The same customer is read by a general query with a reference date and by the direct lookup
    // below. Both must choose the same version.
    const ado::RecordsetPtr byQuery =
        Master(kClsidCustomerMasterQueryComponent, 61, [&](IQueryConditions& q) {
          q.AddKey("NTmsmOldID", Variant(sample::kCustomerTokyo));
          q.SetReferenceDate(c.date);
        });
    EXPECT_EQ(Column(byQuery, "NTmsmShortName"), c.name);

    ado::RecordsetPtr byLookup;
    ASSERT_EQ(lookup->ReadCustomer(sample::kCustomerTokyo, c.date, byLookup), com::S_OK);
    EXPECT_EQ(Column(byLookup, "NTmsmShortName"), c.name);
  }

  ado::RecordsetPtr none;
  // A date before the first version is not an error: the call succeeds with an empty recordset.
  ASSERT_EQ(lookup->ReadCustomer(sample::kCustomerFukuoka, 20240531, none), com::S_OK);
  EXPECT_EQ(none->RecordCount(), 0);
}

TEST_F(MasterReadersTest, EachReaderAnswersTheVersionOfItsDate) {
  auto suppliers = Create<ISupplierLookup>(kClsidSupplierLookupComponent);
  auto employees = Create<IEmployeeReader>(kClsidEmployeeReaderComponent);
  // The dates stand on both sides of two changes: the tax rate on 20191001, and rounding,
  // department and department name on 20240401. The values are texts because Column returns texts.
  const struct {
    int32_t date;
    const char* rounding;    // NRmsmHasu of S002
    const char* department;  // EmployeeSoshikiOldID of employee 0002
    const char* departmentName;
    const char* taxRate;  // NTaxRateRate of tax class 1
  } cases[] = {
      {20190930, "0", "1", "営業部", "0.08"},
      {20191001, "0", "1", "営業部", "0.1"},
      {20240331, "0", "1", "営業部", "0.1"},
      {20240401, "2", "2", "営業第一部", "0.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    ado::RecordsetPtr supplier;
    ASSERT_EQ(suppliers->ReadSupplier(sample::kSupplierKyushu, c.date, supplier), com::S_OK);
    EXPECT_EQ(Column(supplier, "NRmsmHasu"), std::vector<std::string>{c.rounding});

    ado::RecordsetPtr employee;
    ASSERT_EQ(employees->ReadEmployee(8, sample::kEmployeeSuzuki, "", c.date, employee), com::S_OK);
    EXPECT_EQ(Column(employee, "EmployeeSoshikiOldID"), std::vector<std::string>{c.department});

    // Asks for the sales department by its own id, not for the employee's department. On 20240401
    // the employee has moved to department 2, and the name expected here is still the new name of
    // the sales department.
    const auto department = Master(kClsidDepartmentMasterComponent, 32, [&](auto& q) {
      q.AddKey("SoshikiOldID", Variant(sample::kDepartmentSales));
      q.SetReferenceDate(c.date);
    });
    EXPECT_EQ(Column(department, "SoshikiName"), std::vector<std::string>{c.departmentName});

    // This component is reached through ITableQueryFactory, so the Master helper, which needs
    // IMasterQuery, cannot be used and its steps are written out.
    auto periods = Create<ITableQueryFactory>(kClsidTaxRatePeriodComponent);
    QueryConditionsPtr rate;
    ASSERT_EQ(periods->CreateQuery(2021, rate), com::S_OK);
    rate->AddKey("NTaxRateKbn", Variant(int16_t{1}));
    // The status is checked because a query may refuse a reference date, as one over a table
    // without validity periods does.
    ASSERT_EQ(rate->SetReferenceDate(c.date), com::S_OK);
    ado::RecordsetPtr rows;
    ASSERT_EQ(periods->OpenRecordset(rate.get(), "", 3, 3, 1, rows), com::S_OK);
    EXPECT_EQ(Column(rows, "NTaxRateRate"), std::vector<std::string>{c.taxRate});
  }

  // The employee query carries its reference date from the start.
  auto employeeQueries = Create<IEmployeeQuery>(kClsidEmployeeQueryComponent);
  QueryConditionsPtr query;
  // The date goes in when the query is made, so only the id is added afterwards. Department 2 in
  // the answer proves that the date took effect, since the same employee was in department 1 the
  // day before.
  ASSERT_EQ(employeeQueries->GetQuery(0, 20240401, query), com::S_OK);
  ASSERT_EQ(query->AddKey("EmployeeOldID", Variant(sample::kEmployeeSuzuki)), com::S_OK);
  ado::RecordsetPtr rows;
  // The component makes the query through one interface and opens it through another, so the
  // pointer is converted and no second component is created.
  ASSERT_EQ(employeeQueries.As<IMasterQuery>()->Open(query.get(), "", 3, 0, 1, rows), com::S_OK);
  EXPECT_EQ(Column(rows, "EmployeeSoshikiOldID"), std::vector<std::string>{"2"});
}

TEST_F(MasterReadersTest, ListReadersAnswerEveryVersionThatMeetsThePeriod) {
  auto products = Create<IProductReader>(kClsidProductMasterComponent);
  // No product has the id 9999. It must drop out without an error.
  const int32_t ids[] = {sample::kProductDetergent, sample::kProductJuice, 9999};
  // Both ends of a period count, so a single day is a valid period. The detergent changes its name
  // on 20240401: a period across that day gives both names, a one-day period gives one. The juice
  // comes first although the detergent leads the id list, so the rows do not follow the order of
  // the ids.
  const struct {
    int32_t from, to;
    std::vector<std::string> names;
  } cases[] = {
      {20240301, 20240430, {"りんごジュース 1L", "衣料用洗剤", "衣料用洗剤(詰替)"}},
      {20240331, 20240331, {"りんごジュース 1L", "衣料用洗剤"}},
      {20240401, 20240401, {"りんごジュース 1L", "衣料用洗剤(詰替)"}},
      {20180101, 20181231, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << ".." << c.to);
    ado::RecordsetPtr rows;
    ASSERT_EQ(products->ReadProducts("", 3, ids, c.from, c.to, 1, rows), com::S_OK);
    EXPECT_EQ(Column(rows, "NSmsmName1"), c.names);
  }
  ado::RecordsetPtr rows;
  // With a count of zero the id pointer is not needed, and null gives an empty recordset. A null
  // pointer with a count of 2 is an error, and so is a period whose start lies after its end.
  EXPECT_EQ(products->ReadProducts("", 0, nullptr, 20240401, 20240401, 1, rows), com::S_OK);
  EXPECT_EQ(rows->RecordCount(), 0);
  EXPECT_EQ(products->ReadProducts("", 2, nullptr, 20240401, 20240401, 1, rows), com::E_POINTER);
  EXPECT_EQ(products->ReadProducts("", 3, ids, 20240402, 20240401, 1, rows), com::E_INVALIDARG);

  // Warehouses are classification codes of class 41 only: 201 is a customer class.
  auto warehouses = Create<IWarehouseReader>(kClsidWarehouseMasterComponent);
  // Three ids go in and two rows come back: an id from another class is left out, not refused.
  const int32_t codes[] = {sample::kWarehouseOsaka, 201, sample::kWarehouseMain};
  ASSERT_EQ(warehouses->ReadWarehouses("", 3, codes, 20240401, 20240401, 1, rows), com::S_OK);
  EXPECT_EQ(Column(rows, "NEmsCode"), (std::vector<std::string>{"0000", "0001"}));

  auto customers = Create<ICustomerPeriodReader>(kClsidCustomerMasterQueryComponent);
  const int32_t tokyo[] = {sample::kCustomerTokyo};
  // The period covers only the last day of the old version and the first day of the new one, which
  // is enough to bring both rows.
  ASSERT_EQ(customers->ReadCustomers("", 1, tokyo, 20240331, 20240401, 1, rows), com::S_OK);
  EXPECT_EQ(rows->RecordCount(), 2);
}

TEST_F(MasterReadersTest, ListReadersAnswerEachIdOnceHoweverOftenAndHowManyAreAsked) {
  auto products = Create<IProductReader>(kClsidProductMasterComponent);
  const int32_t three[] = {sample::kProductDetergent, sample::kProductJuice, 9999};
  // A slip's lines: the same products over and over, and ids no product has.
  std::vector<int32_t> many;
  // Every fourth entry is an id without a product, such as 10003 for i = 3. The others cycle
  // through the three ids above, 9999 included, so thousands of repeats stand for just two real
  // products.
  for (int32_t i = 0; i < 20000; ++i)
    many.push_back(i % 4 == 3 ? 10000 + i : three[i % 3]);
  ado::RecordsetPtr once;
  ASSERT_EQ(products->ReadProducts("", 3, three, 20240301, 20240430, 1, once), com::S_OK);
  ado::RecordsetPtr rows;
  ASSERT_EQ(products->ReadProducts("", static_cast<int32_t>(many.size()), many.data(), 20240301,
                                   20240430, 1, rows),
            com::S_OK);
  // Neither the repeats nor the unknown ids may change the rows or their order compared with the
  // short list.
  EXPECT_EQ(Column(rows, "NSmsmName1"), Column(once, "NSmsmName1"));
  // Two empty lists would also be equal, so the size is checked as well: one juice version and two
  // detergent versions.
  EXPECT_EQ(Column(rows, "NSmsmName1").size(), 3u);
}

TEST_F(MasterReadersTest, AProductReadOfSomeColumnsAnswersTheSameVersionsWithThoseAlone) {
  auto products = Create<IProductReader>(kClsidProductMasterComponent);
  const int32_t ids[] = {sample::kProductDetergent, sample::kProductJuice, 9999};
  // The name is asked for twice on purpose. The answer must have two fields, with the name at its
  // first position.
  const std::string_view columns[] = {"NSmsmName1", "NSmsmOldID", "NSmsmName1"};
  ado::RecordsetPtr whole;
  ASSERT_EQ(products->ReadProducts("", 3, ids, 20240301, 20240430, 1, whole), com::S_OK);
  ado::RecordsetPtr some;
  ASSERT_EQ(products->ReadProductColumns("", 3, ids, 20240301, 20240430, columns, some), com::S_OK)
      << LastError();
  ASSERT_EQ(some->FieldCount(), 2);  // each column once, in the order asked
  EXPECT_EQ(some->Field(0).name, "NSmsmName1");
  // The lists are compared in order, so a read of some columns must also keep the row order of the
  // full read.
  EXPECT_EQ(Column(some, "NSmsmName1"), Column(whole, "NSmsmName1"));
  EXPECT_EQ(Column(some, "NSmsmOldID"), Column(whole, "NSmsmOldID"));

  // No ids: no rows, of the same fields; an unknown column is refused.
  ASSERT_EQ(products->ReadProductColumns("", 0, nullptr, 20240401, 20240401, columns, some),
            com::S_OK);
  EXPECT_EQ(some->RecordCount(), 0);
  EXPECT_EQ(some->FieldCount(), 2);
  const std::string_view unknown[] = {"NSmsmOldID", "NSmsmNoSuchColumn"};
  // The columns are checked even when there are no ids and so nothing to read: an unknown name is
  // refused with a count of 0 just as with 3.
  for (const int32_t count : {0, 3}) {
    EXPECT_EQ(products->ReadProductColumns("", count, ids, 20240401, 20240401, unknown, some),
              com::E_INVALIDARG);
  }
}

TEST_F(MasterReadersTest, MasterQueriesAnswerTheCallersConditions) {
  // The default warehouse by its code.
  auto codes = Create<ITableQueryFactory>(kClsidClassificationCodeComponent);
  QueryConditionsPtr query;
  ASSERT_EQ(codes->CreateQuery(2006, query), com::S_OK);
  query->AddKey("NEmsDkbn", Variant(int16_t{1}));
  query->AddKey("NEmsCode", Variant("0000"));
  query->AddKey("NEmsSkbn", Variant(int16_t{41}));
  // Unlike slips, classification codes have validity periods, so this query accepts a reference
  // date.
  ASSERT_EQ(query->SetReferenceDate(20240401), com::S_OK);
  ado::RecordsetPtr rows;
  ASSERT_EQ(codes->OpenRecordset(query.get(), "", 3, 3, 1, rows), com::S_OK);
  EXPECT_EQ(Column(rows, "NEmsOldID"), std::vector<std::string>{"101"});

  // Customers valid on a day and billed through C002, as the tax-adjustment delete asks.
  const int32_t day = 20240331;
  const auto billed = Master(kClsidCustomerMasterQueryComponent, 61, [&](IQueryConditions& q) {
    // Validity is spelled out here as bounds and not as a reference date. The flag -1 includes the
    // bound and 0 excludes it, so a version that starts on 20240331 counts and one that ends on
    // that day does not.
    q.AddUpperBound("NTmsmStartDate", Variant(day), -1);
    q.AddLowerBound("NTmsmEndDate", Variant(day), 0);
    q.AddUpperBound("NTmsmRealStartDate", Variant(day), -1);
    q.AddLowerBound("NTmsmRealEndDate", Variant(day), 0);
    // Code 5 asks for the first column to lie before the second. This leaves out versions whose
    // start and end are the same day and which therefore never held.
    q.AddColumnPair("NTmsmStartDate", "NTmsmEndDate", 5);
    q.AddColumnPair("NTmsmRealStartDate", "NTmsmRealEndDate", 5);
    // The customer that others are billed through is billed through itself too, so C002 stands in
    // the result next to C003.
    q.AddKey("NTmsmOcdOldID", Variant(sample::kCustomerOsaka));
  });
  EXPECT_EQ(Column(billed, "NTmsmTcd"), (std::vector<std::string>{"C002", "C003"}));

  // Projects by id list that have not ended before a date.
  const auto projects = Master(kClsidProjectMasterComponent, 86, [](IQueryConditions& q) {
    // Alternatives on one column are joined by OR, and the project given twice still gives at most
    // one row.
    for (const int32_t id : {sample::kProjectNewShop, sample::kProjectFair,
                             sample::kProjectInternal, sample::kProjectFair})
      q.AddAlternative("PjID", Variant(id), -1);
    // The bound is inclusive, so a project that ends on 20250101 itself would still be listed. It
    // applies on top of the id list, which is why three different ids leave two rows.
    q.AddLowerBound("PjEndDate", Variant(20250101), -1);
  });
  EXPECT_EQ(Column(projects, "PjCode"), (std::vector<std::string>{"PJ-002", "PJ-003"}));

  // A number a component does not serve.
  auto masters = Create<IMasterQuery>(kClsidCompanySettingsComponent);
  // The variable still holds the query from the start of this test. The refused call has to clear
  // it, or a caller could go on with a query that belongs to another component.
  EXPECT_EQ(masters->CreateQuery(61, query), com::E_INVALIDARG);
  EXPECT_FALSE(query);
}

}  // namespace
