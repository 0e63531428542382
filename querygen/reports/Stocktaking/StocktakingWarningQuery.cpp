#include "querygen/reports/Stocktaking/StocktakingWarningQuery.h"

#include <cstdint>
#include <string_view>

#include "querygen/builder/NZmsQCraftman.h"

namespace qgen {
namespace {

constexpr int16_t kThresholdList = 2;

// A free key range as the count writes it: the product code on the joined product row NSMSM,
// since the count's product sub-select ends before its conditions; every other kind on the
// column of the stock builder's table.
void AddCountKeyRange(std::string& productSide, std::string& stockSide,
                      const ConditionReader& condition, std::string_view kindField,
                      std::string_view fromField, std::string_view toField) {
  const int16_t kind = condition.ReadConditionLowShort(kindField);
  const std::string column = kind == key::kProduct ? std::string("NSMSM.NSmsmScd")
                                                   : CNZmsQCraftman::KeyRangeColumnOf(kind);
  auto [from, to] = condition.ReadConditionTextRange(fromField, toField);
  CNZmsQCraftman::AddKeyRange(productSide, stockSide, kind, column, from, to);
}

}  // namespace

void AddStockThresholds(CNZmsQCraftman& q, const ConditionReader& condition) {
  const int32_t minimumStock = condition.ReadConditionNumber("sh_createzaiko");
  if (minimumStock > 0) {
    q.AddConditionFormat(kConnectorWhereOrAnd,
                         "( ( NZKKN_BASE_1.NZkknWkuri + NZKKN_BASE_1.NZkknWnyu - "
                         "NZKKN_BASE_1.NZkknWsyu ) >= %ld )",
                         minimumStock);
  }
  const int32_t latestShipment = condition.ReadConditionNumber("sh_createshipment");
  if (latestShipment > 0)
    q.AddCompare(kConnectorWhereOrAnd, kOpLessEqual, "NZMS_BASE.NZmsNew", latestShipment);
}

std::string MakeStocktakingWarningQuery(const ConditionReader& condition,
                                        const ConditionReader& condition2) {
  const int16_t kind = condition2.ReadConditionLowShort("sh_stock_type");
  const int32_t date = condition.ReadConditionNumber("sh_stockday");
  CNZmsQCraftman q;
  q.SetStdDate(date);
  std::string productSide;
  std::string stockSide;
  for (const key::RangeFields& range : key::kRangeFields)
    AddCountKeyRange(productSide, stockSide, condition, range.kind, range.from, range.to);

  q.AddConditionFormat(
      kConnectorNone,
      "SELECT COUNT(*) AS RecordCount FROM (  SELECT  NZMS_BASE.* FROM NZms NZMS_BASE "
      "LEFT OUTER JOIN  (  SELECT  NZKKN_BASE.* FROM NZkkn NZKKN_BASE ) NZKKN_BASE_1 ON ( "
      "NZKKN_BASE_1.NZkknNSmsmOldID = NZMS_BASE.NZmsNSmsmOldID ) AND ( "
      "NZKKN_BASE_1.NZkknNEmsSoOldID = NZMS_BASE.NZmsNEmsSoOldID ) AND ( NZKKN_BASE_1.NZkknDkbn = "
      "1 ) "
      "INNER JOIN NEms NEMS_BASE_SOKO ON  ( NEMS_BASE_SOKO.NEmsOldID = NZMS_BASE.NZmsNEmsSoOldID "
      ") AND ( NEMS_BASE_SOKO.NEmsStartDate <= %ld AND %ld < NEMS_BASE_SOKO.NEmsEndDate ) "
      "LEFT OUTER JOIN NRmsm NRMSM_BASE ON  ( NRMSM_BASE.NRmsmOldID = NZMS_BASE.NZmsNRmsmOldID ) "
      "AND ( NRMSM_BASE.NRmsmStartDate <= %ld AND %ld < NRMSM_BASE.NRmsmEndDate ) ",
      date, date, date, date);
  if (kind == kThresholdList) {
    AddStockThresholds(q, condition);
    q.AddCondition(kConnectorWhereOrAnd, stockSide);
  } else {
    q.AddCondition(kConnectorWhere, stockSide);
  }
  q.Append(") NZMS ");
  q.AddConditionFormat(
      kConnectorNone,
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
      "WHERE NSMSM.NSmsmHyoka = 3 AND NSMSM.NZkknUpdateFlg = 1 ",
      date, date, date, date, date, date, date, date, date, date);
  q.AddCondition(kConnectorAnd, productSide);
  return q.GetText();
}

}  // namespace qgen
