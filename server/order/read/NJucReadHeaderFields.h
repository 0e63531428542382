// The fields of the order slip header record (layout "NJuchResult") that mirror masters, as both
// the reader of a stored slip and the refresh from the masters set them. The record's texts are
// cut to their fields' widths, so a long master text never fails the read.
//
//   NJuchNTmsmTcd               the party's code (NTmsmTcd, or NRmsmRcd for a supplier)
//   NJuchMatchPerson…           …PersonLastName, …Person1stName
//   NJuchContactZipCode         …ZipCode
//   NJuchContactAddress1        …Adoj, …Tav, …Address, each trimmed, joined without a separator
//   NJuchContactTav/Tel/Fax/…   …Building, …Tel, …Fax, …EMail; NJuchNTmsmKeisyo …Keisyo
//   NJuchNTmsmKan               …Kan
//   NJuchNTmsmBno, …Kake        NTmsmBno, NTmsmKake (customers only)
//   NJuchNTmsmHasu              …Hasu of the billing (paying) party
//   NJuchNTmsmOcdOldID, …Ocd    the billing (paying) party's id and code
//   NJuchEmployeeCode           EmployeeCode; NJuchMatch2PersonName last name, a blank, first
//   NJuchSoshikiCode, …Name     SoshikiCode, SoshikiName
//   NJuchNTmsm3Tcd, NJuchMatch3…  the direct delivery destination's NTmsmTcd and person
//   NJuchPj2…, NJuchPj3…        the project cache
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/framework/MasterText.h"

namespace framework {
class CPJManager;
}

namespace nuvnjucregist::read {

// Which master a slip's party is in: customers for order-received slips (kind 80), suppliers for
// purchase orders.
struct PartyMaster {
  bool customer;
  std::string_view prefix;  // "NTmsm" or "NRmsm"
  std::string_view code;    // "NTmsmTcd" or "NRmsmRcd"

  static PartyMaster Of(bool customer);
  // `prefix` followed by `suffix` ("OldID" gives "NTmsmOldID").
  std::string Column(std::string_view suffix) const;
};

// A master column's text with blanks (U+0020 and U+3000) removed at both ends, and a text field
// of `out` set cut to its width (framework::MasterText).
using framework::PutText;
using framework::Trimmed;

// Copies the named fields of `in`'s current row into `out`'s, value and type as they are.
template <size_t N>
void Copy(ado::Recordset& out, const ado::Recordset& in, const std::string_view (&names)[N]) {
  for (std::string_view name : names)
    out.SetValue(name, in.GetValue(name));
}
// The same for one field.
inline void Copy(ado::Recordset& out, const ado::Recordset& in, std::string_view name) {
  out.SetValue(name, in.GetValue(name));
}

// The party's contact fields from its master row (NJuchNTmsmTcd to NJuchNTmsmKeisyo, and
// NJuchNTmsmKan; NJuchNTmsmBno and NJuchNTmsmKake from a customer).
void PutPartyContact(ado::Recordset& out, const ado::Recordset& party, const PartyMaster& master);
// NJuchNTmsmOcdOldID and NJuchNTmsmOcd from the billing (paying) party's row.
void PutBillingParty(ado::Recordset& out, const ado::Recordset& billing, const PartyMaster& master);
// The party fields of a party without a master row at the date: texts "", numbers 0.
void ClearPartyFields(ado::Recordset& out);

// The person in charge from an employee row; none: both texts "".
void PutEmployee(ado::Recordset& out, const ado::Recordset* employee);
// The department from a department row; none: both texts "".
void PutDepartment(ado::Recordset& out, const ado::Recordset* department);
// The direct delivery destination from a customer row (trimmed or as stored); none: all "".
void PutDeliveryDestination(ado::Recordset& out, const ado::Recordset* destination, bool trimmed);

// NJuchPj2… and NJuchPj3… from the cache, by the ids of `in` (an id that is no 4-byte integer,
// or is not cached, gives 0, "" and "").
void PutHeaderProjects(ado::Recordset& out, const ado::Recordset& in,
                       const framework::CPJManager& projects);

// The first row of a master answer, or null when it has none.
const ado::Recordset* FirstRow(const ado::RecordsetPtr& rows);

}  // namespace nuvnjucregist::read
