// The sales slip server and the monthly totals server in one site: both modules registered, the
// sample company loaded. The registering class writes a slip and its monthly totals, which it
// reaches by creating NUVONMonRegist by CLSID, and then takes the totals back from the slip as
// stored; NMon is then as before, row for row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/sample/SampleCompany.h"
#include "platform/schema/EmptyLayouts.h"
#include "regist/NDfRegistFixture.h"

namespace {

using com::Currency;
using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;
namespace sample = components::sample;

// A slip line: product, quantity, amount, gross profit.
struct MonthlyTotalsLine {
  int32_t product;
  double quantity, amount, grossProfit;
};
struct MonthlyTotalsSlip {
  int16_t kind;
  int32_t partner;
  int32_t employee;
  int32_t department;
  double amount;  // NDfhKingaku1
  std::vector<MonthlyTotalsLine> lines;
};

class SlipMonthlyTotals : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    ASSERT_EQ(com::RegisterModule(NUVO_NMON_MODULE_PATH), com::S_OK);
    components::LoadSampleCompany(session());
    services_ = Services();
  }

  static ado::RecordsetPtr Header(const MonthlyTotalsSlip& slip) {
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    header->SetValue("NDfhDkbn", I2(slip.kind));
    header->SetValue("NDfhDenku", I2(0));
    header->SetValue("NDfhKamoku", I2(0));
    static int32_t number = 0;  // a typed number is stored once
    header->SetValue("NDfhDenno", I4(++number));
    header->SetValue("NDfhConditionClass", I2(1));
    header->SetValue("NDfhYmd1", I4(20240515));
    header->SetValue("NDfhLink1OldID", I4(slip.partner));
    header->SetValue("NDfhTanOldID", I4(slip.employee));
    header->SetValue("NDfhBmnOldID", I4(slip.department));
    header->SetValue("NDfhKingaku1", Cy(slip.amount));
    header->SetValue("NDfhKingaku3", Cy(0));
    header->Update();
    return header;
  }
  static ado::RecordsetPtr Lines(const MonthlyTotalsSlip& slip) {
    ado::RecordsetPtr lines;
    EXPECT_EQ(nuvschema::MakeNDfRecordset(lines), com::S_OK);
    int16_t number = 1;
    for (const MonthlyTotalsLine& line : slip.lines) {
      lines->AddNew();
      lines->SetValue("NDfDkbn", I2(slip.kind));
      lines->SetValue("NDfEda", I2(number++));
      lines->SetValue("NDfNSmsmOldID", I4(line.product));
      lines->SetValue("NDfNEmsSoOldID", I4(sample::kWarehouseMain));
      lines->SetValue("NDfMkbn", I2(0));
      lines->SetValue("NDfKu", I2(0));
      lines->SetValue("NDfKomi", I2(0));
      lines->SetValue("NDfSuryo", Cy(line.quantity));
      lines->SetValue("NDfKingaku", Cy(line.amount));
      lines->SetValue("NDfArari", Cy(line.grossProfit));
      lines->SetValue("NDfUchizei", Cy(0));
      lines->Update();
    }
    return lines;
  }

  // Writes the slip's rows and adds its monthly totals, in one business call; answers its id.
  int32_t WriteSlip(const MonthlyTotalsSlip& slip) {
    ado::RecordsetPtr header = Header(slip);
    ado::RecordsetPtr lines = Lines(slip);
    complus::ObjectContext caller;
    complus::CallScope call(caller);
    services_->InsertHeaderRecord(header.get(), lines.get());
    services_->InsertDetailRecords(lines.get());
    EXPECT_EQ(services_->WriteMonthlyTotals(slip.kind, header.get(), lines.get(), -1), com::S_OK)
        << LastError();
    EXPECT_EQ(call.Close(), com::S_OK);
    return header->GetValue("NDfhID").i4();
  }

  // Takes the stored slip's monthly totals back, as a delete does, from its rows as stored.
  void TakeBack(int16_t kind, int32_t slipId) {
    com::ComPtr<components::ITableQueryFactory> slips;
    ASSERT_EQ(com::CreateInstance(components::kClsidSalesSlipTableComponent, slips), com::S_OK);
    const auto read = [&](int32_t table, const char* key) {
      components::QueryConditionsPtr query;
      EXPECT_EQ(slips->CreateQuery(table, query), com::S_OK);
      EXPECT_EQ(query->Equal(key, I4(slipId)), com::S_OK);
      ado::RecordsetPtr rows;
      EXPECT_EQ(slips->OpenRecordset(query.get(), "", 3, 3, 3, rows), com::S_OK);
      return rows;
    };
    const ado::RecordsetPtr header = read(2005, "NDfhID");
    const ado::RecordsetPtr lines = read(2004, "NDfNHedID");
    ASSERT_TRUE(header && lines);
    complus::ObjectContext caller;
    complus::CallScope call(caller);
    EXPECT_EQ(services_->WriteMonthlyTotals(kind, header.get(), lines.get(), 0), com::S_OK)
        << LastError();
    EXPECT_EQ(call.Close(), com::S_OK);
  }

  // Every NMon row but its update time, one text per row, sorted.
  static std::vector<std::string> StoredTotals() {
    auto rows = session().Prepare(
        "SELECT NMonKkbn, NMonDkbn, NMonOldID, NMonOldID2, NMonYm, NMonXuris, NMonXurig, "
        "NMonXuria, NMonXurij, NMonXuriz FROM NMon");
    std::vector<std::string> texts;
    while (rows.Step()) {
      std::string text;
      for (int i = 0; i < 10; ++i)
        text += rows.Get(i).Describe() + " ";
      texts.push_back(text);
    }
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  // The sum of the company rows' amounts (data kind 0): every slip's amount, once.
  static Currency CompanyAmount() {
    auto rows = session().Prepare("SELECT NMonXurig FROM NMon WHERE NMonDkbn = 0");
    Currency sum;
    while (rows.Step())
      sum += rows.Get(0).ToCy();
    return sum;
  }

  static std::string LastError() {
    const auto info = com::GetErrorInfo();
    return info ? info->description : std::string();
  }

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

TEST_F(SlipMonthlyTotals, SlipWrittenAndTakenBackLeavesNMonAsBefore) {
  // An earlier slip of the month under the keys the cases touch.
  const MonthlyTotalsSlip earlier{50,
                                  sample::kCustomerNagoya,
                                  sample::kEmployeeSuzuki,
                                  sample::kDepartmentPurchase,
                                  700,
                                  {{sample::kProductJuice, 7, 700, 210}}};
  struct Case {
    const char* name;
    MonthlyTotalsSlip slip;
  };
  const Case cases[] = {
      {"a sales slip billed through another customer",
       {50,
        sample::kCustomerNagoya,
        sample::kEmployeeSuzuki,
        sample::kDepartmentPurchase,
        1100,
        {{sample::kProductJuice, 10, 600, 200}, {sample::kProductDetergent, 5, 500, 150}}}},
      {"a return",
       {50,
        sample::kCustomerOsaka,
        sample::kEmployeeYamada,
        sample::kDepartmentSales,
        -300,
        {{sample::kProductTea, -3, -300, -90}}}},
      {"a purchase slip paid through another supplier",
       {10,
        sample::kSupplierKobe,
        sample::kEmployeeSato,
        sample::kDepartmentPurchase,
        500,
        {{sample::kProductPen, 10, 500, 0}}}},
      {"a slip of a customer without an employee",
       {50,
        sample::kCustomerTokyo,
        sample::kEmployeeYamada,
        sample::kDepartmentSales,
        400,
        {{sample::kProductTissue, 4, 400, 100}}}},
  };
  // Tokyo has no employee in this site.
  session().Execute("UPDATE NTmsm SET NTmsmEmployeeOldID = 0 WHERE NTmsmOldID = " +
                    std::to_string(sample::kCustomerTokyo));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session().Execute("DELETE FROM NMon");
    session().Execute("DELETE FROM NDf");
    session().Execute("DELETE FROM NDfh");
    WriteSlip(earlier);
    const std::vector<std::string> before = StoredTotals();
    const Currency amountBefore = CompanyAmount();
    ASSERT_EQ(amountBefore, Currency::Double(earlier.amount));

    const int32_t id = WriteSlip(c.slip);
    EXPECT_EQ(Count("NDfh", "NDfhID = " + std::to_string(id)), 1);
    EXPECT_NE(StoredTotals(), before);
    EXPECT_EQ(CompanyAmount(), amountBefore + Currency::Double(c.slip.amount));

    TakeBack(c.slip.kind, id);
    EXPECT_EQ(StoredTotals(), before);
  }
}

}  // namespace
