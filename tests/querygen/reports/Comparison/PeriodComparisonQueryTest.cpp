// The period comparison text.
#include <string>
#include <vector>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/builder/MonthlyJoinsGolden.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qcomparison_test {
namespace {

using qgen_test::ConditionRow;
using qgen_test::Fill;
using qgen_test::KeyJoins;

// Checks the statement text that SetCondition builds for two periods side by side: exact
// comparison for accepted rows, result code plus unchanged text for refused ones. A case starts
// from Periods(), changes or removes single columns and goes through Set() with a side number,
// after which Text() yields what the object holds. Expected statements are joined in the order
// outer select, inner select, FROM with KeyJoins, WHERE and tail; the outer select opens a
// parenthesis that the tail closes. The refusal tests store a valid text first, so that there is
// something to be kept.
class PeriodComparison : public qgen_test::QueryClassTest<nuvqgenhan::INUVOComparison> {
 protected:
  PeriodComparison() : QueryClassTest(nuvqgenhan::kProgIdNUVOComparison) {}

  // The local pointer keeps the recordset alive during the call, because SetCondition is handed
  // only the raw pointer. The HRESULT is returned unchecked so that both success and failure tests
  // can use it.
  com::HRESULT Set(int16_t side, const ConditionRow& condition) {
    const ado::RecordsetPtr rs = condition.Build();
    return query()->SetCondition(side, rs.get());
  }
};

// Period A against period B; keys 1 to 3; no code ranges.
ConditionRow Periods(int32_t startA, int32_t endA, int32_t startB, int32_t endB, int16_t key1,
                     int16_t key2, int16_t key3) {
  // Key 1 goes to sh_goto_type, key 2 to sh_betu_type and key 3 to sh_betusyukei_type, so the
  // argument order differs from the column order. The master date is fixed at 20250331, which is
  // why every expected KeyJoins call in the cases carries that date. Empty range texts stand for
  // no code condition.
  ConditionRow row;
  row.Short("sh_kmk", 0)
      .Long("sh_startym_a", startA)
      .Long("sh_startym_b", startB)
      .Long("sh_endym_a", endA)
      .Long("sh_endym_b", endB)
      .Long("sh_endmasterdate", 20250331)
      .Short("sh_customertotal", 0)
      .Short("sh_vendortotal", 0)
      .Short("sh_betusyukei_type", key3)
      .Short("sh_goto_type", key1)
      .Short("sh_betu_type", key2)
      .Short("sh_intaxout", 0)
      .Text("sh_hani1to_type", "")
      .Text("sh_hani1from_type", "")
      .Text("sh_hani2to_type", "")
      .Text("sh_hani2from_type", "");
  return row;
}

// Grouping is by the three key IDs, so the codes must pass through MIN to be selectable, and Sketa
// through MAX. The text ends inside an open parenthesis, into which the inner select, joins and
// WHERE are placed.
constexpr char kSalesOuter[] =
    "SELECT NMON.Key1ID, MIN( NMON.Key1Code ) AS Key1Code, NMON.Key2ID, MIN( NMON.Key2Code ) AS "
    "Key2Code, NMON.Key3ID, MIN( NMON.Key3Code ) AS Key3Code, MAX( NMON.Sketa ) AS Sketa, SUM( "
    "NMON.Suryo1 ) AS Suryo1, SUM( NMON.Kingaku1 ) AS Kingaku1, SUM( NMON.Juri1 ) AS Juri1, SUM( "
    "NMON.Arari1 ) AS Arari1, SUM( NMON.Suryo2 ) AS Suryo2, SUM( NMON.Kingaku2 ) AS Kingaku2, "
    "SUM( NMON.Juri2 ) AS Juri2, SUM( NMON.Arari2 ) AS Arari2 FROM ( ";
// Purchases carry quantity and amount per period but no Juri or Arari sums, so this select must be
// paired with PurchaseInner, whose columns match it.
constexpr char kPurchaseOuter[] =
    "SELECT NMON.Key1ID, MIN( NMON.Key1Code ) AS Key1Code, NMON.Key2ID, MIN( NMON.Key2Code ) AS "
    "Key2Code, NMON.Key3ID, MIN( NMON.Key3Code ) AS Key3Code, MAX( NMON.Sketa ) AS Sketa, SUM( "
    "NMON.Suryo1 ) AS Suryo1, SUM( NMON.Kingaku1 ) AS Kingaku1, SUM( NMON.Suryo2 ) AS Suryo2, "
    "SUM( NMON.Kingaku2 ) AS Kingaku2 FROM ( ";
// Closes the parenthesis opened by either outer select. The sort uses the output codes rather than
// the grouped IDs.
constexpr char kComparisonTail[] =
    ") NMON GROUP BY NMON.Key1ID, NMON.Key2ID, NMON.Key3ID ORDER BY Key1Code, Key2Code, "
    "Key3Code ";

// The key columns (six), the places, and per period its two bounds.
std::string SalesInner(const std::vector<std::string>& keys, const std::string& places,
                       const std::string& a1, const std::string& a2, const std::string& b1,
                       const std::string& b2, const std::string& amount) {
  // The arguments must follow the places of the template from left to right: six key columns, one
  // Sketa expression, then nine values per period, 7 + 2 * 9 = 25 in all. The amount is the fifth
  // of the nine because only the Kingaku column takes an expression between its bounds and its
  // ELSE.
  std::vector<std::string> args = keys;
  args.push_back(places);
  for (const auto& [from, to] : {std::pair{a1, a2}, std::pair{b1, b2}}) {
    args.insert(args.end(), {from, to, from, to, amount, from, to, from, to});
  }
  return Fill(
      "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS "
      "Key3Code, %s AS Sketa, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld THEN "
      "NMON_BASE.NMonXuris ELSE 0 END AS Suryo1, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld "
      "THEN %s ELSE 0 END AS Kingaku1, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld THEN "
      "NMON_BASE.NMonXurij ELSE 0 END AS Juri1, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld "
      "THEN NMON_BASE.NMonXuria ELSE 0 END AS Arari1, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND "
      "%ld THEN NMON_BASE.NMonXuris ELSE 0 END AS Suryo2, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld "
      "AND %ld THEN %s ELSE 0 END AS Kingaku2, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld "
      "THEN NMON_BASE.NMonXurij ELSE 0 END AS Juri2, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND "
      "%ld THEN NMON_BASE.NMonXuria ELSE 0 END AS Arari2 ",
      args);
}

std::string PurchaseInner(const std::vector<std::string>& keys, const std::string& places,
                          const std::string& a1, const std::string& a2, const std::string& b1,
                          const std::string& b2, const std::string& amount) {
  // Same scheme as SalesInner with two measures per period: 7 + 2 * 5 = 17 arguments, the amount
  // closing each group of five.
  std::vector<std::string> args = keys;
  args.push_back(places);
  for (const auto& [from, to] : {std::pair{a1, a2}, std::pair{b1, b2}})
    args.insert(args.end(), {from, to, from, to, amount});
  return Fill(
      "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS "
      "Key3Code, %s AS Sketa, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld THEN "
      "NMON_BASE.NMonXuris ELSE 0 END AS Suryo1, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld "
      "THEN %s ELSE 0 END AS Kingaku1, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld THEN "
      "NMON_BASE.NMonXuris ELSE 0 END AS Suryo2, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld "
      "THEN %s ELSE 0 END AS Kingaku2 ",
      args);
}

// ID and code pairs in the order of keys 3, 4 and 17, as both sales cases pass them. A different
// key order in Periods() would need a different list.
const std::vector<std::string> kCustomerKeys = {
    "SOSHIKI_BASE.SoshikiOldID",  "SOSHIKI_BASE.SoshikiCode", "EMPLOYEE_BASE.EmployeeOldID",
    "EMPLOYEE_BASE.EmployeeCode", "NTMSM_BASE.NTmsmOldID",    "NTMSM_BASE.NTmsmTcd"};
// Passed twice to KeyJoins in the plain cases. With sh_customertotal set to 1 the second argument
// becomes NMON_BASE.NMonOldID2 instead, so the party is joined through another column.
const std::string kComparisonId = "NMON_BASE.NMonOldID";
const std::string kComparisonFrom = "FROM NMon NMON_BASE ";

struct ComparisonCase {
  const char* name;
  int16_t side;
  ConditionRow condition;
  std::string text;
};

// Each side must succeed without the column that only another side needs: the first sales case
// drops sh_kmk, and the purchase case drops sh_customertotal. In the purchase case both periods
// are single months, so WHERE uses "= 202501" and "= 202401", while the CASE columns of the select
// list still read BETWEEN 202501 AND 202501.
TEST_F(PeriodComparison, SetsTwoPeriodsSideBySide) {
  const std::string plain = "NMON_BASE.NMonXurig";
  // Expected amount when sh_intaxout is 1. It replaces the plain amount in Kingaku1 and Kingaku2
  // alike and leaves the other measures untouched.
  const std::string net = "NMON_BASE.NMonXurig - NMON_BASE.NMonXuriz";
  const std::vector<ComparisonCase> cases = {
      {"sales by customer: this fiscal year from April against the last", 2,
       Periods(202404, 202503, 202304, 202403, 3, 4, 17).Without("sh_kmk"),
       kSalesOuter + SalesInner(kCustomerKeys, "0", "202404", "202503", "202304", "202403", plain) +
           kComparisonFrom + KeyJoins(17, kComparisonId, kComparisonId, "20250331") +
           "WHERE ( NMON_BASE.NMonKkbn = 2 ) AND ( NMON_BASE.NMonDkbn = 10 ) AND ( ( "
           "NMON_BASE.NMonYm BETWEEN 202404 AND 202503 ) OR ( NMON_BASE.NMonYm BETWEEN 202304 "
           "AND 202403 ) ) " +
           kComparisonTail},
      // Two bounds that read the same: the builder core writes its equality form.
      {"sales on the billing-party basis, net of the inner tax, periods across the year end", 2,
       Periods(202411, 202502, 202311, 202402, 3, 4, 17)
           .Short("sh_customertotal", 1)
           .Short("sh_intaxout", 1)
           .Text("sh_hani1from_type", "10")
           .Text("sh_hani1to_type", "10"),
       kSalesOuter + SalesInner(kCustomerKeys, "0", "202411", "202502", "202311", "202402", net) +
           kComparisonFrom + KeyJoins(17, kComparisonId, "NMON_BASE.NMonOldID2", "20250331") +
           "WHERE ( NMON_BASE.NMonKkbn = 2 ) AND ( NMON_BASE.NMonDkbn = 10 ) AND ( ( "
           "NMON_BASE.NMonYm BETWEEN 202411 AND 202502 ) OR ( NMON_BASE.NMonYm BETWEEN 202311 "
           "AND 202402 ) ) AND ( SOSHIKI_BASE.SoshikiCode = '10' ) " +
           kComparisonTail},
      {"purchases of account kind 0 by product: one month against the same month a year "
       "earlier",
       0, Periods(202501, 202501, 202401, 202401, 11, 20, 20).Without("sh_customertotal"),
       kPurchaseOuter +
           PurchaseInner(
               {"NEMS_BASE_S1.NEmsOldID", "NEMS_BASE_S1.NEmsCode", "NSMSM_BASE.NSmsmOldID",
                "NSMSM_BASE.NSmsmScd", "NSMSM_BASE.NSmsmOldID", "NSMSM_BASE.NSmsmScd"},
               "NSMSM_BASE.NSmsmSketa", "202501", "202501", "202401", "202401", plain) +
           kComparisonFrom + KeyJoins(20, kComparisonId, kComparisonId, "20250331") +
           "WHERE ( NMON_BASE.NMonKkbn = 0 ) AND ( NMON_BASE.NMonDkbn = 20 ) AND ( ( "
           "NMON_BASE.NMonYm = 202501 ) OR ( NMON_BASE.NMonYm = 202401 ) ) " +
           kComparisonTail},
  };
  for (const ComparisonCase& c : cases) {
    SCOPED_TRACE(c.name);
    // ASSERT ends the test here, since after a failed call Text() would still hold the statement
    // of the previous case and the comparison would mislead.
    ASSERT_EQ(Set(c.side, c.condition), com::S_OK);
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(PeriodComparison, AFieldItCannotReadFailsTheCallAndKeepsTheText) {
  ASSERT_EQ(Set(2, Periods(202404, 202503, 202304, 202403, 0, 1, 17)), com::S_OK);
  const std::string kept = Text();
  // The fields are of different kinds: a month of period B, the master date, a key, a switch and a
  // range bound. A missing one is reported even where its value would add no condition, as with
  // the empty sh_hani2from_type.
  for (const char* field :
       {"sh_startym_b", "sh_endmasterdate", "sh_betu_type", "sh_intaxout", "sh_hani2from_type"}) {
    SCOPED_TRACE(field);
    EXPECT_EQ(Set(2, Periods(202404, 202503, 202304, 202403, 0, 1, 17).Without(field)),
              com::ADO_E_ITEMNOTFOUND);
    EXPECT_EQ(Text(), kept);
  }
  // The total switch depends on the side: side 0 needs sh_vendortotal, although it manages without
  // sh_customertotal in the purchase case above.
  EXPECT_EQ(Set(0, Periods(202404, 202503, 202304, 202403, 0, 1, 17).Without("sh_vendortotal")),
            com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(query()->SetCondition(2, nullptr), com::E_POINTER);
  EXPECT_EQ(Text(), kept);
}

// Period B is OR-ed to period A: with A empty (both months 0) "( OR" or "( )" would stand in the
// text, so the call is refused and keeps the stored text.
TEST_F(PeriodComparison, AnEmptyPeriodIsRefused) {
  ASSERT_EQ(Set(2, Periods(202404, 202503, 202304, 202403, 0, 1, 17)), com::S_OK);
  const std::string kept = Text();
  EXPECT_EQ(Set(5, Periods(0, 0, 202401, 202412, 18, 0, 8)), com::E_INVALIDARG);
  // With period B empty as well the result is still a refusal, not a statement without a month
  // condition.
  EXPECT_EQ(Set(2, Periods(0, 0, 0, 0, 0, 1, 17)), com::E_INVALIDARG);
  EXPECT_EQ(Text(), kept);
}

TEST_F(PeriodComparison, CodeBoundsStayLiterals) {
  ASSERT_EQ(Set(2, Periods(202404, 202503, 202304, 202403, 0, 1, 17).Text("sh_hani1to_type", "x")),
            com::S_OK);
  // The shape of a statement with a harmless bound is the yardstick: a hostile bound may change
  // the content of the literal but not the structure around it.
  const std::string benign = qgen::StatementShape(Text());
  for (const qgen_test::HostileText& h : qgen_test::HostileTexts()) {
    SCOPED_TRACE(h.name);
    const ConditionRow condition =
        Periods(202404, 202503, 202304, 202403, 0, 1, 17).Text("sh_hani1to_type", h.value);
    // A text without an expected literal form cannot be written into the statement at all, so the
    // call must refuse it and leave the text of the previous round in place.
    if (!h.literal) {
      const std::string kept = Text();
      EXPECT_EQ(Set(2, condition), com::E_INVALIDARG);
      EXPECT_EQ(Text(), kept);
      continue;
    }
    ASSERT_EQ(Set(2, condition), com::S_OK);
    EXPECT_EQ(qgen::StatementShape(Text()), benign);
    // An equal shape does not show that the value arrived, so the literal itself is looked up too.
    // Key 1 is 0, which puts the bound on SoshikiCode, and an upper bound alone gives "<=". The
    // match runs on to ") NMON", which proves that the condition is the last one of the inner
    // select.
    EXPECT_NE(Text().find("AND ( SOSHIKI_BASE.SoshikiCode <= '" + *h.literal + "' ) ) NMON"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace qcomparison_test
