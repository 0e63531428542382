// The sales slip header query by slip class (sales nType 7).
#include "querygen/reports/SlipRegist/proc/SalesHeaderQuery.h"

#include <gtest/gtest.h>

#include <string>

#include "ConditionRow.h"
#include "ProcTexts.h"
#include "platform/com/HResult.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/reports/SlipRegist/proc/SlipProcQueries.h"

namespace {

using namespace qproc_test;

// Follows the closing bracket of the statement, not its last condition.
const std::string kOrder = "ORDER BY NDfhDenno, NDfhYmd1, NDfhID ";
// Ends the conditions of each statement compared here in full, whatever the kind.
const std::string kClasses = "AND ( NDFH.NDfhConditionClass IN ( 0, 1 ) ) ";

std::string Wrapped(const std::string& statement) {
  // Fills one slot with NDfh alone: unlike the lists, this query has no second half for the Old
  // tables.
  return "( " + Fill(statement, {"NDfh"}) + ") " + kOrder;
}

TEST(SalesHeaderQuery, OnlyTheKindAndTheClassesWhenNothingIsSet) {
  // Shows the smallest statement: the kind opens the WHERE, so whatever is added later can start
  // with AND.
  EXPECT_EQ(qproc::SetNDfGetProcCondition(30, 7, AllFields().Build()),
            Wrapped(kNDfHeaderHead + "WHERE ( NDfhDkbn = 30 ) " + kClasses));
}

TEST(SalesHeaderQuery, ClassFlagsByKind) {
  struct Row {
    const char* name;
    int16_t kind;
    std::vector<const char*> flags;
    // The conditions expected between the kind and the class condition; empty when the flags have
    // no effect for the kind.
    std::string conditions;
  };
  // Each flag stands for one value, for example sh_kake 0, sh_cash 1 and sh_card 2. One flag gives
  // "= 0" and several give an IN list; with all flags set the NDfhDenku list runs from 0 to 9
  // without 7. Kind 20 ignores sh_kake and sh_cash, and kind 60 ignores both groups.
  const Row rows[] = {
      {"kind 50, cash and card", 50, {"sh_cash", "sh_card"}, "AND ( NDFH.NDfhDenku IN ( 1, 2 ) ) "},
      {"kind 10, purchase account and credit",
       10,
       {"sh_kamoku_shire", "sh_kake"},
       "AND ( NDFH.NDfhKamoku = 0 ) AND ( NDFH.NDfhDenku = 0 ) "},
      {"kind 10, every flag",
       10,
       {"sh_kamoku_shire", "sh_kamoku_igai", "sh_kake", "sh_cash", "sh_card", "sh_other",
        "sh_other2", "sh_kari", "sh_keiyaku", "sh_other3", "sh_other4"},
       "AND ( NDFH.NDfhKamoku IN ( 0, 1 ) ) AND ( NDFH.NDfhDenku IN ( 0, 1, 2, 3, 4, 5, 6, 8, 9 ) "
       ") "},
      {"kind 20: account classes only",
       20,
       {"sh_kamoku_igai", "sh_kake", "sh_cash"},
       "AND ( NDFH.NDfhKamoku = 1 ) "},
      {"kind 60: neither", 60, {"sh_kamoku_shire", "sh_kake"}, ""},
      {"kind 50 with no flag", 50, {}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ConditionRow condition = AllFields();
    // Short stores a two-byte value, the one type that counts as a flag.
    for (const char* flag : row.flags)
      condition.Short(flag, 1);
    EXPECT_EQ(qproc::SetNDfGetProcCondition(row.kind, 7, condition.Build()),
              Wrapped(kNDfHeaderHead + "WHERE ( NDfhDkbn = " + std::to_string(row.kind) + " ) " +
                      row.conditions + kClasses));
  }
}

TEST(SalesHeaderQuery, OnlyATwoByteOneCountsAsAFlag) {
  // Three of the values equal 1 but have another type, and the two-byte one has the value 2. Each
  // must leave the statement as if no flag were set.
  for (const com::Variant& value :
       {com::Variant(int32_t{1}), com::Variant(int16_t{2}), com::Variant("1"), com::Variant(1.0)}) {
    EXPECT_EQ(qproc::SetNDfGetProcCondition(50, 7, AllFields().Set("sh_cash", value).Build()),
              Wrapped(kNDfHeaderHead + "WHERE ( NDfhDkbn = 50 ) " + kClasses));
  }
}

TEST(SalesHeaderQuery, RangesAndMasterJoins) {
  // The end date of the range also serves as the date at which the master rows are joined.
  const std::string d = "20240131";
  // Equal bounds shrink to "= 7", one bound gives <= or >=, and two different bounds give BETWEEN.
  // The quote in T'9 is doubled inside its literal. A code bound brings its master join with it,
  // and the joins must all come before the WHERE.
  const std::string text = qproc::SetNDfGetProcCondition(50, 7,
                                                         AllFields()
                                                             .Num("sh_startdate", 20240101)
                                                             .Num("sh_enddate", 20240131)
                                                             .Num("sh_denpstart", 7)
                                                             .Num("sh_denpend", 7)
                                                             .Text("sh_codeto", "T'9")
                                                             .Text("sh_bumcodefrom", "B1")
                                                             .Text("sh_chargefrom", "E1")
                                                             .Text("sh_chargeto", "E5")
                                                             .Build());
  EXPECT_EQ(text, Wrapped(kNDfHeaderHead +
                          InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "NDFH.NDfhLink1OldID", d) +
                          InnerJoin("Soshiki", "HEAD_SOSHIKI_BMN", "NDFH.NDfhBmnOldID", d) +
                          InnerJoin("Employee", "HEAD_EMPLOYEE_TAN", "NDFH.NDfhTanOldID", d) +
                          "WHERE ( NDfhDkbn = 50 ) AND ( NDfhYmd1 BETWEEN 20240101 AND 20240131 "
                          ") AND ( NDfhDenno = 7 ) AND ( HEAD_NTMSM_TCD.NTmsmTcd <= 'T''9' ) AND "
                          "( HEAD_SOSHIKI_BMN.SoshikiCode >= 'B1' ) AND ( "
                          "HEAD_EMPLOYEE_TAN.EmployeeCode BETWEEN 'E1' AND 'E5' ) " +
                          kClasses));
  // For kind 20 the party code is looked up in NRmsm instead of NTmsm. The first check also has
  // WHERE follow that join at once, so no other master is joined when its range is empty.
  const std::string supplier = qproc::SetNDfGetProcCondition(
      20, 7, AllFields().Num("sh_enddate", 20240131).Text("sh_codefrom", "S1").Build());
  EXPECT_NE(supplier.find(InnerJoin("NRmsm", "HEAD_NRMSM_RCD", "NDFH.NDfhLink1OldID", d) +
                          "WHERE ( NDfhDkbn = 20 ) "),
            std::string::npos);
  EXPECT_NE(supplier.find("AND ( HEAD_NRMSM_RCD.NRmsmRcd >= 'S1' ) "), std::string::npos);
}

TEST(SalesHeaderQuery, OtherKindsHaveNoPartyRange) {
  ConditionRow condition = AllFields();
  // With the code fields gone, a kind that reads them throws. Kinds 30, 70 and 0 get through, and
  // kind 60 below does not.
  condition.Remove("sh_codefrom").Remove("sh_codeto");
  for (const int16_t kind : {30, 70, 0}) {
    SCOPED_TRACE(kind);
    const std::string text = qproc::SetNDfGetProcCondition(kind, 7, condition.Build());
    // The search is case-sensitive and so finds the alias HEAD_NTMSM_TCD, not the table name
    // NTmsm.
    EXPECT_EQ(text.find("NTMSM"), std::string::npos);
    EXPECT_EQ(text.find("NRMSM"), std::string::npos);
  }
  EXPECT_THROW(qproc::SetNDfGetProcCondition(60, 7, condition.Build()), com::ComError);
}

TEST(SalesHeaderQuery, ReadsFlagsOnlyForTheirKinds) {
  ConditionRow condition = AllFields();
  // One field from each flag group is removed. Kind 60 reads neither, while kinds 20 and 50 each
  // need at least one of them.
  condition.Remove("sh_kamoku_shire").Remove("sh_kari");
  EXPECT_NO_THROW(qproc::SetNDfGetProcCondition(60, 7, condition.Build()));
  EXPECT_THROW(qproc::SetNDfGetProcCondition(20, 7, condition.Build()), com::ComError);
  EXPECT_THROW(qproc::SetNDfGetProcCondition(50, 7, condition.Build()), com::ComError);
}

TEST(SalesHeaderQuery, AnOpenEndDateMeetsTheMastersAtTheSlipDate) {
  const std::string text = qproc::SetNDfGetProcCondition(
      60, 7, AllFields().Text("sh_codefrom", "C1").Text("sh_bumcodeto", "B9").Build());
  // Without an end date the join gets the column NDFH.NDfhYmd1 in place of a fixed date, so each
  // slip meets the master row for its own date. Searching for both joins as one text also fixes
  // their order.
  EXPECT_NE(
      text.find(InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "NDFH.NDfhLink1OldID", "NDFH.NDfhYmd1") +
                InnerJoin("Soshiki", "HEAD_SOSHIKI_BMN", "NDFH.NDfhBmnOldID", "NDFH.NDfhYmd1")),
      std::string::npos)
      << text;
}

TEST(SalesHeaderQuery, AQuoteOrPercentStaysInsideItsLiteral) {
  // The code holds "%s", so Wrapped cannot be used for the comparison: Fill would take it for an
  // open slot and add its marker.
  const std::string text =
      qproc::SetNDfGetProcCondition(50, 7, AllFields().Text("sh_codefrom", "50%s'x").Build());
  EXPECT_NE(text.find("( HEAD_NTMSM_TCD.NTmsmTcd >= '50%s''x' ) "), std::string::npos);
  // The table name still lands in its own slot and is not drawn into the user's text.
  EXPECT_NE(text.find("FROM NDfh NDFH "), std::string::npos);
}

}  // namespace
