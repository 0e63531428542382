// The party columns a sales slip header takes from the customer or supplier master, shared by
// the header lookups and the refresh from current masters: each result column with the master
// column it comes from, in the order they are written.
#pragma once

#include <string_view>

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

}  // namespace nuvndfregist
