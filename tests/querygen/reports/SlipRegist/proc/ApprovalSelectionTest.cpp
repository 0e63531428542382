// Approval selections of estimates, shipments, arrangement purchase orders and completion slips.
#include "querygen/reports/SlipRegist/proc/ApprovalSelection.h"

#include <gtest/gtest.h>

#include <string>

#include "ConditionRow.h"
#include "ProcTexts.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/reports/SlipRegist/proc/CompletionApprovalList.h"
#include "querygen/reports/SlipRegist/proc/SlipProcQueries.h"

namespace {

using namespace qproc_test;

// With no condition set, the kind is the sole filter and the rows come in the order that
// sh_dispmode 0 gives. The head is spelled out here instead of using kNMitHead, so this test also
// fails if the joined text itself changes.
TEST(EstimateApprovalList, KindOneWithNothingSet) {
  EXPECT_EQ(qproc::SetNMitGetProcCondition(1, 2, AllFields().Build()),
            "SELECT NMITH.*, NMITD.* FROM NMith NMITH INNER JOIN NMitd NMITD ON  ( NMithID = "
            "NMitdNMithID ) WHERE ( NMithDkbn = 1 ) ORDER BY NMithYmd1, NMithInputDate, NMithID, "
            "NMitdEda ");
}

// The shipment head ends inside the ON clause of its join, so the first condition continues it
// with AND. Approval type 1 becomes NSykhCheckDate > 0, while type 2 in the next test becomes = 0.
// The comparison is exact down to letter case, including NSYkhID in the date order.
TEST(ShipmentApprovalList, ContinuesTheJoinWithoutWhere) {
  const std::string text =
      qproc::SetNSykGetProcCondition(1, 4, AllFields().Num("sh_approvaltype", 1).Build());
  EXPECT_EQ(text, kNSykHead + "AND ( NSykhDkbn = 1 ) AND ( NSykhCheckDate > 0 ) " +
                      "ORDER BY NSykhYmd1, NSykhInputDate, NSYkhID, NSykdEda ");
  // The equality above already pins the text; this states the rule on its own, so a failure shows
  // directly that a WHERE has slipped in.
  EXPECT_FALSE(qgen::HasKeyword(text, "WHERE"));
}

// One condition row drives five statements, so differences between them come from the method and
// nType alone. Equal number bounds 5 and 5 collapse to = 5, an input date with an upper bound only
// becomes <= 20240410, and the quote in u'2 is doubled. The arrangement list writes neither a kind
// nor a check date condition.
TEST(ApprovalLists, EveryConditionInOrder) {
  const ado::RecordsetPtr condition = AllFields()
                                          .Num("sh_approvaltype", 2)
                                          .Num("sh_proceedsstart", 20240401)
                                          .Num("sh_proceedsend", 20240430)
                                          .Num("sh_denpstart", 5)
                                          .Num("sh_denpend", 5)
                                          .Num("sh_inputdateflg", 1)
                                          .Num("sh_enddate", 20240410)
                                          .Num("sh_inputdispselect", 1)
                                          .Text("sh_selectuser", "u'2")
                                          .Num("sh_dispmode", 1)
                                          .Build();
  // The text is generated while the table is being built. An exception from one method therefore
  // ends the test before a row is compared and without a row name in the trace.
  struct Row {
    const char* name;
    std::string text;
    std::string expected;
  };
  // The check lists (nType 4 for estimates, 6 for shipments) keep the conditions of the plain
  // lists but change the head and sort by chkh_ columns. For shipments the opening word changes
  // too: the plain list continues with AND, the check list opens a WHERE.
  const Row rows[] = {
      {"estimate list", qproc::SetNMitGetProcCondition(3, 2, condition),
       kNMitHead +
           "WHERE ( NMithDkbn = 3 ) AND ( NMithCheckDate = 0 ) AND ( NMithYmd1 BETWEEN 20240401 "
           "AND 20240430 ) AND ( NMithDenno = 5 ) AND ( NMithInputDate <= 20240410 ) AND ( "
           "NMithInputUserID = 'u''2' ) ORDER BY NMithDenno, NMithInputDate, NMithID, NMitdEda "},
      {"shipment list", qproc::SetNSykGetProcCondition(3, 4, condition),
       kNSykHead +
           "AND ( NSykhDkbn = 3 ) AND ( NSykhCheckDate = 0 ) AND ( NSykhYmd1 BETWEEN 20240401 AND "
           "20240430 ) AND ( NSykhDenno = 5 ) AND ( NSykhInputDate <= 20240410 ) AND ( "
           "NSykhInputUserID = 'u''2' ) ORDER BY NSykhDenno, NSykhInputDate, NSykhID, NSykdEda "},
      {"estimate check list", qproc::SetNMitGetProcCondition(3, 4, condition),
       kNMitCheckListHead +
           "WHERE ( NMithDkbn = 3 ) AND ( NMithCheckDate = 0 ) AND ( NMithYmd1 BETWEEN 20240401 "
           "AND 20240430 ) AND ( NMithDenno = 5 ) AND ( NMithInputDate <= 20240410 ) AND ( "
           "NMithInputUserID = 'u''2' ) ORDER BY chkh_denno, chkh_inputdate, chkh_sortid "},
      {"shipment check list", qproc::SetNSykGetProcCondition(3, 6, condition),
       kNSykCheckListHead +
           "WHERE ( NSykhDkbn = 3 ) AND ( NSykhCheckDate = 0 ) AND ( NSykhYmd1 BETWEEN 20240401 "
           "AND 20240430 ) AND ( NSykhDenno = 5 ) AND ( NSykhInputDate <= 20240410 ) AND ( "
           "NSykhInputUserID = 'u''2' ) ORDER BY chkh_denno, chkh_inputdate, chkh_sortid "},
      {"arrangement list", qproc::SetNJucGetProcCondition(86, 2, condition),
       kHanTehaiHead +
           "WHERE ( HanTehaiYmd1 BETWEEN 20240401 AND 20240430 ) AND ( HanTehaiDenno = 5 ) AND ( "
           "HanTehaiInputDate <= 20240410 ) AND ( HanTehaiInputUserID = 'u''2' ) ORDER BY "
           "HanTehaiDenno, HanTehaiInputDate, HanTehaiID, NJuchID "},
  };
  for (const Row& row : rows) {
    // The trace adds the row's name to a failure, and EXPECT_EQ does not stop the loop, so one run
    // reports all differing rows.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.text, row.expected);
  }
}

// Checks the tail of each list for sh_dispmode 0 to 3. Only the end of the text and the number of
// ORDER BY clauses are tested; heads and conditions are left to the other tests.
TEST(ApprovalLists, DisplayOrders) {
  struct Row {
    const char* name;
    // The selection methods share this signature, which lets one table call them through a plain
    // function pointer.
    std::string (*method)(int16_t, int16_t, const ado::RecordsetPtr&);
    int16_t kind;
    int16_t nType;
    // Indexed directly by sh_dispmode: 0 sorts by slip date, 1 by slip number, 2 by input date. A
    // reordered entry would be compared with the wrong mode.
    std::array<std::string, 3> orders;
  };
  const std::array<std::string, 3> checkList{"ORDER BY chkh_date, chkh_inputdate, chkh_sortid ",
                                             "ORDER BY chkh_denno, chkh_inputdate, chkh_sortid ",
                                             "ORDER BY chkh_inputdate, chkh_sortid "};
  const Row rows[] = {
      {"estimate list",
       qproc::SetNMitGetProcCondition,
       1,
       2,
       {"ORDER BY NMithYmd1, NMithInputDate, NMithID, NMitdEda ",
        "ORDER BY NMithDenno, NMithInputDate, NMithID, NMitdEda ",
        "ORDER BY NMithInputDate, NMithID, NMitdEda "}},
      {"shipment list",
       qproc::SetNSykGetProcCondition,
       1,
       4,
       {"ORDER BY NSykhYmd1, NSykhInputDate, NSYkhID, NSykdEda ",
        "ORDER BY NSykhDenno, NSykhInputDate, NSykhID, NSykdEda ",
        "ORDER BY NSykhInputDate, NSykhID, NSykdEda "}},
      {"estimate check list", qproc::SetNMitGetProcCondition, 1, 4, checkList},
      {"shipment check list", qproc::SetNSykGetProcCondition, 1, 6, checkList},
      {"arrangement list",
       qproc::SetNJucGetProcCondition,
       86,
       2,
       {"ORDER BY HanTehaiYmd1, HanTehaiInputDate, HanTehaiID, NJuchID ",
        "ORDER BY HanTehaiDenno, HanTehaiInputDate, HanTehaiID, NJuchID ",
        "ORDER BY HanTehaiInputDate, HanTehaiID, NJuchID "}},
      {"completion list",
       qproc::SetNDfGetProcCondition,
       95,
       4,
       {"ORDER BY h_NDfhYmd1, h_NDfhInputDate, h_NDfhID, d_NDfhOldID ",
        "ORDER BY h_NDfhDenno, h_NDfhInputDate, h_NDfhOldID, d_NDfhOldID ",
        "ORDER BY h_NDfhInputDate, h_NDfhOldID, d_NDfhOldID "}},
  };
  for (const Row& row : rows) {
    // Mode 3 lies just past the last known order and must give a statement without a sort, not
    // fall back to one of the three.
    for (int32_t mode = 0; mode < 4; ++mode) {
      SCOPED_TRACE(std::string(row.name) + " mode " + std::to_string(mode));
      const std::string text =
          row.method(row.kind, row.nType, AllFields().Num("sh_dispmode", mode).Build());
      // The test on mode comes first because orders has three entries, and index 3 would read past
      // its end.
      const std::string order = mode < 3 ? row.orders[mode] : std::string();
      // For mode 3 the expected order is empty, so this compares two empty strings and passes; the
      // count below does the real check. For the other modes a text shorter than the order would
      // wrap the unsigned subtraction and make substr throw.
      EXPECT_EQ(text.substr(text.size() - order.size()), order);
      // A single clause matters most for the completion list, where a sort written into each UNION
      // member would still leave the right tail.
      EXPECT_EQ(Count(text, "ORDER BY"), mode < 3 ? 1u : 0u);
    }
  }
}

// In this list the slip date range decides how the conditions start. Without it a number range
// continues the last join with AND; with it, as in the last check, a WHERE opens.
TEST(ArrangementApprovalList, NumberRangeAloneContinuesTheLastJoin) {
  const std::string text = qproc::SetNJucGetProcCondition(
      86, 2, AllFields().Num("sh_denpstart", 5).Num("sh_denpend", 9).Build());
  EXPECT_EQ(text, kHanTehaiHead + "AND ( HanTehaiDenno BETWEEN 5 AND 9 ) " +
                      "ORDER BY HanTehaiYmd1, HanTehaiInputDate, HanTehaiID, NJuchID ");
  // The kind 86 picks the statement but is not written into it. The search covers the whole text,
  // so the bounds used here must not contain the digits 86 either.
  EXPECT_EQ(text.find("86"), std::string::npos);
  EXPECT_NE(
      qproc::SetNJucGetProcCondition(86, 2, AllFields().Num("sh_proceedsstart", 20240401).Build())
          .find("NJucdNHedID WHERE ( HanTehaiYmd1 >= 20240401 ) ORDER BY"),
      std::string::npos);
}

// A field absent from the row makes reading it fail, so a call that succeeds shows the field was
// not read. The estimate call on the same row is the counter-check: it needs at least one of the
// two removed fields and throws.
TEST(ArrangementApprovalList, ReadsNoKindAndNoApprovalField) {
  ConditionRow condition = AllFields();
  condition.Remove("sh_approvaltype").Remove("sh_njuchid");
  EXPECT_NO_THROW(qproc::SetNJucGetProcCondition(86, 2, condition.Build()));
  EXPECT_THROW(qproc::SetNMitGetProcCondition(1, 2, condition.Build()), com::ComError);
}

// Builds the expected union from one member text by filling in four table names. The first two
// members take both pairs from the same side, current or archived; the last two cross them. Plain
// UNION also drops duplicate rows, which UNION ALL would keep.
std::string Completion(const std::string& member) {
  return Fill(member, {"NDfh", "NDf", "NDfh", "NDf"}) + "UNION " +
         Fill(member, {"OldNDfh", "OldNDf", "OldNDfh", "OldNDf"}) + "UNION " +
         Fill(member, {"NDfh", "NDf", "OldNDfh", "OldNDf"}) + "UNION " +
         Fill(member, {"OldNDfh", "OldNDf", "NDfh", "NDf"});
}

// sh_dispmode 5 is outside the known orders, so no ORDER BY follows and the whole text equals the
// four members. The conditions are part of the member text and so are expected in all four.
TEST(CompletionApprovalList, FourMembersOverCurrentAndArchivedSlips) {
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string where;
  };
  // The request switches pick values of NDfhRequestFlg: required 1, deleted after request 3, not
  // requested 4. The first and last also limit NDfhConditionClass to 0 or 1. Two switches are
  // joined by OR inside an outer pair of parentheses; without it, a following AND would bind to
  // the last alternative only.
  const Row rows[] = {
      {"no condition at all", AllFields().Num("sh_dispmode", 5), ""},
      {"only deleted after request",
       AllFields().Short("sh_deleteafterrequest", 1).Num("sh_dispmode", 5),
       "WHERE ( HEADH.NDfhRequestFlg = 3 ) "},
      {"required and deleted after request",
       AllFields().Short("sh_required", 1).Short("sh_deleteafterrequest", 1).Num("sh_dispmode", 5),
       "WHERE ( ( ( HEADH.NDfhConditionClass IN ( 0, 1 ) ) AND ( HEADH.NDfhRequestFlg = 1 ) ) OR "
       "( HEADH.NDfhRequestFlg = 3 ) ) "},
      {"a slip date range opens the WHERE",
       AllFields()
           .Num("sh_proceedsstart", 20240401)
           .Num("sh_proceedsend", 20240430)
           .Num("sh_dispmode", 5),
       "WHERE ( HEADH.NDfhYmd1 BETWEEN 20240401 AND 20240430 ) "},
      {"every condition",
       AllFields()
           .Short("sh_notrequest", 1)
           .Num("sh_proceedsend", 20240430)
           .Num("sh_denpstart", 3)
           .Num("sh_inputdateflg", 1)
           .Num("sh_startdate", 20240101)
           .Num("sh_enddate", 20240102)
           .Num("sh_inputdispselect", 1)
           .Text("sh_selectuser", "clerk")
           .Num("sh_dispmode", 5),
       "WHERE ( ( HEADH.NDfhConditionClass IN ( 0, 1 ) ) AND ( HEADH.NDfhRequestFlg = 4 ) ) AND ( "
       "HEADH.NDfhYmd1 <= 20240430 ) AND ( HEADH.NDfhDenno >= 3 ) AND ( HEADH.NDfhInputDate "
       "BETWEEN 20240101 AND 20240102 ) AND ( HEADH.NDfhInputUserID = 'clerk' ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(qproc::SetNDfGetProcCondition(95, 4, row.condition.Build()),
              Completion(kCompletionHead + row.where));
  }
}

// The user id holds a quote and a %s. The quote must be doubled, and the %s must survive as text
// although table names are filled into the same statement.
TEST(CompletionApprovalList, AUserIdStaysOneLiteralInEveryMember) {
  const std::string text = qproc::SetNDfGetProcCondition(95, 4,
                                                         AllFields()
                                                             .Num("sh_inputdispselect", 1)
                                                             .Text("sh_selectuser", "O'Neil 100%s")
                                                             .Num("sh_dispmode", 0)
                                                             .Build());
  EXPECT_EQ(Count(text, "WHERE ( HEADH.NDfhInputUserID = 'O''Neil 100%s' ) "), 4u);
  EXPECT_EQ(Count(text, "UNION "), 3u);
  // The count of "UNION " above would also match UNION ALL, so this check is what proves the three
  // unions are the plain kind.
  EXPECT_EQ(Count(text, "UNION ALL"), 0u);
  const std::string order = "ORDER BY h_NDfhYmd1, h_NDfhInputDate, h_NDfhID, d_NDfhOldID ";
  EXPECT_EQ(text.substr(text.size() - order.size()), order);
}

// The removals add up on one row. The first call succeeds without the approval and sh_hoho fields;
// after sh_notrequest is removed as well, the same call must throw, which shows that this request
// field is read.
TEST(CompletionApprovalList, ReadsTheRequestFieldsButNoKindOrApproval) {
  ConditionRow condition = AllFields();
  condition.Remove("sh_approvaltype").Remove("sh_hoho0").Remove("sh_hoho1");
  EXPECT_NO_THROW(qproc::SetNDfGetProcCondition(95, 4, condition.Build()));
  condition.Remove("sh_notrequest");
  EXPECT_THROW(qproc::SetNDfGetProcCondition(95, 4, condition.Build()), com::ComError);
}

}  // namespace
