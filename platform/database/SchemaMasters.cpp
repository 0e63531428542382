// The master tables of the schema (company settings, tax codes, customers, suppliers, products,
// classification codes and warehouses, employees, departments, projects, accounts, users), as
// data.
//
// History masters keep one row per version: `…OldID` names the master across its versions and
// the version holds for a date d when `…RealStartDate` <= d < `…RealEndDate` (the data
// components' reference date uses that pair). An open end is written 99991231. The master rows
// carry the name and contact columns the servers read with them, so a reader answers from one
// table.
#include "platform/database/SchemaSpec.h"

namespace database::schema {
namespace {

// ---- Company ----

// The company settings row (master query 19): closing dates per slip kind, approval modes,
// rounding, tax base dates, start dates. One row, CompLastID 1.
constexpr ColumnSpec kCompLastColumns[] = {
    {"CompLastID", Int()},
    {"CompLastStartDate", Int()},
    {"CompLastIntroduceDate", Int()},
    {"CompLastIntroduceDateHanbai", Int()},
    {"CompLastIntroduceDateShiire", Int()},
    {"CompLastIntroduceDatePj1", Int()},
    {"CompLastIntroduceDatePj2", Int()},
    {"CompLastIntroduceDatePj3", Int()},
    {"CompLastShimekiriDate", SmallInt()},
    {"CompLastSiwakeCloseDate", Int()},
    {"CompLastDenCloseDateShiire", Int()},
    {"CompLastDenCloseDateShiharai", Int()},
    {"CompLastDenCloseDateUri", Int()},
    {"CompLastDenCloseDateNyukin", Int()},
    {"CompLastDenApproveModeShiire", SmallInt()},
    {"CompLastDenApproveModeShiharai", SmallInt()},
    {"CompLastDenApproveModeSyukka", SmallInt()},
    {"CompLastDenApproveModeUriage", SmallInt()},
    {"CompLastDenApproveModeNyukin", SmallInt()},
    {"CompLastDenApproveModeFurikae", SmallInt()},
    {"CompLastDenApproveModeJucyu", SmallInt()},
    {"CompLastDenApproveModeCyumon", SmallInt()},
    {"CompLastApproveUserMode", SmallInt()},
    {"CompLastNDenLinkCheckMode", SmallInt()},
    {"CompLastUriageUchizeiTax", SmallInt()},
    {"CompLastHasuuWayHanbai", SmallInt()},
    {"CompLastHasuuWayShiire", SmallInt()},
    {"CompLastTaxRateBaseDateHan", SmallInt()},
    {"CompLastTaxRateBaseDateShi", SmallInt()},
    {"CompLastDeliveryDays", Int()},
    {"CompLastUpdateTime", DateTime()},
};

// The company's accounting terms.
constexpr ColumnSpec kCompTermColumns[] = {
    {"CompTermID", Int()},
    {"CompTermStartDate", Int()},
    {"CompTermEndDate", Int()},
    {"CompTermTaxPayMode", SmallInt()},
};

// The own company's name lines, as printed on slips and statements. One row, MyCompID 1.
constexpr ColumnSpec kMyCompColumns[] = {
    {"MyCompID", Int()},           {"MyCompStartDate", Int()},    {"MyCompName1", NVarChar(64)},
    {"MyCompName2", NVarChar(64)}, {"MyCompName3", NVarChar(64)}, {"MyCompName4", NVarChar(64)},
    {"MyCompName5", NVarChar(64)}, {"MyCompName6", NVarChar(64)}, {"MyCompName7", NVarChar(64)},
    {"MyCompName8", NVarChar(64)}, {"MyCompName9", NVarChar(64)},
};

// Tax codes with their rates (master query 21). TaxRateCodeKbn is the tax-code kind: 1 for the
// codes of rates before 2019-10-01, 2 after.
constexpr ColumnSpec kTaxRateColumns[] = {
    {"TaxRateID", Int()},        {"TaxRateCode", NVarChar(4)},   {"TaxRateName", NVarChar(20)},
    {"TaxRateRate", Money()},    {"TaxRateCodeKbn", SmallInt()}, {"TaxRateReducedFlg", SmallInt()},
    {"TaxRateStartDate", Int()}, {"TaxRateEndDate", Int()},
};

// ---- Organisation ----

// Departments (master query 32).
constexpr ColumnSpec kSoshikiColumns[] = {
    {"SoshikiID", Int()},
    {"SoshikiOldID", Int()},
    {"SoshikiCode", NVarChar(6)},
    {"SoshikiName", NVarChar(40)},
    {"SoshikiShortname", NVarChar(14)},
    {"SoshikiNEmsSoOldID", Int()},
    {"SoshikiStartDate", Int()},
    {"SoshikiEndDate", Int()},
    {"SoshikiRealStartDate", Int()},
    {"SoshikiRealEndDate", Int()},
};

// Employees, with the department they belong to in a period.
constexpr ColumnSpec kEmployeeColumns[] = {
    {"EmployeeID", Int()},
    {"EmployeeOldID", Int()},
    {"EmployeeCode", NVarChar(13)},
    {"EmployeeLastName", NVarChar(20)},
    {"Employee1stName", NVarChar(20)},
    {"EmployeeGroupCode", NVarChar(8)},
    {"EmployeeSoshikiOldID", Int()},
    {"EmployeeSoshikiCode", NVarChar(6)},
    {"EmployeeSoshikiName", NVarChar(40)},
    {"EmployeeSoshikiRealStartDate", Int()},
    {"EmployeeSoshikiRealEndDate", Int()},
    {"EmployeeStartDate", Int()},
    {"EmployeeEndDate", Int()},
    {"EmployeeRealStartDate", Int()},
    {"EmployeeRealEndDate", Int()},
};

// Entry employees (master query 37): which department an employee is entered in.
constexpr ColumnSpec kSEEntryColumns[] = {
    {"SEEntryID", Int()},          {"SEEntryEmployeeOldID", Int()}, {"SEEntrySoshikiOldID", Int()},
    {"SEEntryStartDate", Int()},   {"SEEntryEndDate", Int()},       {"SEEntryRealStartDate", Int()},
    {"SEEntryRealEndDate", Int()},
};

// Projects (master query 86) of three project classifications; a project holds from its start
// date to its end date.
constexpr ColumnSpec kPjColumns[] = {
    {"PjID", Int()},          {"PjCode", NVarChar(16)},
    {"PjName", NVarChar(40)}, {"PjPjClassCode", NVarChar(4)},
    {"PjStartDate", Int()},   {"PjEndDate", Int()},
};

// Accounts (master query 45).
constexpr ColumnSpec kAccountColumns[] = {
    {"AccountID", Int()},
    {"AccountOldID", Int()},
    {"AccountCode", NVarChar(13)},
    {"AccountName", NVarChar(40)},
    {"AccountShortName", NVarChar(14)},
    {"AccountRealStartDate", Int()},
    {"AccountRealEndDate", Int()},
};

// The system's users. SysUserKey is the user's 32-bit key (program lock owner).
constexpr ColumnSpec kSysUserColumns[] = {
    {"SysUserID", NVarChar(32)},
    {"SysUserShortName", NVarChar(20)},
    {"SysUserKey", Int()},
};

// Rights of a user per program number (0: every program without a row of its own): bit 0 may
// change slips, bit 1 may approve them. UserAuthorityArari: may see gross profits.
constexpr ColumnSpec kUserAuthorityColumns[] = {
    {"UserAuthorityUserID", NVarChar(32)},
    {"UserAuthorityProgram", Int()},
    {"UserAuthorityRights", Int()},
    {"UserAuthorityArari", SmallInt()},
};

// ---- Classification codes and warehouses (table 2006) ----

// NEmsDkbn 1; NEmsSkbn 41 warehouses, 11-13 customer, 21-23 product and 31-33 supplier classes.
constexpr ColumnSpec kNEmsColumns[] = {
    {"NEmsID", Int()},      {"NEmsDkbn", SmallInt()},     {"NEmsSkbn", SmallInt()},
    {"NEmsOldID", Int()},   {"NEmsCode", NVarChar(5)},    {"NEmsMei", NVarChar(30)},
    {"NEmsSoOldID", Int()}, {"NEmsSoCode", NVarChar(5)},  {"NEmsStartDate", Int()},
    {"NEmsEndDate", Int()}, {"NEmsRealStartDate", Int()}, {"NEmsRealEndDate", Int()},
};

// ---- Trade partners and products ----

// Customers (master query 61). NTmsmOcdOldID is the billing customer, NTmsmTax the tax method,
// NTmsmHasu the fraction handling (0 down, 1 up, 2 half up).
constexpr ColumnSpec kNTmsmColumns[] = {
    {"NTmsmID", Int()},
    {"NTmsmOldID", Int()},
    {"NTmsmTcdID", Int()},
    {"NTmsmTcd", NVarChar(13)},
    {"NTmsmShortName", NVarChar(14)},
    {"NTmsmShortKana", NVarChar(14)},
    {"NTmsmPersonLastName", NVarChar(40)},
    {"NTmsmPerson1stName", NVarChar(20)},
    {"NTmsmMatchPersonality", SmallInt()},
    {"NTmsmKeisyo", NVarChar(6)},
    {"NTmsmZipCode", NVarChar(8)},
    {"NTmsmAddress", NVarChar(70)},
    {"NTmsmAdoj", NVarChar(40)},
    {"NTmsmTav", NVarChar(40)},
    {"NTmsmBuilding", NVarChar(40)},
    {"NTmsmTel", NVarChar(20)},
    {"NTmsmFax", NVarChar(20)},
    {"NTmsmEMail", NVarChar(50)},
    {"NTmsmMise", NVarChar(20)},
    {"NTmsmTori", NVarChar(20)},
    {"NTmsmMkbn", SmallInt()},
    {"NTmsmOcdOldID", Int()},
    {"NTmsmEmployeeOldID", Int()},
    {"NTmsmMatchEmpPersonLastName", NVarChar(20)},
    {"NTmsmMatchEmpPerson1stName", NVarChar(20)},
    {"NTmsmAccountOldID", Int()},
    {"NTmsmNEmsT1OldID", Int()},
    {"NTmsmNEmsT2OldID", Int()},
    {"NTmsmNEmsT3OldID", Int()},
    {"NTmsmTax", SmallInt()},
    {"NTmsmHasu", SmallInt()},
    {"NTmsmBno", SmallInt()},
    {"NTmsmKake", SmallInt()},
    {"NTmsmKan", SmallInt()},
    {"NTmsmSmb", SmallInt()},
    {"NTmsmKai1", SmallInt()},
    {"NTmsmKai2", SmallInt()},
    {"NTmsmKaik", Money()},
    {"NTmsmKaib", SmallInt()},
    {"NTmsmKaih", SmallInt()},
    {"NTmsmKancyo", SmallInt()},
    {"NTmsmNJisya", SmallInt()},
    {"NTmsmNYosi", SmallInt()},
    {"NTmsmNYosi2", SmallInt()},
    {"NTmsmSJisya", SmallInt()},
    {"NTmsmSYosi", SmallInt()},
    {"NTmsmYosin", Money()},
    {"NTmsmJsk", SmallInt()},
    {"NTmsmRevenueType", SmallInt()},
    {"NTmsmDeliveryDays", SmallInt()},
    {"NTmsmKoza", NVarChar(10)},
    {"NTmsmGroupCode", NVarChar(8)},
    {"NTmsmDrTaxCode", NVarChar(4)},
    {"NTmsmCrTaxCode", NVarChar(4)},
    {"NTmsmProgramClass", NVarChar(7)},
    {"NTmsmEndHistoryFlg", SmallInt()},
    {"NTmsmStartDate", Int()},
    {"NTmsmEndDate", Int()},
    {"NTmsmRealStartDate", Int()},
    {"NTmsmRealEndDate", Int()},
    {"NTmsmKbnRealStartDate1", Int()},
    {"NTmsmKbnRealEndDate1", Int()},
    {"NTmsmKbnRealStartDate2", Int()},
    {"NTmsmKbnRealEndDate2", Int()},
    {"NTmsmKbnRealStartDate3", Int()},
    {"NTmsmKbnRealEndDate3", Int()},
    {"NTmsmEmpRealStartDate", Int()},
    {"NTmsmEmpRealEndDate", Int()},
    {"NTmsmUpdateTime", DateTime()},
};

// Suppliers (master query 62). NRmsmOcdOldID is the payee supplier.
constexpr ColumnSpec kNRmsmColumns[] = {
    {"NRmsmID", Int()},
    {"NRmsmOldID", Int()},
    {"NRmsmRcdID", Int()},
    {"NRmsmRcd", NVarChar(13)},
    {"NRmsmShortName", NVarChar(14)},
    {"NRmsmPersonLastName", NVarChar(40)},
    {"NRmsmPerson1stName", NVarChar(20)},
    {"NRmsmKeisyo", NVarChar(6)},
    {"NRmsmZipCode", NVarChar(8)},
    {"NRmsmAddress", NVarChar(70)},
    {"NRmsmAdoj", NVarChar(40)},
    {"NRmsmTav", NVarChar(40)},
    {"NRmsmBuilding", NVarChar(40)},
    {"NRmsmTel", NVarChar(20)},
    {"NRmsmFax", NVarChar(20)},
    {"NRmsmEMail", NVarChar(50)},
    {"NRmsmOcdOldID", Int()},
    {"NRmsmOcd", NVarChar(13)},
    {"NRmsmEmployeeOldID", Int()},
    {"NRmsmMatchEmpPersonLastName", NVarChar(20)},
    {"NRmsmMatchEmpPerson1stName", NVarChar(20)},
    {"NRmsmAccountOldID", Int()},
    {"NRmsmFmID", Int()},
    {"NRmsmNEmsR1OldID", Int()},
    {"NRmsmNEmsR2OldID", Int()},
    {"NRmsmNEmsR3OldID", Int()},
    {"NRmsmTax", SmallInt()},
    {"NRmsmHasu", SmallInt()},
    {"NRmsmKan", SmallInt()},
    {"NRmsmSmb", SmallInt()},
    {"NRmsmKai1", SmallInt()},
    {"NRmsmKai2", SmallInt()},
    {"NRmsmKaik", Money()},
    {"NRmsmKaib", SmallInt()},
    {"NRmsmKaih", SmallInt()},
    {"NRmsmYunyu", SmallInt()},
    {"NRmsmGroupCode", NVarChar(8)},
    {"NRmsmStartDate", Int()},
    {"NRmsmEndDate", Int()},
    {"NRmsmRealStartDate", Int()},
    {"NRmsmRealEndDate", Int()},
    {"NRmsmKbnRealStartDate1", Int()},
    {"NRmsmKbnRealEndDate1", Int()},
    {"NRmsmKbnRealStartDate2", Int()},
    {"NRmsmKbnRealEndDate2", Int()},
    {"NRmsmKbnRealStartDate3", Int()},
    {"NRmsmKbnRealEndDate3", Int()},
    {"NRmsmEmpRealStartDate", Int()},
    {"NRmsmEmpRealEndDate", Int()},
    {"NRmsmUpdateTime", DateTime()},
};

// Products (master query 63). NSmsmNEmsSoOldID and NSmsmSoukoCode name the default warehouse;
// NSmsmMkbn 0 is a goods line, NSmsmZkbn 1 a stocked product.
constexpr ColumnSpec kNSmsmColumns[] = {
    {"NSmsmID", Int()},
    {"NSmsmOldID", Int()},
    {"NSmsmScd", NVarChar(13)},
    {"NSmsmCode", NVarChar(13)},
    {"NSmsmName1", NVarChar(40)},
    {"NSmsmKikaku", NVarChar(36)},
    {"NSmsmColor", NVarChar(7)},
    {"NSmsmSize", NVarChar(7)},
    {"NSmsmTani", NVarChar(4)},
    {"NSmsmIri", SmallInt()},
    {"NSmsmSyskbn", SmallInt()},
    {"NSmsmMkbn", SmallInt()},
    {"NSmsmZkbn", SmallInt()},
    {"NSmsmKo", SmallInt()},
    {"NSmsmTax", SmallInt()},
    {"NSmsmKomi", SmallInt()},
    {"NSmsmKomi2", SmallInt()},
    {"NSmsmReducedTaxHan", SmallInt()},
    {"NSmsmReducedTaxShi", SmallInt()},
    {"NSmsmTaxRateShi", Money()},
    {"NSmsmTketa", SmallInt()},
    {"NSmsmSketa", SmallInt()},
    {"NSmsmHyoka", SmallInt()},
    {"NSmsmZtan", Money()},
    {"NSmsmBaika", Money()},
    {"NSmsmGen", Money()},
    {"NSmsmHyo", Money()},
    {"NSmsmStan", Money()},
    {"NSmsmBai1", Money()},
    {"NSmsmBai2", Money()},
    {"NSmsmBai3", Money()},
    {"NSmsmBai4", Money()},
    {"NSmsmBai5", Money()},
    {"NSmsmSItem1", Money()},
    {"NSmsmSItem2", Money()},
    {"NSmsmSItem3", Money()},
    {"NSmsmHExp", Int()},
    {"NSmsmSExp", Int()},
    {"NSmsmJsk", SmallInt()},
    {"NSmsmGroupCode", NVarChar(8)},
    {"NSmsmKakeGroupOldID", Int()},
    {"NSmsmNRmsmOldID", Int()},
    {"NSmsmNEmsSoOldID", Int()},
    {"NSmsmSoukoCode", NVarChar(4)},
    {"NSmsmSoukoName", NVarChar(30)},
    {"NSmsmNEmsS1OldID", Int()},
    {"NSmsmNEmsS2OldID", Int()},
    {"NSmsmNEmsS3OldID", Int()},
    {"NSmsmNEmsS1Code", NVarChar(5)},
    {"NSmsmNEmsS2Code", NVarChar(5)},
    {"NSmsmNEmsS3Code", NVarChar(5)},
    {"NSmsmStartDate", Int()},
    {"NSmsmEndDate", Int()},
    {"NSmsmRealStartDate", Int()},
    {"NSmsmRealEndDate", Int()},
    {"NSmsmKbnRealStartDate", Int()},
    {"NSmsmKbnRealEndDate", Int()},
    {"NSmsmKbnRealStartDate1", Int()},
    {"NSmsmKbnRealEndDate1", Int()},
    {"NSmsmKbnRealStartDate2", Int()},
    {"NSmsmKbnRealEndDate2", Int()},
    {"NSmsmKbnRealStartDate3", Int()},
    {"NSmsmKbnRealEndDate3", Int()},
    {"NSmsmSoukoRealStartDate", Int()},
    {"NSmsmSoukoRealEndDate", Int()},
    {"NSmsmUpdateTime", DateTime()},
};

// ---- Keys and indexes ----

constexpr std::string_view kCompLastKeys[] = {"CompLastID"};
constexpr std::string_view kCompTermKeys[] = {"CompTermID"};
constexpr std::string_view kMyCompKeys[] = {"MyCompID"};
constexpr std::string_view kTaxRateKeys[] = {"TaxRateID"};
constexpr std::string_view kSoshikiKeys[] = {"SoshikiID"};
constexpr std::string_view kEmployeeKeys[] = {"EmployeeID"};
constexpr std::string_view kSEEntryKeys[] = {"SEEntryID"};
constexpr std::string_view kPjKeys[] = {"PjID"};
constexpr std::string_view kAccountKeys[] = {"AccountID"};
constexpr std::string_view kSysUserKeys[] = {"SysUserID"};
constexpr std::string_view kUserAuthorityKeys[] = {"UserAuthorityUserID", "UserAuthorityProgram"};
constexpr std::string_view kNEmsKeys[] = {"NEmsID"};
constexpr std::string_view kNTmsmKeys[] = {"NTmsmID"};
constexpr std::string_view kNRmsmKeys[] = {"NRmsmID"};
constexpr std::string_view kNSmsmKeys[] = {"NSmsmID"};

// Masters are looked up by their history id (and warehouses by kind and code).
constexpr std::string_view kTaxRateByCode[] = {"TaxRateCode"};
constexpr IndexSpec kTaxRateIndexes[] = {{"TaxRate_Code", kTaxRateByCode}};
constexpr std::string_view kSoshikiByOldID[] = {"SoshikiOldID"};
constexpr IndexSpec kSoshikiIndexes[] = {{"Soshiki_OldID", kSoshikiByOldID}};
constexpr std::string_view kEmployeeByOldID[] = {"EmployeeOldID"};
constexpr IndexSpec kEmployeeIndexes[] = {{"Employee_OldID", kEmployeeByOldID}};
constexpr std::string_view kSEEntryByEmployee[] = {"SEEntryEmployeeOldID"};
constexpr IndexSpec kSEEntryIndexes[] = {{"SEEntry_Employee", kSEEntryByEmployee}};
constexpr std::string_view kAccountByOldID[] = {"AccountOldID"};
constexpr IndexSpec kAccountIndexes[] = {{"Account_OldID", kAccountByOldID}};
constexpr std::string_view kNEmsByOldID[] = {"NEmsOldID"};
constexpr std::string_view kNEmsByCode[] = {"NEmsDkbn", "NEmsSkbn", "NEmsCode"};
constexpr IndexSpec kNEmsIndexes[] = {{"NEms_OldID", kNEmsByOldID}, {"NEms_Code", kNEmsByCode}};
constexpr std::string_view kNTmsmByOldID[] = {"NTmsmOldID"};
constexpr std::string_view kNTmsmByBilling[] = {"NTmsmOcdOldID"};
constexpr IndexSpec kNTmsmIndexes[] = {{"NTmsm_OldID", kNTmsmByOldID},
                                       {"NTmsm_Billing", kNTmsmByBilling}};
constexpr std::string_view kNRmsmByOldID[] = {"NRmsmOldID"};
constexpr std::string_view kNRmsmByPayee[] = {"NRmsmOcdOldID"};
constexpr IndexSpec kNRmsmIndexes[] = {{"NRmsm_OldID", kNRmsmByOldID},
                                       {"NRmsm_Payee", kNRmsmByPayee}};
constexpr std::string_view kNSmsmByOldID[] = {"NSmsmOldID"};
constexpr IndexSpec kNSmsmIndexes[] = {{"NSmsm_OldID", kNSmsmByOldID}};

constexpr TableSpec kMasters[] = {
    {.name = "CompLast", .columns = kCompLastColumns, .keys = kCompLastKeys},
    {.name = "CompTerm",
     .columns = kCompTermColumns,
     .keys = kCompTermKeys,
     .identity = "CompTermID"},
    {.name = "MyComp", .columns = kMyCompColumns, .keys = kMyCompKeys},
    {.name = "TaxRate",
     .columns = kTaxRateColumns,
     .keys = kTaxRateKeys,
     .identity = "TaxRateID",
     .indexes = kTaxRateIndexes},
    {.name = "Soshiki",
     .columns = kSoshikiColumns,
     .keys = kSoshikiKeys,
     .identity = "SoshikiID",
     .indexes = kSoshikiIndexes},
    {.name = "Employee",
     .columns = kEmployeeColumns,
     .keys = kEmployeeKeys,
     .identity = "EmployeeID",
     .indexes = kEmployeeIndexes},
    {.name = "SEEntry",
     .columns = kSEEntryColumns,
     .keys = kSEEntryKeys,
     .identity = "SEEntryID",
     .indexes = kSEEntryIndexes},
    {.name = "Pj", .columns = kPjColumns, .keys = kPjKeys, .identity = "PjID"},
    {.name = "Account",
     .columns = kAccountColumns,
     .keys = kAccountKeys,
     .identity = "AccountID",
     .indexes = kAccountIndexes},
    {.name = "SysUser", .columns = kSysUserColumns, .keys = kSysUserKeys},
    {.name = "UserAuthority", .columns = kUserAuthorityColumns, .keys = kUserAuthorityKeys},
    {.name = "NEms",
     .number = 2006,
     .columns = kNEmsColumns,
     .keys = kNEmsKeys,
     .identity = "NEmsID",
     .indexes = kNEmsIndexes},
    {.name = "NTmsm",
     .columns = kNTmsmColumns,
     .keys = kNTmsmKeys,
     .identity = "NTmsmID",
     .indexes = kNTmsmIndexes},
    {.name = "NRmsm",
     .columns = kNRmsmColumns,
     .keys = kNRmsmKeys,
     .identity = "NRmsmID",
     .indexes = kNRmsmIndexes},
    {.name = "NSmsm",
     .columns = kNSmsmColumns,
     .keys = kNSmsmKeys,
     .identity = "NSmsmID",
     .indexes = kNSmsmIndexes},
};

}  // namespace

std::span<const TableSpec> MasterTables() {
  return kMasters;
}

}  // namespace database::schema
