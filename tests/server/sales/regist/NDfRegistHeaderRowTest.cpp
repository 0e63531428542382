// The header row a saving road builds from the client's: copied columns, the server's stamps,
// the slip number from its series, and the counter slip of an offset line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "OffsetSlipRows.h"
#include "platform/complus/CallScope.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/win/Clock.h"
#include "server/framework/StepFailure.h"

namespace {

using ndfregist_test::Column;
using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;
using ndfregist_test::InsertOffsetPartners;
using ndfregist_test::OffsetLines;

// Checks two steps of the saving road directly on the RegistSteps object, before any whole slip is
// saved. HeaderRow feeds client headers to BuildHeaderRow and inspects the recordset it returns;
// OffsetSlips adds partner masters and runs CreateOffsetSlip, whose result is read from the
// database and from the header it was given. Both run their step inside a CallScope that has to
// close with S_OK, except for the refusal test, which aborts its call itself. The expected values
// depend on the fake clock and on the NDen rows that SetUp writes.
constexpr int32_t kToday = 20240401;  // the fake clock's day

class HeaderRow : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    win::SetClock(std::make_shared<win::FakeClock>());
    services_ = Services();
    // The sales series stands at 41, that of sales class 5 (56) at 7.
    Series(50, 41);
    Series(56, 7);
  }
  void TearDown() override {
    // The clock is set for the whole process, so it is put back here; otherwise the fake one would
    // carry over into tests that run later.
    win::SetClock(nullptr);
    RegistTest::TearDown();
  }

  static void Series(int16_t kind, int32_t number) {
    Insert("NDen", {{"NDenDkbn", I2(kind)},
                    {"NDenYearMonth", I4(0)},
                    {"NDenNumber", I4(number)},
                    {"NDenReserve", I4(0)}});
  }
  // Expects a row for the kind to exist. The tests ask it about kind 50, which SetUp and the case
  // loop both insert.
  static int32_t SeriesNumber(int16_t kind) {
    return Value("SELECT NDenNumber FROM NDen WHERE NDenDkbn = " + std::to_string(kind)).ToI4();
  }

  // A client's sales header of class 0 without a number, changed by `more`.
  static ado::RecordsetPtr Client(std::vector<Column> more) {
    // The defaults carry values that later checks rely on: the input user "client" must give way
    // to the server's user, NDfhPj3ID is NULL and must come out as 0, and NDfhInt1 is 5 and must
    // survive.
    std::vector<Column> columns = {{"NDfhID", I4(0)},
                                   {"NDfhDkbn", I2(50)},
                                   {"NDfhDenku", I2(0)},
                                   {"NDfhDenno", I4(0)},
                                   {"NDfhYmd1", I4(20240510)},
                                   {"NDfhLink1OldID", I4(1001)},
                                   {"NDfhInputUserID", com::Variant("client")},
                                   {"NDfhKingaku1", Cy(1000)},
                                   {"NDfhPj2ID", I4(3)},
                                   {"NDfhPj3ID", com::Variant::Null()},
                                   {"NDfhInt1", I4(5)}};
    // A column named in `more` wins over the default, so a case lists just what makes it
    // different.
    Merge(columns, std::move(more));
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    for (const Column& column : columns)
      header->SetValue(column.first, column.second);
    header->Update();
    return header;
  }

  // Builds the header inside a business call that commits.
  ado::RecordsetPtr Build(ado::Recordset& client, int16_t kind, int16_t updateNumber,
                          int16_t approvalMode, int32_t replacedId = 0) {
    complus::ObjectContext caller;
    complus::CallScope scope(caller);
    ado::RecordsetPtr built =
        services_->BuildHeaderRow(kind, client, updateNumber, "J6360", 3, approvalMode, replacedId);
    // Closing with S_OK shows that the step left the call fit to commit, so the number it took
    // from the series is kept and SeriesNumber can read it afterwards.
    EXPECT_EQ(scope.Close(), com::S_OK);
    return built;
  }

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

TEST_F(HeaderRow, StampsAndNumbersByKindClassAndApprovalMode) {
  // A stored slip of sales class 5 already carries number 42 of its series.
  InsertHeader(9, 50, {{"NDfhDenku", I2(5)}, {"NDfhDenno", I4(8)}});
  struct Case {
    const char* name;
    int16_t kind;
    std::vector<Column> client;
    // With 1 a number supplied by the client is also written to the series (41 becomes 123); with
    // 0 the series stays where it was.
    int16_t updateNumber;
    // Mode 2 gives condition class 1 and mode 1 gives 0, except for sales class 7, which gets 1
    // even in mode 1.
    int16_t approvalMode;
    int32_t denno;
    int32_t salesSeries;  // NDen 50 afterwards
    int16_t condition;
    // 4 for sales classes 5 and 7, otherwise 0.
    int16_t requestFlag;
    const char* inputUser;
    int32_t accountDate;
    int32_t project2;
  };
  // Sales numbers continue from 41, so a slip without a number gets 42. Class 5 counts in series
  // 56, which stands at 7: the next number, 8, is already on stored slip 9, so it gets 9 and
  // series 50 stays at 41. Kinds 30 and 70 have no NDen row when their case starts, and their
  // first number is 1.
  const Case cases[] = {
      {"new number", 50, {}, 0, 2, 42, 42, 1, 0, "tanaka", kToday, 3},
      {"client's number kept, series untouched",
       50,
       {{"NDfhDenno", I4(123)}},
       0,
       2,
       123,
       41,
       1,
       0,
       "tanaka",
       kToday,
       3},
      {"client's number moves the series",
       50,
       {{"NDfhDenno", I4(123)}},
       1,
       2,
       123,
       123,
       1,
       0,
       "tanaka",
       kToday,
       3},
      {"approval mode 1 leaves it unreflected", 50, {}, 0, 1, 42, 42, 0, 0, "tanaka", kToday, 3},
      {"class 7 keeps number 0 and its user, always reflected",
       50,
       {{"NDfhDenku", I2(7)}},
       1,
       1,
       0,
       41,
       1,
       4,
       "client",
       kToday,
       3},
      {"class 5: the next unused number of its own series",
       50,
       {{"NDfhDenku", I2(5)}},
       0,
       2,
       9,
       41,
       1,
       4,
       "tanaka",
       kToday,
       3},
      {"goods issue: no account date",
       30,
       {{"NDfhDkbn", I2(30)}},
       0,
       2,
       1,
       41,
       1,
       0,
       "tanaka",
       0,
       3},
      {"transfer: no account date, no projects",
       70,
       {{"NDfhDkbn", I2(70)}},
       0,
       2,
       1,
       41,
       1,
       0,
       "tanaka",
       0,
       0},
      {"a project left NULL counts as none",
       50,
       {{"NDfhPj2ID", com::Variant::Null()}},
       0,
       2,
       42,
       42,
       1,
       0,
       "tanaka",
       kToday,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The three statements depend on their order. The delete also drops series rows that earlier
    // cases created, the update has no WHERE and so needs row 56 to be the last one left, and
    // series 50 goes in afterwards so that the update cannot set it to 7.
    session().Execute("DELETE FROM NDen WHERE NDenDkbn <> 56");
    session().Execute("UPDATE NDen SET NDenNumber = 7");
    Series(50, 41);
    ado::RecordsetPtr client = Client(c.client);
    ado::RecordsetPtr built = Build(*client, c.kind, c.updateNumber, c.approvalMode);
    // The checks below dereference the recordset, so the test has to stop here if none came back.
    ASSERT_TRUE(built);
    ASSERT_EQ(built->RecordCount(), 1);
    EXPECT_EQ(built->GetValue("NDfhID").i4(), 0);
    EXPECT_EQ(built->GetValue("NDfhDenno").ToI4(), c.denno);
    EXPECT_EQ(SeriesNumber(50), c.salesSeries);
    EXPECT_EQ(built->GetValue("NDfhConditionClass").ToI2(), c.condition);
    EXPECT_EQ(built->GetValue("NDfhRequestFlg").ToI2(), c.requestFlag);
    EXPECT_EQ(built->GetValue("NDfhInputUserID").ToText(), c.inputUser);
    EXPECT_EQ(built->GetValue("NDfhInputDate").ToI4(), kToday);
    EXPECT_EQ(built->GetValue("NDfhAccountDate").ToI4(), c.accountDate);
    EXPECT_EQ(built->GetValue("NDfhPj2ID").ToI4(), c.project2);
    EXPECT_EQ(built->GetValue("NDfhPj3ID").ToI4(), 0);
    EXPECT_EQ(built->GetValue("NDfhProgramClass").ToText(), "J6360");
    EXPECT_EQ(built->GetValue("NDfhVendorType").ToI2(), 3);
    EXPECT_EQ(built->GetValue("NDfhKingaku1").ToCy(), com::Currency::Int(1000));
    // Sales slips carry the moment of input (2024-04-01 09:00); the other kinds 0.
    const double moment = built->GetValue("NDfhInputDateTime").ToR8();
    // The moment is an OLE Automation date: 45383 is the day count for 2024-04-01 and .375 is 9 /
    // 24 of a day.
    EXPECT_DOUBLE_EQ(moment, c.kind == 50 ? 45383.375 : 0.0);
    // NULL extra columns become the zero of their type; set ones are kept.
    EXPECT_EQ(built->GetValue("NDfhInt1").ToI4(), 5);
    // Looks at the type tag and not at a converted value, so a column that was left NULL cannot
    // pass for a zero.
    EXPECT_EQ(built->GetValue("NDfhInt2").vt(), com::VT_I4);
    EXPECT_EQ(built->GetValue("NDfhMoney3").vt(), com::VT_CY);
    EXPECT_EQ(built->GetValue("NDfhMoney3").ToCy(), com::Currency());
    EXPECT_EQ(built->GetValue("NDfhChar2").ToText(), "");
    EXPECT_FALSE(built->GetValue("NDfhChar2").IsNull());
  }
}

TEST_F(HeaderRow, ForgedApprovalStampDoesNotReachTheRow) {
  // Stored version 5 was approved by sato; the client replaces it and sends a stamp of its own.
  InsertHeader(5, 50, {{"NDfhCheckDate", I4(20240401)}, {"NDfhCheckUserID", com::Variant("sato")}});
  struct Case {
    const char* name;
    int32_t headerId;  // the client header's NDfhID
    int32_t replaces;  // the version an update replaces (0: an insert)
    int32_t checkDate;
    const char* checkUser;
  };
  // The second and third cases send the same client header, id 5, and differ in the replaced id.
  // The stamp of sato comes through when that id is 5 and not when it is 0, so the stored stamp is
  // found by the replaced id and never by what the client's header claims. Version 6 has no stored
  // row, which leaves the stamp blank instead of failing the call.
  const Case cases[] = {{"new slip", 0, 0, 0, ""},
                        {"new slip whose header carries stored slip 5's id", 5, 0, 0, ""},
                        {"new version of stored slip 5", 5, 5, 20240401, "sato"},
                        {"a version that is not stored", 6, 6, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case sends the same forged stamp; neither its date nor its user may appear in any
    // result.
    ado::RecordsetPtr client = Client({{"NDfhID", I4(c.headerId)},
                                       {"NDfhCheckDate", I4(20240509)},
                                       {"NDfhCheckUserID", com::Variant("forger")}});
    ado::RecordsetPtr built = Build(*client, 50, 0, 2, c.replaces);
    EXPECT_EQ(built->GetValue("NDfhCheckDate").ToI4(), c.checkDate);
    EXPECT_EQ(built->GetValue("NDfhCheckUserID").ToText(), c.checkUser);
  }
}

TEST_F(HeaderRow, FillNullValueGivesTheZeroOfTheType) {
  EXPECT_EQ(ndfregist_test::RegistSteps::FillNullValue(com::Variant::Null(), com::VT_I4).vt(),
            com::VT_I4);
  // A default-constructed Variant is empty, not NULL, and is filled in the same way.
  EXPECT_EQ(ndfregist_test::RegistSteps::FillNullValue(com::Variant(), com::VT_CY).vt(),
            com::VT_CY);
  EXPECT_EQ(ndfregist_test::RegistSteps::FillNullValue(com::Variant::Null(), com::VT_BSTR).ToText(),
            "");
  // VT_R8 is not among the types that get a zero: the result is an empty Variant, so a caller with
  // a column of that type must supply the value itself.
  EXPECT_TRUE(
      ndfregist_test::RegistSteps::FillNullValue(com::Variant::Null(), com::VT_R8).IsEmpty());
  // A value that is present passes through with its own type. The I2 stays an I2 although I4 was
  // asked for, so this is no conversion.
  EXPECT_EQ(ndfregist_test::RegistSteps::FillNullValue(I2(7), com::VT_I4).vt(), com::VT_I2);
}

class OffsetSlips : public HeaderRow {
 protected:
  void SetUp() override {
    HeaderRow::SetUp();
    // Hands over the fixture's Insert function, through which the helper writes the partner
    // masters. Customer 1001 and supplier 2001 come from there, while 2999 must stay absent for
    // the refusal test.
    InsertOffsetPartners(Insert);
  }

  // The new header of a slip of `kind` for `partner`, as BuildHeaderRow leaves it.
  static ado::RecordsetPtr NewHeader(int16_t kind, int32_t partner) {
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    header->SetValue("NDfhID", I4(0));
    header->SetValue("NDfhDkbn", I2(kind));
    header->SetValue("NDfhDenku", I2(0));
    header->SetValue("NDfhYmd1", I4(20240510));
    header->SetValue("NDfhLink1OldID", I4(partner));
    header->SetValue("NDfhKamoku", I4(11));
    // 0 means no counter slip is linked yet; CreateOffsetSlip overwrites it with the id of the
    // slip it makes.
    header->SetValue("NDfhNMithID", I4(0));
    header->SetValue("NDfhConditionClass", I2(1));
    header->Update();
    return header;
  }
  com::HRESULT Offset(int16_t kind, ado::Recordset& header, ado::Recordset& lines) {
    complus::ObjectContext caller;
    complus::CallScope scope(caller);
    const com::HRESULT hr = services_->CreateOffsetSlip(kind, header, lines);
    // Demands a commit, so this helper suits calls that are meant to succeed. A refusal leaves
    // CreateOffsetSlip as an exception and would never reach this line.
    EXPECT_EQ(scope.Close(), com::S_OK);
    return hr;
  }
};

TEST_F(OffsetSlips, DepositWithTwoOffsetLinesMakesOneCounterPaymentSlip) {
  ado::RecordsetPtr header = NewHeader(60, 1001);
  // The columns are line class, partner and amount. The class 1 line is not an offset line; of the
  // two class 4 lines the first one shapes the counter slip, whose amount is 300 and not 300 +
  // 200.
  ado::RecordsetPtr lines = OffsetLines(60, {{1, 0, 500}, {4, 2001, 300}, {4, 2001, 200}});
  EXPECT_EQ(Offset(60, *header, *lines), com::S_OK);
  // The header passed in is not stored by this step, so the counter slip is the one row in NDfh
  // and the queries below need no WHERE.
  ASSERT_EQ(Count("NDfh"), 1);
  const int32_t counterId = Value("SELECT NDfhID FROM NDfh").ToI4();
  EXPECT_EQ(header->GetValue("NDfhNMithID").ToI4(), counterId);
  EXPECT_EQ(Value("SELECT NDfhDkbn FROM NDfh").ToI4(), 20);
  EXPECT_EQ(Value("SELECT NDfhLink1OldID FROM NDfh").ToI4(), 2001);
  EXPECT_EQ(Value("SELECT NDfhKamoku FROM NDfh").ToI4(), 12);  // the line's NDfKo
  EXPECT_EQ(Value("SELECT NDfhKingaku1 FROM NDfh").ToCy(), com::Currency::Int(300));
  EXPECT_EQ(Value("SELECT NDfhTax FROM NDfh").ToI4(), 3);    // the supplier's tax method
  EXPECT_EQ(Value("SELECT NDfhDenno FROM NDfh").ToI4(), 1);  // the payment series' first
  ASSERT_EQ(Count("NDf"), 1);
  EXPECT_EQ(Value("SELECT NDfDkbn FROM NDf").ToI4(), 20);
  EXPECT_EQ(Value("SELECT NDfEda FROM NDf").ToI4(), 0);
  // The partners swap places: the counter header names the line's partner, 2001, and its line
  // names the partner of the original header, 1001.
  EXPECT_EQ(Value("SELECT NDfLink1OldID FROM NDf").ToI4(), 1001);
  EXPECT_EQ(Value("SELECT NDfKo FROM NDf").ToI4(), 0);
  EXPECT_EQ(Value("SELECT NDfNHedID FROM NDf").ToI4(), counterId);
}

TEST_F(OffsetSlips, PaymentCounterIsADepositForTheLinesCustomer) {
  ado::RecordsetPtr header = NewHeader(20, 2001);
  ado::RecordsetPtr lines = OffsetLines(20, {{4, 1001, 800}});
  EXPECT_EQ(Offset(20, *header, *lines), com::S_OK);
  EXPECT_EQ(Value("SELECT NDfhDkbn FROM NDfh").ToI4(), 60);
  EXPECT_EQ(Value("SELECT NDfhKamoku FROM NDfh").ToI4(), 11);  // a deposit keeps the header's
  EXPECT_EQ(Value("SELECT NDfhTax FROM NDfh").ToI4(), 2);      // the customer's tax method
  // The line's account 12 lands in a different place for each direction: here on the counter line,
  // while a counter payment takes it into its header and leaves NDfKo at 0.
  EXPECT_EQ(Value("SELECT NDfKo FROM NDf").ToI4(), 12);
  EXPECT_EQ(Value("SELECT NDfLink1OldID FROM NDf").ToI4(), 2001);
}

TEST_F(OffsetSlips, NoOffsetLineOrOtherKindMakesNothing) {
  struct Case {
    const char* name;
    int16_t kind;
    int16_t lineClass;
  };
  const Case cases[] = {{"payment without offset lines", 20, 1},
                        {"sales slip with a class 4 line", 50, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr header = NewHeader(c.kind, 1001);
    // 77 is a marker. Finding it unchanged afterwards shows that the step did not even reset the
    // link when there was nothing to offset.
    header->SetValue("NDfhNMithID", I4(77));
    header->Update();
    ado::RecordsetPtr lines = OffsetLines(c.kind, {{c.lineClass, 2001, 100}});
    EXPECT_EQ(Offset(c.kind, *header, *lines), com::S_OK);
    EXPECT_EQ(header->GetValue("NDfhNMithID").ToI4(), 77);
    EXPECT_EQ(Count("NDfh"), 0);
  }
}

TEST_F(OffsetSlips, UnknownCounterPartnerIsRefusedAndNothingWritten) {
  ado::RecordsetPtr header = NewHeader(60, 1001);
  ado::RecordsetPtr lines = OffsetLines(60, {{4, 2999, 300}});
  complus::ObjectContext caller;
  complus::CallScope scope(caller);
  try {
    // Called without the Offset helper because the refusal arrives as a StepFailure exception, and
    // the test must still end the call itself.
    services_->CreateOffsetSlip(60, *header, *lines);
    ADD_FAILURE() << "no refusal";
  } catch (const framework::StepFailure& failure) {
    EXPECT_EQ(failure.hr(), NDFREG_E_MST_NOT_EXIST);
  }
  // No method frame surrounds the step here to turn the exception into an abort, so the test votes
  // for it. The scope has to be closed before the count, which is then taken after the rollback.
  caller.SetAbort();
  scope.Close();
  EXPECT_EQ(Count("NDfh"), 0);
}

}  // namespace
