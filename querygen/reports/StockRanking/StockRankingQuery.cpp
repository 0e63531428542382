/*
 * Builds the ranking as nested selects written from the outside in, so each opened "FROM (" relies
 * on a later append to close it and give it its alias. Key columns and range conditions are
 * gathered before any text is written. The ranges arrive as two texts that go to different depths,
 * the stock side into the stock sub-select and the product side into the product join. The warning
 * count is a separate, shorter path that shares only the builder class.
 */
#include "querygen/reports/StockRanking/StockRankingQuery.h"

#include <cstdint>
#include <string_view>

#include "querygen/builder/NZmsQCraftman.h"
#include "querygen/reports/common/StockWarningCount.h"

namespace qgen {
namespace {

// The stock rows totalled over the warehouses (inner join of the warehouse-level valuation rows):
// warehouse keys NULL, the supplier carried when one of the two keys is the supplier.
void AddWarehouseTotals(CNZmsQCraftman& q, const ConditionReader& condition,
                        const std::string& stockSide) {
  // Either key can ask for the supplier, and then it must split the totals: 5 pieces from one
  // supplier and 7 from another stay two rows. Otherwise they become one row of 12 with a NULL
  // supplier.
  const bool supplier = condition.ReadConditionLowShort("sh_goto_type") == key::kProductSupplier ||
                        condition.ReadConditionLowShort("sh_betu_type") == key::kProductSupplier;
  const int32_t date = q.GetStdDate();
  // The NULL columns keep the names that the outer selects read from the per-warehouse form too.
  // The inner join to NZkkn leaves out stock rows without a valuation row.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NZMS_BASE.NZmsNSmsmOldID, NULL AS NZmsNEmsSoOldID, NULL AS NZmsNEmsSoCode, %s AS "
      "NZmsNRmsmOldID, %s AS NZmsNRmsmRcd, "
      "SUM( NZKKN_BASE_1.NZkknWkuri ) AS NZkknWkuri, SUM( NZKKN_BASE_1.NZkknWnyu ) AS NZkknWnyu, "
      "SUM( NZKKN_BASE_1.NZkknWsyu ) AS NZkknWsyu, SUM( NZKKN_BASE_1.NZkknWkari ) AS NZkknWkari, "
      "SUM( NZKKN_BASE_1.NZkknSekiso ) AS NZkknSekiso, NULL AS NZmsLocno "
      "FROM NZms NZMS_BASE INNER JOIN NZkkn NZKKN_BASE_1 ON  ( NZKKN_BASE_1.NZkknNSmsmOldID = "
      "NZMS_BASE.NZmsNSmsmOldID ) AND ( NZKKN_BASE_1.NZkknNEmsSoOldID = "
      "NZMS_BASE.NZmsNEmsSoOldID ) "
      "INNER JOIN NEms NEMS_BASE_SOKO ON  ( NEMS_BASE_SOKO.NEmsOldID = NZMS_BASE.NZmsNEmsSoOldID "
      ") AND ( NEMS_BASE_SOKO.NEmsStartDate <= %ld AND %ld < NEMS_BASE_SOKO.NEmsEndDate ) "
      "LEFT OUTER JOIN NRmsm NRMSM_BASE ON  ( NRMSM_BASE.NRmsmOldID = NZMS_BASE.NZmsNRmsmOldID ) "
      "AND ( NRMSM_BASE.NRmsmStartDate <= %ld AND %ld < NRMSM_BASE.NRmsmEndDate ) "
      "WHERE ( NZKKN_BASE_1.NZkknDkbn = 1 ) ",
      std::string_view(supplier ? "NRMSM_BASE.NRmsmOldID" : "NULL"),
      std::string_view(supplier ? "NRMSM_BASE.NRmsmRcd" : "NULL"), date, date, date, date);
  // The text so far ends inside a WHERE, so the stock limits continue with AND, and they must
  // stand before the GROUP BY.
  q.AddCondition(kConnectorAnd, stockSide);
  // Supplier ID and code are selected without an aggregate, so T-SQL wants both in the GROUP BY.
  // The slots bring their own commas and leave just the product column when empty.
  q.AddConditionFormat(kConnectorNone, "GROUP BY %s %s NZMS_BASE.NZmsNSmsmOldID ",
                       std::string_view(supplier ? "NRMSM_BASE.NRmsmOldID, " : ""),
                       std::string_view(supplier ? "NRMSM_BASE.NRmsmRcd, " : ""));
}

}  // namespace

std::string MakeStockRankingQuery(const ConditionReader& condition,
                                  const ConditionReader& condition2) {
  CNZmsQCraftman q;
  const int32_t date = condition.ReadConditionNumber("sh_stockday");
  // Must precede the stock rows: AddWarehouseTotals takes its validity date back from the builder.
  q.SetStdDate(date);
  const std::string key2Code = CNZmsQCraftman::GetKeyCodeColumn(condition, "sh_goto_type");
  const std::string key2Id = CNZmsQCraftman::GetKeyIdColumn(condition, "sh_goto_type");
  const std::string key3Code = CNZmsQCraftman::GetKeyCodeColumn(condition, "sh_betu_type");
  const std::string key3Id = CNZmsQCraftman::GetKeyIdColumn(condition, "sh_betu_type");
  std::string productSide;
  std::string stockSide;
  CNZmsQCraftman::AddKeyRangeConditions(productSide, stockSide, condition);

  q.Append(
      "SELECT KINGAKU.NZmsNEmsSoOldID AS Key1ID, KINGAKU.NZmsNEmsSoCode AS Key1Code, "
      "KINGAKU.Key2ID, KINGAKU.Key2Code, KINGAKU.Key3ID, KINGAKU.Key3Code, "
      "KINGAKU.NSmsmOldID, KINGAKU.NSmsmScd, KINGAKU.NSmsmSketa, KINGAKU.Suryo, "
      "KINGAKU.NSmsmTketa, KINGAKU.Tanka, KINGAKU.Kingaku, KINGAKU.NZkknUpdateFlg, "
      "KINGAKU.NZmsLocno FROM ( ");
  // MONEY holds four decimals while the select below delivers five, so a quantity of 1.23456 is
  // listed as 1.2346.
  q.Append(
      "SELECT NZMS_NSMSM.NZmsNEmsSoOldID, NZMS_NSMSM.NZmsNEmsSoCode, NZMS_NSMSM.Key2ID, "
      "NZMS_NSMSM.Key2Code, NZMS_NSMSM.Key3ID, NZMS_NSMSM.Key3Code, "
      "NZMS_NSMSM.NSmsmOldID, NZMS_NSMSM.NSmsmScd, NZMS_NSMSM.NSmsmSketa, NZMS_NSMSM.NSmsmTketa, "
      "NZMS_NSMSM.NZmsLocno, "
      "CONVERT( MONEY, NZMS_NSMSM.Suryo ) AS Suryo, CONVERT( MONEY, NZMS_NSMSM.Tanka ) AS Tanka, "
      "NZMS_NSMSM.NZkknUpdateFlg, ");
  // The alias named here is given to the sub-select only further down, at ") NZMS_NSMSM"; the two
  // must stay equal.
  q.AddAmountExpression(condition2.ReadConditionLowShort("sh_hasu"), "NZMS_NSMSM", "", 0);
  q.Append(" AS Kingaku FROM ( ");
  // The quantity adds four figures and subtracts NZkknWsyu: 10 + 5 - 4 + 2 + 1 gives 14. The slots
  // take ID before code for each key.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NZMS.NZmsNEmsSoOldID, NZMS.NZmsNEmsSoCode, %s AS Key2ID, %s AS Key2Code, %s AS "
      "Key3ID, %s AS Key3Code, "
      "NSMSM.NSmsmOldID, NSMSM.NSmsmScd, NSMSM.NSmsmSketa, NSMSM.NSmsmTketa, NZMS.NZmsLocno, "
      "CONVERT( DECIMAL( 20, 5 ), NZMS.NZkknWkuri + NZMS.NZkknWnyu - NZMS.NZkknWsyu + "
      "NZMS.NZkknWkari + NZMS.NZkknSekiso  ) AS Suryo, "
      "CONVERT( DECIMAL( 20, 5 ), NSMSM.Tanka ) AS Tanka, NSMSM.NZkknUpdateFlg FROM ( ",
      key2Id, key2Code, key3Id, key3Code);

  // Both branches fill the same open "FROM (" and differ in the connector for stockSide: the
  // totals have started their WHERE already, the per-warehouse select has not.
  if (condition.ReadConditionNumber("sh_sokototal") == 1) {
    AddWarehouseTotals(q, condition, stockSide);
  } else {
    // Per warehouse: only stock rows with a valuation row, no undelivered quantity, no filter.
    q.AddStockSelect(1, -1, -1, 0, 0);
    q.AddCondition(kConnectorWhere, stockSide);
  }

  q.AddProductJoin(-1, productSide, date);
  q.Append(") NZMS_NSMSM ");
  // The amount is tested one level further out because a WHERE cannot use an alias of its own
  // select. With warehouse totals Key1Code is NULL throughout, so the order then starts in effect
  // with Key2Code.
  q.Append(
      ") KINGAKU WHERE ( KINGAKU.Kingaku <> 0 ) "
      "ORDER BY KINGAKU.NZmsNEmsSoCode, KINGAKU.Key2Code, KINGAKU.Key3Code, KINGAKU.Kingaku DESC, "
      "KINGAKU.NSmsmScd ");
  return q.GetText();
}

std::string MakeStockRankingWarningQuery(const ConditionReader& condition) {
  CNZmsQCraftman q;
  // As an argument, BeginWarningCount has finished before the outer call starts, so its text comes
  // first in q.
  AddWarningProductsAndJoin(q, BeginWarningCount(q, condition, "sh_stockday"));
  return q.GetText();
}

}  // namespace qgen
