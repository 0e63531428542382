// The custody article list: custody slips of one kind up to the end date, keyed by warehouse, a
// chosen key and product.
#include <functional>
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/DetaileList/DetailListRows.h"
#include "tests/querygen/reports/DetaileList/DetailListTemplates.h"
#include "tests/querygen/reports/DetaileList/DetaileListFixture.h"

namespace qdetail_test {
namespace {

using qgen_test::Fill;

// It has to equal the sh_enddate that CustodyRow() stores: the list reads its date from the row,
// while the expected texts take it from here. It is text because Fill takes strings.
constexpr char kCustodyArticleEnd[] = "20240331";

// Fills the two places of a validity condition with one date, so the join may leave only those two
// open. The condition is half open: for 20240331 a master row that starts on 20240331 matches, and
// one that ends on 20240331 does not.
std::string CustodyArticleDated(const std::string& join,
                                const std::string& date = kCustodyArticleEnd) {
  return Fill(join, {date, date});
}

// The customer, product and warehouse of the slip, valid at the date.
std::string MasterJoins(const std::string& date) {
  // The first join also leaves its slip column open, so it needs three values and goes to Fill
  // directly. The texts are compared whole, so the order customer, product, warehouse counts.
  // These are inner joins: a slip without a valid row in one of the three masters is not listed.
  return Fill(
             "INNER JOIN NTmsm HEAD_NTMSM_TCD ON  ( HEAD_NTMSM_TCD.NTmsmOldID = HEAD.%s ) AND ( "
             "HEAD_NTMSM_TCD.NTmsmStartDate <= %s AND %s < HEAD_NTMSM_TCD.NTmsmEndDate ) ",
             {"NAzuhNTmsmOldID", date, date}) +
         CustodyArticleDated(
             "INNER JOIN NSmsm HEAD_NSMSM_SCD ON  ( HEAD_NSMSM_SCD.NSmsmOldID = "
             "HEAD.NAzuhNSmsmOldID ) AND ( HEAD_NSMSM_SCD.NSmsmStartDate <= %s AND %s < "
             "HEAD_NSMSM_SCD.NSmsmEndDate ) ",
             date) +
         CustodyArticleDated(
             "INNER JOIN NEms HEAD_NEMS_SOKO ON  ( HEAD_NEMS_SOKO.NEmsOldID = "
             "HEAD.NAzuhNEmsSoOldID ) AND ( HEAD_NEMS_SOKO.NEmsStartDate <= %s AND %s < "
             "HEAD_NEMS_SOKO.NEmsEndDate ) ",
             date);
}

// The three codes are aliases from kCustodySelect: the warehouse, the chosen key and the product.
// Slip number and line number then settle the order within equal keys.
constexpr char kCustodyArticleOrder[] =
    "ORDER BY Key1Code, Key2Code, Key3Code, HEAD.NAzuhDenno, DITL.NAzudEda ";

// The whole text: the key 2 columns, the joins after the three fixed ones, the WHERE clause, for
// the slip kind and end date.
std::string Custody(const std::string& oldId, const std::string& code, const std::string& keyJoins,
                    const std::string& where, const std::string& kind = "7",
                    const std::string& date = kCustodyArticleEnd) {
  // The slip kind and the end date stand in the ON clause of the line join, so a row without
  // ranges needs no WHERE. The kind is filled in twice, for the line and for the head. The pieces
  // are joined without separators, so keyJoins and where must be empty or end in a space.
  return "SELECT " + Fill(kCustodySelect, {oldId, code}) +
         Fill(
             "FROM NAzuh HEAD INNER JOIN NAzud DITL ON  ( HEAD.NAzuhID = DITL.NAzudNAzuhID ) AND "
             "( DITL.NAzudDkbn = %d ) AND ( HEAD.NAzuhDkbn = %d ) AND ( DITL.NAzudYmd <= %ld ) ",
             {kind, kind, date}) +
         MasterJoins(date) + keyJoins + where + kCustodyArticleOrder;
}

// Left open after the last AND: the case that uses it appends the condition on PjGroupCode and the
// closing brackets.
const std::string kGroupSelect =
    "SELECT PjID FROM Pj INNER JOIN PjGroupEntry ON (PjGroupEntryPjID = PjID) INNER JOIN PjGroup "
    "ON (PjGroupID = PjGroupEntryPjGroupID) WHERE (PjPjClassCode = '100') AND "
    "(PjGroupEntryPjClassCode = '100') AND (PjGroupPjClassCode = '100') AND ";

using CustodyArticleList = DetaileListTest;

// Compares the whole statement, so a join that is doubled, missing or moved fails as well. The key
// kind decides the two key 2 columns and, when its master is not among the fixed joins, one more
// join.
TEST_F(CustodyArticleList, TextsFollowTheKeyAndTheRanges) {
  struct Case {
    const char* name;
    // Gets the neutral row of CustodyRow() and sets only the fields in which the case differs.
    std::function<void(ConditionRow&)> change;
    std::string expected;
  };
  // Key kinds 15 and 20 reuse the aliases of the fixed warehouse and product joins, so they add no
  // join text; kinds 6 and 45 bring one of their own.
  const Case cases[] = {
      {"no key and no range: no WHERE clause", [](ConditionRow&) {},
       Custody("NULL", "NULL", "", "")},
      {"warehouse key: the warehouse stays joined once",
       [](ConditionRow& r) { r.Short("sh_goto_type", 15); },
       Custody("HEAD_NEMS_SOKO.NEmsOldID", "HEAD_NEMS_SOKO.NEmsCode", "", "")},
      {"product key: the product stays joined once",
       [](ConditionRow& r) { r.Short("sh_goto_type", 20); },
       Custody("HEAD_NSMSM_SCD.NSmsmOldID", "HEAD_NSMSM_SCD.NSmsmScd", "", "")},
      {"customer class key joins the class on the slip's customer",
       [](ConditionRow& r) { r.Short("sh_goto_type", 6); },
       Custody("HEAD_NTMSM_NEMS_TKBN2.NEmsOldID", "HEAD_NTMSM_NEMS_TKBN2.NEmsCode",
               CustodyArticleDated(
                   "INNER JOIN NEms HEAD_NTMSM_NEMS_TKBN2 ON  ( HEAD_NTMSM_NEMS_TKBN2.NEmsOldID "
                   "= HEAD_NTMSM_TCD.NTmsmNEmsT2OldID ) AND ( "
                   "HEAD_NTMSM_NEMS_TKBN2.NEmsStartDate <= %s AND %s < "
                   "HEAD_NTMSM_NEMS_TKBN2.NEmsEndDate ) "),
               "")},
      {"project key and a product class range: their joins, each once",
       [](ConditionRow& r) {
         // Ranges 1 and 3 have the same kind, 11, and both need the product class, yet its join
         // appears once. Without bounds they add no condition, but the join is still there.
         r.Short("sh_goto_type", 45).Short("sh_koumoku1_type", 11).Short("sh_koumoku3_type", 11);
       },
       Custody("DITL_PJ2_CODE.PjID", "DITL_PJ2_CODE.PjCode",
               "LEFT OUTER JOIN Pj DITL_PJ2_CODE ON (DITL_PJ2_CODE.PjID = DITL.NAzudPj2ID ) " +
                   CustodyArticleDated(
                       "INNER JOIN NEms HEAD_NSMSM_NEMS_SKBN1 ON  ( "
                       "HEAD_NSMSM_NEMS_SKBN1.NEmsOldID = HEAD_NSMSM_SCD.NSmsmNEmsS1OldID ) AND "
                       "( HEAD_NSMSM_NEMS_SKBN1.NEmsStartDate <= %s AND %s < "
                       "HEAD_NSMSM_NEMS_SKBN1.NEmsEndDate ) "),
               "")},
      {"only range 2 opens the WHERE clause",
       [](ConditionRow& r) { r.Short("sh_koumoku2_type", 20).Text("sh_hani2from_type", "A100"); },
       Custody("NULL", "NULL", "", "WHERE ( HEAD_NSMSM_SCD.NSmsmScd >= 'A100' ) ")},
      {"equal bounds give BETWEEN, a later range follows AND",
       [](ConditionRow& r) {
         // Range 1 has both bounds and range 3 only the upper one, which gives <=. Range 2 stays
         // empty, so range 3 follows range 1 directly.
         r.Short("sh_koumoku1_type", 15)
             .Text("sh_hani1from_type", "W1")
             .Text("sh_hani1to_type", "W1")
             .Short("sh_koumoku3_type", 17)
             .Text("sh_hani3to_type", "C9");
       },
       Custody("NULL", "NULL", "",
               "WHERE ( HEAD_NEMS_SOKO.NEmsCode BETWEEN 'W1' AND 'W1' ) AND ( "
               "HEAD_NTMSM_TCD.NTmsmTcd <= 'C9' ) ")},
      {"project group range: the sub-select on the line's project",
       [](ConditionRow& r) {
         // The bounds limit the group code inside the sub-select, and the line is matched by its
         // project ID against the result.
         r.Short("sh_koumoku1_type", 47)
             .Text("sh_hani1from_type", "G1")
             .Text("sh_hani1to_type", "G5");
       },
       Custody("NULL", "NULL", "",
               "WHERE ( DITL.NAzudPj1ID IN ( " + kGroupSelect +
                   "( PjGroupCode BETWEEN 'G1' AND 'G5' )   ) ) ")},
      {"project group range with blank bounds adds nothing",
       [](ConditionRow& r) { r.Short("sh_koumoku1_type", 48).Text("sh_hani1to_type", "  "); },
       Custody("NULL", "NULL", "", "")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh row for each case, so that no change carries over into the next one.
    ConditionRow row = CustodyRow();
    c.change(row);
    const ado::RecordsetPtr condition = row.Build();
    // A refused condition ends the test here, while a differing text below lets the remaining
    // cases run. The 7 matches the default kind of Custody().
    ASSERT_EQ(list()->SetCustodyArticleCondition(7, condition.get()), com::S_OK);
    EXPECT_EQ(Text(), c.expected);
  }
}

// Every field 0 or empty (slip kind 0) asks for the department as key 2, which no custody slip
// holds and no custody join brings: refused, naming the field, and the stored text stays.
TEST_F(CustodyArticleList, AnAllEmptyRowIsRefusedForTheDepartmentNoCustodySlipHolds) {
  // Kept for the last check, which shows that the refused call did not overwrite the stored text.
  const std::string marker = StoreMarker();
  const ado::RecordsetPtr c = AllEmptyRow({"sh_enddate", "sh_goto_type"}, 3).Build();
  // The message has to name both the field and the missing alias, so it is compared in full.
  EXPECT_EQ(list()->SetCustodyArticleCondition(0, c.get()), com::E_INVALIDARG);
  EXPECT_EQ(LastError(),
            "sh_goto_type: key kind 0 is no key of this list: its slip has no column for "
            "HEAD_SOSHIKI_BMN");
  EXPECT_EQ(Text(), marker);
}

// The end date is the reference date of every join and the last line date, 0 included.
TEST_F(CustodyArticleList, TheEndDateBoundsLinesAndMasters) {
  // A Null end date is read as 0, and the call still succeeds.
  const ado::RecordsetPtr c = CustodyRow().Null("sh_enddate").Build();
  ASSERT_EQ(list()->SetCustodyArticleCondition(3, c.get()), com::S_OK);
  EXPECT_EQ(CountOf(Text(), "AND ( DITL.NAzudYmd <= 0 ) "), 1u);
  // Three matches are the customer, product and warehouse joins; the neutral key kind 21 adds no
  // dated join.
  EXPECT_EQ(CountOf(Text(), "StartDate <= 0 AND 0 < "), 3u);
  EXPECT_EQ(CountOf(Text(), "( DITL.NAzudDkbn = 3 ) AND ( HEAD.NAzuhDkbn = 3 ) "), 1u);
}

}  // namespace
}  // namespace qdetail_test
