// A slip computed by the sales slip document and registered through the sales slip front: the
// server stores the line taxes, the tax lines and the totals the screen showed, for each
// fraction setting of the customer and each way of computing the slip's tax.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "client/sales/J6360Doc.h"
#include "client/sales/SlipRegistration.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/sample/SampleCompany.h"
#include "platform/tools/Rounding.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UserProfile.h"
#include "server/sales/NDfRegistWrapInterface.h"
#include "tests/client/sales/SalesSiteFixture.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using j6360::CJ6360Doc;
namespace sample = components::sample;

constexpr int32_t kDate = 20240515;

class SlipRegistrationTest : public sales_test::SalesSiteFixture {
 protected:
  SlipRegistrationTest()
      : SalesSiteFixture(
            {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH, NUVO_NMON_MODULE_PATH}) {}

  // A goods line as the clerk enters it and the document prices it.
  void Line(CJ6360Doc& doc, int n, int32_t product, const char* code, int64_t quantity,
            int64_t price, const char* rate, const char* taxCode, int16_t inclusive) {
    j6360::SalesSlipLine* line = doc.GetRowPtr(n);
    line->NDfNSmsmOldID = product;
    line->NDfNSmsmScd.AssignUtf8(code);
    line->NDfMei.AssignUtf8(code);
    line->NDfNEmsSoOldID = sample::kWarehouseMain;
    line->NDfSuryo = Currency::Int(quantity);
    line->NDfTanka = Currency::Int(price);
    line->NDfKingaku = nuvtools::AmountOfQuantity(line->NDfSuryo, line->NDfTanka,
                                                  doc.working().header.NDfhNTmsmHasu);
    line->NDfGentan = Currency::Int(price / 2);
    line->NDfGenka = Currency::Int(quantity * (price / 2));
    line->NDfArari = line->NDfKingaku - line->NDfGenka;
    line->NDfTaxRate = Currency::Text(rate);
    line->NDfTax = 1;
    line->NDfKomi = inclusive;
    line->NDfTaxCode.AssignUtf8(taxCode);
    line->NDfTaxCodeKbn = 2;
    doc.UpdateRowUsed(n);
  }

  // What the server stored of the slip's rows, by line number.
  struct Stored {
    Currency outer, inner, remainder, rate;
    int16_t kind;
  };
  std::map<int32_t, Stored> StoredLines(int32_t slipId) {
    std::map<int32_t, Stored> rows;
    auto result = session().Prepare(
        "SELECT NDfEda, NDfSotozei, NDfUchizei, NDfHasu, NDfTaxRate, NDfMkbn FROM NDf "
        "WHERE NDfNHedID = ?");
    result.Bind(1, com::Variant(slipId));
    while (result.Step()) {
      rows[result.Get(0).ToI4()] = {result.Get(1).ToCy(), result.Get(2).ToCy(),
                                    result.Get(3).ToCy(), result.Get(4).ToCy(),
                                    result.Get(5).ToI2()};
    }
    return rows;
  }

  nuvo_test::RecordingInteraction answers;
};

TEST_F(SlipRegistrationTest, TheServerStoresTheAmountsAndTaxLinesTheDocumentComputed) {
  struct Case {
    int16_t rounding;
    int16_t method;
  };
  const Case cases[] = {{0, 1}, {1, 1}, {2, 1}, {0, 3}, {1, 3}, {2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("rounding " + std::to_string(c.rounding) + ", method " + std::to_string(c.method));
    session().Execute("UPDATE NTmsm SET NTmsmHasu = " + std::to_string(c.rounding));
    ui::ScopedInteraction scope{answers};
    CJ6360Doc doc;
    doc.ClearSlip();
    doc.LoadTaxCodes();
    ASSERT_TRUE(doc.LoadTaxRates());
    auto& header = doc.working().header;
    header.NDfhYmd1 = header.NDfhYmd2 = header.NDfhInputDate = kDate;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = c.method;
    header.NDfhNTmsmHasu = c.rounding;
    // Tea at the reduced 8 % and notebooks at 10 %, each with a fraction of tax; the last line's
    // price includes its tax.
    Line(doc, 0, sample::kProductTea, "P002", 23, 113, "0.08", "18", 0);
    Line(doc, 1, sample::kProductNotebook, "P006", 7, 157, "0.10", "10", 0);
    Line(doc, 2, sample::kProductNotebook, "P006", 3, 151, "0.10", "10", 1);
    doc.RecalcAllRows();
    doc.CalcTaxLines();
    doc.CalcInnerTaxTotal();
    doc.PrepareRowDates();
    header.NDfhKingaku1 = doc.SumRowAmounts();
    doc.AssignTaxLineProducts();
    doc.NumberLines();

    const j6360::RegisteredSlip registered =
        j6360::SlipRegistration::Register(doc.working(), doc.computerName());
    const int32_t slipId = registered.id;
    EXPECT_GT(registered.number, 0);

    const auto stored = StoredLines(slipId);
    for (int n = 0; n < 3; ++n) {
      const auto& line = doc.working().lines[n];
      ASSERT_TRUE(stored.contains(n)) << n;
      EXPECT_EQ(stored.at(n).outer, line.NDfSotozei) << n;
      EXPECT_EQ(stored.at(n).inner, line.NDfUchizei) << n;
      EXPECT_EQ(stored.at(n).remainder, line.NDfHasu) << n;
    }
    // The tax lines with a tax, in the order sent; the server numbers them from 10001.
    int32_t eda = 10001;
    for (size_t k = 0; k < doc.amounts().entries().size(); ++k) {
      const auto& taxLine = doc.working().taxLines[k];
      if (taxLine.NDfSotozei == Currency() && taxLine.NDfHasu == Currency())
        continue;
      ASSERT_TRUE(stored.contains(eda)) << eda;
      EXPECT_EQ(stored.at(eda).kind, 7);
      EXPECT_EQ(stored.at(eda).rate, taxLine.NDfTaxRate) << eda;
      EXPECT_EQ(stored.at(eda).outer, taxLine.NDfSotozei) << eda;
      EXPECT_EQ(stored.at(eda).remainder, taxLine.NDfHasu) << eda;
      ++eda;
    }
    EXPECT_EQ(eda, 10003);  // 10 % and the reduced 8 %
    // The included tax goes on a tax line the server makes itself: the document's inner total.
    ASSERT_TRUE(stored.contains(10003));
    EXPECT_EQ(stored.at(10003).inner, header.NDfhKingaku3);
    EXPECT_NE(header.NDfhKingaku3, Currency());
    EXPECT_EQ(stored.size(), 6u);
    EXPECT_EQ(
        Value("SELECT NDfhKingaku1 FROM NDfh WHERE NDfhID = " + std::to_string(slipId)).ToCy(),
        header.NDfhKingaku1);
    EXPECT_EQ(
        Value("SELECT NDfhKingaku2 FROM NDfh WHERE NDfhID = " + std::to_string(slipId)).ToCy(),
        header.NDfhKingaku2);
    EXPECT_EQ(
        Value("SELECT NDfhKingaku3 FROM NDfh WHERE NDfhID = " + std::to_string(slipId)).ToCy(),
        header.NDfhKingaku3);
    EXPECT_TRUE(answers.boxes.empty());
  }
}

}  // namespace
