// The two partner masters, customers (NTmsm) and suppliers (NRmsm), as one descriptor each: the
// customer and supplier components differ only in the master they read, the query number they
// serve and the interface they answer under (PartnerVersions.h), and the servers name the same
// facts through framework::PartnerSide.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/components/interfaces/MasterQueryNumbers.h"

namespace components {

struct PartnerMaster {
  std::string_view table;        // the master table, also its columns' prefix
  std::string_view oldIdColumn;  // the history id
  std::string_view codeColumn;   // the code a clerk types
  int32_t queryNumber;           // the master query that reads it
};

inline constexpr PartnerMaster kCustomerMaster{"NTmsm", "NTmsmOldID", "NTmsmTcd", kQueryCustomers};
inline constexpr PartnerMaster kSupplierMaster{"NRmsm", "NRmsmOldID", "NRmsmRcd", kQuerySuppliers};

}  // namespace components
