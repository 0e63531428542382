// The two partner sides of a slip, customers (sales side) and suppliers (purchase side), as one
// descriptor: a server that works on either side takes the side's descriptor and reads the same
// facts from it, instead of a customer copy and a supplier copy of its code. The master's table,
// history id and query number are the components' (components::PartnerMaster).
//
//   field            customer side                       supplier side
//   name             "得意先"                            "仕入先"
//   table            NTmsm (also the column prefix)      NRmsm
//   oldIdColumn      NTmsmOldID                          NRmsmOldID
//   codeColumn       NTmsmTcd                            NRmsmRcd
//   billingColumn    NTmsmOcdOldID (billing customer)    NRmsmOcdOldID (payee)
//   roundingColumn   NTmsmHasu                           NRmsmHasu
//   employeeColumn   NTmsmEmployeeOldID                  NRmsmEmployeeOldID
//   classColumns     NTmsmNEmsT1OldID .. T3OldID         NRmsmNEmsR1OldID .. R3OldID
//   lookup           CustomerLookupComponent             SupplierLookupComponent
//                    (ICustomerLookup)                   (ISupplierLookup)
//   masterQuery      CustomerMasterQueryComponent, 61    SupplierMasterQueryComponent, 62
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/com/Guid.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/PartnerMasters.h"

namespace framework {

struct PartnerSide {
  enum class Party { Customer, Supplier };

  Party party;
  std::string_view name;  // the side's word in messages
  std::string_view table;
  std::string_view oldIdColumn;
  std::string_view codeColumn;
  std::string_view billingColumn;
  std::string_view roundingColumn;
  std::string_view employeeColumn;
  std::array<std::string_view, 3> classColumns;
  com::CLSID lookup;
  com::CLSID masterQuery;
  int32_t masterQueryNumber;
};

inline constexpr PartnerSide kCustomerSide{
    .party = PartnerSide::Party::Customer,
    .name = "得意先",
    .table = components::kCustomerMaster.table,
    .oldIdColumn = components::kCustomerMaster.oldIdColumn,
    .codeColumn = "NTmsmTcd",
    .billingColumn = "NTmsmOcdOldID",
    .roundingColumn = "NTmsmHasu",
    .employeeColumn = "NTmsmEmployeeOldID",
    .classColumns = {"NTmsmNEmsT1OldID", "NTmsmNEmsT2OldID", "NTmsmNEmsT3OldID"},
    .lookup = components::kClsidCustomerLookupComponent,
    .masterQuery = components::kClsidCustomerMasterQueryComponent,
    .masterQueryNumber = components::kCustomerMaster.queryNumber,
};

inline constexpr PartnerSide kSupplierSide{
    .party = PartnerSide::Party::Supplier,
    .name = "仕入先",
    .table = components::kSupplierMaster.table,
    .oldIdColumn = components::kSupplierMaster.oldIdColumn,
    .codeColumn = "NRmsmRcd",
    .billingColumn = "NRmsmOcdOldID",
    .roundingColumn = "NRmsmHasu",
    .employeeColumn = "NRmsmEmployeeOldID",
    .classColumns = {"NRmsmNEmsR1OldID", "NRmsmNEmsR2OldID", "NRmsmNEmsR3OldID"},
    .lookup = components::kClsidSupplierLookupComponent,
    .masterQuery = components::kClsidSupplierMasterQueryComponent,
    .masterQueryNumber = components::kSupplierMaster.queryNumber,
};

}  // namespace framework
