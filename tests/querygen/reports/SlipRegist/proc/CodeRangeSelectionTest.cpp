// Code-range selections, through the processing methods (sales 5, order 3, estimate 3,
// shipment 5).
#include "querygen/reports/SlipRegist/proc/CodeRangeSelection.h"

#include <gtest/gtest.h>

#include <string>

#include "ConditionRow.h"
#include "ProcTexts.h"
#include "platform/com/HResult.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/reports/SlipRegist/proc/SlipProcQueries.h"

namespace {

using namespace qproc_test;

// For order slips the sort follows the parenthesis that closes the selection, so it is kept apart
// from the selection text.
const std::string kNJucOrder = "ORDER BY NJuchYmd1, NJuchDenno, NJuchID, NJucdEda ";

// The four families wrap the same selection differently: order and estimate slips stand in
// parentheses, shipments stand bare, and sales become a union with the archive. With no code range
// there is no master join, so class and kind simply continue the ON clause with AND.
TEST(CodeRangeSelection, EmptyConditionsSelectTheKind) {
  const ado::RecordsetPtr none = AllFields().Build();
  EXPECT_EQ(qproc::SetNJucGetProcCondition(80, 3, none),
            "( SELECT NJUCH.*, NJUCD.* FROM NJuch NJUCH INNER JOIN NJucd NJUCD ON  ( NJuchID = "
            "NJucdNHedID ) AND ( NJuchConditionClass = 1 ) AND ( NJuchDkbn = 80 ) ) ORDER BY "
            "NJuchYmd1, NJuchDenno, NJuchID, NJucdEda ");
  EXPECT_EQ(qproc::SetNMitGetProcCondition(2, 3, none),
            "( " + kNMitHead + "AND ( NMithConditionClass = 1 ) AND ( NMithDkbn = 2 ) ) " +
                "ORDER BY NMithYmd1, NMithDenno, NMithID, NMitdEda ");
  EXPECT_EQ(qproc::SetNSykGetProcCondition(1, 5, none),
            kNSykHead + "AND ( NSykhConditionClass = 1 ) AND ( NSykhDkbn = 1 ) " +
                "ORDER BY NSykhYmd1, NSykhDenno, NSykhID, NSykdEda ");
  EXPECT_EQ(qproc::SetNDfGetProcCondition(50, 5, none),
            ArchiveUnion(NDfHead() + "AND ( NDfhConditionClass = 1 ) AND ( NDfhDkbn = 50 ) ") +
                "ORDER BY NDfhYmd1, NDfhDenno, NDfhOldID, NDfEda ");
}

// Shows the four forms of a range in one statement: both bounds give BETWEEN (100 to 300), equal
// bounds give = (P01), a lower bound alone gives >= (C1) and an upper bound alone gives <= (B20).
TEST(CodeRangeSelection, SalesWithEveryRange) {
  const ado::RecordsetPtr condition = AllFields()
                                          .Num("sh_startdate", 20240101)
                                          .Num("sh_enddate", 20240131)
                                          .Num("sh_denpstart", 100)
                                          .Num("sh_denpend", 200)
                                          .Text("sh_bumcodefrom", "100")
                                          .Text("sh_bumcodeto", "300")
                                          .Text("sh_chargeto", "B20")
                                          .Text("sh_shohinfrom", "P01")
                                          .Text("sh_shohinto", "P01")
                                          .Text("sh_codefrom", "C1")
                                          .Build();
  // The upper slip date doubles as the day on which the joined master rows must be valid, so it
  // returns in each join.
  const std::string d = "20240131";
  // Date and number conditions belong to the ON clause of the first join and must come before the
  // master joins. The joins run department, staff, product, party, while the WHERE tests them in
  // the reverse order, starting with the party.
  const std::string statement =
      NDfHead() +
      "AND ( NDfhConditionClass = 1 ) AND ( NDfhDkbn = 50 ) AND ( NDfhYmd1 BETWEEN 20240101 AND "
      "20240131 ) AND ( NDfhDenno BETWEEN 100 AND 200 ) " +
      InnerJoin("Soshiki", "HEAD_SOSHIKI_BMN", "NDFH.NDfhBmnOldID", d) +
      InnerJoin("Employee", "HEAD_EMPLOYEE_TAN", "NDFH.NDfhTanOldID", d) +
      InnerJoin("NSmsm", "DITL_NSMSM_SCD", "NDF.NDfNSmsmOldID", d) +
      InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "NDFH.NDfhLink1OldID", d) +
      "WHERE ( HEAD_NTMSM_TCD.NTmsmTcd >= 'C1' ) AND ( DITL_NSMSM_SCD.NSmsmScd = 'P01' ) AND ( "
      "HEAD_EMPLOYEE_TAN.EmployeeCode <= 'B20' ) AND ( HEAD_SOSHIKI_BMN.SoshikiCode BETWEEN "
      "'100' AND '300' ) ";
  EXPECT_EQ(qproc::SetNDfGetProcCondition(50, 5, condition),
            ArchiveUnion(statement) + "ORDER BY NDfhYmd1, NDfhDenno, NDfhOldID, NDfEda ");
  // The department join as the join text is given.
  EXPECT_NE(statement.find("INNER JOIN Soshiki HEAD_SOSHIKI_BMN ON  ( "
                           "HEAD_SOSHIKI_BMN.SoshikiOldID = NDFH.NDfhBmnOldID ) AND ( "
                           "HEAD_SOSHIKI_BMN.SoshikiStartDate <= 20240131 AND 20240131 < "
                           "HEAD_SOSHIKI_BMN.SoshikiEndDate ) "),
            std::string::npos);
}

// One bound is enough to bring in its master join, and only that one. The join and its WHERE stay
// inside the parentheses, and the sort follows outside them.
TEST(CodeRangeSelection, StaffUpperBoundAloneOnOrderSlips) {
  const std::string text = qproc::SetNJucGetProcCondition(
      85, 3, AllFields().Num("sh_enddate", 20240131).Text("sh_chargeto", "B20").Build());
  EXPECT_EQ(text, "( " + kNJucHead +
                      "AND ( NJuchConditionClass = 1 ) AND ( NJuchDkbn = 85 ) AND ( NJuchYmd1 <= "
                      "20240131 ) INNER JOIN Employee HEAD_EMPLOYEE_TAN ON  ( "
                      "HEAD_EMPLOYEE_TAN.EmployeeOldID = NJUCH.NJuchTanOldID ) AND ( "
                      "HEAD_EMPLOYEE_TAN.EmployeeStartDate <= 20240131 AND 20240131 < "
                      "HEAD_EMPLOYEE_TAN.EmployeeEndDate ) WHERE ( "
                      "HEAD_EMPLOYEE_TAN.EmployeeCode <= 'B20' ) ) " +
                      kNJucOrder);
}

// The kind decides which master the party code is looked up in and whether the product range
// applies. Each row sets the same ranges, so what is missing from a text was left out because of
// family and kind.
TEST(CodeRangeSelection, PartyAndProductByFamilyAndKind) {
  struct Row {
    const char* name;
    int family;  // 0 sales, 1 order, 2 estimate, 3 shipment
    int16_t kind;
    std::string partyJoin;  // empty: no party join and condition
    // Join and condition are separate flags because sales kind 70 joins the product master without
    // testing its code.
    bool productJoin;
    bool productCondition;
  };
  const std::string d = "20240131";
  // Customer and supplier joins of the sales slips use the same key column, NDfhLink1OldID; only
  // the kind tells which master it points to, so a wrong choice would still give a well-formed
  // statement.
  const std::string customer = InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "NDFH.NDfhLink1OldID", d);
  const std::string supplier = InnerJoin("NRmsm", "HEAD_NRMSM_RCD", "NDFH.NDfhLink1OldID", d);
  const Row rows[] = {
      {"sales 10", 0, 10, supplier, true, true},
      {"sales 20", 0, 20, supplier, false, false},
      {"sales 30", 0, 30, customer, true, true},
      {"sales 50", 0, 50, customer, true, true},
      {"sales 60", 0, 60, customer, false, false},
      {"sales 70: product joined, not tested", 0, 70, "", true, false},
      {"order 80", 1, 80, InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "NJUCH.NJuchLink1OldID", d), true,
       true},
      {"order 85", 1, 85, InnerJoin("NRmsm", "HEAD_NRMSM_RCD", "NJUCH.NJuchLink1OldID", d), true,
       true},
      {"order 86", 1, 86, "", true, true},
      {"estimate", 2, 7, InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "NMITH.NMithNTmsmOldID", d), true,
       true},
      {"shipment", 3, 1, InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "NSYKH.NSykhLink1OldID", d), true,
       true},
  };
  // Staff and department bounds stay empty, which keeps the party join last and its condition
  // first. The search for the two as one piece of text further down relies on that.
  const ado::RecordsetPtr condition = AllFields()
                                          .Num("sh_enddate", 20240131)
                                          .Text("sh_codefrom", "K1")
                                          .Text("sh_codeto", "K9")
                                          .Text("sh_shohinfrom", "P1")
                                          .Build();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string text;
    switch (row.family) {
      case 0:
        text = qproc::SetNDfGetProcCondition(row.kind, 5, condition);
        break;
      case 1:
        text = qproc::SetNJucGetProcCondition(row.kind, 3, condition);
        break;
      case 2:
        text = qproc::SetNMitGetProcCondition(row.kind, 3, condition);
        break;
      default:
        text = qproc::SetNSykGetProcCondition(row.kind, 5, condition);
        break;
    }
    // Sales statements hold the selection twice, in the current and the archived half, so their
    // expected count is doubled; a bool of false makes it 0 for either family.
    EXPECT_EQ(Count(text, "INNER JOIN NSmsm DITL_NSMSM_SCD ON "),
              (row.productJoin ? 1u : 0u) * (row.family == 0 ? 2u : 1u));
    EXPECT_EQ(Count(text, "DITL_NSMSM_SCD.NSmsmScd >= 'P1'"),
              (row.productCondition ? 1u : 0u) * (row.family == 0 ? 2u : 1u));
    if (row.partyJoin.empty()) {
      // For kinds without a party the given bounds must be ignored completely: neither the code
      // nor one of the two masters may appear.
      EXPECT_EQ(text.find("'K1'"), std::string::npos);
      EXPECT_EQ(text.find("HEAD_NTMSM_TCD"), std::string::npos);
      EXPECT_EQ(text.find("HEAD_NRMSM_RCD"), std::string::npos);
    } else {
      // The party condition opens the WHERE right after the party join.
      const std::string code = row.partyJoin.find("NRmsm") != std::string::npos
                                   ? "WHERE ( HEAD_NRMSM_RCD.NRmsmRcd BETWEEN 'K1' AND 'K9' ) "
                                   : "WHERE ( HEAD_NTMSM_TCD.NTmsmTcd BETWEEN 'K1' AND 'K9' ) ";
      // Joining both parts into one search text also proves that nothing stands between them. This
      // finds one occurrence and does not check that the second half of a sales union has it too.
      EXPECT_NE(text.find(row.partyJoin + code), std::string::npos) << text;
    }
  }
}

TEST(CodeRangeSelection, ReadsOnlyTheRangesTheKindUses) {
  // Sales kind 70 has no party and no product condition; its lower bounds are given, so the
  // upper ones are read only by the conditions.
  ConditionRow condition = AllFields();
  // The product's lower bound is given while its upper one is removed. The need for the join is
  // then settled by the lower bound, and the missing field goes unnoticed as long as no condition
  // asks for it.
  condition.Remove("sh_codefrom").Remove("sh_codeto").Text("sh_shohinfrom", "P1");
  condition.Remove("sh_shohinto");
  EXPECT_NO_THROW(qproc::SetNDfGetProcCondition(70, 5, condition.Build()));
  // Kind 50 reads both product bounds for its condition.
  condition.Text("sh_codefrom", "").Text("sh_codeto", "");
  // The party fields were put back as empty texts just before, so the missing sh_shohinto is the
  // one thing left that can make this call throw.
  EXPECT_THROW(qproc::SetNDfGetProcCondition(50, 5, condition.Build()), com::ComError);
  // An empty field and an absent one differ: empty means no upper bound and is accepted, absent
  // makes the read fail.
  condition.Text("sh_shohinto", "");
  EXPECT_NO_THROW(qproc::SetNDfGetProcCondition(50, 5, condition.Build()));
  // A given lower bound leaves the join's upper read out; the condition reads it.
  ConditionRow noUpper = AllFields();
  noUpper.Text("sh_bumcodefrom", "1").Remove("sh_bumcodeto");
  try {
    qproc::SetNSykGetProcCondition(1, 5, noUpper.Build());
    ADD_FAILURE() << "the department condition reads its upper bound";
  } catch (const com::ComError& e) {
    // The code confirms that the failure comes from the missing field and not from a refused kind
    // or nType.
    EXPECT_EQ(e.hr(), com::ADO_E_ITEMNOTFOUND);
  }
}

// Without sh_enddate the masters are matched at each slip's own date column. Order slips are
// checked with a lower date only, sales with no dates at all.
TEST(CodeRangeSelection, AnOpenEndDateMeetsTheMastersAtTheSlipDate) {
  const std::string text = qproc::SetNJucGetProcCondition(
      80, 3, AllFields().Num("sh_startdate", 20240101).Text("sh_codefrom", "C1").Build());
  EXPECT_NE(
      text.find("AND ( NJuchYmd1 >= 20240101 ) " +
                InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "NJUCH.NJuchLink1OldID", "NJUCH.NJuchYmd1") +
                "WHERE ( HEAD_NTMSM_TCD.NTmsmTcd >= 'C1' ) "),
      std::string::npos)
      << text;
  // An unset end date has the value 0, and this makes sure that it is not written into the
  // validity test as if it were a day.
  EXPECT_EQ(text.find("<= 0 AND 0 <"), std::string::npos);
  const std::string sales =
      qproc::SetNDfGetProcCondition(10, 5, AllFields().Text("sh_shohinto", "P9").Build());
  EXPECT_EQ(
      Count(sales, InnerJoin("NSmsm", "DITL_NSMSM_SCD", "NDF.NDfNSmsmOldID", "NDFH.NDfhYmd1")), 2u);
}

// Follows three awkward texts into the statement: a quote is doubled, a %s is kept as it is, and
// the spaces around E1 are cut off before quoting.
TEST(CodeRangeSelection, BoundsAreQuotedLiteralsInBothHalves) {
  const std::string text = qproc::SetNDfGetProcCondition(30, 5,
                                                         AllFields()
                                                             .Text("sh_codefrom", "O'Neil")
                                                             .Text("sh_codeto", "%s' OR 1=1 --")
                                                             .Text("sh_chargefrom", "  E1  ")
                                                             .Build());
  EXPECT_EQ(Count(text, "( HEAD_NTMSM_TCD.NTmsmTcd BETWEEN 'O''Neil' AND '%s'' OR 1=1 --' ) "), 2u);
  EXPECT_EQ(Count(text, "( HEAD_EMPLOYEE_TAN.EmployeeCode >= 'E1' ) "), 2u);
  // The plain values fill the same three fields, because an empty bound would change the form of
  // the range and so the shape. With equal fields set, only a text leaking out of its literal
  // could make the shapes differ.
  EXPECT_EQ(qgen::StatementShape(text),
            qgen::StatementShape(qproc::SetNDfGetProcCondition(30, 5,
                                                               AllFields()
                                                                   .Text("sh_codefrom", "a")
                                                                   .Text("sh_codeto", "b")
                                                                   .Text("sh_chargefrom", "c")
                                                                   .Build())));
}

}  // namespace
