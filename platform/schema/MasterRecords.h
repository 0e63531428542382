// The master records the schema library fills from the current row of a master recordset: the
// ids the monthly totals expansion follows from a partner or product to its classifications,
// employee, department and billing partner. All ids are 32-bit; a column the row lacks leaves 0.
#pragma once

#include <cstdint>

namespace nuvschema {

// A customer (FillCustomerRecord).
struct CustomerRecord {
  int32_t NTmsmOldID = 0;
  int32_t NTmsmNEmsT1OldID = 0;  // classifications 1 to 3
  int32_t NTmsmNEmsT2OldID = 0;
  int32_t NTmsmNEmsT3OldID = 0;
  int32_t NTmsmEmployeeOldID = 0;
  int32_t NTmsmOcdOldID = 0;  // the billing customer
};

// A supplier (FillSupplierRecord).
struct SupplierRecord {
  int32_t NRmsmOldID = 0;
  int32_t NRmsmNEmsR1OldID = 0;  // classifications 1 to 3
  int32_t NRmsmNEmsR2OldID = 0;
  int32_t NRmsmNEmsR3OldID = 0;
  int32_t NRmsmEmployeeOldID = 0;
  int32_t NRmsmOcdOldID = 0;  // the supplier paid through
};

// A product (FillProductRecord).
struct ProductRecord {
  int32_t NSmsmOldID = 0;
  int32_t NSmsmNEmsS1OldID = 0;  // classifications 1 to 3
  int32_t NSmsmNEmsS2OldID = 0;
  int32_t NSmsmNEmsS3OldID = 0;
};

// An employee's entry in a department (FillEntryEmployeeRecord).
struct EntryEmployeeRecord {
  int32_t SEEntryEmployeeOldID = 0;
  int32_t SEEntrySoshikiOldID = 0;  // the employee's department
};

}  // namespace nuvschema
