/*
 * Makes the tax lines of shipment slips and of order slips, and fills in the product and tax code
 * of a shipment tax line. AddMissingTaxLines surveys the lines once per tax rate and appends to
 * the caller's recordset, through StartTaxLineRow, a line for each rate that lacks one.
 * CompleteTaxLine takes product and code from the goods line that best matches the tax line it
 * stands on. The order side instead collects its tax lines in a recordset of their own, which
 * RegenerateOrderTaxLines writes to the order table.
 */
#include "server/shipment/regist/NSykRegistTaxLines.h"

#include <span>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/Dates.h"
#include "platform/tools/TaxCodes.h"
#include "schemagen/columns/slips.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/CompanyTaxCode.h"
#include "server/framework/FieldTables.h"
#include "server/framework/RateTaxTotals.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;
using framework::RateTaxColumns;
using framework::RateTaxLine;
using framework::RateTaxTotal;
using nuvtools::TaxCodeRecord;
namespace columns = nuvschema::columns;

// Built as a currency from text because CompleteTaxLine compares it with a stored rate by ==,
// which a rounded binary fraction could miss.
const Currency kReducedRate = Currency::Text("0.08");

std::vector<TaxCodeRecord> ReadTaxRateTable(const std::string& userContext) {
  com::ComPtr<components::IMasterQuery> master;
  framework::CheckComResult(com::CreateInstance(components::kClsidTaxCodeMasterComponent, master));
  // A success code without an object is raised as a failure too, since the pointer is dereferenced
  // next.
  if (!master)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return framework::ReadCompanyTaxCodes(*master, userContext);
}

// The rate list of the tax-rate rows, in their order.
std::vector<RateTaxTotal> ReadRateTotals(const ShipmentCall& call) {
  const auto periods =
      call.Create<components::ITableQueryFactory>(components::kClsidTaxRatePeriodComponent);
  return framework::ReadRateTaxTotals(*periods, call.userContext);
}

void SetAll(ado::Recordset& row, std::span<const std::string_view> columns,
            const com::Variant& value) {
  for (const std::string_view column : columns)
    row.SetValue(column, value);
}

// `total` must have been surveyed already, as its chosen line supplies product and code.
// StartTaxLineRow leaves the new row open; the Update here completes it.
void AppendShipmentTaxLine(ado::Recordset& lines, const RateTaxTotal& total,
                           const ado::Recordset& header, int16_t vendorType) {
  const RateTaxLine& chosen = total.Chosen();
  StartTaxLineRow(lines, chosen.product, chosen.code, total.rate, header,
                  header.GetValue("NSykhProgramClass"), vendorType);
  lines.Update();
}

}  // namespace

// Leaves the added row pending: the caller sets whatever else it needs and then calls Update. The
// order of the assignments matters, since a later one wins: a column set before the zero and
// empty-text groups must not be listed in them, while those set after them would override the
// default.
void StartTaxLineRow(ado::Recordset& lines, int32_t product, std::string_view taxCode,
                     Currency rate, const ado::Recordset& header, const com::Variant& programClass,
                     int16_t vendorType) {
  lines.AddNew();
  SetAll(lines, columns::kNSykdTaxLineIdZeros, com::Variant(int32_t{0}));
  lines.SetValue("NSykdEda", com::Variant(int16_t{0}));
  lines.SetValue("NsykdDkbn", com::Variant(kShipmentSlip));
  lines.SetValue("NSykdNSmsmOldID", com::Variant(product));
  lines.SetValue("NSykdTaxCode", com::Variant(std::string(taxCode)));
  lines.SetValue("NSykdMkbn", com::Variant(kTaxLine));
  lines.SetValue("NSykdTaxRate", com::Variant(rate));
  SetAll(lines, columns::kNSykdTaxLineShortZeros, com::Variant(int16_t{0}));
  SetAll(lines, columns::kNSykdTaxLineLongZeros, com::Variant(int32_t{0}));
  SetAll(lines, columns::kNSykdTaxLineAmountZeros, com::Variant(Currency()));
  SetAll(lines, columns::kNSykdTaxLineEmptyTexts, com::Variant(""));
  lines.SetValue("NSykdInputDate", com::Variant(nuvtools::Today()));
  lines.SetValue("NSykdConditionClass", header.GetValue("NSykhConditionClass"));
  lines.SetValue("NSykdProgramClass", programClass);
  lines.SetValue("NSykdVendorType", com::Variant(vendorType));
}

std::span<const TaxCodeRecord> TaxRateTable::Get(const ShipmentCall& call) {
  // Empty stands for "not read yet", so a read that gave no records is repeated at the next call.
  // The span returned points into `records_` and is valid only as long as this object keeps them.
  if (records_.empty()) {
    records_ = ReadTaxRateTable(call.base.GetUserContext());
  }
  return records_;
}

int16_t TaxCodeClass(std::span<const TaxCodeRecord> table, std::string_view code) {
  return nuvtools::TaxCodeKind(table, code);
}

// Works on the current row of `lines`, which must be the tax line to complete. Among the goods
// lines of the same tax class and rate, the one with the largest tax gives product and code, or
// the one with the smallest when the tax line's own tax is negative; a tax of zero counts as
// positive.
void CompleteTaxLine(const ShipmentCall& /*call*/, const ado::Recordset& header,
                     ado::Recordset& lines, std::span<const TaxCodeRecord> table) {
  const int16_t taxClass = TaxCodeClass(table, Trimmed(lines, "NSykdTaxCode"));
  const Currency rate = Money(lines, "NSykdTaxRate");
  const bool negativeTax = Money(lines, "NSykdSotozei") < Currency();
  const bool newSlip = Long(header, "NSykhID") == 0;

  // The search moves a clone, so `lines` stays on the tax line that receives the result at the
  // end.
  const ado::RecordsetPtr view = lines.Clone();
  view->MoveFirst();
  // The product of the very first row, whatever its kind, is kept for the case that no goods line
  // matches.
  const int32_t firstProduct = view->IsEOF() ? 0 : Long(*view, "NSykdNSmsmOldID");
  bool found = false;
  int32_t bestProduct = 0;
  std::string bestCode;
  Currency bestTax;
  Currency bestAmount;
  for (; !view->IsEOF(); view->MoveNext()) {
    const ado::Recordset& row = *view;
    // On a slip not yet stored (NSykhID 0), a line with a nonzero NSykdNJucdID counts only when
    // its NsykdSiji is nonzero too; on a stored slip this last condition is not applied.
    const bool candidate =
        Short(row, "NSykdMkbn") != kTaxLine &&
        TaxCodeClass(table, Trimmed(row, "NSykdTaxCode")) == taxClass &&
        Money(row, "NSykdTaxRate") == rate &&
        (!newSlip || Long(row, "NSykdNJucdID") == 0 || Short(row, "NsykdSiji") != 0);
    if (!candidate)
      continue;
    const Currency tax = Money(row, "NSykdSotozei");
    const Currency amount = Money(row, "NSykdKingaku");
    if (!found) {
      found = true;
      bestProduct = Long(row, "NSykdNSmsmOldID");
      bestCode = Trimmed(row, "NSykdTaxCode");
      bestTax = tax;
      bestAmount = amount;
    } else if (negativeTax ? tax < bestTax : tax > bestTax) {
      // The amount of the line that won by its tax is not taken: later ties compare with the
      // amount of the line that won before.
      bestProduct = Long(row, "NSykdNSmsmOldID");
      bestCode = Trimmed(row, "NSykdTaxCode");
      bestTax = tax;
    } else if (tax == bestTax && (negativeTax ? amount < bestAmount : amount > bestAmount)) {
      // Example with positive tax, as (tax, amount): after (80, 1000) and (100, 500) the second
      // line leads, but the amount held is still 1000. A third line (100, 800) ties on tax and is
      // compared with 1000, so the second line stays chosen.
      bestProduct = Long(row, "NSykdNSmsmOldID");
      bestCode = Trimmed(row, "NSykdTaxCode");
      bestAmount = amount;
    }
  }
  if (!found) {
    bestProduct = firstProduct;
    // The class of the caller's line layout, when it carries one, marks the reduced rate.
    const bool reduced = rate == kReducedRate && lines.FieldIndex("NSykdTaxCodeKbn") >= 0 &&
                         Short(lines, "NSykdTaxCodeKbn") == 2;
    // The column is looked up before it is read, so a layout without it simply counts as not
    // reduced. A rate of 0.08 with class 2 passes 1; the same rate with another class passes 0.
    bestCode = nuvtools::TaxLineTaxCode(kShipmentSlip, Short(header, "NSykhDkbn"), rate,
                                        reduced ? 1 : 0, 0, negativeTax ? 1 : 0);
  }
  lines.SetValue("NSykdNSmsmOldID", com::Variant(bestProduct));
  lines.SetValue("NSykdTaxCode", com::Variant(bestCode));
  lines.Update();
}

// Returns how many lines were appended. Tax methods 0, 4 and 5 get none, and the tax rates are not
// even read for them. A rate that already has a tax line is left as it is.
int32_t AddMissingTaxLines(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                           int16_t vendorType, std::span<const TaxCodeRecord> table) {
  header.MoveFirst();
  const int16_t taxMethod = Short(header, "NSykhTax");
  if (taxMethod == 0 || taxMethod == 4 || taxMethod == 5)
    return 0;
  std::vector<RateTaxTotal> totals = ReadRateTotals(call);
  const RateTaxColumns columns = framework::RateTaxColumnsOf("NSykd", false);
  // The surveys get a clone with its own position, because rows are appended to `lines` within the
  // same loop.
  const ado::RecordsetPtr view = lines.Clone();
  int32_t added = 0;
  for (RateTaxTotal& total : totals) {
    framework::SurveyRateTaxTotal(total, *view, columns, table);
    framework::CarryTaxFraction(total, taxMethod);
    if (total.hasGoods && !total.hasTaxLine) {
      AppendShipmentTaxLine(lines, total, header, vendorType);
      ++added;
    }
  }
  return added;
}

// Returns a recordset in every case, empty when there is nothing to tax, and leaves `orderLines`
// without new rows. Only tax method 0 ends it early here; 4 and 5 go on, unlike in
// AddMissingTaxLines.
ado::RecordsetPtr MakeOrderTaxLines(const ShipmentCall& call, std::string_view programClass,
                                    int16_t vendorType, ado::Recordset& orderHeader,
                                    ado::Recordset& orderLines) {
  const ado::RecordsetPtr made = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  orderHeader.MoveFirst();
  const int16_t taxMethod = Short(orderHeader, "NJuchTax");
  if (taxMethod == 0)
    return made;
  std::vector<RateTaxTotal> totals = ReadRateTotals(call);
  // Read for this call: the order side never uses the object's table.
  const std::vector<TaxCodeRecord> table = ReadTaxRateTable(call.base.GetUserContext());
  const ado::RecordsetPtr view = orderLines.Clone();
  const RateTaxColumns columns = framework::RateTaxColumnsOf("NJucd", false);
  int16_t number = kFirstTaxLineNumber;
  for (RateTaxTotal& total : totals) {
    framework::SurveyRateTaxTotal(total, *view, columns, table);
    framework::CarryTaxFraction(total, taxMethod);
    // Tested after the carry, and on both sums: a rate whose tax is zero but which still has a
    // fraction gets its line. Skipped rates use up no number, so if the second of three is
    // skipped, the third follows the first directly.
    if (total.taxSum == Currency() && total.fractionSum == Currency())
      continue;
    framework::AppendOrderTaxLine(*made, total, number++, orderHeader, programClass, vendorType);
  }
  return made;
}

// Deletes nothing: tax lines the order already has stored are not removed here.
void RegenerateOrderTaxLines(const ShipmentCall& call, std::string_view programClass,
                             int16_t vendorType, ado::Recordset& orderHeader,
                             ado::Recordset& orderLines) {
  const ado::RecordsetPtr made =
      MakeOrderTaxLines(call, programClass, vendorType, orderHeader, orderLines);
  const ado::RecordsetPtr target = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  const auto writer =
      call.Create<components::IRecordWriter>(components::kClsidOrderSlipTableComponent);
  // Checked only after the layout and the writer were created, so a failure to create either is
  // raised even when there is no line to write.
  if (!HasRows(*made))
    return;
  framework::CBOHanCommon::WriteRecordsByTable(call.userContext, database::kTableNJucd,
                                               &framework::GetNJucdFieldTable, writer.get(),
                                               target.get(), made.get(), 1, nullptr);
}

}  // namespace nuvnsykregist::regist
