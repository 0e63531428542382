// The order slip queries: open lines of an order date (order nType 1), the list (nType 2) and the
// check list (nType 4).
#include "querygen/reports/SlipRegist/proc/OpenOrderLineQuery.h"
#include "querygen/reports/SlipRegist/proc/OrderListQueries.h"

#include <gtest/gtest.h>

#include <string>

#include "ConditionRow.h"
#include "ProcTexts.h"
#include "platform/com/HResult.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/reports/SlipRegist/proc/SlipProcQueries.h"

namespace {

using namespace qproc_test;

const std::string kLineOrder = "ORDER BY NJuchYmd1, NJuchDenno, NJuchID, NJucdEda ";

TEST(OpenOrderLines, PurchaseOrdersMeetTheirSupplier) {
  const std::string text = qproc::SetNJucGetProcCondition(85, 1,
                                                          AllFields()
                                                              .Num("sh_orderdate", 20240415)
                                                              .Num("sh_hikiateorder", 1)
                                                              .Num("sh_denpstart", 3)
                                                              .Num("sh_denpend", 3)
                                                              .Num("sh_inputdateflg", 1)
                                                              .Num("sh_startdate", 20240410)
                                                              .Num("sh_inputdispselect", 1)
                                                              .Text("sh_selectuser", "u'1")
                                                              .Text("sh_vendorcode9", "S09")
                                                              .Build());
  EXPECT_EQ(text,
            kNJucHead +
                "AND ( NJuchConditionClass = 1 ) AND ( NJuchDkbn = 85 ) AND ( NJuchKamoku = 1 "
                ") AND ( NJucdSumiFlg = 0 ) AND ( NJucdRuikei = 0 )AND ( NJuchYmd1 = "
                "20240415 ) AND ( NJuchDenno = 3 ) AND ( NJuchInputDate >= 20240410 ) AND ( "
                "NJuchInputUserID = 'u''1' ) " +
                InnerJoin("NRmsm", "NRMSM", "NJUCH.NJuchLink1OldID", "20240415") +
                "AND ( NRmsmRcd IN ( 'S09' ) ) " + kLineOrder);
}

TEST(OpenOrderLines, OrderKindFlags) {
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string fragment;  // what follows the kind
  };
  const Row rows[] = {
      {"none", AllFields(), "AND ( NJuchDkbn = 85 ) AND ( NJucdSumiFlg = 0 ) "},
      {"all four",
       AllFields()
           .Num("sh_kobetuorder", 1)
           .Short("sh_hikiateorder", 1)
           .Num("sh_zaikoorder", 1)
           .Num("sh_tehaiorder", 1),
       "AND ( NJuchDkbn = 85 ) AND ( NJuchKamoku IN ( 0, 1, 2, 3 ) ) AND ( NJucdSumiFlg = 0 ) "},
      {"2, -1 and a text do not count",
       AllFields()
           .Num("sh_kobetuorder", 2)
           .Num("sh_hikiateorder", -1)
           .Text("sh_zaikoorder", "1")
           .Num("sh_tehaiorder", 1),
       "AND ( NJuchDkbn = 85 ) AND ( NJuchKamoku = 3 ) AND ( NJucdSumiFlg = 0 ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NE(qproc::SetNJucGetProcCondition(85, 1, row.condition.Build()).find(row.fragment),
              std::string::npos);
  }
}

TEST(OpenOrderLines, OrderDateZeroIsStillMatchedExactly) {
  const std::string text = qproc::SetNJucGetProcCondition(85, 1, AllFields().Build());
  EXPECT_NE(text.find("AND ( NJucdRuikei = 0 )AND ( NJuchYmd1 = 0 ) " +
                      InnerJoin("NRmsm", "NRMSM", "NJUCH.NJuchLink1OldID", "0") + kLineOrder),
            std::string::npos)
      << text;
}

// An order received's party is a customer: it meets the customer master, not a supplier row
// that happens to carry the same old id.
TEST(OpenOrderLines, OrdersReceivedMeetTheirCustomer) {
  const std::string text = qproc::SetNJucGetProcCondition(
      80, 1, AllFields().Num("sh_orderdate", 20240415).Text("sh_vendorcode1", "C01").Build());
  EXPECT_NE(text.find(InnerJoin("NTmsm", "NTMSM", "NJUCH.NJuchLink1OldID", "20240415") +
                      "AND ( NTmsmTcd IN ( 'C01' ) ) " + kLineOrder),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("NRmsm"), std::string::npos);
  EXPECT_NE(
      qproc::SetNJucGetProcCondition(86, 1, AllFields().Build()).find("INNER JOIN NRmsm NRMSM"),
      std::string::npos);
}

TEST(OpenOrderLines, FlagsLeaveTheirFieldsUnread) {
  ConditionRow condition = AllFields();
  condition.Remove("sh_startdate").Remove("sh_enddate").Remove("sh_selectuser");
  EXPECT_NO_THROW(qproc::SetNJucGetProcCondition(85, 1, condition.Build()));
  condition.Remove("sh_vendorcode12");
  EXPECT_THROW(qproc::SetNJucGetProcCondition(85, 1, condition.Build()), com::ComError);
}

TEST(OrderList, AllConditionsEmpty) {
  EXPECT_EQ(qproc::SetNJucGetProcCondition(80, 2, AllFields().Build()),
            kNJucHead + "AND ( NJuchDkbn = 80 ) " +
                "ORDER BY NJuchYmd1, NJuchInputDate, NJuchID, NJucdEda ");
}

TEST(OrderList, EveryCondition) {
  const std::string text = qproc::SetNJucGetProcCondition(85, 2,
                                                          AllFields()
                                                              .Num("sh_zaikoorder", 1)
                                                              .Num("sh_approvaltype", 1)
                                                              .Num("sh_proceedsend", 20240430)
                                                              .Num("sh_denpstart", 9)
                                                              .Num("sh_denpend", 2)
                                                              .Num("sh_inputdateflg", 1)
                                                              .Num("sh_enddate", 20240420)
                                                              .Num("sh_inputdispselect", 1)
                                                              .Text("sh_selectuser", "u")
                                                              .Num("sh_dispmode", 1)
                                                              .Build());
  EXPECT_EQ(text, kNJucHead +
                      "AND ( NJuchDkbn = 85 ) AND ( NJuchKamoku = 2 ) AND ( NJuchCheckDate > 0 ) "
                      "AND ( NJuchYmd1 <= 20240430 ) AND ( NJuchDenno BETWEEN 9 AND 2 ) AND ( "
                      "NJuchInputDate <= 20240420 ) AND ( NJuchInputUserID = 'u' ) ORDER BY "
                      "NJuchDenno, NJuchInputDate, NJuchID, NJucdEda ");
}

TEST(OrderList, OrderKindsOnlyForPurchaseOrders) {
  ConditionRow condition = AllFields().Num("sh_kobetuorder", 1);
  condition.Remove("sh_tehaiorder");
  EXPECT_EQ(qproc::SetNJucGetProcCondition(80, 2, condition.Build()).find("NJuchKamoku"),
            std::string::npos);
  EXPECT_THROW(qproc::SetNJucGetProcCondition(85, 2, condition.Build()), com::ComError);
}

TEST(OrderCheckList, TheKindOpensTheWhere) {
  EXPECT_EQ(qproc::SetNJucGetProcCondition(86, 4,
                                           AllFields()
                                               .Num("sh_approvaltype", 2)
                                               .Num("sh_proceedsstart", 20240401)
                                               .Num("sh_dispmode", 2)
                                               .Build()),
            kNJucCheckListHead +
                "WHERE ( NJuchDkbn = 86 ) AND ( NJuchCheckDate = 0 ) AND ( NJuchYmd1 >= 20240401 ) "
                "ORDER BY chkh_inputdate, chkh_sortid ");
}

TEST(OrderLists, DisplayOrders) {
  struct Row {
    int16_t nType;
    int32_t mode;
    std::string order;
  };
  const Row rows[] = {
      {2, 0, "ORDER BY NJuchYmd1, NJuchInputDate, NJuchID, NJucdEda "},
      {2, 1, "ORDER BY NJuchDenno, NJuchInputDate, NJuchID, NJucdEda "},
      {2, 2, "ORDER BY NJuchInputDate, NJuchID, NJucdEda "},
      {2, 3, ""},
      {4, 0, "ORDER BY chkh_date, chkh_inputdate, chkh_sortid "},
      {4, 1, "ORDER BY chkh_denno, chkh_inputdate, chkh_sortid "},
      {4, 2, "ORDER BY chkh_inputdate, chkh_sortid "},
      {4, 3, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.nType) + "/" + std::to_string(row.mode));
    const std::string text = qproc::SetNJucGetProcCondition(
        80, row.nType, AllFields().Num("sh_dispmode", row.mode).Build());
    const std::string tail = "( NJuchDkbn = 80 ) " + row.order;
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(Count(text, "ORDER BY"), row.order.empty() ? 0u : 1u);
  }
}

}  // namespace
