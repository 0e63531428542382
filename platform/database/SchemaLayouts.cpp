// The named recordset layouts that are not tables, as data. A layout field declared kAsStored
// takes the type of its base table's column of the same name.
#include "platform/database/SchemaSpec.h"

namespace database::schema {
namespace {

// The business result row.
constexpr ColumnSpec kHResultFields[] = {
    {"HResult", Int()},
    {"Message", NVarChar(1024)},
};

// The sales slip header as the screens receive it: the stored header with the party, linked
// slip, employee, department and project columns looked up, a result flag and the mode.
constexpr ColumnSpec kNDfhResultFields[] = {
    {"NDfhResult", Int()},
    {"NDfhPast", SmallInt()},
    {"NDfhID", kAsStored},
    {"NDfhDkbn", kAsStored},
    {"NDfhDenku", kAsStored},
    {"NDfhKamoku", kAsStored},
    {"NDfhYmd1", kAsStored},
    {"NDfhYmd2", kAsStored},
    {"NDfhDenno", kAsStored},
    {"NDfhLink1OldID", kAsStored},
    {"NDfhNTmsmTcd", NVarChar(13)},
    {"NDfhMatchPersonLastName", NVarChar(40)},
    {"NDfhMatchPerson1stName", NVarChar(20)},
    {"NDfhContactZipCode", NVarChar(8)},
    {"NDfhContactAddress1", NVarChar(70)},
    {"NDfhContactTav", NVarChar(40)},
    {"NDfhContactTel", NVarChar(51)},
    {"NDfhContactFax", NVarChar(51)},
    {"NDfhContactEMail", NVarChar(50)},
    {"NDfhNTmsmKeisyo", NVarChar(6)},
    {"NDfhNTmsmBno", SmallInt()},
    {"NDfhNTmsmKake", SmallInt()},
    {"NDfhNTmsmKan", SmallInt()},
    {"NDfhNTmsmSmb", SmallInt()},
    {"NDfhNTmsmHasu", SmallInt()},
    {"NDfhTax", kAsStored},
    {"NDfhNTmsmKai1", SmallInt()},
    {"NDfhNTmsmKancyo", SmallInt()},
    {"NDfhNTmsmNJisya", SmallInt()},
    {"NDfhNTmsmNYosi", SmallInt()},
    {"NDfhNTmsmOcdOldID", Int()},
    {"NDfhNTmsmOcd", NVarChar(13)},
    {"NDfhNTmsmDeliveryDays", Int()},
    {"NDfhNSstTo", Int()},
    {"NDfhNMithID", kAsStored},
    {"NDfhNMithDenno", Int()},
    {"NDfhNJuchID", kAsStored},
    {"NDfhNJuchDenno", Int()},
    {"NDfhNSykhID", kAsStored},
    {"NDfhNSykhDenno", Int()},
    {"NDfhTanmei", kAsStored},
    {"NDfhTanOldID", kAsStored},
    {"NDfhBmnOldID", kAsStored},
    {"NDfhEmployeeCode", NVarChar(13)},
    {"NDfhMatch2PersonName", NVarChar(61)},
    {"NDfhSoshikiCode", NVarChar(6)},
    {"NDfhSoshikiName", NVarChar(40)},
    {"NDfhTekOldID", kAsStored},
    {"NDfhCykOldID", kAsStored},
    {"NDfhNTmsm3Tcd", NVarChar(13)},
    {"NDfhMatch3PersonLastName", NVarChar(40)},
    {"NDfhMatch3Person1stName", NVarChar(20)},
    {"NDfhNTmsm3DeliveryDays", Int()},
    {"NDfhTekmei", kAsStored},
    {"NDfhKingaku1", kAsStored},
    {"NDfhKingaku2", kAsStored},
    {"NDfhKingaku3", kAsStored},
    {"NDfhKingaku4", kAsStored},
    {"NDfhBunrui", kAsStored},
    {"NDfhDenkun", kAsStored},
    {"NDfhKoza", kAsStored},
    {"NDfhDfhID", kAsStored},
    {"NDfhFusenFlag", kAsStored},
    {"NDfhInputDate", kAsStored},
    {"NDfhInputUserID", kAsStored},
    {"NDfhAccountDate", kAsStored},
    {"NDfhPrevID", kAsStored},
    {"NDfhOldID", kAsStored},
    {"NDfhInputDateTime", kAsStored},
    {"NDfhConditionClass", kAsStored},
    {"NDfhUpdateTime", kAsStored},
    {"NDfhYunyu", kAsStored},
    {"NDfhProgramClass", kAsStored},
    {"NDfhMark", SmallInt()},
    {"NDfhPj2ID", kAsStored},
    {"NDfhPj2Code", NVarChar(16)},
    {"NDfhPj2Name", NVarChar(40)},
    {"NDfhPj3ID", kAsStored},
    {"NDfhPj3Code", NVarChar(16)},
    {"NDfhPj3Name", NVarChar(43)},
    {"NDfhRequestFlg", kAsStored},
    {"NDfhInt1", kAsStored},
    {"NDfhInt2", kAsStored},
    {"NDfhInt3", kAsStored},
    {"NDfhInt4", kAsStored},
    {"NDfhInt5", kAsStored},
    {"NDfhMoney1", kAsStored},
    {"NDfhMoney2", kAsStored},
    {"NDfhMoney3", kAsStored},
    {"NDfhMoney4", kAsStored},
    {"NDfhMoney5", kAsStored},
    {"NDfhChar1", kAsStored},
    {"NDfhChar2", kAsStored},
    {"NDfhChar3", kAsStored},
    {"NDfhVendorType", kAsStored},
    {"NDfhCheckDate", kAsStored},
    {"NDfhCheckUserID", kAsStored},
    {"NDfhHoho", kAsStored},
    {"NDfhKijun", kAsStored},
    {"NDfhYmd3", kAsStored},
    {"NDfhDfhID2", kAsStored},
    // The source slip's date whose tax rate a slip proposed from another slip takes.
    {"NDfhMotoDenpYmd", Int()},
};

constexpr TableSpec kLayouts[] = {
    {.name = "HResult", .stored = false, .columns = kHResultFields},
    {.name = "NDfhResult", .stored = false, .base = "NDfh", .columns = kNDfhResultFields},
};

}  // namespace

std::span<const TableSpec> NamedLayouts() {
  return kLayouts;
}

}  // namespace database::schema
