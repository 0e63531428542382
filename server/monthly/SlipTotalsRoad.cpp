/*
 * Books one slip into the monthly totals as signed additions and, after a take-back, clears the
 * rows that this left empty. The condition row and the key are built first from the slip header,
 * and every later step takes both. The line step has to run before the partner step, which needs
 * the gross profit and net amount it returns. The removal step belongs after both writes: it walks
 * the same lines again and rebuilds the keys those writes touched. The line and removal steps
 * share the detail cursor; each rewinds it and leaves it at the end.
 */
#include "server/monthly/SlipTotalsRoad.h"

#include <map>
#include <set>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/PartnerSide.h"
#include "server/monthly/EmptiedTotals.h"
#include "server/monthly/ExpansionMasters.h"
#include "server/monthly/NMonSupport.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "server/monthly/RelatedTotals.h"
#include "server/monthly/SlipFilter.h"

namespace nmon {
namespace {

using com::Currency;
using com::Variant;
using framework::CheckComResult;

// Line kinds 0 to 3 are written; the others are skipped.
bool IsLineWritten(const ado::Recordset& detail) {
  const int32_t lineKind = nuvtools::LongValue(detail, "NDfMkbn");
  return lineKind >= 0 && lineKind <= 3;
}

// Booking and take-back differ only in this sign: an amount of 500 goes in as 500 and comes out as
// -500, so the two cancel in the stored total. A value must pass through here exactly once.
Currency Signed(Currency value, bool add) {
  return add ? value : -value;
}

// A new one-row NMon recordset with the key columns set.
ado::RecordsetPtr NMonRow(const SlipTotalsKey& key, int16_t dataKind, int32_t id, int32_t id2) {
  // The row is still pending on return: the caller fills in the amounts and calls Update before
  // handing it to Write. id2 is 0 for product rows and the billing partner for the partner row.
  ado::RecordsetPtr row = EmptyNMon();
  row->AddNew();
  row->SetValue("NMonKkbn", Variant(key.accountKind));
  row->SetValue("NMonDkbn", Variant(dataKind));
  row->SetValue("NMonOldID", Variant(id));
  row->SetValue("NMonOldID2", Variant(id2));
  row->SetValue("NMonYm", Variant(key.yearMonth));
  return row;
}

// The amounts are added to what is stored, not set, so repeating a call with the same row counts
// it twice.
void Write(nuvnmon::INUVONMonRegist& writer, ado::Recordset& row,
           nuvnmon::NMonExpandTypeEnum expansion, ado::Recordset& condition) {
  // Each write gets a cursor of its own over the condition row.
  ado::RecordsetPtr clone = condition.Clone(ado::adLockUnspecified);
  CheckComResult(writer.WriteNMonData(&row, nuvnmon::KEY_TYPE_UPDATE_ADDITION, expansion,
                                      clone.get(), com::VARIANT_FALSE));
}

}  // namespace

// Takes the values from the header's current row, so the caller must have positioned the header on
// the slip.
ado::RecordsetPtr MakeSlipCondition(const ado::Recordset& header) {
  ado::RecordsetPtr condition;
  CheckComResult(nuvschema::MakeEmptyRecordset("NMontBmnOldID", condition));
  condition->AddNew();
  condition->SetValue("NMontTanOldID", header.GetValue("NDfhTanOldID"));
  condition->SetValue("NMontBmnOldID", header.GetValue("NDfhBmnOldID"));
  condition->SetValue("NMontYmd1", header.GetValue("NDfhYmd1"));
  condition->Update();
  return condition;
}

// Leaves dataKind at its default of 20, the kind under which the product rows are written and
// later looked up.
SlipTotalsKey ReadSlipTotalsKey(const std::string& userContext, nuvnmon::INUVONMon& reader,
                                int16_t slipKind, const ado::Recordset& header) {
  SlipTotalsKey key;
  key.accountKind =
      AccountKindOf(slipKind, static_cast<int16_t>(nuvtools::LongValue(header, "NDfhKamoku")));
  key.partnerId = nuvtools::LongValue(header, "NDfhLink1OldID");
  const int32_t slipDate = nuvtools::LongValue(header, "NDfhYmd1");

  // Any slip kind other than kSalesSlip takes the supplier side. The side picks both the master to
  // read and the billing column, so the two stay matched.
  const framework::PartnerSide& side =
      slipKind == kSalesSlip ? framework::kCustomerSide : framework::kSupplierSide;
  const ado::RecordsetPtr partner = ReadPartnerRow(side, key.partnerId, slipDate, userContext);
  key.billingId = nuvtools::LongValue(*partner, side.billingColumn);

  // The month follows the closing day in force at the time of this call, so one key should serve
  // all steps for a slip.
  int16_t closingDay = 0;
  CheckComResult(reader.GetMonthlyDeadline(&closingDay));
  key.yearMonth = nuvtools::PeriodOfDate(closingDay, slipDate);
  return key;
}

LineSums WriteLineTotals(nuvnmon::INUVONMonRegist& writer, bool add, const SlipTotalsKey& key,
                         ado::Recordset& detail, ado::Recordset& condition) {
  // The lines of one product are summed first and written as one row: WriteNMonData adds what
  // it is given to the stored row and to every row derived from it, so one write of the sum
  // leaves the totals exactly as a write per line would, with a master read and a row write per
  // product instead of per line. Products are written in the order they first appear.
  struct ProductSums {
    // These sums already carry the booking or take-back sign and go into the row unchanged.
    int32_t product = 0;
    Currency quantity, amount, grossProfit, netAmount, innerTax;
  };
  std::vector<ProductSums> products;
  // Maps a product id to its index in products. An index stays valid when push_back moves the
  // vector's elements, where a pointer would not.
  std::map<int32_t, size_t> byProduct;
  LineSums sums;
  detail.MoveLast();
  detail.MoveFirst();
  for (; !detail.IsEOF(); detail.MoveNext()) {
    if (!IsLineWritten(detail))
      continue;
    const int32_t lineKind = nuvtools::LongValue(detail, "NDfMkbn");
    const int32_t lineClass = nuvtools::LongValue(detail, "NDfKu");
    const Currency amount = nuvtools::AmountValue(detail, "NDfKingaku");
    const Currency innerTax = nuvtools::AmountValue(detail, "NDfUchizei");
    // Only the quantity depends on this test. A line of kind 1 with amount 300 adds 300 to the
    // product's amount and nothing to its quantity.
    const bool counted = lineKind == 0 && (lineClass == 0 || lineClass == 1);
    const Currency quantity = counted ? nuvtools::AmountValue(detail, "NDfSuryo") : Currency();
    Currency grossProfit;
    Currency netAmount;
    // The test is on the account kind, not the slip kind; otherwise both values stay zero. With
    // amount 1100 and inner tax 100, the net amount is 1000 when booking and -1000 when taking
    // back.
    if (key.accountKind == kSalesAccount && lineKind != 2) {
      grossProfit = Signed(nuvtools::AmountValue(detail, "NDfArari"), add);
      netAmount = Signed(amount - innerTax, add);
    }
    const int32_t product = nuvtools::LongValue(detail, "NDfNSmsmOldID");
    // The size passed in is the index the new entry is about to get. For products 7, 9, 7 the
    // first two lines get indexes 0 and 1, and the third finds 0 again and adds to the first
    // entry.
    const auto [at, first] = byProduct.try_emplace(product, products.size());
    if (first)
      products.push_back({product, {}, {}, {}, {}, {}});
    ProductSums& row = products[at->second];
    row.quantity += Signed(quantity, add);
    row.amount += Signed(amount, add);
    row.grossProfit += grossProfit;
    row.netAmount += netAmount;
    row.innerTax += Signed(innerTax, add);
    // Gross profit and net amount also run across all products for the partner row. The amount
    // does not, because that row takes its amount from the header.
    sums.grossProfit += grossProfit;
    sums.netAmount += netAmount;
  }
  // A product whose lines cancel to zero still gets its write.
  for (const ProductSums& p : products) {
    ado::RecordsetPtr row = NMonRow(key, key.dataKind, p.product, 0);
    row->SetValue("NMonXuris", Variant(p.quantity));
    row->SetValue("NMonXurig", Variant(p.amount));
    row->SetValue("NMonXuria", Variant(p.grossProfit));
    row->SetValue("NMonXurij", Variant(p.netAmount));
    row->SetValue("NMonXuriz", Variant(p.innerTax));
    row->SetValue("NMonUpdateTime", Variant(0.0));
    row->Update();
    Write(writer, *row, nuvnmon::KEY_TYPE_EXPAND_SHOHIN, condition);
  }
  return sums;
}

void WriteHeaderTotals(nuvnmon::INUVONMonRegist& writer, bool add, const SlipTotalsKey& key,
                       const ado::Recordset& header, ado::Recordset& condition,
                       const LineSums& sums) {
  // The data kind 10 is written literally here and again in RemoveEmptiedSlipRows; the two must
  // agree, or the partner's emptied row would not be found.
  ado::RecordsetPtr row = NMonRow(key, 10, key.partnerId, key.billingId);
  row->SetValue("NMonXuris", Variant(Currency()));
  row->SetValue("NMonXurig", Variant(Signed(nuvtools::AmountValue(header, "NDfhKingaku1"), add)));
  // The line sums were signed in WriteLineTotals and go in as they are, while the header amounts
  // are signed here. Signing the sums again would turn a take-back's -1000 into 1000.
  row->SetValue("NMonXuria", Variant(sums.grossProfit));
  row->SetValue("NMonXurij", Variant(sums.netAmount));
  row->SetValue("NMonXuriz", Variant(Signed(nuvtools::AmountValue(header, "NDfhKingaku3"), add)));
  row->SetValue("NMonUpdateTime", Variant(0.0));
  row->Update();
  Write(writer, *row, nuvnmon::KEY_TYPE_EXPAND_TOKUI_ALL, condition);
}

void RemoveEmptiedSlipRows(const std::string& userContext, const SlipTotalsKey& key,
                           ado::Recordset& detail, ado::Recordset& condition) {
  // The keys as WriteNMonData derives them, from a cursor of its own over the condition row.
  ado::RecordsetPtr at = condition.Clone(ado::adLockUnspecified);
  at->MoveFirst();
  KeysByKind keys;
  // Each expansion uses one family of keys, so the callers below pass the other one empty.
  auto addDerived = [&](nuvnmon::NMonExpandTypeEnum expansion,
                        const ProductClassKeys& productClasses, const RelatedKeys& related) {
    for (const DerivedKey& derived :
         DerivedKeys(DerivedKinds(expansion), productClasses, related, *at))
      keys[derived.kind].insert(derived.id);
  };

  // Collecting the products in a set first means the product masters are read once per product,
  // however many lines name it.
  std::set<int32_t> products;
  detail.MoveFirst();
  for (; !detail.IsEOF(); detail.MoveNext()) {
    // This must be the same filter as in WriteLineTotals, so that the keys gathered are those of
    // the products written.
    if (IsLineWritten(detail))
      products.insert(nuvtools::LongValue(detail, "NDfNSmsmOldID"));
  }
  for (const int32_t product : products) {
    keys[key.dataKind].insert(product);
    addDerived(nuvnmon::KEY_TYPE_EXPAND_SHOHIN, ReadProductClassKeys(userContext, product, *at),
               RelatedKeys{});
  }
  keys[10].insert(key.partnerId);
  addDerived(nuvnmon::KEY_TYPE_EXPAND_TOKUI_ALL, ProductClassKeys{},
             ReadRelatedKeys(userContext, key.accountKind, key.partnerId, *at));

  RemoveEmptiedRows(userContext, key.accountKind, key.yearMonth, keys);
}

}  // namespace nmon
