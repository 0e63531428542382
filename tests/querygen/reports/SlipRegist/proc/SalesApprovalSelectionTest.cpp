// The sales approval list (nType 4) and check list (nType 6).
#include "querygen/reports/SlipRegist/proc/SalesApprovalSelection.h"

#include <gtest/gtest.h>

#include <string>

#include "ConditionRow.h"
#include "ProcTexts.h"
#include "platform/com/HResult.h"
#include "querygen/reports/SlipRegist/proc/SlipProcQueries.h"

namespace {

using namespace qproc_test;

TEST(SalesApprovalCheckList, KindTenWithNothingSet) {
  // The union is spelled out here without ArchiveUnion. The kind condition has to stand in both
  // halves, and the order follows the closing bracket because it sorts the union as a whole.
  EXPECT_EQ(qproc::SetNDfGetProcCondition(10, 6, AllFields().Num("sh_dispmode", 1).Build()),
            "( " + Fill(kNDfCheckListHead, {"NDfh", "NDf"}) + "WHERE ( NDfhDkbn = 10 ) " +
                "UNION ALL " + Fill(kNDfCheckListHead, {"OldNDfh", "OldNDf"}) +
                "WHERE ( NDfhDkbn = 10 ) " + ") " +
                "ORDER BY chkh_denno, chkh_inputdate, chkh_sortid ");
}

TEST(SalesApprovalList, KindTwentyUnapprovedContinuesTheJoin) {
  // Approval type 2 asks for NDfhCheckDate = 0. No request flag is set, so no WHERE is opened and
  // the conditions go on from the ON clause with AND. For an inner join this selects the same rows
  // as a WHERE would.
  const std::string text = qproc::SetNDfGetProcCondition(
      20, 4, AllFields().Num("sh_approvaltype", 2).Num("sh_dispmode", 0).Build());
  EXPECT_EQ(text, ArchiveUnion(NDfHead() +
                               "AND ( NDfhCheckDate = 0 ) AND ( NDfhDkbn = 20 ) AND ( NDfDkbn = 20 "
                               ") ") +
                      "ORDER BY NDfhYmd1, NDfhInputDate, NDfhOldID, NDfEda ");
  EXPECT_EQ(text.find("WHERE"), std::string::npos);
}

TEST(SalesApprovalList, ConditionsInTheirOrder) {
  // Each field set here leaves one trace in the text. Two bounds give BETWEEN, as in 20240401 to
  // 20240430, while a single bound gives <= 90 or >= 20240402. sh_required adds NDfhRequestFlg = 1
  // to the class condition and opens the WHERE, so the later conditions all start with AND.
  const std::string text = qproc::SetNDfGetProcCondition(50, 4,
                                                         AllFields()
                                                             .Short("sh_required", 1)
                                                             .Num("sh_approvaltype", 1)
                                                             .Num("sh_proceedsstart", 20240401)
                                                             .Num("sh_proceedsend", 20240430)
                                                             .Num("sh_denpend", 90)
                                                             .Num("sh_inputdateflg", 1)
                                                             .Num("sh_startdate", 20240402)
                                                             .Num("sh_inputdispselect", 1)
                                                             .Text("sh_selectuser", "u1")
                                                             .Num("sh_proceedsflg2", 1)
                                                             .Num("sh_proceedsstart2", 20240501)
                                                             .Num("sh_dispmode", 2)
                                                             .Build());
  EXPECT_EQ(text, ArchiveUnion(NDfHead() +
                               "WHERE ( ( NDfhConditionClass IN ( 0, 1 ) ) AND ( NDfhRequestFlg = "
                               "1 ) ) AND ( NDfhCheckDate > 0 ) AND ( NDfhDkbn = 50 ) AND ( "
                               "NDfDkbn = 50 ) AND ( NDfhYmd1 BETWEEN 20240401 AND 20240430 ) AND "
                               "( NDfhDenno <= 90 ) AND ( NDfhInputDate >= 20240402 ) AND ( "
                               "NDfhInputUserID = 'u1' ) AND ( NDfhKijun IN ( 1, 2 ) ) AND ( "
                               "NDfhYmd3 >= 20240501 ) ") +
                      "ORDER BY NDfhInputDate, NDfhOldID, NDfEda ");
}

TEST(SalesApprovalList, KindsByTheGateAndTheWarehouseKind) {
  struct Row {
    const char* name;
    int16_t kind;
    // Part of the statement that must appear in both halves of the union.
    std::string fragment;
  };
  // The first fragment starts at the ON clause, to show that the WHERE follows the join directly.
  // For kind 70 the header and line kinds differ: headers are 70, lines are 71.
  const Row rows[] = {
      {"kind 30 is outside the gate", 30,
       "ON  ( NDfhID = NDfNHedID ) WHERE ( NDfhConditionClass IN ( 0, 1 ) ) AND ( NDfhDkbn = 30 ) "
       "AND ( NDfDkbn = 30 ) "},
      {"kind 70 lists its issuing lines", 70,
       "WHERE ( NDfhConditionClass IN ( 0, 1 ) ) AND ( NDfhDkbn = 70 ) AND ( NDfDkbn = 71 ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The request fields are absent: outside the gate they are not read.
    ConditionRow condition = AllFields();
    // A read of a removed field throws, so this test would fail if one of these kinds looked at a
    // request flag.
    for (const char* f : {"sh_notrequired", "sh_required", "sh_updateafterrequest", "sh_notrequest",
                          "sh_deleteafterrequest"})
      condition.Remove(f);
    const std::string text = qproc::SetNDfGetProcCondition(row.kind, 4, condition.Build());
    // Once for the current tables and once for the Old ones. A count of 1 would mean that a
    // condition reached just one half.
    EXPECT_EQ(Count(text, row.fragment), 2u) << text;
  }
}

TEST(SalesApprovalCheckList, CompletionSlipsAreMethodOnePurchaseSlips) {
  // Kind 95 is not a stored NDfhDkbn: it turns into kind 10 with NDfhHoho = 1. Both conditions are
  // fixed, which is why the call works without the sh_hoho fields. Display mode 3 adds no order,
  // so the text ends with the union.
  ConditionRow condition = AllFields().Num("sh_dispmode", 3);
  for (const char* f : {"sh_hoho0", "sh_hoho1", "sh_hoho2", "sh_notrequired", "sh_required"})
    condition.Remove(f);
  const std::string text = qproc::SetNDfGetProcCondition(95, 6, condition.Build());
  EXPECT_EQ(text,
            ArchiveUnion(kNDfCheckListHead + "WHERE ( NDfhDkbn = 10 ) AND ( NDfhHoho = 1 ) AND ( "
                                             "NDfhConditionClass IN ( 0, 1 ) ) "));
}

TEST(SalesApprovalSelection, StillWithoutArrivalDateEndsBothHalves) {
  // Display mode 9 adds no ORDER BY, so the last condition is followed directly by the end of the
  // union. The same recordset serves both list types.
  const ado::RecordsetPtr condition =
      AllFields().Num("sh_proceedsflg2", 2).Num("sh_dispmode", 9).Build();
  // Has no trailing blank, unlike the other conditions, so "UNION ALL" and the closing bracket
  // follow "IN(5, 6)" directly.
  const std::string ending =
      "AND ( NDfhKijun IN ( 1, 2 ) ) AND ( NDfhYmd3 = 0 ) AND NDfhDenku NOT IN(5, 6)";
  for (const int16_t nType : {4, 6}) {
    SCOPED_TRACE(nType);
    const std::string text = qproc::SetNDfGetProcCondition(50, nType, condition);
    EXPECT_NE(text.find(ending + "UNION ALL "), std::string::npos);
    // The 2 is the length of ") ", the bracket and blank that close the union.
    EXPECT_EQ(text.substr(text.size() - ending.size() - 2), ending + ") ");
  }
}

TEST(SalesApprovalSelection, DisplayOrders) {
  struct Row {
    int16_t nType;
    int32_t mode;
    // Empty when the mode has no order of its own, as for 7 and -1.
    std::string order;
  };
  const Row rows[] = {
      {4, 0, "ORDER BY NDfhYmd1, NDfhInputDate, NDfhOldID, NDfEda "},
      {4, 1, "ORDER BY NDfhDenno, NDfhInputDate, NDfhOldID, NDfEda "},
      {4, 2, "ORDER BY NDfhInputDate, NDfhOldID, NDfEda "},
      {4, 7, ""},
      {6, 0, "ORDER BY chkh_date, chkh_inputdate, chkh_sortid "},
      {6, 1, "ORDER BY chkh_denno, chkh_inputdate, chkh_sortid "},
      {6, 2, "ORDER BY chkh_inputdate, chkh_sortid "},
      {6, -1, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.order);
    const std::string text = qproc::SetNDfGetProcCondition(
        60, row.nType, AllFields().Num("sh_dispmode", row.mode).Build());
    // The bracket in front ties the order to the end of the union. For a mode without an order the
    // tail is just ") ", and the count below confirms that no ORDER BY stands elsewhere.
    const std::string tail = ") " + row.order;
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(Count(text, "ORDER BY"), row.order.empty() ? 0u : 1u);
  }
}

TEST(SalesApprovalSelection, ReadsTheKindsFieldsOnly) {
  // Kind 60: no payment method and no arrival fields are read.
  ConditionRow condition = AllFields();
  // The input date and user fields are removed too. They matter once sh_inputdateflg and
  // sh_inputdispselect are set, as in ConditionsInTheirOrder, but this row sets neither.
  for (const char* f : {"sh_hoho0", "sh_hoho1", "sh_hoho2", "sh_proceedsflg2", "sh_proceedsstart2",
                        "sh_proceedsend2", "sh_startdate", "sh_enddate", "sh_selectuser"})
    condition.Remove(f);
  EXPECT_NO_THROW(qproc::SetNDfGetProcCondition(60, 4, condition.Build()));
  EXPECT_NO_THROW(qproc::SetNDfGetProcCondition(60, 6, condition.Build()));
  // Uses try and catch rather than EXPECT_THROW so that the error code can be checked as well.
  // Without ADD_FAILURE a call that did not throw would pass unnoticed.
  try {
    qproc::SetNDfGetProcCondition(10, 4, condition.Build());
    ADD_FAILURE() << "kind 10 reads its payment methods";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.hr(), com::ADO_E_ITEMNOTFOUND);
  }
}

}  // namespace
