// The party columns a sales slip header takes from the customer or supplier master, shared by
// the header lookups, the stored header readers and the refresh from current masters: each
// result column with the master column it comes from, in the order they are written.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "schemagen/columns/layouts.h"
#include "schemagen/columns/masters.h"
#include "server/framework/PartnerSide.h"

namespace nuvndfregist {

struct ColumnPair {
  std::string_view result;
  std::string_view master;
};

// The party columns taken from the customer, in the order they are written.
inline constexpr ColumnPair kCustomerNames[] = {
    {"NDfhNTmsmTcd", "NTmsmTcd"},
    {"NDfhMatchPersonLastName", "NTmsmPersonLastName"},
    {"NDfhMatchPerson1stName", "NTmsmPerson1stName"},
    {"NDfhContactZipCode", "NTmsmZipCode"},
};

inline constexpr ColumnPair kCustomerContact[] = {
    {"NDfhContactTav", "NTmsmBuilding"},
    {"NDfhContactTel", "NTmsmTel"},
    {"NDfhContactFax", "NTmsmFax"},
    {"NDfhContactEMail", "NTmsmEMail"},
    {"NDfhNTmsmKeisyo", "NTmsmKeisyo"},
    {"NDfhNTmsmBno", "NTmsmBno"},
    {"NDfhNTmsmKake", "NTmsmKake"},
    {"NDfhNTmsmKan", "NTmsmKan"},
    {"NDfhNTmsmSmb", "NTmsmSmb"},
    {"NDfhNTmsmHasu", "NTmsmHasu"},
    {"NDfhTax", "NTmsmTax"},
    {"NDfhNTmsmKai1", "NTmsmKai1"},
    {"NDfhNTmsmKancyo", "NTmsmKancyo"},
    {"NDfhNTmsmNJisya", "NTmsmNJisya"},
    {"NDfhNTmsmNYosi", "NTmsmNYosi"},
    {"NDfhNTmsmOcdOldID", "NTmsmOldID"},
    {"NDfhNTmsmOcd", "NTmsmTcd"},
    {"NDfhNTmsmDeliveryDays", "NTmsmDeliveryDays"},
};

// What a billing customer overrides on a sales slip (kind 50).
inline constexpr ColumnPair kBillingTerms[] = {
    {"NDfhNTmsmSmb", "NTmsmSmb"},
    {"NDfhNTmsmHasu", "NTmsmHasu"},
    {"NDfhTax", "NTmsmTax"},
    {"NDfhNTmsmKai1", "NTmsmKai1"},
    {"NDfhNTmsmNJisya", "NTmsmNJisya"},
    {"NDfhNTmsmNYosi", "NTmsmNYosi"},
    {"NDfhNTmsmOcdOldID", "NTmsmOldID"},
    {"NDfhNTmsmOcd", "NTmsmTcd"},
};

inline constexpr ColumnPair kSupplierNames[] = {
    {"NDfhNTmsmTcd", "NRmsmRcd"},
    {"NDfhMatchPersonLastName", "NRmsmPersonLastName"},
    {"NDfhMatchPerson1stName", "NRmsmPerson1stName"},
    {"NDfhContactZipCode", "NRmsmZipCode"},
};

inline constexpr ColumnPair kSupplierContact[] = {
    {"NDfhContactTav", "NRmsmBuilding"},
    {"NDfhContactTel", "NRmsmTel"},
    {"NDfhContactFax", "NRmsmFax"},
    {"NDfhContactEMail", "NRmsmEMail"},
    {"NDfhNTmsmKeisyo", "NRmsmKeisyo"},
    {"NDfhNTmsmKan", "NRmsmKan"},
    {"NDfhNTmsmSmb", "NRmsmSmb"},
    {"NDfhNTmsmHasu", "NRmsmHasu"},
    {"NDfhTax", "NRmsmTax"},
    {"NDfhNTmsmKai1", "NRmsmKai1"},
    {"NDfhNTmsmOcdOldID", "NRmsmOldID"},
    {"NDfhNTmsmOcd", "NRmsmRcd"},
};

// What a payee overrides on a purchase slip (kind 10).
inline constexpr ColumnPair kPayeeTerms[] = {
    {"NDfhNTmsmSmb", "NRmsmSmb"},
    {"NDfhNTmsmHasu", "NRmsmHasu"},
    {"NDfhTax", "NRmsmTax"},
    {"NDfhNTmsmKai1", "NRmsmKai1"},
    {"NDfhNTmsmOcdOldID", "NRmsmOldID"},
    {"NDfhNTmsmOcd", "NRmsmRcd"},
};

// One side's party columns of a slip header, all written into the customer-named columns.
struct HeaderParty {
  const framework::PartnerSide& side;
  std::span<const ColumnPair> names;             // the code NDfhNTmsmTcd first
  std::span<const std::string_view, 3> address;  // joined into NDfhContactAddress1
  std::span<const ColumnPair> contact;
  // Customer terms the side does not have: 0 when a stored header is read, as the client sent
  // them when a header is refreshed.
  std::span<const std::string_view> absentTerms;
  // The slip kind on which the party's billing partner (billingColumn) lends its terms.
  int16_t billedKind;
  std::span<const ColumnPair> billingTerms;
  // The statements of the billing partner (2 billing, 0 payment) whose latest end is NDfhNSstTo.
  int16_t statementSide;
};

inline constexpr HeaderParty kCustomerParty{
    .side = framework::kCustomerSide,
    .names = kCustomerNames,
    .address = nuvschema::columns::kNTmsmAddressParts,
    .contact = kCustomerContact,
    .absentTerms = {},
    .billedKind = 50,
    .billingTerms = kBillingTerms,
    .statementSide = 2,
};

inline constexpr HeaderParty kSupplierParty{
    .side = framework::kSupplierSide,
    .names = kSupplierNames,
    .address = nuvschema::columns::kNRmsmAddressParts,
    .contact = kSupplierContact,
    .absentTerms = nuvschema::columns::kNDfhSupplierAbsentTerms,
    .billedKind = 10,
    .billingTerms = kPayeeTerms,
    .statementSide = 0,
};

}  // namespace nuvndfregist
