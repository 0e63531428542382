// The ledger detail text: both sides and the account subjects, the slip-class switches, the
// settlement slips, the done flag, the billing-party choice, the period forms and the sort orders.
#include <optional>
#include <string>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/Ledger/LedgerFixture.h"
#include "tests/querygen/reports/common/BillingPartyText.h"
#include "tests/querygen/reports/common/ClassChecks.h"

namespace qreports_test {
namespace {

using qgen_test::Fill;

constexpr char kLedgerDetailHead[] =
    "SELECT MASTER.MasterID, MASTER.MasterOldID, MASTER.MasterCode, MASTER.MasterOcdID, "
    "MASTER.MasterOcdOldID, MASTER.MasterOcdCode, NDFH_NDF.* FROM ( ";
constexpr char kLedgerDetailCurrent[] =
    "SELECT NDFH_BASE.NDfhYmd1 AS NDfKey1, NDFH_BASE.NDfhDkbn AS NDfKey2, CASE "
    "NDFH_BASE.NDfhDenno WHEN 0 THEN 1000000 ELSE NDFH_BASE.NDfhDenno END AS NDfKey3, CASE "
    "NDFH_BASE.NDfhDkbn WHEN %d THEN NDFH_BASE.NDfhDenku WHEN %d THEN 0 ELSE 0 END AS "
    "NDfKey4, CASE NDFH_BASE.NDfhDkbn WHEN %d THEN NDF_BASE.NDfEda WHEN %d THEN (CASE "
    "NDF_BASE.NDfKu WHEN 7 THEN 9 WHEN 8 THEN 2 WHEN 9 THEN 2 WHEN 10 THEN 7 WHEN 11 THEN 8 "
    "ELSE NDF_BASE.NDfKu END) ELSE 0 END AS NDfKey5, NDFH_BASE.*, NDF_BASE.* FROM NDf "
    "NDF_BASE INNER JOIN NDfh NDFH_BASE ON  ( NDFH_BASE.NDfhID = NDF_BASE.NDfNHedID ) WHERE "
    "( NDF_BASE.NDfConditionClass = 1 ) AND ( NDFH_BASE.NDfhConditionClass = 1 ) ";
constexpr char kLedgerDetailArchived[] =
    "SELECT OLDNDFH_BASE.NDfhYmd1 AS NDfKey1, OLDNDFH_BASE.NDfhDkbn AS NDfKey2, CASE "
    "OLDNDFH_BASE.NDfhDenno WHEN 0 THEN 1000000 ELSE OLDNDFH_BASE.NDfhDenno END AS NDfKey3, "
    "CASE OLDNDFH_BASE.NDfhDkbn WHEN %d THEN OLDNDFH_BASE.NDfhDenku WHEN %d THEN 0 ELSE 0 "
    "END AS NDfKey4, CASE OLDNDFH_BASE.NDfhDkbn WHEN %d THEN OLDNDF_BASE.NDfEda WHEN %d THEN "
    "(CASE OLDNDF_BASE.NDfKu WHEN 7 THEN 9 WHEN 8 THEN 2 WHEN 9 THEN 2 WHEN 10 THEN 7 WHEN "
    "11 THEN 8 ELSE OLDNDF_BASE.NDfKu END) ELSE 0 END AS NDfKey5, OLDNDFH_BASE.*, "
    "OLDNDF_BASE.* FROM OldNDf OLDNDF_BASE INNER JOIN OldNDfh OLDNDFH_BASE ON  ( "
    "OLDNDFH_BASE.NDfhID = OLDNDF_BASE.NDfNHedID ) WHERE ( OLDNDF_BASE.NDfConditionClass = 1 "
    ") AND ( OLDNDFH_BASE.NDfhConditionClass = 1 ) ";
constexpr char kPartyOfLine[] =
    ") MASTER ON  ( MASTER.MasterOldID = NDFH_NDF.NDfhLink1OldID ) AND ( "
    "MASTER.MasterStartDate <= %ld AND %ld < MASTER.MasterEndDate ) ";

// The text up to the kind block, for customers or suppliers, masters valid at d.
std::string Lines(bool customers, const std::string& d) {
  const std::string t = customers ? "50" : "10";
  const std::string p = customers ? "60" : "20";
  return std::string(kLedgerDetailHead) + Fill(kLedgerDetailCurrent, {t, p, t, p}) + "UNION ALL " +
         Fill(kLedgerDetailArchived, {t, p, t, p}) + ") NDFH_NDF INNER JOIN ( " +
         Fill(customers ? kLineCustomers : kLineSuppliers, {d, d}) +
         (customers ? "WHERE ( NTMSM_TCD.NTmsmMkbn IN ( 0, 1 ) ) " : "") +
         Fill(kPartyOfLine, {d, d});
}

ConditionRow LedgerDetailPlain(int16_t dkbn) {
  ConditionRow row;
  row.Short("sh_dkbn", dkbn).Long("sh_enddate", 20240331).Long("sh_startdate", 20240301);
  for (int i = 0; i <= 6; ++i)
    row.Short("sh_denku" + std::to_string(i), 0);
  return row.Short("sh_nkn", 0)
      .Short("sh_sumi_flg", 0)
      .Long("sh_ocdoldid", 0)
      .Text("sh_requestcode_to", "")
      .Text("sh_requestcode_from", "")
      .Short("sh_order", 0);
}

using LedgerDetail = LedgerTest;

TEST_F(LedgerDetail, IsRegisteredUnderBothProgIds) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVOLedger, nullptr, "NUVODA.NUVOLedger.1",
                               "NUVODA.NUVOLedger", "NUVO Ledger Class"});
}

TEST_F(LedgerDetail, ListsTheLinesOfThePeriod) {
  const std::string march = "WHERE ( NDFH_NDF.NDfKey1 BETWEEN 20240301 AND 20240331 ) ";
  const std::string customers = Lines(true, "20240331") + march;
  const std::string suppliers = Lines(false, "20240331") + march;
  const std::string sales = "AND ( ( ( NDFH_NDF.NDfhDkbn = 50 ) ";
  const std::string purchases = "AND ( ( ( NDFH_NDF.NDfhDkbn = 10 ) ";
  const std::string order = std::string("ORDER BY MasterOcdCode, ") + kLinesPartyFirst;
  ConditionRow allSwitches = LedgerDetailPlain(2);
  for (int i = 0; i <= 6; ++i)
    allSwitches.Short("sh_denku" + std::to_string(i), 1);
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  const Row rows[] = {
      {"customers, class 0 only", LedgerDetailPlain(2),
       customers + sales + "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) " + order},
      {"customers with receipts and class 1",
       LedgerDetailPlain(2).Short("sh_denku0", 1).Short("sh_nkn", 1),
       customers + sales +
           "AND ( NDFH_NDF.NDfhDenku IN ( 0, 1 ) ) ) OR ( NDFH_NDF.NDfhDkbn = 60 ) ) " + order},
      {"every switch, in list order", allSwitches,
       customers + sales + "AND ( NDFH_NDF.NDfhDenku IN ( 0, 1, 2, 3, 7, 4, 8, 9 ) ) ) ) " + order},
      {"switches count only as 1",
       LedgerDetailPlain(2).Short("sh_denku1", 2).Long("sh_denku2", -1).Long("sh_denku3", 1),
       customers + sales + "AND ( NDFH_NDF.NDfhDenku IN ( 0, 7 ) ) ) ) " + order},
      {"suppliers, account subject 0, payments", LedgerDetailPlain(0).Short("sh_nkn", 1),
       suppliers + purchases +
           "AND ( NDFH_NDF.NDfhDenku = 0 ) ) OR ( NDFH_NDF.NDfhDkbn = 20 ) ) AND ( "
           "NDFH_NDF.NDfhKamoku = 0 ) " +
           order},
      {"suppliers, account subject 1", LedgerDetailPlain(1),
       suppliers + purchases +
           "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) AND ( NDFH_NDF.NDfhKamoku = 1 ) " + order},
      {"another side: suppliers of every account subject", LedgerDetailPlain(3),
       suppliers + purchases + "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) " + order},
      {"done lines only", LedgerDetailPlain(2).Short("sh_sumi_flg", 1),
       customers + sales + "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) AND ( NDFH_NDF.NDfSumiFlg = 1 ) " +
           order},
      {"open lines only", LedgerDetailPlain(2).Short("sh_sumi_flg", 2),
       customers + sales + "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) AND ( NDFH_NDF.NDfSumiFlg = 0 ) " +
           order},
      {"one billing party, no code fields",
       LedgerDetailPlain(2)
           .Long("sh_ocdoldid", 88)
           .Without("sh_requestcode_to")
           .Without("sh_requestcode_from"),
       customers + sales +
           "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) AND ( MASTER.MasterOcdOldID = 88 ) " + order},
      {"billing-party codes",
       LedgerDetailPlain(2).Text("sh_requestcode_from", "T1").Text("sh_requestcode_to", "T9"),
       customers + sales +
           "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) AND ( MASTER.MasterOcdCode BETWEEN 'T1' AND 'T9' "
           ") " +
           order},
      {"date first", LedgerDetailPlain(2).Short("sh_order", 1),
       customers + sales + "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) ORDER BY MasterOcdCode, " +
           kLinesDateFirst},
      {"one day", LedgerDetailPlain(2).Long("sh_startdate", 20240331),
       Lines(true, "20240331") + "WHERE ( NDFH_NDF.NDfKey1 = 20240331 ) " + sales +
           "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) " + order},
      {"no dates: no WHERE and masters valid at 0",
       LedgerDetailPlain(2).Long("sh_startdate", 0).Long("sh_enddate", 0),
       Lines(true, "0") + sales + "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) " + order},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Detail(r.condition), r.text);
  }
}

// An order code other than 0 and 1 names no order: refused where the list would end on a comma.
TEST_F(LedgerDetail, AnotherOrderIsRefused) {
  const std::string kept = Detail(LedgerDetailPlain(2));
  const ado::RecordsetPtr rs = LedgerDetailPlain(2).Short("sh_order", 2).Build();
  EXPECT_EQ(query()->SetDitlCondition(rs.get()), com::E_INVALIDARG);
  EXPECT_EQ(Text(), kept);
}

TEST_F(LedgerDetail, CodeTextsStayLiterals) {
  const auto shape = [&](const std::string& value) {
    return qgen::StatementShape(Detail(LedgerDetailPlain(2)
                                           .Text("sh_requestcode_from", value)
                                           .Text("sh_requestcode_to", value + "z")));
  };
  const std::string plain = shape("a");
  for (const std::string& hostile :
       {std::string("' OR ''='"), std::string("%s%s%%n"), std::string("\x01\x02; SHUTDOWN --"),
        std::string(3000, '\'')}) {
    SCOPED_TRACE(hostile.substr(0, 20));
    EXPECT_EQ(shape(hostile), plain);
  }
}

TEST_F(LedgerDetail, AFieldItCannotReadFailsTheCall) {
  Detail(LedgerDetailPlain(2));
  ExpectFailureKeepsText(false, std::nullopt, com::E_POINTER);
  ExpectFailureKeepsText(false, LedgerDetailPlain(2).Without("sh_denku6"), com::ADO_E_ITEMNOTFOUND);
  ExpectFailureKeepsText(false, LedgerDetailPlain(2).Without("sh_requestcode_from"),
                         com::ADO_E_ITEMNOTFOUND);
  ExpectFailureKeepsText(false, LedgerDetailPlain(2).Without("sh_order"), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(query()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace qreports_test
