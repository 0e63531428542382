// Whether a typed slip number is taken: CheckDenno within a kind and number class among the
// reflected slips, CheckHanyoDenno narrowed by the kind to the header's party, date, account item
// and number class.
#include <gtest/gtest.h>

#include "NDfReadFixture.h"
#include "support/QueryPlans.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

// Stores slip headers and asks the two number checks about them. Both answer through a Variant
// holding a 32-bit 1 for taken or 0 for free.
class SlipNumberCheck : public NDfReadTest {
 protected:
  // A stored slip header (no lines) of `kind` with `number`.
  static void Store(int16_t kind, int16_t denku, int32_t number, int32_t date, int32_t party,
                    int16_t conditionClass, int16_t account = 0) {
    // `account` matters to the purchase and payment kinds, whose checks compare it; the other
    // kinds leave it at 0.
    auto header = NewHeader(kind, date, party,
                            {{"NDfhDenku", S(denku)},
                             {"NDfhDenno", L(number)},
                             {"NDfhConditionClass", S(conditionClass)},
                             {"NDfhKamoku", S(account)}});
    // WriteSlip takes a lines recordset even when the slip has none, so an empty one is passed.
    auto lines = NewLines();
    WriteSlip(*header, *lines);
  }

  // The header a client checks: `denku` set only when given as a 16-bit integer.
  static ado::RecordsetPtr Header(Variant denku, int32_t date, std::string_view code,
                                  int16_t account = 0) {
    auto header = database::SchemaCatalogue::Instance().EmptyRecordset("NDfhResult");
    header->AddNew();
    // Goes in as the case gives it, so that a case can also offer a 32-bit number or an empty
    // value. Both are expected to count as number class 0.
    header->SetValue("NDfhDenku", denku);
    header->SetValue("NDfhYmd1", L(date));
    header->SetValue("NDfhNTmsmTcd", T(code));
    header->SetValue("NDfhKamoku", S(account));
    header->Update();
    return header;
  }

  static Variant Check(int16_t kind, int16_t denku, int32_t number) {
    // Text to begin with, so the callers' test for VT_I4 also proves that the call replaced the
    // value.
    Variant answer = T("stale");
    EXPECT_EQ(CreateReader()->CheckDenno(kind, denku, number, &answer), com::S_OK);
    return answer;
  }
  static Variant CheckFor(int16_t kind, ado::Recordset& header, int32_t number) {
    Variant answer = T("stale");
    EXPECT_EQ(CreateReader()->CheckHanyoDenno(kind, &header, number, &answer), com::S_OK);
    return answer;
  }
};

TEST_F(SlipNumberCheck, CheckDennoCountsReflectedSlipsOfTheKindAndClass) {
  // Four slips that differ in one respect at a time: 100 is the plain match, 101 is not reflected,
  // 102 has another number class and 103 is a deleted version.
  Store(50, 0, 100, 20240215, sample::kCustomerOsaka, 1);
  Store(50, 0, 101, 20240215, sample::kCustomerOsaka, 0);
  Store(50, 1, 102, 20240215, sample::kCustomerOsaka, 1);
  Store(50, 0, 103, 20240215, sample::kCustomerOsaka, 9);
  struct Row {
    int16_t kind, denku;
    int32_t number, answer;
  };
  // Number 100 is taken for kind 50 and class 0, yet free for class 1 and for kind 10. 101 and 103
  // answer 0 because their condition classes are 0 and 9, where this check wants 1.
  const Row rows[] = {{50, 0, 100, 1}, {50, 0, 101, 0}, {50, 1, 100, 0},
                      {50, 1, 102, 1}, {50, 0, 103, 0}, {10, 0, 100, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.kind << "/" << row.denku << "/" << row.number);
    const Variant answer = Check(row.kind, row.denku, row.number);
    // Stops the case here if the type is wrong, since i4() has a meaning only for a VT_I4 value.
    ASSERT_EQ(answer.vt(), com::VT_I4);
    EXPECT_EQ(answer.i4(), row.answer);
  }
}

TEST_F(SlipNumberCheck, CheckHanyoDennoNarrowsByKind) {
  // Customer C002 on 2024-02-15, supplier S001 on 2024-02-15 with account item 3.
  Store(50, 0, 200, 20240215, sample::kCustomerOsaka, 0);
  // Class 5 of the sales kind is looked up without party and date: the case asking with C001 and 1
  // March still finds this slip of C002 from 15 February.
  Store(50, 5, 201, 20240215, sample::kCustomerOsaka, 1);
  Store(30, 0, 202, 20240215, sample::kCustomerOsaka, 1);
  Store(60, 0, 203, 20240215, sample::kCustomerOsaka, 1);
  // Account item 3 makes the difference for the purchase cases: the same header asked with 4 finds
  // nothing.
  Store(10, 0, 204, 20240215, sample::kSupplierHokkaido, 1, 3);
  Store(10, 6, 205, 20240215, sample::kSupplierHokkaido, 1, 3);
  // Stored with number class 2 and asked for with 0, which shows that kind 20 leaves the class out
  // of the comparison.
  Store(20, 2, 206, 20240215, sample::kSupplierHokkaido, 1, 3);
  Store(70, 0, 207, 20240215, 0, 1);
  // The only slip here with condition class 9. Slip 200 has class 0 and still counts, unlike in
  // CheckDenno, so this check leaves out deleted versions but not unreflected slips.
  Store(50, 0, 208, 20240215, sample::kCustomerOsaka, 9);
  struct Row {
    const char* name;
    int16_t kind;
    // A Variant, not an int16_t, so that the type of the number class can itself be the case.
    Variant denku;
    int32_t date;
    const char* code;
    int16_t account;
    int32_t number, answer;
  };
  // Each number is stored once, so an answer speaks of one slip, and a case that expects 0 differs
  // from a finding one mostly in a single value. For kind 30 the header's class 4 finds a slip
  // stored with 0, so only party and date count there. Kind 70 finds 207 with a foreign class and
  // date and an empty code.
  const Row rows[] = {
      {"sales, same party and date, class 0 counts", 50, S(0), 20240215, "C002", 0, 200, 1},
      {"sales, another party", 50, S(0), 20240215, "C001", 0, 200, 0},
      {"sales, another date", 50, S(0), 20240216, "C002", 0, 200, 0},
      {"sales, another number class", 50, S(1), 20240215, "C002", 0, 200, 0},
      {"sales, a deleted version does not count", 50, S(0), 20240215, "C002", 0, 208, 0},
      {"sales class 5 across parties and dates", 50, S(5), 20240301, "C001", 0, 201, 1},
      {"sales number class not a 16-bit integer is 0", 50, L(0), 20240215, "C002", 0, 200, 1},
      {"sales number class empty is 0", 50, Variant(), 20240215, "C002", 0, 200, 1},
      {"goods issue, party and date", 30, S(4), 20240215, "C002", 0, 202, 1},
      {"goods issue, another date", 30, S(0), 20240216, "C002", 0, 202, 0},
      {"sales return kind 60", 60, S(0), 20240215, "C002", 0, 203, 1},
      {"purchase, party, date, account, class", 10, S(0), 20240215, "S001", 3, 204, 1},
      {"purchase, another account item", 10, S(0), 20240215, "S001", 4, 204, 0},
      {"purchase class 6 across parties", 10, S(6), 20240301, "S002", 0, 205, 1},
      {"payment kind 20 ignores the class", 20, S(0), 20240215, "S001", 3, 206, 1},
      {"payment kind 20, another party", 20, S(2), 20240215, "S002", 3, 206, 0},
      {"another kind checks the number alone", 70, S(3), 20250101, "", 0, 207, 1},
      {"an unknown party code finds nothing", 50, S(0), 20240215, "C999", 0, 200, 0},
      {"a hostile code finds nothing", 50, S(0), 20240215, "x' OR 1=1--", 0, 200, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto header = Header(row.denku, row.date, row.code, row.account);
    const Variant answer = CheckFor(row.kind, *header, row.number);
    ASSERT_EQ(answer.vt(), com::VT_I4);
    EXPECT_EQ(answer.i4(), row.answer);
  }
  // The hostile code changed nothing.
  Variant taken;
  // Slip 201 is reflected and of class 5, so the plain check must still answer 1 for it.
  EXPECT_EQ(CreateReader()->CheckDenno(50, 5, 201, &taken), com::S_OK);
  EXPECT_EQ(taken.i4(), 1);
}

// A day of one party may hold thousands of slips: each check finds its number through an index
// that leads with it, never through the party's and date's index, which hands over the day whole.
TEST_F(SlipNumberCheck, EveryCheckLooksTheNumberUpByItsIndex) {
  // The text searched for below is how SQLite words a plan, so the test is skipped when the run
  // names another test database.
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "SQLite's plans; the number check bench measures both backends";
  struct Row {
    int16_t kind;
    int16_t denku;
    const char* code;
    int16_t account;
  };
  const Row rows[] = {{50, 0, "C002", 0}, {50, 5, "C002", 0}, {50, 6, "C002", 0},
                      {30, 0, "C002", 0}, {60, 0, "C002", 0}, {10, 0, "S001", 3},
                      {10, 6, "S001", 3}, {20, 0, "S001", 3}, {70, 0, "", 0}};
  // Has to exist before the checks run, as it collects the statements they send.
  nuvo_test::QueryRecorder recorder;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.kind << "/" << row.denku);
    // Drops the statements of the row before; otherwise the count of two below would grow with
    // each row.
    recorder.Clear();
    auto header = Header(S(row.denku), kReadSlipDate, row.code, row.account);
    // No slip 300 is stored and the answer is ignored: the plan of the statement is what counts,
    // not what it finds.
    CheckFor(row.kind, *header, 300);
    Check(row.kind, row.denku, 300);
    // Keeps the statements that look slips up by number. Others sent along the way do not count.
    const auto lookups = nuvo_test::PlansOfLookupsBy(session(), recorder.Statements(), "NDfhDenno");
    // One lookup for each of the two checks. It also keeps the loop below from passing on an empty
    // list.
    EXPECT_EQ(lookups.size(), 2u);
    // SQLite lists the columns it seeks by in the form `column=?`. If the index of party and date
    // were chosen, the number would be compared only after the rows were fetched and would not
    // appear in the plan.
    for (const nuvo_test::PlannedQuery& lookup : lookups)
      EXPECT_NE(lookup.plan.find("NDfhDenno=?"), std::string::npos) << lookup.sql << "\n"
                                                                    << lookup.plan;
  }
}

TEST_F(SlipNumberCheck, MissingHeaderFailsAsACOMErrorAndLeavesTheAnswerEmpty) {
  // Taken before the call, so the test needs exactly one new entry whatever the log already held.
  const int64_t logged = ErrorLogCount();
  // Holds a number at first, so that an empty Variant afterwards shows the call cleared it.
  Variant answer = L(7);
  EXPECT_EQ(CreateReader()->CheckHanyoDenno(50, nullptr, 1, &answer), com::E_POINTER);
  EXPECT_TRUE(answer.IsEmpty());
  EXPECT_EQ(ErrorLogCount(), logged + 1);
  // The log context carries the calling user, the component and the method; renaming one of them
  // changes this text.
  EXPECT_EQ(LastLogContext(),
            "呼び出しユーザーID:admin, コンポーネント名:NuvNDfRead, メソッド名:CheckHanyoDenno");
}

}  // namespace
