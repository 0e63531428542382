/*
 * Moves values from master rows into the matching fields of an order slip header. The functions
 * hold no state and write to the current row of `out` without adding or updating it, so the caller
 * picks the row and saves it. PartyMaster carries the column names of one side, which lets the
 * same code serve customers and suppliers. PutPartyContact and PutBillingParty need an existing
 * row, with ClearPartyFields as the counterpart when there is none, while the employee, department
 * and destination functions accept null and write empty texts.
 */
#include "server/order/read/NJucReadHeaderFields.h"

#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/tools/TextValues.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/PJManager.h"

namespace nuvnjucregist::read {
namespace {

using com::Variant;

void PutMasterText(ado::Recordset& out, std::string_view field, const ado::Recordset& row,
                   std::string_view column) {
  PutText(out, field, nuvtools::TextValue(row, column));
}

}  // namespace

// The code column is given in full because its ending differs between the masters (Tcd and Rcd)
// and cannot be formed from the prefix. The views point at string literals, so a copy of the
// struct stays valid.
PartyMaster PartyMaster::Of(bool customer) {
  return customer ? PartyMaster{true, "NTmsm", "NTmsmTcd"}
                  : PartyMaster{false, "NRmsm", "NRmsmRcd"};
}

std::string PartyMaster::Column(std::string_view suffix) const {
  return std::string(prefix) + std::string(suffix);
}

void PutPartyContact(ado::Recordset& out, const ado::Recordset& party, const PartyMaster& master) {
  PutMasterText(out, "NJuchNTmsmTcd", party, master.code);
  PutMasterText(out, "NJuchMatchPersonLastName", party, master.Column("PersonLastName"));
  PutMasterText(out, "NJuchMatchPerson1stName", party, master.Column("Person1stName"));
  PutMasterText(out, "NJuchContactZipCode", party, master.Column("ZipCode"));
  // Each part is trimmed before joining, so padding inside the address disappears: " A ", "B " and
  // an empty part give "AB". The width limit applies to the joined text, so the end of the last
  // part is lost first.
  PutText(out, "NJuchContactAddress1",
          Trimmed(party, master.Column("Adoj")) + Trimmed(party, master.Column("Tav")) +
              Trimmed(party, master.Column("Address")));
  PutMasterText(out, "NJuchContactTav", party, master.Column("Building"));
  PutMasterText(out, "NJuchContactTel", party, master.Column("Tel"));
  PutMasterText(out, "NJuchContactFax", party, master.Column("Fax"));
  PutMasterText(out, "NJuchContactEMail", party, master.Column("EMail"));
  PutMasterText(out, "NJuchNTmsmKeisyo", party, master.Column("Keisyo"));
  // For a supplier both fields are left untouched, and the caller has to give them a value.
  if (master.customer) {
    out.SetValue("NJuchNTmsmBno", party.GetValue("NTmsmBno"));
    out.SetValue("NJuchNTmsmKake", party.GetValue("NTmsmKake"));
  }
  out.SetValue("NJuchNTmsmKan", party.GetValue(master.Column("Kan")));
}

// Does not set NJuchNTmsmHasu, which also belongs to the billing party; a caller that switches to
// another billing row must set it from the same row, as PutParty does.
void PutBillingParty(ado::Recordset& out, const ado::Recordset& billing,
                     const PartyMaster& master) {
  out.SetValue("NJuchNTmsmOcdOldID", billing.GetValue(master.Column("OldID")));
  PutMasterText(out, "NJuchNTmsmOcd", billing, master.code);
}

void ClearPartyFields(ado::Recordset& out) {
  for (std::string_view text : nuvschema::columns::kNJuchPartyClearedTexts)
    out.SetValue(text, Variant(""));
  for (std::string_view number : nuvschema::columns::kNJuchPartyClearedNumbers)
    out.SetValue(number, Variant(int16_t{0}));
  // Set apart from the number list because this id is a 4-byte value, while the listed numbers are
  // written as 2-byte ones.
  out.SetValue("NJuchNTmsmOcdOldID", Variant(int32_t{0}));
}

void PutEmployee(ado::Recordset& out, const ado::Recordset* employee) {
  if (employee == nullptr) {
    out.SetValue("NJuchEmployeeCode", Variant(""));
    out.SetValue("NJuchMatch2PersonName", Variant(""));
    return;
  }
  PutMasterText(out, "NJuchEmployeeCode", *employee, "EmployeeCode");
  // The blank is added even when one part is empty, so a last name "A" without a first name is
  // passed on as "A" followed by a blank.
  PutText(out, "NJuchMatch2PersonName",
          Trimmed(*employee, "EmployeeLastName") + " " + Trimmed(*employee, "Employee1stName"));
}

void PutDepartment(ado::Recordset& out, const ado::Recordset* department) {
  if (department == nullptr) {
    out.SetValue("NJuchSoshikiCode", Variant(""));
    out.SetValue("NJuchSoshikiName", Variant(""));
    return;
  }
  PutMasterText(out, "NJuchSoshikiCode", *department, "SoshikiCode");
  PutMasterText(out, "NJuchSoshikiName", *department, "SoshikiName");
}

// The source columns carry the customer prefix in every case, since a destination is a customer
// row even on a purchase order. `trimmed` affects only how the text is taken from the row.
void PutDeliveryDestination(ado::Recordset& out, const ado::Recordset* destination, bool trimmed) {
  static constexpr std::string_view kFields[][2] = {
      {"NJuchNTmsm3Tcd", "NTmsmTcd"},
      {"NJuchMatch3PersonLastName", "NTmsmPersonLastName"},
      {"NJuchMatch3Person1stName", "NTmsmPerson1stName"}};
  for (const auto& [field, column] : kFields) {
    if (destination == nullptr)
      out.SetValue(field, Variant(""));
    else
      PutText(out, field,
              trimmed ? Trimmed(*destination, column) : nuvtools::TextValue(*destination, column));
  }
}

// Rewrites id, code and name together, so the three always agree: an id the cache does not hold is
// not carried over beside empty texts.
void PutHeaderProjects(ado::Recordset& out, const ado::Recordset& in,
                       const framework::CPJManager& projects) {
  static constexpr std::string_view kColumns[][3] = {
      {"NJuchPj2ID", "NJuchPj2Code", "NJuchPj2Name"},
      {"NJuchPj3ID", "NJuchPj3Code", "NJuchPj3Name"}};
  for (const auto& columns : kColumns) {
    const Variant stored = in.GetValue(columns[0]);
    // The variant is read as a 4-byte integer only after its type is confirmed; a null or any
    // other type is looked up as 0.
    const framework::ProjectRecord* project =
        projects.FindProject(stored.vt() == com::VT_I4 ? stored.i4() : 0);
    out.SetValue(columns[0], Variant(project != nullptr ? project->id : int32_t{0}));
    PutText(out, columns[1], project != nullptr ? project->code : std::string());
    PutText(out, columns[2], project != nullptr ? project->name : std::string());
  }
}

// The pointer is borrowed from `rows` and is valid only while the caller holds that recordset. The
// call also moves the shared cursor to the first row.
const ado::Recordset* FirstRow(const ado::RecordsetPtr& rows) {
  if (!rows || rows->RecordCount() <= 0)
    return nullptr;
  rows->MoveFirst();
  return rows.get();
}

}  // namespace nuvnjucregist::read
