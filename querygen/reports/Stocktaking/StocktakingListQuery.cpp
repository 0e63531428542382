#include "querygen/reports/Stocktaking/StocktakingListQuery.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/NZmsQCraftman.h"
#include "querygen/reports/Stocktaking/StocktakingWarningQuery.h"

namespace qgen {
namespace {

constexpr int16_t kCountSheet = 0;
constexpr int16_t kValuationList = 1;
constexpr int16_t kThresholdList = 2;

// The count sheet's fixed ranges: warehouse, location and product code.
void AddFixedRanges(std::string& productSide, std::string& stockSide,
                    const ConditionReader& condition) {
  struct FixedRange {
    int16_t kind;
    std::string_view column;
    std::string_view fromField;
    std::string_view toField;
  };
  static constexpr FixedRange kRanges[] = {
      {key::kWarehouse, "NEMS_BASE_SOKO.NEmsCode", "sh_soukofrom", "sh_soukoto"},
      {key::kStorageLocation, "NZMS_BASE.NZmsLocno", "sh_locationfrom", "sh_locationto"},
      {key::kProduct, "NSMSM_BASE.NSmsmScd", "sh_shohinfrom", "sh_shohinto"},
  };
  for (const FixedRange& range : kRanges) {
    std::string from = condition.ReadConditionText(range.fromField);
    std::string to = condition.ReadConditionText(range.toField);
    CNZmsQCraftman::AddKeyRange(productSide, stockSide, range.kind, range.column, from, to);
  }
}

// The amount columns: the valuation list's undelivered sales and the value of the stock, the
// count sheet none. Answers the valuation list's closing date (0 for the other lists).
int32_t AppendAmounts(CNZmsQCraftman& q, int16_t kind, bool withUndelivered,
                      const ConditionReader& condition, const ConditionReader& condition2) {
  int32_t closingDate = 0;
  if (kind == kValuationList) {
    closingDate = condition.ReadConditionNumber("sh_kuribi");
    q.Append(withUndelivered ? "NZMS.NZkknMityaku AS Mityaku, " : "0 AS Mityaku, ");
    q.AddAmountExpression(condition2.ReadConditionLowShort("sh_hasu"), "NZMS", "NSMSM",
                          withUndelivered ? 1 : 0);
    q.Append(" AS MityakuKingaku, ");
  }
  if (kind == kCountSheet) {
    q.Append("NULL");
  } else {
    q.AddAmountExpression(condition2.ReadConditionLowShort("sh_hasu"), "NZMS", "NSMSM", 0);
  }
  q.AddConditionFormat(kConnectorNone, " AS Kingaku, %s AS NZmsNew, NZMS.NZmsLocno FROM ( ",
                       std::string_view(kind == kThresholdList ? "NZMS.NZmsNew" : "NULL"));
  return closingDate;
}

// The book quantity; the valuation list adds custody and in-transit stock and, when asked, the
// undelivered sales.
void AppendBookQuantity(CNZmsQCraftman& q, int16_t kind, bool withUndelivered, int32_t closingDate,
                        const ConditionReader& condition, const std::string& stockSide) {
  if (kind == kValuationList)
    q.AddStockSelect(1, 2, key::kProduct, withUndelivered ? 1 : 0, closingDate);
  else
    q.AddStockSelect(0, 3, key::kProduct, 0, 0);
  if (kind == kThresholdList)
    AddStockThresholds(q, condition);
  q.AddCondition(kConnectorWhereOrAnd, stockSide);
}

}  // namespace

std::string MakeStocktakingListQuery(const ConditionReader& condition,
                                     const ConditionReader& condition2) {
  // Only the low 16 bits of the kind count.
  const int16_t kind = condition2.ReadConditionLowShort("sh_stock_type");
  const int32_t date = condition.ReadConditionNumber("sh_stockday");
  if (kind != kCountSheet && kind != kValuationList && kind != kThresholdList) {
    // No select list, stock rows or order belong to another kind: the text would be no query.
    ThrowInvalidArgument(CQCraftman::Format(
        "sh_stock_type %d is no stocktaking list (0 count sheet, 1 valuation, 2 threshold)",
        static_cast<int32_t>(kind)));
  }
  // The one field read by the standard conversion: a numeric text counts by its value, and a
  // value that is no 2-byte number fails the call.
  const bool withUndelivered =
      kind == kValuationList && condition.ReadConditionValue("sh_include_mityaku").ToI2() != 0;
  CNZmsQCraftman q;
  q.SetStdDate(date);

  std::string productSide;
  std::string stockSide;
  std::string key2Id = "NULL";
  std::string key2Code = "NULL";
  if (kind == kCountSheet) {
    AddFixedRanges(productSide, stockSide, condition);
  } else {
    CNZmsQCraftman::AddKeyRangeConditions(productSide, stockSide, condition);
    key2Id = CNZmsQCraftman::GetKeyIdColumn(condition, "sh_betu_type");
    key2Code = CNZmsQCraftman::GetKeyCodeColumn(condition, "sh_betu_type");
    if (key2Id.empty() || key2Code.empty()) {
      // Nothing would stand before " AS Key2ID".
      ThrowInvalidArgument(
          CQCraftman::Format("sh_betu_type %d is no breakdown key of the stocktaking list",
                             condition.ReadConditionNumber("sh_betu_type")));
    }
  }

  const bool countSheet = kind == kCountSheet;
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NZMS.NZmsNEmsSoOldID, NZMS.NZmsNEmsSoCode, %s AS Key2ID, %s AS Key2Code, "
      "NZMS.NZmsNSmsmOldID, NSMSM.NSmsmScd AS NZmsNSmsmCode, %s AS NSmsmIri, "
      "NSMSM.NSmsmSketa, NZMS.Suryo, "
      "CASE WHEN NSMSM.NSmsmHyoka = 3 THEN NSMSM.NZkknUpdateFlg ELSE 0 END AS NZkknUpdateFlg, "
      "NSMSM.NSmsmTani, %s AS NSmsmTketa, NSMSM.NSmsmKikaku, NSMSM.NSmsmColor, NSMSM.NSmsmSize, "
      "%s AS Tanka, ",
      key2Id, key2Code, std::string_view(countSheet ? "NSMSM.NSmsmIri" : "NULL"),
      std::string_view(countSheet ? "NULL" : "NSMSM.NSmsmTketa"),
      std::string_view(countSheet ? "NULL" : "NSMSM.Tanka"));

  const int32_t closingDate = AppendAmounts(q, kind, withUndelivered, condition, condition2);

  AppendBookQuantity(q, kind, withUndelivered, closingDate, condition, stockSide);

  q.AddProductJoin(3, productSide, date);
  q.Append(countSheet ? "ORDER BY NZmsNEmsSoCode, Key2Code, NZmsLocno, NZmsNSmsmCode "
                      : "ORDER BY NZmsNEmsSoCode, Key2Code, NZmsNSmsmCode ");
  return q.GetText();
}

}  // namespace qgen
