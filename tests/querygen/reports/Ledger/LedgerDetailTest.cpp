// The ledger detail text: both sides and the account subjects, the slip-class switches, the
// settlement slips, the done flag, the billing-party choice, the period forms and the sort orders.
#include <optional>
#include <string>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/Ledger/LedgerFixture.h"
#include "tests/querygen/reports/common/ClassChecks.h"

namespace qreports_test {
namespace {

using qgen_test::Fill;

constexpr char kHead[] =
    "SELECT MASTER.MasterID, MASTER.MasterOldID, MASTER.MasterCode, MASTER.MasterOcdID, "
    "MASTER.MasterOcdOldID, MASTER.MasterOcdCode, NDFH_NDF.* FROM ( ";
constexpr char kCurrent[] =
    "SELECT NDFH_BASE.NDfhYmd1 AS NDfKey1, NDFH_BASE.NDfhDkbn AS NDfKey2, CASE "
    "NDFH_BASE.NDfhDenno WHEN 0 THEN 1000000 ELSE NDFH_BASE.NDfhDenno END AS NDfKey3, CASE "
    "NDFH_BASE.NDfhDkbn WHEN %d THEN NDFH_BASE.NDfhDenku WHEN %d THEN 0 ELSE 0 END AS "
    "NDfKey4, CASE NDFH_BASE.NDfhDkbn WHEN %d THEN NDF_BASE.NDfEda WHEN %d THEN (CASE "
    "NDF_BASE.NDfKu WHEN 7 THEN 9 WHEN 8 THEN 2 WHEN 9 THEN 2 WHEN 10 THEN 7 WHEN 11 THEN 8 "
    "ELSE NDF_BASE.NDfKu END) ELSE 0 END AS NDfKey5, NDFH_BASE.*, NDF_BASE.* FROM NDf "
    "NDF_BASE INNER JOIN NDfh NDFH_BASE ON  ( NDFH_BASE.NDfhID = NDF_BASE.NDfNHedID ) WHERE "
    "( NDF_BASE.NDfConditionClass = 1 ) AND ( NDFH_BASE.NDfhConditionClass = 1 ) ";
constexpr char kArchived[] =
    "SELECT OLDNDFH_BASE.NDfhYmd1 AS NDfKey1, OLDNDFH_BASE.NDfhDkbn AS NDfKey2, CASE "
    "OLDNDFH_BASE.NDfhDenno WHEN 0 THEN 1000000 ELSE OLDNDFH_BASE.NDfhDenno END AS NDfKey3, "
    "CASE OLDNDFH_BASE.NDfhDkbn WHEN %d THEN OLDNDFH_BASE.NDfhDenku WHEN %d THEN 0 ELSE 0 "
    "END AS NDfKey4, CASE OLDNDFH_BASE.NDfhDkbn WHEN %d THEN OLDNDF_BASE.NDfEda WHEN %d THEN "
    "(CASE OLDNDF_BASE.NDfKu WHEN 7 THEN 9 WHEN 8 THEN 2 WHEN 9 THEN 2 WHEN 10 THEN 7 WHEN "
    "11 THEN 8 ELSE OLDNDF_BASE.NDfKu END) ELSE 0 END AS NDfKey5, OLDNDFH_BASE.*, "
    "OLDNDF_BASE.* FROM OldNDf OLDNDF_BASE INNER JOIN OldNDfh OLDNDFH_BASE ON  ( "
    "OLDNDFH_BASE.NDfhID = OLDNDF_BASE.NDfNHedID ) WHERE ( OLDNDF_BASE.NDfConditionClass = 1 "
    ") AND ( OLDNDFH_BASE.NDfhConditionClass = 1 ) ";
constexpr char kCustomers[] =
    "SELECT NTMSM_TCD.NTmsmTcdID AS MasterID, NTMSM_TCD.NTmsmOldID AS MasterOldID, "
    "NTMSM_TCD.NTmsmTcd AS MasterCode, NTMSM_TCD.NTmsmStartDate AS MasterStartDate, "
    "NTMSM_TCD.NTmsmEndDate AS MasterEndDate, NTMSM_OCD.NTmsmTcdID AS MasterOcdID, "
    "NTMSM_OCD.NTmsmOldID AS MasterOcdOldID, NTMSM_OCD.NTmsmTcd AS MasterOcdCode, "
    "NTMSM_OCD.NTmsmSmb AS MasterSmb, NTMSM_OCD.NTmsmSYosi AS MasterYosi FROM NTmsm "
    "NTMSM_TCD INNER JOIN NTmsm NTMSM_OCD ON  ( NTMSM_OCD.NTmsmOldID = "
    "NTMSM_TCD.NTmsmOcdOldID ) AND ( NTMSM_OCD.NTmsmStartDate <= %ld AND %ld < "
    "NTMSM_OCD.NTmsmEndDate ) ";
constexpr char kSuppliers[] =
    "SELECT NRMSM_TCD.NRmsmRcdID AS MasterID, NRMSM_TCD.NRmsmOldID AS MasterOldID, "
    "NRMSM_TCD.NRmsmRcd AS MasterCode, NRMSM_TCD.NRmsmStartDate AS MasterStartDate, "
    "NRMSM_TCD.NRmsmEndDate AS MasterEndDate, NRMSM_OCD.NRmsmRcdID AS MasterOcdID, "
    "NRMSM_OCD.NRmsmOldID AS MasterOcdOldID, NRMSM_OCD.NRmsmRcd AS MasterOcdCode, "
    "NRMSM_OCD.NRmsmSmb AS MasterSmb FROM NRmsm NRMSM_TCD INNER JOIN NRmsm NRMSM_OCD ON  ( "
    "NRMSM_OCD.NRmsmOldID = NRMSM_TCD.NRmsmOcdOldID ) AND ( NRMSM_OCD.NRmsmStartDate <= %ld "
    "AND %ld < NRMSM_OCD.NRmsmEndDate ) ";
constexpr char kPartyOfLine[] =
    ") MASTER ON  ( MASTER.MasterOldID = NDFH_NDF.NDfhLink1OldID ) AND ( "
    "MASTER.MasterStartDate <= %ld AND %ld < MASTER.MasterEndDate ) ";
constexpr char kPartyFirst[] =
    "MasterCode, NDfKey1, NDfKey2, NDfKey3, NDfKey4, NDfhOldID, NDfKey5 OPTION (FAST 100) ";
constexpr char kDateFirst[] =
    "NDfKey1, NDfKey2, NDfKey3, MasterCode, NDfKey4, NDfhOldID, NDfKey5 OPTION (FAST 100) ";

// The text up to the kind block, for customers or suppliers, masters valid at d.
std::string Lines(bool customers, const std::string& d) {
  const std::string t = customers ? "50" : "10";
  const std::string p = customers ? "60" : "20";
  return std::string(kHead) + Fill(kCurrent, {t, p, t, p}) + "UNION ALL " +
         Fill(kArchived, {t, p, t, p}) + ") NDFH_NDF INNER JOIN ( " +
         Fill(customers ? kCustomers : kSuppliers, {d, d}) +
         (customers ? "WHERE ( NTMSM_TCD.NTmsmMkbn IN ( 0, 1 ) ) " : "") +
         Fill(kPartyOfLine, {d, d});
}

ConditionRow Plain(int16_t dkbn) {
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
  const std::string order = std::string("ORDER BY MasterOcdCode, ") + kPartyFirst;
  ConditionRow allSwitches = Plain(2);
  for (int i = 0; i <= 6; ++i)
    allSwitches.Short("sh_denku" + std::to_string(i), 1);
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  const Row rows[] = {
      {"customers, class 0 only", Plain(2),
       customers + sales + "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) " + order},
      {"customers with receipts and class 1", Plain(2).Short("sh_denku0", 1).Short("sh_nkn", 1),
       customers + sales +
           "AND ( NDFH_NDF.NDfhDenku IN ( 0, 1 ) ) ) OR ( NDFH_NDF.NDfhDkbn = 60 ) ) " + order},
      {"every switch, in list order", allSwitches,
       customers + sales + "AND ( NDFH_NDF.NDfhDenku IN ( 0, 1, 2, 3, 7, 4, 8, 9 ) ) ) ) " + order},
      {"switches count only as 1",
       Plain(2).Short("sh_denku1", 2).Long("sh_denku2", -1).Long("sh_denku3", 1),
       customers + sales + "AND ( NDFH_NDF.NDfhDenku IN ( 0, 7 ) ) ) ) " + order},
      {"suppliers, account subject 0, payments", Plain(0).Short("sh_nkn", 1),
       suppliers + purchases +
           "AND ( NDFH_NDF.NDfhDenku = 0 ) ) OR ( NDFH_NDF.NDfhDkbn = 20 ) ) AND ( "
           "NDFH_NDF.NDfhKamoku = 0 ) " +
           order},
      {"suppliers, account subject 1", Plain(1),
       suppliers + purchases +
           "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) AND ( NDFH_NDF.NDfhKamoku = 1 ) " + order},
      {"another side: suppliers of every account subject", Plain(3),
       suppliers + purchases + "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) " + order},
      {"done lines only", Plain(2).Short("sh_sumi_flg", 1),
       customers + sales + "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) AND ( NDFH_NDF.NDfSumiFlg = 1 ) " +
           order},
      {"open lines only", Plain(2).Short("sh_sumi_flg", 2),
       customers + sales + "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) AND ( NDFH_NDF.NDfSumiFlg = 0 ) " +
           order},
      {"one billing party, no code fields",
       Plain(2).Long("sh_ocdoldid", 88).Without("sh_requestcode_to").Without("sh_requestcode_from"),
       customers + sales +
           "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) AND ( MASTER.MasterOcdOldID = 88 ) " + order},
      {"billing-party codes",
       Plain(2).Text("sh_requestcode_from", "T1").Text("sh_requestcode_to", "T9"),
       customers + sales +
           "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) AND ( MASTER.MasterOcdCode BETWEEN 'T1' AND 'T9' "
           ") " +
           order},
      {"date first", Plain(2).Short("sh_order", 1),
       customers + sales + "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) ORDER BY MasterOcdCode, " +
           kDateFirst},
      {"one day", Plain(2).Long("sh_startdate", 20240331),
       Lines(true, "20240331") + "WHERE ( NDFH_NDF.NDfKey1 = 20240331 ) " + sales +
           "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) " + order},
      {"no dates: no WHERE and masters valid at 0",
       Plain(2).Long("sh_startdate", 0).Long("sh_enddate", 0),
       Lines(true, "0") + sales + "AND ( NDFH_NDF.NDfhDenku = 0 ) ) ) " + order},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Detail(r.condition), r.text);
  }
}

// An order code other than 0 and 1 names no order: refused where the list would end on a comma.
TEST_F(LedgerDetail, AnotherOrderIsRefused) {
  const std::string kept = Detail(Plain(2));
  const ado::RecordsetPtr rs = Plain(2).Short("sh_order", 2).Build();
  EXPECT_EQ(query()->SetDitlCondition(rs.get()), com::E_INVALIDARG);
  EXPECT_EQ(Text(), kept);
}

TEST_F(LedgerDetail, CodeTextsStayLiterals) {
  const auto shape = [&](const std::string& value) {
    return qgen::StatementShape(
        Detail(Plain(2).Text("sh_requestcode_from", value).Text("sh_requestcode_to", value + "z")));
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
  Detail(Plain(2));
  ExpectFailureKeepsText(false, std::nullopt, com::E_POINTER);
  ExpectFailureKeepsText(false, Plain(2).Without("sh_denku6"), com::ADO_E_ITEMNOTFOUND);
  ExpectFailureKeepsText(false, Plain(2).Without("sh_requestcode_from"), com::ADO_E_ITEMNOTFOUND);
  ExpectFailureKeepsText(false, Plain(2).Without("sh_order"), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(query()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace qreports_test
