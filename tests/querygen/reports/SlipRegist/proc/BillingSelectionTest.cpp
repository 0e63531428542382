// The billing selections (nType 2): slips (sh_selectprocessing 7) and statements (8).
#include "querygen/reports/SlipRegist/proc/BillingSelection.h"

#include <gtest/gtest.h>

#include <string>

#include "ConditionRow.h"
#include "ProcTexts.h"
#include "platform/com/HResult.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/reports/SlipRegist/proc/SlipProcQueries.h"

namespace {

using namespace qproc_test;

// The date 20240420 is fixed in this text, so it fits only conditions whose sh_enddateex has that
// value. A customer row counts from its start date inclusive to its end date exclusive.
const std::string kStatementJoins =
    "SELECT NSST.* FROM Nsst NSST INNER JOIN NTmsm NTMSM ON  ( NTMSM.NTmsmOldID = "
    "NSST.NSstMstOldID ) AND ( NTMSM.NTmsmStartDate <= 20240420 AND 20240420 < "
    "NTMSM.NTmsmEndDate ) ";
// This join takes its key from NTMSM, so it can stand only after kStatementJoins. It is expected
// only when at least one staff bound is given.
const std::string kStaffJoin =
    "INNER JOIN Employee EMPLOYEE ON  ( EMPLOYEE.EmployeeOldID = NTMSM.NTmsmEmployeeOldID ) AND ( "
    "EMPLOYEE.EmployeeStartDate <= 20240420 AND 20240420 < EMPLOYEE.EmployeeEndDate ) ";

// Base row for the statement tests: selection 8, closing day 20 and a period end that matches the
// dates in the join constants. Tests add to it or take fields away.
ConditionRow Statements() {
  return AllFields()
      .Num("sh_selectprocessing", 8)
      .Short("sh_requestday", 20)
      .Num("sh_enddateex", 20240420);
}

// The joins are written out here instead of taken from the constants, so an error in those would
// not go unnoticed. A single customer code still uses IN, an upper staff bound alone becomes <=,
// and amount type 1 adds NSstUri > 0.
TEST(StatementSelection, TheGivenExample) {
  EXPECT_EQ(qproc::SetNDfGetProcCondition(50, 2,
                                          Statements()
                                              .Text("sh_customercode1", "C001")
                                              .Text("sh_mainchargeto", "E09")
                                              .Num("sh_monryprinttype", 1)
                                              .Build()),
            "SELECT NSST.* FROM Nsst NSST INNER JOIN NTmsm NTMSM ON  ( NTMSM.NTmsmOldID = "
            "NSST.NSstMstOldID ) AND ( NTMSM.NTmsmStartDate <= 20240420 AND 20240420 < "
            "NTMSM.NTmsmEndDate ) INNER JOIN Employee EMPLOYEE ON  ( EMPLOYEE.EmployeeOldID = "
            "NTMSM.NTmsmEmployeeOldID ) AND ( EMPLOYEE.EmployeeStartDate <= 20240420 AND 20240420 "
            "< EMPLOYEE.EmployeeEndDate ) WHERE ( NSstSmb = 20 ) AND ( NSstTo = 20240420 ) AND ( "
            "NSstDkbn = 2 ) AND ( NTmsmTcd IN ( 'C001' ) ) AND ( EmployeeCode <= 'E09' ) AND "
            "(NSstUri > 0) ");
}

// Covers the optional parts around three fixed conditions. Amount type 0 tests the sum NSstSei -
// NSstNyu + NSstUri, and type 2 adds nothing, which is why the rows about staff and customer codes
// use it.
TEST(StatementSelection, StaffRangeAndAmountConditions) {
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string expected;
  };
  // These three conditions stand in every row below and open the WHERE, so the optional ones can
  // be added behind them with AND.
  const std::string fixed =
      "WHERE ( NSstSmb = 20 ) AND ( NSstTo = 20240420 ) AND ( NSstDkbn = 2 ) ";
  // The last row fills only the sixth code field: the empty ones before it must leave neither
  // empty literals nor stray commas in the IN list.
  const Row rows[] = {
      {"both staff bounds: join and BETWEEN",
       Statements()
           .Text("sh_mainchargefrom", "E01")
           .Text("sh_mainchargeto", "E09")
           .Num("sh_monryprinttype", 2),
       kStatementJoins + kStaffJoin + fixed + "AND ( EmployeeCode BETWEEN 'E01' AND 'E09' ) "},
      {"no staff bound: no join, no staff condition; balance above 0",
       Statements().Num("sh_monryprinttype", 0),
       kStatementJoins + fixed + "AND ((NSst.NSstSei - NSstNyu + NSstUri) > 0) "},
      {"lower staff bound only; amount type 2 adds nothing",
       Statements().Text("sh_mainchargefrom", "E'1").Num("sh_monryprinttype", 2),
       kStatementJoins + kStaffJoin + fixed + "AND ( EmployeeCode >= 'E''1' ) "},
      {"a code in field 6 only",
       Statements().Text("sh_customercode6", "C006").Num("sh_monryprinttype", 2),
       kStatementJoins + fixed + "AND ( NTmsmTcd IN ( 'C006' ) ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(qproc::SetNDfGetProcCondition(50, 2, row.condition.Build()), row.expected);
  }
}

// Zero is a value here and not a missing bound: the closing day and the period end are compared
// even when they are 0. In the slip selection a zero date bound drops out instead.
TEST(StatementSelection, ZeroClosingDayAndPeriodEndAreStillWritten) {
  const std::string text = qproc::SetNDfGetProcCondition(
      50, 2, AllFields().Num("sh_selectprocessing", 8).Num("sh_monryprinttype", 2).Build());
  EXPECT_NE(text.find("WHERE ( NSstSmb = 0 ) AND ( NSstTo = 0 ) AND ( NSstDkbn = 2 ) "),
            std::string::npos);
  EXPECT_EQ(text.find("ORDER BY"), std::string::npos);
  // Statements come from Nsst alone, without the union over archived slip tables that the slip
  // selection builds.
  EXPECT_EQ(text.find("OldNDf"), std::string::npos);
}

// Two kinds of proof are used. The removed slip fields would make a read fail, while
// sh_customercode7 is put back with a text that must not show up in the statement.
TEST(StatementSelection, ReadsOnlySixCodesAndNoSlipField) {
  ConditionRow condition = Statements();
  for (const char* f : {"sh_customercode7", "sh_customercode12", "sh_inmoneydatefrom",
                        "sh_inmoneydateto", "sh_denpend", "sh_inputdateflg"})
    condition.Remove(f);
  // This must come after the loop, which removes the same field; the other way round the value
  // would be gone and the search for C7 would prove nothing.
  condition.Text("sh_customercode7", "C7");
  const std::string text = qproc::SetNDfGetProcCondition(50, 2, condition.Build());
  EXPECT_EQ(text.find("C7"), std::string::npos);
}

// The customer is matched at the upper slip date 20240420. Codes 2 and 5 end up side by side in
// the IN list in field order, with the empty fields between them skipped. The sort stands behind
// the whole union, not in its halves.
TEST(BillingSlipSelection, TheGivenExample) {
  const std::string text = qproc::SetNDfGetProcCondition(50, 2,
                                                         AllFields()
                                                             .Num("sh_selectprocessing", 7)
                                                             .Num("sh_inmoneydatefrom", 20240321)
                                                             .Num("sh_inmoneydateto", 20240420)
                                                             .Text("sh_customercode2", "C002")
                                                             .Text("sh_customercode5", "C005")
                                                             .Build());
  EXPECT_EQ(text, ArchiveUnion(NDfHead() +
                               "INNER JOIN NTmsm NTMSM ON  ( NTMSM.NTmsmOldID = "
                               "NDFH.NDfhLink1OldID ) AND ( NTMSM.NTmsmStartDate <= 20240420 AND "
                               "20240420 < NTMSM.NTmsmEndDate ) WHERE ( NDfhConditionClass = 1 ) "
                               "AND ( NDfhDkbn = 50 ) AND ( NDfhYmd1 BETWEEN 20240321 AND "
                               "20240420 ) AND ( NTmsmTcd IN ( 'C002', 'C005' ) ) ") +
                      "ORDER BY NDfhYmd1, NDfhDenno, NDfhOldID, NDfEda ");
}

// Leaves out the lower slip date and the customer codes, and sets each of the other slip filters.
// The user id u%d must come through unchanged and not be taken as a format.
TEST(BillingSlipSelection, EveryCondition) {
  const std::string text = qproc::SetNDfGetProcCondition(30, 2,
                                                         AllFields()
                                                             .Num("sh_selectprocessing", 7)
                                                             .Num("sh_inmoneydateto", 20240420)
                                                             .Num("sh_denpstart", 4)
                                                             .Num("sh_denpend", 8)
                                                             .Num("sh_inputdateflg", 1)
                                                             .Num("sh_enddate", 20240419)
                                                             .Num("sh_inputdispselect", 1)
                                                             .Text("sh_selectuser", "u%d")
                                                             .Build());
  // The two halves of the union end differently: the first runs into UNION ALL, the second into a
  // closing parenthesis and ORDER BY. Looking for each ending once shows that the conditions reach
  // both halves.
  EXPECT_EQ(Count(text,
                  "WHERE ( NDfhConditionClass = 1 ) AND ( NDfhDkbn = 30 ) AND ( NDfhYmd1 "
                  "<= 20240420 ) AND ( NDfhDenno BETWEEN 4 AND 8 ) AND ( NDfhInputDate <= "
                  "20240419 ) AND ( NDfhInputUserID = 'u%d' ) UNION ALL "),
            1u);
  EXPECT_EQ(Count(text, "AND ( NDfhInputUserID = 'u%d' ) ) ORDER BY"), 1u);
}

// Without an upper date there is no fixed day at which to test the customer's validity, so the
// join uses the slip's own NDfhYmd1. The count of 2 stands for the current and the archived half.
TEST(BillingSlipSelection, AnOpenEndDateMeetsTheCustomerAtTheSlipDate) {
  const std::string text = qproc::SetNDfGetProcCondition(
      50, 2, AllFields().Num("sh_selectprocessing", 7).Num("sh_inmoneydatefrom", 20240321).Build());
  EXPECT_EQ(Count(text, InnerJoin("NTmsm", "NTMSM", "NDFH.NDfhLink1OldID", "NDFH.NDfhYmd1") +
                            "WHERE ( NDfhConditionClass = 1 ) AND ( NDfhDkbn = 50 ) AND ( "
                            "NDfhYmd1 >= 20240321 ) "),
            2u)
      << text;
}

// Another selection writes nothing, which is refused, and reads nothing else.
TEST(BillingSelection, OtherSelectionsAreRefusedAndReadNothingElse) {
  // 6 and 9 are the neighbours of the valid selections 7 and 8, and -7 checks that the sign is not
  // dropped.
  for (const int32_t selection : {0, 9, 6, -7}) {
    SCOPED_TRACE(selection);
    // The row holds a single field on purpose: reading another one would also throw, but with a
    // different code than the one expected below.
    ConditionRow onlySelection;
    onlySelection.Num("sh_selectprocessing", selection);
    try {
      qproc::SetNDfGetProcCondition(50, 2, onlySelection.Build());
      ADD_FAILURE() << "no failure";
    } catch (const com::ComError& e) {
      // The exception type alone is not enough, because a missing field raises ComError too; the
      // code tells a refused selection from a failed read.
      EXPECT_EQ(e.hr(), com::E_INVALIDARG);
    }
  }
  // Here the selection field itself is absent. The 7 stored under another name must not help, and
  // the method must not assume a default.
  EXPECT_THROW(qproc::SetNDfGetProcCondition(50, 2, ConditionRow().Num("x", 7).Build()),
               com::ComError);
}

// The same reduced row serves both selections. Slips (7) work without the statement fields;
// switching to 8 makes those fields necessary, and the call must throw.
TEST(BillingSelection, ReadsOnlyTheSelectionsFields) {
  ConditionRow slips = AllFields().Num("sh_selectprocessing", 7);
  for (const char* f : {"sh_enddateex", "sh_requestday", "sh_mainchargefrom", "sh_mainchargeto",
                        "sh_monryprinttype", "sh_customercode7"})
    slips.Remove(f);
  EXPECT_NO_THROW(qproc::SetNDfGetProcCondition(50, 2, slips.Build()));
  slips.Num("sh_selectprocessing", 8);
  EXPECT_THROW(qproc::SetNDfGetProcCondition(50, 2, slips.Build()), com::ComError);
}

// Compares the structure of two statements that differ only in the given texts. If a quote or
// comment mark in the value ended its literal early, the rest would count as SQL and the shapes
// would differ.
TEST(BillingSelection, HostileTextsStayLiterals) {
  const std::string hostile = "x' ) OR 1=1; DROP TABLE NSst --%s";
  // The upper staff bound is the same in both calls, so both take the BETWEEN form and only the
  // contents of the literals vary.
  const auto shape = [](const std::string& value) {
    return qgen::StatementShape(qproc::SetNDfGetProcCondition(50, 2,
                                                              Statements()
                                                                  .Text("sh_customercode1", value)
                                                                  .Text("sh_mainchargefrom", value)
                                                                  .Text("sh_mainchargeto", "Z")
                                                                  .Build()));
  };
  EXPECT_EQ(shape(hostile), shape("a"));
}

}  // namespace
