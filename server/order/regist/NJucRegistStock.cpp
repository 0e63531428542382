#include "server/order/regist/NJucRegistStock.h"

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ErrorText.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::regist {
namespace {

using nuvtools::AmountValue;

// The arrangement figure of a purchase order line made from an estimate: the estimate's second
// quantity less what is ordered (and, on a delete, less what was already issued); a close takes
// the whole ordered quantity back.
com::Currency ArrangementQuantity(const StockChange& change, const ado::Recordset& line) {
  const com::Currency ordered = AmountValue(line, "NJucdSuryo");
  if (change.operation == StockOperation::Close)
    return com::Currency() - ordered;
  const com::Currency rest = nuvtools::CurrencySubtract(AmountValue(line, "NJucdSuryo2"), ordered);
  if (change.direction == StockDirection::Apply || change.operation == StockOperation::Update)
    return rest;
  return nuvtools::CurrencySubtract(rest, AmountValue(line, "NJucdHaraiRuikei"));
}

}  // namespace

com::HRESULT UpdateArrangement(const OrderCall& call, const StockChange& change,
                               ado::Recordset& header, ado::Recordset& lines) {
  com::HRESULT hr = com::S_OK;
  if (change.slipKind != kPurchaseOrder || nuvtools::LongValue(header, "NJuchNMithID") == 0)
    return hr;
  const int16_t direction = static_cast<int16_t>(change.direction);

  const auto deltas =
      call.Create<components::IStockBalanceDelta>(components::kClsidStockBalanceComponent);
  ado::RecordsetPtr corrections;
  if (com::FAILED(nuvschema::MakeEmptyRecordset("NZmsNSmsmOldID", corrections)) || !corrections)
    framework::RaiseStep(call.errorText, NJUCREG_E_CREATE_SCHEMA,
                         "空スキーマの作成に失敗しました。");
  if (lines.RecordCount() > 0) {
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
      corrections->AddNew();
      corrections->SetValue("NZmsNSmsmOldID",
                            com::Variant(nuvtools::LongValue(lines, "NJucdNSmsmOldID")));
      corrections->SetValue("NZmsNEmsSoOldID",
                            com::Variant(nuvtools::LongValue(lines, "NJucdNEmsSoOldID")));
      corrections->SetValue("NZmsZai2", com::Variant(ArrangementQuantity(change, lines)));
      corrections->SetValue("NZmsHzan2", com::Variant(AmountValue(lines, "NJucdSuryo")));
      corrections->Update();
    }
  }
  // The component takes one correction at a time, at the recordset's current row.
  if (corrections->RecordCount() > 0) {
    for (corrections->MoveFirst(); !corrections->IsEOF(); corrections->MoveNext()) {
      hr = deltas->ApplyDelta(corrections.get(), 0, direction);
      framework::CheckComResult(hr);
    }
  }
  return hr;
}

}  // namespace nuvnjucregist::regist
