/*
 * Ties the framework's number series and registration keys to the order slips: SeriesCall supplies
 * the user context, error text and error codes, and the framework does the counting and storing.
 * RefuseTakenNumber is the exception and queries the slip table itself.
 */
#include "server/order/regist/NJucRegistNumbering.h"

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ErrorText.h"
#include "server/framework/NumberSeries.h"
#include "server/framework/RegistrationKeys.h"
#include "server/framework/StepMessages.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::regist {
namespace {

// The three error codes are told apart by position alone, so their order has to follow the fields
// of NumberSeriesCall.
framework::NumberSeriesCall SeriesCall(const OrderCall& call) {
  return {call.userContext, call.errorText, NJUCREG_E_CREATE_IF, NJUCREG_E_CREATE_SCHEMA,
          NJUCREG_E_GET_DENNO};
}

}  // namespace

void RefuseStoredRegistKey(const OrderCall& call) {
  framework::RefuseStoredRegistrationKey(SeriesCall(call), NJUCREG_E_REPETITION_KEY);
}

void StoreRegistKey(const OrderCall& call, std::string_view programClass, int32_t slipId) {
  framework::StoreRegistrationKey(SeriesCall(call), programClass, slipId);
}

int32_t GetNewDenno(const OrderCall& call, int16_t slipKind, bool store) {
  return framework::NextSeriesNumber(SeriesCall(call), slipKind, store);
}

void SaveDenno(const OrderCall& call, int16_t slipKind, int32_t number) {
  // 0 is accepted: it says no number is out yet, and changes a series only where none exists.
  framework::RaiseSeriesTo(SeriesCall(call), slipKind, number, 0,
                           framework::kNumberFromZeroMessage);
}

void RefuseTakenNumber(const OrderCall& call, int16_t slipKind, int32_t number) {
  // A number of 0 or below passes without a query, as it stands for no number to compare.
  if (number <= 0)
    return;
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  // One matching row is enough to refuse, so only the id column is fetched. The kind is part of
  // the match: 120 on an order received (80) does not block 120 for a purchase order (85).
  if (!framework::ComponentQuery::Rows(*tables, database::kTableNJuch)
           .Equal("NJuchDkbn", com::Variant(slipKind))
           .Equal("NJuchDenno", com::Variant(number))
           .Columns({"NJuchID"})
           .Open(call.userContext, 3, 3, 1)
           ->IsEOF())
    framework::RaiseStep(call.errorText, NJUCREG_E_REPETITION_KEY, framework::kKeyTakenMessage);
}

}  // namespace nuvnjucregist::regist
