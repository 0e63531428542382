/*
 * Writes the SQL pieces of the stock reports at the end of the builder's text, which the
 * non-static methods share together with the reference date. A caller opens the stock sub-select
 * with AddStockSelect, which adds its own joins and filter, and adds its stock-side ranges;
 * AddProductJoin then closes that sub-select and nests the product one. The static range methods
 * only fill two lists of conditions, of which the product-side one goes into AddProductJoin. The
 * lookups of key columns and ranges all go through one table, kStockKeys.
 */
#include "querygen/builder/NZmsQCraftman.h"

#include <array>
#include <initializer_list>

#include "querygen/builder/BuilderError.h"

namespace qgen {
namespace {

// One key of the stock reports. An empty code or id makes the throwing lookups reject the kind,
// and an empty range makes AddKeyRange drop its range.
struct StockKey {
  int16_t kind;
  std::string_view code;
  std::string_view id;
  std::string_view range;
  // True when the range column belongs to an alias inside the product sub-select, false for one
  // inside the stock sub-select.
  bool productSide;
};

// The kind "none" carries the literal NULL rather than an empty text, so it still yields a valid
// select expression. The storage location has empty columns and can serve only as a range.
constexpr std::array<StockKey, 8> kStockKeys{{
    {11, "NSMSM.NSmsmNEmsS1Code", "NSMSM.NSmsmNEmsS1OldID", "NEMS_BASE_SKBN1.NEmsCode", true},
    {12, "NSMSM.NSmsmNEmsS2Code", "NSMSM.NSmsmNEmsS2OldID", "NEMS_BASE_SKBN2.NEmsCode", true},
    {13, "NSMSM.NSmsmNEmsS3Code", "NSMSM.NSmsmNEmsS3OldID", "NEMS_BASE_SKBN3.NEmsCode", true},
    {key::kWarehouse, "NZMS.NZmsNEmsSoCode", "NZMS.NZmsNEmsSoOldID", "NEMS_BASE_SOKO.NEmsCode",
     false},
    {key::kProductSupplier, "NZMS.NZmsNRmsmRcd", "NZMS.NZmsNRmsmOldID", "NRMSM_BASE.NRmsmRcd",
     false},
    {key::kProduct, "NSMSM.NSmsmScd", "NSMSM.NSmsmOldID", "NSMSM_BASE.NSmsmScd", true},
    {key::kNone, "NULL", "NULL", "", false},
    {key::kStorageLocation, "", "", "NZMS_BASE.NZmsLocno", false},
}};

// Returns a pointer into the constant table, so it stays valid for the whole run, or nullptr for a
// kind that is not listed; callers must test for it.
const StockKey* FindStockKey(int16_t kind) {
  for (const StockKey& entry : kStockKeys) {
    if (entry.kind == kind)
      return &entry;
  }
  return nullptr;
}

// "ISNULL(alias.column, 0) AS column, " for each column: the valuation figures of a stock or
// product row that has no valuation row read as 0.
void AppendZeroWhenMissing(std::string& text, std::string_view alias,
                           std::initializer_list<std::string_view> columns) {
  // Every item ends with a comma, so the caller must write another column after the last one. For
  // NZKKN_BASE_1 and Suryo the item is "ISNULL(NZKKN_BASE_1.Suryo, 0) AS Suryo, ".
  for (const std::string_view column : columns)
    AppendFormat(text, "ISNULL(%s.%s, 0) AS %s, ", alias, column, column);
}

// Sales of kind 50 delivered after the closing date and up to the reference date whose arrival
// date is not yet reached, per product and warehouse, from one pair of sales tables.
std::string UndeliveredSales(std::string_view detail, std::string_view header, int32_t closingDate,
                             int32_t referenceDate) {
  // An arrival date of 0 counts as not yet reached. With closing date 100 and reference date 200,
  // a slip with NDfhYmd1 150 counts when NDfhYmd3 is 0 or 201, but not when it is 200; a slip with
  // NDfhYmd1 100 is already outside the window.
  return Format(
      "SELECT NDfNSmsmOldID, NDFNEmsSoOldID, SUM(NDfSuryo) AS NDfSuryo FROM %s INNER JOIN %s ON ( "
      "NDfhID = NDfNHedID ) "
      "AND ( NDfHDkbn = 50) AND ( NDfhDenku IN (0, 1, 2, 3, 4, 5, 8, 9) ) AND ( NDfhKijun IN ( 1, "
      "2 ) ) "
      "AND ( NDfhConditionClass = 1 ) AND ( NDfConditionClass = 1 ) AND ( NDfMkbn = 0 ) AND ( "
      "NDfKu = 0) "
      "WHERE ( NDfhYmd1 > %d AND NDfhYmd1 <= %d AND (NDfhYmd3 = 0 OR NDfhYmd3 > %d) ) "
      "GROUP BY NDfNSmsmOldID, NDFNEmsSoOldID ",
      detail, header, closingDate, referenceDate, referenceDate);
}

}  // namespace

CNZmsQCraftman::CNZmsQCraftman() = default;

CNZmsQCraftman::~CNZmsQCraftman() = default;

void CNZmsQCraftman::AddStockSelect(int32_t totals, int16_t productSelection, int16_t keyKind,
                                    int32_t undelivered, int32_t closingDate) {
  // One flag decides on both the NZkknMityaku column and the join that provides its alias, because
  // either without the other would break or burden the statement. It stays off when totals is 0,
  // whatever undelivered says.
  const bool withUndelivered = totals != 0 && undelivered != 0;
  const bool outerValuation = productSelection >= 1 && productSelection <= 3;
  const int32_t date = GetStdDate();

  std::string text = "SELECT NZMS_BASE.*, ";
  AppendZeroWhenMissing(text, "NZKKN_BASE_1",
                        {"NZkknID", "NZkknDkbn", "NZkknNSmsmOldID", "NZkknNEmsSoOldID",
                         "NZkknWkuri", "NZkknWnyu", "NZkknWsyu"});
  // Without a valuation row the provisional and in-transit figures come from the stock row.
  text.append(
      "ISNULL(NZKKN_BASE_1.NZkknWkari, NZMS_BASE.NZmsKzan) AS NZkknWkari, "
      "ISNULL(NZKKN_BASE_1.NZkknSekiso, NZMS_BASE.NZmsShip) AS NZkknSekiso, ");
  if (withUndelivered)
    text.append("ISNULL(NDF_MITYAKU.NDfSuryo,0) AS NZkknMityaku, ");
  AppendZeroWhenMissing(text, "NZKKN_BASE_1",
                        {"NZkknZtan", "NZkknKuri", "NZkknSnew", "NZkknTankaDT", "NZkknStan",
                         "NZkknSou", "NZkknKing", "NZkknSuryo", "NZkknKzan", "Suryo"});
  // The supplier columns need ISNULL because the supplier is outer joined below; the warehouse is
  // inner joined and always has a row.
  text.append(
      "NEMS_BASE_SOKO.NEmsID AS NZmsNEmsSoID, NEMS_BASE_SOKO.NEmsCode AS NZmsNEmsSoCode, "
      "ISNULL( NRMSM_BASE.NRmsmRcdID, 0 ) AS NZmsNRmsmID, ISNULL( NRMSM_BASE.NRmsmRcd, '' ) AS "
      "NZmsNRmsmRcd ");
  AppendFormat(text, "FROM NZms NZMS_BASE %s ",
               std::string_view(outerValuation ? "LEFT OUTER JOIN " : "INNER JOIN "));
  // Suryo is computed inside the derived table so that the outer list can read it like a stored
  // column. With NZkknWkuri 10, NZkknWnyu 5 and NZkknWsyu 3 it is 12; with totals on, NZkknWkari 2
  // and NZkknSekiso 1 raise it to 15.
  AppendFormat(
      text,
      "( SELECT NZKKN_BASE.*, ( NZKKN_BASE.NZkknWkuri + NZKKN_BASE.NZkknWnyu - "
      "NZKKN_BASE.NZkknWsyu %s) AS Suryo FROM NZkkn NZKKN_BASE) NZKKN_BASE_1 ",
      std::string_view(totals != 0 ? "+ NZKKN_BASE.NZkknWkari + NZKKN_BASE.NZkknSekiso" : ""));
  // The test on NZkknDkbn belongs in the ON clause: in a WHERE clause it would remove the stock
  // rows without a valuation row that the outer join is there to keep.
  text.append(
      "ON  ( NZKKN_BASE_1.NZkknNSmsmOldID = NZMS_BASE.NZmsNSmsmOldID ) AND ( "
      "NZKKN_BASE_1.NZkknNEmsSoOldID = NZMS_BASE.NZmsNEmsSoOldID ) AND ( NZKKN_BASE_1.NZkknDkbn = "
      "1 ) ");
  // The validity window includes its start date and excludes its end date, so a version ending on
  // the day the next one starts does not match twice. A stock row whose warehouse has no valid
  // version drops out.
  AppendFormat(text,
               "INNER JOIN NEms NEMS_BASE_SOKO ON  ( NEMS_BASE_SOKO.NEmsOldID = "
               "NZMS_BASE.NZmsNEmsSoOldID ) AND ( NEMS_BASE_SOKO.NEmsStartDate <= %ld AND %ld < "
               "NEMS_BASE_SOKO.NEmsEndDate ) ",
               date, date);
  AppendFormat(text,
               "LEFT OUTER JOIN NRmsm NRMSM_BASE ON  ( NRMSM_BASE.NRmsmOldID = "
               "NZMS_BASE.NZmsNRmsmOldID ) AND ( NRMSM_BASE.NRmsmStartDate <= %ld AND %ld < "
               "NRMSM_BASE.NRmsmEndDate ) ",
               date, date);
  // The local text must reach the builder before the calls below, since they append to the
  // builder's text directly. The filter comes last because it opens the WHERE clause, after which
  // no join may follow.
  Append(text);

  if (withUndelivered)
    AddUndeliveredJoin(closingDate);
  AddStockFilter(productSelection, keyKind);
}

void CNZmsQCraftman::AddUndeliveredJoin(int32_t closingDate) {
  const int32_t date = GetStdDate();
  std::string text = "LEFT OUTER JOIN ( ";
  text.append(UndeliveredSales("NDf", "NDfh", closingDate, date));
  text.append("UNION ALL ");
  text.append(UndeliveredSales("OldNDf", "OldNDfh", closingDate, date));
  text.append(") ");
  // The outer join keeps stock rows without undelivered sales; AddStockSelect reads their missing
  // quantity as 0.
  text.append(
      "NDF_MITYAKU  ON\t( NDF_MITYAKU.NDfNSmsmOldID = NZMS_BASE.NZmsNSmsmOldID ) AND( "
      "NDF_MITYAKU.NDfNEmsSoOldID = NZMS_BASE.NZmsNEmsSoOldID ) ");
  Append(text);
}

void CNZmsQCraftman::AddStockFilter(int16_t productSelection, int16_t keyKind) {
  std::string_view filter;
  // For product classes each figure is tested on its own: a row with NZkknWkuri 5, NZkknWnyu 0 and
  // NZkknWsyu 5 stays although its balance is 0. For the product key, selections 2 and 3 test the
  // balance instead, so selection 3 drops that row, and selection 2 keeps it only for a
  // provisional or in-transit figure. Selection 4 asks for movement in or out and keeps it. Other
  // combinations leave the filter empty.
  if (keyKind == 11 || keyKind == 12 || keyKind == 13) {
    filter =
        "( ( ISNULL( NZKKN_BASE_1.NZkknWkuri, 0) <> 0 ) OR\t( ISNULL( NZKKN_BASE_1.NZkknWnyu, 0 ) "
        "<> 0 ) OR\t( ISNULL( NZKKN_BASE_1.NZkknWsyu, 0 ) <> 0 ) OR\t( ISNULL( "
        "NZKKN_BASE_1.NZkknWkari, NZMS_BASE.NZmsKzan ) <> 0 ) OR\t( ISNULL( "
        "NZKKN_BASE_1.NZkknSekiso, NZMS_BASE.NZmsShip ) <> 0 ) ) ";
  } else if (keyKind == key::kProduct && productSelection == 2) {
    filter =
        "( ( ( ISNULL( NZKKN_BASE_1.NZkknWkuri, 0) + ISNULL( NZKKN_BASE_1.NZkknWnyu, 0 ) - "
        "ISNULL( NZKKN_BASE_1.NZkknWsyu, 0 ) ) <> 0 ) OR\t( ISNULL( NZKKN_BASE_1.NZkknWkari, "
        "NZMS_BASE.NZmsKzan ) <> 0 ) OR\t( ISNULL( NZKKN_BASE_1.NZkknSekiso, NZMS_BASE.NZmsShip ) "
        "<> 0 ) ) ";
  } else if (keyKind == key::kProduct && productSelection == 3) {
    filter =
        "( ( ISNULL( NZKKN_BASE_1.NZkknWkuri, 0) + ISNULL( NZKKN_BASE_1.NZkknWnyu, 0 ) - ISNULL( "
        "NZKKN_BASE_1.NZkknWsyu, 0 ) ) <> 0 ) ";
  } else if (keyKind == key::kProduct && productSelection == 4) {
    filter =
        "( ( ISNULL( NZKKN_BASE_1.NZkknWnyu, 0 ) <> 0 ) OR\t( ISNULL( NZKKN_BASE_1.NZkknWsyu, 0 ) "
        "<> 0 ) ) ";
  }
  // The stock sub-select is the first place of its text that opens a WHERE clause, so the filter
  // always comes after "WHERE " and marks it written: the callers' stock-side ranges then follow
  // with "AND ".
  AppendCondition(1, filter);
}

void CNZmsQCraftman::AddProductSelect(int16_t productSelection) {
  const int32_t date = GetStdDate();
  std::string text = "SELECT NSMSM_BASE.*, ";
  AppendZeroWhenMissing(
      text, "NZKKN_BASE_0",
      {"NZkknID",   "NZkknDkbn",    "NZkknNSmsmOldID", "NZkknNEmsSoOldID", "NZkknWkuri",
       "NZkknWnyu", "NZkknWsyu",    "NZkknWkari",      "NZkknZtan",        "NZkknKuri",
       "NZkknSnew", "NZkknTankaDT", "NZkknStan",       "NZkknSou",         "NZkknMAtan",
       "NZkknKing", "NZkknSuryo",   "NZkknKzan",       "NZkknSekiso",      "NZkknUpdateFlg"});
  // These aliases give the outer query the names that kStockKeys uses: for n = 2 the code column
  // becomes NSmsmNEmsS2Code, read outside as NSMSM.NSmsmNEmsS2Code.
  for (int32_t n = 1; n <= 3; ++n) {
    AppendFormat(text,
                 "NEMS_BASE_SKBN%d.NEmsID AS NSmsmNEmsS%dID, NEMS_BASE_SKBN%d.NEmsCode AS "
                 "NSmsmNEmsS%dCode, ",
                 n, n, n, n);
  }
  // The unit price of the product's valuation kind; a figure of 0 falls back to the last price.
  text.append(
      "ISNULL( CASE NSMSM_BASE.NSmsmHyoka WHEN 0 THEN ( CASE NZKKN_BASE_0.NZkknStan WHEN 0 THEN "
      "NZKKN_BASE_0.NZkknZtan ELSE NZKKN_BASE_0.NZkknStan END ) "
      "WHEN 1 THEN ( CASE NZKKN_BASE_0.NZkknSou WHEN 0 THEN NZKKN_BASE_0.NZkknZtan ELSE "
      "NZKKN_BASE_0.NZkknSou END ) "
      "WHEN 3 THEN ( CASE NZKKN_BASE_0.NZkknMAtan WHEN 0 THEN NZKKN_BASE_0.NZkknZtan ELSE "
      "NZKKN_BASE_0.NZkknMAtan END ) "
      "WHEN 2 THEN NSMSM_BASE.NSmsmZtan ELSE 0 END , 0) AS Tanka ");
  // A product kept without a valuation row gets NULL from the price cases of kinds 0, 1 and 3,
  // which the outer ISNULL turns into a Tanka of 0. Kind 2 reads its price from the product itself
  // and so does not depend on this join.
  AppendFormat(text,
               "FROM NSmsm NSMSM_BASE %s NZkkn NZKKN_BASE_0 ON  ( NZKKN_BASE_0.NZkknNSmsmOldID = "
               "NSMSM_BASE.NSmsmOldID ) AND ( NZKKN_BASE_0.NZkknDkbn = 0 ) ",
               std::string_view(productSelection == 1 ? "LEFT OUTER JOIN " : "INNER JOIN "));
  // These are inner joins, so a product needs a version valid at the reference date for all three
  // classes, or it is left out.
  for (int32_t n = 1; n <= 3; ++n) {
    AppendFormat(text,
                 "INNER JOIN NEms NEMS_BASE_SKBN%d ON  ( NEMS_BASE_SKBN%d.NEmsOldID = "
                 "NSMSM_BASE.NSmsmNEmsS%dOldID ) AND ( NEMS_BASE_SKBN%d.NEmsStartDate <= %ld AND "
                 "%ld < NEMS_BASE_SKBN%d.NEmsEndDate ) ",
                 n, n, n, n, date, date, n);
  }
  text.append(
      "WHERE ( NSMSM_BASE.NSmsmSyskbn <> 1 ) AND ( NSMSM_BASE.NSmsmMkbn = 0 ) AND ( "
      "NSMSM_BASE.NSmsmZkbn = 0 ) ");
  Append(text);
}

void CNZmsQCraftman::AddProductJoin(int16_t productSelection, std::string_view productSide,
                                    int32_t date) {
  // This closes the stock sub-select, so every stock-side condition must be in the text before the
  // call.
  Append(") NZMS INNER JOIN ( ");
  AddProductSelect(productSelection);
  AddCondition(kConnectorAnd, productSide);
  // The product's two windows are tested against the date argument, whereas the class joins inside
  // the sub-select use the builder's reference date; a caller passing another date mixes the two.
  AddConditionFormat(kConnectorNone,
                     ") NSMSM ON  ( NSMSM.NSmsmOldID = NZMS.NZmsNSmsmOldID ) AND ( "
                     "NSMSM.NSmsmStartDate <= %ld AND %ld < NSMSM.NSmsmEndDate ) "
                     "AND ( NSMSM.NSmsmRealStartDate <= %ld AND %ld < NSMSM.NSmsmRealEndDate ) ",
                     date, date, date, date);
}

void CNZmsQCraftman::AddAmountExpression(int16_t rounding, std::string_view alias,
                                         std::string_view secondAlias, int32_t undelivered) {
  const std::string_view price = secondAlias.empty() ? alias : secondAlias;
  // NZkknMityaku exists only if AddStockSelect ran with both totals and undelivered not 0, so the
  // flags of the two calls must agree.
  const std::string_view quantity = undelivered != 0 ? "NZkknMityaku" : "Suryo";
  std::string magnitude;
  // Rounding works on the absolute value so that negative amounts mirror positive ones. A quantity
  // of -5 at a price of 1.5 gives -7.5: down yields -7, up and nearest yield -8. FLOOR on the
  // signed value would give -8 for down.
  switch (rounding) {
    case 0:
      magnitude = Format("FLOOR( ABS( %s.%s * %s.Tanka ) )", alias, quantity, price);
      break;
    case 1:
      magnitude = Format("CEILING( ABS( %s.%s * %s.Tanka ) )", alias, quantity, price);
      break;
    case 2:
      magnitude = Format("ROUND( ABS( %s.%s * %s.Tanka ), 0 )", alias, quantity, price);
      break;
    default:
      // The exception leaves before anything is appended, so the builder's text is unchanged.
      ThrowInvalidArgument(Format("sh_hasu %d is no rounding kind (0 down, 1 up, 2 nearest)",
                                  static_cast<int32_t>(rounding)));
  }
  AddConditionFormat(kConnectorNone, "CONVERT( MONEY, %s* SIGN( %s.%s * %s.Tanka ) )", magnitude,
                     alias, quantity, price);
}

namespace {

// An empty key column would stand in the select list as an expression that is none.
std::string RequireKeyColumn(std::string column, std::string_view field, int16_t keyKind) {
  if (column.empty()) {
    ThrowInvalidArgument(CQCraftman::Format("%s: key kind %d is no key of the stock lists", field,
                                            int32_t{keyKind}));
  }
  return column;
}

}  // namespace

std::string CNZmsQCraftman::GetKeyCodeColumn(const ConditionReader& condition,
                                             std::string_view field) {
  // The kind is kept in a variable because the error message names it along with the field.
  const int16_t kind = condition.ReadConditionLowShort(field);
  return RequireKeyColumn(KeyCodeColumnOf(kind), field, kind);
}

std::string CNZmsQCraftman::GetKeyIdColumn(const ConditionReader& condition,
                                           std::string_view field) {
  const int16_t kind = condition.ReadConditionLowShort(field);
  return RequireKeyColumn(KeyIdColumnOf(kind), field, kind);
}

// Unlike GetKeyCodeColumn this does not throw: an unlisted kind and the storage location both give
// the empty text, which the caller has to handle.
std::string CNZmsQCraftman::KeyCodeColumnOf(int16_t keyKind) {
  const StockKey* entry = FindStockKey(keyKind);
  return entry != nullptr ? std::string(entry->code) : std::string();
}

std::string CNZmsQCraftman::KeyIdColumnOf(int16_t keyKind) {
  const StockKey* entry = FindStockKey(keyKind);
  return entry != nullptr ? std::string(entry->id) : std::string();
}

std::string CNZmsQCraftman::KeyRangeColumnOf(int16_t keyKind) {
  const StockKey* entry = FindStockKey(keyKind);
  return entry != nullptr ? std::string(entry->range) : std::string();
}

void CNZmsQCraftman::AddKeyRangeCondition(std::string& productSide, std::string& stockSide,
                                          const ConditionReader& condition,
                                          std::string_view kindField, std::string_view fromField,
                                          std::string_view toField) {
  // A kind without a range column gives an empty column here; that does no harm, as AddKeyRange
  // drops the range of such a kind.
  const std::string column = KeyRangeColumnOf(condition.ReadConditionLowShort(kindField));
  auto [from, to] = condition.ReadConditionTextRange(fromField, toField);
  AddKeyRange(productSide, stockSide, condition.ReadConditionLowShort(kindField), column, from, to);
}

void CNZmsQCraftman::AddKeyRangeConditions(std::string& productSide, std::string& stockSide,
                                           const ConditionReader& condition) {
  // The lists grow from pass to pass. With kinds 20, 15 and 11, the first and third ranges are
  // joined by AND in the product-side list and the second stands alone in the stock-side list. Two
  // ranges on the same kind must both hold.
  for (const key::RangeFields& range : key::kRangeFields)
    AddKeyRangeCondition(productSide, stockSide, condition, range.kind, range.from, range.to);
}

void CNZmsQCraftman::AddKeyRange(std::string& productSide, std::string& stockSide, int16_t keyKind,
                                 std::string_view column, std::string& from, std::string& to) {
  // The range is built before the kind is checked, so the caller's bounds are normalised even when
  // the range is then dropped.
  const std::string range = MakeTextRange(column, from, to);
  if (range.empty())
    return;
  const StockKey* entry = FindStockKey(keyKind);
  if (entry == nullptr || entry->range.empty())
    return;
  // The list has to match the sub-select that defines the column's alias; in the other one the
  // condition would name an alias that is out of scope.
  std::string& list = entry->productSide ? productSide : stockSide;
  if (!list.empty())
    list.append("AND ");
  list.append(range);
}

}  // namespace qgen
