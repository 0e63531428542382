// Units (the header set by code; the clerk's own road by keys on X is the clerk suite's,
// tests/clerk):
// An order-received slip taken over by its number on the form of a company that takes the
// consumption-tax rates of a taken-over slip at the source slip's date: the tax-rate box shows
// the period of the order's date, not that of the sales date; with rates at the sales date it
// stays on the sales date's period. On a real site with the real fronts.
#include <gtest/gtest.h>

#include <string>

#include "client/sales/LinkedSlips.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/ComboBox.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/client/sales/SourceSlipRows.h"
#include "tests/support/ModalSteps.h"

namespace {

namespace sample = components::sample;

class TakeOverTaxDateTest : public sales_test::SalesFormFixture<> {
 protected:
  TakeOverTaxDateTest()
      : SalesFormFixture(
            {.moreModules = {NUVO_NJUCREGIST_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH}}) {}

  void PrepareForm() override {
    doc_->LoadTaxCodes();
    view_->ShowDefaultDates(20240515);
    auto& header = doc_->working().header;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = 1;
    answers.boxes.clear();
  }
  std::string TaxBoxText() const {
    auto* box = dynamic_cast<ui::CComboBox*>(view_->GetDlgItem(19108));
    return box != nullptr && box->GetCurSel() >= 0 ? box->GetLBText(box->GetCurSel()) : "";
  }
};

TEST_F(TakeOverTaxDateTest, TheTaxBoxShowsThePeriodOfTheDateTheRatesWereTakenAt) {
  const struct {
    const char* name;
    int16_t setting;
    const char* box;
  } cases[] = {{"rates at the order's date", 1, "   8%"}, {"rates at the sales date", 0, "  10%"}};
  int32_t number = 811;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session().Execute("UPDATE CompLast SET CompLastTaxRateBaseDateHan = " +
                      std::to_string(c.setting));
    // Ordered before the rate went up to 10 %.
    const int32_t order = sales_test::InsertOrder({.number = number, .date = 20190901}, 3);
    ASSERT_EQ(TaxBoxText(), "  10%");
    view_->SetDlgItemText(19093, std::to_string(number));
    {
      nuvo_test::ModalSteps steps({nuvo_test::TakeFirst, nuvo_test::Press("明細毎指示")});
      EXPECT_EQ(view_->linkedSlips().CheckLinkedNumber(80), 1);
    }
    ASSERT_EQ(doc_->working().header.NDfhNJuchID, order);
    EXPECT_EQ(doc_->TakeOverTaxDate(), c.setting == 1 ? 20190901 : 0);
    EXPECT_EQ(TaxBoxText(), c.box);
    // The link undone: the next order starts from the sales date's period again.
    view_->SetDlgItemText(19093, "0");
    EXPECT_EQ(view_->linkedSlips().CheckLinkedNumber(80), 1);
    view_->ShowDefaultDates(20240515);
    ++number;
  }
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

}  // namespace
