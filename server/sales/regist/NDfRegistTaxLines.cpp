/*
 * Totals the tax of a slip's or an order's lines per tax rate and makes consumption-tax lines from
 * the totals. Both roads take the same steps in the same order: ReadRateTotals supplies the
 * entries, SurveyRateTaxTotal fills each from a clone of the lines, CarryTaxFraction applies the
 * tax method, and only then are the sums tested. The slip road appends to the caller's own
 * recordset and leaves saving to others. The order road collects its lines in a new recordset,
 * which InsertOrderTaxLines writes to the order line table.
 */
#include "server/sales/regist/NDfRegistTaxLines.h"

#include <span>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "schemagen/columns/layouts.h"
#include "schemagen/columns/slips.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FieldTables.h"
#include "server/framework/RateTaxTotals.h"
#include "server/framework/SlipKinds.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {
namespace {

using com::Currency;

constexpr int16_t kTaxLineClass = 9;  // NDfKu of a tax line

using framework::RateTaxTotal;

// The groups of the rate periods, in their order.
std::vector<RateTaxTotal> ReadRateTotals(const RegistCall& call) {
  const auto periods = CreateComponent<components::ITableQueryFactory>(
      components::kClsidTaxRatePeriodComponent, call.errorText);
  return framework::ReadRateTaxTotals(*periods, call.userContext);
}

// Sets `column` when the row's layout has it.
void SetIfPresent(ado::Recordset& row, std::string_view column, const com::Variant& value) {
  // A negative index means the layout lacks the column. The value is then dropped silently, so a
  // misspelt column name shows no error here.
  if (row.FieldIndex(column) >= 0)
    row.SetValue(column, value);
}

// One value goes to the whole list, so a list must hold columns of one type; the callers keep
// longs, shorts, amounts, texts and times apart for this.
void SetAll(ado::Recordset& row, std::span<const std::string_view> columns,
            const com::Variant& value) {
  for (const std::string_view column : columns)
    SetIfPresent(row, column, value);
}

}  // namespace

// The answer is not simply the number of lines added: it also counts rates whose existing tax line
// carries no tax. If 10% goods have no tax line and 8% goods have one with zero sums, it answers 2
// and adds one line.
int32_t AddMissingTaxLines(const RegistCall& call,
                           std::span<const nuvtools::TaxCodeRecord> taxCodes,
                           ado::Recordset& header, ado::Recordset& details) {
  header.MoveFirst();
  const int16_t taxMethod = ShortValue(header, "NDfhTax");
  // For these methods the details stay untouched and the rate periods are not even read.
  if (taxMethod == 0 || taxMethod == 4 || taxMethod == 5)
    return 0;
  std::vector<RateTaxTotal> entries = ReadRateTotals(call);
  const framework::RateTaxColumns columns = framework::RateTaxColumnsOf("NDf", true);
  // Surveyed on a cursor of their own: the client's lines stay where they are.
  const ado::RecordsetPtr view = details.Clone();
  for (RateTaxTotal& entry : entries)
    framework::SurveyRateTaxTotal(entry, *view, columns, taxCodes);

  const int16_t slipKind = ShortValue(header, "NDfhDkbn");
  int32_t count = 0;
  // Must stay a second loop, begun after all rates are surveyed: an ADO clone shows rows added to
  // its original, so a line added here could enter the survey of a later rate.
  for (RateTaxTotal& entry : entries) {
    framework::CarryTaxFraction(entry, taxMethod);
    // A rate without goods gets no line and is not counted, even if the details hold a tax line
    // for it.
    if (!entry.hasGoods)
      continue;
    if (entry.hasTaxLine) {
      // Both sums are tested after the carry, so a remaining fraction alone is enough for the line
      // to count as carrying tax.
      if (entry.taxSum == Currency() && entry.fractionSum == Currency())
        ++count;
      continue;
    }
    ++count;
    const framework::RateTaxLine& chosen = entry.Chosen();
    details.AddNew();
    // The last write to a column stands. The lists are mixed with single values, so a column set
    // singly must not appear in a list that follows it, or it would be reset to 0 or empty.
    SetAll(details, nuvschema::columns::kNDfRateTaxZeroLongs, com::Variant(int32_t{0}));
    SetIfPresent(details, "NDfTaxRateShi", com::Variant(Currency()));
    SetIfPresent(details, "NDfDkbn", com::Variant(slipKind));
    SetAll(details, nuvschema::columns::kNDfRateTaxZeroShorts, com::Variant(int16_t{0}));
    SetIfPresent(details, "NDfNSmsmOldID", com::Variant(chosen.product));
    SetIfPresent(details, "NDfTaxCode", com::Variant(chosen.code));
    // Only purchase slips take over the account kind of the chosen line; other kinds store 0.
    SetIfPresent(details, "NDfKo",
                 com::Variant(slipKind == kPurchaseSlip ? chosen.accountKind : int16_t{0}));
    SetIfPresent(details, "NDfMkbn", com::Variant(kConsumptionTaxLine));
    SetIfPresent(details, "NDfKu", com::Variant(kTaxLineClass));
    SetIfPresent(details, "NDfTaxRate", com::Variant(entry.rate));
    SetAll(details, nuvschema::columns::kNDfRateTaxZeroAmounts, com::Variant(Currency()));
    SetAll(details, nuvschema::columns::kNDfRateTaxEmptyTexts, com::Variant(""));
    SetAll(details, nuvschema::columns::kNDfRateTaxZeroTimes, com::Variant(0.0));
    SetIfPresent(details, "NDfConditionClass", com::Variant(int16_t{1}));
    SetIfPresent(details, "NDfProgramClass", header.GetValue("NDfhProgramClass"));
    SetIfPresent(details, "NDfVendorType", header.GetValue("NDfhVendorType"));
    details.Update();
  }
  return count;
}

ado::RecordsetPtr MakeOrderTaxLines(const RegistCall& call,
                                    std::span<const nuvtools::TaxCodeRecord> taxCodes,
                                    std::string_view programClass, int16_t vendorType,
                                    ado::Recordset& orderHeader, ado::Recordset& orderLines) {
  ado::RecordsetPtr made;
  // The layout is made before the tax method is looked at, so an order without tax lines yields an
  // empty recordset and never a null one.
  if (com::FAILED(nuvschema::MakeNJucdRecordset(made)) || !made)
    RaiseStep(call.errorText, NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);
  orderHeader.MoveFirst();
  const int16_t taxMethod = ShortValue(orderHeader, "NJuchTax");
  // Only method 0 stops here; 4 and 5, which AddMissingTaxLines leaves out, go on.
  if (taxMethod == 0)
    return made;
  std::vector<RateTaxTotal> entries = ReadRateTotals(call);
  const framework::RateTaxColumns columns = framework::RateTaxColumnsOf("NJucd", false);
  const ado::RecordsetPtr view = orderLines.Clone();
  int16_t number = framework::kFirstTaxLineNumber;
  // Survey and append can share a loop here, since new lines go to `made` and not to the surveyed
  // order lines. The number advances only for a line really made: tax sums of 800, 0 and 240 give
  // two lines with consecutive numbers.
  for (RateTaxTotal& entry : entries) {
    framework::SurveyRateTaxTotal(entry, *view, columns, taxCodes);
    framework::CarryTaxFraction(entry, taxMethod);
    // The order's own tax lines never count: a rate without tax gets none.
    if (entry.taxSum == Currency() && entry.fractionSum == Currency())
      continue;
    framework::AppendOrderTaxLine(*made, entry, number++, orderHeader, programClass, vendorType);
  }
  return made;
}

com::HRESULT InsertOrderTaxLines(const RegistCall& call,
                                 std::span<const nuvtools::TaxCodeRecord> taxCodes,
                                 std::string_view programClass, int16_t vendorType,
                                 ado::Recordset& orderHeader, ado::Recordset& orderLines) {
  const ado::RecordsetPtr made =
      MakeOrderTaxLines(call, taxCodes, programClass, vendorType, orderHeader, orderLines);
  // A second, empty recordset of the same layout, handed to the write beside `made`, which holds
  // the lines.
  ado::RecordsetPtr target;
  if (com::FAILED(nuvschema::MakeNJucdRecordset(target)) || !target)
    RaiseStep(call.errorText, NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);
  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidOrderLineComponent, call.errorText);
  // With no lines the write is skipped. The layout and the component are obtained before this
  // test, so a failure there refuses the call even when there is nothing to write.
  if (made->RecordCount() >= 1) {
    // Receives the ids that kWriteReturnIds asks for; they stay local and do not reach the caller.
    com::Variant ids;
    framework::CBOHanCommon::WriteRecordsByTable(
        call.userContext, database::kTableNJucd, &framework::GetNJucdFieldTable, writer.get(),
        target.get(), made.get(), framework::CBOHanCommon::kWriteReturnIds, &ids);
  }
  return com::S_OK;
}

}  // namespace nuvndfregist::regist
