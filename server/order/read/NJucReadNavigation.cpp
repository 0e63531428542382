#include "server/order/read/NJucReadNavigation.h"

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::read {
namespace {

using components::IOrderSlipNavigation;

// NJuchID of the first answered row; 0 without one.
int32_t FirstSlipId(const ado::RecordsetPtr& rows) {
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return rows->RecordCount() != 0 && !rows->IsEOF() ? nuvtools::LongValue(*rows, "NJuchID") : 0;
}

com::ComPtr<IOrderSlipNavigation> Navigation(const OrderCall& call) {
  return call.Create<IOrderSlipNavigation>(components::kClsidOrderSlipTableComponent);
}

// The header rows of `kind` with `column` = `value`.
ado::RecordsetPtr HeadersWith(const OrderCall& call, int16_t kind, const char* column,
                              int32_t value) {
  const auto slips =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  return framework::ComponentQuery::Rows(*slips, database::kTableNJuch)
      .Equal("NJuchDkbn", com::Variant(kind))
      .Equal(column, com::Variant(value))
      .Open(call.userContext, 3, 3, 1);
}

}  // namespace

int32_t GetLastSlipId(const OrderCall& call, int16_t kind) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(Navigation(call)->GetLastSlip(call.userContext, kind, 3, 3, 1, rows));
  return FirstSlipId(rows);
}

int32_t GetPreviousSlipId(const OrderCall& call, int16_t kind, ado::Recordset* conditions) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(
      Navigation(call)->GetPreviousSlip(call.userContext, kind, conditions, 3, 3, 1, rows));
  return FirstSlipId(rows);
}

int32_t GetNextSlipId(const OrderCall& call, int16_t kind, ado::Recordset* conditions) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(
      Navigation(call)->GetNextSlip(call.userContext, kind, conditions, 3, 3, 1, rows));
  return FirstSlipId(rows);
}

int32_t GetLastSlipDate(const OrderCall& call, int16_t kind) {
  const int32_t last = GetLastSlipId(call, kind);
  if (last == -1)
    return -1;
  // The id 0 (no slip of the kind) finds no row.
  const ado::RecordsetPtr rows = HeadersWith(call, kind, "NJuchID", last);
  if (rows->IsEOF())
    return -1;
  rows->MoveFirst();
  return nuvtools::LongValue(*rows, "NJuchYmd1");
}

bool SlipNumberTaken(const OrderCall& call, int16_t kind, int32_t number) {
  return !HeadersWith(call, kind, "NJuchDenno", number)->IsEOF();
}

}  // namespace nuvnjucregist::read
