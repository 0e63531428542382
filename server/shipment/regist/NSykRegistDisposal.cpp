/*
 * Writes off what is left of a shipment as one sales slip, and finds such slips again later.
 * MakeDisposalSlip builds the header and the lines in recordsets held in memory, adds the line
 * amounts into the header total, and hands both to the sales server in a single call at the very
 * end. Each earlier exit therefore leaves the sales tables untouched by this code.
 * FindDisposalSlips depends on three header values set during the build: the slip kind, the method
 * and the shipment id.
 */
#include "server/shipment/regist/NSykRegistDisposal.h"

#include <span>
#include <string>
#include <string_view>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/rs/CWrapRs.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "schemagen/columns/slips.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistMasterChecks.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;
using com::Variant;
namespace columns = nuvschema::columns;

// Both values are written by FillHeader and used as search conditions by FindDisposalSlips.
// Changing either one makes slips already stored under the old value impossible to find there.
constexpr int16_t kDisposalSlip = 30;
constexpr int16_t kDisposalMethod = 2;

// ZeroOf is asked per column, so each one gets the zero that fits its own type. This has to run
// before the real values are set, or it would wipe those that share a column with the list.
void Zero(ado::Recordset& row, std::span<const std::string_view> columns) {
  for (const std::string_view column : columns)
    row.SetValue(column, ZeroOf(row, column));
}

// Adds the single header row. The amount is not known yet at this point; MakeDisposalSlip sets
// NDfhKingaku1 once the lines are built.
void FillHeader(ado::Recordset& h, const DisposalRequest& request, const ado::Recordset& shipment) {
  h.AddNew();
  Zero(h, columns::kNDfhDisposalZeroed);
  h.SetValue("NDfhDkbn", Variant(kDisposalSlip));
  h.SetValue("NDfhYmd1", Variant(request.date));
  h.SetValue("NDfhDenno", Variant(request.number));
  h.SetValue("NDfhLink1OldID", Variant(request.partner));
  // The shipment, in the column the restore finds the slip by.
  h.SetValue("NDfhNJuchID", shipment.GetValue("NSykhID"));
  h.SetValue("NDfhTanmei", Variant(Trimmed(shipment, "NSykhTanmei")));
  h.SetValue("NDfhTanOldID", Variant(Long(shipment, "NSykhTanOldID")));
  h.SetValue("NDfhBmnOldID", Variant(Long(shipment, "NSykhBmnOldID")));
  h.SetValue("NDfhPj2ID", Variant(Long(shipment, "NSykhPj2ID")));
  h.SetValue("NDfhPj3ID", Variant(Long(shipment, "NSykhPj3ID")));
  h.SetValue("NDfhVendorType", Variant(request.vendorType));
  // Together with kind 30 and the shipment id this marks the slip as a disposal for
  // FindDisposalSlips.
  h.SetValue("NDfhHoho", Variant(kDisposalMethod));
  h.Update();
}

// One disposal line of the remainder line `s`; answers its amount.
Currency AddLine(const ShipmentCall& call, ado::Recordset& d, const DisposalRequest& request,
                 const ado::Recordset& s, const ProductRow& product) {
  // The quantity written off is the unsold part, not the shipped one: with 10 shipped and 4
  // unsold, the line carries 4.
  const Currency rest = UnsoldQuantity(s);
  d.AddNew();
  Zero(d, columns::kNDfDisposalZeroed);
  d.SetValue("NDfDkbn", Variant(kDisposalSlip));
  d.SetValue("NDfNSmsmOldID", Variant(Long(s, "NSykdNSmsmOldID")));
  d.SetValue("NDfMkbn", Variant(Short(s, "NSykdMkbn")));
  d.SetValue("NDfTax", Variant(product.taxCode));
  d.SetValue("NDfKomi", Variant(product.taxIncluded));
  for (const char* column : {"Tketa", "Sketa", "Iri"})
    d.SetValue(std::string("NDf") + column, Variant(Short(s, std::string("NSykd") + column)));
  for (const char* column : {"Mei", "Kikaku", "Color", "Size", "Tani", "Biko"})
    d.SetValue(std::string("NDf") + column, Variant(Trimmed(s, std::string("NSykd") + column)));
  d.SetValue("NDfNEmsSoOldID", Variant(Long(s, "NSykdNEmsSoOldID")));
  // NSykdHako belongs to the full quantity, so it is kept only when nothing was sold. With 10
  // shipped and 10 left it is copied; with 4 left it becomes 0.
  d.SetValue("NDfHako",
             Variant(Money(s, "NSykdSuryo") == rest ? Short(s, "NSykdHako") : int16_t{0}));
  d.SetValue("NDfSuryo", Variant(rest));
  d.SetValue("NDfTanka", Variant(Money(s, "NSykdTanka")));
  // The amount is worked out for the remainder, but the calculation also receives the line's full
  // quantity.
  const Currency amount = call.base.CalcAmount(kDisposalSlip, rest, Money(s, "NSykdTanka"),
                                               Money(s, "NSykdSuryo"), Currency());
  d.SetValue("NDfKingaku", Variant(amount));
  d.SetValue("NDfProgramClass", Variant(std::string(request.programClass)));
  for (const char* column : {"Pj1ID", "Pj2ID", "Pj3ID"})
    d.SetValue(std::string("NDf") + column, Variant(Long(s, std::string("NSykd") + column)));
  d.SetValue("NDfVendorType", Variant(request.vendorType));
  d.Update();
  return amount;
}

// Hands both recordsets to the sales server and returns the header it wrote. The result is checked
// before the pointer is wrapped, so a failed registration raises and never yields a recordset.
ado::RecordsetPtr Register(const ShipmentCall& call, const DisposalRequest& request,
                           ado::Recordset& header, ado::Recordset& lines) {
  const auto sales = call.Create<nuvndfregist::INUVONDfRegist>(nuvndfregist::kClsidNUVONDfRegist);
  com::IDispatch* written = nullptr;
  framework::CheckComResult(sales->InsertNDenpyo2(kDisposalSlip, &header, &lines, -1,
                                                  request.computerName, request.programClass,
                                                  request.vendorType, "", &written));
  return ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(written));
}

}  // namespace

DisposalOutcome MakeDisposalSlip(const ShipmentCall& call, const DisposalRequest& request,
                                 ado::Recordset& header, ado::Recordset& lines,
                                 ado::RecordsetPtr& written) {
  const ado::RecordsetPtr h = EmptyLayout(call, "NDfhResult");
  const ado::RecordsetPtr d = EmptyLayout(call, "NDfID");
  // Holds copies of the lines that still have a remainder, so that the master check and the build
  // below work on those alone.
  const ado::RecordsetPtr rest = EmptyLayout(call, nuvschema::MakeNSykdRecordset);
  header.MoveFirst();
  call.base.LoadSlipProjects(header, lines, SlipFamily::Shipment);
  // This comes before the search for remainders, so a shipment whose header masters fail answers
  // MasterMissing even if nothing is left to write off.
  if (!CheckHeaderMasters(call, header, request.date))
    return DisposalOutcome::MasterMissing;
  FillHeader(*h, request, header);
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    // Only lines of kind 0 count. The test is for inequality, so a negative remainder is taken as
    // well as a positive one; a line shipped 10 and sold 10 is left out.
    if (Short(lines, "NSykdMkbn") == 0 && UnsoldQuantity(lines) != Currency())
      nuvrs::CWrapRs(rest).add_1record(lines);
  }
  if (!HasRows(*rest))
    return DisposalOutcome::NotNeeded;
  if (!CheckDetailMasters(call, *rest, request.date))
    return DisposalOutcome::MasterMissing;
  Currency total;
  for (rest->MoveFirst(); !rest->IsEOF(); rest->MoveNext()) {
    // The product entry supplies the tax settings of the line, so it must be found before AddLine
    // runs. A missing product or warehouse ends the whole build, not just this line.
    const auto product = call.base.products().find(Long(*rest, "NSykdNSmsmOldID"));
    if (product == call.base.products().end() ||
        !call.base.warehouses().contains(Long(*rest, "NSykdNEmsSoOldID")))
      return DisposalOutcome::MasterMissing;
    // Products of this kind get no disposal line and add nothing to the total.
    if (product->second.systemKind == 1)
      continue;
    total = nuvtools::CurrencyAdd(total, AddLine(call, *d, request, *rest, product->second));
  }
  // Reached with no rows when each remaining line was skipped above; a header without lines is not
  // registered.
  if (!HasRows(*d))
    return DisposalOutcome::NotNeeded;
  // The total is complete only now, so the header row is updated a second time. Line amounts of
  // 1200 and 300 give 1500 here.
  h->MoveFirst();
  h->SetValue("NDfhKingaku1", Variant(total));
  h->Update();
  d->MoveFirst();
  // `written` is assigned on this path alone; with the other outcomes the caller's pointer stays
  // as it was.
  written = Register(call, request, *h, *d);
  return DisposalOutcome::Made;
}

std::vector<int32_t> FindDisposalSlips(const ShipmentCall& call, int32_t slipId) {
  const auto sales =
      call.Create<components::ITableQueryFactory>(components::kClsidSalesSlipTableComponent);
  std::vector<int32_t> numbers;
  // Both tables are searched and their results joined, so a slip is found whichever of the two
  // holds it. The result is empty when neither has a match.
  for (const int32_t table : {database::kTableNDfh, database::kTableOldNDfh}) {
    const ado::RecordsetPtr rows = framework::ComponentQuery::Rows(*sales, table)
                                       .Equal("NDfhDkbn", Variant(kDisposalSlip))
                                       .Equal("NDfhHoho", Variant(kDisposalMethod))
                                       .OneOf("NDfhConditionClass", Variant(int16_t{0}))
                                       .OneOf("NDfhConditionClass", Variant(int16_t{1}))
                                       .Equal("NDfhNJuchID", Variant(slipId))
                                       .Open(call.userContext, 3, 3, 3);
    if (!HasRows(*rows))
      continue;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      numbers.push_back(Long(*rows, "NDfhDenno"));
  }
  return numbers;
}

}  // namespace nuvnsykregist::regist
