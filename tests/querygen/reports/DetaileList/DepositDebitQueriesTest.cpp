// The deposit and debit detail lists: receipt and payment lines by kind, the halves of current
// and archived slips in parentheses.
#include <functional>
#include <initializer_list>
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/DetaileList/DetailListRows.h"
#include "tests/querygen/reports/DetaileList/DetailListTemplates.h"
#include "tests/querygen/reports/DetaileList/DetaileListFixture.h"

namespace qdetail_test {
namespace {

using qgen_test::Fill;

// NDfKu is the raw kind of the line, so here kinds 2, 8 and 9 sort apart.
constexpr char kOrderByKind[] =
    "ORDER BY Key1Code, Key2Code, HEAD.NDfhYmd1, HEAD.NDfhDenno, NDfhLink1Code, HEAD.NDfhID, "
    "DITL.NDfKu ";
// Differs from kOrderByKind in the last column only. That column is computed in kDepositSelect and
// counts kinds 8 and 9 as 2, so these lines sort together.
constexpr char kOrderBySortKind[] =
    "ORDER BY Key1Code, Key2Code, HEAD.NDfhYmd1, HEAD.NDfhDenno, NDfhLink1Code, HEAD.NDfhID, "
    "NDfPayDetailSortKind ";

// The debit select list is the deposit one with the account after the slip ID and the
// supplier's code as the party's.
std::string DebitSelectTemplate() {
  // Works on a copy of the unfilled template, so the four key places survive and the result is
  // filled just like the deposit one. If either searched text vanished from kDepositSelect,
  // replace would throw std::out_of_range.
  std::string t = kDepositSelect;
  // 13 is the length of "HEAD.NDfhID, ", with its comma and space.
  t.replace(t.find("HEAD.NDfhID, "), 13, "HEAD.NDfhID, HEAD.NDfhKamoku, ");
  const std::string party = "HEAD_NTMSM_TCD.NTmsmTcd AS NDfhLink1Code";
  t.replace(t.find(party), party.size(), "HEAD_NRMSM_RCD.NRmsmRcd AS NDfhLink1Code");
  return t;
}

// Builds one side of the UNION ALL. Only the table names differ between current and archived
// slips; the aliases HEAD and DITL stay, so the same select list, conditions and joins fit both.
// The select list must already be filled.
std::string MoneyHalf(const std::string& select, const std::string& head, const std::string& line,
                      const std::string& onTail, const std::string& partyJoin) {
  // The date is fixed, so this helper fits only rows that end on 20240331, as MoneyRow() does.
  const SalesJoins j("20240331");
  return "SELECT " + select + "FROM " + head + " HEAD INNER JOIN " + line +
         " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) " + onTail + partyJoin + j.projects;
}

using DepositDebitList = DetaileListTest;

// One row goes to both setters, which shows that deposit and debit differ only in the slip kind,
// the account column and the party's master.
TEST_F(DepositDebitList, TheDepositExampleAndItsDebitTwin) {
  const SalesJoins j("20240331");
  // The pairs of ID and code for key kinds 22 and 27. Both are plain slip columns without a
  // master, so their ID is NULL, which the select list turns into 0.
  const std::string keys[] = {"NULL", "HEAD.NDfhYmd1", "NULL", "HEAD.NDfhTekmei"};
  const ado::RecordsetPtr c = MoneyRow().Build();

  ASSERT_EQ(list()->SetDepositCondition(c.get()), com::S_OK);
  const std::string deposit = Fill(kDepositSelect, {keys[0], keys[1], keys[2], keys[3]});
  // These conditions belong to the ON clause of the line join. The final one is the cash kind, the
  // only switch that MoneyRow() turns on.
  const std::string depositOn =
      "AND ( DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn "
      "= 60 ) AND ( HEAD.NDfhDkbn = 60 ) AND ( HEAD.NDfhYmd1 BETWEEN 20240301 AND 20240331 ) AND "
      "( NDfKu = 0 ) ";
  EXPECT_EQ(Text(), "( " + MoneyHalf(deposit, "NDfh", "NDf", depositOn, j.customer) + "UNION ALL " +
                        MoneyHalf(deposit, "OldNDfh", "OldNDf", depositOn, j.customer) + ") " +
                        kOrderByKind);

  ASSERT_EQ(list()->SetDebitCondition(c.get()), com::S_OK);
  const std::string debit = Fill(DebitSelectTemplate(), {keys[0], keys[1], keys[2], keys[3]});
  std::string debitOn = depositOn;
  // Turns the slip kind 60 into 20 for line and head alike. The search starts over from the
  // beginning and ends because the replacement no longer contains "= 60".
  for (size_t at = debitOn.find("= 60"); at != std::string::npos; at = debitOn.find("= 60"))
    debitOn.replace(at, 4, "= 20");
  EXPECT_EQ(Text(), "( " + MoneyHalf(debit, "NDfh", "NDf", debitOn, j.supplier) + "UNION ALL " +
                        MoneyHalf(debit, "OldNDfh", "OldNDf", debitOn, j.supplier) + ") " +
                        kOrderByKind);
}

// Every field 0 or empty: no kind condition, both condition classes, keys of the department
// (which the key joins bring), masters of the date 0.
TEST_F(DepositDebitList, AnAllEmptyRowListsEveryLine) {
  // The number fields of the deposit row; AllEmptyRow adds the kinds and bounds of the two ranges.
  std::initializer_list<const char*> fields = {
      "sh_enddate",     "sh_startdate",    "sh_denpstart",   "sh_denpend",      "sh_goto_type",
      "sh_betu_type",   "sh_approvaltype", "sh_regist_type", "sh_dispcash",     "sh_dispcheck",
      "sh_disppayment", "sh_dispnote",     "sh_dispsetoff",  "sh_dispdiscount", "sh_dispothers",
      "sh_dispothers2", "sh_dispothers3",  "sh_dispfukusyu", "sh_inmoneydisp"};
  const ado::RecordsetPtr c = AllEmptyRow(fields, 2).Build();
  ASSERT_EQ(list()->SetDepositCondition(c.get()), com::S_OK);
  const SalesJoins j("0");
  const std::string select =
      Fill(kDepositSelect, {"HEAD_SOSHIKI_BMN.SoshikiOldID", "HEAD_SOSHIKI_BMN.SoshikiCode",
                            "HEAD_SOSHIKI_BMN.SoshikiOldID", "HEAD_SOSHIKI_BMN.SoshikiCode"});
  // Neither a slip date nor a slip number condition appears: zero bounds leave both out.
  const std::string onTail =
      "AND ( DITL.NDfConditionClass IN ( 0, 1 ) ) AND ( HEAD.NDfhConditionClass IN ( 0, 1 ) ) AND "
      "( DITL.NDfDkbn = 60 ) AND ( HEAD.NDfhDkbn = 60 ) ";
  // MoneyHalf does not fit here, as its date is fixed and it has no department join, which key
  // kind 0 needs after the project joins.
  const auto half = [&](const std::string& head, const std::string& line) {
    return "SELECT " + select + "FROM " + head + " HEAD INNER JOIN " + line +
           " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) " + onTail + j.customer + j.projects +
           j.department;
  };
  EXPECT_EQ(Text(), "( " + half("NDfh", "NDf") + "UNION ALL " + half("OldNDfh", "OldNDf") + ") " +
                        kOrderByKind);
}

// Whole slips: the kinds move from the lines into a sub-select whose line table is a third place
// of each half.
TEST_F(DepositDebitList, WholeSlipsSelectTheSlipsThatHaveAChosenKind) {
  ConditionRow row = MoneyRow();
  // Cash is already on in MoneyRow(), so the chosen kinds are 0 from cash and 2, 8, 9 and 7 from
  // sh_disppayment.
  row.Short("sh_dispfukusyu", 1).Short("sh_disppayment", 1).Short("sh_regist_type", 0);
  const ado::RecordsetPtr c = row.Build();
  ASSERT_EQ(list()->SetDepositCondition(c.get()), com::S_OK);
  // DISTINCT keeps a slip with several matching lines from being joined more than once. The open
  // place is the line table, NDf or OldNDf.
  const std::string sub =
      "AND ( HEAD.NDfhYmd1 BETWEEN 20240301 AND 20240331 ) INNER JOIN ( SELECT DISTINCT "
      "NDfNHedID FROM %s DITL WHERE ( DITL.NDfDkbn = 60 ) AND ( DITL.NDfConditionClass IN ( 0, 1 "
      ") ) AND ( NDfKu IN ( 0, 2, 8, 9, 7 ) ) ) SELDATA ON  ( HEAD.NDfhID = SELDATA.NDfNHedID ) "
      "INNER JOIN NTmsm HEAD_NTMSM_TCD";
  EXPECT_EQ(CountOf(Text(), Fill(sub, {"NDf"})), 1u);
  EXPECT_EQ(CountOf(Text(), Fill(sub, {"OldNDf"})), 1u);
  EXPECT_EQ(CountOf(Text(), "NDfKu IN"), 2u) << "the lines carry no kind condition of their own";

  // No kind chosen: the sub-select ends after its condition classes.
  for (const char* kind : kKindSwitches)
    row.Short(kind, 0);
  // The same row is used again, so whole slips and both condition classes are still set.
  const ado::RecordsetPtr none = row.Build();
  ASSERT_EQ(list()->SetDebitCondition(none.get()), com::S_OK);
  EXPECT_EQ(CountOf(Text(),
                    "WHERE ( DITL.NDfDkbn = 20 ) AND ( DITL.NDfConditionClass IN ( 0, 1 ) "
                    ") ) SELDATA ON"),
            2u);
  // Each half names NDfKu three times in its select list, once plainly and twice in the CASE, and
  // ORDER BY names it once: 2 * 3 + 1 = 7.
  EXPECT_EQ(CountOf(Text(), "NDfKu"), 7u) << "the select lists' columns and the sort only";
}

TEST_F(DepositDebitList, DepositConditionsBecomeTheirFragments) {
  // A count of 2 means once in each half, and 1 means once after both, as for ORDER BY. The first
  // case searches for "( NDfKu" with its bracket because the select lists name NDfKu too.
  const Fragment rows[] = {
      {"no kind: no kind condition", [](ConditionRow& r) { r.Short("sh_dispcash", 0); }, "( NDfKu",
       0},
      {"the transfer switch lists the transfer kinds and the fee",
       [](ConditionRow& r) { r.Short("sh_dispcash", 0).Short("sh_disppayment", 1); },
       "AND ( NDfKu IN ( 2, 8, 9, 7 ) ) INNER JOIN", 2},
      {"every switch",
       [](ConditionRow& r) {
         // Long values show that the switches also work as 4-byte fields, unlike sh_inmoneydisp
         // below. Nine switches give twelve kinds, since sh_disppayment stands for four.
         for (const char* kind : kKindSwitches)
           r.Long(kind, 1);
       },
       "AND ( NDfKu IN ( 0, 1, 2, 8, 9, 7, 3, 4, 5, 6, 10, 11 ) ) ", 2},
      {"a switch of 2 or -1 is off",
       [](ConditionRow& r) { r.Short("sh_dispcheck", 2).Short("sh_dispnote", -1); },
       "AND ( NDfKu = 0 ) ", 2},
      {"whole slips only when the flag is exactly 1",
       [](ConditionRow& r) { r.Short("sh_dispfukusyu", 2); }, "AND ( NDfKu = 0 ) INNER JOIN", 2},
      {"slip numbers", [](ConditionRow& r) { r.Long("sh_denpstart", 10).Long("sh_denpend", 20); },
       "AND ( HEAD.NDfhYmd1 BETWEEN 20240301 AND 20240331 ) AND ( HEAD.NDfhDenno BETWEEN 10 AND "
       "20 ) ",
       2},
      {"a start after the end still gives BETWEEN",
       [](ConditionRow& r) { r.Long("sh_startdate", 20240401); },
       "AND ( HEAD.NDfhYmd1 BETWEEN 20240401 AND 20240331 ) ", 2},
      {"approved slips before the kinds", [](ConditionRow& r) { r.Short("sh_approvaltype", 1); },
       "AND ( HEAD.NDfhCheckDate <> 0 ) AND ( NDfKu = 0 ) ", 2},
      {"both ranges, the first after WHERE, after the range keys' joins",
       [](ConditionRow& r) {
         // Overwrites the range kinds 19 and 23 of MoneyRow(). Kind 0 needs the department, whose
         // join must stand before WHERE.
         r.Short("sh_koumoku1_type", 17)
             .Text("sh_hani1from_type", "A")
             .Text("sh_hani1to_type", "A")
             .Short("sh_koumoku2_type", 0)
             .Text("sh_hani2from_type", "D1");
       },
       "DITL.NDfPj3ID ) " + SalesJoins("20240331").department +
           "WHERE ( HEAD_NTMSM_TCD.NTmsmTcd BETWEEN 'A' AND 'A' ) AND ( "
           "HEAD_SOSHIKI_BMN.SoshikiCode >= 'D1' ) ",
       2},
      {"only the second range: it opens WHERE",
       [](ConditionRow& r) { r.Short("sh_koumoku2_type", 27).Text("sh_hani2to_type", "x"); },
       "WHERE ( HEAD.NDfhTekmei <= 'x' ) ", 2},
      {"a third range is not read", [](ConditionRow& r) { r.Without("sh_koumoku3_type"); }, "WHERE",
       0},
      {"the sort kind as a 2-byte value", [](ConditionRow& r) { r.Short("sh_inmoneydisp", 1); },
       kOrderBySortKind, 1},
      {"the sort kind as a 4-byte value counts as 0",
       [](ConditionRow& r) { r.Long("sh_inmoneydisp", 1); }, kOrderByKind, 1},
  };
  for (const Fragment& row : rows) {
    SCOPED_TRACE(row.name);
    ConditionRow condition = MoneyRow();
    row.change(condition);
    const ado::RecordsetPtr c = condition.Build();
    ASSERT_EQ(list()->SetDepositCondition(c.get()), com::S_OK);
    // The statement is printed on failure, as the count alone would not show what differs.
    EXPECT_EQ(CountOf(Text(), row.fragment), row.count) << Text();
  }
}

}  // namespace
}  // namespace qdetail_test
