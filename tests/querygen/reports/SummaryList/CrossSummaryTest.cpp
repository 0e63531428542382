// The cross summary of warehouse moves (slip kind 70, lines 71 or 72) over the current and archive
// sales slip tables.
#include <optional>
#include <string>

#include "platform/com/ErrorInfo.h"
#include "tests/querygen/reports/SummaryList/SummaryListFixture.h"

namespace qsummary_test {
namespace {

using CrossSummary = SummaryListTest;

// The text ends inside an open parenthesis: CrossSummaryExpected puts the inner query there and
// closes it with ") DATA ". NDfSketa is taken with MAX, so a group of three lines keeps its
// largest value rather than a total, while quantity and amount are summed.
constexpr char kCrossSummaryTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.NEmsSoOldID, "
    "DATA.NEmsSoCode, DATA.NSmsmOldID, DATA.NSmsmCode, MAX( DATA.NDfSketa ) AS Sketa, SUM( "
    "DATA.NDfSuryo ) AS Suryo, SUM( DATA.NDfKingaku ) AS Kingaku FROM ( ";
// GROUP BY has to name each selected column that stands outside an aggregate, ids as well as
// codes. A column added to kCrossSummaryTotals without MAX or SUM belongs here too. The rows are
// ordered by the codes alone.
constexpr char kCrossSummaryGrouping[] =
    "GROUP BY DATA.Key1Code, DATA.Key2Code, DATA.NEmsSoCode, DATA.NSmsmCode, DATA.Key1ID, "
    "DATA.Key2ID, DATA.NEmsSoOldID, DATA.NSmsmOldID ORDER BY DATA.Key1Code, DATA.Key2Code, "
    "DATA.NEmsSoCode, DATA.NSmsmCode ";
// Closes the inner select list, so it has no comma at its end. The names it yields are the ones
// the outer query reads through DATA.
constexpr char kCrossSummaryLineItems[] =
    "DITL_NSMSM_SCD.NSmsmOldID, DITL_NSMSM_SCD.NSmsmScd AS NSmsmCode, DITL.NDfSketa, "
    "DITL.NDfSuryo, DITL.NDfKingaku ";

// Both warehouse aliases are joined in every expected text, so either pair can serve as first key
// or as the opposite warehouse without a change to the joins.
const Key kShipping{"HEAD_NEMS_SYUKASOKO.NEmsOldID", "HEAD_NEMS_SYUKASOKO.NEmsCode"};
const Key kReceiving{"HEAD_NEMS_NYUKASOKO.NEmsOldID", "HEAD_NEMS_NYUKASOKO.NEmsCode"};

// `window` is empty or a whole "AND ( ... ) " piece, because it continues the ON clause of the
// line join. `more` follows the product join and may hold a further join or the WHERE clause. `d`
// is the reference date as text.
std::string CrossSummaryExpected(const Key& k1, const Key& k2, const Key& opposite, int lineKind,
                                 const std::string& window, const std::string& d,
                                 const std::string& more = "") {
  // The two %s stand for the header and line tables and are left for OverSalesTables to fill. The
  // receiving warehouse is joined before the shipping one whichever is the key. Validity is half
  // open: for 20240131 a master row that starts that day matches and one that ends that day does
  // not, so two adjoining periods never both match.
  const std::string inner =
      "SELECT " + KeyItems({k1, k2}) + opposite.id + " AS NEmsSoOldID, " + opposite.code +
      " AS NEmsSoCode, " + kCrossSummaryLineItems +
      "FROM %s HEAD INNER JOIN %s DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( "
      "DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn = " +
      std::to_string(lineKind) + " ) AND ( HEAD.NDfhDkbn = 70 ) " + window +
      "INNER JOIN NEms HEAD_NEMS_NYUKASOKO ON  ( HEAD_NEMS_NYUKASOKO.NEmsOldID = "
      "HEAD.NDfhNJuchID ) AND ( HEAD_NEMS_NYUKASOKO.NEmsStartDate <= " +
      d + " AND " + d +
      " < HEAD_NEMS_NYUKASOKO.NEmsEndDate ) INNER JOIN NEms HEAD_NEMS_SYUKASOKO ON  ( "
      "HEAD_NEMS_SYUKASOKO.NEmsOldID = HEAD.NDfhNMithID ) AND ( "
      "HEAD_NEMS_SYUKASOKO.NEmsStartDate <= " +
      d + " AND " + d + " < HEAD_NEMS_SYUKASOKO.NEmsEndDate ) " +
      ProductJoin("DITL.NDfNSmsmOldID", d) + more;
  return kCrossSummaryTotals + OverSalesTables(inner) + ") DATA " + kCrossSummaryGrouping;
}

TEST_F(CrossSummary, CrossesTheChosenWarehouseWithTheOpposite) {
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string expected;
  };
  // Starts from receiving warehouse and no second key, so only the two ranges below add to the
  // text. Range 2 opens the WHERE and range 3, with just an upper bound, follows as "<=".
  ConditionRow ranged = SharedFields(20240101, 20240131, 35, 21);
  Range(ranged, 2, 47, "A", "A");
  Range(ranged, 3, 20, "", "P9");
  // First key 34 gives line kind 71 and 35 gives 72. Equal dates shrink the window to "=
  // 20240131", yet equal range bounds keep their BETWEEN. The end date serves as reference date,
  // and with both dates 0 the window goes while the joins still compare with 0.
  const Row rows[] = {
      // The worked example: shipping warehouse first, no second key, no range.
      {"shipping warehouse first: line kind 71, the receiving warehouse opposite",
       SharedFields(20240101, 20240131, 34, 21),
       CrossSummaryExpected(kShipping, kNoKey, kReceiving, 71,
                            "AND ( HEAD.NDfhYmd1 BETWEEN 20240101 AND 20240131 ) ", "20240131")},
      {"receiving warehouse first: line kind 72, the shipping warehouse opposite",
       SharedFields(20240131, 20240131, 35, 0),
       CrossSummaryExpected(kReceiving, kDepartmentKey, kShipping, 72,
                            "AND ( HEAD.NDfhYmd1 = 20240131 ) ", "20240131",
                            DepartmentJoin("HEAD.NDfhBmnOldID", "20240131"))},
      {"ranges compare code columns; equal bounds stay a BETWEEN", ranged,
       CrossSummaryExpected(
           kReceiving, kNoKey, kShipping, 72,
           "AND ( HEAD.NDfhYmd1 BETWEEN 20240101 AND 20240131 ) ", "20240131",
           "WHERE ( DITL.NDfPj1ID BETWEEN 'A' AND 'A' ) AND ( DITL_NSMSM_SCD.NSmsmScd <= "
           "'P9' ) ")},
      {"no dates: no window, reference date 0", SharedFields(0, 0, 34, 21),
       CrossSummaryExpected(kShipping, kNoKey, kReceiving, 71, "", "0")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr condition = row.condition.Build();
    // ASSERT rather than EXPECT, since after a failed call the text checked below would not be
    // this row's.
    ASSERT_EQ(list()->SetCrossCondition(condition.get()), com::S_OK);
    EXPECT_EQ(Text(), row.expected);
  }
}

// A first key that is no warehouse would leave the opposite warehouse without a column: the call
// fails instead of storing a text the database refuses.
TEST_F(CrossSummary, RefusesAFirstKeyThatIsNoWarehouse) {
  // The marker is stored once for all four keys. As each refused call must leave it alone, it is
  // still the expected text in the last round.
  const std::string marker = StoreMarker();
  // Includes 0 and 21, which the cases above accept as a second key, and 36, the value right after
  // the receiving warehouse's 35.
  for (const int16_t first : {int16_t{0}, int16_t{17}, int16_t{21}, int16_t{36}}) {
    SCOPED_TRACE(first);
    const ado::RecordsetPtr condition = SharedFields(20240101, 20240131, first, 21).Build();
    EXPECT_EQ(list()->SetCrossCondition(condition.get()), com::E_INVALIDARG);
    EXPECT_EQ(Text(), marker);
    const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
    // Has to stop the test when there is no error info, because the next line dereferences it.
    // There only the field name is looked for, so the rest of the message may be reworded.
    ASSERT_TRUE(info.has_value());
    EXPECT_NE(info->description.find("sh_goto_type"), std::string::npos);
  }
}

}  // namespace
}  // namespace qsummary_test
