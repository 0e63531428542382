// A small sample company for the run command and for tests: company settings and terms, tax
// rate periods and tax codes, numbering series, departments, employees, warehouses and
// classification codes, customers, suppliers, products, projects, accounts and users, with
// validity periods; some masters have two versions, so a reference date picks one of them. It
// also fills a few postal codes with their addresses for the address lookup.
//
// Dates the data turns on (all versions are [from, to): the "to" day belongs to the next one):
//   - tax rate 8 % until 2019-09-30, 10 % (reduced 8 %) from 2019-10-01;
//   - customer C001 and product P003 change on 2024-04-01; department 101 is renamed and
//     employee 0002 moves to department 201 on the same day; customer C004 starts 2024-06-01;
//   - the slips are closed up to 2024-01-31; the terms run April to March, 2023 to 2026;
//   - customer, product and employee codes are four characters long, from 1900-01-01 on;
//   - the sales slip classes named are 0 掛売, 1 現金, 5 仮納品 and 6 契約.
//   - the stock remarks are 01 午前中にお届け and 02 代金引換.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace database {
class Session;
}

namespace components {

// Loads the sample company into the session's database, creating the schema first when it is
// missing. Loads nothing when the database already has company settings, so it may run on every
// setup. True when it loaded the company. Throws DatabaseError; nothing is loaded then.
bool LoadSampleCompany(database::Session& session);

// Switches the sample's project classes on for every program: the client switch of each class
// code of the sample's projects (HKEY_LOCAL_MACHINE\SOFTWARE\Nuv\NUVO\CLIENT\<code>, values
// "100", "200" and "300", one per project classification) set to 0, enabled. An absent switch
// counts as not enabled, so without them a slip naming a sample project is refused. A switch
// already there is kept: setup never undoes a site's own choice. Throws win::RegistryError when
// the registry store cannot be written; nothing is written then.
void EnableSampleProjectClasses();

// Makes `account` a user of the company with every right on every program (the site's
// administrator: setup makes the account that runs it one), unless it is a user already. Throws
// DatabaseError; nothing is added then.
void AddAdministrator(database::Session& session, const std::string& account);

// The history ids of the sample's masters, for tests and scripts.
namespace sample {

inline constexpr int32_t kDepartmentSales = 1;     // 101 営業部 → 営業第一部 (2024-04-01)
inline constexpr int32_t kDepartmentPurchase = 2;  // 201 購買部
inline constexpr int32_t kEmployeeYamada = 1;      // 0001, sales
inline constexpr int32_t kEmployeeSuzuki = 2;      // 0002, sales → purchase (2024-04-01)
inline constexpr int32_t kEmployeeSato = 3;        // 0003, purchase

inline constexpr int32_t kWarehouseMain = 101;   // 0000 本社倉庫, the default warehouse
inline constexpr int32_t kWarehouseOsaka = 102;  // 0001 大阪倉庫

inline constexpr int32_t kCustomerTokyo = 1001;    // C001, two versions (2024-04-01)
inline constexpr int32_t kCustomerOsaka = 1002;    // C002, bills C003 too
inline constexpr int32_t kCustomerNagoya = 1003;   // C003, billed through C002
inline constexpr int32_t kCustomerFukuoka = 1004;  // C004, from 2024-06-01

inline constexpr int32_t kSupplierHokkaido = 2001;  // S001
inline constexpr int32_t kSupplierKyushu = 2002;    // S002, two versions (2024-04-01)
inline constexpr int32_t kSupplierKobe = 2003;      // S003, paid through S002

inline constexpr int32_t kProductJuice = 3001;      // P001, reduced tax
inline constexpr int32_t kProductTea = 3002;        // P002, reduced tax
inline constexpr int32_t kProductDetergent = 3003;  // P003, two versions (2024-04-01)
inline constexpr int32_t kProductTissue = 3004;     // P004
inline constexpr int32_t kProductPen = 3005;        // P005, stocked in Osaka
inline constexpr int32_t kProductNotebook = 3006;   // P006
inline constexpr int32_t kProductKit = 3007;        // P007, a stock product made from P008
inline constexpr int32_t kProductBoard = 3008;      // P008, a stock product

inline constexpr int32_t kProjectNewShop = 1;   // PJ-001, 2024
inline constexpr int32_t kProjectFair = 2;      // PJ-002, 2024-04 to 2025-03
inline constexpr int32_t kProjectInternal = 3;  // PJ-003, open
// The project class codes of PJ-001, PJ-002 and PJ-003.
inline constexpr std::string_view kProjectClassCodes[] = {"1", "2", "3"};

}  // namespace sample

}  // namespace components
