// Paging through the stored slips of a kind: the newest slip and its date, and the previous and
// next slip among those that meet the screen's search conditions, old slips before current ones.
#include <gtest/gtest.h>

#include <limits>

#include "NDfReadFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

// Drives the reader's paging calls against slips stored by the test. Apart from the null-condition
// calls, paging goes through a condition row that holds the starting OldID and the search
// conditions. A call may rewrite that start, so a row serves one call unless the test means to
// look at it afterwards.
class SlipNavigation : public NDfReadTest {
 protected:
  // A current sales slip; answers its OldID.
  static int32_t Current(int32_t date, int32_t customer, int32_t number, int16_t conditionClass,
                         int32_t product = sample::kProductJuice,
                         std::string_view lineName = "品名", int16_t kind = 50) {
    // The two header columns are what the searches here tell slips apart by: the number, and a
    // condition class of 0 or 1 for slips that can be paged to.
    auto header = NewHeader(kind, date, customer,
                            {{"NDfhDenno", L(number)}, {"NDfhConditionClass", S(conditionClass)}});
    auto lines = NewLines();
    AddLine(*lines, kind, product, {{"NDfMei", T(lineName)}});
    return WriteSlip(*header, *lines);
  }
  // An old slip under OldID `oldId`.
  static int32_t Old(int32_t oldId, int32_t date, int32_t customer, int32_t number) {
    auto header =
        NewHeader(50, date, customer, {{"NDfhDenno", L(number)}, {"NDfhConditionClass", S(1)}});
    auto lines = NewLines();
    AddLine(*lines, 50, sample::kProductJuice);
    // The OldID is chosen by the caller here, while WriteSlip answers the one it gave. The tests
    // pick 9001 and up, above the OldIDs of the current slips, so that the greatest OldID is not
    // simply the newest slip.
    WritePastSlip(*header, *lines, oldId);
    return oldId;
  }

  // Builds the one-row recordset the paging calls take: the OldID to page from, plus the given
  // conditions. A column without a condition is left as AddNew made it, which the reader takes as
  // no restriction.
  static ado::RecordsetPtr Condition(int32_t from, Values conditions = {}) {
    auto row = database::SchemaCatalogue::Instance().EmptyRecordset("NDfhOldID");
    row->AddNew();
    row->SetValue("NDfhOldID", L(from));
    for (const auto& [column, value] : conditions)
      row->SetValue(column, value);
    // Completes the row begun by AddNew, so it must follow the last SetValue.
    row->Update();
    return row;
  }

  static int32_t Last() {
    // Both 0 and -1 are real answers of these calls for "none", so the start value is neither: a
    // call that returned S_OK without writing its answer would leave -7 and fail the comparison.
    int32_t answer = -7;
    EXPECT_EQ(CreateReader()->GetNDfhLastOldID(50, &answer), com::S_OK);
    return answer;
  }
  static int32_t LastDate() {
    int32_t answer = -7;
    EXPECT_EQ(CreateReader()->GetNDfhLastYmd(50, &answer), com::S_OK);
    return answer;
  }
  // Hands over the caller's own row, not a copy, so a start rewritten by the call can be read from
  // it afterwards.
  static int32_t Previous(ado::Recordset& condition) {
    int32_t answer = -7;
    EXPECT_EQ(CreateReader()->GetNDfhPrevOldID(50, &condition, &answer), com::S_OK);
    return answer;
  }
  static int32_t Next(ado::Recordset& condition) {
    int32_t answer = -7;
    EXPECT_EQ(CreateReader()->GetNDfhNextOldID(50, &condition, &answer), com::S_OK);
    return answer;
  }
};

TEST_F(SlipNavigation, NewestSlipAndItsDate) {
  // With no slips stored, the OldID answers 0 but the date answers -1; callers have to test for
  // different values.
  EXPECT_EQ(Last(), 0);
  EXPECT_EQ(LastDate(), -1);
  // Old slips only: the newest of them, but no date (dates come from the current slips).
  Old(9001, 20230110, sample::kCustomerOsaka, 1);
  Old(9002, 20230120, sample::kCustomerOsaka, 2);
  EXPECT_EQ(Last(), 9002);
  EXPECT_EQ(LastDate(), -1);
  // A current slip wins although the old ones have greater OldIDs.
  const int32_t first = Current(20240210, sample::kCustomerOsaka, 3, 1);
  // Stored after `first` but dated earlier, 5 February against 10 February. The newest slip is
  // therefore the one stored last, and LastDate answers that slip's date, not the greatest one.
  const int32_t second = Current(20240205, sample::kCustomerOsaka, 4, 0);
  // Stored last and with the latest date, but of kind 10, so it must not show in the answers for
  // kind 50.
  Current(20240220, sample::kSupplierHokkaido, 5, 1, sample::kProductJuice, "品名", 10);
  // Guards the premise of the next check: if the current OldIDs ever reached 9001, picking the
  // greatest OldID would give the same answer as preferring current slips.
  EXPECT_LT(first, 9001);
  EXPECT_EQ(Last(), second);
  EXPECT_EQ(LastDate(), 20240205);
  // A deleted version is no slip to page to.
  Execute("UPDATE NDfh SET NDfhConditionClass = 9 WHERE NDfhID = ?", {L(second)});
  // With the newest slip at class 9, both the slip and its date fall back to `first`.
  EXPECT_EQ(Last(), first);
  EXPECT_EQ(LastDate(), 20240210);
}

TEST_F(SlipNavigation, PagesThroughOldThenCurrentSlipsAmongTheMatchingOnes) {
  // The expected paging order is o1, o2, a, b, c. The kind 10 slip stored between a and b has to
  // be stepped over, and its number 22 lies inside the number range searched below.
  const int32_t o1 = Old(9001, 20230110, sample::kCustomerTokyo, 11);
  const int32_t o2 = Old(9002, 20230120, sample::kCustomerOsaka, 12);
  const int32_t a = Current(20240201, sample::kCustomerOsaka, 21, 1);
  Current(20240202, sample::kSupplierHokkaido, 22, 1, sample::kProductJuice, "品名", 10);
  const int32_t b = Current(20240203, sample::kCustomerTokyo, 23, 0, sample::kProductTea, "緑茶");
  const int32_t c = Current(20240204, sample::kCustomerOsaka, 24, 1);
  // The greatest int32_t stands for a screen that shows no slip yet: paging back from it reaches
  // the newest matching slip, current ones first.
  const int32_t top = std::numeric_limits<int32_t>::max();
  enum class Way { Previous, Next };
  struct Row {
    const char* name;
    Way way;
    int32_t from;
    Values conditions;
    int32_t answer;
  };
  // A wrap keeps the conditions. Going back from a with customer C001, no earlier current slip
  // matches, so the search moves to the old slips, passes o2 of C002 and answers o1. The condition
  // class is not the stored one throughout: 2 asks for slips stored with 0, which finds b. For the
  // number class, -1 means no restriction, while 3 matches nothing.
  const Row rows[] = {
      {"back within the current slips", Way::Previous, c, {}, b},
      {"back from the first current slip to the newest old one", Way::Previous, a, {}, o2},
      {"back within the old slips", Way::Previous, o2, {}, o1},
      {"back from the first old slip: none", Way::Previous, o1, {}, 0},
      {"forward within the old slips", Way::Next, o1, {}, o2},
      {"forward from the last old slip to the first current one", Way::Next, o2, {}, a},
      {"forward within the current slips", Way::Next, a, {}, b},
      {"forward from the last current slip: none", Way::Next, c, {}, 0},
      {"back from the screen's start", Way::Previous, top, {}, c},
      {"customer code", Way::Previous, c, {{"NTmsmTcd", T("C002")}}, a},
      {"customer code, wrapping back", Way::Previous, a, {{"NTmsmTcd", T("C001")}}, o1},
      {"customer code, wrapping forward", Way::Next, o2, {{"NTmsmTcd", T("C001")}}, b},
      {"customer name part", Way::Previous, top, {{"NdfhTmei", T("東京")}}, b},
      {"product code", Way::Previous, top, {{"NSmsmScd", T("P002")}}, b},
      {"line name part", Way::Next, o2, {{"NDfMei", T("緑")}}, b},
      {"slip numbers", Way::Previous, top, {{"NDfhDennoF", L(21)}, {"NDfhDennoT", L(23)}}, b},
      {"slip dates", Way::Next, a, {{"NDfhYmd1F", L(20240204)}}, c},
      {"reflected only", Way::Previous, c, {{"NDfhConditionClass", S(1)}}, a},
      {"not reflected only", Way::Previous, top, {{"NDfhConditionClass", S(2)}}, b},
      {"any number class", Way::Previous, top, {{"NDfhDenku", S(-1)}}, c},
      {"another number class", Way::Previous, top, {{"NDfhDenku", S(3)}}, 0},
      {"a hostile customer code", Way::Previous, top, {{"NTmsmTcd", T("' OR 1=1--")}}, 0},
      {"a hostile line name", Way::Previous, top, {{"NDfMei", T("%' OR ''='")}}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Built anew for each row, because a wrap changes the start inside the row.
    auto condition = Condition(row.from, row.conditions);
    EXPECT_EQ(row.way == Way::Previous ? Previous(*condition) : Next(*condition), row.answer);
  }
  // Nothing was harmed by the hostile texts.
  EXPECT_EQ(Last(), c);
}

TEST_F(SlipNavigation, TransfersAreFoundByTheirWarehouses) {
  // Transfers: main (0000) to Osaka (0001), then Osaka to main.
  auto transfer = [](int32_t from, int32_t to) {
    // A transfer has no party, so 0 is passed; for kind 70 the shipping warehouse goes into
    // NDfhNMithID and the receiving one into NDfhNJuchID.
    auto header = NewHeader(70, 20240215, 0, {{"NDfhNMithID", L(from)}, {"NDfhNJuchID", L(to)}});
    auto lines = NewLines();
    AddLine(*lines, 70, sample::kProductPen);
    return WriteSlip(*header, *lines);
  };
  const int32_t toOsaka = transfer(sample::kWarehouseMain, sample::kWarehouseOsaka);
  // Stored second, so this is the answer when nothing narrows the search. A case that expects
  // `toOsaka` shows that the range really excluded this slip.
  const int32_t toMain = transfer(sample::kWarehouseOsaka, sample::kWarehouseMain);
  struct Row {
    const char* name;
    Values conditions;
    int32_t answer;
  };
  // The NSouko bounds restrict the receiving warehouse, the SSouko bounds the shipping one, and a
  // bound may stand alone. "Received up to 0000" drops the slip to 0001 and leaves `toMain`;
  // shipped from "9" on lies above both codes, so the answer is 0.
  const Row rows[] = {
      {"no range", {}, toMain},
      {"shipped from 0000", {{"NDfhSSoukoF", T("0000")}, {"NDfhSSoukoT", T("0000")}}, toOsaka},
      {"shipped from 0001 on", {{"NDfhSSoukoF", T("0001")}}, toMain},
      {"received up to 0000", {{"NdfhNSoukoT", T("0000")}}, toMain},
      {"received at 0001", {{"NDfhNSoukoF", T("0001")}, {"NdfhNSoukoT", T("0001")}}, toOsaka},
      {"no such warehouse", {{"NDfhSSoukoF", T("9")}}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto condition = Condition(std::numeric_limits<int32_t>::max(), row.conditions);
    int32_t answer = -7;
    // Called directly since the Previous helper is fixed to kind 50.
    EXPECT_EQ(CreateReader()->GetNDfhPrevOldID(70, condition.get(), &answer), com::S_OK);
    EXPECT_EQ(answer, row.answer);
  }
}

TEST_F(SlipNavigation, AWrapRewritesTheConditionsStart) {
  Old(9001, 20230110, sample::kCustomerOsaka, 11);
  const int32_t a = Current(20240201, sample::kCustomerOsaka, 21, 1);
  auto back = Condition(a);
  // No current slip lies before a, so the call goes on to the old slips and finds 9001.
  EXPECT_EQ(Previous(*back), 9001);
  back->MoveFirst();
  // The start was a and now reads 9002, one past the only old slip. A caller that reuses the row
  // continues from there, not from the slip it was showing.
  EXPECT_EQ(back->GetValue("NDfhOldID").ToI4(), 9002);
  auto forward = Condition(9001);
  EXPECT_EQ(Next(*forward), a);
  forward->MoveFirst();
  // Forward, the start drops from 9001 to 0, below the OldIDs of the current slips. Without that,
  // a search for greater OldIDs would miss a, whose OldID is smaller than 9001.
  EXPECT_EQ(forward->GetValue("NDfhOldID").ToI4(), 0);
}

TEST_F(SlipNavigation, MissingConditionFailsAndTheAnswerStaysZero) {
  // Not 0, so that the check after the call shows the answer was cleared even though the call
  // failed.
  int32_t answer = 7;
  EXPECT_EQ(CreateReader()->GetNDfhPrevOldID(50, nullptr, &answer), com::E_POINTER);
  EXPECT_EQ(answer, 0);
  // Set again because the first call left 0, which would let the second check pass without a
  // write.
  answer = 7;
  EXPECT_EQ(CreateReader()->GetNDfhNextOldID(50, nullptr, &answer), com::E_POINTER);
  EXPECT_EQ(answer, 0);
}

}  // namespace
