/*
 * Turns a checked destination record into the one-row recordsets of its master tables. The
 * *RowValues functions only list columns with typed values, sharing PartnerRow and ContactRow
 * between the destination and its contact person. BuildMasterRows then passes each list with its
 * table name to MakeRow, which fills an empty layout. IDs are written as 0, except that the
 * destination's partner row keeps the ID of a partner taken over.
 */
#include "client/common/ChokMasterRows.h"

#include "platform/com/ErrorInfo.h"
#include "platform/schema/EmptyLayouts.h"

namespace nuvclient {
namespace {

using com::Variant;

// These wrappers pin the variant type through the parameter type. A bare 0 in a column list would
// be an int whatever the column needs, so I2(0) and I4(0) are not interchangeable.
Variant I4(int32_t v) {
  return Variant(v);
}
Variant I2(int16_t v) {
  return Variant(v);
}
Variant Text(const std::string& v) {
  return Variant(v);
}
// The update-time columns get a floating-point zero, not an integer one.
Variant NoTime() {
  return Variant(0.0);
}

// The values of CChokInfo::personality, one higher than the selector index used for the focus
// order.
constexpr int16_t kIndividual = 1;
constexpr int16_t kCorporation = 2;

// The partner row of the destination (the names given) or of its contact person.
ChokRowValues PartnerRow(int32_t matchId, const std::string& last, const std::string& first,
                         const std::string& lastKana, const std::string& firstKana,
                         int16_t personality) {
  // The order of the parameters is last, first, last kana, first kana. All four are strings, so
  // swapped arguments would compile and put names into the wrong columns.
  ChokRowValues row = {{"MatchID", I4(matchId)},
                       {"MatchPersonLastName", Text(last)},
                       {"MatchPerson1stName", Text(first)},
                       {"MatchPersonLastNameKana", Text(lastKana)},
                       {"MatchPerson1stNameKana", Text(firstKana)},
                       {"MatchPersonality", I2(personality)},
                       {"MatchMainGroupCode", Text("")},
                       {"MatchHojoClass", I2(0)},
                       {"MatchParentID", I4(0)},
                       {"MatchContactID", I4(0)},
                       {"MatchMatchExID", I4(0)}};
  // The columns appended from here on keep the list in its fixed order: bank texts, then the zero
  // numbers, then the update time.
  for (const char* bank : {"MatchBankCode", "MatchBankBranchCode", "MatchBankBranchCodeANSER",
                           "MatchBankClearinghouseNo", "MatchBankOperationOfficeNo",
                           "MatchBankReceptionCode", "MatchBankOwnerNo"})
    row.emplace_back(bank, Text(""));
  for (const char* zero : {"MatchStartDate", "MatchEndDate", "MatchOldID", "MatchReserve1",
                           "MatchReserve2", "MatchReserve3"})
    row.emplace_back(zero, I4(0));
  row.emplace_back("MatchUpdateTime", NoTime());
  return row;
}

// ContactRowValues fills this by position, and all members are strings. Reordering or inserting a
// member without changing that call would still compile but shift texts into other columns, such
// as a fax number into the telephone.
struct ContactTexts {
  std::string zip, country, prefecture, city, street, building, countryKana, prefectureKana,
      cityKana, buildingKana, tel, fax, mobile, web, email;
};

ChokRowValues ContactRow(const ContactTexts& c) {
  return {{"ContactID", I4(0)},
          {"ContactZipCode", Text(c.zip)},
          {"ContactCountry", Text(c.country)},
          {"ContactAdoj", Text(c.prefecture)},
          {"ContactTav", Text(c.city)},
          {"ContactAddress", Text(c.street)},
          {"ContactBuilding", Text(c.building)},
          {"ContactFloor", Text("")},
          {"ContactCountryKana", Text(c.countryKana)},
          {"ContactAdojKana", Text(c.prefectureKana)},
          {"ContactTavKana", Text(c.cityKana)},
          {"ContactBuildingKana", Text(c.buildingKana)},
          {"ContactFloorKana", Text("")},
          {"ContactTel", Text(c.tel)},
          {"ContactFax", Text(c.fax)},
          {"ContactMobileTel", Text(c.mobile)},
          {"ContactURL", Text(c.web)},
          {"ContactEMail", Text(c.email)},
          {"ContactReserve1", I4(0)},
          {"ContactReserve2", I4(0)},
          {"ContactReserve3", I4(0)},
          {"ContactUpdateTime", NoTime()}};
}

// One row of the layout of `table` holding `values`.
ado::RecordsetPtr MakeRow(const char* table, const ChokRowValues& values) {
  ado::RecordsetPtr row;
  const com::HRESULT hr = nuvschema::MakeEmptyRecordset(table, row);
  // A call that succeeds but yields no recordset is treated as a failure too, with E_FAIL in place
  // of its success code, so the exception always carries an error.
  if (com::FAILED(hr) || !row)
    throw com::ComError(com::FAILED(hr) ? hr : com::E_FAIL, "空スキーマの作成に失敗しました。");
  // The values go into the record AddNew opens, and Update completes it before the cursor moves.
  // MoveFirst leaves the finished row current for whoever reads the recordset next.
  row->AddNew();
  for (const auto& [column, value] : values)
    row->SetValue(column, value);
  row->Update();
  row->MoveFirst();
  return row;
}

}  // namespace

// The ID, old ID and both dates are 0 for a new customer. Delivery days go in unchanged, so -1 for
// "not given" reaches the column as -1. Conditions the dialog does not fill arrive as the record's
// zeros and empty texts.
ChokRowValues CustomerRowValues(const CChokInfo& i) {
  return {{"NTmsmTcdID", I4(0)},
          {"NTmsmGroupCode", Text("100")},
          {"NTmsmTcd", Text(i.code)},
          {"NTmsmShortName", Text(i.shortName)},
          {"NTmsmShortKana", Text(i.shortKana)},
          {"NTmsmStartDate", I4(0)},
          {"NTmsmEndDate", I4(0)},
          {"NTmsmOldID", I4(0)},
          {"NTmsmDrTaxCode", Text("")},
          {"NTmsmCrTaxCode", Text("")},
          {"NTmsmEndHistoryFlg", I2(0)},
          {"NTmsmUpdateTime", NoTime()},
          {"NTmsmKoza", Text("")},
          {"NTmsmMkbn", I2(3)},
          {"NTmsmJsk", I2(i.jsk)},
          {"NTmsmKeisyo", Text(i.honorific)},
          {"NTmsmDeliveryDays", I2(i.deliveryDays)},
          {"NTmsmEmployeeOldID", I4(i.employeeOldId)},
          {"NTmsmBno", I2(i.bno)},
          {"NTmsmKake", I2(i.kake)},
          {"NTmsmKan", I2(i.kan)},
          {"NTmsmOcdOldID", I4(i.ocdOldId)},
          {"NTmsmSmb", I2(i.smb)},
          {"NTmsmHasu", I2(i.hasu)},
          {"NTmsmTax", I2(i.tax)},
          {"NTmsmKai1", I2(i.kai1)},
          {"NTmsmKaik", Variant(i.kaik)},
          {"NTmsmKai2", I2(i.kai2)},
          {"NTmsmKaib", I2(i.kaib)},
          {"NTmsmKaih", I2(i.kaih)},
          {"NTmsmYosin", Variant(i.yosin)},
          {"NTmsmKancyo", I2(i.kancyo)},
          {"NTmsmNJisya", I2(i.nJisya)},
          {"NTmsmSJisya", I2(i.sJisya)},
          {"NTmsmNYosi", I2(i.nYosi)},
          {"NTmsmSYosi", I2(i.sYosi)},
          {"NTmsmMise", Text(i.mise)},
          {"NTmsmTori", Text(i.tori)},
          {"NTmsmAccountOldID", I4(i.accountOldId)},
          {"NTmsmProgramClass", Text("U4730")}};
}

// The company name goes into the last-name column and the branch name into the first-name column,
// with their kana likewise.
ChokRowValues PartnerRowValues(const CChokInfo& i) {
  return PartnerRow(i.matchId, i.companyName, i.branchName, i.companyKana, i.branchKana,
                    i.personality);
}

ChokRowValues ContactRowValues(const CChokInfo& i) {
  return ContactRow({i.zipCode, "日本", i.prefecture, i.city, i.street, i.building, "ニホン",
                     i.prefectureKana, i.cityKana, i.buildingKana, i.tel, i.fax, i.mobile, i.web,
                     i.email});
}

// The contact person gets a partner row of their own, with ID 0 even when the destination's
// partner was taken over, and is marked as an individual although the destination is a
// corporation.
ChokRowValues PersonPartnerRowValues(const CChokInfo& i) {
  return PartnerRow(0, i.personLastName, i.personFirstName, i.personLastKana, i.personFirstKana,
                    kIndividual);
}

ChokRowValues PersonExtensionRowValues(const CChokInfo& i) {
  return {{"MatchExID", I4(0)},
          {"MatchExDepartment", Text(i.department)},
          {"MatchExDepartmentKana", Text(i.departmentKana)},
          {"MatchExPost", Text(i.post)},
          {"MatchExPostKana", Text(i.postKana)},
          {"MatchExUpdateTime", NoTime()}};
}

// Only telephone, fax, mobile and e-mail are set, by name; address, web and even the country stay
// empty, unlike in the destination's own contact row.
ChokRowValues PersonContactRowValues(const CChokInfo& i) {
  ContactTexts c;
  c.tel = i.personTel;
  c.fax = i.personFax;
  c.mobile = i.personMobile;
  c.email = i.personEmail;
  return ContactRow(c);
}

// An exception from any MakeRow leaves before the return, so the caller never receives a partly
// filled set.
ChokMasterRows BuildMasterRows(CChokInfo info) {
  ChokMasterRows rows;
  rows.customer = MakeRow("NTmsm", CustomerRowValues(info));
  rows.partner = MakeRow("Match", PartnerRowValues(info));
  rows.contact = MakeRow("Contact", ContactRowValues(info));
  // For any other personality, the unset 0 included, the three person pointers stay null, and
  // users of the result must test for that.
  if (info.personality == kCorporation) {
    rows.personPartner = MakeRow("Match", PersonPartnerRowValues(info));
    rows.personExtension = MakeRow("MatchEx", PersonExtensionRowValues(info));
    rows.personContact = MakeRow("Contact", PersonContactRowValues(info));
  }
  return rows;
}

}  // namespace nuvclient
