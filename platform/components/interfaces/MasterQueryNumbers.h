// The master query numbers the master components serve (IMasterQuery::GetQuery), one constant
// per query, so that the component that serves a query and every server that asks for it name
// the same number. Each comment names the serving component and the table it reads.
#pragma once

#include <cstdint>

namespace components {

inline constexpr int32_t kQueryEmployees = 0;         // EmployeeQueryComponent, Employee
inline constexpr int32_t kQueryCompanySettings = 19;  // CompanySettingsComponent, CompLast
inline constexpr int32_t kQueryTaxCodes = 21;         // TaxCodeMasterComponent, TaxRate
inline constexpr int32_t kQueryAccountItems = 23;     // TaxCodeMasterComponent, Kmk
inline constexpr int32_t kQueryDepartments = 32;      // DepartmentMasterComponent, Soshiki
inline constexpr int32_t kQueryEntryEmployees = 37;   // DepartmentMasterComponent, SEEntry
inline constexpr int32_t kQueryJournalSlips = 38;     // JournalSlipQueryComponent, Dfh
inline constexpr int32_t kQueryAccounts = 45;         // AccountMasterComponent, Account
inline constexpr int32_t kQueryCustomers = 61;        // CustomerMasterQueryComponent, NTmsm
inline constexpr int32_t kQuerySuppliers = 62;        // SupplierMasterQueryComponent, NRmsm
inline constexpr int32_t kQueryProducts = 63;         // ProductMasterComponent, NSmsm
inline constexpr int32_t kQueryCodeLengths = 70;      // HistorySettingComponent, HHistory
inline constexpr int32_t kQueryProjects = 86;         // ProjectMasterComponent, Pj

}  // namespace components
