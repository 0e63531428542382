// The print object's page builders' operations on a print state held in the test: the body row
// initialiser and the slip key rule, the separator skip, the statement cursor and filter, the
// party and direct-delivery names of slip rows with their caches, and the addressee and cover
// fields of a statement page, over master rows in a real database.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StatementFixture.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/masters/CustomerMasterQueryComponent.h"
#include "server/statement/common/StatementLayouts.h"
#include "server/statement/print/AddresseeFields.h"
#include "server/statement/print/BodyRows.h"
#include "server/statement/print/NSstMakingPrint.h"
#include "server/statement/print/NameFields.h"
#include "server/statement/print/PageHeader.h"
#include "server/statement/print/PageLayouts.h"

namespace statement_test {
namespace {

using nsst::PageLayout;
using nsst::PrintState;

// Output type put into the print state: PrintHarness takes it by default. It decides the master
// asked for names, the wording of the issue mark and whether the company text lines are written.
constexpr int32_t kBilling = 1058;
// Output type of payment statements. Names then come from the supplier master, and the company
// text lines need SH_Inji9.
constexpr int32_t kPayment = 1059;

// A print state with its conditions (2-byte flags unless given otherwise), one header row and one
// body row of the layouts of the output, and a statement row.
class PrintHarness {
 public:
  // Builds the state in the order its parts depend on each other: the condition record first, then
  // the layouts chosen from it. The rows added at the end stay open for editing, so a test can
  // write a value into them and read it back without an update.
  explicit PrintHarness(std::vector<std::pair<std::string, Variant>> conditions,
                        int32_t outputType = kBilling) {
    state.outputType = outputType;
    Condition c;
    c.extra = std::move(conditions);
    state.condition = c.Record();
    state.condition.first();
    // Read through Flag, so the condition must already stand on its row. A 2-byte 15 picks the two
    // form layouts. A 4-byte 15 comes back from Flag as 0 and picks the plain ones.
    const bool form = Flag("SH_Out") == 15;
    state.header = nsst::MakePageLayout(form ? PageLayout::FormHeader : PageLayout::Header);
    state.header.addnew();
    state.body = nsst::MakePageLayout(form ? PageLayout::FormBody : PageLayout::Body);
    state.body.addnew();
  }

  // Takes a value only from a 2-byte field. Null, empty, text or a 4-byte number all count as 0,
  // so Flag("SH_Out") is 15 for Short(15) but 0 for int32_t{15}.
  int16_t Flag(const char* field) const {
    const Variant v = state.condition.get_value(field);
    return v.vt() == com::VT_I2 ? v.i2() : int16_t{0};
  }

  // A statement row of the Ex run's layout with these amounts.
  void SetStatement(std::vector<std::pair<std::string, Variant>> values) {
    // Replaces the whole recordset, so a second call drops the earlier row instead of adding to
    // it. Amounts not listed by the caller stay as addnew leaves them.
    state.mirror = database::SchemaCatalogue::Instance().EmptyRecordset("NSstNMstOcdID");
    state.mirror.addnew();
    for (const auto& [field, value] : values)
      state.mirror.set_value(field, value);
    // Ends the edit begun by addnew, leaving one finished row for the builders to read.
    state.mirror.update();
  }

  std::string Header(const char* field) const { return Shown(state.header.get_value(field)); }
  std::string Body(const char* field) const { return Shown(state.body.get_value(field)); }

  // Keeps Null, Empty and an empty text apart, which ToText alone would not show in a failure
  // message. In the tables of this test "<null>" therefore means a Null field, while "" means that
  // an empty text was written. Numbers are compared as text, such as "3300".
  static std::string Shown(const Variant& v) {
    if (v.IsNull())
      return "<null>";
    return v.IsEmpty() ? "<empty>" : v.ToText();
  }

  PrintState state;
};

// ---- Body rows and the statement cursor
// ----------------------------------------------------------

TEST(PrintBodyRows, TheInitialiserClearsTheOutputsFieldSetOnly) {
  // The slip-row form: its fields Null, the form body's others untouched.
  PrintHarness form({{"SH_Out", Short(15)}});
  // One seed on either side of the rule: PrReserveHInt1 is in the cleared set and goes from 5 to
  // Null, PrNBiko is outside it and survives. PrLockFlg is the exception within the set, as it
  // becomes 0 and not Null.
  form.state.body.set_value("PrNBiko", Variant("備考"));
  form.state.body.set_value("PrReserveHInt1", Variant(int32_t{5}));
  nsst::ClearBodyRow(form.state);
  EXPECT_EQ(form.Body("PrLockFlg"), "0");
  EXPECT_EQ(form.Body("PrReserveHInt1"), "<null>");
  EXPECT_EQ(form.Body("PrNBiko"), "備考");
  // The statement forms; SH_Out as a 4-byte 15 is no slip-row form.
  for (const Variant& out : {Short(0), Variant(int32_t{15})}) {
    PrintHarness plain({{"SH_Out", out}});
    plain.state.body.set_value("PrNTmsmName1", Variant("名"));
    nsst::AddBlankBodyRow(plain.state);
    // The harness's own row and the blank one make 2. bodyCount stays 0 because a blank row is not
    // counted by AddBlankBodyRow itself.
    EXPECT_EQ(plain.state.body.cnt(), 2);
    EXPECT_EQ(plain.Body("PrNTmsmName1"), "<null>");
    EXPECT_EQ(plain.Body("PrLockFlg"), "0");
    EXPECT_EQ(plain.state.bodyCount, 0);
  }
}

TEST(PrintBodyRows, TheSlipKeyRulePrintsDateAndNumberOnceEach) {
  // The four numbers are the arguments of one WriteSlipHeading call. The two texts are what the
  // new row must show after it, with "<null>" for a value held back as a repeat.
  struct Step {
    int32_t party, date, slip, number;
    const char* date1;
    const char* denno;
  };
  struct Case {
    const char* name;
    int16_t bunrui;
    std::vector<Step> steps;
  };
  // The steps of a case run in order against one remembered party, date and slip. In the third
  // case the date goes 20240405, 0, 0: the change to 0 prints no date but does print number 12,
  // and the third step prints nothing because date 0 and slip 2 are now the remembered ones. In
  // the last case SH_Bunrui 1 takes the party out of the comparison, so 102 after 101 is no
  // change.
  const Case cases[] = {
      {"two slips of one party and date: the second only its number",
       0,
       {{101, 20240405, 1, 11, "20240405", "11"},
        {101, 20240405, 1, 11, "<null>", "<null>"},
        {101, 20240405, 2, 12, "<null>", "12"}}},
      {"a new party on the same date",
       0,
       {{101, 20240405, 1, 11, "20240405", "11"}, {102, 20240405, 3, 13, "20240405", "13"}}},
      {"date 0 after another date: the number alone, the 0 remembered",
       0,
       {{101, 20240405, 1, 11, "20240405", "11"},
        {101, 0, 2, 12, "<null>", "12"},
        {101, 0, 2, 12, "<null>", "<null>"}}},
      {"by date: a new party on the same date and slip writes nothing",
       1,
       {{101, 20240405, 1, 11, "20240405", "11"}, {102, 20240405, 1, 11, "<null>", "<null>"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new harness for each case, because the print state carries the last heading from row to
    // row. With a shared one, the first step of the second case would meet the date and party left
    // by the first case.
    PrintHarness h({{"SH_Bunrui", Short(c.bunrui)}});
    for (const Step& s : c.steps) {
      // Each step gets its own cleared row. Without that, a heading left from the step before
      // could pass for one written now, and "<null>" would prove nothing.
      h.state.body.addnew();
      nsst::ClearBodyRow(h.state);
      nsst::WriteSlipHeading(h.state, s.party, s.date, s.slip, s.number);
      EXPECT_EQ(h.Body("PrNDate1"), s.date1);
      EXPECT_EQ(h.Body("PrNDenno"), s.denno);
      h.state.body.update();
    }
  }
}

TEST(PrintBodyRows, TheSeparatorSkipAndTheStatementFilter) {
  PrintHarness h({});
  h.state.detail = nsst::MakeStatementLayout(nsst::kDetailLayout);
  // Line number 19 marks the separator. The two of them let one list show both ways of stopping:
  // after the first 19 stands 16, and the last 19 has nothing behind it.
  for (const int16_t no : {0, 4, 19, 16, 19}) {
    h.state.detail.addnew();
    h.state.detail.set_value("NSstNo", Short(no));
    h.state.detail.update();
  }
  h.state.detail.first();
  h.state.detailFound = 0;
  nsst::SkipToSeparatorLine(h.state);
  EXPECT_EQ(h.state.detail.get_value("NSstNo"), Short(16));  // past the separator
  h.state.detailFound = 1;
  nsst::SkipToSeparatorLine(h.state);
  EXPECT_EQ(h.state.detail.get_value("NSstNo"), Short(19));  // on it
  // Moves beyond the last row. The skip must accept a cursor already at the end and leave it
  // there, since no separator remains to be found.
  h.state.detail.next();
  nsst::SkipToSeparatorLine(h.state);
  EXPECT_TRUE(h.state.detail.is_eof());

  // The amounts are kept as text for Cy, and printed is the number that IsStatementPrintable
  // returns, 1 or 0.
  struct Case {
    const char *sei, *nyu, *komi;
    int16_t jyoken1, jyoken2;
    int32_t printed;
  };
  // The two flags are set against each other to show which one counts. A balance of 1000 with
  // nothing paid stays out although SH_Jyoken2 is 1, and 1000 paid in full stays out although
  // SH_Jyoken1 is 1. Sales of 500 print with both flags 0.
  const Case cases[] = {
      {"0", "0", "0", 1, 1, 0},        // nothing at all
      {"1000", "0", "0", 0, 1, 0},     // a balance without sales, SH_Jyoken1 0
      {"1000", "0", "0", 1, 0, 1},     // the same with SH_Jyoken1 1
      {"1000", "1000", "0", 1, 0, 0},  // settled, SH_Jyoken2 0
      {"1000", "1000", "0", 0, 1, 1},  // settled, SH_Jyoken2 1
      {"0", "0", "500", 0, 0, 1},      // sales
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sei) + " " + c.nyu + " " + c.komi);
    PrintHarness f({{"SH_Jyoken1", Short(c.jyoken1)}, {"SH_Jyoken2", Short(c.jyoken2)}});
    // NSstNebiki is 0 in all cases, so whether a balance is settled depends on NSstSei and NSstNyu
    // alone: 1000 against 1000 is settled, 1000 against 0 is not.
    f.SetStatement({{"NSstSei", Variant(Cy(c.sei))},
                    {"NSstNyu", Variant(Cy(c.nyu))},
                    {"NSstNebiki", Variant(Cy("0"))},
                    {"NSstKomi", Variant(Cy(c.komi))}});
    EXPECT_EQ(nsst::IsStatementPrintable(f.state), c.printed);
  }
}

// ---- Names, addressees and the cover, over the masters ------------------------------------------

// The customer master with a count of its lookups.
class CountingCustomers : public com::Object<CountingCustomers, components::ICustomerPeriodReader> {
 public:
  // Forwards the call unchanged to the real component, so the rows and the result code are those
  // of the database and the count is the sole difference.
  HRESULT ReadCustomers(const std::string& userContext, int32_t count, const int32_t* ids,
                        int32_t fromDate, int32_t toDate, int32_t flag,
                        ado::RecordsetPtr& rows) override {
    // Counted before the lookup runs, so a call that finds no customer counts as well. The test
    // with party 999 relies on this.
    ++lookups;
    return real_->ReadCustomers(userContext, count, ids, fromDate, toDate, flag, rows);
  }
  int lookups = 0;

 private:
  // Made by its type and not through its class id. While a test overrides that class id with this
  // counter, a lookup by id would lead back to the counter itself.
  com::ComPtr<components::CustomerMasterQueryComponent> real_ =
      com::MakeObject<components::CustomerMasterQueryComponent>();
};

// Master rows for the name and address tests. The parties are 101 and 601 to 605 as customers and
// 501 as supplier; 999 is left out on purpose and stands for an unknown party.
class PrintFields : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function. Without this check the
    // inserts below would run against a database that may not be ready.
    if (HasFatalFailure())
      return;
    InsertParty({true, 1, 101, "C101", 101, 31, 1, 1, "東京商店"});
    InsertParty({false, 1, 501, "S501", 501, 31, 1, 2, "北海道食品"});
    // 601 has a telephone but no fax, 602 a fax but no telephone, and 603 neither but personality
    // 2. The address block test needs these differences.
    Customer(2, 601, "C601", "ABC", "DEF", 1, "03-1111-2222", "");
    // The joined name has 13 + 1 + 11 = 25 characters, yet it must take two lines. Full-width
    // characters count as two, which gives 26 + 1 + 22 = 49, more than 40.
    Customer(3, 602, "C602", "株式会社長い名前の取引先様", "ご担当部署の方々の皆様", 1, "",
             "06-0000");
    Customer(4, 603, "C603", "山田", "太郎", 2, "", "");
    // Joined, 40 and 41 wide.
    Customer(5, 604, "C604", "ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRST", 1, "", "");
    // One letter more than 604: 20 + 1 + 20 = 41 instead of 19 + 1 + 20 = 40. The pair holds the
    // limit from both sides, with the blank between the names counted.
    Customer(6, 605, "C605", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", 1, "", "");
    // The trailing blanks in the last name and in NTmsmAdoj are deliberate. The address is
    // expected without a gap and the contact's name with a single blank, so the parts must be
    // trimmed before they are joined. Only 601 gets these values.
    session().Execute(
        "UPDATE NTmsm SET NTmsmMatchEmpPersonLastName = '佐藤 ', NTmsmMatchEmpPerson1stName = "
        "'一郎', NTmsmAdoj = '東京都 ', NTmsmTav = '千代田区', NTmsmBuilding = '大手町ビル' "
        "WHERE NTmsmOldID = 601");
    // Just the first two name lines are given, so the tests can also see a company line without a
    // text come out as Null.
    Insert("MyComp", {{"MyCompID", Variant(int32_t{1})},
                      {"MyCompStartDate", Variant(int32_t{20190101})},
                      {"MyCompName1", Variant("日本商事株式会社")},
                      {"MyCompName2", Variant("東京本社")}});
  }

  // Inserts one customer in force from 20190401 with an open end, which covers the period end used
  // by Period. oldId fills the old id, code id and billing party columns alike, so the tests can
  // pass the same number for each of them.
  static void Customer(int32_t id, int32_t oldId, const char* code, const char* last,
                       const char* first, int16_t personality, const char* tel, const char* fax) {
    Insert("NTmsm", {{"NTmsmID", Variant(id)},
                     {"NTmsmOldID", Variant(oldId)},
                     {"NTmsmTcdID", Variant(oldId)},
                     {"NTmsmTcd", Variant(code)},
                     {"NTmsmOcdOldID", Variant(oldId)},
                     {"NTmsmSmb", Variant(int16_t{31})},
                     {"NTmsmTax", Variant(int16_t{2})},
                     {"NTmsmHasu", Variant(int16_t{1})},
                     {"NTmsmKeisyo", Variant("様")},
                     {"NTmsmPersonLastName", Variant(last)},
                     {"NTmsmPerson1stName", Variant(first)},
                     {"NTmsmMatchPersonality", Variant(personality)},
                     {"NTmsmZipCode", Variant("100-0005")},
                     {"NTmsmAddress", Variant("丸の内1-1")},
                     {"NTmsmTel", Variant(tel)},
                     {"NTmsmFax", Variant(fax)},
                     {"NTmsmStartDate", Variant(int32_t{20190401})},
                     {"NTmsmEndDate", Variant(kOpen)},
                     {"NTmsmRealStartDate", Variant(int32_t{20190401})},
                     {"NTmsmRealEndDate", Variant(kOpen)}});
  }

  // Adds the period end to the conditions of a test. The master lookups are made for that day, so
  // it must lie within the dates of the rows from SetUp. The list is taken by value, and the
  // caller's own stays unchanged.
  static std::vector<std::pair<std::string, Variant>> Period(
      std::vector<std::pair<std::string, Variant>> more = {}) {
    more.emplace_back("SH_Kikan_End", Variant(int32_t{20240430}));
    return more;
  }
};

// The statement cursor takes one party at a time from the statement making object.
TEST_F(PrintFields, TheNextStatementComesFromTheMaker) {
  PrintHarness h(Period());
  EXPECT_THROW(nsst::FetchNextStatement(h.state), com::ComError);  // no maker yet
  h.state.maker = Making();
  Condition run;
  // Limits the run to one party, so the second fetch below has nothing left to deliver.
  run.billingParty = 101;
  const ado::RecordsetPtr record = run.Record();
  // The run has to be made before the first fetch, because the fetch only takes statements already
  // prepared by the maker.
  ASSERT_EQ(h.state.maker->CreateNSstDitlEx(2, 0, record.get()), com::S_OK) << LastError();
  nsst::FetchNextStatement(h.state);
  ASSERT_EQ(h.state.mirror.cnt(), 1);
  EXPECT_EQ(h.state.mirror.get_value("NSstNMstOcdOldID"), Variant(int32_t{101}));
  h.state.detail.first();
  EXPECT_EQ(h.state.detail.get_value("NSstNo"), Short(99));  // no slips
  // When the parties are used up the fetch does not throw. It leaves an empty mirror, and the
  // count of 0 is the sign that the statements have ended.
  nsst::FetchNextStatement(h.state);
  EXPECT_EQ(h.state.mirror.cnt(), 0);
}

TEST_F(PrintFields, PartyNamesAreLookedUpOncePerParty) {
  // Declared before the override, whose lambda holds it by reference. Locals are destroyed in
  // reverse order, so the override is gone before the object it hands out.
  com::ComPtr<CountingCustomers> customers = com::MakeObject<CountingCustomers>();
  com::ClassOverride count(
      components::kClsidCustomerMasterQueryComponent,
      [&](const com::IID& iid, void** out) { return customers->QueryInterface(iid, out); });
  PrintHarness h(Period());
  // Three slip rows of one party: the first asks the master, the other two are filled from the
  // cache in the state.
  for (int line = 0; line < 3; ++line) {
    nsst::SetPartyCodeAndName(h.state, "", 601, 601);
    EXPECT_EQ(h.Body("PrNTmsmCode"), "C601");
    EXPECT_EQ(h.Body("PrNTmsmName2"), "DEF");
  }
  EXPECT_EQ(customers->lookups, 1);
  // A party the master does not know at the period end: nothing written, asked every time.
  h.state.body.set_value("PrNTmsmCode", Variant::Null());
  nsst::SetPartyCodeAndName(h.state, "", 999, 999);
  nsst::SetPartyCodeAndName(h.state, "", 999, 999);
  EXPECT_EQ(h.Body("PrNTmsmCode"), "<null>");
  // One lookup for 601 and two for 999. A miss is not put into the cache, so the second call asks
  // again.
  EXPECT_EQ(customers->lookups, 3);

  // By date: no party on the row. Payment statements ask the supplier master.
  PrintHarness byDate(Period({{"SH_Bunrui", Short(1)}}));
  nsst::SetPartyCodeAndName(byDate.state, "", 601, 601);
  EXPECT_EQ(byDate.Body("PrNTmsmCode"), "<null>");
  PrintHarness payment(Period(), kPayment);
  nsst::SetPartyCodeAndName(payment.state, "", 501, 501);
  EXPECT_EQ(payment.Body("PrNTmsmCode"), "S501");
  // Still 3: the row by date returns without a lookup, and the payment statement goes to a
  // different component than the one being counted.
  EXPECT_EQ(customers->lookups, 3);
}

// A renamed customer prints under its new name once the next run's conditions are set.
TEST_F(PrintFields, NewConditionsEmptyTheNameCaches) {
  // Uses the real print object instead of the harness, since the caches are emptied by its
  // SetConditionInfo and not by the free functions.
  auto print = com::MakeObject<nsst::CNSstMakingPrint>();
  Condition period;
  const ado::RecordsetPtr conditions = period.Record();
  ASSERT_EQ(print->SetConditionInfo(0, conditions.get()), com::S_OK) << LastError();
  PrintState& state = print->state();
  // Output type and body row are put in place by hand, because no page run is started here that
  // would prepare them.
  state.outputType = kBilling;
  state.body = nsst::MakePageLayout(PageLayout::Body);
  state.body.addnew();
  print->SetPartyCodeAndName(601, 601);
  print->SetDirectDeliveryName(0);
  EXPECT_EQ(state.body.get_value("PrNTmsmName2"), Variant("DEF"));
  // Changes the master behind the cache. The next call must still give DEF, so that one run prints
  // a customer under one name throughout.
  session().Execute("UPDATE NTmsm SET NTmsmPerson1stName = 'GHI' WHERE NTmsmOldID = 601");
  print->SetPartyCodeAndName(601, 601);
  EXPECT_EQ(state.body.get_value("PrNTmsmName2"), Variant("DEF"));  // the run's cache
  // The very same record is passed again. Setting conditions is what empties the caches, whether
  // or not a value in them has changed.
  ASSERT_EQ(print->SetConditionInfo(0, conditions.get()), com::S_OK) << LastError();
  print->SetPartyCodeAndName(601, 601);
  EXPECT_EQ(state.body.get_value("PrNTmsmName2"), Variant("GHI"));
}

TEST_F(PrintFields, DirectDeliveryNames) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, Variant>> conditions;
    int32_t destination;
    const char* written;
  };
  // Nothing is written for SH_Inji8 0, destination 0, the payment program P7420 or a destination
  // without a master row. SH_Program counts only as text, so a 2-byte 1 there is passed over and
  // the name is printed.
  const Case cases[] = {
      {"last and first name", {{"SH_Inji8", Short(1)}}, 601, "ABC DEF"},
      {"no destination", {{"SH_Inji8", Short(1)}}, 0, "<null>"},
      {"not printed", {{"SH_Inji8", Short(0)}}, 601, "<null>"},
      {"payment statements",
       {{"SH_Inji8", Short(1)}, {"SH_Program", Variant("P7420")}},
       601,
       "<null>"},
      {"a program that is no text",
       {{"SH_Inji8", Short(1)}, {"SH_Program", Short(1)}},
       601,
       "ABC DEF"},
      {"unknown at the period end", {{"SH_Inji8", Short(1)}}, 999, "<null>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintHarness h(Period(c.conditions));
    nsst::ClearBodyRow(h.state);
    nsst::SetDirectDeliveryName(h.state, "", c.destination);
    EXPECT_EQ(h.Body("PrNChokuName"), c.written);
    // Cached: a second row of the destination reads the cache.
    nsst::SetDirectDeliveryName(h.state, "", c.destination);
    // After two calls the cache holds one entry for a name that was found. It stays empty when no
    // name was written, so an unknown destination is not remembered either.
    EXPECT_EQ(h.state.names.destinations.size(), std::string(c.written) == "<null>" ? 0u : 1u);
  }
}

TEST_F(PrintFields, TheAddressBlock) {
  // One line of 40 wide or less; two when longer; personality 2 always two.
  struct Case {
    // fields lists just the header fields that matter for a case; the others are not checked.
    int32_t party;
    std::vector<std::pair<std::string, Variant>> conditions;
    std::vector<std::pair<const char*, const char*>> fields;
  };
  // PrKeisyoType follows the shape of the name: 3 for 601 on one line, 2 for 602 on two lines and
  // 0 for 603, whose personality 2 also leaves the honorific Null. A title and its number go
  // together: 601 has no fax, so both the FAX title and PrFax stay Null, and 602 shows the same
  // for TEL.
  const Case cases[] = {
      {601,
       {{"SH_Inji6", Short(1)}, {"SH_Inji7", Short(1)}},
       {{"PrNTmsmCode", "C601"},
        {"PrNZipCode1", "100-0005"},
        {"PrStreetAddress", "東京都千代田区丸の内1-1"},
        {"PrBuildingAddress", "大手町ビル"},
        {"PrKeisyoAtena1", "ABC DEF"},
        {"PrKeisyoAtena2", "<null>"},
        {"PrKeisyoAtena3", "佐藤 一郎"},
        {"PrKeisyoString", "様"},
        {"PrKeisyoType", "3"},
        {"PrNColTitle1", "TEL"},
        {"PrTel", "03-1111-2222"},
        {"PrNColTitle2", "<null>"},
        {"PrFax", "<null>"}}},
      {602,
       {{"SH_Inji7", Short(1)}},
       {{"PrKeisyoAtena1", "株式会社長い名前の取引先様"},
        {"PrKeisyoAtena2", "ご担当部署の方々の皆様"},
        {"PrKeisyoAtena3", "<null>"},
        {"PrKeisyoType", "2"},
        {"PrNColTitle1", "<null>"},
        {"PrTel", "<null>"},
        {"PrNColTitle2", "FAX"},
        {"PrFax", "06-0000"}}},
      {603,
       {},
       {{"PrKeisyoAtena1", "山田"},
        {"PrKeisyoAtena2", "太郎"},
        {"PrKeisyoString", "<null>"},
        {"PrKeisyoType", "0"}}},
      {604,
       {},
       {{"PrKeisyoAtena1", "ABCDEFGHIJKLMNOPQRS ABCDEFGHIJKLMNOPQRST"},
        {"PrKeisyoAtena2", "<null>"}}},
      {605,
       {},
       {{"PrKeisyoAtena1", "ABCDEFGHIJKLMNOPQRST"}, {"PrKeisyoAtena2", "ABCDEFGHIJKLMNOPQRST"}}},
      // The slip-row form: rounding and tax, no honorific kind and no titles.
      {601,
       {{"SH_Out", Short(15)}},
       {{"PrNTmsmHasu", "1"}, {"PrNTmsmTax", "2"}, {"PrTel", "03-1111-2222"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.party);
    // A fresh header row per case, so the expected Nulls cannot be hidden by values of the
    // customer before.
    PrintHarness h(Period(c.conditions));
    nsst::BuildAddressFields(h.state, "", c.party);
    for (const auto& [field, value] : c.fields)
      EXPECT_EQ(h.Header(field), value) << field;
  }
  // A party unknown at the period end leaves the block as it was.
  PrintHarness h(Period());
  // Seeds a value so that a block left alone can be told from one that was cleared.
  h.state.header.set_value("PrNTmsmCode", Variant("前の値"));
  nsst::BuildAddressFields(h.state, "", 999);
  EXPECT_EQ(h.Header("PrNTmsmCode"), "前の値");
}

TEST_F(PrintFields, StatementStartAndCoverColumns) {
  // SH_Shamei 1 takes the company text set from the statement row's NSstJisya, and SH_Yosi 2 is
  // one of the cover forms.
  PrintHarness h(Period({{"SH_Shamei", Short(1)}, {"SH_Inji0", Short(1)}, {"SH_Yosi", Short(2)}}));
  h.state.statementNumber = 12;
  // The amounts fit together: 1000 billed less 800 paid carries 200 over, and 200 plus sales of
  // 3300 gives 3500. All differ, so a value placed in the wrong column is noticed.
  h.SetStatement({{"NSstNMstOcdOldID", Variant(int32_t{101})},
                  {"NSstJisya", Short(1)},
                  {"NSstSei", Variant(Cy("1000"))},
                  {"NSstNyu", Variant(Cy("800"))},
                  {"NSstNebiki", Variant(Cy("0"))},
                  {"NSstKuri", Variant(Cy("200"))},
                  {"NSstKomi", Variant(Cy("3300"))},
                  {"NSstZan", Variant(Cy("3500"))},
                  {"NSstDen", Variant(Cy("2"))}});
  nsst::BuildStatementStartFields(h.state, "");
  EXPECT_EQ(h.Header("PrPage"), "12");
  EXPECT_EQ(h.Header("PrNTmsmCode"), "C101");
  EXPECT_EQ(h.Header("PrNMyCompName1"), "日本商事株式会社");
  EXPECT_EQ(h.Header("PrNMyCompName2"), "東京本社");
  EXPECT_EQ(h.Header("PrNMyCompName9"), "<null>");

  // The third argument, 1, asks for the totals. The adjustment of 0 leaves its title and
  // PrNKingaku3 Null instead of printing a zero.
  nsst::BuildAddressedCoverColumns(h.state, "", 1, 101);
  for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
           {"PrNColTitle3", "<null>"},  // no adjustment
           {"PrNKingaku1", "1000"},
           {"PrNKingaku2", "800"},
           {"PrNKingaku3", "<null>"},
           {"PrNKingaku4", "200"},
           {"PrNKingaku5", "3300"},
           {"PrNColTitle5", "御 買 上 額"},
           {"PrNKingaku6", "3500"},
           {"PrCounts", "2"}}) {
    EXPECT_EQ(h.Header(field), value) << field;
  }
  // The same statement with 0 for the totals. The sales and the slip count written by the call
  // above must be taken out again, not merely skipped.
  nsst::BuildAddressedCoverColumns(h.state, "", 0, 101);
  EXPECT_EQ(h.Header("PrNKingaku5"), "<null>");
  EXPECT_EQ(h.Header("PrCounts"), "<null>");

  // No text set for the customer: the lines empty; payment statements leave them as they are.
  h.state.mirror.set_value("NSstJisya", Short(0));
  h.state.mirror.update();
  nsst::BuildStatementStartFields(h.state, "");
  EXPECT_EQ(h.Header("PrNMyCompName1"), "<null>");
  PrintHarness payment(Period({{"SH_Shamei", Short(1)}}), kPayment);
  payment.SetStatement({{"NSstNMstOcdOldID", Variant(int32_t{501})}, {"NSstJisya", Short(1)}});
  // Seeded to show that payment statements do not touch the company lines here. The supplier code
  // checked afterwards proves that the call did its other work.
  payment.state.header.set_value("PrNMyCompName1", Variant("そのまま"));
  nsst::BuildStatementStartFields(payment.state, "");
  EXPECT_EQ(payment.Header("PrNMyCompName1"), "そのまま");
  EXPECT_EQ(payment.Header("PrNTmsmCode"), "S501");
}

// The own company as the print reads it for the period end, with a registration number.
nuvrs::CWrapRs OwnCompany(const char* registrationNumber) {
  // Holds two fields only. The second company line expected by the page header test, 東京本社,
  // therefore comes from the MyComp row of SetUp and not from this record.
  nuvrs::CWrapRs company(ado::MakeRecordset(
      {database::SchemaCatalogue::Field("MyCompName1", database::ColumnType::NVarChar(64)),
       database::SchemaCatalogue::Field("MyCompRegistNo", database::ColumnType::NVarChar(20))}));
  company.addnew();
  // The two trailing blanks must not reach the page: PrMyCompName is expected without them.
  company.set_value("MyCompName1", Variant("日本商事株式会社  "));
  company.set_value("MyCompRegistNo", Variant(registrationNumber));
  company.update();
  return company;
}

// The page fields by condition: the issue mark, the closing day, the company text lines and the
// registration number line, each as one case.
TEST_F(PrintFields, PageHeaderFields) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, Variant>> conditions;
    int32_t outputType;
    const char* registrationNumber;
    std::vector<std::pair<const char*, const char*>> expected;
  };
  // SH_Smb prints with four digits, so 5 becomes 0005, while the text "31" is no 2-byte value and
  // gives 0000. SH_Keitai 2 reads differently for bills and for payment notices, and 3 gives no
  // mark for the latter. PrNColTitle4 is filled only with SH_Inji11 set and a number present;
  // otherwise it is an empty text, not Null. Form 8 sets PrBodyCount to 1 and drops the comment
  // line.
  const Case cases[] = {
      {"plain",
       {{"SH_Smb", Short(5)}, {"SH_Coment_1", Variant("毎度ありがとうございます")}},
       kBilling,
       "T1234567890123",
       {{"PrBodyCount", "<null>"},
        {"PrMyCompName", "日本商事株式会社"},
        {"PrNKeitai", "<null>"},
        {"PrNDate1", "20240430"},
        {"PrNSmb", "0005"},
        {"PrNMyCompName1", "<null>"},
        {"PrNComment1", "毎度ありがとうございます"},
        {"PrNColTitle4", ""}}},
      {"a 4-byte form counts as 0",
       {{"SH_Yosi", Variant(int32_t{5})}, {"SH_Smb", Variant("31")}},
       kBilling,
       "",
       {{"PrBodyCount", "<null>"}, {"PrNSmb", "0000"}}},
      {"three statements a page",
       {{"SH_Yosi", Short(8)}, {"SH_Keitai", Short(1)}, {"SH_Coment_1", Variant("x")}},
       kBilling,
       "",
       {{"PrBodyCount", "1"}, {"PrNKeitai", "【仮】"}, {"PrNComment1", "<null>"}}},
      {"re-issued bill",
       {{"SH_Keitai", Short(2)}, {"SH_Shamei", Short(2)}, {"SH_Inji11", Short(1)}},
       kBilling,
       "T1234567890123",
       {{"PrNKeitai", "【再請求】"},
        {"PrNMyCompName1", "日本商事株式会社"},
        {"PrNMyCompName2", "東京本社"},
        {"PrNColTitle4", "登録番号：T1234567890123"}}},
      {"a text set without texts",
       {{"SH_Shamei", Short(3)}, {"SH_Inji11", Short(1)}},
       kBilling,
       "",
       {{"PrNMyCompName1", "<null>"}, {"PrNColTitle4", ""}}},
      {"billing ignores SH_Inji9",
       {{"SH_Shamei", Short(1)}, {"SH_Inji9", Short(1)}},
       kBilling,
       "",
       {{"PrNMyCompName1", "<null>"}}},
      {"re-issued payment notice",
       {{"SH_Keitai", Short(2)}, {"SH_Inji9", Short(1)}, {"SH_Shamei", Short(2)}},
       kPayment,
       "",
       {{"PrNKeitai", "【再通知】"}, {"PrNMyCompName1", "日本商事株式会社"}}},
      {"payment without SH_Inji9",
       {{"SH_Keitai", Short(3)}, {"SH_Shamei", Short(2)}},
       kPayment,
       "",
       {{"PrNKeitai", "<null>"}, {"PrNMyCompName1", "<null>"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintHarness h(Period(c.conditions), c.outputType);
    h.state.myCompany = OwnCompany(c.registrationNumber);
    // With SH_Shamei 1 the company lines stay Null here, since that setting depends on the
    // customer and is served by BuildStatementStartFields. With 2 the lines are written by this
    // call.
    nsst::BuildPageHeader(h.state);
    for (const auto& [field, value] : c.expected)
      EXPECT_EQ(h.Header(field), value) << field;
  }
}

// The cover totals on the first page of a statement only, on every page of the cover forms; the
// page in the statement but on those; never a copy mark.
TEST_F(PrintFields, CoverColumnsByPage) {
  struct Case {
    int16_t paper;
    int32_t page;
    const char* pageInStatement;
    const char* sales;
    const char* counts;
  };
  // Papers 2 and 5 are the cover forms: page 2 of form 5 still shows 3300 and the count 2, but no
  // page number. On the others the sales appear on page 1 alone and the slip count not at all, as
  // papers 0, 4 and 9 show.
  const Case cases[] = {
      {0, 1, "1", "3300", "<null>"},   {0, 2, "2", "<null>", "<null>"},
      {4, 3, "3", "<null>", "<null>"}, {2, 1, "<null>", "3300", "2"},
      {5, 2, "<null>", "3300", "2"},   {9, 2, "2", "<null>", "<null>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.paper << " page " << c.page);
    PrintHarness h(Period({{"SH_Yosi", Short(c.paper)}}));
    h.SetStatement({{"NSstKomi", Variant(Cy("3300"))},
                    {"NSstZan", Variant(Cy("3500"))},
                    {"NSstDen", Variant(Cy("2"))}});
    // A mark left from an earlier page. BuildCoverColumns must clear it, which a field that was
    // Null from the start could not show.
    h.state.header.set_value("PrNHikae", Variant("【控】"));
    // The page within the statement, not within the run, decides whether the totals appear, so it
    // has to be set before the call.
    h.state.statementPage = c.page;
    nsst::BuildCoverColumns(h.state);
    EXPECT_EQ(h.Header("PrNPage2"), c.pageInStatement);
    EXPECT_EQ(h.Header("PrNHikae"), "<null>");
    EXPECT_EQ(h.Header("PrNKingaku5"), c.sales);
    EXPECT_EQ(h.Header("PrCounts"), c.counts);
  }
}

}  // namespace
}  // namespace statement_test
