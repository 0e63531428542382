/*
 * Turns an order-received slip or an estimate into the header row of a new shipment slip.
 * ReadSourceSlip queries the source header and its lines, LoadSourceProjects fills the call's
 * project cache from them, and FillHeaderFromSource starts from the caller's row, checks the
 * source against that cache and then overwrites the row through the Put steps. The checks come
 * before the first Put step, so a refused row still holds the caller's values. SumHeaderTotals
 * belongs at the end, since it adds up the amounts of the finished shipment lines.
 */
#include "server/shipment/read/NSykReadSourceHeader.h"

#include <string>
#include <string_view>

#include "platform/ado/AppendRow.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/NuvBase.h"
#include "server/shipment/NSykRegistResults.h"
#include "server/shipment/common/NSykCalcBaika.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadRows.h"
#include "server/shipment/read/NSykReadText.h"

namespace nuvnsykregist::read {
namespace {

using com::Currency;
using com::Variant;

constexpr int16_t kTaxNone = 4;

// The source's columns by family: "NMith" or "NJuch" followed by the column's own name.
class SourceColumns {
 public:
  // Kind 90 reads NMith columns and every other kind NJuch, so src("TanOldID") gives NMithTanOldID
  // or NJuchTanOldID. A kind kept in a third table would need its own branch here and in
  // ReadSourceSlip.
  explicit SourceColumns(int16_t kind) : prefix_(kind == kEstimateKind ? "NMith" : "NJuch") {}
  std::string operator()(std::string_view name) const { return prefix_ + std::string(name); }

 private:
  std::string prefix_;
};

// The new row starts as the caller's row: every column of the layout the caller's row has.
void CopyCallerRow(ado::Recordset& out, const ado::Recordset& caller) {
  // Columns are matched by name and not by position, so the two layouts may differ in order and
  // length. A column the caller's row lacks is left as the appended row has it.
  for (int32_t i = 0; i < out.FieldCount(); ++i) {
    const int32_t from = caller.FieldIndex(out.Field(i).name);
    if (from >= 0)
      framework::CNuvBase::CopyFieldAt(out, i, caller, from);
  }
}

// Whether project `id` (0: none) may be named on a slip dated `date`.
bool ProjectUsable(const ShipmentCall& call, int32_t id, int32_t date) {
  // An id below 1 means that the source names no project, and that passes. A positive id has to be
  // in the call's cache, so a project that was not loaded counts as unknown. A project starting on
  // the slip date itself is usable.
  if (id < 1)
    return true;
  const framework::ProjectRecord* project = call.base.projects().FindProject(id);
  return project != nullptr && project->startDate <= date;
}

// Rows 2 to 13 of the mapping: the source's link, person's name, texts and own items.
void PutSourceItems(ado::Recordset& out, const ado::Recordset& source, int16_t kind) {
  const SourceColumns src(kind);
  // The estimate branch clears the delivery destination id because PutDeliveryDestination does not
  // run for kind 90; without this the id copied from the caller's row would stay.
  if (kind == kEstimateKind) {
    out.SetValue("NSykhNMithID", source.GetValue("NMithID"));
    out.SetValue("NSykhCykOldID", Variant(int32_t{0}));
    for (const std::string_view column : nuvschema::columns::kNSykhEstimateBlanks)
      out.SetValue(column, Variant(""));
  } else {
    out.SetValue("NSykhNJuchID", source.GetValue("NJuchID"));
    out.SetValue("NSykhTekmei", source.GetValue("NJuchTekmei"));
  }
  out.SetValue("NSykhTanmei", source.GetValue(src("Tanmei")));
  out.SetValue("NSykhVendorType", source.GetValue(src("VendorType")));
  for (const char* item : {"Int1", "Int2", "Int3", "Int4", "Int5", "Money1", "Money2", "Money3",
                           "Money4", "Money5", "Char1", "Char2", "Char3"})
    out.SetValue("NSykh" + std::string(item), source.GetValue(src(item)));
}

// Rows 14 to 19: the person in charge and the department, when valid at `date`.
void PutStaff(const ShipmentCall& call, ado::Recordset& out, const ado::Recordset& source,
              int16_t kind, int32_t date) {
  const SourceColumns src(kind);
  const auto employees =
      call.Create<components::IEmployeeReader>(components::kClsidEmployeeReaderComponent);
  const auto departments =
      call.Create<components::IMasterQuery>(components::kClsidDepartmentMasterComponent);
  // The id is written together with code and name, and just when the master has a row at the slip
  // date. Either the source's person replaces the caller's in full or nothing of it does.
  const int32_t employeeId = LongValue(source, src("TanOldID"));
  ado::RecordsetPtr employeeRows;
  framework::CheckComResult(employees->ReadEmployee(components::IEmployeeReader::kByOldId,
                                                    employeeId, "", date, employeeRows));
  if (const ado::Recordset* employee = FirstRow(employeeRows)) {
    out.SetValue("NSykhTanOldID", Variant(employeeId));
    PutText(out, "NSykhEmployeeCode", Text(*employee, "EmployeeCode"));
    PutText(out, "NSykhMatch2PersonName",
            Trimmed(*employee, "EmployeeLastName") + " " + Trimmed(*employee, "Employee1stName"));
  }
  const int32_t departmentId = LongValue(source, src("BmnOldID"));
  const ado::RecordsetPtr departmentRows =
      framework::ComponentQuery::Master(*departments, components::kQueryDepartments)
          .Equal("SoshikiOldID", Variant(departmentId))
          .ReferenceDate(date)
          .Open(call.userContext, 3, 3, 1);
  if (const ado::Recordset* department = FirstRow(departmentRows)) {
    out.SetValue("NSykhBmnOldID", Variant(departmentId));
    PutText(out, "NSykhSoshikiCode", Text(*department, "SoshikiCode"));
    PutText(out, "NSykhSoshikiName", Text(*department, "SoshikiName"));
  }
}

// Rows 20 to 23, orders received (kind 80) only: the direct delivery destination.
void PutDeliveryDestination(const ShipmentCall& call, ado::Recordset& out,
                            const ado::Recordset& source, int32_t date) {
  const auto customers =
      call.Create<components::ICustomerLookup>(components::kClsidCustomerLookupComponent);
  const int32_t destinationId = LongValue(source, "NJuchCykOldID");
  ado::RecordsetPtr rows;
  if (destinationId != 0)
    framework::CheckComResult(customers->ReadCustomer(destinationId, date, rows));
  const ado::Recordset* destination = FirstRow(rows);
  // Unlike person and department, a destination without a master row is cleared: id 0 and empty
  // texts replace what CopyCallerRow brought in, so the caller's destination is not paired with
  // the source's order.
  out.SetValue("NSykhCykOldID", Variant(destination != nullptr ? destinationId : int32_t{0}));
  static constexpr std::string_view kFields[][2] = {
      {"NSykhNTmsm3Tcd", "NTmsmTcd"},
      {"NSykhMatch3PersonLastName", "NTmsmPersonLastName"},
      {"NSykhMatch3Person1stName", "NTmsmPerson1stName"}};
  for (const auto& [field, column] : kFields)
    PutText(out, field, destination != nullptr ? Text(*destination, column) : std::string());
}

// Rows 24 to 29: the projects from the call's cache and the stamps of a new slip.
void PutProjectsAndStamps(const ShipmentCall& call, ado::Recordset& out,
                          const ado::Recordset& source, int16_t kind) {
  const SourceColumns src(kind);
  static constexpr std::string_view kColumns[][4] = {
      {"Pj2ID", "NSykhPj2ID", "NSykhPj2Code", "NSykhPj2Name"},
      {"Pj3ID", "NSykhPj3ID", "NSykhPj3Code", "NSykhPj3Name"}};
  for (const auto& columns : kColumns) {
    // Id, code and name come from the cached record. ProjectUsable has let the source through by
    // now, so a missing record goes with an id below 1 and gives 0 and empty texts.
    const framework::ProjectRecord* project =
        call.base.projects().FindProject(LongValue(source, src(columns[0])));
    out.SetValue(columns[1], Variant(project != nullptr ? project->id : int32_t{0}));
    PutText(out, columns[2], project != nullptr ? project->code : std::string());
    PutText(out, columns[3], project != nullptr ? project->name : std::string());
  }
  // The caller's row may bring approval and delete values along through CopyCallerRow; they are
  // reset so that the new slip does not start with them.
  out.SetValue("NSykhCheckDate", Variant(int32_t{0}));
  out.SetValue("NSykhCheckUserID", Variant(""));
  out.SetValue("NSykhDenpEndDateFlg", Variant(int32_t{0}));
  out.SetValue("NSykhDeleteFlg", Variant(int32_t{0}));
}

// Refuses the slip in the new row (and, for a project, in the caller's row as well).
int32_t Refuse(ado::Recordset& out) {
  out.SetValue("NSykhResult", Variant(kRefused));
  out.Update();
  return kRefused;
}

}  // namespace

SourceSlip ReadSourceSlip(const ShipmentCall& call, int16_t kind,
                          const ado::Recordset& callerHeader) {
  const bool estimate = kind == kEstimateKind;
  const auto slips = call.Create<components::ITableQueryFactory>(
      estimate ? components::kClsidEstimateSlipTableComponent
               : components::kClsidOrderSlipTableComponent);
  const SourceColumns src(kind);
  const std::string line = estimate ? "NMitd" : "NJucd";
  SourceSlip slip;
  // Both id and kind must match, so an id stored under another kind yields no row and ends as a
  // refusal in FillHeaderFromSource.
  slip.header =
      framework::ComponentQuery::Rows(*slips,
                                      estimate ? database::kTableNMith : database::kTableNJuch)
          .Equal(src("ID"), callerHeader.GetValue(estimate ? "NSykhNMithID" : "NSykhNJuchID"))
          .Equal(src("Dkbn"), Variant(kind))
          .Open(call.userContext, 3, 3, 3);
  // No source slip: no line query, an empty line set in the line layout.
  const ado::Recordset* first = FirstRow(slip.header);
  // Estimate lines point to their header by NMitdNMithID, order lines by NJucdNHedID. The sort
  // matters later: BuildDetailsFromSource numbers the new lines in the order it meets them.
  slip.lines = framework::ComponentQuery::Rows(
                   *slips, estimate ? database::kTableNMitd : database::kTableNJucd)
                   .Equal(line + "Dkbn", Variant(kind))
                   .Equal(line + (estimate ? "NMithID" : "NHedID"),
                          first != nullptr ? first->GetValue(src("ID")) : Variant(int32_t{0}))
                   .SortBy(line + "Eda")
                   .Open(call.userContext, 3, 3, 3);
  return slip;
}

void LoadSourceProjects(const ShipmentCall& call, int16_t kind, const SourceSlip& source) {
  // Only orders received (80) and estimates name project columns.
  if (FirstRow(source.header) == nullptr || (kind != kOrderReceivedSlip && kind != kEstimateKind))
    return;
  call.base.LoadSlipProjects(
      *source.header, *source.lines,
      kind == kEstimateKind ? SlipFamily::Estimate : SlipFamily::OrderReceived);
}

int32_t FillHeaderFromSource(const ShipmentCall& call, int16_t kind, ado::Recordset& callerHeader,
                             ado::Recordset& source, ado::Recordset& out) {
  ado::AppendRow(out, [&](ado::Recordset& row) { CopyCallerRow(row, callerHeader); });
  out.MoveFirst();
  // Set after the copy, as the caller's row may carry a value of its own in this column.
  out.SetValue("NSykhResult", Variant(kBuilt));
  // An id that names no slip (deleted since the screen listed it) is a refused slip, not a
  // failed read.
  if (source.RecordCount() <= 0)
    return Refuse(out);
  source.MoveFirst();
  const SourceColumns src(kind);
  if (nuvtools::ShortValue(source, src("ConditionClass")) == 0)
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextUnreflectedSource);

  // Projects and masters are judged at the shipment date of the caller's row, not at the source's
  // own date.
  const int32_t date = LongValue(callerHeader, "NSykhYmd1");
  if (!ProjectUsable(call, LongValue(source, src("Pj2ID")), date) ||
      !ProjectUsable(call, LongValue(source, src("Pj3ID")), date)) {
    callerHeader.SetValue("NSykhResult", Variant(kRefused));
    callerHeader.Update();
    return Refuse(out);
  }
  if (kind != kEstimateKind && nuvtools::ShortValue(source, "NJuchDenku") == 1)
    return Refuse(out);

  PutSourceItems(out, source, kind);
  PutStaff(call, out, source, kind, date);
  if (kind == kOrderReceivedSlip)
    PutDeliveryDestination(call, out, source, date);
  PutProjectsAndStamps(call, out, source, kind);
  out.Update();
  return kBuilt;
}

void SumHeaderTotals(ado::Recordset& header, ado::Recordset& lines) {
  Currency goods, outsideTax, insideTax;
  // A clone has its own position, so the caller's place in the lines is kept. MoveFirst on an
  // empty recordset is an error in ADO, hence the count check; a slip without lines gets three
  // zeros.
  const ado::RecordsetPtr walk = lines.Clone();
  if (walk->RecordCount() > 0) {
    for (walk->MoveFirst(); !walk->IsEOF(); walk->MoveNext()) {
      // A line of 1,000 with inside tax 90 beside a tax line with outside tax 50 gives goods
      // 1,000, outside tax 50 and inside tax 90.
      if (nuvtools::ShortValue(*walk, "NSykdMkbn") == kTaxLine) {
        outsideTax =
            nuvtools::CurrencyAdd(outsideTax, nuvtools::AmountValue(*walk, "NSykdSotozei"));
      } else {
        goods = nuvtools::CurrencyAdd(goods, nuvtools::AmountValue(*walk, "NSykdKingaku"));
        insideTax = nuvtools::CurrencyAdd(insideTax, nuvtools::AmountValue(*walk, "NSykdUchizei"));
      }
    }
  }
  // Cleared before the limit test, so tax that will not be stored cannot push the total over the
  // limit.
  if (nuvtools::ShortValue(header, "NSykhTax") == kTaxNone)
    outsideTax = Currency();
  const Currency limit = Currency::Int(CCalcBaika::kMaxAmount);
  const Currency total = nuvtools::CurrencyAdd(goods, outsideTax);
  // Inside tax stays out of the test because it is already part of the goods amount. Goods of
  // 9,999,999,000 with outside tax 1,000 make 10,000,000,000, one over the limit, so
  // 9,999,999,999, 0 and 0 are stored; the same amounts with a minus sign store -9,999,999,999.
  if (total > limit || total < -limit) {
    goods = total < Currency() ? -limit : limit;
    outsideTax = Currency();
    insideTax = Currency();
  }
  header.SetValue("NSykhKingaku1", Variant(goods));
  header.SetValue("NSykhKingaku2", Variant(outsideTax));
  header.SetValue("NSykhKingaku3", Variant(insideTax));
  header.Update();
}

}  // namespace nuvnsykregist::read
