// The ledger balance text: both sides, the reference date (the period end, or the day before the
// period start across month and year ends), the two windows and their slip classes, the account
// subject and the billing-party choice.
#include <optional>
#include <string>
#include <vector>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/DatedJoinText.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/Ledger/LedgerFixture.h"

namespace qreports_test {
namespace {

using qgen_test::Fill;
using qgen_test::InnerJoin;

constexpr char kHead[] =
    "SELECT MASTER.MasterID, MASTER.MasterOldID, MASTER.MasterCode, ISNULL( MASTER.NZanZan1, "
    "0 ) AS NZanZan1, ISNULL( MASTER.NZanZan2, 0 ) AS NZanZan2, NTMSM_NDFH.KurikoshiUriage, "
    "NTMSM_NDFH.KurikoshiSotozei, NTMSM_NDFH.KurikoshiUchizei, "
    "NTMSM_NDFH.KurikoshiUriageKensuu, NTMSM_NDFH.KurikoshiNyukin, "
    "NTMSM_NDFH.KurikoshiNyukinKensuu, NTMSM_NDFH.KikannaiUriage, "
    "NTMSM_NDFH.KikannaiSotozei, NTMSM_NDFH.KikannaiUchizei, "
    "NTMSM_NDFH.KikannaiUriageKensuu, NTMSM_NDFH.KikannaiNyukin, "
    "NTMSM_NDFH.KikannaiNyukinKensuu FROM ( ";
constexpr char kCustomers[] =
    "SELECT NTMSM_BASE.NTmsmTcdID AS MasterID, NTMSM_BASE.NTmsmOldID AS MasterOldID, "
    "NTMSM_BASE.NTmsmTcd AS MasterCode, NTMSM_BASE.NTmsmKeisyo AS MasterKeisyo, "
    "NTMSM_BASE.NTmsmMkbn AS MasterMkbn, NTMSM_BASE.NTmsmKancyo AS MasterKancyo, "
    "NTMSM_BASE.NTmsmSmb AS MasterSmb, NTMSM_BASE.NTmsmHasu AS MasterHasu, "
    "NTMSM_BASE.NTmsmTax AS MasterTax, NTMSM_BASE.NTmsmKai1 AS MasterKai1, "
    "NTMSM_BASE.NTmsmKaik AS MasterKaik, NTMSM_BASE.NTmsmKai2 AS MasterKai2, "
    "NTMSM_BASE.NTmsmKaib AS MasterKaib, NTMSM_BASE.NTmsmKaih AS MasterKaih, "
    "NTMSM_BASE.NTmsmSJisya AS MasterSJisya, NTMSM_BASE.NTmsmStartDate AS MasterStartDate, "
    "NTMSM_BASE.NTmsmEndDate AS MasterEndDate, SUM( NZAN_BASE.NZanZan1 ) AS NZanZan1, SUM( "
    "NZAN_BASE.NZanZan2 ) AS NZanZan2 FROM NTmsm NTMSM_BASE INNER JOIN NTmsm NTMSM_SUB ON ( "
    "NTMSM_BASE.NTmsmOldID = NTMSM_SUB.NTmsmOcdOldID ) AND ( NTMSM_SUB.NTmsmStartDate <= %d "
    "AND %d < NTMSM_SUB.NTmsmEndDate ) LEFT OUTER JOIN NZan NZAN_BASE ON ( "
    "NZAN_BASE.NZanDkbn = 2 ) AND ( NZAN_BASE.NZanMstOldID = NTMSM_SUB.NTmsmOldID ) ";
constexpr char kCustomersWhere[] =
    "WHERE ( NTMSM_BASE.NTmsmOcdOldID = NTMSM_BASE.NTmsmOldID ) AND ( "
    "NTMSM_SUB.NTmsmStartDate <= %d AND %d < NTMSM_SUB.NTmsmEndDate ) ";
constexpr char kCustomersGroupBy[] =
    "GROUP BY NTMSM_BASE.NTmsmTcdID, NTMSM_BASE.NTmsmOldID, NTMSM_BASE.NTmsmTcd, "
    "NTMSM_BASE.NTmsmKeisyo, NTMSM_BASE.NTmsmMkbn, NTMSM_BASE.NTmsmKancyo, "
    "NTMSM_BASE.NTmsmSmb, NTMSM_BASE.NTmsmHasu, NTMSM_BASE.NTmsmTax, NTMSM_BASE.NTmsmKai1, "
    "NTMSM_BASE.NTmsmKaik, NTMSM_BASE.NTmsmKai2, NTMSM_BASE.NTmsmKaib, NTMSM_BASE.NTmsmKaih, "
    "NTMSM_BASE.NTmsmSJisya, NTMSM_BASE.NTmsmStartDate, NTMSM_BASE.NTmsmEndDate ";
constexpr char kSuppliers[] =
    "SELECT NRmsM_BASE.NRmsmRcdID AS MasterID, NRmsM_BASE.NRmsmOldID AS MasterOldID, "
    "NRmsM_BASE.NRmsmRcd AS MasterCode, NRMSM_BASE.NRmsmKeisyo AS MasterKeisyo, 0 AS "
    "MasterMkbn, 0 AS MasterKancyo, NRMSM_BASE.NRmsmSmb AS MasterSmb, NRMSM_BASE.NRmsmHasu "
    "AS MasterHasu, NRMSM_BASE.NRmsmTax AS MasterTax, NRMSM_BASE.NRmsmKai1 AS MasterKai1, "
    "NRMSM_BASE.NRmsmKaik AS MasterKaik, NRMSM_BASE.NRmsmKai2 AS MasterKai2, "
    "NRMSM_BASE.NRmsmKaib AS MasterKaib, NRMSM_BASE.NRmsmKaih AS MasterKaih, 0 AS "
    "MasterSJisya, NRmsM_BASE.NRmsmStartDate AS MasterStartDate, NRmsM_BASE.NRmsmEndDate AS "
    "MasterEndDate, SUM( NZAN_BASE.NZanZan1 ) AS NZanZan1, SUM( NZAN_BASE.NZanZan2 ) AS "
    "NZanZan2 FROM NRmsm NRMSM_BASE INNER JOIN NRmsm NRMSM_SUB ON ( NRMSM_BASE.NRmsmOldID = "
    "NRMSM_SUB.NRmsmOcdOldID ) AND ( NRMSM_SUB.NRmsmStartDate <= %d AND %d < "
    "NRMSM_SUB.NRmsmEndDate ) LEFT OUTER JOIN NZan NZAN_BASE ON ( NZAN_BASE.NZanDkbn = 0 ) "
    "AND ( NZAN_BASE.NZanMstOldID = NRMSM_SUB.NRmsmOldID ) ";
constexpr char kSuppliersWhere[] =
    "WHERE ( NRMSM_BASE.NRmsmOcdOldID = NRMSM_BASE.NRmsmOldID ) AND ( "
    "NRMSM_SUB.NRmsmStartDate <= %d AND %d < NRMSM_SUB.NRmsmEndDate ) ";
constexpr char kSuppliersGroupBy[] =
    "GROUP BY NRMSM_BASE.NRmsmRcdID, NRMSM_BASE.NRmsmOldID, NRMSM_BASE.NRmsmRcd, "
    "NRMSM_BASE.NRmsmKeisyo, NRMSM_BASE.NRmsmSmb, NRMSM_BASE.NRmsmHasu, NRMSM_BASE.NRmsmTax, "
    "NRMSM_BASE.NRmsmKai1, NRMSM_BASE.NRmsmKaik, NRMSM_BASE.NRmsmKai2, NRMSM_BASE.NRmsmKaib, "
    "NRMSM_BASE.NRmsmKaih, NRMSM_BASE.NRmsmStartDate, NRMSM_BASE.NRmsmEndDate ";
constexpr char kSums[] =
    "SELECT NDFH.MasterOldID, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhYmd1 < "
    "%ld /* 作成期間 From */ ) THEN NDFH.NDfhKingaku1 ELSE 0 END ) AS KurikoshiUriage, SUM( CASE "
    "WHEN ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhYmd1 < %ld /* 作成期間 From */ ) THEN "
    "NDFH.NDfhKingaku2 ELSE 0 END ) AS KurikoshiSotozei, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d "
    ") AND ( NDFH.NDfhYmd1 < %ld /* 作成期間 From */ ) THEN NDFH.NDfhKingaku3 ELSE 0 END ) AS "
    "KurikoshiUchizei, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhYmd1 < %ld /* "
    "作成期間 From */ ) THEN 1 ELSE 0 END ) AS KurikoshiUriageKensuu, SUM( CASE WHEN ( "
    "NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhYmd1 < %ld /* 作成期間 From */ ) THEN NDFH.NDfhKingaku1 "
    "ELSE 0 END ) AS KurikoshiNyukin, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) AND ( "
    "NDFH.NDfhYmd1 < %ld /* 作成期間 From */ ) THEN 1 ELSE 0 END ) AS KurikoshiNyukinKensuu, "
    "SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) AND ( %ld /* 作成期間 From */ <= NDFH.NDfhYmd1 ) THEN "
    "NDFH.NDfhKingaku1 ELSE 0 END ) AS KikannaiUriage, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) "
    "AND ( %ld /* 作成期間 From */ <= NDFH.NDfhYmd1 ) THEN NDFH.NDfhKingaku2 ELSE 0 END ) AS "
    "KikannaiSotozei, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) AND ( %ld /* 作成期間 From */ <= "
    "NDFH.NDfhYmd1 ) THEN NDFH.NDfhKingaku3 ELSE 0 END ) AS KikannaiUchizei, SUM( CASE WHEN "
    "( NDFH.NDfhDkbn = %d ) AND ( %ld /* 作成期間 From */ <= NDFH.NDfhYmd1 ) THEN 1 ELSE 0 END ) "
    "AS KikannaiUriageKensuu, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) AND ( %ld /* 作成期間 From "
    "*/ <= NDFH.NDfhYmd1 ) THEN NDFH.NDfhKingaku1 ELSE 0 END ) AS KikannaiNyukin, SUM( CASE "
    "WHEN ( NDFH.NDfhDkbn = %d ) AND ( %ld /* 作成期間 From */ <= NDFH.NDfhYmd1 ) THEN 1 ELSE 0 "
    "END ) AS KikannaiNyukinKensuu FROM ( ";
constexpr char kCurrent[] =
    "SELECT MASTER_JOIN_BASE.%s AS MasterOldID, NDFH_BASE.NDfhDkbn, NDFH_BASE.NDfhDenku, "
    "NDFH_BASE.NDfhKamoku, NDFH_BASE.NDfhYmd1, NDFH_BASE.NDfhKingaku1, "
    "NDFH_BASE.NDfhKingaku2, NDFH_BASE.NDfhKingaku3 FROM ( SELECT * FROM NDfh WHERE ( "
    "NDfhConditionClass = 1 ) ) NDFH_BASE ";
constexpr char kArchived[] =
    "SELECT MASTER_JOIN_BASE.%s AS MasterOldID, OLDNDFH_BASE.NDfhDkbn, "
    "OLDNDFH_BASE.NDfhDenku, OLDNDFH_BASE.NDfhKamoku, OLDNDFH_BASE.NDfhYmd1, "
    "OLDNDFH_BASE.NDfhKingaku1, OLDNDFH_BASE.NDfhKingaku2, OLDNDFH_BASE.NDfhKingaku3 FROM ( "
    "SELECT * FROM OldNDfh WHERE ( NDfhConditionClass = 1 ) ) OLDNDFH_BASE ";
constexpr char kClose[] =
    ") NTMSM_NDFH ON  ( NTMSM_NDFH.MasterOldID = MASTER.MasterOldID ) WHERE ( "
    "MASTER.MasterStartDate <= %ld AND %ld < MASTER.MasterEndDate ) ORDER BY "
    "MASTER.MasterCode OPTION( FAST 100 ) ";

struct Case {
  bool customers = true;
  std::string r = "20240331";  // reference date
  std::string c = "20240229";  // carry-over date
  std::string s = "20240301";  // period start
  std::string selection = "";  // billing-party choice after the WHERE of MASTER
  std::string periodWindow =
      "OR ( ( NDFH.NDfhYmd1 BETWEEN 20240301 AND 20240331 ) AND ( "
      "NDFH.NDfhDenku IN ( 0, 7 ) ) ) ";
  std::string subject = "";
};

std::string BalanceText(const Case& k) {
  const std::string t = k.customers ? "50" : "10";
  const std::string p = k.customers ? "60" : "20";
  const std::string link = k.customers ? "NTmsmOcdOldID" : "NRmsmOcdOldID";
  const std::string table = k.customers ? "NTmsm" : "NRmsm";
  std::string text = kHead;
  text += Fill(k.customers ? kCustomers : kSuppliers, {k.r, k.r});
  text += "AND ( NZAN_BASE.NZanDate = " + k.c + " ) ";
  text += Fill(k.customers ? kCustomersWhere : kSuppliersWhere, {k.r, k.r});
  text += k.selection;
  if (k.customers)
    text += "AND ( NTMSM_BASE.NTmsmMkbn IN ( 0, 1 ) ) ";
  text += k.customers ? kCustomersGroupBy : kSuppliersGroupBy;
  text += ") MASTER LEFT OUTER JOIN ( ";
  text += Fill(kSums, {t, k.s, t, k.s, t, k.s, t, k.s, p, k.s, p, k.s,
                       t, k.s, t, k.s, t, k.s, t, k.s, p, k.s, p, k.s});
  text += Fill(kCurrent, {link}) +
          InnerJoin(table, "MASTER_JOIN_BASE", "NDFH_BASE.NDfhLink1OldID", k.r);
  text += "UNION ALL ";
  text += Fill(kArchived, {link}) +
          InnerJoin(table, "MASTER_JOIN_BASE", "OLDNDFH_BASE.NDfhLink1OldID", k.r);
  text += ") NDFH WHERE ( ( ( NDFH.NDfhYmd1 > " + k.c + " ) AND ( NDFH.NDfhYmd1 < " + k.s +
          " ) AND ( NDFH.NDfhDenku IN ( 0, 7 ) ) ) " + k.periodWindow + ") ";
  text += k.subject;
  text += "GROUP BY NDFH.MasterOldID ";
  text += Fill(kClose, {k.r, k.r});
  return text;
}

ConditionRow Plain(int16_t dkbn) {
  ConditionRow row;
  row.Short("sh_dkbn", dkbn)
      .Long("sh_contangodate", 20240229)
      .Long("sh_startdate", 20240301)
      .Long("sh_enddate", 20240331);
  for (const int i : {0, 1, 2, 4, 5, 6})
    row.Short("sh_denku" + std::to_string(i), 0);
  return row.Long("sh_ocdoldid", 0).Text("sh_requestcode_to", "").Text("sh_requestcode_from", "");
}

using LedgerBalance = LedgerTest;

TEST_F(LedgerBalance, CarriesOverAndTotalsPerBillingParty) {
  Case suppliers0;
  suppliers0.customers = false;
  suppliers0.subject = "AND ( NDFH.NDfhKamoku = 0 ) ";
  Case suppliers1 = suppliers0;
  suppliers1.subject = "AND ( NDFH.NDfhKamoku = 1 ) ";
  Case anySubject = suppliers0;
  anySubject.subject = "";
  Case allSwitches;
  allSwitches.periodWindow =
      "OR ( ( NDFH.NDfhYmd1 BETWEEN 20240301 AND 20240331 ) AND ( NDFH.NDfhDenku IN ( 0, 1, 2, "
      "3, 4, 8, 9, 7 ) ) ) ";
  Case oneBillingParty;
  oneBillingParty.selection = "AND ( NTMSM_BASE.NTmsmOldID = 612 ) ";
  Case codes = suppliers0;
  codes.selection = "AND ( NRMSM_BASE.NRmsmRcd >= 'R5' ) ";
  Case oneDay;
  oneDay.s = "20240331";
  oneDay.periodWindow = "OR ( ( NDFH.NDfhYmd1 = 20240331 ) AND ( NDFH.NDfhDenku IN ( 0, 7 ) ) ) ";
  Case noCarryOver;
  noCarryOver.c = "0";
  ConditionRow everySwitch = Plain(2);
  for (const int i : {0, 1, 2, 4, 5, 6})
    everySwitch.Short("sh_denku" + std::to_string(i), 1);
  struct Row {
    const char* name;
    ConditionRow condition;
    Case expected;
  };
  const Row rows[] = {
      {"customers", Plain(2), Case{}},
      {"suppliers, account subject 0", Plain(0), suppliers0},
      {"suppliers, account subject 1", Plain(1), suppliers1},
      {"another side: suppliers of every account subject", Plain(4), anySubject},
      {"every period switch, class 7 last; sh_denku3 not read", everySwitch, allSwitches},
      {"a switch counts only as 1", Plain(2).Short("sh_denku0", 2).Long("sh_denku1", -1), Case{}},
      {"one billing party, no code fields",
       Plain(2)
           .Long("sh_ocdoldid", 612)
           .Without("sh_requestcode_to")
           .Without("sh_requestcode_from"),
       oneBillingParty},
      {"billing-party codes", Plain(0).Text("sh_requestcode_from", "R5"), codes},
      {"one-day period", Plain(2).Long("sh_startdate", 20240331), oneDay},
      {"carry-over date 0", Plain(2).Long("sh_contangodate", 0), noCarryOver},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Balance(r.condition), BalanceText(r.expected));
  }
}

// Without a period end the masters stand on the day before the period starts, and only the
// carry-over window is written.
TEST_F(LedgerBalance, WithoutAnEndTheDayBeforeTheStartIsTheReferenceDate) {
  struct Row {
    int32_t start;
    const char* dayBefore;
  };
  const Row rows[] = {
      {20240301, "20240229"},  // leap year
      {20230301, "20230228"},
      {20250101, "20241231"},  // year end
      {20240501, "20240430"},
      {20240316, "20240315"},
      {20240230, "0"},  // no calendar day
      {0, "0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.start);
    Case k;
    k.r = r.dayBefore;
    k.s = std::to_string(r.start);
    k.periodWindow = "";
    EXPECT_EQ(Balance(Plain(2).Long("sh_startdate", r.start).Long("sh_enddate", 0)),
              BalanceText(k));
  }
}

TEST_F(LedgerBalance, CodeTextsStayLiterals) {
  const auto shape = [&](const std::string& value) {
    return qgen::StatementShape(Balance(
        Plain(2).Text("sh_requestcode_from", value).Text("sh_requestcode_to", value + "z")));
  };
  const std::string plain = shape("a");
  for (const std::string& hostile :
       {std::string("x') ) GROUP BY --"), std::string("%d%ld%s"), std::string("\x7f'\x7f")}) {
    SCOPED_TRACE(hostile);
    EXPECT_EQ(shape(hostile), plain);
  }
}

TEST_F(LedgerBalance, AFieldItCannotReadFailsTheCall) {
  Balance(Plain(2));
  ExpectFailureKeepsText(true, std::nullopt, com::E_POINTER);
  ExpectFailureKeepsText(true, Plain(2).Without("sh_contangodate"), com::ADO_E_ITEMNOTFOUND);
  ExpectFailureKeepsText(true, Plain(2).Without("sh_denku6"), com::ADO_E_ITEMNOTFOUND);
  ExpectFailureKeepsText(true, Plain(2).Without("sh_requestcode_to"), com::ADO_E_ITEMNOTFOUND);
  ExpectFailureKeepsText(true, Plain(2).Text("sh_requestcode_to", "\xed\xa0\x80"),
                         com::E_INVALIDARG);
}

}  // namespace
}  // namespace qreports_test
