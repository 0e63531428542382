// Units (the customer set and its item entered by code; the clerk's own road by keys on X is the
// clerk suite's, tests/clerk):
// A stored slip shown on the form whose customer the clerk changes: the lines, whose products were
// not entered on this screen, keep their tax inclusion and take the new customer's rounding, and
// the slip registered again is stored with them.
#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "client/sales/FormFlags.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipDisplay.h"
#include "client/sales/SlipRegistration.h"
#include "client/sales/SlipTotals.h"
#include "host/BookCheck.h"
#include "platform/sample/SampleCompany.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
namespace sample = components::sample;

class StoredSlipRetaxTest : public sales_test::SalesFormFixture<> {
 protected:
  // C002 taxed line by line, so the form shows the slip's tax.
  void PrepareSite() override { session().Execute("UPDATE NTmsm SET NTmsmTax = 3"); }
  void PrepareForm() override {
    view_->headerState().autoNumber = false;
    view_->ShowDefaultDates(20240515);
    answers.boxes.clear();
  }

  // Notebooks for C002 at 10 %: one line without its tax, one with the tax in its amount.
  j6360::RegisteredSlip Store() {
    auto& header = doc_->working().header;
    header.NDfhYmd1 = header.NDfhYmd2 = header.NDfhInputDate = 20240515;
    header.NDfhLink1OldID = sample::kCustomerOsaka;
    header.NDfhNTmsmTcd.AssignUtf8("C002");
    header.NDfhTanOldID = sample::kEmployeeSuzuki;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = 3;
    sales_test::PutGoodsLine(*doc_, 0, {sample::kProductNotebook, "P006", nullptr, 3, 157});
    sales_test::PutGoodsLine(*doc_, 1, {sample::kProductNotebook, "P006", nullptr, 2, 151});
    doc_->GetRowPtr(1)->NDfKomi = 1;
    doc_->RecalcAllRows();
    doc_->CalcTaxLines();
    doc_->CalcInnerTaxTotal();
    doc_->PrepareRowDates();
    header.NDfhKingaku1 = doc_->SumRowAmounts();
    doc_->AssignTaxLineProducts();
    doc_->NumberLines();
    return j6360::SlipRegistration::Register(doc_->working(), doc_->computerName());
  }

  Currency Stored(const std::string& column, int32_t slipId, int eda) {
    return Value("SELECT " + column + " FROM NDf WHERE NDfNHedID = " + std::to_string(slipId) +
                 " AND NDfEda = " + std::to_string(eda))
        .ToCy();
  }
};

TEST_F(StoredSlipRetaxTest, ALoadedSlipsLinesKeepTheirTaxWhenItsCustomerChanges) {
  const j6360::RegisteredSlip stored = Store();
  ASSERT_GT(stored.id, 0);
  doc_->ClearSlip();
  ASSERT_TRUE(doc_->LoadSlip(0, stored.id));
  doc_->SetEditMode();
  view_->slipDisplay().ShowSlip();
  nuvo_test::ProcessEvents();
  ASSERT_EQ(view_->GetDlgItemText(19091), "47");  // 10 % of 471, the second line's tax inside

  sales_test::EnterHeaderItem(*view_, j6360::kItemCustomer);
  sales_test::TypeKeys("C001");
  sales_test::PressKey(Qt::Key_Return);
  ASSERT_EQ(doc_->working().header.NDfhLink1OldID, sample::kCustomerTokyo);

  const j6360::SalesSlipLine& outer = *doc_->GetRowPtr(0);
  const j6360::SalesSlipLine& inner = *doc_->GetRowPtr(1);
  EXPECT_EQ(outer.NDfKomi, 0);
  // C001 rounds up: 47.1 and 27.45 (302 × 10 / 110).
  EXPECT_EQ(outer.NDfSotozei, Currency::Int(48));
  EXPECT_EQ(inner.NDfKomi, 1);
  EXPECT_EQ(inner.NDfUchizei, Currency::Int(28));
  EXPECT_EQ(view_->GetDlgItemText(19091), "48");
  EXPECT_EQ(view_->GetDlgItemText(19060), "821");

  std::string refusal;
  ASSERT_EQ(doc_->PrepareRegist(false, &refusal), 1) << refusal;
  ASSERT_EQ(doc_->RegisterSlip(true), 1);
  const int32_t again = doc_->LastRegisteredId();
  ASSERT_GT(again, stored.id);
  EXPECT_EQ(Stored("NDfSotozei", again, 0), Currency::Int(48));
  EXPECT_EQ(Stored("NDfUchizei", again, 1), Currency::Int(28));
  EXPECT_EQ(Value("SELECT NDfhKingaku2 FROM NDfh WHERE NDfhID = " + std::to_string(again)).ToCy(),
            Currency::Int(48));
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  for (const host::BookDifference& difference : host::CheckBooks(session()))
    ADD_FAILURE() << host::Describe(difference);
}

}  // namespace
