// A slip computed by the sales slip document and registered through the sales slip front: the
// server stores the line taxes, the tax lines and the totals the screen showed, for each
// fraction setting of the customer and each way of computing the slip's tax, also when the
// company works out included tax per slip.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "client/sales/J6360Doc.h"
#include "client/sales/SlipAmounts.h"
#include "client/sales/SlipRegistration.h"
#include "client/sales/SlipTotals.h"
#include "host/BookCheck.h"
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

  // A new slip of the Tokyo customer on kDate, its tax worked out by `method` and `rounding`.
  static void StartTokyoSlip(CJ6360Doc& doc, int16_t method, int16_t rounding) {
    doc.ClearSlip();
    doc.LoadTaxCodes();
    ASSERT_TRUE(doc.LoadTaxRates());
    auto& header = doc.working().header;
    header.NDfhYmd1 = header.NDfhYmd2 = header.NDfhInputDate = kDate;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = method;
    header.NDfhNTmsmHasu = rounding;
  }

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

  // The outer-tax lines the server stored, by rate, and the included tax of its own tax lines.
  struct StoredTax {
    std::map<int64_t, std::pair<Currency, Currency>> outer;  // raw rate -> tax, remainder
    Currency included;
  };
  StoredTax StoredTaxLines(int32_t slipId) {
    StoredTax tax;
    auto rows = session().Prepare(
        "SELECT NDfKomi, NDfTaxRate, NDfSotozei, NDfHasu, NDfUchizei FROM NDf "
        "WHERE NDfNHedID = ? AND NDfMkbn = 7");
    rows.Bind(1, com::Variant(slipId));
    while (rows.Step()) {
      if (rows.Get(0).ToI2() == 1)
        tax.included += rows.Get(4).ToCy();
      else
        tax.outer[rows.Get(1).ToCy().raw()] = {rows.Get(2).ToCy(), rows.Get(3).ToCy()};
    }
    return tax;
  }
  Currency HeaderValue(const char* column, int32_t slipId) {
    return Value(std::string("SELECT ") + column +
                 " FROM NDfh WHERE NDfhID = " + std::to_string(slipId))
        .ToCy();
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
    ASSERT_NO_FATAL_FAILURE(StartTokyoSlip(doc, c.method, c.rounding));
    auto& header = doc.working().header;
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

TEST_F(SlipRegistrationTest, EveryTaxMethodAndFractionIsStoredAsTheFormShowedIt) {
  for (const int16_t companyRule : {0, 1}) {
    session().Execute("UPDATE CompLast SET CompLastUriageUchizeiTax = " +
                      std::to_string(companyRule));
    for (const int16_t method : {0, 1, 2, 3}) {
      for (const int16_t rounding : {0, 1, 2}) {
        SCOPED_TRACE("included tax rule " + std::to_string(companyRule) + ", method " +
                     std::to_string(method) + ", rounding " + std::to_string(rounding));
        // The header takes the customer's method and fraction, as the customer entry does.
        session().Execute("UPDATE NTmsm SET NTmsmHasu = " + std::to_string(rounding) +
                          ", NTmsmTax = " + std::to_string(method));
        ui::ScopedInteraction scope{answers};
        CJ6360Doc doc;
        ASSERT_NO_FATAL_FAILURE(StartTokyoSlip(doc, method, rounding));
        auto& header = doc.working().header;
        // Tea at the reduced 8 %, notebooks at 10 % without their tax, two lines of notebooks
        // with the tax in their price, and a notebook taken back: every rate with a fraction.
        Line(doc, 0, sample::kProductTea, "P002", 23, 113, "0.08", "15", 0);
        Line(doc, 1, sample::kProductNotebook, "P006", 7, 157, "0.10", "14", 0);
        Line(doc, 2, sample::kProductNotebook, "P006", 3, 151, "0.10", "14", 1);
        Line(doc, 3, sample::kProductNotebook, "P006", 2, 133, "0.10", "14", 1);
        Line(doc, 4, sample::kProductNotebook, "P006", -1, 157, "0.10", "24", 0);
        doc.RecalcAllRows();
        const j6360::TotalsView shown = j6360::SlipTotals(doc).ShowTotals(false, false, 0);
        std::string refusal;
        ASSERT_EQ(doc.PrepareRegist(false, &refusal), 1) << refusal;
        ASSERT_EQ(doc.RegisterSlip(true), 1);
        const int32_t slipId = doc.LastRegisteredId();
        ASSERT_GT(slipId, 0) << (answers.boxes.empty() ? "" : answers.boxes.front().text);

        const auto stored = StoredLines(slipId);
        for (int n = 0; n < 5; ++n) {
          const auto& line = doc.working().lines[n];
          ASSERT_TRUE(stored.contains(n)) << n;
          EXPECT_EQ(stored.at(n).outer, line.NDfSotozei) << n;
          EXPECT_EQ(stored.at(n).inner, line.NDfUchizei) << n;
          EXPECT_EQ(stored.at(n).remainder, line.NDfHasu) << n;
        }
        const StoredTax tax = StoredTaxLines(slipId);
        size_t withTax = 0;
        for (size_t k = 0; k < doc.amounts().entries().size(); ++k) {
          const auto& taxLine = doc.working().taxLines[k];
          if (taxLine.NDfSotozei == Currency() && taxLine.NDfHasu == Currency())
            continue;
          ++withTax;
          const auto found = tax.outer.find(taxLine.NDfTaxRate.raw());
          ASSERT_NE(found, tax.outer.end()) << taxLine.NDfTaxRate;
          EXPECT_EQ(found->second.first, taxLine.NDfSotozei) << taxLine.NDfTaxRate;
          EXPECT_EQ(found->second.second, taxLine.NDfHasu) << taxLine.NDfTaxRate;
        }
        EXPECT_EQ(tax.outer.size(), withTax);
        EXPECT_EQ(withTax, method == 0 ? 0u : 2u);
        EXPECT_EQ(HeaderValue("NDfhKingaku1", slipId), header.NDfhKingaku1);
        EXPECT_EQ(HeaderValue("NDfhKingaku2", slipId), header.NDfhKingaku2);
        EXPECT_EQ(shown.amount, j6360::FormatCurrencyText(header.NDfhKingaku1));
        EXPECT_EQ(shown.inclusive,
                  j6360::FormatCurrencyText(header.NDfhKingaku1 + header.NDfhKingaku2));
        if (!shown.tax.empty()) {
          EXPECT_EQ(shown.tax, j6360::FormatCurrencyText(header.NDfhKingaku2));
        }
        // The included tax is the server's own tax line. Where the company takes it line by
        // line, it is the lines' sum the document keeps; where it takes it per slip, the
        // server works it out on the rate's whole amount, a figure the form does not show.
        EXPECT_EQ(HeaderValue("NDfhKingaku3", slipId), tax.included);
        if (companyRule == 0) {
          EXPECT_EQ(tax.included, header.NDfhKingaku3);
        }
        EXPECT_TRUE(answers.boxes.empty());
        answers.boxes.clear();
        // The slip moved the balances and totals by what it stores.
        for (const host::BookDifference& difference : host::CheckBooks(session()))
          ADD_FAILURE() << host::Describe(difference);
      }
    }
  }
}

}  // namespace
