// Estimate lines by customer (estimate nType 1) and shipment lines by customer (shipment nType 1).
#include "querygen/reports/SlipRegist/proc/CustomerLineQueries.h"

#include <gtest/gtest.h>

#include <string>

#include "ConditionRow.h"
#include "ProcTexts.h"
#include "platform/com/HResult.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/reports/SlipRegist/proc/SlipProcQueries.h"

namespace {

using namespace qproc_test;

// Pins the SQL text that the estimate and shipment methods write for nType 1. Each test starts
// from AllFields, overrides a few fields and compares the result as a whole, by its tail, by a
// fragment or by its shape. Expected texts are put together from the shared statement heads,
// InnerJoin and the two sort clauses below. Comparison is exact to the blank, so the trailing
// blank of each piece belongs to the contract.
const std::string kNMitOrder = "ORDER BY NMithYmd1, NMithDenno, NMithID, NMitdEda ";
const std::string kNSykOrder =
    "ORDER BY NSykhYmd1, NSykhDenno, NSykhID, NSykdEdaEx, NSykdTaxCodeRight DESC ";

// The order of the clauses is fixed: condition class, kind, slip date, slip number, input date,
// user, then the customer join and its codes. A number range with only its end set, 0 to 50,
// becomes "<= 50". The customer join takes the end of the slip date range, 20240430, not its start
// or the input dates.
TEST(EstimateCustomerLines, EveryCondition) {
  const std::string text = qproc::SetNMitGetProcCondition(1, 1,
                                                          AllFields()
                                                              .Num("sh_proceedsstart", 20240401)
                                                              .Num("sh_proceedsend", 20240430)
                                                              .Num("sh_denpend", 50)
                                                              .Num("sh_inputdateflg", 1)
                                                              .Num("sh_startdate", 20240402)
                                                              .Num("sh_enddate", 20240403)
                                                              .Num("sh_inputdispselect", 1)
                                                              .Text("sh_selectuser", "O'Neil")
                                                              .Text("sh_customercode4", "C4")
                                                              .Build());
  // The quote in O'Neil is doubled, so the name stays one SQL literal.
  EXPECT_EQ(text, kNMitHead +
                      "AND ( NMithConditionClass = 1 ) AND ( NMithDkbn = 1 ) AND ( NMithYmd1 "
                      "BETWEEN 20240401 AND 20240430 ) AND ( NMithDenno <= 50 ) AND ( "
                      "NMithInputDate BETWEEN 20240402 AND 20240403 ) AND ( NMithInputUserID = "
                      "'O''Neil' ) " +
                      InnerJoin("NTmsm", "NTMSM", "NMITH.NMithNTmsmOldID", "20240430") +
                      "AND ( NTmsmTcd IN ( 'C4' ) ) " + kNMitOrder);
  // Every condition is an AND that extends the ON clause of the join before it. A WHERE ahead of
  // the customer join would make the statement invalid, since joins must come first.
  EXPECT_FALSE(qgen::HasKeyword(text, "WHERE"));
}

// Equal start and end dates collapse into a single "=" comparison. The customer join is written
// even without customer codes, and as an inner join it still limits the result to slips whose
// customer is valid on that date.
TEST(EstimateCustomerLines, NothingSetKeepsTheCustomerJoin) {
  EXPECT_EQ(
      qproc::SetNMitGetProcCondition(
          2, 1,
          AllFields().Num("sh_proceedsstart", 20240401).Num("sh_proceedsend", 20240401).Build()),
      kNMitHead + "AND ( NMithConditionClass = 1 ) AND ( NMithDkbn = 2 ) AND ( NMithYmd1 = " +
          "20240401 ) " + InnerJoin("NTmsm", "NTMSM", "NMITH.NMithNTmsmOldID", "20240401") +
          kNMitOrder);
}

// With both dates 0 there is no slip date condition and no constant to join on, so each slip is
// matched with the customer record valid on its own date, NMithYmd1.
TEST(EstimateCustomerLines, AnOpenEndDateMeetsTheCustomerAtTheSlipDate) {
  EXPECT_EQ(qproc::SetNMitGetProcCondition(1, 1, AllFields().Build()),
            kNMitHead + "AND ( NMithConditionClass = 1 ) AND ( NMithDkbn = 1 ) " +
                InnerJoin("NTmsm", "NTMSM", "NMITH.NMithNTmsmOldID", "NMITH.NMithYmd1") +
                kNMitOrder);
}

// Fields behind a switch are read only when the switch asks for them, so a row may lack them while
// it is off.
TEST(EstimateCustomerLines, FlagsLeaveTheirFieldsUnread) {
  ConditionRow condition = AllFields();
  condition.Remove("sh_startdate").Remove("sh_enddate").Remove("sh_selectuser");
  // Only 1 was seen to ask for the user; with 2 the removed sh_selectuser is not missed.
  condition.Num("sh_inputdispselect", 2);
  EXPECT_NO_THROW(qproc::SetNMitGetProcCondition(1, 1, condition.Build()));
  condition.Num("sh_inputdateflg", 1);  // a 4-byte 1 counts here
  EXPECT_THROW(qproc::SetNMitGetProcCondition(1, 1, condition.Build()), com::ComError);
}

// The second join, NTMSMOCD, hangs on the first customer record and uses the same date. The codes
// filter the first record and the form filters the second. Form 15 is written as 13, while form 5
// stays 5 in the open-date test below. Codes 1 and 12 are set with empty ones between them, and
// the list holds just those two.
TEST(ShipmentCustomerLines, EveryCondition) {
  const std::string text = qproc::SetNSykGetProcCondition(1, 1,
                                                          AllFields()
                                                              .Num("sh_proceedsend", 20240430)
                                                              .Num("sh_onlycustomerform", 1)
                                                              .Text("sh_customercode1", "C1")
                                                              .Text("sh_customercode12", "C12")
                                                              .Num("sh_selectform1", 15)
                                                              .Num("sh_selectdenp", 2)
                                                              .Num("sh_shipmenttype", 3)
                                                              .Build());
  EXPECT_EQ(text, kNSykHeadLineOrder +
                      "AND ( NSykhConditionClass = 1 ) AND ( NSykhDkbn = 1 ) AND ( NSykhYmd1 <= "
                      "20240430 ) " +
                      InnerJoin("NTmsm", "NTMSM", "NSYKH.NSykhLink1OldID", "20240430") +
                      " INNER JOIN  NTmsm NTMSMOCD  ON  ( NTMSM.NTmsmOcdOldID = "
                      "NTMSMOCD.NTmsmOldID ) AND ( NTMSMOCD.NTmsmStartDate <= 20240430 AND "
                      "20240430 < NTMSMOCD.NTmsmEndDate ) AND ( NTMSM.NTmsmTcd IN ( 'C1', 'C12' ) "
                      ") AND ( NTMSMOCD.NTmsmNYosi2 = 13 ) AND ( NSykhCykOldID = 0 ) AND ( "
                      "NSykhDenpEndDateFlg = 0 ) " +
                      kNSykOrder);
}

// The second customer join needs sh_onlycustomerform to be exactly 1: with 0 or 2 the form value 5
// is ignored. A sh_selectdenp of 1 asks for NSykhCykOldID <> 0 and 3 adds nothing; a
// sh_shipmenttype of 3 adds its condition, while 1 and 2 do not.
TEST(ShipmentCustomerLines, SwitchesOutsideTheirValuesAddNothing) {
  struct Row {
    int32_t only;
    int32_t denp;
    int32_t shipment;
    std::string tail;
  };
  const Row rows[] = {
      {0, 0, 0, "NTMSM.NTmsmEndDate ) " + kNSykOrder},
      {0, 3, 1, "NTMSM.NTmsmEndDate ) " + kNSykOrder},
      {0, 1, 2, "NTMSM.NTmsmEndDate ) AND ( NSykhCykOldID <> 0 ) " + kNSykOrder},
      {2, 0, 3, "NTMSM.NTmsmEndDate ) AND ( NSykhDenpEndDateFlg = 0 ) " + kNSykOrder},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tail);
    const std::string text =
        qproc::SetNSykGetProcCondition(1, 1,
                                       AllFields()
                                           .Num("sh_onlycustomerform", row.only)
                                           .Num("sh_selectform1", 5)
                                           .Num("sh_selectdenp", row.denp)
                                           .Num("sh_shipmenttype", row.shipment)
                                           .Build());
    // Each tail begins inside the customer join, so a stray condition between the join and the
    // sort clause would show up. The text must be at least as long as the tail for substr to work.
    EXPECT_EQ(text.substr(text.size() - row.tail.size()), row.tail);
    EXPECT_EQ(text.find("NTMSMOCD"), std::string::npos);
  }
}

TEST(ShipmentCustomerLines, AnOpenEndDateMeetsBothCustomersAtTheSlipDate) {
  const std::string text = qproc::SetNSykGetProcCondition(
      1, 1, AllFields().Num("sh_onlycustomerform", 1).Num("sh_selectform1", 5).Build());
  // Both joins compare with the slip's own date column, so customer and second customer are taken
  // as of the same day.
  EXPECT_NE(
      text.find(InnerJoin("NTmsm", "NTMSM", "NSYKH.NSykhLink1OldID", "NSYKH.NSykhYmd1") +
                " INNER JOIN  NTmsm NTMSMOCD  ON  ( NTMSM.NTmsmOcdOldID = "
                "NTMSMOCD.NTmsmOldID ) AND ( NTMSMOCD.NTmsmStartDate <= NSYKH.NSykhYmd1 AND "
                "NSYKH.NSykhYmd1 < NTMSMOCD.NTmsmEndDate ) AND ( NTMSMOCD.NTmsmNYosi2 = 5 ) "),
      std::string::npos)
      << text;
}

// Unlike the estimate flags, these fields are read even when nothing uses them: sh_selectform1
// must exist although sh_onlycustomerform is 0. Removing code 12 shows that the codes are read
// through to the last one.
TEST(ShipmentCustomerLines, ReadsItsSwitchesAlways) {
  for (const char* field : {"sh_onlycustomerform", "sh_selectform1", "sh_selectdenp",
                            "sh_shipmenttype", "sh_customercode12"}) {
    SCOPED_TRACE(field);
    ConditionRow condition = AllFields();
    condition.Remove(field);
    EXPECT_THROW(qproc::SetNSykGetProcCondition(1, 1, condition.Build()), com::ComError);
  }
}

// Two texts of equal shape differ only in the contents of their literals. If a value closed its
// literal early, the extra tokens would change the shape compared with the plain "x".
TEST(CustomerLines, HostileCodesStayLiterals) {
  const auto shape = [](std::string_view value) {
    return qgen::StatementShape(qproc::SetNSykGetProcCondition(1, 1,
                                                               AllFields()
                                                                   .Text("sh_customercode3", value)
                                                                   .Num("sh_inputdispselect", 1)
                                                                   .Text("sh_selectuser", value)
                                                                   .Build()));
  };
  EXPECT_EQ(shape("'); DELETE FROM NSykh; --"), shape("x"));
  // Percent signs would be altered or would consume arguments if the value were ever used as a
  // printf format.
  EXPECT_EQ(shape("%s%d%%"), shape("x"));
}

// Neither a user of 3000 characters nor a code of 41 may be cut. The code ends in a quote, so its
// literal ends in three: two for the doubled quote and one that closes it.
TEST(CustomerLines, LongTextsAreWrittenWhole) {
  const std::string user(3000, 'u');
  const std::string code = std::string(40, 'C') + "'";
  const std::string text = qproc::SetNMitGetProcCondition(1, 1,
                                                          AllFields()
                                                              .Num("sh_inputdispselect", 1)
                                                              .Text("sh_selectuser", user)
                                                              .Text("sh_customercode1", code)
                                                              .Build());
  EXPECT_NE(text.find("AND ( NMithInputUserID = '" + user + "' ) "), std::string::npos);
  EXPECT_NE(text.find("AND ( NTmsmTcd IN ( '" + std::string(40, 'C') + "''' ) ) "),
            std::string::npos);
}

}  // namespace
