/*
 * Builds the summary as nested selects written from the outside in: sums per group of three keys,
 * over rows that join stock figures with product prices. Unless the innermost key is the product,
 * a further SUMMARY select around them drops the empty groups. The helpers write into one shared
 * builder, and each continues the text where the previous one stopped, some leaving parentheses
 * open for a later one, so their call order is fixed. Dates, ranges and product selection come
 * from the first recordset; key columns, row form and rounding come from the second.
 */
#include "querygen/reports/StockSummary/StockSummaryQuery.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/NZmsQCraftman.h"
#include "querygen/builder/ReportKeys.h"

namespace qgen {
namespace {

// The key's columns in the stock builder's own joins.
KeyColumns ReadStockKeyColumns(const ConditionReader& condition, std::string_view field) {
  // Code and ID are looked up with the same field, so the pair describes one key. Both strings are
  // later written into the select list as SQL expressions.
  KeyColumns key;
  key.code = CNZmsQCraftman::GetKeyCodeColumn(condition, field);
  key.id = CNZmsQCraftman::GetKeyIdColumn(condition, field);
  return key;
}

// The key of the innermost grouping: with the product there, every product row is a group of its
// own and stays in the list even when all its figures are 0.
int16_t InnermostKeyKind(const ConditionReader& condition) {
  // Another value, such as 2, throws instead of falling back to a default, because the answer
  // decides whether groups without figures are listed. The caller asks before it appends any text.
  const int32_t ranking = condition.ReadConditionNumber("sh_dispranking");
  switch (ranking) {
    case 0:
      return condition.ReadConditionLowShort("sh_betusyukei_type");
    case 1:
      return condition.ReadConditionLowShort("sh_betu_type");
    default:
      ThrowInvalidArgument(CQCraftman::Format(
          "sh_dispranking %d names no innermost key (0 the third key, 1 the second)", ranking));
  }
}

// The stock rows totalled over the warehouses: warehouse keys NULL, the supplier carried only when
// the second key is the supplier.
void AddWarehouseTotals(CNZmsQCraftman& q, const ConditionReader& condition2,
                        int16_t productSelection, int32_t closingDate,
                        const std::string& stockSide) {
  const bool supplier = condition2.ReadConditionNumber("sh_betu_type") == key::kProductSupplier;
  const int32_t date = q.GetStdDate();
  // The outer join keeps stock rows that have no valuation row: most figures then count as 0, but
  // NZkknWkari falls back to NZmsKzan and NZkknSekiso to NZmsShip. One warehouse with NZkknWkari 3
  // and one without a valuation row but with NZmsKzan 4 total 7. The test of NZkknDkbn has to stay
  // in the ON clause; in a WHERE it would remove exactly those rows.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NZMS_BASE.NZmsNSmsmOldID, NULL AS NZmsNEmsSoOldID, NULL AS NZmsNEmsSoCode, %s AS "
      "NZmsNRmsmOldID, %s AS NZmsNRmsmRcd, "
      "SUM( ISNULL(NZKKN_BASE_1.NZkknWkuri, 0) ) AS NZkknWkuri, SUM( "
      "ISNULL(NZKKN_BASE_1.NZkknWnyu, 0) ) AS NZkknWnyu, SUM( ISNULL(NZKKN_BASE_1.NZkknWsyu, 0) ) "
      "AS NZkknWsyu, "
      "SUM( ISNULL(NZKKN_BASE_1.NZkknWkari, NZMS_BASE.NZmsKzan) ) AS NZkknWkari, SUM( "
      "ISNULL(NZKKN_BASE_1.NZkknSekiso, NZMS_BASE.NZmsShip) ) AS NZkknSekiso, "
      "SUM( ISNULL(NDF_MITYAKU.NDfSuryo, 0) ) AS NZkknMityaku, SUM( NZMS_BASE.NZmsHzan ) AS "
      "NZmsHzan, SUM( NZMS_BASE.NZmsJzan ) AS NZmsJzan, '' AS NZmsLocno "
      "FROM NZms NZMS_BASE LEFT OUTER JOIN NZkkn NZKKN_BASE_1 ON  ( NZKKN_BASE_1.NZkknNSmsmOldID "
      "= NZMS_BASE.NZmsNSmsmOldID ) AND ( NZKKN_BASE_1.NZkknNEmsSoOldID = "
      "NZMS_BASE.NZmsNEmsSoOldID ) AND ( NZKKN_BASE_1.NZkknDkbn = 1 ) "
      "INNER JOIN NEms NEMS_BASE_SOKO ON  ( NEMS_BASE_SOKO.NEmsOldID = NZMS_BASE.NZmsNEmsSoOldID "
      ") AND ( NEMS_BASE_SOKO.NEmsStartDate <= %ld AND %ld < NEMS_BASE_SOKO.NEmsEndDate ) "
      "LEFT OUTER JOIN NRmsm NRMSM_BASE ON  ( NRMSM_BASE.NRmsmOldID = NZMS_BASE.NZmsNRmsmOldID ) "
      "AND ( NRMSM_BASE.NRmsmStartDate <= %ld AND %ld < NRMSM_BASE.NRmsmEndDate ) ",
      std::string_view(supplier ? "ISNULL( NRMSM_BASE.NRmsmOldID, 0 )" : "NULL"),
      std::string_view(supplier ? "ISNULL( NRMSM_BASE.NRmsmRcd, '' )" : "NULL"), date, date, date,
      date);
  // The select list above already sums NDF_MITYAKU.NDfSuryo, which none of the joins written so
  // far provides. This join therefore has to follow them directly, before a filter can start the
  // WHERE.
  q.AddUndeliveredJoin(closingDate);
  q.AddStockFilter(productSelection, condition2.ReadConditionLowShort("sh_betusyukei_type"));
  // Whether a WHERE exists by now depends on the stock filter just before, so the connector has to
  // allow for both cases.
  q.AddCondition(kConnectorWhereOrAnd, stockSide);
  // The ISNULL expressions must match the select list word for word, or T-SQL rejects the
  // ungrouped columns. Rows without a valid supplier meet in one group with ID 0.
  q.AddConditionFormat(kConnectorNone, "GROUP BY %s%sNZMS_BASE.NZmsNSmsmOldID ",
                       std::string_view(supplier ? "ISNULL( NRMSM_BASE.NRmsmOldID, 0 ), " : ""),
                       std::string_view(supplier ? "ISNULL( NRMSM_BASE.NRmsmRcd, '' ), " : ""));
}

// The sums of each group of the three keys, the amounts rounded as the condition asks.
void AppendGroupSums(CNZmsQCraftman& q, const ConditionReader& condition2) {
  // Columns outside the GROUP BY need an aggregate. Figures are summed, while digits, location and
  // update flag take the maximum, so a single row with a higher flag sets it for the whole group.
  q.Append(
      "SELECT NZMS_NSMSM.Key1ID, NZMS_NSMSM.Key1Code, NZMS_NSMSM.Key2ID, NZMS_NSMSM.Key2Code, "
      "NZMS_NSMSM.Key3ID, NZMS_NSMSM.Key3Code, "
      "MAX( NZMS_NSMSM.NSmsmSketa ) AS NSmsmSketa, "
      "SUM( NZMS_NSMSM.NZkknWkuri ) AS NZkknWkuri, SUM( NZMS_NSMSM.NZkknWnyu ) AS NZkknWnyu, SUM( "
      "NZMS_NSMSM.NZkknWsyu ) AS NZkknWsyu, "
      "SUM( NZMS_NSMSM.Genpin ) AS Genpin, SUM( NZMS_NSMSM.NZkknWkari ) AS NZkknWkari, SUM( "
      "NZMS_NSMSM.NZkknSekiso ) AS NZkknSekiso, SUM( NZMS_NSMSM.NZkknMityaku ) AS NZkknMityaku, "
      "SUM( CONVERT( MONEY, NZMS_NSMSM.Suryo ) ) AS Suryo, MAX( NZMS_NSMSM.NSmsmTketa ) AS "
      "NSmsmTketa, SUM( NZMS_NSMSM.Tanka ) AS Tanka, MAX( NZMS_NSMSM.NZkknUpdateFlg ) AS "
      "NZkknUpdateFlg, SUM( ");
  // Read once so that both amounts round alike. The amount expression stands inside the SUM, so
  // rows are rounded before they are added: two amounts of 1.4 that each round to 1 give 2,
  // although their plain sum is 2.8.
  const int16_t rounding = condition2.ReadConditionLowShort("sh_hasu");
  q.AddAmountExpression(rounding, "NZMS_NSMSM", "", 1);
  q.Append(") AS MKingaku, SUM( ");
  q.AddAmountExpression(rounding, "NZMS_NSMSM", "", 0);
  q.Append(
      ") AS Kingaku, SUM( NZMS_NSMSM.NZmsHzan ) AS NZmsHzan, SUM( NZMS_NSMSM.NZmsJzan ) AS "
      "NZmsJzan, MAX( NZMS_NSMSM.NZmsLocno ) AS NZmsLocno FROM ( ");
}

// The stock rows in the form asked for: per stock row by the third or first key, or totalled
// per warehouse.
void AppendStockRows(CNZmsQCraftman& q, const ConditionReader& condition2, int32_t form,
                     int16_t productSelection, int32_t closingDate, const std::string& stockSide) {
  // Forms 1 and 3 write the same sub-select and differ only in the key kind handed to it, the
  // third key's or the first key's. All forms must deliver NZkknMityaku, NZmsHzan and NZmsJzan,
  // which the select around them reads.
  switch (form) {
    case 1:
      q.AddStockSelect(1, productSelection, condition2.ReadConditionLowShort("sh_betusyukei_type"),
                       1, closingDate);
      q.AddCondition(kConnectorWhereOrAnd, stockSide);
      break;
    case 3:
      q.AddStockSelect(1, productSelection, condition2.ReadConditionLowShort("sh_goto_type"), 1,
                       closingDate);
      q.AddCondition(kConnectorWhereOrAnd, stockSide);
      break;
    case 2:
      AddWarehouseTotals(q, condition2, productSelection, closingDate, stockSide);
      break;
    default:
      // Without a stock sub-select the text would read "FROM ( ) NZMS".
      ThrowInvalidArgument(CQCraftman::Format(
          "sh_bunruino %d is no form of the stock rows (1 and 3 per stock row, 2 totalled)", form));
  }
}

// The products valid at the end date, and the grouping.
void AppendProductJoin(CNZmsQCraftman& q, int16_t productSelection, const std::string& productSide,
                       int32_t endDate) {
  // The product limits go in with the join, before the GROUP BY. Grouping by the IDs as well as
  // the codes keeps two records with the same code apart.
  q.AddProductJoin(productSelection, productSide, endDate);
  q.Append(
      ") NZMS_NSMSM GROUP BY NZMS_NSMSM.Key1Code, NZMS_NSMSM.Key2Code, NZMS_NSMSM.Key3Code, "
      "NZMS_NSMSM.Key1ID, NZMS_NSMSM.Key2ID, NZMS_NSMSM.Key3ID ");
}

}  // namespace

std::string MakeStockSummaryQuery(const ConditionReader& condition,
                                  const ConditionReader& condition2) {
  // The two dates serve different ends: the end date decides which product, warehouse and supplier
  // rows are valid, and the closing date is only passed on with the stock rows. The end date must
  // be set in the builder before the warehouse totals ask for it.
  const int32_t endDate = condition.ReadConditionNumber("sh_enddate");
  const int32_t closingDate = condition.ReadConditionNumber("sh_stockday");
  CNZmsQCraftman q;
  q.SetStdDate(endDate);
  const KeyColumns key1 = ReadStockKeyColumns(condition2, "sh_goto_type");
  const KeyColumns key2 = ReadStockKeyColumns(condition2, "sh_betu_type");
  const KeyColumns key3 = ReadStockKeyColumns(condition2, "sh_betusyukei_type");
  std::string productSide;
  std::string stockSide;
  CNZmsQCraftman::AddKeyRangeConditions(productSide, stockSide, condition);
  const bool productInnermost = InnermostKeyKind(condition) == key::kProduct;

  // The parenthesis opened here is closed by the else branch at the end. Both depend on the same
  // flag, so a change to one condition needs the same change to the other.
  if (!productInnermost)
    q.Append("SELECT SUMMARY.* FROM ( ");
  AppendGroupSums(q, condition2);
  // The six slots take ID before code for each key. With Wkuri 10, Wnyu 5, Wsyu 4, Wkari 2 and
  // Sekiso 1, Genpin is 10 + 5 - 4 = 11 and Suryo is 11 + 2 + 1 = 14. The update flag passes
  // through only for products with NSmsmHyoka 3 and is 0 for the others.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS "
      "Key3Code, "
      "NSMSM.NSmsmSketa, NSMSM.NSmsmTketa, CONVERT( DECIMAL( 20, 5 ), NSMSM.Tanka ) AS Tanka, "
      "CASE WHEN NSMSM.NSmsmHyoka = 3 THEN NSMSM.NZkknUpdateFlg ELSE 0 END AS NZkknUpdateFlg, "
      "NZMS.NZkknWkuri, NZMS.NZkknWnyu, NZMS.NZkknWsyu, NZMS.NZkknWkari, NZMS.NZkknSekiso, "
      "NZMS.NZkknMityaku, NZMS.NZmsHzan, NZMS.NZmsJzan, NZMS.NZmsLocno, "
      "( NZMS.NZkknWkuri + NZMS.NZkknWnyu - NZMS.NZkknWsyu ) AS Genpin, "
      "CONVERT( DECIMAL( 20, 5 ), NZMS.NZkknWkuri + NZMS.NZkknWnyu - NZMS.NZkknWsyu + "
      "NZMS.NZkknWkari + NZMS.NZkknSekiso ) AS Suryo FROM ( ",
      key1.id, key1.code, key2.id, key2.code, key3.id, key3.code);

  // An unlisted form throws from AppendStockRows when part of the statement is already written;
  // that text sits in the local builder and is lost with it, so no partial statement is returned.
  const int32_t form = condition2.ReadConditionNumber("sh_bunruino");
  const int16_t productSelection = condition.ReadConditionLowShort("sh_dispsshohin");
  AppendStockRows(q, condition2, form, productSelection, closingDate, stockSide);
  AppendProductJoin(q, productSelection, productSide, endDate);
  // The sort comes last in both branches, since T-SQL does not accept a plain ORDER BY inside a
  // derived table. The alias differs because the wrapped form exposes the keys only through
  // SUMMARY.
  if (productInnermost) {
    q.Append("ORDER BY NZMS_NSMSM.Key1Code, NZMS_NSMSM.Key2Code, NZMS_NSMSM.Key3Code ");
  } else {
    // Groups whose figures are all 0 are left out.
    q.Append(
        ") SUMMARY WHERE ( SUMMARY.NZkknWkuri <> 0 ) OR  ( SUMMARY.NZkknWnyu <> 0 ) OR  ( "
        "SUMMARY.NZkknWsyu <> 0 ) OR  ( SUMMARY.NZkknWkari <> 0 ) OR  ( SUMMARY.Kingaku <> 0 ) "
        "ORDER BY SUMMARY.Key1Code, SUMMARY.Key2Code, SUMMARY.Key3Code ");
  }
  return q.GetText();
}

}  // namespace qgen
