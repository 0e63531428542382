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
#include "tests/querygen/reports/common/BillingPartyText.h"

namespace qreports_test {
namespace {

using qgen_test::Fill;
using qgen_test::InnerJoin;

// Checks the SQL text of the ledger balance, which joins each billing party's stored balance with
// sums over its current and archived slips. A test describes the expected differences in a
// LedgerBalanceCase, BalanceText turns that into the full text, and Balance returns what the query
// builds from a condition row. The defaults of the case and of LedgerBalancePlain describe the
// same customer ledger for March 2024, so a change to one needs the same change to the other. The
// last test checks that failed calls leave the text of an earlier one in place.
constexpr char kLedgerBalanceHead[] =
    "SELECT MASTER.MasterID, MASTER.MasterOldID, MASTER.MasterCode, ISNULL( MASTER.NZanZan1, "
    "0 ) AS NZanZan1, ISNULL( MASTER.NZanZan2, 0 ) AS NZanZan2, NTMSM_NDFH.KurikoshiUriage, "
    "NTMSM_NDFH.KurikoshiSotozei, NTMSM_NDFH.KurikoshiUchizei, "
    "NTMSM_NDFH.KurikoshiUriageKensuu, NTMSM_NDFH.KurikoshiNyukin, "
    "NTMSM_NDFH.KurikoshiNyukinKensuu, NTMSM_NDFH.KikannaiUriage, "
    "NTMSM_NDFH.KikannaiSotozei, NTMSM_NDFH.KikannaiUchizei, "
    "NTMSM_NDFH.KikannaiUriageKensuu, NTMSM_NDFH.KikannaiNyukin, "
    "NTMSM_NDFH.KikannaiNyukinKensuu FROM ( ";
// Twelve sums, each with a class number and the period start as its two values. The first six
// cover slips before the start, the last six those from the start on; the Kensuu columns add 1 for
// each slip and so count them. The comments inside the SQL are part of the compared text.
constexpr char kLedgerBalanceSums[] =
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
// The placeholder is the link column of the master. The alias MASTER_JOIN_BASE exists only once
// the InnerJoin text has been added behind this piece.
constexpr char kLedgerBalanceCurrent[] =
    "SELECT MASTER_JOIN_BASE.%s AS MasterOldID, NDFH_BASE.NDfhDkbn, NDFH_BASE.NDfhDenku, "
    "NDFH_BASE.NDfhKamoku, NDFH_BASE.NDfhYmd1, NDFH_BASE.NDfhKingaku1, "
    "NDFH_BASE.NDfhKingaku2, NDFH_BASE.NDfhKingaku3 FROM ( SELECT * FROM NDfh WHERE ( "
    "NDfhConditionClass = 1 ) ) NDFH_BASE ";
// Has the same columns in the same order as the current slips, because UNION ALL matches them by
// position.
constexpr char kLedgerBalanceArchived[] =
    "SELECT MASTER_JOIN_BASE.%s AS MasterOldID, OLDNDFH_BASE.NDfhDkbn, "
    "OLDNDFH_BASE.NDfhDenku, OLDNDFH_BASE.NDfhKamoku, OLDNDFH_BASE.NDfhYmd1, "
    "OLDNDFH_BASE.NDfhKingaku1, OLDNDFH_BASE.NDfhKingaku2, OLDNDFH_BASE.NDfhKingaku3 FROM ( "
    "SELECT * FROM OldNDfh WHERE ( NDfhConditionClass = 1 ) ) OLDNDFH_BASE ";

// One expected text, as its differences from the customer ledger for March 2024. The window text
// is not derived from the dates: a case that changes the start so that the period condition
// changes must set periodWindow too.
struct LedgerBalanceCase {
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

std::string BalanceText(const LedgerBalanceCase& k) {
  // The class numbers that the sums compare with NDfhDkbn: t for the amounts and taxes, p for the
  // Nyukin columns.
  const std::string t = k.customers ? "50" : "10";
  const std::string p = k.customers ? "60" : "20";
  const std::string link = k.customers ? "NTmsmOcdOldID" : "NRmsmOcdOldID";
  const std::string table = k.customers ? "NTmsm" : "NRmsm";
  std::string text = kLedgerBalanceHead;
  text += Fill(k.customers ? kBalanceCustomers : kBalanceSuppliers, {k.r, k.r});
  // The carry-over date is added before the WHERE piece and the billing-party choice after it, so
  // these steps cannot change places.
  text += "AND ( NZAN_BASE.NZanDate = " + k.c + " ) ";
  text += Fill(k.customers ? kBalanceCustomersWhere : kBalanceSuppliersWhere, {k.r, k.r});
  text += k.selection;
  // Only customers are narrowed by NTmsmMkbn; suppliers go straight on to the GROUP BY.
  if (k.customers)
    text += "AND ( NTMSM_BASE.NTmsmMkbn IN ( 0, 1 ) ) ";
  text += k.customers ? kBalanceCustomersGroupBy : kBalanceSuppliersGroupBy;
  text += ") MASTER LEFT OUTER JOIN ( ";
  // Follows the order of the sums: four pairs with t and two with p for the slips before the
  // period, then the same again for the period.
  text += Fill(kLedgerBalanceSums, {t, k.s, t, k.s, t, k.s, t, k.s, p, k.s, p, k.s,
                                    t, k.s, t, k.s, t, k.s, t, k.s, p, k.s, p, k.s});
  text += Fill(kLedgerBalanceCurrent, {link}) +
          InnerJoin(table, "MASTER_JOIN_BASE", "NDFH_BASE.NDfhLink1OldID", k.r);
  text += "UNION ALL ";
  text += Fill(kLedgerBalanceArchived, {link}) +
          InnerJoin(table, "MASTER_JOIN_BASE", "OLDNDFH_BASE.NDfhLink1OldID", k.r);
  // The first window lies strictly between the carry-over date and the period start. With 20240229
  // and 20240301 no calendar day fits; with a carry-over date of 0 it takes in everything before
  // the start. Its slip classes stay 0 and 7, whatever the switches say.
  text += ") NDFH WHERE ( ( ( NDFH.NDfhYmd1 > " + k.c + " ) AND ( NDFH.NDfhYmd1 < " + k.s +
          " ) AND ( NDFH.NDfhDenku IN ( 0, 7 ) ) ) " + k.periodWindow + ") ";
  text += k.subject;
  text += "GROUP BY NDFH.MasterOldID ";
  text += Fill(kBalanceClose, {k.r, k.r});
  return text;
}

ConditionRow LedgerBalancePlain(int16_t dkbn) {
  ConditionRow row;
  row.Short("sh_dkbn", dkbn)
      .Long("sh_contangodate", 20240229)
      .Long("sh_startdate", 20240301)
      .Long("sh_enddate", 20240331);
  // sh_denku3 is left out on purpose: the plain row succeeds without it, which shows that it is
  // not read.
  for (const int i : {0, 1, 2, 4, 5, 6})
    row.Short("sh_denku" + std::to_string(i), 0);
  return row.Long("sh_ocdoldid", 0).Text("sh_requestcode_to", "").Text("sh_requestcode_from", "");
}

using LedgerBalance = LedgerTest;

TEST_F(LedgerBalance, CarriesOverAndTotalsPerBillingParty) {
  LedgerBalanceCase suppliers0;
  suppliers0.customers = false;
  suppliers0.subject = "AND ( NDFH.NDfhKamoku = 0 ) ";
  // Copied from suppliers0, so side and dates stay the same and only the account subject differs.
  LedgerBalanceCase suppliers1 = suppliers0;
  suppliers1.subject = "AND ( NDFH.NDfhKamoku = 1 ) ";
  LedgerBalanceCase anySubject = suppliers0;
  anySubject.subject = "";
  LedgerBalanceCase allSwitches;
  // With the switches off the list is just 0 and 7. With all six on it grows to eight classes, and
  // 7 still comes last.
  allSwitches.periodWindow =
      "OR ( ( NDFH.NDfhYmd1 BETWEEN 20240301 AND 20240331 ) AND ( NDFH.NDfhDenku IN ( 0, 1, 2, "
      "3, 4, 8, 9, 7 ) ) ) ";
  LedgerBalanceCase oneBillingParty;
  oneBillingParty.selection = "AND ( NTMSM_BASE.NTmsmOldID = 612 ) ";
  LedgerBalanceCase codes = suppliers0;
  codes.selection = "AND ( NRMSM_BASE.NRmsmRcd >= 'R5' ) ";
  // Start and end fall on the same day, so BETWEEN becomes "=". The carry-over window then reaches
  // up to 20240331 and takes in the earlier days of March.
  LedgerBalanceCase oneDay;
  oneDay.s = "20240331";
  oneDay.periodWindow = "OR ( ( NDFH.NDfhYmd1 = 20240331 ) AND ( NDFH.NDfhDenku IN ( 0, 7 ) ) ) ";
  LedgerBalanceCase noCarryOver;
  noCarryOver.c = "0";
  ConditionRow everySwitch = LedgerBalancePlain(2);
  for (const int i : {0, 1, 2, 4, 5, 6})
    everySwitch.Short("sh_denku" + std::to_string(i), 1);
  struct Row {
    const char* name;
    ConditionRow condition;
    LedgerBalanceCase expected;
  };
  // Side 2 means customers, and sides 0 and 1 mean suppliers with that number as account subject.
  // Side 4 also gives suppliers, but without a subject condition. The switch values 2 and -1
  // produce the same text as 0. With billing party 612 given, both code fields may be missing.
  const Row rows[] = {
      {"customers", LedgerBalancePlain(2), LedgerBalanceCase{}},
      {"suppliers, account subject 0", LedgerBalancePlain(0), suppliers0},
      {"suppliers, account subject 1", LedgerBalancePlain(1), suppliers1},
      {"another side: suppliers of every account subject", LedgerBalancePlain(4), anySubject},
      {"every period switch, class 7 last; sh_denku3 not read", everySwitch, allSwitches},
      {"a switch counts only as 1",
       LedgerBalancePlain(2).Short("sh_denku0", 2).Long("sh_denku1", -1), LedgerBalanceCase{}},
      {"one billing party, no code fields",
       LedgerBalancePlain(2)
           .Long("sh_ocdoldid", 612)
           .Without("sh_requestcode_to")
           .Without("sh_requestcode_from"),
       oneBillingParty},
      {"billing-party codes", LedgerBalancePlain(0).Text("sh_requestcode_from", "R5"), codes},
      {"one-day period", LedgerBalancePlain(2).Long("sh_startdate", 20240331), oneDay},
      {"carry-over date 0", LedgerBalancePlain(2).Long("sh_contangodate", 0), noCarryOver},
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
  // Taking 1 from the number would turn 20240301 into 20240300, so these rows pin calendar
  // arithmetic across month, leap day and year ends. A start that is no calendar day gives the
  // reference date 0 and not an error.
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
    LedgerBalanceCase k;
    // Only the reference date becomes the day before; the sums and the carry-over window still use
    // the start as given, even 20240230. The carry-over date stays 20240229 in every row.
    k.r = r.dayBefore;
    k.s = std::to_string(r.start);
    // An end date of 0 leaves out the whole OR part, while the brackets around the carry-over
    // window remain.
    k.periodWindow = "";
    EXPECT_EQ(Balance(LedgerBalancePlain(2).Long("sh_startdate", r.start).Long("sh_enddate", 0)),
              BalanceText(k));
  }
}

TEST_F(LedgerBalance, CodeTextsStayLiterals) {
  // Compares the structure of the statement, not its full text, since the texts differ in their
  // literals. The added "z" keeps the two code bounds unequal in each run.
  const auto shape = [&](const std::string& value) {
    return qgen::StatementShape(Balance(LedgerBalancePlain(2)
                                            .Text("sh_requestcode_from", value)
                                            .Text("sh_requestcode_to", value + "z")));
  };
  const std::string plain = shape("a");
  // A quote with closing brackets and a comment start, format placeholders, and a quote between
  // two control bytes. Each must give the same structure as the harmless "a".
  for (const std::string& hostile :
       {std::string("x') ) GROUP BY --"), std::string("%d%ld%s"), std::string("\x7f'\x7f")}) {
    SCOPED_TRACE(hostile);
    EXPECT_EQ(shape(hostile), plain);
  }
}

TEST_F(LedgerBalance, AFieldItCannotReadFailsTheCall) {
  // Leaves a text in the query that the failing calls below must not replace.
  Balance(LedgerBalancePlain(2));
  ExpectFailureKeepsText(true, std::nullopt, com::E_POINTER);
  ExpectFailureKeepsText(true, LedgerBalancePlain(2).Without("sh_contangodate"),
                         com::ADO_E_ITEMNOTFOUND);
  // A switch is needed even when it is off, so a missing one is an error and does not count as 0.
  ExpectFailureKeepsText(true, LedgerBalancePlain(2).Without("sh_denku6"), com::ADO_E_ITEMNOTFOUND);
  // The code fields are required here because sh_ocdoldid is 0; with a billing party chosen by id
  // they may be missing.
  ExpectFailureKeepsText(true, LedgerBalancePlain(2).Without("sh_requestcode_to"),
                         com::ADO_E_ITEMNOTFOUND);
  // These bytes encode a lone surrogate, which is not valid UTF-8. The field exists, so the result
  // is E_INVALIDARG and not the code for a missing item.
  ExpectFailureKeepsText(true, LedgerBalancePlain(2).Text("sh_requestcode_to", "\xed\xa0\x80"),
                         com::E_INVALIDARG);
}

}  // namespace
}  // namespace qreports_test
