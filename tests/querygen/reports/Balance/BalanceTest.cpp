// NUVODA.NUVOBalance: the receivable and payable balance lists, their slip rows over the current
// and the archived tables united with the carry-over rows, compared byte for byte with the texts
// the report programs run, and the way the class fails.
#include <functional>
#include <string>
#include <vector>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/DatedJoinText.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using nuvqgenhan::INUVOBalance;
using qgen_test::ConditionRow;
using qgen_test::DatedJoin;
using qgen_test::Fill;
using qgen_test::InnerJoin;
using qgen_test::LeftJoin;

// The two helpers differ in the method they call; both return the text left in the object, so a
// test should compare it before the next call replaces it.
class Balance : public qgen_test::QueryClassTest<INUVOBalance> {
 protected:
  Balance() : QueryClassTest(nuvqgenhan::kProgIdNUVOBalance) {}

  // Records a failed call without stopping, as a method returning a string cannot use a fatal
  // assertion. The text compared afterwards may then be that of an earlier call.
  std::string Receivable(const ConditionRow& row) {
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetSalesCondition(rs.get()), com::S_OK);
    return Text();
  }
  // The account is an argument of its own and not a field of the condition, so one row can serve
  // several accounts.
  std::string Payable(int16_t account, const ConditionRow& row) {
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetPurchaseCondition(account, rs.get()), com::S_OK);
    return Text();
  }
};

// Balances carried over on 31 January 2024, movement from 1 March to 31 March, no keys, no ranges.
ConditionRow BalanceRow() {
  ConditionRow row;
  // The carry-over date lies a month before the start, so slips of February belong to neither the
  // carried balance nor the movement and go into the balance columns. Key 21 gives NULL columns
  // and empty range texts give no condition.
  row.Long("sh_enddate", 20240331)
      .Short("sh_goto_type", 21)
      .Short("sh_betu_type", 21)
      .Long("sh_startdate", 20240301)
      .Long("sh_contangodate", 20240131)
      .Short("sh_koumoku1_type", 21)
      .Short("sh_koumoku2_type", 21)
      .Text("sh_hani1to_type", "")
      .Text("sh_hani1from_type", "")
      .Text("sh_hani2to_type", "")
      .Text("sh_hani2from_type", "");
  return row;
}

// ---- The expected texts ------------------------------------------------------------------------

struct BalanceSide {
  std::string goods, money;  // slip kinds
  // Inserted as it stands after THEN, so it may be a single column or a sum of columns.
  std::string tax;           // the tax of the lines numbered 10001 and above
};

const BalanceSide kReceivableSide{"50", "60", "DITL.NDfSotozei"};
const BalanceSide kPayableSide{"10", "20", "DITL.NDfSotozei + DITL.NDfArari"};

struct BalanceExpected {
  // Refers to one of the two constants above; it is the one member without a usable default and
  // must be set first.
  const BalanceSide* side;
  // Start, carry-over and end date, equal to sh_startdate, sh_contangodate and sh_enddate of
  // BalanceRow(). A case that changes one of those fields must change the matching string.
  std::string s = "20240301", c = "20240131", e = "20240331";
  // Stays empty for receivables. Otherwise it starts with AND, because it continues the ON clause
  // in SlipRows.
  std::string account;  // the account condition of the payable list
  std::string keys[4] = {"NULL", "NULL", "NULL", "NULL"};
  // Only the joins that the chosen keys and ranges need; the two party joins are in the text
  // regardless.
  std::string joins;
  // Has no default on purpose of use: the flg condition follows directly, so it must be at least
  // "WHERE " and, with ranges, end in "AND ".
  std::string where;
};

// Gives one row per detail line, with each amount routed by CASE into the column it belongs to and
// 0 elsewhere, so the outer SUMs can add everything up. It is called once for the current and once
// for the archived pair of tables.
std::string SlipRows(const BalanceExpected& x, const std::string& head, const std::string& detail) {
  const BalanceSide& d = *x.side;
  const std::vector<std::string> items = {
      "0 AS flg",
      "HEAD.NDfhLink1OldID",
      Fill("CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 >= %ld ) THEN 1 ELSE 0 END AS "
           "NDfhUriCnt",
           {d.goods, x.s}),
      Fill("CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 >= %ld ) THEN 1 ELSE 0 END AS "
           "NDfhNyuCnt",
           {d.money, x.s}),
      "0 AS NDfhZan",
      Fill("CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 < %ld ) AND ( HEAD.NDfhYmd1 > "
           "%ld ) THEN CASE WHEN ( DITL.NDfEda < %ld ) THEN DITL.NDfKingaku WHEN ( DITL.NDfEda >= "
           "%ld ) THEN %s ELSE 0 END ELSE 0 END AS NDfhUriBalance",
           {d.goods, x.s, x.c, "10001", "10001", d.tax}),
      Fill("CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 < %ld ) AND ( HEAD.NDfhYmd1 > "
           "%ld ) THEN DITL.NDfKingaku ELSE 0 END AS NDfhNyuBalance",
           {d.money, x.s, x.c}),
      Fill("CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 >= %ld ) THEN DITL.NDfKingaku "
           "ELSE 0 END AS NDfhUri",
           {d.goods, x.s}),
      Fill("CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 >= %ld ) AND ( DITL.NDfEda >= "
           "%ld ) THEN %s ELSE 0 END AS NDfhZei",
           {d.goods, x.s, "10001", d.tax}),
      Fill("CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 >= %ld ) AND ( DITL.NDfKu IN ( "
           "0, 1, 2, 8, 9 ) ) THEN DITL.NDfKingaku ELSE 0 END AS NDfhGen",
           {d.money, x.s}),
      Fill("CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 >= %ld ) AND ( DITL.NDfKu = 3 ) "
           "THEN DITL.NDfKingaku ELSE 0 END AS NDfhTegata",
           {d.money, x.s}),
      Fill("CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 >= %ld ) AND ( DITL.NDfKu IN ( "
           "4, 5, 6, 7, 10, 11 ) ) THEN DITL.NDfKingaku ELSE 0 END AS NDfhSosai",
           {d.money, x.s}),
      Fill("CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( DITL.NDfNJucdID > %ld ) AND ( DITL.NDfKu = 3 ) "
           "THEN DITL.NDfKingaku ELSE 0 END AS NDfhTeZan",
           {d.money, x.e}),
  };
  std::string list;
  // The last item is followed by a blank instead of a comma, since FROM comes next.
  for (size_t i = 0; i < items.size(); ++i)
    list += items[i] + (i + 1 < items.size() ? ", " : " ");
  // All slip conditions stand in the ON clause, which for an inner join selects the same rows as a
  // WHERE. Money lines have a second way in: a slip of 20231201 is before the carry-over date, but
  // with NDfNJucdID 20240430 it is kept and, for NDfKu 3, adds to NDfhTeZan alone.
  return "SELECT " + list + "FROM " + head + " HEAD INNER JOIN " + detail +
         " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( "
         "HEAD.NDfhConditionClass = 1 ) " +
         x.account +
         Fill(
             "AND ( ( ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhDenku IN ( 0, 7 ) ) AND ( "
             "HEAD.NDfhYmd1 > %ld ) AND ( HEAD.NDfhYmd1 <= %ld ) ) OR ( ( HEAD.NDfhDkbn = %d ) "
             "AND ( ( ( HEAD.NDfhYmd1 > %ld ) AND ( HEAD.NDfhYmd1 <= %ld ) ) OR ( ( "
             "DITL.NDfNJucdID > %ld ) AND ( HEAD.NDfhYmd1 <= %ld ) ) ) ) ) ",
             {d.goods, x.c, x.e, d.money, x.c, x.e, x.e, x.e});
}

// Three layers: the innermost unites current slips, archived slips and carried balances as HEAD,
// the middle one attaches the billing party and the keys, and the outer one sums per key and
// party. Slip rows carry flg 0 and carry-over rows flg 1. A carry-over row already holds the total
// of the parties billed together, so it is kept only for a party that is its own billing party;
// slip rows pass for any party and are moved to their billing party by the second join.
std::string ReceivableText(const BalanceExpected& x) {
  return "SELECT Key1ID, Key1Code, Key2ID, Key2Code, NDfhMstOldID, NDfhMstCode, SUM( NDfhZan ) "
         "AS NDfhZan, SUM( NDfhUriCnt ) AS NDfhUriCnt, SUM( NDfhNyuCnt ) AS NDfhNyuCnt, SUM( "
         "NDfhUriBalance ) AS NDfhUriBalance, SUM( NDfhNyuBalance ) AS NDfhNyuBalance, SUM( "
         "NDfhUri ) AS NDfhUri, SUM( NDfhZei ) AS NDfhZei, SUM( NDfhGen ) AS NDfhGen, SUM( "
         "NDfhTegata ) AS NDfhTegata, SUM( NDfhSosai ) AS NDfhSosai, SUM( NDfhTeZan ) AS "
         "NDfhTeZan FROM ( " +
         Fill(
             "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, "
             "HEAD_NTMSM_NTMSM_OCD.NTmsmOldID AS NDfhMstOldID, HEAD_NTMSM_NTMSM_OCD.NTmsmTcd AS "
             "NDfhMstCode, NDfhUriCnt, NDfhNyuCnt, NDfhZan, NDfhUriBalance, NDfhNyuBalance, "
             "NDfhUri, NDfhZei, NDfhGen, NDfhTegata, NDfhSosai, NDfhTeZan FROM ( ",
             {x.keys[0], x.keys[1], x.keys[2], x.keys[3]}) +
         SlipRows(x, "NDfh", "NDf") + "UNION ALL " + SlipRows(x, "OldNDfh", "OldNDf") +
         "UNION ALL " +
         Fill(
             "SELECT 1 AS flg, NTMSM_MAIN.NTmsmOldID AS NDfhLink1OldID, 0 AS NDfhUriCnt, 0 AS "
             "NDfhNyuCnt, SUM(NZAN_BASE.NZanZan1) AS NDfhZan, 0 AS NDfhUriBalance, 0 AS "
             "NDfhNyuBalance, 0 AS NDfhUri, 0 AS NDfhZei, 0 AS NDfhGen, 0 AS NDfhTegata, 0 AS "
             "NDfhSosai, 0 AS NDfhTeZan FROM NTmsm NTMSM_MAIN INNER JOIN NTmsm NTMSM_SUB ON "
             "NTMSM_MAIN.NTmsmOldID = NTMSM_SUB.NTmsmOcdOldID LEFT OUTER JOIN NZan NZAN_BASE ON "
             "NTMSM_SUB.NTmsmOldID = NZAN_BASE.NZanMstOldID WHERE ( NZAN_BASE.NZanDkbn = 2 ) AND "
             "( NZAN_BASE.NZanDate = %ld ) AND ( NTMSM_MAIN.NTmsmStartDate <= %d AND %d < "
             "NTMSM_MAIN.NTmsmEndDate ) AND ( NTMSM_SUB.NTmsmStartDate <= %d AND %d < "
             "NTMSM_SUB.NTmsmEndDate ) GROUP BY NTMSM_MAIN.NTmsmOldID ) HEAD ",
             {x.c, x.e, x.e, x.e, x.e}) +
         InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "HEAD.NDfhLink1OldID", x.e) +
         InnerJoin("NTmsm", "HEAD_NTMSM_NTMSM_OCD", "HEAD_NTMSM_TCD.NTmsmOcdOldID", x.e) + x.joins +
         x.where +
         "( ( flg = 0 ) OR ( HEAD_NTMSM_TCD.NTmsmOldID = HEAD_NTMSM_TCD.NTmsmOcdOldID ) ) AND ( "
         "HEAD_NTMSM_TCD.NTmsmMkbn IN ( 0, 1 ) ) ) NDF_NTMS GROUP BY NDF_NTMS.Key1Code, "
         "NDF_NTMS.Key2Code, NDF_NTMS.NDfhMstCode, NDF_NTMS.Key1ID, NDF_NTMS.Key2ID, "
         "NDF_NTMS.NDfhMstOldID ORDER BY NDF_NTMS.Key1Code, NDF_NTMS.Key2Code, "
         "NDF_NTMS.NDfhMstCode ";
}

// Not the receivable text with other names: the outer list puts NDfhZan after the two counts,
// balances are read with NZanDkbn 0 and must not be 0, and there is no condition on the master
// kind. The balance column is filled in twice, once for the SUM and once for that check.
std::string PayableText(const BalanceExpected& x, const std::string& balance) {
  return "SELECT Key1ID, Key1Code, Key2ID, Key2Code, NDfhMstOldID, NDfhMstCode, SUM( NDfhUriCnt "
         ") AS NDfhUriCnt, SUM( NDfhNyuCnt ) AS NDfhNyuCnt, SUM( NDfhZan ) AS NDfhZan, SUM( "
         "NDfhUriBalance ) AS NDfhUriBalance, SUM( NDfhNyuBalance ) AS NDfhNyuBalance, SUM( "
         "NDfhUri ) AS NDfhUri, SUM( NDfhZei ) AS NDfhZei, SUM( NDfhGen ) AS NDfhGen, SUM( "
         "NDfhTegata ) AS NDfhTegata, SUM( NDfhSosai ) AS NDfhSosai, SUM( NDfhTeZan ) AS "
         "NDfhTeZan FROM ( " +
         Fill(
             "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, "
             "HEAD_NRMSM_NRMSM_OCD.NRmsmOldID AS NDfhMstOldID, HEAD_NRMSM_NRMSM_OCD.NRmsmRcd AS "
             "NDfhMstCode, NDfhUriCnt, NDfhNyuCnt, NDfhZan, NDfhUriBalance, NDfhNyuBalance, "
             "NDfhUri, NDfhZei, NDfhGen, NDfhTegata, NDfhSosai, NDfhTeZan FROM ( ",
             {x.keys[0], x.keys[1], x.keys[2], x.keys[3]}) +
         SlipRows(x, "NDfh", "NDf") + "UNION ALL " + SlipRows(x, "OldNDfh", "OldNDf") +
         "UNION ALL " +
         Fill(
             "SELECT 1 AS flg, NRMSM_MAIN.NRmsmOldID AS NDfhLink1OldID, 0 AS NDfhUriCnt, 0 AS "
             "NDfhNyuCnt, SUM(NZAN_BASE.%s) AS NDfhZan, 0 AS NDfhUriBalance, 0 AS "
             "NDfhNyuBalance, 0 AS NDfhUri, 0 AS NDfhZei, 0 AS NDfhGen, 0 AS NDfhTegata, 0 AS "
             "NDfhSosai, 0 AS NDfhTeZan FROM NRmsm NRMSM_MAIN INNER JOIN NRmsm NRMSM_SUB ON "
             "NRMSM_MAIN.NRmsmOldID = NRMSM_SUB.NRmsmOcdOldID LEFT OUTER JOIN NZan NZAN_BASE ON "
             "NRMSM_SUB.NRmsmOldID = NZAN_BASE.NZanMstOldID WHERE ( NZAN_BASE.NZanDkbn = 0 ) AND "
             "( NZAN_BASE.NZanDate = %ld ) AND ( NZAN_BASE.%s <> 0 ) AND ( "
             "NRMSM_MAIN.NRmsmStartDate <= %d AND %d < NRMSM_MAIN.NRmsmEndDate ) AND ( "
             "NRMSM_SUB.NRmsmStartDate <= %d AND %d < NRMSM_SUB.NRmsmEndDate ) GROUP BY "
             "NRMSM_MAIN.NRmsmOldID ) HEAD ",
             {balance, x.c, balance, x.e, x.e, x.e, x.e}) +
         InnerJoin("NRmsm", "HEAD_NRMSM_RCD", "HEAD.NDfhLink1OldID", x.e) +
         InnerJoin("NRmsm", "HEAD_NRMSM_NRMSM_OCD", "HEAD_NRMSM_RCD.NRmsmOcdOldID", x.e) + x.joins +
         x.where +
         "( ( flg = 0 ) OR ( HEAD_NRMSM_RCD.NRmsmOldID = HEAD_NRMSM_RCD.NRmsmOcdOldID ) ) ) "
         "NDF_NRMS GROUP BY NDF_NRMS.Key1Code, NDF_NRMS.Key2Code, NDF_NRMS.NDfhMstCode, "
         "NDF_NRMS.Key1ID, NDF_NRMS.Key2ID, NDF_NRMS.NDfhMstOldID ORDER BY NDF_NRMS.Key1Code, "
         "NDF_NRMS.Key2Code, NDF_NRMS.NDfhMstCode ";
}

struct BalanceCase {
  const char* name;
  ConditionRow row;
  // Edits the default expectation. It has to set where in any case, as that string starts out
  // empty.
  std::function<void(BalanceExpected&)> change;
};

TEST_F(Balance, ReceivableTextsUniteSlipRowsAndCarryOverRows) {
  // The cases cover keys with their joins, both range forms and dates that are used as given.
  const BalanceCase cases[] = {
      {"no keys: one row per billing party", BalanceRow(),
       [](BalanceExpected& x) { x.where = "WHERE "; }},
      {"the billing party's staff and class 1, ranges on the party and its department",
       BalanceRow()
           .Short("sh_goto_type", 4)
           .Short("sh_betu_type", 5)
           .Short("sh_koumoku1_type", 17)
           .Text("sh_hani1from_type", "C1")
           .Text("sh_hani1to_type", "C9")
           .Long("sh_koumoku2_type", 65536 + 3)
           .Text("sh_hani2from_type", "B1"),
       [](BalanceExpected& x) {
         // Key 4 selects the staff of the billing party and key 5 its class 1; both are read
         // through HEAD_NTMSM_NTMSM_OCD and not through the party on the slip.
         x.keys[0] = "HEAD_NTMAM_NTMSM_EMPLOYEE_OTAN.EmployeeOldID";
         x.keys[1] = "HEAD_NTMAM_NTMSM_EMPLOYEE_OTAN.EmployeeCode";
         x.keys[2] = "HEAD_NTMSM_NTMSM_NEMS_OKBN1.NEmsOldID";
         x.keys[3] = "HEAD_NTMSM_NTMSM_NEMS_OKBN1.NEmsCode";
         // The first two joins serve the keys. The other two serve only the second range, whose
         // key 65536 + 3 keeps its low 16 bits and becomes 3, the department. Soshiki is joined
         // through a column of the SEEntry alias and so must come last.
         x.joins = LeftJoin("Employee", "HEAD_NTMAM_NTMSM_EMPLOYEE_OTAN",
                            "HEAD_NTMSM_NTMSM_OCD.NTmsmEmployeeOldID", x.e) +
                   InnerJoin("NEms", "HEAD_NTMSM_NTMSM_NEMS_OKBN1",
                             "HEAD_NTMSM_NTMSM_OCD.NTmsmNEmsT1OldID", x.e) +
                   DatedJoin("LEFT OUTER JOIN", "SEEntry", "HEAD_NTMSM_NTMSM_SEENTRY_OBMN",
                             "HEAD_NTMSM_NTMSM_OCD.NTmsmEmployeeOldID", x.e) +
                   LeftJoin("Soshiki", "HEAD_NTMSM_NTMSM_SEENTRY_SOSHIKI_OBMN",
                            "HEAD_NTMSM_NTMSM_SEENTRY_OBMN.SEEntrySoshikiOldID", x.e);
         // C1 and C9 give BETWEEN, while B1 without an upper text gives >=. The closing AND leads
         // into the flg condition.
         x.where =
             "WHERE ( HEAD_NTMSM_NTMSM_OCD.NTmsmTcd BETWEEN 'C1' AND 'C9' ) AND ( "
             "HEAD_NTMSM_NTMSM_SEENTRY_SOSHIKI_OBMN.SoshikiCode >= 'B1' ) AND ";
       }},
      {"a range on key 21 compares NULL", BalanceRow().Text("sh_hani1from_type", "A"),
       [](BalanceExpected& x) { x.where = "WHERE ( NULL >= 'A' ) AND "; }},
      {"an end date of another type is 0", BalanceRow().Text("sh_enddate", "20240331"),
       [](BalanceExpected& x) {
         // A text in the date field is not an error: the date becomes 0 wherever the end date is
         // written, in the slip conditions, the joins and the master periods.
         x.e = "0";
         x.where = "WHERE ";
       }},
      {"start not after the carry-over date, as given", BalanceRow().Long("sh_startdate", 20240101),
       [](BalanceExpected& x) {
         // With the start before the carry-over date no slip can be later than 20240131 and
         // earlier than 20240101, so both balance columns are 0 in each row. The class writes the
         // dates without adjusting them.
         x.s = "20240101";
         x.where = "WHERE ";
       }},
  };
  for (const BalanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new expectation for each case, with only the side given, so that no change leaks into the
    // next one.
    BalanceExpected x{&kReceivableSide};
    c.change(x);
    EXPECT_EQ(Receivable(c.row), ReceivableText(x));
  }
}

TEST_F(Balance, PayableTextsReadOneAccountAndItsBalanceColumn) {
  {
    SCOPED_TRACE("account 0: NZanZan1");
    BalanceExpected x{&kPayableSide};
    // The account goes into both slip selects, while the carried balance is chosen by column:
    // account 0 reads NZanZan1, and 7 and -1 read NZanZan2.
    x.account = "AND ( HEAD.NDfhKamoku = 0 ) ";
    x.where = "WHERE ";
    EXPECT_EQ(Payable(0, BalanceRow()), PayableText(x, "NZanZan1"));
  }
  {
    SCOPED_TRACE("account 7: NZanZan2, the billing party's class and the party as keys");
    BalanceExpected x{&kPayableSide};
    x.account = "AND ( HEAD.NDfhKamoku = 7 ) ";
    // Key 8 selects supplier class 1 and key 18 the billing party itself. The party is already
    // joined in each text, so only the class needs a join.
    x.keys[0] = "HEAD_NRMSM_NRMSM_NEMS_OKBN1.NEmsOldID";
    x.keys[1] = "HEAD_NRMSM_NRMSM_NEMS_OKBN1.NEmsCode";
    x.keys[2] = "HEAD_NRMSM_NRMSM_OCD.NRmsmOldID";
    x.keys[3] = "HEAD_NRMSM_NRMSM_OCD.NRmsmRcd";
    x.joins = InnerJoin("NEms", "HEAD_NRMSM_NRMSM_NEMS_OKBN1",
                        "HEAD_NRMSM_NRMSM_OCD.NRmsmNEmsR1OldID", x.e);
    // Equal bounds become a single =. The condition comes from the second range; the first has
    // empty texts and adds nothing.
    x.where = "WHERE ( HEAD_NRMSM_NRMSM_OCD.NRmsmRcd = 'S1' ) AND ";
    EXPECT_EQ(Payable(7, BalanceRow()
                             .Short("sh_goto_type", 8)
                             .Short("sh_betu_type", 18)
                             .Short("sh_koumoku2_type", 18)
                             .Text("sh_hani2from_type", "S1")
                             .Text("sh_hani2to_type", "S1")),
              PayableText(x, "NZanZan2"));
  }
  {
    SCOPED_TRACE("a negative account takes NZanZan2");
    BalanceExpected x{&kPayableSide};
    // The sign is written straight into the statement, without quotes or brackets.
    x.account = "AND ( HEAD.NDfhKamoku = -1 ) ";
    x.where = "WHERE ";
    EXPECT_EQ(Payable(-1, BalanceRow()), PayableText(x, "NZanZan2"));
  }
}

TEST_F(Balance, IsRegisteredAndStartsEmpty) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVOBalance,
                               "{BCA0F3CB-6D2F-454E-9A3F-08F1C16AA273}", "NUVODA.NUVOBalance.1",
                               "NUVODA.NUVOBalance", "NUVO Balance Class"});
  qgen_test::ExpectQueryObject(query());
  // Puts a text into the object so that Clear() has something to remove.
  Receivable(BalanceRow());
  EXPECT_EQ(query()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

TEST_F(Balance, FailuresKeepTheStoredText) {
  // The receivable text is the one to be kept, also when the payable method fails, since both
  // methods store into the same object.
  const std::string stored = Receivable(BalanceRow());
  ASSERT_FALSE(stored.empty());
  struct Failure {
    const char* name;
    // A callable and not a row, because the two methods take different arguments and two cases
    // pass null.
    std::function<com::HRESULT(INUVOBalance*)> call;
    com::HRESULT hr;
  };
  // The row is copied into the returned lambda and its recordset built at call time; the temporary
  // lives until the method has returned.
  const auto sales = [](ConditionRow row) {
    return [row](INUVOBalance* q) { return q->SetSalesCondition(row.Build().get()); };
  };
  const auto purchase = [](ConditionRow row) {
    return [row](INUVOBalance* q) { return q->SetPurchaseCondition(3, row.Build().get()); };
  };
  const Failure failures[] = {
      {"null receivable condition", [](INUVOBalance* q) { return q->SetSalesCondition(nullptr); },
       com::E_POINTER},
      {"null payable condition",
       [](INUVOBalance* q) { return q->SetPurchaseCondition(0, nullptr); }, com::E_POINTER},
      {"no carry-over date", sales(BalanceRow().Without("sh_contangodate")),
       com::ADO_E_ITEMNOTFOUND},
      {"no second range key", purchase(BalanceRow().Without("sh_koumoku2_type")),
       com::ADO_E_ITEMNOTFOUND},
      {"no lower bound of the second range", sales(BalanceRow().Without("sh_hani2from_type")),
       com::ADO_E_ITEMNOTFOUND},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    qgen_test::ExpectFailureKeepsText<INUVOBalance>(
        query(), nuvqgenhan::kProgIdNUVOBalance, [&] { return f.call(query()); }, f.hr);
  }
  // Checks once more, after failures of both methods, that the first text is unchanged.
  EXPECT_EQ(Text(), stored);
}

TEST_F(Balance, HostileRangeTextsStayLiterals) {
  const auto row = [](const std::string& from) {
    // Key 17 makes the first range apply to the party code. With key 21 from BalanceRow() the
    // condition would compare NULL and the column expected below would not appear.
    return BalanceRow()
        .Short("sh_koumoku1_type", 17)
        .Text("sh_hani1from_type", from)
        .Text("sh_hani1to_type", "Z");
  };
  // The reference shape comes from a plain lower bound under the same key and upper bound, so that
  // only the literal can differ.
  const std::string plainShape = qgen::StatementShape(Receivable(row("x")));
  for (const qgen_test::HostileText& h : qgen_test::HostileTexts()) {
    SCOPED_TRACE(h.name);
    const ado::RecordsetPtr rs = row(h.value).Build();
    // A text without a literal must be refused, and the statement of the last accepted row must
    // stay stored.
    if (!h.literal) {
      const std::string before = Text();
      EXPECT_EQ(query()->SetSalesCondition(rs.get()), com::E_INVALIDARG);
      EXPECT_EQ(Text(), before);
      continue;
    }
    ASSERT_EQ(query()->SetSalesCondition(rs.get()), com::S_OK);
    const std::string text = Text();
    EXPECT_EQ(qgen::StatementShape(text), plainShape);
    // The range stands in the middle of the statement, so the text is searched and not compared at
    // its end. Including the start of the flg condition fixes the place where the upper bound
    // closes.
    EXPECT_NE(text.find("WHERE ( HEAD_NTMSM_NTMSM_OCD.NTmsmTcd BETWEEN '" + *h.literal +
                        "' AND 'Z' ) AND ( ( flg = 0 )"),
              std::string::npos);
  }
}

}  // namespace
