// One table of cases run by the arithmetic of each slip screen (sales, order, shipment): a
// line's taxes by the slip's fraction setting, tax method and tax inclusion, the per-rate tax of
// the slip, the profit rate and the bounds of the totals, so that the three forms show the same
// figures for the same slip, and the ones the servers store.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/order/OrderSlip.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/TaxTables.h"
#include "client/sales/SlipAmounts.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/TaxRates.h"
#include "platform/tools/TaxCodeRecord.h"

namespace {

using com::Currency;

Currency C(const char* text) {
  return Currency::Text(text);
}

// One line of a slip; `remainder` is the inner tax's remainder a company that keeps it sees.
struct LineCase {
  const char* what;
  int16_t fraction, method, komi, taxed;
  bool keepRemainder;
  const char *amount, *rate, *outer, *inner, *remainder;
};

const LineCase kLineCases[] = {
    {"outer, down", 0, 1, 0, 1, false, "1005", "0.08", "80", "0", "0.4"},
    {"outer, up", 1, 1, 0, 1, false, "1001", "0.1", "101", "0", "-0.9"},
    {"outer, halves away from zero", 2, 2, 0, 1, false, "1005", "0.1", "101", "0", "-0.5"},
    {"outer, a code the servers do not know", 7, 1, 0, 1, false, "1001", "0.1", "100", "0", "0.1"},
    {"outer, a code below 0", -1, 1, 0, 1, false, "1005", "0.1", "101", "0", "-0.5"},
    {"a return mirrors the sale", 1, 1, 0, 1, false, "-1005", "0.08", "-81", "0", "0.6"},
    {"a half of a fractional amount", 2, 1, 0, 1, false, "1031.25", "0.08", "83", "0", "-0.5"},
    {"inner, remainder dropped", 0, 1, 1, 1, false, "1085", "0.08", "0", "80", "0"},
    {"inner, remainder kept", 0, 1, 1, 1, true, "1085", "0.08", "0", "80", "0.3704"},
    {"inner, none kept under method 3", 0, 3, 1, 1, true, "1085", "0.08", "0", "80", "0"},
    {"inner, a code the servers do not know", 9, 1, 1, 1, false, "1100", "0.1", "0", "100", "0"},
    {"no consumption tax on the slip", 2, 0, 0, 1, false, "1005", "0.1", "0", "0", "0"},
    {"an untaxed line", 2, 1, 0, 0, false, "1005", "0.1", "0", "0", "0"},
    {"under half a unit", 1, 1, 0, 1, false, "0.4", "0.1", "0", "0", "0"},
};

// A screen's arithmetic over a slip of its own, one taxable goods line at a time.
class Binding {
 public:
  virtual ~Binding() = default;
  virtual const char* name() const = 0;
  // Line n with the case's figures, its taxes computed; then outer, inner, remainder.
  virtual std::vector<Currency> LineTax(const LineCase& c, int n) = 0;
  // The slip's outer tax total over its lines at one rate and kind (the lines' taxes first).
  virtual Currency OuterTaxTotal() = 0;
  // Whether the company's setting keeps a tax-included line's remainder on this screen.
  virtual bool KeepsRemainder() const { return true; }
  virtual Currency ProfitRate(Currency profit, Currency amount) const = 0;
  virtual bool TotalsInRange() = 0;
};

class SalesBinding : public Binding {
 public:
  const char* name() const override { return "sales"; }
  std::vector<Currency> LineTax(const LineCase& c, int n) override {
    slip->header.NDfhNTmsmHasu = c.fraction;
    slip->header.NDfhTax = c.method;
    j6360::SalesSlipLine& l = slip->lines[n];
    l.NDfKingaku = C(c.amount);
    l.NDfTaxRate = C(c.rate);
    l.NDfKomi = c.komi;
    l.NDfTax = c.taxed;
    l.NDfTaxCodeKbn = 0;
    used[static_cast<size_t>(n)] = 1;
    amounts.set_innerRemainder(c.keepRemainder ? 1 : 0);
    amounts.CalcRowAmount(*slip, l.NDfKingaku, l.NDfTaxRate, n);
    return {l.NDfSotozei, l.NDfUchizei, l.NDfHasu};
  }
  Currency OuterTaxTotal() override {
    amounts.CalcTaxLines(*slip, used, {});
    return slip->header.NDfhKingaku2;
  }
  Currency ProfitRate(Currency profit, Currency amount) const override {
    return j6360::SlipAmounts::CalcProfitRate(profit, amount);
  }
  bool TotalsInRange() override { return j6360::SlipAmounts::CheckTotalsRange(*slip, used) == 0; }

 private:
  std::unique_ptr<j6360::SalesSlip> slip = std::make_unique<j6360::SalesSlip>();
  std::array<int32_t, j6360::SalesSlip::kLines> used{};
  j6360::SlipAmounts amounts;
};

class OrderBinding : public Binding {
 public:
  OrderBinding() {
    slip.SetIdentity({80, u"J5240", u"yamada"});
    slip.ResetSlipBlock(nullptr);
  }
  const char* name() const override { return "order"; }
  std::vector<Currency> LineTax(const LineCase& c, int n) override {
    j5240::OrderSlipHeader& h = slip.working().header;
    h.NJuchNTmsmHasu = c.fraction;
    h.NJuchTax = c.method;
    j5240::OrderSlipLine& l = *slip.GetLineRecord(n);
    l.NJucdSuryo = Currency::Int(1);
    l.NJucdKingaku = C(c.amount);
    l.NJucdTaxRate = C(c.rate);
    l.NJucdKomi = c.komi;
    l.NJucdTax = c.taxed;
    l.NJucdTaxCodeKbn = 0;
    slip.SetLineUsed(n);
    arithmetic.RecalcLineTax(l.NJucdKingaku, l.NJucdTaxRate, n);
    return {l.NJucdSotozei, l.NJucdUchizei, l.NJucdHasu};
  }
  Currency OuterTaxTotal() override {
    arithmetic.CalcTotals();
    return slip.working().header.NJuchKingaku2;
  }
  // An order line keeps no remainder of its included tax.
  bool KeepsRemainder() const override { return false; }
  Currency ProfitRate(Currency profit, Currency amount) const override {
    return j5240::SlipArithmetic::CalcProfitRate(profit, amount);
  }
  bool TotalsInRange() override {
    int32_t message = 0;
    return arithmetic.CheckTotalsRange(message) == 1;
  }

 private:
  j5240::OrderSlip slip;
  j5240::TaxTables tax;
  j5240::PartyTaxRules party;
  std::vector<nuvtools::TaxCodeRecord> codes;
  j5240::SlipArithmetic arithmetic{
      {slip, tax, party, [this] { return std::span<const nuvtools::TaxCodeRecord>(codes); },
       [] { return true; }, [](int32_t) {}}};
};

class ShipmentBinding : public Binding {
 public:
  const char* name() const override { return "shipment"; }
  std::vector<Currency> LineTax(const LineCase& c, int n) override {
    slip.header().NSykhNTmsmHasu = c.fraction;
    slip.header().NSykhTax = c.method;
    j9460::ShipmentSlipLine& l = slip.line(n);
    l.NSykdSuryo = Currency::Int(1);
    l.NSykdNSmsmOldID = 1;
    l.NSykdKingaku = C(c.amount);
    l.NSykdTaxRate = C(c.rate);
    l.NSykdKomi = c.komi;
    l.NSykdTax = c.taxed;
    l.NSykdTaxCodeKbn = 0;
    slip.SetLineUsed(n);
    innerRemainder = c.keepRemainder ? 1 : 0;
    arithmetic.RecalcLineTax(l.NSykdKingaku, l.NSykdTaxRate, n);
    return {l.NSykdSotozei, l.NSykdUchizei, l.NSykdHasu};
  }
  Currency OuterTaxTotal() override {
    arithmetic.CalcTotals();
    return slip.header().NSykhKingaku2;
  }
  Currency ProfitRate(Currency profit, Currency amount) const override {
    return j9460::SlipArithmetic::CalcProfitRate(profit, amount);
  }
  bool TotalsInRange() override {
    int32_t message = 0;
    return arithmetic.CheckTotalsRange(message);
  }

 private:
  j9460::ShipmentSlip slip;
  j9460::TaxRates rates;
  std::vector<nuvtools::TaxCodeRecord> codes;
  int16_t innerRemainder = 0;
  j9460::SlipArithmetic arithmetic{
      {slip, rates, [this] { return std::span<const nuvtools::TaxCodeRecord>(codes); },
       [this] { return innerRemainder; }, [](int32_t) {}, [](std::string_view) {}}};
};

std::vector<std::unique_ptr<Binding>> Bindings() {
  std::vector<std::unique_ptr<Binding>> out;
  out.push_back(std::make_unique<SalesBinding>());
  out.push_back(std::make_unique<OrderBinding>());
  out.push_back(std::make_unique<ShipmentBinding>());
  return out;
}

TEST(SlipArithmeticBindings, ALinesTaxIsWhatTheServerStoresOnEveryForm) {
  for (const LineCase& c : kLineCases) {
    for (const std::unique_ptr<Binding>& b : Bindings()) {
      SCOPED_TRACE(std::string(b->name()) + ": " + c.what);
      const std::vector<Currency> got = b->LineTax(c, 0);
      const bool remainderShown = c.komi == 0 || b->KeepsRemainder();
      EXPECT_EQ(got[0], C(c.outer));
      EXPECT_EQ(got[1], C(c.inner));
      EXPECT_EQ(got[2], remainderShown ? C(c.remainder) : Currency());
    }
  }
}

// Per rate, the slip's tax is rounded once from the sum of its tax-excluded amounts (method 1)
// or summed from the lines' rounded taxes (method 3).
TEST(SlipArithmeticBindings, TheSlipsTaxOfARateIsRoundedOnceOrSummedFromItsLines) {
  const struct {
    int16_t method;
    const char* total;
  } cases[] = {{1, "101"}, {3, "102"}};
  for (const auto& t : cases) {
    for (const std::unique_ptr<Binding>& b : Bindings()) {
      SCOPED_TRACE(std::string(b->name()) + " method " + std::to_string(t.method));
      // Three lines of 335 at 10 %: 33.5 each, 100.5 in all, to the nearest.
      for (int n = 0; n < 3; ++n)
        b->LineTax({"", 2, t.method, 0, 1, false, "335", "0.1", "", "", ""}, n);
      EXPECT_EQ(b->OuterTaxTotal(), C(t.total));
      EXPECT_TRUE(b->TotalsInRange());
    }
  }
}

TEST(SlipArithmeticBindings, TheProfitRateIsOneDecimalHeldWithin999Point9) {
  const struct {
    const char *profit, *amount, *rate;
  } cases[] = {
      {"0", "1000", "0"},          {"100", "0", "0"},           {"1", "3", "33.3"},
      {"2", "3", "66.7"},          {"-1", "8", "-12.5"},        {"12345", "100000", "12.3"},
      {"1234.5", "10000", "12.3"}, {"12355", "100000", "12.4"}, {"100000", "1", "999.9"},
      {"-100000", "1", "-999.9"},  {"900000000", "1", "999.9"},
  };
  for (const auto& c : cases) {
    for (const std::unique_ptr<Binding>& b : Bindings()) {
      SCOPED_TRACE(std::string(b->name()) + ": " + c.profit + " / " + c.amount);
      EXPECT_EQ(b->ProfitRate(C(c.profit), C(c.amount)), C(c.rate));
    }
  }
}

TEST(SlipArithmeticBindings, TotalsBeyondTenBillionAreRefused) {
  for (const std::unique_ptr<Binding>& b : Bindings()) {
    SCOPED_TRACE(b->name());
    b->LineTax({"", 2, 1, 0, 1, false, "9999999999", "0", "0", "0", "0"}, 0);
    EXPECT_TRUE(b->TotalsInRange());
    b->LineTax({"", 2, 1, 0, 1, false, "1", "0", "0", "0", "0"}, 1);
    EXPECT_FALSE(b->TotalsInRange());
  }
}

}  // namespace
