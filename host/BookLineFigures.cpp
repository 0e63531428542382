// Each line's tax and gross profit, and each slip's tax lines against its lines, on the slips
// that carry them: sales and purchase slips, shipments, orders received.
//
// Line tax. A goods line (kinds 0 to 3, naming a product) takes the rate of its product's tax
// kind at the slip date (NSmsm, the version valid then; NTaxRate, the period of the kind), the
// reduced one where the period has it and the product is sold (on the purchase side, bought) at
// it, and none when the product takes no tax; its code is the one made for that rate and the
// slip's side (a sale or its return, a purchase or its return), or the company's code for it. A
// line of kind 4 carries no tax ("00", 0). A code the clerk chose stands at its own rate: a code
// the company's master holds at the slip date with the master's rate, a code the screens make
// in force then at its rate, or an exempt code ("F0", "H0") at 0.
//
// Tax lines. The goods lines without tax included that take tax fall into groups by their rate
// and their code's kind (1 old scheme, 2 new); each group's tax line (kind 7, tax not included)
// carries its tax: under the tax method per line (3) the sum of the lines' outer tax, each line's
// outer tax and remainder being its amount's tax; under the methods per slip and per invoice (1,
// 2) the tax of the group's amounts (the tax and its remainder together, or a whole tax whose
// remainder is not kept: the servers' own or the clerk's figure); under the others none. A group
// with tax and no tax line (but per invoice, where a slip may leave its tax to the statement),
// or a tax line with tax and no lines, is a difference. Tax adjustment slips carry tax lines of
// their own and are left out.
//
// Line profit (sales slips, shipments, orders received; an imported one keeps the profit its file
// gives). Goods and service lines (kinds 0, 1):
// the amount less its included tax, less the cost (a tax-included cost on a taxed slip without
// its tax at the purchase rate, rounded either way, unless the code is exempt "F0"); discount
// lines (3) the amount less its included tax; every other line none.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/BookChecks.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/TaxCodes.h"
#include "server/framework/CompanyTaxCode.h"
#include "server/framework/FractionRounding.h"
#include "server/framework/LineTax.h"

namespace host {
namespace {

using com::Currency;
using Table = LedgerLineFigures::Table;

constexpr int16_t kQuantityLine = 4;
constexpr int16_t kTransferLine = 71;
constexpr int16_t kTransferIssuingLine = 72;
constexpr int16_t kPerLine = 3;
constexpr int16_t kPerSlip = 2;
constexpr int16_t kPerInvoice = 1;
constexpr int16_t kRoundDown = 0;
constexpr int16_t kRoundUp = 1;

bool PurchaseSide(int16_t slipKind) {
  return slipKind == kPurchaseSlip || slipKind == kPurchaseOrder;
}

// The slips whose lines carry a tax of their own: a purchase order carries none.
bool CarriesTax(const LedgerLineFigures& l) {
  if (l.kind == kTransferLine || l.kind == kTransferIssuingLine ||
      l.slipClass == kTaxAdjustmentClass)
    return false;
  switch (l.table) {
    case Table::kSlip:
      return l.slipKind == kSalesSlip || l.slipKind == kPurchaseSlip;
    case Table::kShipment:
      return l.slipKind == kShipmentSlip;
    case Table::kOrder:
      return l.slipKind == kOrderReceived;
  }
  return false;
}

// An imported slip carries the profit its file gives.
bool CarriesProfit(const LedgerLineFigures& l) {
  return CarriesTax(l) && !PurchaseSide(l.slipKind) && !l.imported;
}

std::string KeyOf(const LedgerLineFigures& l) {
  switch (l.table) {
    case Table::kSlip:
      return "line " + std::to_string(l.id) + " of slip " + std::to_string(l.slip) + " of kind " +
             std::to_string(l.slipKind);
    case Table::kShipment:
      return "shipment line " + std::to_string(l.id) + " of shipment slip " +
             std::to_string(l.slip);
    case Table::kOrder:
      return "order line " + std::to_string(l.id) + " of order slip " + std::to_string(l.slip);
  }
  return {};
}

// The first version valid at `date` (from <= date < to), as the master queries read it.
template <class Version>
const Version* ValidAt(const std::vector<Version>& versions, int32_t id, int32_t date) {
  for (const Version& v : versions)
    if (v.id == id && v.from <= date && date < v.to)
      return &v;
  return nullptr;
}

const LedgerTaxPeriod* PeriodAt(const BookLedger& ledger, int16_t taxKind, int32_t date) {
  for (const LedgerTaxPeriod& p : ledger.taxPeriods)
    if (p.taxKind == taxKind && p.from <= date && date < p.to)
      return &p;
  return nullptr;
}

struct ExpectedTax {
  Currency rate;
  int16_t reduced = 0;
  std::vector<std::string> codes;  // the codes made for the rate, and the company's for them
};

// What the line's product and its slip date give it; nullopt when the product is unknown.
std::optional<ExpectedTax> ExpectedOf(const BookLedger& ledger, const LedgerLineFigures& l) {
  ExpectedTax expected;
  if (l.lineKind == kQuantityLine) {
    expected.codes.emplace_back(nuvtools::kNoTaxCode);
    return expected;
  }
  const LedgerProductTax* product = ValidAt(ledger.productTaxes, l.product, l.date);
  if (product == nullptr)
    return std::nullopt;
  const bool purchase = PurchaseSide(l.slipKind);
  if (product->taxKind != 0) {
    if (const LedgerTaxPeriod* period = PeriodAt(ledger, product->taxKind, l.date)) {
      const framework::LineRates rates =
          framework::RatesOfPeriod({period->rate, period->reducedRate, period->reducedFlag},
                                   product->reducedSales, product->reducedPurchase);
      expected.rate = purchase ? rates.purchase : rates.sales;
    }
  }
  expected.reduced = purchase ? product->reducedPurchase : product->reducedSales;
  // A line is a sale (purchase) or its return: its class says so where the slip keeps one, the
  // screens that know only the sign make a negative line's code a return's.
  for (const int16_t lineClass : {int16_t{0}, int16_t{1}}) {
    const std::string made =
        purchase ? nuvtools::PurchaseTaxCode(l.date, l.taxMethod, expected.rate, 0, l.lineKind,
                                             expected.reduced, lineClass)
                 : nuvtools::SalesTaxCode(l.date, l.taxMethod, expected.rate, l.lineKind,
                                          expected.reduced, lineClass);
    expected.codes.push_back(made);
    expected.codes.push_back(
        framework::CompanyTaxCode(ledger.taxCodes, made, expected.rate, l.date));
  }
  return expected;
}

// A code's period [start, end) takes in `date`; 0 on either side is open.
bool InForce(const nuvtools::TaxCodeRecord& record, int32_t date) {
  return (record.TaxRateStartDate == 0 || record.TaxRateStartDate <= date) &&
         (record.TaxRateEndDate == 0 || date < record.TaxRateEndDate);
}

// A code the clerk chose, at its own rate: one the company's master holds on the slip date, or
// one the screens make (they offer both), or an exempt one at 0.
bool ChosenCode(const BookLedger& ledger, const LedgerLineFigures& l) {
  if (l.taxCode == "F0" || l.taxCode == "H0")
    return l.rate == Currency();
  if (framework::MasterHoldsTaxCode(ledger.taxCodes, l.taxCode, l.date)) {
    for (const nuvtools::TaxCodeRecord& record : ledger.taxCodes)
      if (record.TaxRateCode == l.taxCode && InForce(record, l.date))
        return record.TaxRateRate == l.rate;
    return false;
  }
  static const std::vector<nuvtools::TaxCodeRecord> made = nuvtools::FormTaxCodes();
  for (const nuvtools::TaxCodeRecord& record : made)
    if (record.TaxRateCode == l.taxCode && InForce(record, l.date))
      return record.TaxRateRate == l.rate;
  return false;
}

std::string TaxText(const std::string& code, Currency rate) {
  return "code " + (code.empty() ? std::string("(none)") : code) + ", rate " + Amount(rate);
}

bool IsGoods(const LedgerLineFigures& l) {
  return l.lineKind != kTaxLine && l.product != 0 && l.lineKind >= 0 && l.lineKind <= kQuantityLine;
}

// A goods line that adds to its group's tax: no tax included, taxed, at a rate.
bool TaxedOutside(const LedgerLineFigures& l) {
  return l.lineKind != kTaxLine && l.taxIncluded == 0 && l.taxed != 0 && l.rate != Currency();
}

struct Group {
  Currency amount, lineTax;  // the goods lines' amounts and outer tax
  Currency tax, fraction;    // the tax lines'
  bool goods = false, taxLine = false;
};

}  // namespace

void CheckLineTax(const BookLedger& ledger, std::vector<BookDifference>& out) {
  for (const LedgerLineFigures& l : ledger.lineFigures) {
    if (!CarriesTax(l) || !IsGoods(l))
      continue;
    const std::optional<ExpectedTax> expected = ExpectedOf(ledger, l);
    if (!expected)
      continue;
    const bool asMade = l.rate == expected->rate &&
                        std::ranges::find(expected->codes, l.taxCode) != expected->codes.end();
    if (asMade || ChosenCode(ledger, l))
      continue;
    const std::string company = expected->codes.size() > 1 ? expected->codes[1] : "";
    std::string codes = expected->codes.front();
    if (company != codes)
      codes += " or " + company;
    out.push_back({"line tax", KeyOf(l), "code " + codes + ", rate " + Amount(expected->rate),
                   TaxText(l.taxCode, l.rate)});
  }
}

void CheckTaxLines(const BookLedger& ledger, std::vector<BookDifference>& out) {
  // By table, slip and group (rate, code kind), in the order of the keys.
  using GroupKey = std::tuple<int, int32_t, Currency, int16_t>;
  std::map<GroupKey, Group> groups;
  std::map<std::pair<int, int32_t>, const LedgerLineFigures*> slips;
  for (const LedgerLineFigures& l : ledger.lineFigures) {
    if (!CarriesTax(l))
      continue;
    const auto slip = std::pair{static_cast<int>(l.table), l.slip};
    slips.emplace(slip, &l);
    const GroupKey key{slip.first, l.slip, l.rate,
                       nuvtools::TaxCodeKind(ledger.taxCodes, l.taxCode)};
    if (l.lineKind == kTaxLine) {
      if (l.taxIncluded != 0)
        continue;
      Group& g = groups[key];
      g.taxLine = true;
      g.tax += l.outerTax;
      g.fraction += l.fraction;
    } else if (TaxedOutside(l)) {
      Group& g = groups[key];
      g.goods = true;
      g.amount += l.amount;
      g.lineTax += l.outerTax;
      if (l.taxMethod == kPerLine && l.outerTax + l.fraction != l.amount * l.rate)
        out.push_back({"line tax", KeyOf(l), "outer tax and remainder " + Amount(l.amount * l.rate),
                       "outer tax and remainder " + Amount(l.outerTax + l.fraction)});
    }
  }
  for (const auto& [key, g] : groups) {
    const LedgerLineFigures& first = *slips.at({std::get<0>(key), std::get<1>(key)});
    const int16_t method = first.taxMethod;
    const Currency rate = std::get<2>(key);
    const Currency exact = g.amount * rate;
    bool holds = true;
    Currency recomputed;
    if (method == kPerLine) {
      recomputed = g.lineTax;
      holds = g.tax == g.lineTax;
    } else if (method == kPerSlip || method == kPerInvoice) {
      recomputed = exact;
      holds = g.tax + g.fraction == exact || g.fraction == Currency();
    } else {
      holds = g.tax == Currency();
    }
    // A group's tax needs its tax line, but where the tax comes on the invoice; a tax line
    // needs lines of its group.
    if ((g.goods && !g.taxLine && recomputed != Currency() && method != kPerInvoice) ||
        (g.taxLine && !g.goods && g.tax != Currency()))
      holds = false;
    if (holds)
      continue;
    const std::string slip = KeyOf(first);
    out.push_back({"tax lines",
                   "rate " + Amount(rate) + " kind " + std::to_string(std::get<3>(key)) + " of " +
                       slip.substr(slip.find(" of ") + 4),
                   "tax " + Amount(recomputed) + (g.goods ? "" : " (no lines)"),
                   "tax " + Amount(g.tax) + ", remainder " + Amount(g.fraction) +
                       (g.taxLine ? "" : " (no tax line)")});
  }
}

void CheckLineProfit(const BookLedger& ledger, std::vector<BookDifference>& out) {
  for (const LedgerLineFigures& l : ledger.lineFigures) {
    if (!CarriesProfit(l) || l.lineKind == kTaxLine)
      continue;
    const Currency net = l.amount - l.innerTax;
    std::vector<Currency> profits;
    if (l.lineKind == 0 || l.lineKind == 1) {
      if (l.taxMethod != 0 && l.taxIncluded == 1 && l.taxCode != "F0") {
        const Currency tax =
            nuvtools::CurrencyDivide(l.cost * l.purchaseRate, l.purchaseRate + Currency::Int(1));
        for (const int16_t rounding : {kRoundDown, kRoundUp})
          profits.push_back(net - (l.cost - framework::RoundByFraction(tax, 0, rounding)));
      } else {
        profits.push_back(net - l.cost);
      }
    } else if (l.lineKind == 3) {
      profits.push_back(net);
    } else {
      profits.push_back(Currency());
    }
    if (std::ranges::find(profits, l.grossProfit) == profits.end())
      out.push_back({"line profit", KeyOf(l), "gross profit " + Amount(profits.front()),
                     "gross profit " + Amount(l.grossProfit)});
  }
}

}  // namespace host
