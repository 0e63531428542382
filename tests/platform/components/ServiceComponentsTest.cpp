/*
 * Runs the smaller service components against a test database and checks both their answers and
 * the rows they leave behind. The readers for company, tax, user and billing data are compared
 * with the loaded sample. Journal slips go through making, renewal, approval and deletion, with
 * the status word read in between, and stock balances are followed through a series of slips and
 * deltas. Each test loads the sample for itself where it needs it, because some depend on a
 * database without it.
 */
#include <gtest/gtest.h>

#include <string>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/JournalInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "platform/components/journal/JournalBook.h"
#include "platform/components/services/UserKeyLookup.h"
#include "platform/sample/SampleCompany.h"
#include "platform/win/Clock.h"

namespace {

using namespace components;
using com::Variant;

class ServiceComponentsTest : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    // Fixes the time at 9:00 on 15 April 2024, so that nothing depends on the day the tests run.
    win::SetClock(std::make_shared<win::FakeClock>(win::LocalTime{2024, 4, 15, 9, 0, 0, 0}));
  }
  void TearDown() override {
    // The clock is shared by the whole program, so the fake one must not stay in place for the
    // tests that follow.
    win::SetClock(nullptr);
    ComponentsFixture::TearDown();
  }
};

TEST_F(ServiceComponentsTest, TheOwnCompanyIsTheRecordInForceOnTheDateAsked) {
  LoadSampleCompany(session());
  // The first record is left as it is; the later start date alone has to bring the new name into
  // force.
  session().Execute(
      "INSERT INTO MyComp (MyCompID, MyCompStartDate, MyCompName1) VALUES (2, 20250401, "
      "'ヌーボ商事株式会社')");
  auto info = Create<ICompanyInfo>(kClsidCompanyInfoComponent);
  // The sample's record begins on 20190401, so the day before has no row. It holds through
  // 20250331, and the inserted one takes over on 20250401.
  const struct {
    int32_t date;
    const char* name;  // empty: no row
  } cases[] = {{20190331, ""},
               {20190401, "株式会社ヌーボ商事"},
               {20250331, "株式会社ヌーボ商事"},
               {20250401, "ヌーボ商事株式会社"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    ado::RecordsetPtr rows;
    ASSERT_EQ(info->GetOwnCompany(c.date, 0, 0, "", rows), com::S_OK);
    if (*c.name == '\0') {
      EXPECT_EQ(rows->RecordCount(), 0);
    } else {
      ASSERT_EQ(rows->RecordCount(), 1);
      EXPECT_EQ(rows->GetValue("MyCompName1").bstr(), c.name);
    }
  }
}

TEST_F(ServiceComponentsTest, IdentityGivesContextsRightsAndKeys) {
  LoadSampleCompany(session());
  auto identity = Create<IUserIdentityLookup>(kClsidUserIdentityLookup);
  std::string context;
  ASSERT_EQ(identity->GetUserContext("yamada", context), com::S_OK);
  EXPECT_EQ(context, "Account=yamada");
  // An empty account is an invalid argument, not an unknown user.
  EXPECT_EQ(identity->GetUserContext("", context), com::E_INVALIDARG);

  // Rights depend on account and program together: yamada has 3 for program 12 but 1 for program
  // 21. An unknown account is no error and gets 0.
  const struct {
    const char* account;
    int32_t program;
    int32_t rights;
  } cases[] = {{"yamada", 12, 3},
               {"yamada", 21, 1},
               {"suzuki", 12, 1},
               {"admin", 0, 7},
               {"stranger", 12, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.account << " " << c.program);
    // Starts at -1 so that the 0 expected for the stranger proves the call wrote it.
    int32_t flags = -1;
    ASSERT_EQ(identity->GetRights(c.account, c.program, "", flags), com::S_OK);
    EXPECT_EQ(flags, c.rights);
  }

  auto keys = Create<IUserKeyLookup>(kClsidUserKeyLookup);
  int32_t key = 0;
  ASSERT_EQ(keys->GetUserKey("suzuki", key), com::S_OK);
  EXPECT_EQ(key, 3);
  int32_t made = 0;
  int32_t madeAgain = 0;
  // The sample gives guest no key, so one is made. It has to be the same on every call, and it
  // lies at kMadeKeyBase or above.
  ASSERT_EQ(keys->GetUserKey("guest", made), com::S_OK);
  ASSERT_EQ(keys->GetUserKey("guest", madeAgain), com::S_OK);
  EXPECT_EQ(made, madeAgain);
  EXPECT_GE(made, UserKeyLookup::kMadeKeyBase);
  EXPECT_EQ(keys->GetUserKey("", key), com::E_INVALIDARG);
}

TEST_F(ServiceComponentsTest, ThePreWriteCheckWantsAUserAndACompany) {
  auto check = Create<IPreWriteCheck>(kClsidPreWriteCheck);
  // This has to run before the sample is loaded, since the missing company is what makes it fail.
  // The same context passes once the company is there.
  EXPECT_EQ(check->Check("Account=yamada"), com::E_FAIL);  // no company yet
  EXPECT_NE(LastError().find("company settings"), std::string::npos);
  LoadSampleCompany(session());
  EXPECT_EQ(check->Check("Account=yamada"), com::S_OK);
  EXPECT_EQ(check->Check(""), com::E_INVALIDARG);
}

TEST_F(ServiceComponentsTest, CompanyTaxAndUserReadersAnswerTheSample) {
  LoadSampleCompany(session());
  auto company = Create<ICompanyData>(kClsidCompanyDataComponent);
  // One pointer serves every reader below; each call puts its own recordset into it, so values
  // must be read before the next call.
  ado::RecordsetPtr rows;
  ASSERT_EQ(company->GetCompanySettings(rows), com::S_OK);
  EXPECT_EQ(rows->GetValue("CompLastSiwakeCloseDate").i4(), 20240131);
  ASSERT_EQ(company->GetTerms(0, rows), com::S_OK);
  EXPECT_EQ(rows->RecordCount(), 3);
  // The terms come in date order, so the last row is the one ending on 20260331.
  rows->MoveLast();
  EXPECT_EQ(rows->GetValue("CompTermEndDate").i4(), 20260331);
  EXPECT_EQ(company->GetTerms(1, rows), com::E_INVALIDARG);

  auto info = Create<ICompanyInfo>(kClsidCompanyInfoComponent);
  ASSERT_EQ(info->GetCompanyInfo(rows), com::S_OK);
  // The answer joins the settings and the company's own record: one row holds columns of both
  // CompLast and MyComp.
  EXPECT_EQ(rows->GetValue("CompLastUriageUchizeiTax").i2(), 0);
  EXPECT_EQ(rows->GetValue("MyCompName1").bstr(), "株式会社ヌーボ商事");

  auto rates = Create<ITaxCodeRate>(kClsidTaxCodeRateComponent);
  // Code 08 still has a rate on 20190930 and none from 20191001, while code 10 has none on
  // 20190930. With date 0, code 10 still answers its rate. The code with quotes in it is compared
  // as plain text and finds nothing.
  const struct {
    const char* code;
    int32_t date;
    const char* rate;  // empty: no row
  } cases[] = {{"10", 0, "0.1"},     {"18", 20240415, "0.08"}, {"08", 20190930, "0.08"},
               {"08", 20191001, ""}, {"10", 20190930, ""},     {"' OR '1'='1", 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.code << " " << c.date);
    ASSERT_EQ(rates->GetTaxCodeRate(c.code, "", -1, c.date, -1, -1, -1, rows), com::S_OK);
    if (*c.rate == '\0') {
      EXPECT_EQ(rows->RecordCount(), 0);
    } else {
      ASSERT_EQ(rows->RecordCount(), 1);
      EXPECT_EQ(rows->GetValue("TaxRateRate").ToText(), c.rate);
    }
  }

  auto users = Create<ISystemUser>(kClsidSystemUserComponent);
  ASSERT_EQ(users->GetUsers(rows), com::S_OK);
  // Find leaves the recordset at EOF when no row matches, so that is checked before a value is
  // read.
  rows->Find("SysUserID = 'suzuki'");
  ASSERT_FALSE(rows->IsEOF());
  EXPECT_EQ(rows->GetValue("SysUserShortName").bstr(), "鈴木");

  // The third row belongs to the same customer but has NSstDkbn 0. It must be left out, which
  // makes the count below 2 and not 3.
  session().Execute(
      "INSERT INTO NSst (NSstDkbn, NSstMstOldID, NSstFrom, NSstTo) VALUES "
      "(2, 1002, 20240301, 20240331), (2, 1002, 20240401, 20240430), (0, 1002, 1, 2)");
  auto statements = Create<IBillingStatement>(kClsidBillingStatementComponent);
  ASSERT_EQ(statements->GetStatements(2, sample::kCustomerOsaka, rows), com::S_OK);
  ASSERT_EQ(rows->RecordCount(), 2);
  EXPECT_EQ(rows->GetValue("NSstTo").i4(), 20240430);  // the latest first
  // Asking for 1 in place of 2 is refused rather than answered with an empty recordset.
  EXPECT_EQ(statements->GetStatements(1, sample::kCustomerOsaka, rows), com::E_INVALIDARG);
}

TEST_F(ServiceComponentsTest, JournalSlipsAreMadeRenewedApprovedAndDeleted) {
  ado::RecordsetPtr header = database::SchemaCatalogue::Instance().EmptyRecordset("NDfh");
  header->AddNew();
  header->SetValue("NDfhDkbn", Variant(int16_t{50}));
  header->SetValue("NDfhYmd1", Variant(20240415));
  header->SetValue("NDfhKingaku1", Variant(com::Currency::Int(11000)));
  header->SetValue("NDfhInputUserID", Variant("yamada"));
  header->SetValue("NDfhConditionClass", Variant(int16_t{1}));
  header->Update();
  // Stays empty on purpose: the single journal line expected below has to come from the header's
  // amount.
  ado::RecordsetPtr lines = database::SchemaCatalogue::Instance().EmptyRecordset("NDf");

  auto link = Create<IJournalLink>(kClsidJournalLinkComponent);
  ado::RecordsetPtr first, firstLines, second, secondLines;
  // The two zeros are the IDs of the first and second journal slip to renew. With 0 for the first
  // a new slip is made; with 0 for the second none is made here, and its recordset stays null.
  ASSERT_EQ(link->MakeJournalSlips("", 2, 0, 0, header.get(), lines.get(), "PC-01", "J6360", 0,
                                   first, firstLines, second, secondLines),
            com::S_OK)
      << LastError();
  ASSERT_TRUE(first);
  EXPECT_FALSE(second);
  const int32_t dfhId = first->GetValue("DfhID").i4();
  EXPECT_EQ(first->GetValue("DfhKingaku").cy(), com::Currency::Int(11000));
  EXPECT_EQ(first->GetValue("DfhInputUserID").bstr(), "yamada");
  EXPECT_EQ(firstLines->RecordCount(), 1);
  // A new journal slip is answered as it was written: every field as the table holds it.
  const auto expectStored = [](ado::Recordset& answered, ado::Recordset& stored) {
    ASSERT_EQ(answered.RecordCount(), stored.RecordCount());
    ASSERT_EQ(answered.FieldCount(), stored.FieldCount());
    answered.MoveFirst();
    stored.MoveFirst();
    for (int32_t i = 0; i < stored.FieldCount(); ++i) {
      const Variant a = answered.GetValue(i);
      const Variant b = stored.GetValue(i);
      EXPECT_EQ(a.vt(), b.vt()) << stored.Field(i).name;
      EXPECT_TRUE(a == b) << stored.Field(i).name;
    }
  };
  expectStored(*first, *JournalBook::Header(dfhId));
  expectStored(*firstLines, *JournalBook::Lines(dfhId));

  // The new amount makes the renewal visible: 22000 must reach the journal line, while the ID
  // stays the same and Dfh still has one row.
  header->SetValue("NDfhKingaku1", Variant(com::Currency::Int(22000)));
  header->Update();
  ASSERT_EQ(link->MakeJournalSlips("", 2, dfhId, 0, header.get(), lines.get(), "PC-01", "J6360", 0,
                                   first, firstLines, second, secondLines),
            com::S_OK);
  EXPECT_EQ(first->GetValue("DfhID").i4(), dfhId);  // renewed, not made again
  EXPECT_EQ(firstLines->GetValue("DfKingaku").cy(), com::Currency::Int(22000));
  EXPECT_EQ(Count("Dfh"), 1);

  auto status = Create<IJournalStatus>(kClsidJournalStatusComponent);
  // The bit is set beforehand to show that the call adds to the word and does not overwrite it. A
  // caller who wants the status alone has to clear the word first, as is done before the later
  // calls.
  int32_t word = 0x100;
  ASSERT_EQ(status->GetJournalStatus("", dfhId, word), com::S_OK);
  EXPECT_EQ(word, 0x100);  // ORed in: nothing set yet

  auto approval = Create<IJournalApprovalEx>(kClsidJournalApprovalExComponent);
  ado::RecordsetPtr result;
  // The HRESULT tells only that the call ran. Whether the slip was approved is in the HResult
  // column of the returned row, as the unknown ID below shows: S_OK outside, E_FAIL inside.
  ASSERT_EQ(approval->ApproveWithResult("", -1, dfhId, "admin", 1, "PC-01", "J6360", 0, result),
            com::S_OK);
  EXPECT_EQ(result->GetValue("HResult").i4(), 0);
  word = 0;
  ASSERT_EQ(status->GetJournalStatus("", dfhId, word), com::S_OK);
  EXPECT_EQ(word, kJournalApproved);
  ASSERT_EQ(approval->ApproveWithResult("", -1, dfhId + 1, "admin", 1, "", "", 0, result),
            com::S_OK);
  EXPECT_EQ(result->GetValue("HResult").i4(), com::E_FAIL);  // no such journal slip

  // Deletion marks the slip and keeps its row: the condition class becomes 9, and the approval bit
  // stays set beside the deleted bit.
  ASSERT_EQ(link->DeleteJournalSlip("", dfhId, -1, "PC-01", "J6360", 0), com::S_OK);
  word = 0;
  ASSERT_EQ(status->GetJournalStatus("", dfhId, word), com::S_OK);
  EXPECT_EQ(word, kJournalDeleted | kJournalApproved);
  EXPECT_EQ(Scalar("SELECT DfhConditionClass FROM Dfh").i2(), 9);
  // Unlike the approval, deletion reports an unknown slip through the HRESULT itself.
  EXPECT_EQ(link->DeleteJournalSlip("", dfhId + 1, -1, "", "", 0), com::E_FAIL);
  // 3 is not accepted as the second argument, where the calls above pass 2.
  EXPECT_EQ(link->MakeJournalSlips("", 3, 0, 0, header.get(), lines.get(), "", "", 0, first,
                                   firstLines, second, secondLines),
            com::E_INVALIDARG);
}

// A failing journal making writes nothing: neither a new journal slip nor a renewed first one
// stays behind when the second cannot be renewed.
TEST_F(ServiceComponentsTest, JournalMakingThatFailsLeavesNothingWritten) {
  ado::RecordsetPtr header = database::SchemaCatalogue::Instance().EmptyRecordset("NDfh");
  header->AddNew();
  header->SetValue("NDfhDkbn", Variant(int16_t{50}));
  header->SetValue("NDfhYmd1", Variant(20240415));
  header->SetValue("NDfhKingaku1", Variant(com::Currency::Int(11000)));
  header->SetValue("NDfhConditionClass", Variant(int16_t{1}));
  header->Update();
  ado::RecordsetPtr lines = database::SchemaCatalogue::Instance().EmptyRecordset("NDf");
  auto link = Create<IJournalLink>(kClsidJournalLinkComponent);
  ado::RecordsetPtr first, firstLines, second, secondLines;
  // Makes the one slip of 11000 that both failing calls below must leave untouched.
  ASSERT_EQ(link->MakeJournalSlips("", 2, 0, 0, header.get(), lines.get(), "PC-01", "J6360", 0,
                                   first, firstLines, second, secondLines),
            com::S_OK)
      << LastError();
  const int32_t dfhId = first->GetValue("DfhID").i4();
  // Only one slip has been made, so no row has this ID and renewing it must fail.
  const int32_t missing = dfhId + 100;

  // Changed after the first slip was written, so a renewal that was not undone would show as
  // 22000.
  header->SetValue("NDfhKingaku1", Variant(com::Currency::Int(22000)));
  header->Update();
  struct Case {
    const char* name;
    int32_t first;
  };
  // Both cases fail on the second slip, after a first one that is either renewed or new. A renewal
  // left behind would change the amounts, a new slip left behind would raise the counts to 2.
  for (const Case& c : {Case{"renew the first", dfhId}, Case{"make a new first", 0}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(link->MakeJournalSlips("", 2, c.first, missing, header.get(), lines.get(), "PC-01",
                                     "J6360", 0, first, firstLines, second, secondLines),
              com::E_FAIL);
    // Counts what is committed, so the check is about what really stays in the database.
    EXPECT_EQ(CommittedCount("Dfh"), 1);
    EXPECT_EQ(CommittedCount("Df"), 1);
    EXPECT_EQ(Scalar("SELECT DfhKingaku FROM Dfh").cy(), com::Currency::Int(11000));
    EXPECT_EQ(Scalar("SELECT DfKingaku FROM Df").cy(), com::Currency::Int(11000));
  }
}

TEST_F(ServiceComponentsTest, StockFollowsReflectedSlipsBySwitch) {
  using namespace sample;
  // The header carries nothing but its condition class, on which the stock depends: 1 is a
  // reflected slip, 0 one that is not.
  const auto slip = [](int16_t conditionClass) {
    ado::RecordsetPtr header = database::SchemaCatalogue::Instance().EmptyRecordset("NDfh");
    header->AddNew();
    header->SetValue("NDfhConditionClass", Variant(conditionClass));
    header->Update();
    return header;
  };
  ado::RecordsetPtr lines = database::SchemaCatalogue::Instance().EmptyRecordset("NDf");
  // Appends to the one shared recordset, so every ApplySlip call below gets the same three lines.
  // The quantity is given as text to keep 2.5 exact.
  const auto line = [&](int32_t product, int32_t warehouse, const char* quantity, int16_t kind) {
    lines->AddNew();
    lines->SetValue("NDfNSmsmOldID", Variant(product));
    lines->SetValue("NDfNEmsSoOldID", Variant(warehouse));
    lines->SetValue("NDfSuryo", Variant(com::Currency::Text(quantity)));
    lines->SetValue("NDfMkbn", Variant(kind));
    lines->Update();
  };
  line(kProductJuice, kWarehouseMain, "10", 0);
  line(kProductJuice, kWarehouseMain, "5", 7);  // a tax line: no stock
  line(kProductPen, kWarehouseOsaka, "2.5", 0);
  // A product without a balance row counts as zero; the row is looked for first because Scalar
  // needs one to read.
  const auto stock = [&](int32_t product, int32_t warehouse) {
    const std::string where = "NZmsNSmsmOldID = " + std::to_string(product) +
                              " AND NZmsNEmsSoOldID = " + std::to_string(warehouse);
    return Count("NZms", where) == 0 ? com::Currency()
                                     : Scalar("SELECT NZmsZai FROM NZms WHERE " + where).cy();
  };

  auto balances = Create<IStockBalanceSlip>(kClsidStockBalanceComponent);
  // Kind 10 with the switch at -1 adds to stock. Juice becomes 10 and not 15, because the line of
  // 5 has NDfMkbn 7.
  ASSERT_EQ(balances->ApplySlip(10, slip(1).get(), lines.get(), -1, "J6360", 0, ""), com::S_OK)
      << LastError();
  EXPECT_EQ(stock(kProductJuice, kWarehouseMain), com::Currency::Int(10));
  EXPECT_EQ(stock(kProductPen, kWarehouseOsaka), com::Currency::Text("2.5"));
  // Kind 50 with the same switch takes out: 10 less 10 leaves 0.
  ASSERT_EQ(balances->ApplySlip(50, slip(1).get(), lines.get(), -1, "J6360", 0, ""), com::S_OK);
  EXPECT_EQ(stock(kProductJuice, kWarehouseMain), com::Currency());
  // Switch 0 undoes the slip just applied, so the 10 comes back.
  ASSERT_EQ(balances->ApplySlip(50, slip(1).get(), lines.get(), 0, "J6360", 0, ""), com::S_OK);
  EXPECT_EQ(stock(kProductJuice, kWarehouseMain), com::Currency::Int(10));  // taken back
  // The header's condition class is 0, so the lines are ignored and the balance stays at 10.
  ASSERT_EQ(balances->ApplySlip(50, slip(0).get(), lines.get(), -1, "J6360", 0, ""), com::S_OK);
  EXPECT_EQ(stock(kProductJuice, kWarehouseMain), com::Currency::Int(10));  // unreflected
  // A switch of 1 is refused; the calls above use -1 to apply and 0 to undo.
  EXPECT_EQ(balances->ApplySlip(50, slip(1).get(), lines.get(), 1, "J6360", 0, ""),
            com::E_INVALIDARG);

  // A delta needs no full NZms row: the two keys and the amounts to add are enough.
  ado::RecordsetPtr delta = ado::MakeRecordset({{"NZmsNSmsmOldID", ado::adInteger, 4},
                                                {"NZmsNEmsSoOldID", ado::adInteger, 4},
                                                {"NZmsZai2", ado::adCurrency, 8},
                                                {"NZmsHzan2", ado::adCurrency, 8}});
  delta->AddNew();
  delta->SetValue("NZmsNSmsmOldID", Variant(kProductTea));
  delta->SetValue("NZmsNEmsSoOldID", Variant(kWarehouseMain));
  delta->SetValue("NZmsZai2", Variant(com::Currency::Int(0)));
  delta->SetValue("NZmsHzan2", Variant(com::Currency::Int(6)));
  delta->Update();
  // The same component as above, reached through its second interface.
  auto deltas = Create<IStockBalanceDelta>(kClsidStockBalanceComponent);
  // Deltas add up, and the switch works as for slips: 6 and 6 applied, then 6 taken back, leaves
  // 6. A call that merely stored the value would end at 6 or 0 depending on the switch, so the
  // last call matters as much as the first two.
  ASSERT_EQ(deltas->ApplyDelta(delta.get(), 0, -1), com::S_OK);
  ASSERT_EQ(deltas->ApplyDelta(delta.get(), 0, -1), com::S_OK);
  ASSERT_EQ(deltas->ApplyDelta(delta.get(), 0, 0), com::S_OK);
  EXPECT_EQ(Scalar("SELECT NZmsHzan2 FROM NZms WHERE NZmsNSmsmOldID = 3002").cy(),
            com::Currency::Int(6));

  auto related = Create<IRelatedData>(kClsidRelatedDataComponent);
  // Only the return values are checked here: a slip header is accepted, and a null one is answered
  // with E_POINTER.
  EXPECT_EQ(related->UpdateRelatedData(2, -1, slip(1).get()), com::S_OK);
  EXPECT_EQ(related->UpdateRelatedData(2, -1, nullptr), com::E_POINTER);
}

}  // namespace
