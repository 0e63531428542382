// The components behind the registration of a new customer from a slip screen: the basic
// information for codes and dates, the postal-code lookup, and the master registration that
// writes a customer with its partner and contact rows all at once or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/sample/SampleCompany.h"

namespace {

using namespace components;
using com::Variant;

// Row counts of these tables, taken before and after a call, show what a registration wrote. A
// corporation with a contact person adds one row to NTmsm, MatchEx and Hojo1 and two each to Match
// and Contact.
const char* const kRowTables[] = {"NTmsm", "Match", "MatchEx", "Contact", "Hojo1"};

class RegistrationComponentsTest : public nuvo_test::ComponentsFixture {
 protected:
  // The base fixture goes first, because the sample is loaded through the session it provides.
  void SetUp() override {
    ComponentsFixture::SetUp();
    LoadSampleCompany(session());
  }

  // Starts from the catalogue's empty recordset, so the row carries the whole column list of its
  // table and a test names just the columns it cares about. Update completes the added row before
  // it is handed on.
  static ado::RecordsetPtr Row(const char* table,
                               const std::vector<std::pair<const char*, Variant>>& values) {
    ado::RecordsetPtr row = database::SchemaCatalogue::Instance().EmptyRecordset(table);
    row->AddNew();
    for (const auto& [column, value] : values)
      row->SetValue(column, value);
    row->Update();
    return row;
  }

  // Holds the recordsets by owning pointer. The component is given raw pointers from get(), so a
  // Rows value has to outlive the call it is used in.
  struct Rows {
    ado::RecordsetPtr customer, partner, contact, person, extension, personContact;
  };
  // The braces fill Rows by position, so the order of the Row calls must follow the order of its
  // fields; two Match and two Contact recordsets could be swapped without a compile error. A
  // matchId of 0 asks for a new partner, any other value names an existing one. MatchPersonality
  // is 2 on the company and 1 on its contact person.
  static Rows Corporation(const std::string& code, int32_t matchId = 0) {
    return {Row("NTmsm", {{"NTmsmTcd", Variant(code)},
                          {"NTmsmGroupCode", Variant("100")},
                          {"NTmsmShortName", Variant("新宿店")},
                          {"NTmsmKeisyo", Variant("御中")},
                          {"NTmsmDeliveryDays", Variant(int16_t{-1})}}),
            Row("Match", {{"MatchID", Variant(matchId)},
                          {"MatchPersonLastName", Variant("株式会社新宿商会")},
                          {"MatchPerson1stName", Variant("新宿店")},
                          {"MatchPersonality", Variant(int16_t{2})}}),
            Row("Contact", {{"ContactZipCode", Variant("160-0022")},
                            {"ContactAdoj", Variant("東京都")},
                            {"ContactTav", Variant("新宿区新宿")},
                            {"ContactAddress", Variant("3-1")},
                            {"ContactTel", Variant("03-3333-0001")}}),
            Row("Match", {{"MatchID", Variant(0)},
                          {"MatchPersonLastName", Variant("佐々木")},
                          {"MatchPerson1stName", Variant("一郎")},
                          {"MatchPersonality", Variant(int16_t{1})}}),
            Row("MatchEx",
                {{"MatchExDepartment", Variant("購買部")}, {"MatchExPost", Variant("課長")}}),
            Row("Contact", {{"ContactTel", Variant("03-3333-0002")}})};
  }

  // Expects S_OK whatever the outcome, because a refused code is not a failed call: it comes back
  // as result 1, while 0 means written. Tests that want a failing HRESULT call RegisterCustomer
  // themselves. With person false the last three recordsets are passed as null.
  std::pair<int16_t, Variant> Register(const Rows& r, bool person, int32_t start = 20240401) {
    auto registration = Create<IMasterRegistration>(kClsidMasterRegistration);
    Variant out;
    // Neither 0 nor 1, so a result the component never set cannot pass for an answer.
    int16_t result = -1;
    const HRESULT hr = registration->RegisterCustomer(
        r.customer.get(), r.partner.get(), r.contact.get(), person ? r.person.get() : nullptr,
        person ? r.extension.get() : nullptr, person ? r.personContact.get() : nullptr, start,
        "PC01", "J6360", 999, &out, &result);
    EXPECT_EQ(hr, com::S_OK) << LastError();
    return {result, out};
  }

  // The map can be compared as a whole, which lets a test state in one line that no table gained
  // or lost a row.
  std::map<std::string, int64_t> Counts() {
    std::map<std::string, int64_t> counts;
    for (const char* table : kRowTables)
      counts[table] = Count(table);
    return counts;
  }
};

TEST_F(RegistrationComponentsTest, BasicInfoAnswersFromTheCodeSettingsAndTheCompanySettings) {
  session().Execute("DELETE FROM HHistory");  // the sample's own lengths aside
  auto info = Create<IBasicInfo>(kClsidBasicInfo);
  ASSERT_EQ(info->Prepare(48), com::S_OK);
  int16_t length = 0, numeric = -1;
  // With HHistory emptied there is no setting to find, and the answer falls back to 13.
  ASSERT_EQ(info->GetCodeLength(1, "100", 20240401, &length), com::S_OK);
  EXPECT_EQ(length, 13) << "no setting: the longest code the master holds";
  // The two periods meet on 20240401: it is the end of the first row and the start of the second.
  // An end date is therefore the first day on which a row no longer holds.
  session()
      .Prepare(
          "INSERT INTO HHistory (HHistoryClass, HHistoryGroupCode, HHistoryCodeLen, "
          "HHistoryFillZero, HHistoryStartDate, HHistoryEndDate) VALUES "
          "(1, '100', 4, 0, 20190401, 20240401), (1, '100', 6, 1, 20240401, 99999999)")
      .Execute();
  // 20240331 still falls in the first row (length 4, no zero fill), 20240401 already in the second
  // (length 6, zero fill, so numeric). 20190331 lies before both and gets the fallback of 13 and
  // 0.
  const struct {
    int32_t date;
    int16_t length;
    int16_t numeric;
  } cases[] = {{20240331, 4, 0}, {20240401, 6, 1}, {20190331, 13, 0}};
  for (const auto& c : cases) {
    ASSERT_EQ(info->GetCodeLength(1, "100", c.date, &length), com::S_OK);
    ASSERT_EQ(info->IsNumericCode(1, "100", c.date, &numeric), com::S_OK);
    EXPECT_EQ(length, c.length) << c.date;
    EXPECT_EQ(numeric, c.numeric) << c.date;
  }
  int32_t first = 0, second = 0;
  // The period begins with the first row's start, not with 20240401 where length 6 comes in, and
  // the open end stored as 99999999 is answered as 99991231.
  ASSERT_EQ(info->GetNewCodePeriod(1, "100", 6, &first, &second), com::S_OK);
  EXPECT_EQ(first, 20190401);
  EXPECT_EQ(second, 99991231);
  // Both start at -1 so that the expected 0 proves the call wrote it.
  int16_t era = -1, reading = -1;
  ASSERT_EQ(info->GetEraForm(&era), com::S_OK);
  ASSERT_EQ(info->GetReadingMode(&reading), com::S_OK);
  EXPECT_EQ(era, 0);
  EXPECT_EQ(reading, 0);
}

TEST_F(RegistrationComponentsTest, PostalCodesAreFoundByCodeAndByAddress) {
  auto lookup = Create<IPostalCodeLookup>(kClsidPostalCodeLookup);
  // The hyphen is optional, one code may stand for several places, and a shortened code such as
  // "10" finds every code that begins with it. A percent sign is no wildcard, and an empty code
  // finds nothing rather than the whole table. A code without a match is still S_OK, with an empty
  // recordset.
  const struct {
    const char* code;
    std::vector<std::string> cities;
  } byCode[] = {{"104-0061", {"中央区銀座"}},
                {"4520961", {"清須市春日宮重町", "清須市春日砂賀東"}},
                {"10", {"千代田区千代田", "中央区銀座", "港区芝公園"}},
                {"999-9999", {}},
                {"1%", {}},
                {"", {}}};
  for (const auto& c : byCode) {
    ado::RecordsetPtr rows;
    ASSERT_EQ(lookup->FindByCode(c.code, &rows), com::S_OK) << c.code;
    std::vector<std::string> cities;
    // For the codes without a match this runs on an empty recordset, so MoveFirst has to accept
    // one and leave it at EOF.
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      cities.push_back(rows->GetValue("PostalAddressCity").bstr());
    // Both lists are sorted, so the order of the rows is left open while a missing or doubled row
    // still fails.
    std::sort(cities.begin(), cities.end());
    std::vector<std::string> expected = c.cities;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(cities, expected) << c.code;
  }
  ado::RecordsetPtr rows;
  // The text runs across the prefecture and the beginning of the city, so it has to be matched
  // against the two joined together.
  ASSERT_EQ(lookup->FindByAddress("大阪府大阪市", &rows), com::S_OK);
  ASSERT_EQ(rows->RecordCount(), 1);
  rows->MoveFirst();
  // The code is held without its hyphen and the reading in half-width kana.
  EXPECT_EQ(rows->GetValue("PostalAddressCode").bstr(), "5300001");
  EXPECT_EQ(rows->GetValue("PostalAddressKenKana").bstr(), "ｵｵｻｶﾌ");
  ASSERT_EQ(lookup->FindByAddress("%", &rows), com::S_OK);
  EXPECT_EQ(rows->RecordCount(), 0) << "the text is matched as it stands";
}

TEST_F(RegistrationComponentsTest, ACorporationIsWrittenWithItsContactPersonAndLinks) {
  const auto before = Counts();
  // The second argument sends the contact person along, which is what doubles the Match and
  // Contact rows below.
  const auto [result, out] = Register(Corporation("D100"), true);
  ASSERT_EQ(result, 0);
  // The call answers the new customer's NTmsmOldID, the key by which the rest of the test finds
  // the row and its links.
  const int32_t oldId = out.ToI4();
  const auto after = Counts();
  EXPECT_EQ(after.at("NTmsm") - before.at("NTmsm"), 1);
  EXPECT_EQ(after.at("Match") - before.at("Match"), 2);
  EXPECT_EQ(after.at("MatchEx") - before.at("MatchEx"), 1);
  EXPECT_EQ(after.at("Contact") - before.at("Contact"), 2);
  EXPECT_EQ(after.at("Hojo1") - before.at("Hojo1"), 1);

  const std::string customer = " FROM NTmsm WHERE NTmsmOldID = " + std::to_string(oldId);
  EXPECT_EQ(Value("SELECT NTmsmTcd" + customer).bstr(), "D100");
  EXPECT_EQ(Value("SELECT NTmsmRealStartDate" + customer).ToI4(), 20240401);
  // A new registration is open-ended, which the master writes as 99991231.
  EXPECT_EQ(Value("SELECT NTmsmRealEndDate" + customer).ToI4(), 99991231);
  EXPECT_EQ(Value("SELECT NTmsmOcdOldID" + customer).ToI4(), oldId) << "bills itself";
  EXPECT_EQ(Value("SELECT NTmsmPersonLastName" + customer).bstr(), "株式会社新宿商会");
  // The customer row carries its own copy of the contact data, with the address joined from three
  // columns: 東京都, 新宿区新宿 and 3-1.
  EXPECT_EQ(Value("SELECT NTmsmAddress" + customer).bstr(), "東京都新宿区新宿3-1");
  EXPECT_EQ(Value("SELECT NTmsmTel" + customer).bstr(), "03-3333-0001");
  EXPECT_EQ(Value("SELECT NTmsmMatchEmpPersonLastName" + customer).bstr(), "佐々木");
  EXPECT_EQ(Value("SELECT NTmsmDeliveryDays" + customer).ToI4(), -1);
  // The customer's partner, its contact, and the contact person under it.
  const Variant partner = Value(
      "SELECT Hojo1MatchOldID FROM Hojo1 WHERE Hojo1H1GroupCode = '100' "
      "AND Hojo1MasterOldID = " +
      std::to_string(oldId));
  // Without a link row there is no partner ID, and the queries built from it below would mean
  // nothing.
  ASSERT_FALSE(partner.IsEmpty());
  const std::string match = " FROM Match WHERE MatchOldID = " + std::to_string(partner.ToI4());
  EXPECT_EQ(Value("SELECT MatchPersonality" + match).ToI4(), 2);
  // Goes from the partner through MatchContactID, so it checks the link as well as the contact
  // row.
  EXPECT_EQ(
      Value("SELECT ContactTav FROM Contact WHERE ContactID = (SELECT MatchContactID" + match + ")")
          .bstr(),
      "新宿区新宿");
  // The contact person is the Match row whose MatchParentID is the partner, and its MatchMatchExID
  // leads to the department and post.
  EXPECT_EQ(Value("SELECT MatchExPost FROM MatchEx WHERE MatchExID = (SELECT MatchMatchExID "
                  "FROM Match WHERE MatchParentID = " +
                  std::to_string(partner.ToI4()) + ")")
                .bstr(),
            "課長");
}

TEST_F(RegistrationComponentsTest, AnIndividualHasNoContactPerson) {
  const auto before = Counts();
  Rows rows = Corporation("D101");
  // Turns the corporation's partner row into an individual. No contact person is passed, so one
  // Match and one Contact row are expected and no MatchEx row.
  rows.partner->SetValue("MatchPersonality", Variant(int16_t{1}));
  rows.partner->Update();
  ASSERT_EQ(Register(rows, false).first, 0);
  const auto after = Counts();
  EXPECT_EQ(after.at("Match") - before.at("Match"), 1);
  EXPECT_EQ(after.at("MatchEx") - before.at("MatchEx"), 0);
  EXPECT_EQ(after.at("Contact") - before.at("Contact"), 1);
}

TEST_F(RegistrationComponentsTest, ACodeUsedBeforeStartsANewPeriodAndAnOpenOneIsRefused) {
  auto registration = Create<IMasterRegistration>(kClsidMasterRegistration);
  Variant next;
  int16_t free = -1;
  // For a code in use, free is 0 and next is the end of its period, here the open end 99991231.
  // For a code never used, free is 1 and next stays empty.
  ASSERT_EQ(registration->CheckCodePeriod("C004", 20240401, &next, &free), com::S_OK);
  EXPECT_EQ(free, 0) << "C004 is a customer";
  EXPECT_EQ(next.ToI4(), 99991231);
  ASSERT_EQ(registration->CheckCodePeriod("D200", 20240401, &next, &free), com::S_OK);
  EXPECT_EQ(free, 1);
  EXPECT_TRUE(next.IsEmpty());

  // A code whose period is still open is not written again.
  const auto before = Counts();
  // The refusal is result 1 with S_OK; Register itself checks the S_OK.
  EXPECT_EQ(Register(Corporation("C004"), true).first, 1);
  EXPECT_EQ(Counts(), before);

  // An ended period: the code starts again after it, in the same chain.
  session()
      .Prepare("UPDATE NTmsm SET NTmsmRealEndDate = 20240301 WHERE NTmsmTcd = 'C004'")
      .Execute();
  // An ended period does not make the code free: the answer stays 0, and next tells the earliest
  // date on which the code may start again.
  ASSERT_EQ(registration->CheckCodePeriod("C004", 20240401, &next, &free), com::S_OK);
  EXPECT_EQ(free, 0);
  EXPECT_EQ(next.ToI4(), 20240301);
  EXPECT_EQ(Register(Corporation("C004"), true, 20240201).first, 1) << "overlaps the old period";
  // Starting on 20240301, the very day the old period ends, is allowed because the end date is
  // exclusive; 20240201 above was refused.
  const auto [result, out] = Register(Corporation("C004"), true, 20240301);
  ASSERT_EQ(result, 0);
  // Old and new row must share one NTmsmTcdID. The end date in the second query picks out the old
  // row, as both now carry the code C004.
  EXPECT_EQ(
      Value("SELECT NTmsmTcdID FROM NTmsm WHERE NTmsmOldID = " + std::to_string(out.ToI4())).ToI4(),
      Value("SELECT NTmsmTcdID FROM NTmsm WHERE NTmsmTcd = 'C004' AND NTmsmRealEndDate = "
            "20240301")
          .ToI4());
}

TEST_F(RegistrationComponentsTest, ASharedPartnerIsLinkedAndAClosedContactIsNotCopied) {
  // Both partners below point to this one contact, so a difference in what is copied can come only
  // from the partner.
  session().Execute(
      "INSERT INTO Contact (ContactID, ContactZipCode, ContactAdoj, ContactTav, ContactAddress, "
      "ContactTel) VALUES (900, '530-0001', '大阪府', '大阪市北区梅田', '1-1', '06-1111-2222')");
  // The customers are registered in group 100. Partner 900 has that as its main group, partner 901
  // has 130, which closes its contact to them.
  session().Execute(
      "INSERT INTO Match (MatchID, MatchOldID, MatchPersonLastName, MatchPerson1stName, "
      "MatchPersonality, MatchMainGroupCode, MatchContactID) VALUES "
      "(900, 900, '梅田産業株式会社', '', 2, '100', 900), "
      "(901, 901, '非公開株式会社', '', 2, '130', 900)");
  // D300 takes over the telephone number of partner 900; D301 is linked to 901 just the same but
  // gets no number. Neither gets the 03-3333-0001 of the contact row passed in.
  const struct {
    const char* code;
    int32_t matchId;
    const char* tel;
  } cases[] = {{"D300", 900, "06-1111-2222"}, {"D301", 901, ""}};
  for (const auto& c : cases) {
    const auto before = Counts();
    Rows rows = Corporation(c.code, c.matchId);
    const auto [result, out] = Register(rows, false);
    ASSERT_EQ(result, 0) << c.code;
    const auto after = Counts();
    EXPECT_EQ(after.at("Match"), before.at("Match")) << "the shared partner is not copied";
    EXPECT_EQ(after.at("Contact"), before.at("Contact"));
    const std::string id = std::to_string(out.ToI4());
    EXPECT_EQ(Value("SELECT Hojo1MatchOldID FROM Hojo1 WHERE Hojo1MasterOldID = " + id).ToI4(),
              c.matchId);
    const Variant tel = Value("SELECT NTmsmTel FROM NTmsm WHERE NTmsmOldID = " + id);
    // A null and an empty number both count as not copied.
    EXPECT_EQ(tel.IsNull() ? std::string() : tel.bstr(), c.tel) << c.code;
  }
  // A partner that is gone is a failure, and nothing is written.
  const auto before = Counts();
  // Called directly, since Register would report the failing HRESULT as an error.
  auto registration = Create<IMasterRegistration>(kClsidMasterRegistration);
  Rows rows = Corporation("D302", 12345);
  Variant out;
  int16_t result = -1;
  EXPECT_TRUE(com::FAILED(registration->RegisterCustomer(
      rows.customer.get(), rows.partner.get(), rows.contact.get(), nullptr, nullptr, nullptr,
      20240401, "PC01", "J6360", 999, &out, &result)));
  // The error text has to name the partner ID that was not found.
  EXPECT_NE(LastError().find("12345"), std::string::npos);
  EXPECT_EQ(Counts(), before);
}

// A write refused at each row in turn (a trigger of the database aborts it) leaves every table
// as it was.
TEST_F(RegistrationComponentsTest, AFailureAtAnyRowLeavesNothingWritten) {
  // CREATE TRIGGER with RAISE(ABORT) is SQLite syntax, so the test is skipped when another test
  // database is set.
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "the failures are injected by SQLite triggers";
  // Match and Contact are each written twice, so their conditions tell the rows apart: the number
  // ending in 0001 and personality 2 belong to the company, 0002 and personality 1 to the contact
  // person. The condition 1 holds for every insert.
  const struct {
    const char* table;
    const char* when;  // which insert of that table fails
  } failures[] = {{"Contact", "NEW.ContactTel = '03-3333-0001'"},
                  {"Match", "NEW.MatchPersonality = 2"},
                  {"Contact", "NEW.ContactTel = '03-3333-0002'"},
                  {"MatchEx", "1"},
                  {"Match", "NEW.MatchPersonality = 1"},
                  {"NTmsm", "1"},
                  {"Hojo1", "1"}};
  for (size_t k = 0; k < std::size(failures); ++k) {
    SCOPED_TRACE("row " + std::to_string(k + 1));
    session().Execute(std::string("CREATE TRIGGER injected BEFORE INSERT ON ") + failures[k].table +
                      " WHEN " + failures[k].when +
                      " BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    const auto before = Counts();
    auto registration = Create<IMasterRegistration>(kClsidMasterRegistration);
    // The same code serves every round. Had an earlier round left its customer behind, the next
    // call would return S_OK with result 1 instead of failing.
    Rows rows = Corporation("D400");
    Variant out;
    int16_t result = -1;
    EXPECT_TRUE(com::FAILED(registration->RegisterCustomer(
        rows.customer.get(), rows.partner.get(), rows.contact.get(), rows.person.get(),
        rows.extension.get(), rows.personContact.get(), 20240401, "PC01", "J6360", 999, &out,
        &result)));
    // Makes sure the call failed because of the trigger and not for some other reason.
    EXPECT_NE(LastError().find("injected failure"), std::string::npos);
    EXPECT_EQ(Counts(), before);
    // The next round creates a trigger of the same name, and the registration after the loop has
    // to run without one.
    session().Execute("DROP TRIGGER injected");
  }
  // Without the trigger the same rows go in.
  EXPECT_EQ(Register(Corporation("D400"), true).first, 0);
}

}  // namespace
