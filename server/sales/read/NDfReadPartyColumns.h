// The party columns a sales slip header takes from the customer or supplier master, shared by
// the header lookups, the stored header readers and the refresh from current masters: each slip
// column once, with the customer's and the supplier's master column it comes from.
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

// A slip column both masters fill, with the customer's and the supplier's column it comes from.
struct PartyColumn {
  std::string_view result;
  std::string_view customer;
  std::string_view supplier;
};

// The party's code and names, the code first.
inline constexpr PartyColumn kPartyNames[] = {
    {"NDfhNTmsmTcd", "NTmsmTcd", "NRmsmRcd"},
    {"NDfhMatchPersonLastName", "NTmsmPersonLastName", "NRmsmPersonLastName"},
    {"NDfhMatchPerson1stName", "NTmsmPerson1stName", "NRmsmPerson1stName"},
    {"NDfhContactZipCode", "NTmsmZipCode", "NRmsmZipCode"},
};

// The party's own contact columns both masters have.
inline constexpr PartyColumn kPartyContact[] = {
    {"NDfhContactTav", "NTmsmBuilding", "NRmsmBuilding"},
    {"NDfhContactTel", "NTmsmTel", "NRmsmTel"},
    {"NDfhContactFax", "NTmsmFax", "NRmsmFax"},
    {"NDfhContactEMail", "NTmsmEMail", "NRmsmEMail"},
    {"NDfhNTmsmKeisyo", "NTmsmKeisyo", "NRmsmKeisyo"},
    {"NDfhNTmsmKan", "NTmsmKan", "NRmsmKan"},
};

// The terms both masters have: the party's own, or on the kind that bills those of the partner
// who is billed (a billing customer on a sales slip) or paid (a payee on a purchase slip).
inline constexpr PartyColumn kPartyTerms[] = {
    {"NDfhNTmsmSmb", "NTmsmSmb", "NRmsmSmb"},
    {"NDfhNTmsmHasu", "NTmsmHasu", "NRmsmHasu"},
    {"NDfhTax", "NTmsmTax", "NRmsmTax"},
    {"NDfhNTmsmKai1", "NTmsmKai1", "NRmsmKai1"},
    {"NDfhNTmsmOcdOldID", "NTmsmOldID", "NRmsmOldID"},
    {"NDfhNTmsmOcd", "NTmsmTcd", "NRmsmRcd"},
};

// The columns only the customer master has, kept apart from the shared tables: a supplier's
// header has its absent terms (HeaderParty::absentTerms) there instead, and no delivery days.
inline constexpr ColumnPair kCustomerOnlyContact[] = {
    {"NDfhNTmsmBno", "NTmsmBno"},
    {"NDfhNTmsmKake", "NTmsmKake"},
    {"NDfhNTmsmKancyo", "NTmsmKancyo"},
    {"NDfhNTmsmDeliveryDays", "NTmsmDeliveryDays"},
};

// The customer-only terms a billing customer lends with kPartyTerms.
inline constexpr ColumnPair kCustomerOnlyTerms[] = {
    {"NDfhNTmsmNJisya", "NTmsmNJisya"},
    {"NDfhNTmsmNYosi", "NTmsmNYosi"},
};

// One side's party columns of a slip header, all written into the customer-named columns.
struct HeaderParty {
  const framework::PartnerSide& side;
  // The side's master column of a PartyColumn (PartyColumn::customer or PartyColumn::supplier).
  std::string_view PartyColumn::*masterColumn;
  std::span<const std::string_view, 3> address;  // joined into NDfhContactAddress1
  // What only this side's master has, beside kPartyContact and kPartyTerms.
  std::span<const ColumnPair> ownContact;
  std::span<const ColumnPair> ownTerms;  // lent by the billing partner too
  // Customer terms the side does not have: 0 when a stored header is read, as the client sent
  // them when a header is refreshed.
  std::span<const std::string_view> absentTerms;
  // The slip kind on which the party's billing partner (billingColumn) lends its terms.
  int16_t billedKind;
  // The statements of the billing partner (2 billing, 0 payment) whose latest end is NDfhNSstTo.
  int16_t statementSide;
};

inline constexpr HeaderParty kCustomerParty{
    .side = framework::kCustomerSide,
    .masterColumn = &PartyColumn::customer,
    .address = nuvschema::columns::kNTmsmAddressParts,
    .ownContact = kCustomerOnlyContact,
    .ownTerms = kCustomerOnlyTerms,
    .absentTerms = {},
    .billedKind = 50,
    .statementSide = 2,
};

inline constexpr HeaderParty kSupplierParty{
    .side = framework::kSupplierSide,
    .masterColumn = &PartyColumn::supplier,
    .address = nuvschema::columns::kNRmsmAddressParts,
    .ownContact = {},
    .ownTerms = {},
    .absentTerms = nuvschema::columns::kNDfhSupplierAbsentTerms,
    .billedKind = 10,
    .statementSide = 0,
};

// Each of the side's contact and term columns, as (slip column, master column): the shared ones
// first, then the side's own.
template <class Visit>
void ForEachContactColumn(const HeaderParty& party, Visit&& visit) {
  for (const PartyColumn& column : kPartyContact)
    visit(column.result, column.*party.masterColumn);
  for (const PartyColumn& column : kPartyTerms)
    visit(column.result, column.*party.masterColumn);
  for (const ColumnPair& pair : party.ownContact)
    visit(pair.result, pair.master);
  for (const ColumnPair& pair : party.ownTerms)
    visit(pair.result, pair.master);
}

}  // namespace nuvndfregist
