/*
 * Looks up customers, suppliers, products and employees by the code a user would type, together
 * with a date, and checks the answer. The set-up loads the sample company and creates one
 * component that most of the tests share. The tests run tables of cases, open a recordset for each
 * and read its first row. For partners the recordset holds one row with a result code even when
 * the code is refused, while the price query and the employee reader answer without any row, which
 * the shared helper turns into -1.
 */
#include <gtest/gtest.h>

#include <string>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/sample/SampleCompany.h"

namespace {

using namespace components;

class MasterCodeQueryTest : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    // The fixture's own set-up has to run first, because the sample load and the component
    // creation both build on it.
    ComponentsFixture::SetUp();
    LoadSampleCompany(session());
    masters_ = Create<IMasterCodeQuery>(kClsidMasterCodeQueryComponent);
  }

  // The first row's `column` as a number; -1 when the answer has no row.
  static int32_t First(const ado::RecordsetPtr& rows, const char* column) {
    // The null test comes first, so a recordset that was never opened ends in a plain mismatch
    // with -1 and not in a crash.
    if (!rows || rows->RecordCount() == 0)
      return -1;
    // Makes the result independent of where earlier reads left the cursor. It also leaves the
    // cursor on the first row, and the direct GetValue calls after First rely on that.
    rows->MoveFirst();
    return rows->GetValue(column).ToI4();
  }

  com::ComPtr<IMasterCodeQuery> masters_;
};

TEST_F(MasterCodeQueryTest, APartnerAnswersWhetherTheSlipMayUseItAtTheDate) {
  // The two C004 rows sit on either side of a start date: usable on 20240601, not yet on 20240531.
  // A refused code has 0 as its id.
  const struct {
    bool supplier;
    std::string code;
    int32_t date;
    int32_t result;
    int32_t oldId;
  } cases[] = {
      {false, "C001", 20240401, kCodeUsable, sample::kCustomerTokyo},
      {false, "C004", 20240601, kCodeUsable, sample::kCustomerFukuoka},
      {false, "C004", 20240531, kCodePartnerNotAtDate, 0},
      {false, "C999", 20240601, kCodeNoPartner, 0},
      {false, "C001' OR '1'='1", 20240601, kCodeNoPartner, 0},  // a code is only compared
      {true, "S002", 20240401, kCodeUsable, sample::kSupplierKyushu},
      {true, "S001", 20190331, kCodePartnerNotAtDate, 0},
      {true, "S'01", 20240401, kCodeNoPartner, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code + " " + std::to_string(c.date));
    ado::RecordsetPtr rows;
    // Both kinds of partner answer the same columns under their own prefix, so the names are put
    // together below, for example NRmsmResult for a supplier and NTmsmResult for a customer.
    const char* prefix = c.supplier ? "NRmsm" : "NTmsm";
    if (c.supplier) {
      ASSERT_EQ(masters_->Open(2, IMasterCodeQuery::kPartnerQuery, c.code, c.date, rows), com::S_OK)
          << LastError();
    } else {
      ASSERT_EQ(masters_->OpenPartner(1, 3, IMasterCodeQuery::kPartnerQuery, c.code, c.date, rows),
                com::S_OK)
          << LastError();
    }
    // A refused code must still give its one row. The assertion also stops the case before the
    // reads below meet an empty recordset.
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(First(rows, (std::string(prefix) + "Result").c_str()), c.result);
    EXPECT_EQ(rows->GetValue(std::string(prefix) + "OldID").ToI4(), c.oldId);
  }
}

TEST_F(MasterCodeQueryTest, ACustomerCarriesTheColumnsOfItsVersion) {
  ado::RecordsetPtr rows;
  // The date is the last day of the older version. The end date expected below is 20240401, so the
  // stored end is the first day on which the version no longer holds.
  ASSERT_EQ(masters_->OpenPartner(2, 1, IMasterCodeQuery::kPartnerQuery, "C001", 20240331, rows),
            com::S_OK);
  ASSERT_EQ(First(rows, "NTmsmResult"), kCodeUsable);
  EXPECT_EQ(rows->GetValue("NTmsmTcd").ToText(), "C001");
  EXPECT_EQ(rows->GetValue("NTmsmPersonLastName").ToText(), "株式会社東京商店");
  EXPECT_EQ(rows->GetValue("NTmsmDeliveryDays").ToI4(), 2);
  EXPECT_EQ(rows->GetValue("NTmsmRealEndDate").ToI4(), 20240401);
}

TEST_F(MasterCodeQueryTest, AProductAnswersItsPricesAndWhetherItsStockCanBeShown) {
  // The tissue as a product that is not goods.
  session().Execute("UPDATE NSmsm SET NSmsmMkbn = 1 WHERE NSmsmScd = 'P004'");
  // P003 changes its price overnight, from 350 on 20240331 to 320 on 20240401, which shows that
  // the price is picked by date.
  const struct {
    std::string code;
    int32_t date;
    int32_t price;  // NSmsmHyo of the price row; -1 no row
    int32_t stock;  // NSmsmResult of the stock check
  } cases[] = {
      {"P003", 20240331, 350, kCodeStockNotKept}, {"P003", 20240401, 320, kCodeStockNotKept},
      {"P008", 20240401, 500, kCodeUsable},       {"P001", 20190331, -1, kCodeNoProduct},
      {"P'01", 20240401, -1, kCodeNoProduct},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code + " " + std::to_string(c.date));
    ado::RecordsetPtr prices;
    ASSERT_EQ(masters_->Open(1, IMasterCodeQuery::kProductPriceQuery, c.code, c.date, prices),
              com::S_OK)
        << LastError();
    EXPECT_EQ(First(prices, "NSmsmHyo"), c.price);
    ado::RecordsetPtr stock;
    ASSERT_EQ(masters_->Open(2, IMasterCodeQuery::kStockCheckQuery, c.code, c.date, stock),
              com::S_OK)
        << LastError();
    // Both queries get the same code and date, so P001 on 20190331 must give no price row and
    // kCodeNoProduct from the stock check.
    EXPECT_EQ(First(stock, "NSmsmResult"), c.stock);
  }
}

TEST_F(MasterCodeQueryTest, AQueryItDoesNotServeIsRefused) {
  ado::RecordsetPtr rows;
  EXPECT_EQ(masters_->Open(1, 7, "P001", 20240401, rows), com::E_INVALIDARG);
  EXPECT_EQ(masters_->OpenPartner(1, 3, 9, "C001", 20240401, rows), com::E_INVALIDARG);
  // The pointer was null before the two refused calls and must still be null, so a refusal hands
  // out no recordset.
  EXPECT_EQ(rows, nullptr);
}

TEST_F(MasterCodeQueryTest, TheEmployeeRecordCarriesItsDepartmentAtTheDate) {
  auto employees = Create<IEmployeeRecordReader>(kClsidEmployeeRecordComponent);
  // Employee 0002 moves from sales to purchasing between 20240331 and 20240401. A date before the
  // first version, an unknown code and a code with quotes in it give no row and no error.
  const struct {
    std::string code;
    int32_t date;
    int32_t department;  // -1 no row
  } cases[] = {
      {"0002", 20240331, sample::kDepartmentSales},
      {"0002", 20240401, sample::kDepartmentPurchase},
      {"0002", 20190331, -1},
      {"0009", 20240401, -1},
      {"0002' OR '1'='1", 20240401, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code + " " + std::to_string(c.date));
    ado::RecordsetPtr rows;
    ASSERT_EQ(employees->ReadEmployee(4, 0, c.code, c.date, rows), com::S_OK) << LastError();
    EXPECT_EQ(First(rows, "EmployeeSoshikiOldID"), c.department);
    // Without a row there is nothing to read, so the remaining checks apply only to the found
    // cases.
    if (c.department < 0)
      continue;
    EXPECT_EQ(rows->GetValue("EmployeeCode").ToText(), c.code);
    // The id is the same in both found cases although the department differs: a new version keeps
    // the id of its employee.
    EXPECT_EQ(rows->GetValue("EmployeeOldID").ToI4(), sample::kEmployeeSuzuki);
    EXPECT_FALSE(rows->GetValue("EmployeeSoshikiCode").ToText().empty());
    EXPECT_FALSE(rows->GetValue("EmployeeSoshikiName").ToText().empty());
    EXPECT_FALSE(rows->GetValue("EmployeeLastName").ToText().empty());
  }
}

}  // namespace
