// The custody article summary list: per warehouse, keys, slip and fourth key, the custody
// quantities before and within the period.
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/SummaryList/SummaryListFixture.h"

namespace qsummary_test {
namespace {

using qgen_test::Fill;
using CustodySummary = SummaryListTest;

// Takes fourteen values in order: id and code of keys 2, 3 and 4, then start date and NAzudKu for
// each of the four quantities. With start 20240101, a line of 20231231 with NAzudKu 1 counts in
// Suryo2, and a line of 20240101 with NAzudKu 0 in Suryo3, as the start day belongs to the period.
constexpr char kCustodySummaryRows[] =
    "HEAD.NAzuhNEmsSoOldID AS Key1ID, HEAD_NEMS_SOKO.NEmsCode AS Key1Code, %s AS Key2ID, %s AS "
    "Key2Code, %s AS Key3ID, %s AS Key3Code, HEAD.NAzuhID AS NAzuhID, HEAD.NAzuhDenno, %s AS "
    "Key4ID, %s AS Key4Code, DITL.NAzudSketa AS Suryoketa, CASE WHEN ( DITL.NAzudYmd < %ld ) AND "
    "( DITL.NAzudKu = %d ) THEN DITL.NAzudSuryo ELSE 0 END AS Suryo1, CASE WHEN ( DITL.NAzudYmd "
    "< %ld ) AND ( DITL.NAzudKu = %d ) THEN DITL.NAzudSuryo ELSE 0 END AS Suryo2, CASE WHEN ( "
    "DITL.NAzudYmd >= %ld ) AND ( DITL.NAzudKu = %d ) THEN DITL.NAzudSuryo ELSE 0 END AS Suryo3, "
    "CASE WHEN ( DITL.NAzudYmd >= %ld ) AND ( DITL.NAzudKu = %d ) THEN DITL.NAzudSuryo ELSE 0 "
    "END AS Suryo4 ";
constexpr char kCustodySummaryTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, DATA.Key3Code, "
    "DATA.NAzuhID, DATA.NAzuhDenno, DATA.Key4ID, DATA.Key4Code, MAX( DATA.Suryoketa ) AS "
    "Suryoketa, SUM( DATA.Suryo1 ) AS Suryo1, SUM( DATA.Suryo2 ) AS Suryo2, SUM( DATA.Suryo3 ) "
    "AS Suryo3, SUM( DATA.Suryo4 ) AS Suryo4 FROM ( ";
// NAzuhID stands without the DATA prefix here. DATA is the sole source of the outer query, so the
// name is unambiguous, but the texts are compared character by character and the spelling counts.
constexpr char kCustodySummaryGrouping[] =
    "GROUP BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code, DATA.NAzuhDenno, DATA.Key4Code, "
    "DATA.Key1ID, DATA.Key2ID, DATA.Key3ID, NAzuhID, DATA.Key4ID ORDER BY DATA.Key1Code, "
    "DATA.Key2Code, DATA.Key3Code, DATA.NAzuhDenno, DATA.Key4Code ";

// The product of the slip header, not of its lines. Its alias comes from CustodySummaryFixedJoins,
// so using it as a key needs no further join.
const Key kHeadProductKey{"HEAD_NSMSM_SCD.NSmsmOldID", "HEAD_NSMSM_SCD.NSmsmScd"};

// The custody slip's customer, header product and warehouse, always joined in this order.
std::string CustodySummaryFixedJoins(const std::string& d) {
  // The customer comes first, and a key that is a class of the customer relies on it: its join
  // refers to HEAD_NTMSM_TCD and can only follow these three.
  return CustomerJoin("HEAD.NAzuhNTmsmOldID", d) +
         Dated("INNER JOIN", "NSmsm", "HEAD_NSMSM_SCD", "NSmsmOldID", "HEAD.NAzuhNSmsmOldID", d) +
         Dated("INNER JOIN", "NEms", "HEAD_NEMS_SOKO", "NEmsOldID", "HEAD.NAzuhNEmsSoOldID", d);
}

// `kind` limits headers and lines alike. The inner query is bounded by `end` alone, since lines
// before `start` are needed for Suryo1 and Suryo2; a lower bound would leave those two at zero.
std::string CustodySummaryExpected(int kind, const Key& k2, const Key& k3, const Key& k4,
                                   const std::string& start, const std::string& end,
                                   const std::string& joins, const std::string& where = "") {
  const std::string k = std::to_string(kind);
  // Each "0" and "1" in the list is a NAzudKu value, paired with the start date before it. A value
  // out of place would shift everything after it.
  const std::string inner =
      "SELECT " +
      Fill(kCustodySummaryRows, {k2.id, k2.code, k3.id, k3.code, k4.id, k4.code, start, "0", start,
                                 "1", start, "0", start, "1"}) +
      "FROM NAzuh HEAD INNER JOIN NAzud DITL ON  ( HEAD.NAzuhID = DITL.NAzudNAzuhID ) AND ( "
      "DITL.NAzudDkbn = " +
      k + " ) AND ( HEAD.NAzuhDkbn = " + k + " ) AND ( DITL.NAzudYmd <= " + end + " ) " + joins +
      where;
  return kCustodySummaryTotals + inner + ") DATA " + kCustodySummaryGrouping;
}

// The third key travels in its own field, sh_betumeisai_type, while the second goes in as the
// first key of the shared fields. The first key of this list is fixed to the header's warehouse.
ConditionRow CustodySummaryRow(int16_t key2, int16_t key3) {
  return SharedFields(20240101, 20240131, key2).Short("sh_betumeisai_type", key3);
}

TEST_F(CustodySummary, FourthKeyFollowsTheThirdKey) {
  const std::string d = "20240131";
  struct Row {
    const char* name;
    ConditionRow condition;
    Key k2, k3, k4;
  };
  // The third key decides the fourth: 20 is the product and brings the customer, 28 and 36 are the
  // customer and bring the product, and 21 leaves both empty. Neither changes the joins, since
  // customer and product are always there.
  const Row rows[] = {
      {"a product key brings the customer",
       CustodySummaryRow(5, 20),
       {"HEAD_NTMSM_NEMS_TKBN1.NEmsOldID", "HEAD_NTMSM_NEMS_TKBN1.NEmsCode"},
       kHeadProductKey,
       kCustomerKey},
      {"a customer key brings the header product", CustodySummaryRow(21, 28), kNoKey, kCustomerKey,
       kHeadProductKey},
      {"the other customer kind too", CustodySummaryRow(21, 36), kNoKey, kCustomerKey,
       kHeadProductKey},
      {"any other key brings none", CustodySummaryRow(21, 21), kNoKey, kNoKey, kNoKey},
  };
  // Needed only for second key 5. It goes through the customer's NTmsmNEmsT1OldID, so it is
  // appended after the fixed joins.
  const std::string classJoin = Dated("INNER JOIN", "NEms", "HEAD_NTMSM_NEMS_TKBN1", "NEmsOldID",
                                      "HEAD_NTMSM_TCD.NTmsmNEmsT1OldID", d);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr condition = row.condition.Build();
    ASSERT_EQ(list()->SetCustodyArticleCondition(40, condition.get()), com::S_OK);
    // Comparing the id with kNoKey tells whether the row has a second key; in this table the only
    // one is the customer class.
    const std::string joins =
        CustodySummaryFixedJoins(d) + (row.k2.id == kNoKey.id ? "" : classJoin);
    EXPECT_EQ(Text(),
              CustodySummaryExpected(40, row.k2, row.k3, row.k4, "20240101", "20240131", joins));
  }
}

TEST_F(CustodySummary, EndDateAlwaysStandsAndRangesUseHeaderMasters) {
  // With both dates 0 the condition "NAzudYmd <= 0" still stands and the four CASE items compare
  // with 0, where the cross summary drops its window.
  ConditionRow row = SharedFields(0, 0, 21).Short("sh_betumeisai_type", 21);
  // Equal bounds on this warehouse range become "= 'W1'", not the BETWEEN that other lists write.
  Range(row, 2, 15, "W1", "W1");
  Range(row, 3, 49, "", "PG");
  const ado::RecordsetPtr condition = row.Build();
  // The negative kind must reach both Dkbn conditions with its sign, as -3.
  ASSERT_EQ(list()->SetCustodyArticleCondition(-3, condition.get()), com::S_OK);
  // The warehouse key is the header's warehouse, already joined; reference date 0.
  EXPECT_EQ(Text(), CustodySummaryExpected(
                        -3, kNoKey, kNoKey, kNoKey, "0", "0", CustodySummaryFixedJoins("0"),
                        "WHERE ( HEAD_NEMS_SOKO.NEmsCode = 'W1' ) AND " +
                            ProjectGroup("DITL.NAzudPj3ID", "300", "( PjGroupCode <= 'PG' ) ")));
}

}  // namespace
}  // namespace qsummary_test
