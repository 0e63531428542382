// One slip's check-list header and the deletion tables.
#include <string>

#include "platform/com/ErrorInfo.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/SlipRegist/SlipRegistFixture.h"

namespace qreports_test {
namespace {

using qgen_test::Fill;

using CheckListQueries = SlipRegistTest;

// The flag test stands in the ON clause, not in WHERE, so an order without a flagged line still
// gives a row, with chkh_fusenflg 0. DISTINCT folds the copies the join makes: an order with three
// lines, two of them flagged, joins twice but comes out once. The order counts as closed as soon
// as NJuchCloseDate is not 0.
constexpr char kOrderHeader[] =
    "SELECT DISTINCT NJuchID as chkh_id, NJuchYmd1 as chkh_date, NJuchDenno as chkh_denno, "
    "NJuchCheckDate as chkh_approvedate, NJuchCheckUserID as chkh_approveuserid, NJuchInputDate "
    "as chkh_inputdate, NJuchInputUserID as chkh_inputuserid, NJuchUpdateTime as "
    "chkh_updatetime, ISNULL(NJucdFusenFlag, 0) as chkh_fusenflg, NJuchID as chkh_sortid, CASE "
    "WHEN NJuchCloseDate != 0 THEN 1 ELSE 0 END as chkh_closeflg, NJuchCloseUserID as "
    "chkh_closeuserid FROM NJuch LEFT OUTER JOIN NJucd ON NJuchID = NJucdNHedID AND "
    "NJucdFusenFlag = 1 ";
// Same twelve columns as for orders, but closing is read from NSykhDenpEndDateFlg, which must be
// at least 19890101: 0 gives 0 and 20240401 gives 1.
constexpr char kShipmentHeader[] =
    "SELECT DISTINCT NSykhID as chkh_id, NSykhYmd1 as chkh_date, NSykhDenno as chkh_denno, "
    "NSykhCheckDate as chkh_approvedate, NSykhCheckUserID as chkh_approveuserid, NSykhInputDate "
    "as chkh_inputdate, NSykhInputUserID as chkh_inputuserid, NSykhUpdateTime as "
    "chkh_updatetime, ISNULL(NSykdFusenFlag, 0) as chkh_fusenflg, NSykhID as chkh_sortid, CASE "
    "WHEN NSykhDenpEndDateFlg >= 19890101 THEN 1 ELSE 0 END as chkh_closeflg, NSykhCloseUserID "
    "as chkh_closeuserid FROM NSykh LEFT OUTER JOIN NSykd ON NSykhID = NSykdNHedID AND "
    "NSykdFusenFlag = 1 ";
// Estimates have ten columns, without chkh_closeflg and chkh_closeuserid, and their lines are
// joined on NMitdNMithID.
constexpr char kEstimateHeader[] =
    "SELECT DISTINCT NMithID as chkh_id, NMithYmd1 as chkh_date, NMithDenno as chkh_denno, "
    "NMithCheckDate as chkh_approvedate, NMithCheckUserID as chkh_approveuserid, NMithInputDate "
    "as chkh_inputdate, NMithInputUserID as chkh_inputuserid, NMithUpdateTime as "
    "chkh_updatetime, ISNULL(NMitdFusenFlag, 0) as chkh_fusenflg, NMithID as chkh_sortid FROM "
    "NMith LEFT OUTER JOIN NMitd ON NMithID = NMitdNMithID AND NMitdFusenFlag = 1 ";
// The two gaps take the header and line tables, which are then aliased to NDfh and NDf, so the
// same column names work for the current and the Old tables. chkh_tyakuni is other than 0 only for
// kind 50 with NDfhKijun 1 or 2 and a class other than 5 and 6. It is then NDfhYmd3, or 1 if that
// is 0: class 3 with date 0 gives 1, with 20240415 it gives 20240415. The sort id is NDfhOldID
// here, not the slip's own id.
constexpr char kSalesHeader[] =
    "SELECT DISTINCT NDfhID as chkh_id, NDfhYmd1 as chkh_date, NDfhDenno as chkh_denno, "
    "NDfhCheckDate as chkh_approvedate, NDfhCheckUserID as chkh_approveuserid, NDfhInputDate as "
    "chkh_inputdate, NDfhInputUserID as chkh_inputuserid, NDfhUpdateTime as chkh_updatetime, "
    "ISNULL(NDfFusenFlag, 0) as chkh_fusenflg, CASE NDfhDkbn WHEN 50 THEN ( CASE NDfhKijun WHEN 0 "
    "THEN 0 WHEN 1 THEN CASE NDfhDenku WHEN 5 THEN 0 WHEN 6 THEN 0 ELSE CASE NDfhYmd3 WHEN 0 THEN "
    "1 ELSE NDfhYmd3 END END WHEN 2 THEN CASE NDfhDenku WHEN 5 THEN 0 WHEN 6 THEN 0 ELSE CASE "
    "NDfhYmd3 WHEN 0 THEN 1 ELSE NDfhYmd3 END END ELSE 0 END ) ELSE 0 END AS chkh_tyakuni, "
    "NDfhOldID as chkh_sortid FROM %s NDfh LEFT OUTER JOIN %s NDf ON NDfhID = NDfNHedID AND "
    "NDfFusenFlag = 1 ";

TEST_F(CheckListQueries, OneHeaderOfAnOrderShipmentOrEstimate) {
  ASSERT_EQ(slip()->SetNJucOneCheckListHeader(80, 5), com::S_OK);
  EXPECT_EQ(Text(), std::string(kOrderHeader) + "WHERE ( NJuchDkbn = 80 ) AND ( NJuchID = 5 ) ");
  // The negative id shows that ids are written as given.
  ASSERT_EQ(slip()->SetNSykOneCheckListHeader(25, -9), com::S_OK);
  EXPECT_EQ(Text(),
            std::string(kShipmentHeader) + "WHERE ( NSykhDkbn = 25 ) AND ( NSykhID = -9 ) ");
  ASSERT_EQ(slip()->SetNMitOneCheckListHeader(1, 3), com::S_OK);
  EXPECT_EQ(Text(), std::string(kEstimateHeader) + "WHERE ( NMithDkbn = 1 ) AND ( NMithID = 3 ) ");
}

TEST_F(CheckListQueries, OneSalesHeaderReadsCurrentAndArchivedSlips) {
  struct Row {
    const char* name;
    int16_t kind;
    int32_t id;
    const char* conditions;
  };
  // Kind 95 is not a stored value: it is turned into kind 10 with NDfhHoho 1. Kinds 10 and 50 ask
  // for NDfhHoho 0, so a slip found under 95 is not found under 10.
  const Row rows[] = {
      {"kind 95 is a completion slip", 95, 7,
       "WHERE ( NDfhDkbn = 10 ) AND ( NDfhHoho = 1 ) AND ( NDfhID = 7 ) "},
      {"kind 10 is itself with NDfhHoho 0", 10, 7,
       "WHERE ( NDfhDkbn = 10 ) AND ( NDfhHoho = 0 ) AND ( NDfhID = 7 ) "},
      {"kind 50", 50, 123, "WHERE ( NDfhDkbn = 50 ) AND ( NDfhHoho = 0 ) AND ( NDfhID = 123 ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(slip()->SetNDfOneCheckListHeader(row.kind, row.id), com::S_OK);
    // Both halves carry the same conditions and differ only in their tables. UNION ALL removes no
    // duplicates, so DISTINCT works within each half and a slip present in both tables would give
    // two rows.
    EXPECT_EQ(Text(), "( " + Fill(kSalesHeader, {"NDfh", "NDf"}) + row.conditions + "UNION ALL " +
                          Fill(kSalesHeader, {"OldNDfh", "OldNDf"}) + row.conditions + ") ");
  }
}

// The range condition of a row on the column; an open range has none.
std::string NumberCondition(const char* format, const char* column) {
  // The column name fills the gap, so "AND ( %s >= 100 ) " on NJuchDenno gives "AND ( NJuchDenno
  // >= 100 ) ". The formats end in a space because ORDER BY follows directly.
  return *format == '\0' ? std::string() : Fill(format, {column});
}

TEST_F(CheckListQueries, DeletionTablesTakeTheCutOffAndTheNumberRange) {
  struct Range {
    const char* name;
    int32_t from;
    int32_t to;
    const char* condition;
  };
  // A bound of 0 means that side is open. Reversed bounds are not swapped, and in SQL BETWEEN 300
  // AND 100 matches no row.
  const Range ranges[] = {
      {"open range", 0, 0, ""},
      {"from only", 100, 0, "AND ( %s >= 100 ) "},
      {"to only", 0, 200, "AND ( %s <= 200 ) "},
      {"one number", 100, 100, "AND ( %s = 100 ) "},
      {"between", 100, 200, "AND ( %s BETWEEN 100 AND 200 ) "},
      {"reversed, kept as given", 300, 100, "AND ( %s BETWEEN 300 AND 100 ) "},
  };
  for (const Range& range : ranges) {
    SCOPED_TRACE(range.name);
    // The three methods share the range fields but each has its own name for the cut-off date, so
    // that name is the parameter. The lambda holds range by reference and is used only within this
    // pass.
    const auto condition = [&](const char* cutOffField) {
      return ConditionRow()
          .Long(cutOffField, 20231231)
          .Long("sh_denpstart", range.from)
          .Long("sh_denpend", range.to)
          .Build();
    };
    const ado::RecordsetPtr orders = condition("sh_orderbefore");
    // The cut-off day itself belongs to the list, as the comparison is <=.
    ASSERT_EQ(slip()->SetNJucDeletionTableCondition(orders.get(), 80), com::S_OK);
    EXPECT_EQ(Text(),
              "SELECT NJuchID, NJuchKamoku, NJuchNMithID, NJuchLink1OldID, NJuchCloseDate FROM "
              "NJuch WHERE ( NJuchDkbn = 80 ) AND ( NJuchYmd1 <= 20231231 ) " +
                  NumberCondition(range.condition, "NJuchDenno") + "ORDER BY NJuchID ");
    const ado::RecordsetPtr estimates = condition("sh_estimatebefore");
    ASSERT_EQ(slip()->SetNMitDeletionTableCondition(estimates.get(), 1), com::S_OK);
    EXPECT_EQ(Text(),
              "SELECT NMithID FROM NMith WHERE ( NMithDkbn = 1 ) AND ( NMithYmd1 <= 20231231 ) " +
                  NumberCondition(range.condition, "NMithDenno") + "ORDER BY NMithID ");
    const ado::RecordsetPtr shipments = condition("sh_shipmentbefore");
    // Kind 20 is used because these rows have no sh_closeddenp, which kind 25 would demand.
    ASSERT_EQ(slip()->SetNSykDeletionTableCondition(shipments.get(), 20), com::S_OK);
    EXPECT_EQ(Text(),
              "SELECT NSykhID, NSykhNMithID, NSykhDenpEndDateFlg, NSykhNJuchID, NSykhCloseUserID "
              "FROM NSykh WHERE ( NSykhDkbn = 20 ) AND ( NSykhYmd1 <= 20231231 ) " +
                  NumberCondition(range.condition, "NSykhDenno") + "ORDER BY NSykhID ");
  }

  // A cut-off date held as a text counts as 0: the list is empty.
  const ado::RecordsetPtr textDate = ConditionRow()
                                         .Text("sh_orderbefore", "20231231")
                                         .Long("sh_denpstart", 0)
                                         .Long("sh_denpend", 0)
                                         .Build();
  ASSERT_EQ(slip()->SetNJucDeletionTableCondition(textDate.get(), 80), com::S_OK);
  // ORDER BY straight after the date condition also shows that the open range adds nothing.
  EXPECT_NE(Text().find("( NJuchYmd1 <= 0 ) ORDER BY"), std::string::npos);
}

TEST_F(CheckListQueries, ShipmentKind25CanKeepOnlyUnfinishedSlips) {
  const std::string head =
      "SELECT NSykhID, NSykhNMithID, NSykhDenpEndDateFlg, NSykhNJuchID, NSykhCloseUserID FROM "
      "NSykh WHERE ( NSykhDkbn = 25 ) AND ( NSykhYmd1 <= 20231231 ) ";
  struct Row {
    const char* name;
    ConditionRow switches;
    std::string text;
  };
  // The extra condition appears only if both switches are 0; either one set to 1 lifts it. In the
  // second row sh_shipmentdenp is absent, so the call succeeds only because the method stops
  // reading at the first switch.
  const Row rows[] = {
      {"both switches 0", ConditionRow().Short("sh_closeddenp", 0).Short("sh_shipmentdenp", 0),
       head + "AND ( NSykhDenpEndDateFlg = '0' ) ORDER BY NSykhID "},
      {"closed slips wanted: the second switch is not read",
       ConditionRow().Short("sh_closeddenp", 1), head + "ORDER BY NSykhID "},
      {"shipped slips wanted", ConditionRow().Short("sh_closeddenp", 0).Short("sh_shipmentdenp", 1),
       head + "ORDER BY NSykhID "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The common fields are added to a copy, which leaves the const table row as it was.
    ConditionRow condition = row.switches;
    const ado::RecordsetPtr rs = condition.Long("sh_shipmentbefore", 20231231)
                                     .Long("sh_denpstart", 0)
                                     .Long("sh_denpend", 0)
                                     .Build();
    ASSERT_EQ(slip()->SetNSykDeletionTableCondition(rs.get(), 25), com::S_OK);
    EXPECT_EQ(Text(), row.text);
  }
}

TEST_F(CheckListQueries, DeletionTablesFailAtTheirFirstMissingField) {
  struct Row {
    const char* missing;
    int16_t kind;
    ConditionRow condition;
  };
  // The first three rows lack the switches as well, yet the error must name the date or the bound,
  // so those are read before the switches. The fourth row lacks both switches and must name
  // sh_closeddenp, the first one read. In the last row sh_closeddenp has to be 0, otherwise the
  // missing sh_shipmentdenp would never be asked for.
  const Row rows[] = {
      {"sh_shipmentbefore", 25, ConditionRow().Long("sh_denpstart", 0).Long("sh_denpend", 0)},
      {"sh_denpend", 25, ConditionRow().Long("sh_shipmentbefore", 1).Long("sh_denpstart", 0)},
      {"sh_denpstart", 25, ConditionRow().Long("sh_shipmentbefore", 1).Long("sh_denpend", 0)},
      {"sh_closeddenp", 25,
       ConditionRow().Long("sh_shipmentbefore", 1).Long("sh_denpstart", 0).Long("sh_denpend", 0)},
      {"sh_shipmentdenp", 25,
       ConditionRow()
           .Long("sh_shipmentbefore", 1)
           .Long("sh_denpstart", 0)
           .Long("sh_denpend", 0)
           .Short("sh_closeddenp", 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.missing);
    // A new marker for each row keeps the check on the stored text independent of the row before.
    const std::string marker = StoreMarker();
    const ado::RecordsetPtr rs = row.condition.Build();
    EXPECT_EQ(slip()->SetNSykDeletionTableCondition(rs.get(), row.kind), com::ADO_E_ITEMNOTFOUND);
    // The return code is the same for every row, so only the description tells which field stopped
    // the call.
    EXPECT_NE(com::GetErrorInfo()->description.find(row.missing), std::string::npos);
    EXPECT_EQ(Text(), marker);
  }
  // Kind 20 never reads the switches.
  const ado::RecordsetPtr noSwitches = ConditionRow()
                                           .Long("sh_shipmentbefore", 1)
                                           .Long("sh_denpstart", 0)
                                           .Long("sh_denpend", 0)
                                           .Build();
  EXPECT_EQ(slip()->SetNSykDeletionTableCondition(noSwitches.get(), 20), com::S_OK);
}

}  // namespace
}  // namespace qreports_test
