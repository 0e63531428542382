/*
 * Finds the slips made from an order slip and turns their numbers into a refusal text.
 * LinkedSlipsRefusal reads the current slip table, then the old one, and goes on to the shipments
 * only for an order received that neither table refers to. One text and one counter run through
 * these queries, so the limit on listed numbers holds over the tables together. SlipsMadeFrom and
 * ShipmentsMadeFrom hand back opened recordsets and leave the reading to the caller.
 */
#include "server/order/regist/NJucRegistLinkedSlips.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComponentQuery.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::regist {
namespace {

constexpr int kListedNumbers = 3;

// Appends the slip numbers of `rows` to `text` (started by `opening` at the first), counting on
// across calls in `listed`; after three numbers one more row adds ", …" and ends the list.
void ListNumbers(ado::Recordset& rows, std::string_view column, std::string_view opening,
                 std::string& text, int& listed) {
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    // The row after the third only proves that more exist, so its number is not read: rows 11, 12,
    // 13, 14 give "11, 12, 13, …" and leave `listed` at 4.
    if (listed == kListedNumbers) {
      text += ", …";
      ++listed;
      return;
    }
    // At 4 the list is closed, so the rows of a later table add neither a number nor a second
    // ellipsis.
    if (listed > kListedNumbers)
      return;
    text += listed == 0 ? std::string(opening) : std::string(", ");
    text += std::to_string(nuvtools::LongValue(rows, column));
    ++listed;
  }
}

}  // namespace

std::string LinkedSlipsRefusal(const OrderCall& call, int16_t slipKind, int32_t slipId) {
  const bool orderReceived = slipKind == kOrderReceivedSlip;
  const auto sales =
      call.Create<components::ITableQueryFactory>(components::kClsidSalesSlipTableComponent);
  std::string text;
  int listed = 0;
  const std::string_view salesOpening = orderReceived
                                            ? "売上伝票が作成されている伝票を未反映伝票へ変更する承"
                                              "認解除はできません。\n売上伝票番号:"
                                            : "仕入伝票が作成されている伝票を未反映伝票へ変更する承"
                                              "認解除はできません。\n仕入伝票番号:";
  for (const int32_t table : {database::kTableNDfh, database::kTableOldNDfh}) {
    // Sales and purchase slips lie in the same tables, so NDfhDkbn (50 or 10) has to tell them
    // apart. The two OneOf conditions on one column admit class 0 or class 1.
    const ado::RecordsetPtr rows =
        framework::ComponentQuery::Rows(*sales, table)
            .Equal("NDfhDkbn", com::Variant(static_cast<int16_t>(orderReceived ? 50 : 10)))
            .Equal("NDfhNJuchID", com::Variant(slipId))
            .OneOf("NDfhConditionClass", com::Variant(int16_t{0}))
            .OneOf("NDfhConditionClass", com::Variant(int16_t{1}))
            .Open(call.userContext, 3, 3, 3);
    ListNumbers(*rows, "NDfhDenno", salesOpening, text, listed);
  }
  // Past this point `text` is empty and `listed` still 0, which is what makes ListNumbers start
  // with the shipment opening. The sales and shipment openings therefore never meet in one text.
  if (!text.empty() || !orderReceived)
    return text;
  const ado::RecordsetPtr rows = ShipmentsMadeFrom(call, slipId);
  ListNumbers(*rows, "NSykhDenno",
              "販売出荷伝票が作成されている伝票を未反映伝票へ変更する承認解除はできません。\n販売出"
              "荷伝票番号:",
              text, listed);
  return text;
}

ado::RecordsetPtr SlipsMadeFrom(const OrderCall& call, bool orderReceived, int32_t slipId,
                                int16_t conditionClass) {
  const auto sales =
      call.Create<components::ITableQueryFactory>(components::kClsidSalesSlipTableComponent);
  return framework::ComponentQuery::Rows(*sales, database::kTableNDfh)
      .Equal("NDfhDkbn", com::Variant(static_cast<int16_t>(orderReceived ? 50 : 10)))
      .Equal("NDfhNJuchID", com::Variant(slipId))
      .Equal("NDfhConditionClass", com::Variant(conditionClass))
      .Open(call.userContext, 3, 3, 3);
}

ado::RecordsetPtr ShipmentsMadeFrom(const OrderCall& call, int32_t slipId) {
  const auto shipments =
      call.Create<components::ITableQueryFactory>(components::kClsidShipmentSlipTableComponent);
  return framework::ComponentQuery::Rows(*shipments, database::kTableNSykh)
      .Equal("NSykhDkbn", com::Variant(int16_t{25}))
      .Equal("NSykhNJuchID", com::Variant(slipId))
      .OneOf("NSykhConditionClass", com::Variant(int16_t{0}))
      .OneOf("NSykhConditionClass", com::Variant(int16_t{1}))
      .Open(call.userContext, 3, 3, 3);
}

}  // namespace nuvnjucregist::regist
