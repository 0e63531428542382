/*
 * Runs the sales slip component against stored slips: the stamps and flags it writes through one
 * interface, and the search for an unused slip number through another. Each test inserts its own
 * headers and lines by SQL, calls the component, then reads the columns back by SQL, so a result
 * code is checked together with what reached the tables. The sample company supplies the parties,
 * including one billed through another, which the statement period tests depend on.
 */
#include <gtest/gtest.h>

#include <string>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/sample/SampleCompany.h"

namespace {

using namespace components;
using com::Variant;

class SlipStateTest : public nuvo_test::ComponentsFixture {
 protected:
  // The base fixture comes first because loading the sample company needs its session; the
  // component is created once that data is in place.
  void SetUp() override {
    ComponentsFixture::SetUp();
    LoadSampleCompany(session());
    state_ = Create<ISlipState>(kClsidSalesSlipTableComponent);
  }
  // A stored slip header with two lines of the same kind; its slip date is its billing date
  // unless `slipDate` is given.
  void AddSlip(int32_t id, int16_t kind, int16_t slipClass, int32_t number, int32_t partner,
               int32_t billingDate, int16_t conditionClass, int32_t slipDate = -1) {
    auto header = session().Prepare(
        "INSERT INTO NDfh (NDfhID, NDfhDkbn, NDfhDenku, NDfhDenno, NDfhLink1OldID, NDfhYmd1, "
        "NDfhYmd2, NDfhConditionClass, NDfhRequestFlg) VALUES (?1, ?2, ?3, ?4, ?5, ?8, ?6, ?7, 0)");
    // Parameter 8 fills the slip date (NDfhYmd1) and parameter 6 the billing date (NDfhYmd2). Only
    // a negative slipDate means "not given": with billing date 20240410 the default stores
    // 20240410 in both columns, while a 0 passed in would be stored as 0.
    header.Bind(1, Variant(id))
        .Bind(2, Variant(kind))
        .Bind(3, Variant(slipClass))
        .Bind(4, Variant(number))
        .Bind(5, Variant(partner))
        .Bind(6, Variant(billingDate))
        .Bind(7, Variant(conditionClass))
        .Bind(8, Variant(slipDate < 0 ? billingDate : slipDate));
    header.Execute();
    // The lines are numbered 0 and 1 and take the header's condition class, so a stamp that
    // reaches the whole slip is seen as a count of 2.
    for (const int16_t line : {int16_t{0}, int16_t{1}}) {
      auto insert = session().Prepare(
          "INSERT INTO NDf (NDfNHedID, NDfDkbn, NDfEda, NDfConditionClass) VALUES (?1, ?2, ?3, "
          "?4)");
      insert.Bind(1, Variant(id)).Bind(2, Variant(kind)).Bind(3, Variant(line));
      insert.Bind(4, Variant(conditionClass));
      insert.Execute();
    }
  }
  com::Variant Header(int32_t id, const std::string& column) {
    return Scalar("SELECT " + column + " FROM NDfh WHERE NDfhID = " + std::to_string(id));
  }

  com::ComPtr<ISlipState> state_;
};

// The steps build on one another and their order matters: slip 1 starts in class 0, the approval
// stamp moves header and lines to 1, and the next calls retire them to 9.
TEST_F(SlipStateTest, StampsChangeTheNamedRowsOrFailWhenThereAreNone) {
  AddSlip(1, 50, 0, 100, sample::kCustomerTokyo, 20240410, 0);
  // The quotes inside the note show that the text is stored as given and does not end an SQL
  // literal.
  ASSERT_EQ(state_->SetStickyNote("ctx", 50, 1, 1, 1, "要確認 'x'", "J6360"), com::S_OK)
      << LastError();
  EXPECT_EQ(Scalar("SELECT NDfFusenString FROM NDf WHERE NDfEda = 1").bstr(), "要確認 'x'");
  EXPECT_TRUE(Scalar("SELECT NDfFusenString FROM NDf WHERE NDfEda = 0").IsNull());
  EXPECT_EQ(state_->SetStickyNote("ctx", 71, 1, 1, 1, "x", "J6360"), com::E_FAIL);
  EXPECT_EQ(state_->SetLineDone("ctx", 50, 1, 0, 1, "J6360"), com::S_OK);
  EXPECT_EQ(Scalar("SELECT NDfSumiFlg FROM NDf WHERE NDfEda = 0").i2(), 1);
  EXPECT_EQ(state_->SetLineDone("ctx", 50, 1, 9, 1, "J6360"), com::E_FAIL);

  ASSERT_EQ(state_->SetApprovalStamp("ctx", 1, "yamada", 20240412, 1), com::S_OK);
  EXPECT_EQ(Header(1, "NDfhCheckUserID").bstr(), "yamada");
  EXPECT_EQ(Header(1, "NDfhCheckDate").i4(), 20240412);
  EXPECT_EQ(Header(1, "NDfhConditionClass").i2(), 1);
  EXPECT_EQ(Count("NDf", "NDfNHedID = 1 AND NDfConditionClass = 1"), 2);
  EXPECT_EQ(state_->SetApprovalStamp("ctx", 99, "yamada", 20240412, 1), com::E_FAIL);

  ASSERT_EQ(state_->SetSlipConditionClass("ctx", 50, 1, 9, "J6360"), com::S_OK);
  ASSERT_EQ(state_->SetLineConditionClass("ctx", 50, 1, 9, "J6360"), com::S_OK);
  EXPECT_EQ(Header(1, "NDfhConditionClass").i2(), 9);
  EXPECT_EQ(Count("NDf", "NDfConditionClass = 9"), 2);
  EXPECT_EQ(state_->SetSlipConditionClass("ctx", 10, 1, 9, "J6360"), com::E_FAIL);  // kind 10
  EXPECT_EQ(state_->SetLineConditionClass("ctx", 72, 1, 9, "J6360"), com::S_OK);  // none: no error

  // A retired slip's lines stay retired when an approval stamp comes later.
  ASSERT_EQ(state_->SetApprovalStamp("ctx", 1, "", 0, 0), com::S_OK);
  // The stamp above passed class 0; had it reached the retired lines, this count would drop below
  // 2.
  EXPECT_EQ(Count("NDf", "NDfConditionClass = 9"), 2);

  ASSERT_EQ(state_->SetRequestFlag("ctx", 50, 1, 3, "J6360", 2, "id"), com::S_OK);
  EXPECT_EQ(Header(1, "NDfhRequestFlg").i2(), 3);
  EXPECT_EQ(Header(1, "NDfhVendorType").i2(), 2);
  EXPECT_EQ(state_->SetRequestFlag("ctx", 50, 2, 3, "J6360", 2, "id"), com::E_FAIL);
  // The program class column holds 7 characters.
  EXPECT_NE(state_->SetRequestFlag("ctx", 50, 1, 3, "J6360-TOO-LONG", 2, "id"), com::S_OK);
}

// Stamps write every selected line in one statement: the value is still checked against its
// column first, and each written line takes the update time.
TEST_F(SlipStateTest, AStampTooLongForItsColumnChangesNothing) {
  AddSlip(1, 50, 0, 100, sample::kCustomerTokyo, 20240410, 0);
  const std::string tooLong(200, 'x');
  EXPECT_TRUE(com::FAILED(state_->SetStickyNote("ctx", 50, 1, 1, 1, tooLong, "J6360")));
  // Both columns are looked at because the note and the program class belong to the same stamp:
  // neither may be written when the other is refused.
  EXPECT_EQ(Count("NDf", "NDfFusenString IS NOT NULL OR NDfProgramClass IS NOT NULL"), 0);
  // No such line: the same "no line" failure as for a value that fits.
  EXPECT_EQ(state_->SetStickyNote("ctx", 50, 1, 7, 1, tooLong, "J6360"), com::E_FAIL);

  // This call takes no line number, so both lines of the slip must change.
  ASSERT_EQ(state_->SetLineConditionClass("ctx", 50, 1, 3, "J6360"), com::S_OK);
  EXPECT_EQ(Count("NDf",
                  "NDfConditionClass = 3 AND NDfProgramClass = 'J6360' AND "
                  "NDfUpdateTime IS NOT NULL"),
            2);
}

// Slips 3 to 6 each miss a single condition (date, party, class or side), so a wrongly set flag
// points at the condition that was ignored.
TEST_F(SlipStateTest, RequestFlagsOfAStatementPeriodMarkTheBilledPartysReflectedSlips) {
  using namespace sample;
  AddSlip(1, 50, 0, 1, kCustomerOsaka, 20240410, 1);   // billed party itself
  AddSlip(2, 60, 0, 2, kCustomerNagoya, 20240420, 1);  // billed through C002
  AddSlip(3, 50, 0, 3, kCustomerNagoya, 20240501, 1);  // after the period
  AddSlip(4, 50, 0, 4, kCustomerTokyo, 20240410, 1);   // another party
  AddSlip(5, 50, 0, 5, kCustomerOsaka, 20240415, 0);   // not reflected
  AddSlip(6, 10, 0, 6, kCustomerOsaka, 20240415, 1);   // supplier side
  ado::RecordsetPtr period = ado::MakeRecordset({{"sh_kkbn", ado::adSmallInt, 2},
                                                 {"sh_startdate", ado::adInteger, 4},
                                                 {"sh_enddate", ado::adInteger, 4},
                                                 {"sh_oldid", ado::adInteger, 4}});
  period->AddNew();
  period->SetValue("sh_kkbn", Variant(int16_t{2}));
  period->SetValue("sh_startdate", Variant(20240401));
  period->SetValue("sh_enddate", Variant(20240430));
  period->SetValue("sh_oldid", Variant(kCustomerOsaka));
  period->Update();
  ASSERT_EQ(state_->SetRequestFlagByPeriod("ctx", period.get(), 1, "J7400", 0, ""), com::S_OK)
      << LastError();
  // The expectation rests on the ids: 1 and 2 are the slips to mark, so a slip added to this test
  // needs an id that fits the rule or a change to it.
  for (int32_t id = 1; id <= 6; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Header(id, "NDfhRequestFlg").i2(), id <= 2 ? 1 : 0);
  }

  // Only the side changes; the dates and party stay valid, so the refusal can come from nothing
  // but the value 5.
  period->SetValue("sh_kkbn", Variant(int16_t{5}));
  period->Update();
  EXPECT_EQ(state_->SetRequestFlagByPeriod("ctx", period.get(), 1, "J7400", 0, ""),
            com::E_INVALIDARG);
}

// Each kind is billed by the date its statement counts it by: sales and purchases of the
// ordinary class by their billing date, receipts and payments by their slip date, whatever the
// other date holds (an imported receipt has no billing date).
TEST_F(SlipStateTest, AStatementPeriodMarksEachKindByItsOwnDate) {
  using namespace sample;
  struct Case {
    const char* name;
    int16_t kind;
    int16_t slipClass;
    int32_t slipDate;
    int32_t billingDate;
    bool billed;
  };
  // The two dates are set to disagree where the choice between them matters. The first sale is
  // dated 20240328, before the period, but billed 20240410, so it is marked; the receipt dated
  // 20240330 and billed 20240405 is not, because its slip date decides.
  const Case cases[] = {
      {"a sale billed in the period", 50, 0, 20240328, 20240410, true},
      {"a sale dated in the period, billed after it", 50, 0, 20240410, 20240502, false},
      {"a sale of class 1", 50, 1, 20240410, 20240410, false},
      {"a sale of class 5", 50, 5, 20240410, 20240410, false},
      {"a receipt without a billing date", 60, 0, 20240415, 0, true},
      {"a receipt dated in the period, billed after it", 60, 0, 20240425, 20240505, true},
      {"a receipt dated before the period, billed in it", 60, 0, 20240330, 20240405, false},
      {"a purchase billed in the period", 10, 0, 20240328, 20240410, true},
      {"a purchase of class 1", 10, 1, 20240410, 20240410, false},
      {"a purchase of class 5", 10, 5, 20240410, 20240410, false},
      {"a payment without a billing date", 20, 0, 20240415, 0, true},
      {"a payment dated after the period, billed in it", 20, 0, 20240501, 20240420, false},
  };
  int32_t id = 0;
  for (const Case& c : cases) {
    // Kinds 50 and 60 belong to the customer side, 10 and 20 to the supplier side; the partner
    // must match or the period of that side would never find the slip.
    const bool customer = c.kind == 50 || c.kind == 60;
    // Ids follow the table's order from 1, and the checking loop counts them again in the same
    // way, so both loops must walk the cases alike.
    ++id;
    AddSlip(id, c.kind, c.slipClass, id, customer ? kCustomerOsaka : kSupplierHokkaido,
            c.billingDate, 1, c.slipDate);
  }
  // Side 2 asks for the customer and side 0 for the supplier, over the same April. The flags are
  // read only after both runs, so a slip that should stay unmarked has to survive both.
  for (const int16_t side : {int16_t{2}, int16_t{0}}) {
    ado::RecordsetPtr period = ado::MakeRecordset({{"sh_kkbn", ado::adSmallInt, 2},
                                                   {"sh_startdate", ado::adInteger, 4},
                                                   {"sh_enddate", ado::adInteger, 4},
                                                   {"sh_oldid", ado::adInteger, 4}});
    period->AddNew();
    period->SetValue("sh_kkbn", Variant(side));
    period->SetValue("sh_startdate", Variant(20240401));
    period->SetValue("sh_enddate", Variant(20240430));
    period->SetValue("sh_oldid", Variant(side == 2 ? kCustomerOsaka : kSupplierHokkaido));
    period->Update();
    ASSERT_EQ(state_->SetRequestFlagByPeriod("ctx", period.get(), 1, "J7400", 0, ""), com::S_OK)
        << LastError();
  }
  id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Header(++id, "NDfhRequestFlg").i2(), c.billed ? 1 : 0);
  }
}

TEST_F(SlipStateTest, TheNextUnusedNumberSkipsEveryNumberAVersionCarries) {
  AddSlip(1, 50, 5, 10, 0, 20240401, 1);
  AddSlip(2, 50, 5, 11, 0, 20240401, 9);  // a retired version keeps its number
  AddSlip(3, 50, 6, 12, 0, 20240401, 1);  // another class
  AddSlip(4, 50, 5, 99999999, 0, 20240401, 1);
  // A number held only in the old-slip table counts as used as well, which is why a search from 13
  // has to answer 14.
  session().Execute(
      "INSERT INTO OldNDfh (NDfhID, NDfhDkbn, NDfhDenku, NDfhDenno) VALUES (90, 50, 5, 13)");
  auto search = Create<ISlipNumberSearch>(kClsidSalesSlipTableComponent);
  // From 10 the search passes 10 and 11, both of class 5, and stops at 12, which only class 6
  // uses. A start of 0 answers 1, not 0, and 99999999 being taken leads on to 100000000: the
  // search neither wraps round nor stops at eight digits.
  const struct {
    int32_t start;
    int32_t expected;
  } cases[] = {{10, 12}, {13, 14}, {0, 1}, {99999999, 100000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    ado::RecordsetPtr rows;
    ASSERT_EQ(search->FindUnusedNumber("ctx", c.start, 50, 5, 3, 0, 1, rows), com::S_OK);
    // The answer is a single made-up row that carries the kind and class asked for beside the
    // number.
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->GetValue("NDfhDenno").i4(), c.expected);
    EXPECT_EQ(rows->GetValue("NDfhDkbn").i2(), 50);
    EXPECT_EQ(rows->GetValue("NDfhDenku").i2(), 5);
  }
}

}  // namespace
