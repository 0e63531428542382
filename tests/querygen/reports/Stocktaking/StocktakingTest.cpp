// The stocktaking list and its warning count.
#include <string>

#include "tests/querygen/builder/NZmsGolden.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"
#include "tests/querygen/reports/common/StockWarningGolden.h"

namespace {

using com::HRESULT;
using namespace qgen_test;

// This day decides which master rows are valid. The expected joins test start <= day and day <
// end, so the end date is excluded: for 20240331 a row ending on 20240331 is out and one ending on
// 20240401 is in.
constexpr int32_t kStocktakingDay = 20240331;
// It goes into sh_kuribi and, as the earlier of two days, into the undelivered join. Being
// different from the stocktaking day, it would expose a mix-up of the two.
constexpr int32_t kKuribi = 20240229;
const std::string kStocktakingDateText = std::to_string(kStocktakingDay);

// The list kind in the second recordset selects one of three queries: 0 the count sheet, 1 the
// valuation list, 2 the list by thresholds. Which fields of the first recordset matter depends on
// that kind, and the tests use this to show what is read and what is ignored.
class Stocktaking : public QueryClassTest<nuvqgenhan::INUVOStocktaking> {
 protected:
  Stocktaking() : QueryClassTest(nuvqgenhan::kProgIdNUVOStocktaking) {}

  HRESULT Set(const ConditionRow& row, int16_t kind, int16_t rounding = 2) {
    const ado::RecordsetPtr rs = row.Build();
    const ado::RecordsetPtr rs2 =
        ConditionRow().Short("sh_stock_type", kind).Short("sh_hasu", rounding).Build();
    return query()->SetCondition(rs.get(), rs2.get());
  }
  // No sh_hasu is supplied, as the count has no amounts to round. If the count began to read it,
  // these calls would fail for a missing field.
  HRESULT SetWarning(const ConditionRow& row, int16_t kind) {
    const ado::RecordsetPtr rs = row.Build();
    const ado::RecordsetPtr rs2 = ConditionRow().Short("sh_stock_type", kind).Build();
    return query()->SetConditionWarnning(rs.get(), rs2.get());
  }
};

// Every field of the report, all open: no undelivered quantity, breakdown by warehouse.
ConditionRow StocktakingReport() {
  // Tests start from this complete row and overwrite or remove single fields. Breakdown key 15
  // matters for ListText, which writes the warehouse columns as Key2 for kinds 1 and 2.
  ConditionRow row;
  row.Long("sh_stockday", kStocktakingDay)
      .Short("sh_include_mityaku", 0)
      .Long("sh_kuribi", kKuribi)
      .Short("sh_betu_type", 15)
      .Long("sh_createzaiko", 0)
      .Long("sh_createshipment", 0);
  // These are the fixed warehouse, location and product bounds that the count sheet uses. The
  // numbered free ranges are separate fields and are opened by OpenKeyRanges below.
  for (const char* field : {"sh_soukofrom", "sh_soukoto", "sh_locationfrom", "sh_locationto",
                            "sh_shohinfrom", "sh_shohinto"}) {
    row.Text(field, "");
  }
  return OpenKeyRanges(row);
}

// The five places take, in order, the Key2 ID and code, NSmsmIri, NSmsmTketa and the price. The
// text ends in a comma because ListText goes on with the amount columns, which vary by kind.
constexpr char kStocktakingSelect[] =
    "SELECT NZMS.NZmsNEmsSoOldID, NZMS.NZmsNEmsSoCode, %s AS Key2ID, %s AS Key2Code, "
    "NZMS.NZmsNSmsmOldID, NSMSM.NSmsmScd AS NZmsNSmsmCode, %s AS NSmsmIri, "
    "NSMSM.NSmsmSketa, NZMS.Suryo, "
    "CASE WHEN NSMSM.NSmsmHyoka = 3 THEN NSMSM.NZkknUpdateFlg ELSE 0 END AS NZkknUpdateFlg, "
    "NSMSM.NSmsmTani, %s AS NSmsmTketa, NSMSM.NSmsmKikaku, NSMSM.NSmsmColor, NSMSM.NSmsmSize, %s "
    "AS Tanka, ";
// The four dates are the day twice for the warehouse and twice for the supplier. The sub-select is
// left open so that WarningText can add conditions before closing it as NZMS. NZkknDkbn is tested
// in the ON clause, which keeps stock rows that have no valuation row.
constexpr char kWarningStockRows[] =
    "SELECT COUNT(*) AS RecordCount FROM (  SELECT  NZMS_BASE.* FROM NZms NZMS_BASE "
    "LEFT OUTER JOIN  (  SELECT  NZKKN_BASE.* FROM NZkkn NZKKN_BASE ) NZKKN_BASE_1 ON ( "
    "NZKKN_BASE_1.NZkknNSmsmOldID = NZMS_BASE.NZmsNSmsmOldID ) AND ( NZKKN_BASE_1.NZkknNEmsSoOldID "
    "= NZMS_BASE.NZmsNEmsSoOldID ) AND ( NZKKN_BASE_1.NZkknDkbn = 1 ) "
    "INNER JOIN NEms NEMS_BASE_SOKO ON  ( NEMS_BASE_SOKO.NEmsOldID = NZMS_BASE.NZmsNEmsSoOldID ) "
    "AND ( NEMS_BASE_SOKO.NEmsStartDate <= %ld AND %ld < NEMS_BASE_SOKO.NEmsEndDate ) "
    "LEFT OUTER JOIN NRmsm NRMSM_BASE ON  ( NRMSM_BASE.NRmsmOldID = NZMS_BASE.NZmsNRmsmOldID ) AND "
    "( NRMSM_BASE.NRmsmStartDate <= %ld AND %ld < NRMSM_BASE.NRmsmEndDate ) ";
// Ten dates are needed, two for each of the five validity periods. The products' sub-select is
// already closed here, so a product range added at the end must use the alias NSMSM and not
// NSMSM_BASE, and it starts with AND because the WHERE clause is there.
constexpr char kWarningProducts[] =
    "INNER JOIN ( SELECT NSMSM_BASE.*, ISNULL(NZKKN_BASE_0.NZkknUpdateFlg, 0) AS NZkknUpdateFlg "
    "FROM NSmsm NSMSM_BASE INNER JOIN  NZkkn NZKKN_BASE_0 ON ( NZKKN_BASE_0.NZkknNSmsmOldID = "
    "NSMSM_BASE.NSmsmOldID ) AND ( NZKKN_BASE_0.NZkknDkbn = 0 ) "
    "WHERE ( NSMSM_BASE.NSmsmSyskbn <> 1 ) AND ( NSMSM_BASE.NSmsmMkbn = 0 ) AND ( "
    "NSMSM_BASE.NSmsmZkbn = 0 ) "
    ") NSMSM ON( NSMSM.NSmsmOldID = NZMS.NZmsNSmsmOldID ) AND ( NSMSM.NSmsmStartDate <= %ld AND "
    "%ld < NSMSM.NSmsmEndDate ) AND ( NSMSM.NSmsmRealStartDate <= %ld AND %ld < "
    "NSMSM.NSmsmRealEndDate ) "
    "INNER JOIN NEms NEMS_BASE_SKBN1 ON  ( NEMS_BASE_SKBN1.NEmsOldID = NSMSM.NSmsmNEmsS1OldID ) "
    "AND ( NEMS_BASE_SKBN1.NEmsStartDate <= %ld AND %ld < NEMS_BASE_SKBN1.NEmsEndDate ) "
    "INNER JOIN NEms NEMS_BASE_SKBN2 ON  ( NEMS_BASE_SKBN2.NEmsOldID = NSMSM.NSmsmNEmsS2OldID ) "
    "AND ( NEMS_BASE_SKBN2.NEmsStartDate <= %ld AND %ld < NEMS_BASE_SKBN2.NEmsEndDate ) "
    "INNER JOIN NEms NEMS_BASE_SKBN3 ON  ( NEMS_BASE_SKBN3.NEmsOldID = NSMSM.NSmsmNEmsS3OldID ) "
    "AND ( NEMS_BASE_SKBN3.NEmsStartDate <= %ld AND %ld < NEMS_BASE_SKBN3.NEmsEndDate ) "
    "WHERE NSMSM.NSmsmHyoka = 3 AND NSMSM.NZkknUpdateFlg = 1 ";

// The default is a count sheet without ranges, so an empty initializer is a full expectation. The
// members rounding and undelivered change the text only for kinds that show amounts or the
// undelivered quantity.
struct StocktakingList {
  int16_t kind = 0;
  const char* rounding = kRound;
  bool undelivered = false;
  std::string stockConditions{};
  std::string productSide{};
};

// The text is put together in the order of the query: columns, stock rows with conditions,
// products with conditions, sorting. The sheet has NULL for breakdown, price and amount but keeps
// the column names, so the kinds share most of their columns.
std::string ListText(const StocktakingList& l) {
  const bool sheet = l.kind == 0;
  std::string text =
      Fill(kStocktakingSelect,
           {sheet ? "NULL" : "NZMS.NZmsNEmsSoOldID", sheet ? "NULL" : "NZMS.NZmsNEmsSoCode",
            sheet ? "NSMSM.NSmsmIri" : "NULL", sheet ? "NULL" : "NSMSM.NSmsmTketa",
            sheet ? "NULL" : "NSMSM.Tanka"});
  // Only the valuation list has these two extra columns. They are present with or without the
  // undelivered quantity, so the shape of the result doesn't depend on the switch.
  if (l.kind == 1) {
    text += l.undelivered ? "NZMS.NZkknMityaku AS Mityaku, " : "0 AS Mityaku, ";
    text += AmountText(l.rounding, "NZMS", "NSMSM", l.undelivered ? "NZkknMityaku" : "Suryo");
    text += " AS MityakuKingaku, ";
  }
  text += sheet ? "NULL" : AmountText(l.rounding, "NZMS", "NSMSM", "Suryo");
  // The value of NZmsNew is passed on just for kind 2, which can also filter by it; the others
  // return NULL under the same name.
  text += Fill(" AS Kingaku, %s AS NZmsNew, NZMS.NZmsLocno FROM ( ",
               {l.kind == 2 ? "NZMS.NZmsNew" : "NULL"});
  // Kind 1 passes kTotalsSuryo and uses kProductFilter2, the other kinds pass no such text and use
  // kProductFilter3. The undelivered column and its join are switched by the same flag, since one
  // without the other would not fit. Both branches end in a filter, which is why the stock
  // conditions after them start with AND.
  if (l.kind == 1) {
    text += StockSelectText(l.undelivered ? kMityakuColumn : "", "LEFT OUTER JOIN ", kTotalsSuryo,
                            kStocktakingDay) +
            (l.undelivered ? UndeliveredJoinText(kKuribi, kStocktakingDay) : "") + kProductFilter2;
  } else {
    text += StockSelectText("", "LEFT OUTER JOIN ", "", kStocktakingDay) + kProductFilter3;
  }
  text += l.stockConditions;
  text += ") NZMS INNER JOIN ( " + ProductSelectText("INNER JOIN ", kStocktakingDay) +
          l.productSide + ProductJoin(kStocktakingDateText);
  // The sheet also sorts by location, ahead of the product code. The sort names are the output
  // columns, so they carry no table alias.
  text += sheet ? "ORDER BY NZmsNEmsSoCode, Key2Code, NZmsLocno, NZmsNSmsmCode "
                : "ORDER BY NZmsNEmsSoCode, Key2Code, NZmsNSmsmCode ";
  return text;
}

TEST_F(Stocktaking, CountSheetTakesItsFixedRanges) {
  struct Row {
    const char* name;
    ConditionRow condition;
    StocktakingList list;
  };
  // The last row shows what kind 0 leaves alone: a text that is no number in sh_include_mityaku
  // does no harm, because the field isn't converted, and a free range and a quantity threshold
  // leave no trace in the text.
  const Row rows[] = {
      {"no range", StocktakingReport(), {}},
      {"a warehouse range after the zero-quantity filter",
       StocktakingReport().Text("sh_soukofrom", "01").Text("sh_soukoto", "09"),
       {.stockConditions = "AND ( NEMS_BASE_SOKO.NEmsCode BETWEEN '01' AND '09' ) "}},
      {"location and product ranges",
       StocktakingReport().Text("sh_locationto", "L9").Text("sh_shohinfrom", "P1"),
       {.stockConditions = "AND ( NZMS_BASE.NZmsLocno <= 'L9' ) ",
        .productSide = "AND ( NSMSM_BASE.NSmsmScd >= 'P1' ) "}},
      {"the free ranges and thresholds are not used",
       StocktakingReport()
           .Short("sh_koumoku1_type", 15)
           .Text("sh_hani1from_type", "01")
           .Long("sh_createzaiko", 10)
           .Text("sh_include_mityaku", "not a number"),
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(Set(row.condition, 0), com::S_OK);
    EXPECT_EQ(Text(), ListText(row.list));
  }
}

TEST_F(Stocktaking, ValuationListWithOrWithoutTheUndeliveredQuantity) {
  struct Row {
    const char* name;
    ConditionRow condition;
    int16_t rounding;
    StocktakingList list;
  };
  // The switch arrives as a number, a text or a boolean and is converted before it is tested. The
  // default 0 leaves out the undelivered join and the value 1, in any of these types, adds it. The
  // last row uses the free ranges, which kind 1 does read.
  const Row rows[] = {
      {"without", StocktakingReport(), 2, {.kind = 1}},
      {"with, rounded down",
       StocktakingReport().Short("sh_include_mityaku", 1),
       0,
       {.kind = 1, .rounding = kFloor, .undelivered = true}},
      {"a numeric text converts",
       StocktakingReport().Text("sh_include_mityaku", "1"),
       1,
       {.kind = 1, .rounding = kCeiling, .undelivered = true}},
      {"a boolean counts by its value",
       StocktakingReport().Value("sh_include_mityaku", ado::adBoolean, com::Variant::Bool(true)),
       2,
       {.kind = 1, .undelivered = true}},
      {"free ranges on both sides",
       StocktakingReport()
           .Short("sh_koumoku1_type", 16)
           .Text("sh_hani1from_type", "S1")
           .Short("sh_koumoku2_type", 12)
           .Text("sh_hani2to_type", "K"),
       2,
       {.kind = 1,
        .stockConditions = "AND ( NRMSM_BASE.NRmsmRcd >= 'S1' ) ",
        .productSide = "AND ( NEMS_BASE_SKBN2.NEmsCode <= 'K' ) "}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(Set(row.condition, 1, row.rounding), com::S_OK);
    EXPECT_EQ(Text(), ListText(row.list));
  }
  // The breakdown key gives Key2; no key gives NULL.
  ASSERT_EQ(Set(StocktakingReport().Short("sh_betu_type", 21), 1), com::S_OK);
  EXPECT_NE(Text().find("NULL AS Key2ID, NULL AS Key2Code, "), std::string::npos);
  ASSERT_EQ(Set(StocktakingReport().Short("sh_betu_type", 12), 1), com::S_OK);
  EXPECT_NE(Text().find("NSMSM.NSmsmNEmsS2OldID AS Key2ID, NSMSM.NSmsmNEmsS2Code AS Key2Code, "),
            std::string::npos);
}

TEST_F(Stocktaking, ThresholdListKeepsRowsByQuantityAndLastShipment) {
  // The quantity is opening stock plus receipts less shipments: 8 + 5 - 2 = 11 is listed, 8 + 1 -
  // 2 = 7 is not. The text ends at the bracket with no space, and the next condition follows as
  // )AND. That is still valid SQL, and the exact comparison depends on it.
  const std::string quantity =
      "AND ( ( NZKKN_BASE_1.NZkknWkuri + NZKKN_BASE_1.NZkknWnyu - NZKKN_BASE_1.NZkknWsyu ) >= 10 )";
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string stockConditions;
  };
  // Conditions come in a fixed order: quantity, last shipment, then free ranges. Dates are numbers
  // in the form year, month, day, so <= compares them by time, and 20240101 itself is included. A
  // threshold counts from 1 upwards; 0 and -1 both switch it off.
  const Row rows[] = {
      {"no threshold", StocktakingReport(), ""},
      {"a quantity, directly followed by what comes next",
       StocktakingReport().Long("sh_createzaiko", 10), quantity},
      {"a last shipment", StocktakingReport().Long("sh_createshipment", 20240101),
       "AND ( NZMS_BASE.NZmsNew <= 20240101 ) "},
      {"both and a stock range",
       StocktakingReport()
           .Long("sh_createzaiko", 10)
           .Long("sh_createshipment", 20240101)
           .Short("sh_koumoku3_type", -1)
           .Text("sh_hani3from_type", "A"),
       quantity + "AND ( NZMS_BASE.NZmsNew <= 20240101 ) AND ( NZMS_BASE.NZmsLocno >= 'A' ) "},
      {"thresholds of 0 or less add nothing",
       StocktakingReport().Long("sh_createzaiko", -1).Long("sh_createshipment", 0), ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(Set(row.condition, 2), com::S_OK);
    EXPECT_EQ(Text(), ListText({.kind = 2, .stockConditions = row.stockConditions}));
  }
}

// The stock conditions go in before the bracket that closes the stock rows, and the product
// conditions at the very end. The first argument has to bring its own WHERE, the second continues
// the one in kWarningProducts.
std::string WarningText(const std::string& stock, const std::string& products) {
  return Fill(kWarningStockRows, {kStocktakingDateText, kStocktakingDateText, kStocktakingDateText,
                                  kStocktakingDateText}) +
         stock + ") NZMS " +
         Fill(kWarningProducts, {kStocktakingDateText, kStocktakingDateText, kStocktakingDateText,
                                 kStocktakingDateText, kStocktakingDateText, kStocktakingDateText,
                                 kStocktakingDateText, kStocktakingDateText, kStocktakingDateText,
                                 kStocktakingDateText}) +
         products;
}

TEST_F(Stocktaking, WarningCountsInTheFreeRanges) {
  struct Row {
    const char* name;
    ConditionRow condition;
    int16_t kind;
    std::string text;
  };
  // The count uses the free ranges for kind 0 too, although the count sheet itself uses the fixed
  // ones. Thresholds are read for kind 2 alone, which the row without sh_createzaiko proves for
  // kind 1. Whichever stock condition comes first opens the WHERE clause, and the quantity
  // threshold again runs straight into the next AND.
  const Row rows[] = {
      {"no range", StocktakingReport(), 0, WarningText("", "")},
      {"kind 2, no threshold: the range follows WHERE",
       StocktakingReport().Short("sh_koumoku1_type", 15).Text("sh_hani1from_type", "01"), 2,
       WarningText("WHERE ( NEMS_BASE_SOKO.NEmsCode >= '01' ) ", "")},
      {"kind 2 with both thresholds",
       StocktakingReport().Long("sh_createzaiko", 5).Long("sh_createshipment", 20240101), 2,
       WarningText("WHERE ( ( NZKKN_BASE_1.NZkknWkuri + NZKKN_BASE_1.NZkknWnyu - "
                   "NZKKN_BASE_1.NZkknWsyu ) >= 5 )AND ( NZMS_BASE.NZmsNew <= 20240101 ) ",
                   "")},
      {"kind 1 does not read the thresholds",
       StocktakingReport()
           .Without("sh_createzaiko")
           .Short("sh_koumoku1_type", 16)
           .Text("sh_hani1to_type", "S"),
       1, WarningText("WHERE ( NRMSM_BASE.NRmsmRcd <= 'S' ) ", "")},
      {"a product range on the joined product row, a class range on its class",
       StocktakingReport()
           .Text("sh_hani1from_type", "P1")
           .Text("sh_hani1to_type", "P9")
           .Short("sh_koumoku2_type", 12)
           .Text("sh_hani2from_type", "K"),
       0,
       WarningText("",
                   "AND ( NSMSM.NSmsmScd BETWEEN 'P1' AND 'P9' ) AND ( "
                   "NEMS_BASE_SKBN2.NEmsCode >= 'K' ) ")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(SetWarning(row.condition, row.kind), com::S_OK);
    EXPECT_EQ(Text(), row.text);
  }
}

TEST_F(Stocktaking, HostileRangeBoundsStayLiterals) {
  for (const HostileLikeText& h : HostileLikeTexts()) {
    SCOPED_TRACE(h.name);
    // Kind 0 takes its bounds from the fixed fields, so they are tested here, one on the stock
    // side and one on the product side.
    ASSERT_EQ(
        Set(StocktakingReport().Text("sh_soukoto", h.value).Text("sh_shohinfrom", h.value), 0),
        com::S_OK);
    EXPECT_EQ(Text(),
              ListText({.stockConditions = "AND ( NEMS_BASE_SOKO.NEmsCode <= '" + h.quoted + "' ) ",
                        .productSide = "AND ( NSMSM_BASE.NSmsmScd >= '" + h.quoted + "' ) "}));
    // The count reads the free ranges, so the text must go into one of those to reach its query.
    ASSERT_EQ(SetWarning(StocktakingReport().Text("sh_hani2to_type", h.value), 1), com::S_OK);
    EXPECT_EQ(Text(), WarningText("", "AND ( NSMSM.NSmsmScd <= '" + h.quoted + "' ) "));
  }
}

TEST_F(Stocktaking, AFailingCallKeepsTheStoredText) {
  // Kind 1 is the baseline because it reads the most settings, among them the undelivered switch,
  // the closing day and the breakdown key.
  ASSERT_EQ(Set(StocktakingReport(), 1), com::S_OK);
  const std::string stored = Text();
  struct Row {
    const char* name;
    ConditionRow condition;
    int16_t kind;
    int16_t rounding;
    HRESULT hr;
  };
  // The code -1 stands for the location in a range but has no key columns, so it is refused as a
  // breakdown. A NULL switch can't be converted to a number, and 40000 exceeds 32767, the largest
  // value of a signed 2-byte integer. The last row keeps the switch at 0 and still fails, which
  // fixes that sh_kuribi is required in either case.
  const Row rows[] = {
      {"no list kind", StocktakingReport(), 3, 2, com::E_INVALIDARG},
      {"no rounding kind", StocktakingReport(), 2, -1, com::E_INVALIDARG},
      {"a breakdown key without columns", StocktakingReport().Short("sh_betu_type", -1), 1, 2,
       com::E_INVALIDARG},
      {"an undelivered switch that is NULL", StocktakingReport().Null("sh_include_mityaku"), 1, 2,
       com::DISP_E_TYPEMISMATCH},
      {"an undelivered switch beyond 2 bytes",
       StocktakingReport().Long("sh_include_mityaku", 40000), 1, 2, com::DISP_E_OVERFLOW},
      {"the closing day is read even when not used", StocktakingReport().Without("sh_kuribi"), 1, 2,
       com::ADO_E_ITEMNOTFOUND},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Set(row.condition, row.kind, row.rounding), row.hr);
    EXPECT_EQ(Text(), stored);
  }
  // The recordset that is passed is complete, so the error can come only from the null one beside
  // it.
  const ado::RecordsetPtr rs = StocktakingReport().Build();
  EXPECT_EQ(query()->SetCondition(rs.get(), nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetConditionWarnning(nullptr, rs.get()), com::E_POINTER);
  EXPECT_EQ(Text(), stored);
}

}  // namespace
