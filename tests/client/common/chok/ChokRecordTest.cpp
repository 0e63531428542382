// The record of a new direct-delivery destination: its checks (every message in its order, with
// the control it names), the rows built from it for a corporation and an individual, and the
// dialog's focus order as a function of position, direction and settings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ChokFixture.h"
#include "client/common/ChokFocusOrder.h"
#include "client/common/ChokInfo.h"
#include "client/common/ChokMasterRows.h"
#include "client/common/InvalidException.h"
#include "platform/com/ErrorInfo.h"

namespace {

using nuvclient::CChokInfo;
using nuvclient::CInvalidException;

// The unit is appended whole, so a multi-byte character is never split; a count of zero or less
// gives "". The result's size() is in UTF-8 bytes, not in the bytes the checks count: Repeat("Ａ",
// 20) is 60 bytes long here but 40 for a length check.
std::string Repeat(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i)
    text += unit;
  return text;
}

// Runs the checks and row builders against a site whose customer code length is fixed, so that a
// code's outcome depends on the code alone.
class ChokRecordTest : public nuvo_test::ChokFixture {
 protected:
  // The base class goes first because SetCodeLength writes through the site's session. With length
  // 6, "D001" and "D00001" pass and the seven characters of "D000001" fail.
  void SetUp() override {
    ChokFixture::SetUp();
    SetCodeLength(6);
  }

  // "" when the record passes, else the message and the control.
  static std::string Outcome(const CChokInfo& info) {
    // The date lies inside the single code length period that SetCodeLength stores (19000101 to
    // 99991231). Just CInvalidException is turned into an outcome; an exception of another type
    // leaves this function and fails the test.
    try {
      // A record can be refused by the exception alone: if Validate returned false without
      // throwing, this expectation would fail even though the outcome is "".
      EXPECT_TRUE(info.Validate(20240401));
      return "";
    } catch (const CInvalidException& e) {
      // Message and control are joined so that one string comparison covers both, for example
      // "略称が未入力です。@19231".
      return e.Message() + "@" + std::to_string(e.ControlId());
    }
  }
};

// Each row: a field filled one byte past its limit fails with its message and control, and
// filled to the limit passes ("Ａ" counts two bytes, "a" one).
TEST_F(ChokRecordTest, EveryLengthCheckFailsPastItsLimitWithItsMessageAndControl) {
  // The pointer to member lets one loop fill any text field of the record; a new length check
  // needs just a new row.
  struct Case {
    std::string CChokInfo::*field;
    // The last length that passes, counted as AnsiByteLength counts: two for a full-width
    // character, one for a half-width one.
    int bytes;
    const char* message;
    int control;
  };
  // Several fields share a control (names 19231, address parts 19232, most of the contact person
  // 19230), so the message is what shows which check failed.
  const Case cases[] = {
      {&CChokInfo::companyName, 40, "会社名の桁数が不正です。", 19231},
      {&CChokInfo::companyKana, 100, "会社名ふりがなの桁数が不正です。", 19231},
      {&CChokInfo::branchName, 20, "支店名の桁数が不正です。", 19231},
      {&CChokInfo::branchKana, 50, "支店名ふりがなの桁数が不正です。", 19231},
      {&CChokInfo::shortName, 14, "略称の桁数が不正です。", 19231},
      {&CChokInfo::shortKana, 36, "略称ふりがなの桁数が不正です。", 19231},
      {&CChokInfo::zipCode, 8, "郵便番号の桁数が不正です。", 19207},
      {&CChokInfo::prefecture, 10, "都道府県の桁数が不正です。", 19232},
      {&CChokInfo::prefectureKana, 26, "都道府県ふりがなの桁数が不正です。", 19232},
      {&CChokInfo::city, 30, "市区町村の桁数が不正です。", 19232},
      {&CChokInfo::cityKana, 76, "市区町村ふりがなの桁数が不正です。", 19232},
      {&CChokInfo::street, 30, "番地の桁数が不正です。", 19232},
      {&CChokInfo::building, 40, "ビル名の桁数が不正です。", 19232},
      {&CChokInfo::buildingKana, 100, "ビル名ふりがなの桁数が不正です。", 19232},
      {&CChokInfo::tel, 51, "電話番号の桁数が不正です。", 19213},
      {&CChokInfo::fax, 51, "FAXの桁数が不正です。", 19214},
      {&CChokInfo::web, 128, "WEBの桁数が不正です。", 19215},
      {&CChokInfo::mobile, 51, "携帯番号の桁数が不正です。", 19218},
      {&CChokInfo::email, 50, "E-MAILの桁数が不正です。", 19219},
      {&CChokInfo::personLastName, 40, "担当者・姓の桁数が不正です。", 19230},
      {&CChokInfo::personLastKana, 100, "担当者・姓ふりがなの桁数が不正です。", 19230},
      {&CChokInfo::personFirstName, 20, "担当者・名の桁数が不正です。", 19230},
      {&CChokInfo::personFirstKana, 50, "担当者・名ふりがなの桁数が不正です。", 19230},
      {&CChokInfo::department, 100, "所属部署の桁数が不正です。", 19230},
      {&CChokInfo::departmentKana, 200, "所属部署ふりがなの桁数が不正です。", 19230},
      {&CChokInfo::post, 40, "役職の桁数が不正です。", 19230},
      {&CChokInfo::postKana, 100, "役職ふりがなの桁数が不正です。", 19230},
      {&CChokInfo::personTel, 51, "担当者電話番号の桁数が不正です。", 19112},
      {&CChokInfo::personFax, 51, "担当者FAXの桁数が不正です。", 19229},
      {&CChokInfo::personMobile, 51, "担当者携帯番号の桁数が不正です。", 19227},
      {&CChokInfo::personEmail, 50, "担当者E-MAILの桁数が不正です。", 19228},
      {&CChokInfo::honorific, 6, "敬称の桁数が不正です。", 19112},
  };
  // Each case starts from a fresh valid record, so the field under test is the only one that can
  // be refused.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The fill is built from the limit: 51 gives 25 full-width characters and one "a" (50 + 1), 40
    // gives 20 full-width characters and nothing more. The fill ignores the field's usual form, so
    // a postal code of "ＡＡＡＡ" must pass; a format check added to Validate would break this half of
    // the case.
    CChokInfo info = ValidCorporation();
    // Full-width characters to the limit, a half-width one when the limit is odd.
    info.*c.field = Repeat("Ａ", c.bytes / 2) + (c.bytes % 2 == 1 ? "a" : "");
    EXPECT_EQ(Outcome(info), "");
    // One half-width character is the smallest step past the limit, 51 to 52 or 40 to 41, so a
    // limit that is off by one is caught on either side.
    info.*c.field += "a";
    EXPECT_EQ(Outcome(info), std::string(c.message) + "@" + std::to_string(c.control));
  }
}

// Validate reports just the first failure, so records with two faults pin the order of the checks.
TEST_F(ChokRecordTest, RequiredFieldsCodeLengthAndArrivalDaysAreCheckedInOrder) {
  struct Case {
    const char* what;
    // Applied to a fresh valid record, so a case lists just what differs from it.
    std::function<void(CChokInfo&)> change;
    std::string outcome;
  };
  const std::string codeLength = "コードの桁数が不正です。@19112";
  const std::string days = "着荷日数が不正です。@19113";
  // The pairs sit on both sides of a limit: 20 full-width characters are 40 bytes and pass as a
  // company name, 21 are 42 and fail; 7 make 14 for the short name, 8 make 16; 3 make 6 for the
  // honorific, 4 make 8. Arrival days pass from -1 to 99.
  const Case cases[] = {
      {"valid", [](CChokInfo&) {}, ""},
      {"no code", [](CChokInfo& i) { i.code.clear(); }, "コードが未入力です。@19112"},
      {"no code nor name",
       [](CChokInfo& i) {
         // Code and name are both missing, yet the code's message is expected: the check of the
         // code comes before that of the name.
         i.code.clear();
         i.companyName.clear();
       },
       "コードが未入力です。@19112"},
      {"no name", [](CChokInfo& i) { i.companyName.clear(); }, "会社名(姓)が未入力です。@19231"},
      {"no short name", [](CChokInfo& i) { i.shortName.clear(); }, "略称が未入力です。@19231"},
      {"code of the length", [](CChokInfo& i) { i.code = "D00001"; }, ""},
      {"code one longer", [](CChokInfo& i) { i.code = "D000001"; }, codeLength},
      {"code and a long name",
       [](CChokInfo& i) {
         // The code has 7 characters against 6 and the name 60 bytes against 40; the code's length
         // must be reported first.
         i.code = "D000001";
         i.companyName = Repeat("Ａ", 30);
       },
       codeLength},
      {"20 full-width names", [](CChokInfo& i) { i.companyName = Repeat("社", 20); }, ""},
      {"21 full-width names", [](CChokInfo& i) { i.companyName = Repeat("社", 21); },
       "会社名の桁数が不正です。@19231"},
      {"7 full-width short", [](CChokInfo& i) { i.shortName = Repeat("略", 7); }, ""},
      {"8 full-width short", [](CChokInfo& i) { i.shortName = Repeat("略", 8); },
       "略称の桁数が不正です。@19231"},
      {"half-width kana count one", [](CChokInfo& i) { i.shortKana = Repeat("ｱ", 36); }, ""},
      {"3 full-width honorific", [](CChokInfo& i) { i.honorific = "御中様"; }, ""},
      {"4 full-width honorific", [](CChokInfo& i) { i.honorific = "御中様殿"; },
       "敬称の桁数が不正です。@19112"},
      {"days -1", [](CChokInfo& i) { i.deliveryDays = -1; }, ""},
      {"days 99", [](CChokInfo& i) { i.deliveryDays = 99; }, ""},
      {"days 100", [](CChokInfo& i) { i.deliveryDays = 100; }, days},
      {"days -2", [](CChokInfo& i) { i.deliveryDays = -2; }, days},
      {"person fields of an individual",
       [](CChokInfo& i) {
         // The contact person's fields are checked for an individual too, although BuildMasterRows
         // makes no person rows for one. 51 bytes is one past the e-mail limit of 50.
         i.personality = 1;
         i.personEmail = Repeat("a", 51);
       },
       "担当者E-MAILの桁数が不正です。@19228"},
  };
  for (const Case& c : cases) {
    CChokInfo info = ValidCorporation();
    c.change(info);
    EXPECT_EQ(Outcome(info), c.outcome) << c.what;
  }
}

// These counts are what the length limits are measured in, and they differ from the UTF-8 size:
// "ｱ" takes three bytes in UTF-8 but counts one, "東" takes three and counts two.
TEST_F(ChokRecordTest, ACharacterOutsideTheCodePageCountsAsFullWidth) {
  EXPECT_EQ(nuvclient::AnsiByteLength("ab"), 2u);
  EXPECT_EQ(nuvclient::AnsiByteLength("ｱｲ"), 2u);
  EXPECT_EQ(nuvclient::AnsiByteLength("東京"), 4u);
  // The emoji takes four bytes in UTF-8 and counts two, the "a" one, which gives 3.
  EXPECT_EQ(nuvclient::AnsiByteLength("😀a"), 3u);
}

TEST_F(ChokRecordTest, ClearingResetsEveryField) {
  CChokInfo info = ValidCorporation();
  // The valid corporation does not set these two, so they get non-zero values here; otherwise
  // their checks would not show that Clear touches them.
  info.matchId = 7;
  info.kaik = com::Currency::FromRaw(5);
  info.Clear();
  EXPECT_TRUE(info.code.empty());
  EXPECT_EQ(info.personality, 0);
  EXPECT_EQ(info.matchId, 0);
  EXPECT_EQ(info.kaik.raw(), 0);
  // Clearing gives 0, not the -1 that the valid corporation carries, and the personality becomes
  // 0, which is neither the individual (1) nor the corporation (2).
  EXPECT_EQ(info.deliveryDays, 0);
}

// The columns of a row in order, each with its variant type.
std::string Columns(const nuvclient::ChokRowValues& row) {
  // Each column adds "name:type " with a closing blank, so the expected texts must end in a blank
  // as well. A type outside the five listed prints as "?" and so fails the comparison.
  std::string text;
  for (const auto& [column, value] : row) {
    const char* type = value.vt() == com::VT_I4     ? "I4"
                       : value.vt() == com::VT_I2   ? "I2"
                       : value.vt() == com::VT_R8   ? "R8"
                       : value.vt() == com::VT_CY   ? "CY"
                       : value.vt() == com::VT_BSTR ? "BSTR"
                                                    : "?";
    text += column + ":" + type + " ";
  }
  return text;
}

// The comparison is by exact text, so a column that is moved, added, dropped or given another type
// fails, even when its value stays equal, as with I2 in place of I4.
TEST_F(ChokRecordTest, TheRowsHaveTheirColumnsInOrderWithTheirTypes) {
  const CChokInfo info = ValidCorporation();
  EXPECT_EQ(Columns(nuvclient::CustomerRowValues(info)),
            "NTmsmTcdID:I4 NTmsmGroupCode:BSTR NTmsmTcd:BSTR NTmsmShortName:BSTR "
            "NTmsmShortKana:BSTR NTmsmStartDate:I4 NTmsmEndDate:I4 NTmsmOldID:I4 "
            "NTmsmDrTaxCode:BSTR NTmsmCrTaxCode:BSTR NTmsmEndHistoryFlg:I2 NTmsmUpdateTime:R8 "
            "NTmsmKoza:BSTR NTmsmMkbn:I2 NTmsmJsk:I2 NTmsmKeisyo:BSTR NTmsmDeliveryDays:I2 "
            "NTmsmEmployeeOldID:I4 NTmsmBno:I2 NTmsmKake:I2 NTmsmKan:I2 NTmsmOcdOldID:I4 "
            "NTmsmSmb:I2 NTmsmHasu:I2 NTmsmTax:I2 NTmsmKai1:I2 NTmsmKaik:CY NTmsmKai2:I2 "
            "NTmsmKaib:I2 NTmsmKaih:I2 NTmsmYosin:CY NTmsmKancyo:I2 NTmsmNJisya:I2 "
            "NTmsmSJisya:I2 NTmsmNYosi:I2 NTmsmSYosi:I2 NTmsmMise:BSTR NTmsmTori:BSTR "
            "NTmsmAccountOldID:I4 NTmsmProgramClass:BSTR ");
  // One text serves two builders: the company's partner row and the contact person's must keep the
  // same columns in the same order.
  const std::string partner =
      "MatchID:I4 MatchPersonLastName:BSTR MatchPerson1stName:BSTR "
      "MatchPersonLastNameKana:BSTR MatchPerson1stNameKana:BSTR MatchPersonality:I2 "
      "MatchMainGroupCode:BSTR MatchHojoClass:I2 MatchParentID:I4 MatchContactID:I4 "
      "MatchMatchExID:I4 MatchBankCode:BSTR MatchBankBranchCode:BSTR "
      "MatchBankBranchCodeANSER:BSTR MatchBankClearinghouseNo:BSTR "
      "MatchBankOperationOfficeNo:BSTR MatchBankReceptionCode:BSTR MatchBankOwnerNo:BSTR "
      "MatchStartDate:I4 MatchEndDate:I4 MatchOldID:I4 MatchReserve1:I4 MatchReserve2:I4 "
      "MatchReserve3:I4 MatchUpdateTime:R8 ";
  EXPECT_EQ(Columns(nuvclient::PartnerRowValues(info)), partner);
  EXPECT_EQ(Columns(nuvclient::PersonPartnerRowValues(info)), partner);
  // Shared in the same way by the company's contact row and the person's, so a column added to one
  // has to be added to both.
  const std::string contact =
      "ContactID:I4 ContactZipCode:BSTR ContactCountry:BSTR ContactAdoj:BSTR ContactTav:BSTR "
      "ContactAddress:BSTR ContactBuilding:BSTR ContactFloor:BSTR ContactCountryKana:BSTR "
      "ContactAdojKana:BSTR ContactTavKana:BSTR ContactBuildingKana:BSTR "
      "ContactFloorKana:BSTR ContactTel:BSTR ContactFax:BSTR ContactMobileTel:BSTR "
      "ContactURL:BSTR ContactEMail:BSTR ContactReserve1:I4 ContactReserve2:I4 "
      "ContactReserve3:I4 ContactUpdateTime:R8 ";
  EXPECT_EQ(Columns(nuvclient::ContactRowValues(info)), contact);
  EXPECT_EQ(Columns(nuvclient::PersonContactRowValues(info)), contact);
  EXPECT_EQ(Columns(nuvclient::PersonExtensionRowValues(info)),
            "MatchExID:I4 MatchExDepartment:BSTR MatchExDepartmentKana:BSTR MatchExPost:BSTR "
            "MatchExPostKana:BSTR MatchExUpdateTime:R8 ");
}

// A corporation gets the customer, partner and contact rows plus three for its contact person; an
// individual gets the first three.
TEST_F(ChokRecordTest, ACorporationHasSixRowsAndAnIndividualThree) {
  struct Case {
    int16_t personality;
    int32_t matchId;
    bool personRows;
  };
  // The personality alone decides about the person rows: the corporation with match id 901 still
  // has them, and the match id shows just in the partner row.
  for (const Case& c : {Case{2, 0, true}, Case{1, 0, false}, Case{2, 901, true}}) {
    CChokInfo info = ValidCorporation();
    info.personality = c.personality;
    info.matchId = c.matchId;
    // Filled for the individual as well, to show that person data does not bring the person rows
    // into being.
    info.personLastName = "佐々木";
    info.department = "購買部";
    info.personTel = "03-3333-0002";
    const nuvclient::ChokMasterRows rows = nuvclient::BuildMasterRows(info);
    // An assertion rather than an expectation, because the lines below dereference these three.
    ASSERT_TRUE(rows.customer && rows.partner && rows.contact);
    EXPECT_EQ(rows.personPartner != nullptr, c.personRows);
    EXPECT_EQ(rows.personExtension != nullptr, c.personRows);
    EXPECT_EQ(rows.personContact != nullptr, c.personRows);
    EXPECT_EQ(rows.customer->RecordCount(), 1);
    EXPECT_EQ(rows.customer->GetValue("NTmsmTcd").bstr(), "D001");
    EXPECT_EQ(rows.customer->GetValue("NTmsmDeliveryDays").ToI4(), -1);
    EXPECT_EQ(rows.customer->GetValue("NTmsmMkbn").ToI4(), 3);
    EXPECT_EQ(rows.customer->GetValue("NTmsmSmb").ToI4(), 0) << "the sales conditions are 0";
    EXPECT_EQ(rows.customer->GetValue("NTmsmProgramClass").bstr(), "U4730");
    // The company's partner row takes over the record's match id, 0 or 901, while the person's row
    // below keeps 0 in both corporation cases.
    EXPECT_EQ(rows.partner->GetValue("MatchID").ToI4(), c.matchId);
    EXPECT_EQ(rows.partner->GetValue("MatchPersonality").ToI4(), c.personality);
    EXPECT_EQ(rows.contact->GetValue("ContactCountry").bstr(), "日本");
    EXPECT_EQ(rows.contact->GetValue("ContactCountryKana").bstr(), "ニホン");
    if (c.personRows) {
      // The contact person is stored as an individual (1) even though the company is a corporation
      // (2).
      EXPECT_EQ(rows.personPartner->GetValue("MatchPersonality").ToI4(), 1);
      EXPECT_EQ(rows.personPartner->GetValue("MatchID").ToI4(), 0);
      EXPECT_EQ(rows.personExtension->GetValue("MatchExDepartment").bstr(), "購買部");
      EXPECT_EQ(rows.personContact->GetValue("ContactTel").bstr(), "03-3333-0002");
      // The country is filled in for the company's address alone; the person's contact row leaves
      // it empty.
      EXPECT_EQ(rows.personContact->GetValue("ContactCountry").bstr(), "");
    }
  }
}

// BuildMasterRows is called without Validate, which would refuse this name at 40 bytes. The
// builder does not shorten a value that is too long: it throws.
TEST_F(ChokRecordTest, AValueItsFieldRefusesStopsTheRows) {
  CChokInfo info = ValidCorporation();
  info.companyName = Repeat("a", 50);  // Match holds 41 characters
  EXPECT_THROW(nuvclient::BuildMasterRows(info), com::ComError);
}

// A plain TEST without the site: the next position follows from the settings, the position and the
// direction alone. Position -1 is the selector, 34 and 35 are register and cancel.
TEST(ChokFocusOrder, TabAndShiftTabFollowThePositionsSettingsAndLegalForm) {
  using nuvclient::ChokFocusSettings;
  using nuvclient::NextFocusPosition;
  const ChokFocusSettings all;  // every setting missing: 1
  ChokFocusSettings individual;
  // The index counts from 0, unlike the record's personality, where the individual is 1.
  individual.personalityIndex = 0;
  ChokFocusSettings takenOver;
  // With the partner taken over, the selector leads to 4 instead of 0, 4 leads back to 35 past the
  // selector, and 5 leads on past the address and telephone fields to 19.
  takenOver.partnerTakenOver = 1;
  ChokFocusSettings boxUnchecked;
  boxUnchecked.tabStops[33] = 2;
  ChokFocusSettings noDeptKana;
  noDeptKana.tabStops[24] = 0;
  ChokFocusSettings individualTaken = individual;
  individualTaken.partnerTakenOver = 1;
  // The settings are held by reference, so the objects above must live as long as the table.
  struct Case {
    const char* what;
    const ChokFocusSettings& settings;
    int32_t from;
    int32_t direction;
    int32_t to;
  };
  // The legal form picks the stops: from 14 a corporation goes 16, 17, 19, while an individual
  // goes 15 and, from 16, on to 18 and 31. The two directions are not mirror images: forward from
  // 33 wraps to -1 without visiting the buttons, but backward from -1 passes 35 and 34 before 33.
  const Case cases[] = {
      {"selector to the first name", all, -1, 1, 0},
      {"through the names", all, 0, 1, 1},
      {"postal code to the address", all, 6, 1, 7},
      {"telephone skips mobile for a corporation", all, 14, 1, 16},
      {"fax to web for a corporation", all, 16, 1, 17},
      {"web to the contact person", all, 17, 1, 19},
      {"e-mail of an individual to the honorific", individual, 18, 1, 31},
      {"telephone to mobile for an individual", individual, 14, 1, 15},
      {"fax skips web for an individual", individual, 16, 1, 18},
      {"honorific back past the contact page", individual, 31, -1, 18},
      {"check box reaches the days", all, 32, 1, 33},
      {"check box wraps when unchecked", boxUnchecked, 32, 1, -1},
      {"days wrap to the selector", all, 33, 1, -1},
      {"register to cancel", all, 34, 1, 35},
      {"cancel wraps forward", all, 35, 1, -1},
      {"cancel back to register", all, 35, -1, 34},
      {"selector back to cancel", all, -1, -1, 35},
      {"register back to the days", all, 34, -1, 33},
      {"first name back to the selector", all, 0, -1, -1},
      {"taken over: selector to the short name", takenOver, -1, 1, 4},
      {"taken over: short name back to cancel", takenOver, 4, -1, 35},
      {"taken over: short name reading to the contact person", takenOver, 5, 1, 19},
      {"taken over individual: to the honorific", individualTaken, 5, 1, 31},
      {"department reading is a stop", all, 23, 1, 24},
      {"department reading left out", noDeptKana, 23, 1, 25},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextFocusPosition(c.settings, c.from, c.direction), c.to) << c.what;
  EXPECT_FALSE(nuvclient::IsFocusStop(individual, 24)) << "no contact person for an individual";
  EXPECT_EQ(nuvclient::PageOfPosition(18), 0);
  EXPECT_EQ(nuvclient::PageOfPosition(19), 1);
  EXPECT_EQ(nuvclient::PageOfPosition(33), 2);
  // Here -1 means that the position lies on no page, as with the register button; it is not the
  // selector's position.
  EXPECT_EQ(nuvclient::PageOfPosition(34), -1);
}

}  // namespace
