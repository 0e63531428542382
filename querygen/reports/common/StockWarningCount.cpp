/*
 * Builds a query that counts stock rows whose product is marked for a valuation update. The text
 * grows in one builder and in a fixed order: the reference date is set, the stock select is
 * opened, a caller may add its filter, and then the stock select is closed and joined to the
 * product select. The key ranges are worked out at the start but written later, each inside the
 * select whose aliases it uses.
 */
#include "querygen/reports/common/StockWarningCount.h"

#include <cstdint>

namespace qgen {
namespace {

// Leaves the derived table open, ending in the ON clause of the last join. A stock row without a
// supplier or valuation row stays, because those joins are outer, while one without a warehouse
// valid at the date drops out.
void AddWarningStockRows(CNZmsQCraftman& q) {
  const int32_t date = q.GetStdDate();
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT COUNT(*) AS RecordCount FROM ( SELECT NZMS_BASE.*, NRMSM_BASE.NRmsmRcd FROM NZms "
      "NZMS_BASE "
      "LEFT OUTER JOIN NRmsm NRMSM_BASE ON  ( NRMSM_BASE.NRmsmOldID = NZMS_BASE.NZmsNRmsmOldID ) "
      "AND ( NRMSM_BASE.NRmsmStartDate <= %ld AND %ld < NRMSM_BASE.NRmsmEndDate ) "
      "INNER JOIN NEms NEMS_BASE_SOKO ON  ( NEMS_BASE_SOKO.NEmsOldID = NZMS_BASE.NZmsNEmsSoOldID ) "
      "AND ( NEMS_BASE_SOKO.NEmsStartDate <= %ld AND %ld < NEMS_BASE_SOKO.NEmsEndDate ) "
      "LEFT OUTER JOIN NZkkn NZKKN_BASE_1 ON NZKKN_BASE_1.NZkknDkbn = 1 AND "
      "NZKKN_BASE_1.NZkknNSmsmOldID = NZMS_BASE.NZmsNSmsmOldID AND NZKKN_BASE_1.NZkknNEmsSoOldID = "
      "NZMS_BASE.NZmsNEmsSoOldID ",
      date, date, date, date);
}

// Closes the stock select as NZMS and opens the product select. ISNULL turns a missing valuation
// row into 0, so such a product counts as unmarked. The class joins are inner: a product lacking
// any of its three classes at the date is not counted. The WHERE clause stays open for the
// product-side ranges.
void AddWarningProducts(CNZmsQCraftman& q) {
  const int32_t date = q.GetStdDate();
  q.Append(" ) NZMS ");
  q.AddConditionFormat(
      kConnectorNone,
      "INNER JOIN ( SELECT NSMSM_BASE.*, ISNULL(NZKKN_BASE_0.NZkknUpdateFlg, 0) AS "
      "NZkknUpdateFlg, "
      "NEMS_BASE_SKBN1.NEmsCode AS NSmsmNEmsS1Code, NEMS_BASE_SKBN2.NEmsCode AS NSmsmNEmsS2Code, "
      "NEMS_BASE_SKBN3.NEmsCode AS NSmsmNEmsS3Code "
      "FROM NSmsm NSMSM_BASE LEFT OUTER JOIN  NZkkn NZKKN_BASE_0 ON  ( "
      "NZKKN_BASE_0.NZkknNSmsmOldID = NSMSM_BASE.NSmsmOldID ) AND ( NZKKN_BASE_0.NZkknDkbn = 0 ) "
      "INNER JOIN NEms NEMS_BASE_SKBN1 ON  ( NEMS_BASE_SKBN1.NEmsOldID = "
      "NSMSM_BASE.NSmsmNEmsS1OldID ) AND ( NEMS_BASE_SKBN1.NEmsStartDate <= %ld AND %ld < "
      "NEMS_BASE_SKBN1.NEmsEndDate ) "
      "INNER JOIN NEms NEMS_BASE_SKBN2 ON  ( NEMS_BASE_SKBN2.NEmsOldID = "
      "NSMSM_BASE.NSmsmNEmsS2OldID ) AND ( NEMS_BASE_SKBN2.NEmsStartDate <= %ld AND %ld < "
      "NEMS_BASE_SKBN2.NEmsEndDate ) "
      "INNER JOIN NEms NEMS_BASE_SKBN3 ON  ( NEMS_BASE_SKBN3.NEmsOldID = "
      "NSMSM_BASE.NSmsmNEmsS3OldID ) AND ( NEMS_BASE_SKBN3.NEmsStartDate <= %ld AND %ld < "
      "NEMS_BASE_SKBN3.NEmsEndDate ) "
      "WHERE ( NSMSM_BASE.NSmsmSyskbn <> 1 ) AND ( NSMSM_BASE.NSmsmMkbn = 0 ) AND ( "
      "NSMSM_BASE.NSmsmZkbn = 0 ) AND (NSMSM_BASE.NSmsmHyoka = 3) ",
      date, date, date, date, date, date);
}

// Closes the product select, so the product-side ranges must already be written. The date
// conditions can stand in the ON clause because the join is inner and they filter there just as in
// WHERE.
void AddWarningProductJoin(CNZmsQCraftman& q) {
  const int32_t date = q.GetStdDate();
  q.AddConditionFormat(
      kConnectorNone,
      ") NSMSM ON ( NSMSM.NSmsmOldID = NZMS.NZmsNSmsmOldID ) AND ( NSMSM.NSmsmStartDate <=  %ld "
      "AND  %ld < NSMSM.NSmsmEndDate ) "
      "AND ( NSMSM.NSmsmRealStartDate <=  %ld AND  %ld < NSMSM.NSmsmRealEndDate )  WHERE "
      "NSMSM.NZkknUpdateFlg = 1 ",
      date, date, date, date);
}

}  // namespace

// The date has to be set first, since the stock rows read it back through GetStdDate. On return
// the stock select is still open, and a filter belongs between this call and
// AddWarningProductsAndJoin.
WarningRanges BeginWarningCount(CNZmsQCraftman& q, const ConditionReader& condition,
                                std::string_view dateField) {
  q.SetStdDate(condition.ReadConditionNumber(dateField));
  WarningRanges ranges;
  CNZmsQCraftman::AddKeyRangeConditions(ranges.productSide, ranges.stockSide, condition);
  AddWarningStockRows(q);
  return ranges;
}

void AddWarningProductsAndJoin(CNZmsQCraftman& q, const WarningRanges& ranges) {
  // The stock-side ranges continue the filter's WHERE clause, or open one when no filter was
  // written: after the last LEFT OUTER JOIN a bare "AND " would extend its ON condition and so
  // filter nothing.
  q.AddCondition(kConnectorWhereOrAnd, ranges.stockSide);
  AddWarningProducts(q);
  q.AddCondition(kConnectorAnd, ranges.productSide);
  AddWarningProductJoin(q);
}

// The date and key ranges come from condition, the stock filter from condition2.
std::string MakeStockSummaryWarningQuery(const ConditionReader& condition,
                                         const ConditionReader& condition2) {
  CNZmsQCraftman q;
  const WarningRanges ranges = BeginWarningCount(q, condition, "sh_enddate");
  q.AddStockFilter(condition2.ReadConditionLowShort("sh_betusyukei_type"),
                   condition2.ReadConditionLowShort("sh_goto_type"));
  AddWarningProductsAndJoin(q, ranges);
  return q.GetText();
}

}  // namespace qgen
