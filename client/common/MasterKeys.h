// The numbers the master reader (components::IMasterReader) is called with: the key a record or
// a reference window is looked up by, and the masters it loads; and the employee readers' key.
#pragma once

#include <cstdint>

namespace nuvclient::masters {

// The key of GetMasterRecords and GetMaster, and the field a reference window searches.
inline constexpr int32_t kByHistoryId = 1;
inline constexpr int32_t kByCode = 2;
inline constexpr int32_t kByRowId = 3;
// The key of the employee readers' ReadEmployee by an employee's code.
inline constexpr int16_t kEmployeeByCode = 4;

// The masters of LoadMaster.
enum MasterKind : int32_t {
  kMasterTaxRate = 1,
  kMasterRemarks = 6,
  kMasterPartner = 8,
  kMasterContact = 10,
  kMasterUser = 31,
  kMasterWarehouse = 51,
  kMasterSet = 56,
  kMasterHonorific = 58,
  kMasterProduct = 62,
  kMasterCustomer = 67,
  kMasterSupplier = 68,
  kMasterAccount = 71,
  kMasterEmployee = 74,
  kMasterDepartment = 88,
  kMasterProject = 102,
};

}  // namespace nuvclient::masters
