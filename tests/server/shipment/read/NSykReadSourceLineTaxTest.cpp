// The tax steps of lines taken over from an order or an estimate: the original slip date by the
// base date setting, the rates of a line at the shipment date (reduced on the sales and the
// purchase side, a line of kind 4, no period at the date), and the tax of a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../regist/RegistFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "server/shipment/NSykRegistResults.h"
#include "server/shipment/common/NSykMasterRows.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadSourceLineTax.h"

namespace {

using com::Currency;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Shown;
using namespace nuvnsykregist;

class ShipmentSourceLineTax : public nsyk_test::RegistTest {};

// Setting 0 clears the date to 0, setting 1 takes the source date passed in, 20240401, and setting
// 2 keeps the 20230101 already in the header.
TEST_F(ShipmentSourceLineTax, OriginalSlipDateFollowsTheBaseDateSetting) {
  for (const auto& [setting, expected] :
       std::vector<std::pair<int16_t, const char*>>{{0, "0"}, {1, "20240401"}, {2, "20230101"}}) {
    // A new header is made in each round because the step overwrites the very column it starts
    // from.
    const ado::RecordsetPtr header = ClientHeader({{"NSykhMotoDenpYmd", I4(20230101)}});
    header->MoveFirst();
    read::PutOriginalSlipDate(*header, setting, 20240401);
    EXPECT_EQ(Shown(header->GetValue("NSykhMotoDenpYmd")), expected) << setting;
  }
}

TEST_F(ShipmentSourceLineTax, RatesOfALineAtTheShipmentDate) {
  struct Case {
    int16_t flag;
    int16_t reducedSales, reducedPurchase, lineKind;
    const char* sales;
    const char* purchase;
  };
  // A reduced product gets 0.08 instead of 0.1. Period flag 1 allows this on both sides, as far as
  // the product is reduced there; flag 2 allows it for sales alone, so purchase stays 0.1; flag 0
  // allows neither. Line kind 4 has purchase rate 0 even where the product is reduced, while its
  // sales rate is still 0.08.
  const std::vector<Case> cases = {{1, 1, 0, 0, "0.08", "0.1"}, {1, 1, 1, 0, "0.08", "0.08"},
                                   {2, 1, 1, 0, "0.08", "0.1"}, {0, 1, 1, 0, "0.1", "0.1"},
                                   {1, 0, 0, 0, "0.1", "0.1"},  {1, 1, 1, 4, "0.08", "0"}};
  for (const Case& c : cases) {
    // The update has no WHERE: all periods become open-ended and take the flag of the case, so the
    // period found at 20240510 carries it.
    Execute("UPDATE NTaxRate SET NTaxRateEndDate = 99991231, NTaxRateReducedTaxFlg = " +
            std::to_string(c.flag));
    ProductRow product;
    product.reducedSales = c.reducedSales;
    product.reducedPurchase = c.reducedPurchase;
    read::LineRates rates;
    ASSERT_EQ(Run([&](const ShipmentCall& call) {
                const auto periods = call.Create<components::ITableQueryFactory>(
                    components::kClsidTaxRatePeriodComponent);
                rates = read::RatesAtDate(call, *periods, 1, c.lineKind, product, 20240510);
              }),
              com::S_OK);
    EXPECT_EQ(Shown(com::Variant(rates.sales)), c.sales) << c.flag << c.reducedSales;
    EXPECT_EQ(Shown(com::Variant(rates.purchase)), c.purchase) << c.flag << c.reducedPurchase;
  }
}

// The message must name both the tax rate class and the date that were looked up, here 1 and
// 20190101.
TEST_F(ShipmentSourceLineTax, NoRatePeriodAtTheShipmentDateIsRefusedWithItsOwnMessage) {
  const HRESULT hr = Run([&](const ShipmentCall& call) {
    const auto periods =
        call.Create<components::ITableQueryFactory>(components::kClsidTaxRatePeriodComponent);
    read::RatesAtDate(call, *periods, 1, 0, ProductRow{}, 20190101);
  });
  EXPECT_EQ(hr, NSYKREG_E_MST_NOT_EXIST);
  // With no error info set, value_or supplies a blank one, so the comparison fails normally
  // instead of reading a missing value.
  EXPECT_EQ(com::GetErrorInfo().value_or(com::ErrorInfo{}).description,
            "伝票日付に有効な税率がマスターにありません。(税率区分:1, 伝票日付:20190101)");
}

TEST_F(ShipmentSourceLineTax, TaxOfALine) {
  struct Case {
    int16_t included, slipTax, fraction;
    const char* amount;
    const char* outside;
    const char* inside;
    const char* rest;
  };
  // The rest is the exact tax minus the rounded tax. 1005 at 0.1 is 100.5: fraction mode 0 gives
  // 100 and rest 0.5, modes 1 and 2 give 101 and rest -0.5. Mode 0 cuts towards zero, so -1005
  // gives -100 and rest -0.5. An included amount of 1100 holds 1100 × 0.1 / 1.1 = 100. Slip tax 0
  // gives no tax in either form.
  const std::vector<Case> cases = {
      {0, 1, 0, "1005", "100", "0", "0.5"},  {0, 1, 1, "1005", "101", "0", "-0.5"},
      {0, 1, 2, "1005", "101", "0", "-0.5"}, {0, 1, 9, "1004", "100", "0", "0.4"},
      {1, 1, 0, "1100", "0", "100", "0"},    {0, 0, 0, "1005", "0", "0", "0"},
      {1, 0, 0, "1100", "0", "0", "0"},      {0, 3, 0, "-1005", "-100", "0", "-0.5"}};
  for (const Case& c : cases) {
    const read::LineTax tax = read::ComputeLineTax(1, c.included, Currency::Text(c.amount),
                                                   Currency::Text("0.1"), c.slipTax, c.fraction);
    const std::string shown = Shown(com::Variant(tax.outside)) + " " +
                              Shown(com::Variant(tax.included)) + " " +
                              Shown(com::Variant(tax.fraction));
    EXPECT_EQ(shown, std::string(c.outside) + " " + c.inside + " " + c.rest)
        << c.amount << " " << c.included << " " << c.slipTax << " " << c.fraction;
  }
}

}  // namespace
