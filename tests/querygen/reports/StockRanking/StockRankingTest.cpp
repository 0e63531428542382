// The stock ranking and its warning count.
#include <string>

#include "tests/querygen/builder/NZmsGolden.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"
#include "tests/querygen/reports/common/StockWarningGolden.h"

namespace {

using com::HRESULT;
using namespace qgen_test;

// The same constant feeds the condition and the expected text, so changing the day keeps input and
// expectation in step.
constexpr int32_t kStockRankingDay = 20240331;
// Fill takes strings for its %ld places as well as for %s, so the day is also needed as text.
const std::string kStockRankingDateText = std::to_string(kStockRankingDay);

// Each test drives the query object through Set or directly through query(), then compares the
// whole stored text with an expected one built by RankingText or from the warning pieces. The
// comparison is exact, so spacing counts as much as the SQL itself.
class StockRanking : public QueryClassTest<nuvqgenhan::INUVOStockRanking> {
 protected:
  StockRanking() : QueryClassTest(nuvqgenhan::kProgIdNUVOStockRanking) {}

  // The report condition goes in the first recordset and the rounding kind alone in the second.
  // Kind 2 pairs with kRound, the default of Ranking; the tests below pair 0 with kFloor and 1
  // with kCeiling. The query gets raw pointers, so both locals must live until the call returns.
  HRESULT Set(const ConditionRow& row, int16_t rounding = 2) {
    const ado::RecordsetPtr rs = row.Build();
    const ado::RecordsetPtr rs2 = ConditionRow().Short("sh_hasu", rounding).Build();
    return query()->SetCondition(rs.get(), rs2.get());
  }
};

// Key codes as the expected columns show them: 11 is the first product class, 15 the warehouse, 16
// the supplier, 20 the product, and 21 gives NULL columns. With totals 0 the stock is listed per
// warehouse, with 1 it is summed over the warehouses. Tests chain further fields onto the returned
// row to narrow a range.
ConditionRow StockRankingReport(int16_t key2, int16_t key3, int16_t totals = 0) {
  ConditionRow row;
  row.Long("sh_stockday", kStockRankingDay)
      .Short("sh_goto_type", key2)
      .Short("sh_betu_type", key3)
      .Short("sh_sokototal", totals);
  return OpenKeyRanges(row);
}

// Rows set just the members that differ from the defaults. Designated initializers must follow the
// order of declaration, so moving a member here breaks the rows that use it.
struct Ranking {
  const char* rounding = kRound;
  std::string keys[4]{};  // Key2ID, Key2Code, Key3ID, Key3Code
  std::string stock{};
  std::string productSide{};
};

// Three selects are nested because a column alias can't be used in the WHERE clause of the select
// that defines it. The innermost works out Suryo, the middle one the amount Kingaku, and the outer
// one drops rows whose amount is 0 and sorts. Suryo adds up all parts except NZkknWsyu, which is
// subtracted: 10 + 5 - 3 + 2 + 1 gives 15. The stock conditions arrive inside r.stock, while
// productSide must stand before ProductJoin, within the products' sub-select.
std::string RankingText(const Ranking& r) {
  return "SELECT KINGAKU.NZmsNEmsSoOldID AS Key1ID, KINGAKU.NZmsNEmsSoCode AS Key1Code, "
         "KINGAKU.Key2ID, KINGAKU.Key2Code, KINGAKU.Key3ID, KINGAKU.Key3Code, "
         "KINGAKU.NSmsmOldID, KINGAKU.NSmsmScd, KINGAKU.NSmsmSketa, KINGAKU.Suryo, "
         "KINGAKU.NSmsmTketa, KINGAKU.Tanka, KINGAKU.Kingaku, KINGAKU.NZkknUpdateFlg, "
         "KINGAKU.NZmsLocno FROM ( "
         "SELECT NZMS_NSMSM.NZmsNEmsSoOldID, NZMS_NSMSM.NZmsNEmsSoCode, NZMS_NSMSM.Key2ID, "
         "NZMS_NSMSM.Key2Code, NZMS_NSMSM.Key3ID, NZMS_NSMSM.Key3Code, "
         "NZMS_NSMSM.NSmsmOldID, NZMS_NSMSM.NSmsmScd, NZMS_NSMSM.NSmsmSketa, "
         "NZMS_NSMSM.NSmsmTketa, NZMS_NSMSM.NZmsLocno, "
         "CONVERT( MONEY, NZMS_NSMSM.Suryo ) AS Suryo, CONVERT( MONEY, NZMS_NSMSM.Tanka ) AS "
         "Tanka, NZMS_NSMSM.NZkknUpdateFlg, " +
         AmountText(r.rounding, "NZMS_NSMSM", "NZMS_NSMSM", "Suryo") + " AS Kingaku FROM ( " +
         Fill(
             "SELECT NZMS.NZmsNEmsSoOldID, NZMS.NZmsNEmsSoCode, %s AS Key2ID, %s AS Key2Code, %s "
             "AS Key3ID, %s AS Key3Code, "
             "NSMSM.NSmsmOldID, NSMSM.NSmsmScd, NSMSM.NSmsmSketa, NSMSM.NSmsmTketa, "
             "NZMS.NZmsLocno, "
             "CONVERT( DECIMAL( 20, 5 ), NZMS.NZkknWkuri + NZMS.NZkknWnyu - NZMS.NZkknWsyu + "
             "NZMS.NZkknWkari + NZMS.NZkknSekiso  ) AS Suryo, "
             "CONVERT( DECIMAL( 20, 5 ), NSMSM.Tanka ) AS Tanka, NSMSM.NZkknUpdateFlg FROM ( ",
             {r.keys[0], r.keys[1], r.keys[2], r.keys[3]}) +
         r.stock + ") NZMS INNER JOIN ( " + ProductSelectText("INNER JOIN ", kStockRankingDay) +
         r.productSide + ProductJoin(kStockRankingDateText) + ") NZMS_NSMSM " +
         ") KINGAKU WHERE ( KINGAKU.Kingaku <> 0 ) "
         "ORDER BY KINGAKU.NZmsNEmsSoCode, KINGAKU.Key2Code, KINGAKU.Key3Code, KINGAKU.Kingaku "
         "DESC, KINGAKU.NSmsmScd ";
}

// This text ends without a WHERE clause, so a stock range appended to it has to bring its own
// WHERE.
std::string PerWarehouse() {
  return StockSelectText("", "INNER JOIN ", kTotalsSuryo, kStockRankingDay);
}

// The warehouse columns are NULL because the sums run across warehouses. The supplier flag must
// switch the select list and the GROUP BY together, since SQL accepts a plain column beside SUM
// only if it is grouped. Here the WHERE clause already exists, so stockSide starts with AND and
// has to come before GROUP BY. The spaces around the two %s remain when both are empty: without a
// supplier, three spaces follow GROUP BY.
std::string StockRankingTotals(bool supplier, const std::string& stockSide) {
  return Fill(
             "SELECT NZMS_BASE.NZmsNSmsmOldID, NULL AS NZmsNEmsSoOldID, NULL AS NZmsNEmsSoCode, "
             "%s AS NZmsNRmsmOldID, %s AS NZmsNRmsmRcd, "
             "SUM( NZKKN_BASE_1.NZkknWkuri ) AS NZkknWkuri, SUM( NZKKN_BASE_1.NZkknWnyu ) AS "
             "NZkknWnyu, SUM( NZKKN_BASE_1.NZkknWsyu ) AS NZkknWsyu, SUM( NZKKN_BASE_1.NZkknWkari "
             ") AS NZkknWkari, SUM( NZKKN_BASE_1.NZkknSekiso ) AS NZkknSekiso, NULL AS NZmsLocno "
             "FROM NZms NZMS_BASE INNER JOIN NZkkn NZKKN_BASE_1 ON  ( "
             "NZKKN_BASE_1.NZkknNSmsmOldID = NZMS_BASE.NZmsNSmsmOldID ) AND ( "
             "NZKKN_BASE_1.NZkknNEmsSoOldID = NZMS_BASE.NZmsNEmsSoOldID ) "
             "INNER JOIN NEms NEMS_BASE_SOKO ON  ( NEMS_BASE_SOKO.NEmsOldID = "
             "NZMS_BASE.NZmsNEmsSoOldID ) AND ( NEMS_BASE_SOKO.NEmsStartDate <= %ld AND %ld < "
             "NEMS_BASE_SOKO.NEmsEndDate ) "
             "LEFT OUTER JOIN NRmsm NRMSM_BASE ON  ( NRMSM_BASE.NRmsmOldID = "
             "NZMS_BASE.NZmsNRmsmOldID ) AND ( NRMSM_BASE.NRmsmStartDate <= %ld AND %ld < "
             "NRMSM_BASE.NRmsmEndDate ) "
             "WHERE ( NZKKN_BASE_1.NZkknDkbn = 1 ) ",
             {supplier ? "NRMSM_BASE.NRmsmOldID" : "NULL",
              supplier ? "NRMSM_BASE.NRmsmRcd" : "NULL", kStockRankingDateText,
              kStockRankingDateText, kStockRankingDateText, kStockRankingDateText}) +
         stockSide +
         Fill("GROUP BY %s %s NZMS_BASE.NZmsNSmsmOldID ",
              {supplier ? "NRMSM_BASE.NRmsmOldID, " : "", supplier ? "NRMSM_BASE.NRmsmRcd, " : ""});
}

TEST_F(StockRanking, PerWarehouseOrTotalled) {
  struct Row {
    const char* name;
    ConditionRow condition;
    int16_t rounding;
    Ranking text;
  };
  // The bounds that are set decide the comparison: both give BETWEEN, an upper one alone gives <=.
  // The range code picks the column, 15 the warehouse code, 13 the third class and -1 the
  // location. Class ranges go to the products, the others here to the stock rows. A supplier key
  // in either position makes the totals group by supplier.
  const Row rows[] = {
      {"per warehouse, no range",
       StockRankingReport(11, 20),
       2,
       {.keys = {"NSMSM.NSmsmNEmsS1OldID", "NSMSM.NSmsmNEmsS1Code", "NSMSM.NSmsmOldID",
                 "NSMSM.NSmsmScd"},
        .stock = PerWarehouse()}},
      {"per warehouse, a stock range opens the WHERE clause, a class range joins the products",
       StockRankingReport(15, 21)
           .Short("sh_koumoku1_type", 15)
           .Text("sh_hani1from_type", "01")
           .Text("sh_hani1to_type", "05")
           .Short("sh_koumoku2_type", 13)
           .Text("sh_hani2to_type", "K"),
       0,
       {.rounding = kFloor,
        .keys = {"NZMS.NZmsNEmsSoOldID", "NZMS.NZmsNEmsSoCode", "NULL", "NULL"},
        .stock = PerWarehouse() + "WHERE ( NEMS_BASE_SOKO.NEmsCode BETWEEN '01' AND '05' ) ",
        .productSide = "AND ( NEMS_BASE_SKBN3.NEmsCode <= 'K' ) "}},
      {"totalled with the supplier as Key2",
       StockRankingReport(16, 20, 1),
       1,
       {.rounding = kCeiling,
        .keys = {"NZMS.NZmsNRmsmOldID", "NZMS.NZmsNRmsmRcd", "NSMSM.NSmsmOldID", "NSMSM.NSmsmScd"},
        .stock = StockRankingTotals(true, "")}},
      {"totalled with the supplier as Key3, a stock range with AND",
       StockRankingReport(20, 16, 1).Short("sh_koumoku3_type", -1).Text("sh_hani3to_type", "Z"),
       2,
       {.keys = {"NSMSM.NSmsmOldID", "NSMSM.NSmsmScd", "NZMS.NZmsNRmsmOldID", "NZMS.NZmsNRmsmRcd"},
        .stock = StockRankingTotals(true, "AND ( NZMS_BASE.NZmsLocno <= 'Z' ) ")}},
      {"totalled without a supplier key",
       StockRankingReport(20, 21, 1),
       2,
       {.keys = {"NSMSM.NSmsmOldID", "NSMSM.NSmsmScd", "NULL", "NULL"},
        .stock = StockRankingTotals(false, "")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A failed call would leave the text of the row before in place, so the test stops here
    // instead of comparing a stale text.
    ASSERT_EQ(Set(row.condition, row.rounding), com::S_OK);
    EXPECT_EQ(Text(), RankingText(row.text));
  }
}

TEST_F(StockRanking, WarningAppliesTheRangesWithoutAFilter) {
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string stock;
    std::string products;
  };
  // The first stock range opens the WHERE clause and the second follows with AND, in the order of
  // the range numbers. The third range has a bound but no code set here, and it lands on the
  // product code.
  const Row rows[] = {
      {"no range", StockRankingReport(11, 20), "", ""},
      {"ranges on both sides",
       StockRankingReport(11, 20)
           .Short("sh_koumoku1_type", 16)
           .Text("sh_hani1from_type", "S")
           .Short("sh_koumoku2_type", 15)
           .Text("sh_hani2to_type", "9")
           .Text("sh_hani3from_type", "P"),
       "WHERE ( NRMSM_BASE.NRmsmRcd >= 'S' ) AND ( NEMS_BASE_SOKO.NEmsCode <= '9' ) ",
       "AND ( NSMSM_BASE.NSmsmScd >= 'P' ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr rs = row.condition.Build();
    // The count reads nothing of the second recordset.
    ASSERT_EQ(query()->SetConditionWarnning(rs.get(), nullptr), com::S_OK);
    // Stock ranges belong right after the stock rows and product ranges right after the products,
    // before the join that closes them.
    EXPECT_EQ(Text(), WarningStockRows(kStockRankingDateText) + row.stock +
                          WarningProducts(kStockRankingDateText) + row.products +
                          WarningProductJoin(kStockRankingDateText));
  }
}

TEST_F(StockRanking, HostileRangeBoundsStayLiterals) {
  for (const HostileLikeText& h : HostileLikeTexts()) {
    SCOPED_TRACE(h.name);
    // One bound goes to the stock side and one to the product side, so both places that write a
    // literal are covered. Key code 21 twice keeps the key columns NULL.
    ASSERT_EQ(Set(StockRankingReport(21, 21)
                      .Short("sh_koumoku1_type", 16)
                      .Text("sh_hani1to_type", h.value)
                      .Text("sh_hani2from_type", h.value)),
              com::S_OK);
    EXPECT_EQ(Text(),
              RankingText(
                  {.keys = {"NULL", "NULL", "NULL", "NULL"},
                   .stock = PerWarehouse() + "WHERE ( NRMSM_BASE.NRmsmRcd <= '" + h.quoted + "' ) ",
                   .productSide = "AND ( NSMSM_BASE.NSmsmScd >= '" + h.quoted + "' ) "}));
  }
}

TEST_F(StockRanking, AFailingCallKeepsTheStoredText) {
  ASSERT_EQ(Set(StockRankingReport(11, 20)), com::S_OK);
  const std::string stored = Text();
  // The second argument is a rounding kind outside 0 to 2. Together with the missing field below,
  // this shows that errors found while reading either recordset leave the earlier text alone.
  EXPECT_EQ(Set(StockRankingReport(11, 20), 5), com::E_INVALIDARG);
  EXPECT_EQ(Set(StockRankingReport(11, 20).Without("sh_hani2to_type")), com::ADO_E_ITEMNOTFOUND);
  const ado::RecordsetPtr rs = StockRankingReport(11, 20).Build();
  // SetCondition needs its second recordset for the rounding kind, whereas the warning count
  // accepts null there and insists on the first.
  EXPECT_EQ(query()->SetCondition(rs.get(), nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetConditionWarnning(nullptr, rs.get()), com::E_POINTER);
  EXPECT_EQ(Text(), stored);
}

}  // namespace
