// The stock summary and its warning count.
#include <string>

#include "tests/querygen/builder/NZmsGolden.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"
#include "tests/querygen/reports/common/StockWarningGolden.h"

namespace {

using com::HRESULT;
using namespace qgen_test;

// End date and closing day differ on purpose of the check: if the query swapped them, the
// undelivered join would show the wrong day and the comparison would fail.
constexpr int32_t kStockSummaryEnd = 20240331;
constexpr int32_t kClosing = 20240229;
// Text form of the end date for the places that Fill and the warning pieces take as strings.
const std::string kStockSummaryDateText = std::to_string(kStockSummaryEnd);

// Both calls read two recordsets here. The first holds dates, ranges and the settings that choose
// the filter, the second the key columns, form and rounding. Some field names occur in both
// recordsets with different jobs, so a value put in the wrong one changes another part of the
// query.
class StockSummary : public QueryClassTest<nuvqgenhan::INUVOStockSummary> {
 protected:
  StockSummary() : QueryClassTest(nuvqgenhan::kProgIdNUVOStockSummary) {}

  HRESULT Set(const ConditionRow& row, const ConditionRow& row2) {
    const ado::RecordsetPtr rs = row.Build();
    const ado::RecordsetPtr rs2 = row2.Build();
    return query()->SetCondition(rs.get(), rs2.get());
  }
  // The count takes its filter from keys in the second recordset, so unlike the ranking's count it
  // is given a real one.
  HRESULT SetWarning(const ConditionRow& row, const ConditionRow& row2) {
    const ado::RecordsetPtr rs = row.Build();
    const ado::RecordsetPtr rs2 = row2.Build();
    return query()->SetConditionWarnning(rs.get(), rs2.get());
  }
};

// The report's condition: dates, key ranges open, the innermost key by sh_dispranking 0 the third
// key of this recordset (20: the product), product selection 1.
ConditionRow StockSummaryReport(int16_t innermost = 20, int16_t selection = 1) {
  // With sh_dispranking 1 the innermost key comes from sh_betu_type instead, which is 21 here, so
  // the innermost argument then has no effect on the form of the query. Selection 1 adds no
  // product filter; with the product innermost, 2 and 3 bring in kProductFilter2 and
  // kProductFilter3.
  ConditionRow row;
  row.Long("sh_enddate", kStockSummaryEnd)
      .Long("sh_stockday", kClosing)
      .Short("sh_dispranking", 0)
      .Short("sh_betusyukei_type", innermost)
      .Short("sh_betu_type", 21)
      .Short("sh_dispsshohin", selection);
  return OpenKeyRanges(row);
}

// The report's keys, rounding kind and form.
ConditionRow StockSummaryKeys(int16_t key1, int16_t key2, int16_t key3, int16_t form,
                              int16_t rounding = 2) {
  // These three keys choose the columns Key1 to Key3 of the report. The warning count uses the
  // same fields differently: it takes the filter key from sh_goto_type and the selection from
  // sh_betusyukei_type, so there the third argument is a selection such as 3 and not a key. Forms
  // 1 and 3 are used with single stock rows and form 2 with totals.
  return ConditionRow()
      .Short("sh_goto_type", key1)
      .Short("sh_betu_type", key2)
      .Short("sh_betusyukei_type", key3)
      .Short("sh_hasu", rounding)
      .Short("sh_bunruino", form);
}

// The defaults describe an unwrapped query, rounded with kRound, whose products are outer joined,
// as selection 1 expects. Initializers have to name the members in this order.
struct Summary {
  bool wrapped = false;
  const char* rounding = kRound;
  std::string keys[6]{};  // Key1ID, Key1Code, Key2ID ...
  std::string stock{};    // the stock sub-select with its conditions
  std::string productJoin = "LEFT OUTER JOIN ";
  std::string productSide{};
};

// The inner select joins stock and products and derives the quantities, the one around it groups
// by the three keys, and the optional outer one drops empty groups. Quantities are summed, while
// product attributes such as the digits and the update flag use MAX, because they are not grouping
// columns and SQL then demands an aggregate.
std::string SummaryText(const Summary& s) {
  std::string text = s.wrapped ? "SELECT SUMMARY.* FROM ( " : "";
  text +=
      "SELECT NZMS_NSMSM.Key1ID, NZMS_NSMSM.Key1Code, NZMS_NSMSM.Key2ID, NZMS_NSMSM.Key2Code, "
      "NZMS_NSMSM.Key3ID, NZMS_NSMSM.Key3Code, "
      "MAX( NZMS_NSMSM.NSmsmSketa ) AS NSmsmSketa, "
      "SUM( NZMS_NSMSM.NZkknWkuri ) AS NZkknWkuri, SUM( NZMS_NSMSM.NZkknWnyu ) AS NZkknWnyu, SUM( "
      "NZMS_NSMSM.NZkknWsyu ) AS NZkknWsyu, "
      "SUM( NZMS_NSMSM.Genpin ) AS Genpin, SUM( NZMS_NSMSM.NZkknWkari ) AS NZkknWkari, SUM( "
      "NZMS_NSMSM.NZkknSekiso ) AS NZkknSekiso, SUM( NZMS_NSMSM.NZkknMityaku ) AS NZkknMityaku, "
      "SUM( CONVERT( MONEY, NZMS_NSMSM.Suryo ) ) AS Suryo, MAX( NZMS_NSMSM.NSmsmTketa ) AS "
      "NSmsmTketa, SUM( NZMS_NSMSM.Tanka ) AS Tanka, MAX( NZMS_NSMSM.NZkknUpdateFlg ) AS "
      "NZkknUpdateFlg, SUM( ";
  // The rounding sits inside SUM, so it is applied per stock row and not to the group's total. If
  // two amounts of 1.5 were cut to whole units, the group would show 2 and not 3. The undelivered
  // amount and the stock amount share one rounding kind and differ only in the quantity column.
  text += AmountText(s.rounding, "NZMS_NSMSM", "NZMS_NSMSM", "NZkknMityaku");
  text += ") AS MKingaku, SUM( ";
  text += AmountText(s.rounding, "NZMS_NSMSM", "NZMS_NSMSM", "Suryo");
  text +=
      ") AS Kingaku, SUM( NZMS_NSMSM.NZmsHzan ) AS NZmsHzan, SUM( NZMS_NSMSM.NZmsJzan ) AS "
      "NZmsJzan, MAX( NZMS_NSMSM.NZmsLocno ) AS NZmsLocno FROM ( ";
  // Genpin leaves out NZkknWkari and NZkknSekiso, which Suryo includes: with 10, 5, 3, 2 and 1 in
  // the order of the sum, Genpin is 12 and Suryo 15. The update flag counts only for products
  // whose NSmsmHyoka is 3 and is forced to 0 for the rest, so MAX can't report a mark that has no
  // meaning for them.
  text += Fill(
      "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS "
      "Key3Code, "
      "NSMSM.NSmsmSketa, NSMSM.NSmsmTketa, CONVERT( DECIMAL( 20, 5 ), NSMSM.Tanka ) AS Tanka, "
      "CASE WHEN NSMSM.NSmsmHyoka = 3 THEN NSMSM.NZkknUpdateFlg ELSE 0 END AS NZkknUpdateFlg, "
      "NZMS.NZkknWkuri, NZMS.NZkknWnyu, NZMS.NZkknWsyu, NZMS.NZkknWkari, NZMS.NZkknSekiso, "
      "NZMS.NZkknMityaku, NZMS.NZmsHzan, NZMS.NZmsJzan, NZMS.NZmsLocno, "
      "( NZMS.NZkknWkuri + NZMS.NZkknWnyu - NZMS.NZkknWsyu ) AS Genpin, "
      "CONVERT( DECIMAL( 20, 5 ), NZMS.NZkknWkuri + NZMS.NZkknWnyu - NZMS.NZkknWsyu + "
      "NZMS.NZkknWkari + NZMS.NZkknSekiso ) AS Suryo FROM ( ",
      {s.keys[0], s.keys[1], s.keys[2], s.keys[3], s.keys[4], s.keys[5]});
  text += s.stock;
  // The product ranges must come before ProductJoin, while the products' sub-select is still open,
  // because they use its inner alias NSMSM_BASE.
  text += ") NZMS INNER JOIN ( " + ProductSelectText(s.productJoin, kStockSummaryEnd) +
          s.productSide + ProductJoin(kStockSummaryDateText);
  text +=
      ") NZMS_NSMSM GROUP BY NZMS_NSMSM.Key1Code, NZMS_NSMSM.Key2Code, NZMS_NSMSM.Key3Code, "
      "NZMS_NSMSM.Key1ID, NZMS_NSMSM.Key2ID, NZMS_NSMSM.Key3ID ";
  // The wrapper is needed because WHERE can't test sums made at its own level. One value other
  // than 0 keeps the group: an opening quantity of 10 with 10 shipped leaves a Suryo of 0, yet the
  // group stays because NZkknWkuri is 10. The ORDER BY moves outside with the wrapper, since a
  // sub-select can't carry one on its own.
  text += s.wrapped
              ? ") SUMMARY WHERE ( SUMMARY.NZkknWkuri <> 0 ) OR  ( SUMMARY.NZkknWnyu <> 0 ) OR  ( "
                "SUMMARY.NZkknWsyu <> 0 ) OR  ( SUMMARY.NZkknWkari <> 0 ) OR  ( SUMMARY.Kingaku "
                "<> 0 ) ORDER BY SUMMARY.Key1Code, SUMMARY.Key2Code, SUMMARY.Key3Code "
              : "ORDER BY NZMS_NSMSM.Key1Code, NZMS_NSMSM.Key2Code, NZMS_NSMSM.Key3Code ";
  return text;
}

// The stock rows one by one, with the undelivered quantities.
std::string PerStockRow(const std::string& join, const std::string& filter) {
  // The undelivered column and its join go together, as the column reads from the joined rows. The
  // filter comes last and opens the WHERE clause; with an empty filter there is none, and a range
  // added by the caller must start with WHERE instead of AND.
  return StockSelectText(kMityakuColumn, join, kTotalsSuryo, kStockSummaryEnd) +
         UndeliveredJoinText(kClosing, kStockSummaryEnd) + filter;
}

// The test for NZkknDkbn sits in the ON clause, so stock rows without a matching NZkkn row survive
// the outer join; in a WHERE clause it would remove them. ISNULL then fills the gaps: such a row
// adds 0 to NZkknWkuri, but its own NZmsKzan and NZmsShip to NZkknWkari and NZkknSekiso. The text
// stops before WHERE and GROUP BY, so callers add filter and ranges first and TotalsGroup last.
std::string StockSummaryTotals(bool supplier) {
  const std::string d = kStockSummaryDateText;
  return Fill(
             "SELECT NZMS_BASE.NZmsNSmsmOldID, NULL AS NZmsNEmsSoOldID, NULL AS NZmsNEmsSoCode, %s "
             "AS NZmsNRmsmOldID, %s AS NZmsNRmsmRcd, "
             "SUM( ISNULL(NZKKN_BASE_1.NZkknWkuri, 0) ) AS NZkknWkuri, SUM( "
             "ISNULL(NZKKN_BASE_1.NZkknWnyu, 0) ) AS NZkknWnyu, SUM( "
             "ISNULL(NZKKN_BASE_1.NZkknWsyu, "
             "0) ) AS NZkknWsyu, "
             "SUM( ISNULL(NZKKN_BASE_1.NZkknWkari, NZMS_BASE.NZmsKzan) ) AS NZkknWkari, SUM( "
             "ISNULL(NZKKN_BASE_1.NZkknSekiso, NZMS_BASE.NZmsShip) ) AS NZkknSekiso, "
             "SUM( ISNULL(NDF_MITYAKU.NDfSuryo, 0) ) AS NZkknMityaku, SUM( NZMS_BASE.NZmsHzan ) AS "
             "NZmsHzan, SUM( NZMS_BASE.NZmsJzan ) AS NZmsJzan, '' AS NZmsLocno "
             "FROM NZms NZMS_BASE LEFT OUTER JOIN NZkkn NZKKN_BASE_1 ON  ( "
             "NZKKN_BASE_1.NZkknNSmsmOldID = NZMS_BASE.NZmsNSmsmOldID ) AND ( "
             "NZKKN_BASE_1.NZkknNEmsSoOldID = NZMS_BASE.NZmsNEmsSoOldID ) AND ( "
             "NZKKN_BASE_1.NZkknDkbn = 1 ) "
             "INNER JOIN NEms NEMS_BASE_SOKO ON  ( NEMS_BASE_SOKO.NEmsOldID = "
             "NZMS_BASE.NZmsNEmsSoOldID ) AND ( NEMS_BASE_SOKO.NEmsStartDate <= %ld AND %ld < "
             "NEMS_BASE_SOKO.NEmsEndDate ) "
             "LEFT OUTER JOIN NRmsm NRMSM_BASE ON  ( NRMSM_BASE.NRmsmOldID = "
             "NZMS_BASE.NZmsNRmsmOldID ) AND ( NRMSM_BASE.NRmsmStartDate <= %ld AND %ld < "
             "NRMSM_BASE.NRmsmEndDate ) ",
             {supplier ? "ISNULL( NRMSM_BASE.NRmsmOldID, 0 )" : "NULL",
              supplier ? "ISNULL( NRMSM_BASE.NRmsmRcd, '' )" : "NULL", d, d, d, d}) +
         UndeliveredJoinText(kClosing, kStockSummaryEnd);
}

// The supplier expressions repeat those of the select list, ISNULL included, because SQL requires
// the grouped expression to match the selected one. Stock without a supplier thus falls into a
// group with ID 0. Comma and space are part of the arguments, so without a supplier no stray
// separator is left.
std::string TotalsGroup(bool supplier) {
  return Fill("GROUP BY %s%sNZMS_BASE.NZmsNSmsmOldID ",
              {supplier ? "ISNULL( NRMSM_BASE.NRmsmOldID, 0 ), " : "",
               supplier ? "ISNULL( NRMSM_BASE.NRmsmRcd, '' ), " : ""});
}

// In these pairs index 0 is the ID column and index 1 the code column, the order in which
// Summary::keys expects them.
const std::string kWarehouseKey[2] = {"NZMS.NZmsNEmsSoOldID", "NZMS.NZmsNEmsSoCode"};
const std::string kSupplierKey[2] = {"NZMS.NZmsNRmsmOldID", "NZMS.NZmsNRmsmRcd"};
const std::string kStockSummaryProductKey[2] = {"NSMSM.NSmsmOldID", "NSMSM.NSmsmScd"};
const std::string kClass1Key[2] = {"NSMSM.NSmsmNEmsS1OldID", "NSMSM.NSmsmNEmsS1Code"};
// The key code 21 selects no column, yet the report keeps its six key columns, so NULL fills both
// places.
const std::string kStockSummaryNoKey[2] = {"NULL", "NULL"};

TEST_F(StockSummary, FormsKeysAndRanges) {
  struct Row {
    const char* name;
    ConditionRow condition;
    ConditionRow condition2;
    Summary text;
  };
  const std::string outer = "LEFT OUTER JOIN ";
  // Four choices show in these rows. An innermost key other than the product gives the wrapped
  // query. Selection 1 outer joins the product rows, 2 to 4 inner join them. Selection 4 also
  // turns the stock join into an inner one. The filter comes from the product selection or from a
  // class as first key, and whether it exists decides if a stock range begins with AND or WHERE.
  // The last row proves that the innermost key is read from the first recordset: Key3 still shows
  // the product, but the query is wrapped.
  const Row rows[] = {
      {"per stock row, product innermost, filtered by the third key",
       StockSummaryReport(20, 2),
       StockSummaryKeys(15, 16, 20, 1),
       {.keys = {kWarehouseKey[0], kWarehouseKey[1], kSupplierKey[0], kSupplierKey[1],
                 kStockSummaryProductKey[0], kStockSummaryProductKey[1]},
        .stock = PerStockRow(outer, kProductFilter2),
        .productJoin = "INNER JOIN "}},
      {"per stock row filtered by the first key (a class); a stock-side range follows with AND",
       StockSummaryReport(21, 1).Short("sh_koumoku2_type", 15).Text("sh_hani2from_type", "01"),
       StockSummaryKeys(11, 21, 21, 3, 0),
       {.wrapped = true,
        .rounding = kFloor,
        .keys = {kClass1Key[0], kClass1Key[1], kStockSummaryNoKey[0], kStockSummaryNoKey[1],
                 kStockSummaryNoKey[0], kStockSummaryNoKey[1]},
        .stock = PerStockRow(outer, kClassFilter) + "AND ( NEMS_BASE_SOKO.NEmsCode >= '01' ) "}},
      {"no filter: a stock-side range opens the WHERE; a product range goes with the products",
       StockSummaryReport(21, 4)
           .Short("sh_koumoku1_type", 16)
           .Text("sh_hani1to_type", "S9")
           .Short("sh_koumoku3_type", 12)
           .Text("sh_hani3from_type", "K1")
           .Text("sh_hani3to_type", "K2"),
       StockSummaryKeys(15, 21, 21, 1, 1),
       {.wrapped = true,
        .rounding = kCeiling,
        .keys = {kWarehouseKey[0], kWarehouseKey[1], kStockSummaryNoKey[0], kStockSummaryNoKey[1],
                 kStockSummaryNoKey[0], kStockSummaryNoKey[1]},
        .stock = PerStockRow("INNER JOIN ", "") + "WHERE ( NRMSM_BASE.NRmsmRcd <= 'S9' ) ",
        .productJoin = "INNER JOIN ",
        .productSide = "AND ( NEMS_BASE_SKBN2.NEmsCode BETWEEN 'K1' AND 'K2' ) "}},
      {"totals over the warehouses with the supplier as second key",
       StockSummaryReport(20, 3),
       StockSummaryKeys(15, 16, 20, 2),
       {.keys = {kWarehouseKey[0], kWarehouseKey[1], kSupplierKey[0], kSupplierKey[1],
                 kStockSummaryProductKey[0], kStockSummaryProductKey[1]},
        .stock = StockSummaryTotals(true) + kProductFilter3 + TotalsGroup(true),
        .productJoin = "INNER JOIN "}},
      {"totals without the supplier, a stock-side range after no filter",
       StockSummaryReport(20, 1).Short("sh_koumoku1_type", -1).Text("sh_hani1from_type", "A"),
       StockSummaryKeys(15, 15, 20, 2),
       {.keys = {kWarehouseKey[0], kWarehouseKey[1], kWarehouseKey[0], kWarehouseKey[1],
                 kStockSummaryProductKey[0], kStockSummaryProductKey[1]},
        .stock = StockSummaryTotals(false) + "WHERE ( NZMS_BASE.NZmsLocno >= 'A' ) " +
                 TotalsGroup(false)}},
      {"the second key of this recordset is innermost with sh_dispranking 1",
       StockSummaryReport(20, 1).Short("sh_dispranking", 1),
       StockSummaryKeys(15, 21, 20, 1),
       {.wrapped = true,
        .keys = {kWarehouseKey[0], kWarehouseKey[1], kStockSummaryNoKey[0], kStockSummaryNoKey[1],
                 kStockSummaryProductKey[0], kStockSummaryProductKey[1]},
        .stock = PerStockRow(outer, "")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // On failure the old text would remain, so going on to the comparison would only blame the
    // wrong row.
    ASSERT_EQ(Set(row.condition, row.condition2), com::S_OK);
    EXPECT_EQ(Text(), SummaryText(row.text));
  }
}

TEST_F(StockSummary, ValuesThatGiveNoQueryAreRefused) {
  // This pair is accepted, and the table below changes one value of it per row, so a refusal can
  // be put down to that value. The stored text is the reference for the check that a refusal
  // changes nothing.
  ASSERT_EQ(Set(StockSummaryReport(), StockSummaryKeys(15, 16, 20, 1)), com::S_OK);
  const std::string stored = Text();
  struct Row {
    const char* name;
    ConditionRow condition;
    ConditionRow condition2;
    HRESULT hr;
  };
  // The refused numbers lie just past the accepted ones: sh_dispranking takes 0 or 1, the form 1
  // to 3, the rounding kind 0 to 2. The byte C3 begins a two-byte UTF-8 character, and with
  // nothing after it the text is malformed.
  const Row rows[] = {
      {"an innermost key of neither kind", StockSummaryReport().Short("sh_dispranking", 2),
       StockSummaryKeys(15, 16, 20, 1), com::E_INVALIDARG},
      {"no form of the stock rows", StockSummaryReport(), StockSummaryKeys(15, 16, 20, 4),
       com::E_INVALIDARG},
      {"no rounding kind", StockSummaryReport(), StockSummaryKeys(15, 16, 20, 1, 3),
       com::E_INVALIDARG},
      {"a missing field", StockSummaryReport().Without("sh_dispsshohin"),
       StockSummaryKeys(15, 16, 20, 1), com::ADO_E_ITEMNOTFOUND},
      {"a text that is no UTF-8", StockSummaryReport().Text("sh_hani1from_type", "\xC3"),
       StockSummaryKeys(15, 16, 20, 1), com::E_INVALIDARG},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Set(row.condition, row.condition2), row.hr);
    EXPECT_EQ(Text(), stored);
  }
  // Both entry points are given one missing recordset, each in the other position, and must report
  // it without touching the stored text.
  const ado::RecordsetPtr rs = StockSummaryReport().Build();
  EXPECT_EQ(query()->SetCondition(rs.get(), nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetConditionWarnning(nullptr, rs.get()), com::E_POINTER);
  EXPECT_EQ(Text(), stored);
}

// Filter and stock ranges go between the stock rows and the products, product ranges between the
// products and their closing join. The first argument must therefore begin with WHERE unless it is
// empty, while the second continues existing conditions with AND.
std::string Warning(const std::string& stock, const std::string& products) {
  return WarningStockRows(kStockSummaryDateText) + stock + WarningProducts(kStockSummaryDateText) +
         products + WarningProductJoin(kStockSummaryDateText);
}

TEST_F(StockSummary, WarningCountsMarkedMovingAverageProductsInTheRanges) {
  struct Row {
    const char* name;
    ConditionRow condition;
    ConditionRow condition2;
    std::string text;
  };
  // The third argument of StockSummaryKeys is the selection here: key 20 with 3 yields
  // kProductFilter3 although sh_dispsshohin stays at 1. Class key 12 filters even with selection
  // 1, and the warehouse key 15 never does in these rows.
  const Row rows[] = {
      {"no range, no filter", StockSummaryReport(), StockSummaryKeys(15, 0, 21, 0),
       Warning("", "")},
      {"the product key with selection 3 filters; a range follows with AND",
       StockSummaryReport().Short("sh_koumoku1_type", 15).Text("sh_hani1from_type", "01"),
       StockSummaryKeys(20, 0, 3, 0),
       Warning(std::string(kProductFilter3) + "AND ( NEMS_BASE_SOKO.NEmsCode >= '01' ) ", "")},
      {"a class key always filters", StockSummaryReport(), StockSummaryKeys(12, 0, 1, 0),
       Warning(kClassFilter, "")},
      // Selection 2 to 4 without a filter: the range must open the WHERE clause, or it would only
      // extend the valuation rows' outer join and filter nothing.
      {"a range without a filter opens the WHERE clause",
       StockSummaryReport().Short("sh_koumoku2_type", 16).Text("sh_hani2to_type", "S9"),
       StockSummaryKeys(15, 0, 2, 0), Warning("WHERE ( NRMSM_BASE.NRmsmRcd <= 'S9' ) ", "")},
      {"a product range goes after the moving-average products",
       StockSummaryReport().Text("sh_hani3from_type", "P1"), StockSummaryKeys(15, 0, 21, 0),
       Warning("", "AND ( NSMSM_BASE.NSmsmScd >= 'P1' ) ")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The form is 0 in these rows, which the report itself doesn't use; the count succeeds because
    // it does not depend on it.
    ASSERT_EQ(SetWarning(row.condition, row.condition2), com::S_OK);
    EXPECT_EQ(Text(), row.text);
  }
}

TEST_F(StockSummary, HostileRangeBoundsStayLiterals) {
  for (const HostileLikeText& h : HostileLikeTexts()) {
    SCOPED_TRACE(h.name);
    // The second range gets the same text for both bounds, which the query writes as a plain
    // equality instead of BETWEEN. The first range has just a lower bound and so gives >=. One
    // condition thus covers two ways of writing a literal, on the stock side and on the product
    // side.
    const ConditionRow condition = StockSummaryReport(21, 1)
                                       .Short("sh_koumoku1_type", 15)
                                       .Text("sh_hani1from_type", h.value)
                                       .Text("sh_hani2from_type", h.value)
                                       .Text("sh_hani2to_type", h.value);
    ASSERT_EQ(Set(condition, StockSummaryKeys(15, 21, 21, 1)), com::S_OK);
    EXPECT_EQ(
        Text(),
        SummaryText({.wrapped = true,
                     .keys = {kWarehouseKey[0], kWarehouseKey[1], kStockSummaryNoKey[0],
                              kStockSummaryNoKey[1], kStockSummaryNoKey[0], kStockSummaryNoKey[1]},
                     .stock = PerStockRow("LEFT OUTER JOIN ", "") +
                              "WHERE ( NEMS_BASE_SOKO.NEmsCode >= '" + h.quoted + "' ) ",
                     .productSide = "AND ( NSMSM_BASE.NSmsmScd = '" + h.quoted + "' ) "}));
    // The same condition runs through the count, which builds its own text. Key 15 brings no
    // filter, so the stock range opens the WHERE clause here too.
    ASSERT_EQ(SetWarning(condition, StockSummaryKeys(15, 21, 21, 1)), com::S_OK);
    EXPECT_EQ(Text(), Warning("WHERE ( NEMS_BASE_SOKO.NEmsCode >= '" + h.quoted + "' ) ",
                              "AND ( NSMSM_BASE.NSmsmScd = '" + h.quoted + "' ) "));
  }
}

}  // namespace
