/*
 * Assembles one SELECT over products, stock rows and their masters by appending to a single
 * CQCraftman in SQL order: select list, joins, WHERE, ORDER BY. The select list is fixed text
 * naming the aliases Shohin, Zaiko, Souko, Kbn1 to Kbn3, Kuri and Shiire, so the helpers must join
 * each of them under exactly that name. Conditions added after a join belong to its ON clause
 * until AppendProducts opens the WHERE clause, which makes the order of the calls part of the
 * query's meaning.
 */
#include "querygen/reports/NZmsLedger/StockLedgerQuery.h"

#include <string_view>

#include "querygen/builder/QCraftman.h"

namespace qgen {
namespace {

struct ClassJoin {
  std::string_view alias;      // Kbn1 ...
  std::string_view keyColumn;  // the product's column naming the class row
  int16_t codeKind;            // NEmsSkbn of the class rows
  std::string_view fromField;
  std::string_view toField;
  int32_t printOrders[2];  // the sh_prtorder values that sort and filter by this class
};

// The two print orders of a class must agree with the cases of ClassSortKey, otherwise the list
// would be filtered by one class and sorted by another.
constexpr ClassJoin kClasses[] = {
    {"Kbn1", "NSmsmNEmsS1OldID", 21, "sh_skbn1from", "sh_skbn1to", {1, 4}},
    {"Kbn2", "NSmsmNEmsS2OldID", 22, "sh_skbn2from", "sh_skbn2to", {2, 5}},
    {"Kbn3", "NSmsmNEmsS3OldID", 23, "sh_skbn3from", "sh_skbn3to", {3, 6}},
};

std::string Qualified(std::string_view alias, std::string_view column) {
  return CQCraftman::QualifyColumn(alias, column);
}

// The product's class row valid at the reference date, its code range and, when the print order
// sorts by this class, the one class row sh_betsuid names.
void AddClassJoin(CQCraftman& q, const ConditionReader& condition, const ClassJoin& c) {
  // The join is made even when the code range is blank, because the select list reads this alias;
  // a product without a matching class row is therefore not listed.
  q.AddJoin(kInnerJoin, "NEms", c.alias, "", c.keyColumn);
  q.AddShortCompare(kConnectorAnd, kOpEqual, Qualified(c.alias, "NEmsDkbn"), 1);
  q.AddShortCompare(kConnectorAnd, kOpEqual, Qualified(c.alias, "NEmsSkbn"), c.codeKind);
  auto [from, to] = condition.ReadConditionTextRange(c.fromField, c.toField);
  q.AddTextRange(kConnectorAnd, Qualified(c.alias, "NEmsCode"), from, to);
  const int32_t printOrder = condition.ReadConditionNumber("sh_prtorder");
  // Print order 5, for example, matches only the Kbn2 entry, so sh_betsuid limits that class and
  // is not read for the other two.
  if (printOrder == c.printOrders[0] || printOrder == c.printOrders[1]) {
    const int32_t classId = condition.ReadConditionNumber("sh_betsuid");
    // Zero or a negative id means all classes.
    if (classId > 0)
      q.AddCompare(kConnectorAnd, kOpEqual, Qualified(c.alias, "NEmsOldID"), classId);
  }
}

// The key brings its own comma because it is placed between two other sort keys; the empty result
// leaves a valid ORDER BY.
std::string_view ClassSortKey(int32_t printOrder) {
  switch (printOrder) {
    case 1:
    case 4:
      return "NZmsKbn1Code ASC,";
    case 2:
    case 5:
      return "NZmsKbn2Code ASC,";
    case 3:
    case 6:
      return "NZmsKbn3Code ASC,";
    default:
      return "";
  }
}

// The warehouse: a stock warehouse valid at the date, in the code range, or the one asked for.
void AppendWarehouse(CQCraftman& q, const ConditionReader& condition, int32_t date) {
  // The key column comes from NZms, so the Zaiko join must already be in the text.
  q.AddJoin(kInnerJoin, "NEms", "Souko", "", "NZmsNEmsSoOldID");
  q.AddShortCompare(kConnectorAnd, kOpEqual, "Souko.NEmsDkbn", 1);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "Souko.NEmsSkbn", 41);
  auto [warehouseFrom, warehouseTo] =
      condition.ReadConditionTextRange("sh_soukofrom", "sh_soukoto");
  q.AddTextRange(kConnectorAnd, "Souko.NEmsCode", warehouseFrom, warehouseTo);
  // The start day is included and the end day excluded, so adjoining windows of one warehouse do
  // not both match a date.
  q.AddConditionFormat(kConnectorAnd, "( Souko.NEmsStartDate <= %ld AND %ld < Souko.NEmsEndDate)",
                       date, date);
  // Applies in addition to the code range: a warehouse asked for by id but outside the range gives
  // an empty list.
  const int32_t warehouseId = condition.ReadConditionNumber("sh_gotoid");
  if (warehouseId > 0)
    q.AddCompare(kConnectorAnd, kOpEqual, "Souko.NEmsOldID", warehouseId);
}

// The supplier: a range keeps only stock rows whose supplier is valid and in it.
void AppendSupplier(CQCraftman& q, const ConditionReader& condition) {
  auto [supplierFrom, supplierTo] =
      condition.ReadConditionTextRange("sh_shiirefrom", "sh_shiireto");
  const std::string supplierRange =
      CQCraftman::MakeTextRange("Shiire.NRmsmRcd", supplierFrom, supplierTo);
  // Without a range the outer join keeps stock rows that have no supplier, and the ISNULL calls of
  // the select list show them with 0 and empty texts.
  if (!supplierRange.empty()) {
    q.AddJoin(kInnerJoin, "NRmsm", "Shiire", "", "Zaiko.NZmsNRmsmOldID");
    q.AddCondition(kConnectorAnd, supplierRange);
  } else {
    q.AddJoin(kLeftOuterJoin, "NRmsm", "Shiire", "", "Zaiko.NZmsNRmsmOldID");
  }
}

// The products: stock-kept goods valid at the date, in the code, location and kind ranges.
void AppendProducts(CQCraftman& q, const ConditionReader& condition, int32_t date) {
  // Opens the WHERE clause, so every join has to be written before this function is called.
  q.AddShortInList(kConnectorWhere, "Shohin.NSmsmSyskbn", {0, 2});
  q.AddShortCompare(kConnectorAnd, kOpEqual, "Shohin.NSmsmMkbn", 0);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "Shohin.NSmsmZkbn", 0);
  q.AddConditionFormat(kConnectorAnd,
                       "( Shohin.NSmsmStartDate <= %ld AND %ld < Shohin.NSmsmEndDate)", date, date);
  // A second, separate validity window; the product must pass both on the reference date.
  q.AddConditionFormat(kConnectorAnd,
                       "( Shohin.NSmsmRealStartDate <= %ld AND %ld < Shohin.NSmsmRealEndDate)",
                       date, date);
  auto [productFrom, productTo] = condition.ReadConditionTextRange("sh_shohinfrom", "sh_shohinto");
  q.AddTextRange(kConnectorAnd, "Shohin.NSmsmScd", productFrom, productTo);
  auto [locationFrom, locationTo] =
      condition.ReadConditionTextRange("sh_locationfrom", "sh_locationto");
  q.AddTextRange(kConnectorAnd, "Zaiko.NZmsLocno", locationFrom, locationTo);
  const int32_t kindTo = condition.ReadConditionShort("sh_hkbnto");
  const int32_t kindFrom = condition.ReadConditionShort("sh_hkbnfrom");
  q.AddShortRange(kConnectorAnd, "Zaiko.NZmsHkbn", static_cast<int16_t>(kindFrom),
                  static_cast<int16_t>(kindTo));
}

}  // namespace

std::string MakeStockLedgerQuery(const ConditionReader& condition) {
  CQCraftman q;
  const int32_t date = condition.ReadConditionNumber("sh_stddate");
  // Set before the first join. AddClassJoin writes no date condition of its own, unlike
  // AppendWarehouse and AppendProducts, which get the date as an argument.
  q.SetStdDate(date);
  q.Append(
      "SELECT Zaiko.NZmsNEmsSoOldID, Souko.NEmsCode AS NZmsSoukoCode, Souko.NEmsMei AS "
      "NZmsSoukoName, "
      "Zaiko.NZmsNSmsmOldID, Shohin.NSmsmScd AS NZmsNSmsmCode, Object.ObjectName1 AS "
      "NZmsNSmsmName, "
      "Kbn1.NEmsOldID AS NZmsKbn1OldID, Kbn1.NEmsCode AS NZmsKbn1Code, Kbn1.NEmsMei AS "
      "NZmsKbn1Name, "
      "Kbn2.NEmsOldID AS NZmsKbn2OldID, Kbn2.NEmsCode AS NZmsKbn2Code, Kbn2.NEmsMei AS "
      "NZmsKbn2Name, "
      "Kbn3.NEmsOldID AS NZmsKbn3OldID, Kbn3.NEmsCode AS NZmsKbn3Code, Kbn3.NEmsMei AS "
      "NZmsKbn3Name, "
      "Shohin.NSmsmIri AS NZmsNSmsmIri, Shohin.NSmsmTani AS NZmsNSmsmTani, Shohin.NSmsmZtan AS "
      "NZmsNSmsmZtan, "
      "Shohin.NSmsmTketa AS NZmsNSmsmTketa, Shohin.NSmsmSketa AS NZmsNSmsmSketa, "
      "ISNULL( Zaiko.NZmsNRmsmOldID, 0 ) AS NZmsNRmsmOldID, ISNULL( Shiire.NRmsmRcd, '' ) AS "
      "NZmsNRmsmCode, "
      "ISNULL( Shiire.NRmsmShortName, '' ) AS NZmsNRmsmName, "
      "Zaiko.NZmsHkbn, Zaiko.NZmsHtan, Zaiko.NZmsSai, Zaiko.NZmsChu, Zaiko.NZmsLocno, "
      "ISNULL(Kuri.NZkurKuri, CAST(0 AS money)) AS NZmsNZkurKuri "
      "FROM NSmsm AS Shohin ");
  for (const ClassJoin& c : kClasses)
    AddClassJoin(q, condition, c);

  // The product's name.
  q.AddJoin(kInnerJoin, "Hojo2", "", "", "");
  q.AddJoin(kInnerJoin, "Object", "", "", "Hojo2ObjectOldID");
  std::string name = condition.ReadConditionText("sh_hinmei");
  q.AddLike(kConnectorAnd, "ObjectName1", name);

  // Multiplies each product by its stock rows; a product with none drops out. The warehouse,
  // carried-over and supplier joins after it refer to columns of Zaiko.
  q.Append("INNER JOIN NZms AS Zaiko ON ( Shohin.NSmsmOldID = Zaiko.NZmsNSmsmOldID ) ");

  AppendWarehouse(q, condition, date);

  // The carried-over quantity of the transfer day (0 included).
  q.AddJoin(kLeftOuterJoin, "NZkur", "Kuri", "Zaiko", "");
  // Both Kuri conditions must stay in the ON clause of the outer join. In the WHERE clause they
  // would drop stock rows without a carried-over row, which now show 0 through ISNULL.
  q.AddShortCompare(kConnectorAnd, kOpEqual, "Kuri.NZkurDkbn", 1);
  q.AddCompare(kConnectorAnd, kOpEqual, "Kuri.NZkurDate",
               condition.ReadConditionNumber("sh_transferday"));

  AppendSupplier(q, condition);

  AppendProducts(q, condition, date);

  // Print order 2 gives warehouse code, NZmsKbn2Code, product code; a value outside 1 to 6 leaves
  // just warehouse and product code.
  q.AddConditionFormat(kConnectorNone, "ORDER BY NZmsSoukoCode ASC, %s NZmsNSmsmCode ASC ",
                       ClassSortKey(condition.ReadConditionNumber("sh_prtorder")));
  return q.GetText();
}

}  // namespace qgen
