/*
 * Turns client tax rows into one header and its lines in memory and passes them to InsertSlip, or
 * finds stored adjustment slips and passes them one by one to DeleteSlip. The insert reads its
 * input through a single cursor in three steps (kind check, lines, header), and each step moves it
 * back to the first row. The delete first widens the requested partner into the partners billed or
 * paid through it, then queries the slip table and copies the hits before it retires the first
 * one. Class, date and partner set by the insert are what the delete later searches on.
 */
#include "server/sales/regist/NDfRegistTaxAdjust.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/AppendRow.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TaxCodes.h"
#include "schemagen/columns/slips.h"
#include "server/framework/ComFailure.h"
#include "server/framework/CompanyTaxCode.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistDelete.h"
#include "server/sales/regist/NDfRegistInsert.h"
#include "server/sales/regist/NDfRegistProjects.h"
#include "server/sales/regist/NDfRegistRowWrites.h"

namespace nuvndfregist::regist {
namespace {

using com::Currency;
using com::Variant;
using framework::CheckComResult;
using framework::ComponentQuery;
using framework::RaiseStep;
using nuvtools::AmountValue;
namespace columns = nuvschema::columns;

constexpr int16_t kTaxAdjustClass = 7;      // NDfhDenku of a tax adjustment slip
constexpr int16_t kTaxLine = 7;             // NDfMkbn of a consumption-tax line
constexpr int16_t kTaxAdjustLineClass = 9;  // NDfKu of its lines
constexpr int32_t kFirstTaxLine = 10001;    // tax lines are numbered from here
constexpr int16_t kReflected = 1;
constexpr int32_t kInclusive = -1;

// Gives the layout maker that takes a name the one-argument form EmptyLayout calls, the same form
// as nuvschema::MakeNDfhRecordset.
com::HRESULT MakeLineLayout(ado::RecordsetPtr& out) {
  return nuvschema::MakeEmptyRecordset("NDfID", out);
}

// The `texts` left empty and the `numbers` 0 (the recordset stores the 0 in the column's own
// type: short, long or currency).
void Blank(ado::Recordset& row, std::span<const std::string_view> texts,
           std::span<const std::string_view> numbers) {
  for (const std::string_view column : texts)
    row.SetValue(column, Variant(std::string_view("")));
  for (const std::string_view column : numbers)
    row.SetValue(column, Variant(int16_t{0}));
}

// Builds one line from the row under the input's cursor and never moves that cursor; the caller's
// loop does. `number` is the caller's running line number.
void AddLine(ado::Recordset& lines, ado::Recordset& input, int32_t number,
             const TaxAdjustInsertRequest& request,
             std::span<const nuvtools::TaxCodeRecord> master) {
  const int16_t kind = ShortValue(input, "NDfhDkbn");
  const Currency external = AmountValue(input, "NDfSotozei");
  const Currency internal = AmountValue(input, "NDfUchizei");
  const Currency rate = AmountValue(input, "NDfTaxRate");
  // The test is on external tax alone, so a line with no tax at all also counts as included.
  // External 0 and internal 80 give NDfKomi 1 and a tax code made for 80; external -80 gives
  // NDfKomi 0 and a return code made for -80.
  const bool included = external == Currency();
  ado::AppendRow(lines, [&](ado::Recordset& line) {
    line.SetValue("NDfDkbn", Variant(kind));
    // The column takes a short: counting from 10001, the numbers fit up to 32767, which is 22767
    // lines.
    line.SetValue("NDfEda", Variant(static_cast<int16_t>(number)));
    line.SetValue("NDfNSmsmOldID", Variant(LongValue(input, "NDfNSmsmOldID")));
    line.SetValue("NDfTaxRate", Variant(rate));
    line.SetValue("NDfBaitan", Variant(AmountValue(input, "NDfBaitan")));
    line.SetValue("NDfSotozei", Variant(external));
    line.SetValue("NDfUchizei", Variant(internal));
    line.SetValue("NDfMkbn", Variant(kTaxLine));
    line.SetValue("NDfKu", Variant(kTaxAdjustLineClass));
    line.SetValue("NDfKomi", Variant(static_cast<int16_t>(included ? 1 : 0)));
    line.SetValue("NDfProgramClass", Variant(request.programClass));
    line.SetValue("NDfVendorType", Variant(request.vendorType));
    // Runs after the values above, so a column named in one of these lists ends up empty or 0
    // whatever was set before. NDfTaxCode is set after it.
    Blank(line, columns::kNDfTaxLineEmptyTexts, columns::kNDfTaxAdjustZeroed);
    if (kind == kSalesSlip || kind == kPurchaseSlip) {
      line.SetValue("NDfTaxCode", Variant(TaxAdjustTaxCode(
                                      master, kind, TrimmedText(input, "NDfTaxCode"), rate,
                                      included ? internal : external, ShortValue(input, "NDfhTax"),
                                      ShortValue(input, "NDfKo"))));
    }
  });
}

}  // namespace

std::string TaxAdjustTaxCode(std::span<const nuvtools::TaxCodeRecord> master, int16_t slipKind,
                             std::string_view clientCode, Currency rate, Currency amount,
                             int16_t taxMethod, int16_t accountKind) {
  // The company's code "18" is of the new scheme though its form says nothing of it.
  const bool newScheme = nuvtools::TaxCodeKind(master, clientCode) == 2;
  // Zero is not negative: a line without any tax gets an ordinary code, not a return code.
  const int16_t negative = amount < Currency() ? 1 : 0;
  // The scheme is expressed twice, as a date on its side of the changeover and as the `scheme`
  // flag below. Both derive from `newScheme`, so they cannot disagree.
  const int32_t referenceDate =
      newScheme ? nuvtools::kNewTaxSchemeDate : nuvtools::AddDays(nuvtools::kNewTaxSchemeDate, -1);
  const int16_t scheme = newScheme ? 1 : 0;
  // Only the purchase side uses the caller's tax method and account kind; the sales side passes a
  // fixed 1 and ignores both.
  const std::string made =
      slipKind == kPurchaseSlip
          ? nuvtools::PurchaseTaxCode(referenceDate, taxMethod, rate, accountKind, 0, scheme,
                                      negative)
          : nuvtools::SalesTaxCode(referenceDate, 1, rate, 0, scheme, negative);
  // The lookup takes the same reference date the code was made with, so an old-scheme code is
  // matched as of the day before the changeover and not as of today.
  return framework::CompanyTaxCode(master, made, rate, referenceDate);
}

com::HRESULT InsertTaxAdjust(const RegistCall& call, const TaxAdjustInsertRequest& request) {
  // The header's values come from the first row: without one there is no slip to make.
  if (request.rows == nullptr || request.rows->RecordCount() <= 0)
    RaiseStep(call.errorText, NDFREG_E_RSCOUNT, kNoRecordsMessage);
  ado::Recordset& input = *request.rows;

  // One slip is of one kind; lines of another would be stored under a header they do not match.
  input.MoveFirst();
  const int16_t slipKind = ShortValue(input, "NDfhDkbn");
  // The whole input is checked before any layout is made or line built. The loop leaves the cursor
  // at the end.
  for (; !input.IsEOF(); input.MoveNext()) {
    if (ShortValue(input, "NDfhDkbn") != slipKind)
      RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kMixedKindsMessage);
  }

  const ado::RecordsetPtr lines = EmptyLayout(call, MakeLineLayout);
  const std::vector<nuvtools::TaxCodeRecord>& master = TaxRateTable(call);
  Currency externalSum;
  Currency internalSum;
  int32_t number = kFirstTaxLine;
  // MoveFirst is needed because the kind check ended at EOF; without it no line would be built.
  // Both sums take their column from each row: rows with external 100 and internal 80 give totals
  // of 100 and 80, not 180.
  for (input.MoveFirst(); !input.IsEOF(); input.MoveNext()) {
    AddLine(*lines, input, number++, request, master);
    externalSum += AmountValue(input, "NDfSotozei");
    internalSum += AmountValue(input, "NDfUchizei");
  }

  // The line loop ended at EOF again, and the GetValue calls below read the current row. Header
  // values that differ in later rows are ignored.
  input.MoveFirst();
  const ado::RecordsetPtr header = EmptyLayout(call, nuvschema::MakeNDfhRecordset);
  ado::AppendRow(*header, [&](ado::Recordset& row) {
    for (const std::string_view column : columns::kNDfhTaxAdjustFromFirstRow)
      row.SetValue(column, input.GetValue(column));
    // DeleteTaxAdjust compares NDfhYmd2 with the statement period, so this copy decides which
    // period the slip is found in.
    row.SetValue("NDfhYmd2", input.GetValue("NDfhYmd1"));
    // DeleteTaxAdjust selects on this class; a slip stored with another one would not be found
    // again.
    row.SetValue("NDfhDenku", Variant(kTaxAdjustClass));
    row.SetValue("NDfhTax", Variant(int16_t{1}));
    row.SetValue("NDfhKingaku2", Variant(externalSum));
    row.SetValue("NDfhKingaku3", Variant(internalSum));
    row.SetValue("NDfhProgramClass", Variant(request.programClass));
    row.SetValue("NDfhVendorType", Variant(request.vendorType));
    Blank(row, columns::kNDfhTaxAdjustEmptyTexts, columns::kNDfhTaxAdjustZeroed);
  });

  ado::RecordsetPtr written;  // the stored header, not handed on
  return InsertSlip(call,
                    {slipKind, header.get(), lines.get(), 0, request.computerName,
                     request.programClass, request.vendorType},
                    written);
}

namespace {

// The partners billed (customers) or paid (suppliers) through `partnerOldId` on `date`.
std::vector<int32_t> Partners(const RegistCall& call, const TaxAdjustDeleteRequest& request) {
  // Anything but a sales slip is read as the supplier side, so the caller must ask only for sales
  // and purchase kinds. The prefix has to match the chosen master, as all column names below are
  // built from it.
  const bool sales = request.slipKind == kSalesSlip;
  const std::string prefix = sales ? "NTmsm" : "NRmsm";
  const auto master = CreateComponent<components::IMasterQuery>(
      sales ? components::kClsidCustomerMasterQueryComponent
            : components::kClsidSupplierMasterQueryComponent,
      call.errorText);
  components::QueryConditionsPtr query;
  CheckComResult(master->CreateQuery(
      sales ? components::kQueryCustomers : components::kQuerySuppliers, query));
  const Variant date(request.periodTo);
  // A partner has to pass two periods, the plain one and the Real one, both tested against the
  // last day of the statement. With a period of 20240301 to 20240331, a partner that starts on
  // 20240331 still counts, while one that ended on 20240315 does not.
  CheckComResult(query->AddUpperBound(prefix + "StartDate", date, kInclusive));
  CheckComResult(query->AddLowerBound(prefix + "EndDate", date, 0));
  CheckComResult(query->AddUpperBound(prefix + "RealStartDate", date, kInclusive));
  CheckComResult(query->AddLowerBound(prefix + "RealEndDate", date, 0));
  constexpr int32_t kStartBeforeEnd = 5;
  CheckComResult(query->AddColumnPair(prefix + "StartDate", prefix + "EndDate", kStartBeforeEnd));
  CheckComResult(
      query->AddColumnPair(prefix + "RealStartDate", prefix + "RealEndDate", kStartBeforeEnd));
  CheckComResult(query->AddKey(prefix + "OcdOldID", Variant(request.partnerOldId)));
  ado::RecordsetPtr rows;
  CheckComResult(master->OpenRecordset(query.get(), call.userContext, 3, 3, 1, rows));

  std::vector<int32_t> partners;
  // In ADO, MoveFirst on an empty recordset is an error, hence the test on both ends first. No
  // rows gives an empty list, which the caller takes as a case of its own.
  if (rows && !(rows->IsBOF() && rows->IsEOF())) {
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      partners.push_back(LongValue(*rows, prefix + "OldID"));
  }
  return partners;
}

// What DeleteSlip needs from a found row, held by value so that the deletes do not depend on the
// open query's cursor.
struct FoundSlip {
  int32_t id;
  int32_t journalId;
  int16_t state;
};

}  // namespace

com::HRESULT DeleteTaxAdjust(const RegistCall& call, const TaxAdjustDeleteRequest& request) {
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  // The list is empty in two cases: a kind without a partner lookup, and a lookup that found
  // nobody. Both are handled alike below.
  const std::vector<int32_t> partners =
      request.slipKind == kSalesSlip || request.slipKind == kPurchaseSlip ? Partners(call, request)
                                                                          : std::vector<int32_t>{};

  ComponentQuery query = ComponentQuery::Rows(*slips, database::kTableNDfh);
  query.Equal("NDfhDkbn", Variant(request.slipKind)).Equal("NDfhDenku", Variant(kTaxAdjustClass));
  // Once partners are found, the requested id is no longer matched by itself: its own slips are
  // included only if the lookup returned it too. With partners 12 and 15 found for 10, slips of 12
  // or 15 match and those of 10 do not.
  if (partners.empty()) {
    query.Equal("NDfhLink1OldID", Variant(request.partnerOldId));
  } else {
    for (const int32_t partner : partners)
      query.OneOf("NDfhLink1OldID", Variant(partner));
  }
  query.Equal("NDfhConditionClass", Variant(kReflected))
      .Between("NDfhYmd2", Variant(request.periodFrom), Variant(request.periodTo), kInclusive);
  const ado::RecordsetPtr rows = query.Open(call.userContext, 3, 3, 1);

  // The hits are collected completely before the first delete, because DeleteSlip changes the very
  // rows this query selected.
  std::vector<FoundSlip> found;
  if (!(rows->IsBOF() && rows->IsEOF())) {
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      found.push_back({LongValue(*rows, "NDfhID"), LongValue(*rows, "NDfhDfhID"),
                       ShortValue(*rows, "NDfhConditionClass")});
    }
  }
  com::HRESULT hr = com::S_OK;
  // `hr` is overwritten on each turn, and its initial S_OK remains when nothing was found.
  for (const FoundSlip& slip : found) {
    hr = DeleteSlip(call, {slip.id, slip.journalId, request.slipKind, request.computerName,
                           request.programClass, true, true, false, request.vendorType, true});
  }
  return hr;
}

}  // namespace nuvndfregist::regist
