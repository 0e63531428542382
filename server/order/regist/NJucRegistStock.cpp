/*
 * Turns the lines of a purchase order made from an estimate into corrections of the arrangement
 * figures and sends them to the stock balance component. UpdateArrangement does this at once for a
 * single slip. GatherArrangement instead sums the same figures into a map that
 * ApplyArrangementSums sends later, so a run of slips needs one correction per direction, product
 * and warehouse. Both ways share the test for slips that move nothing, the walk over the lines and
 * the row buffer StockCorrections.
 */
#include "server/order/regist/NJucRegistStock.h"

#include <optional>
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

// The arrangement figure of a purchase order line made from an estimate: the estimate's second
// quantity less what is ordered (and, on a delete, less what was already issued); a close takes
// the whole ordered quantity back.
com::Currency ArrangementQuantity(const StockChange& change, const ado::Recordset& line) {
  const com::Currency ordered = AmountValue(line, "NJucdSuryo");
  // A close and its withdrawal give the same negative figure; only the direction handed to the
  // component tells them apart.
  if (change.operation == StockOperation::Close)
    return com::Currency() - ordered;
  // With NJucdSuryo2 10, NJucdSuryo 4 and NJucdHaraiRuikei 1, an insert or either side of an
  // update gives 6, a delete 5 and a close -4.
  const com::Currency rest = nuvtools::CurrencySubtract(AmountValue(line, "NJucdSuryo2"), ordered);
  if (change.direction == StockDirection::Apply || change.operation == StockOperation::Update)
    return rest;
  return nuvtools::CurrencySubtract(rest, AmountValue(line, "NJucdHaraiRuikei"));
}

}  // namespace

StockCorrections::StockCorrections(const OrderCall& call)
    : deltas_(call.Create<components::IStockBalanceDelta>(components::kClsidStockBalanceComponent)),
      corrections_(EmptyLayout(call, "NZmsNSmsmOldID")) {}

StockCorrections::~StockCorrections() = default;

// Only buffers a row; nothing reaches the component before Apply. Rows of the same product and
// warehouse are not merged here.
void StockCorrections::Add(int32_t productOldId, int32_t warehouseOldId, com::Currency arrangement,
                           com::Currency ordered) {
  corrections_->AddNew();
  corrections_->SetValue("NZmsNSmsmOldID", com::Variant(productOldId));
  corrections_->SetValue("NZmsNEmsSoOldID", com::Variant(warehouseOldId));
  corrections_->SetValue("NZmsZai2", com::Variant(arrangement));
  corrections_->SetValue("NZmsHzan2", com::Variant(ordered));
  corrections_->Update();
}

// One direction holds for all buffered rows, so corrections of different directions need separate
// objects. The rows stay buffered afterwards: a second call would send them again.
com::HRESULT StockCorrections::Apply(int16_t direction) {
  com::HRESULT hr = com::S_OK;
  // The component takes one correction at a time, at the recordset's current row.
  if (corrections_->RecordCount() > 0) {
    for (corrections_->MoveFirst(); !corrections_->IsEOF(); corrections_->MoveNext()) {
      hr = deltas_->ApplyDelta(corrections_.get(), 0, direction);
      // Stops at the first failure; corrections already sent are left to the transaction's
      // rollback.
      framework::CheckComResult(hr);
    }
  }
  return hr;
}

namespace {

// Whether the slip moves arrangement figures: a purchase order made from an estimate.
bool MovesArrangement(const StockChange& change, const ado::Recordset& header) {
  return change.slipKind == kPurchaseOrderSlip && nuvtools::LongValue(header, "NJuchNMithID") != 0;
}

// Calls `correction(product, warehouse, arrangement, ordered)` for each line of the slip.
template <class Correction>
void ForEachCorrection(const StockChange& change, ado::Recordset& lines, Correction&& correction) {
  // Leaves `lines` past its last row, so a caller that reads it afterwards must position it again.
  if (lines.RecordCount() > 0) {
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
      correction(nuvtools::LongValue(lines, "NJucdNSmsmOldID"),
                 nuvtools::LongValue(lines, "NJucdNEmsSoOldID"), ArrangementQuantity(change, lines),
                 AmountValue(lines, "NJucdSuryo"));
    }
  }
}

void AddChecked(com::Currency& sum, com::Currency amount) {
  if (com::FAILED(com::Currency::Add(sum, amount, sum)))
    throw framework::ComFailure(com::DISP_E_OVERFLOW, std::nullopt);
}

}  // namespace

com::HRESULT UpdateArrangement(const OrderCall& call, const StockChange& change,
                               ado::Recordset& header, ado::Recordset& lines) {
  // Tested before the component is created, so a slip that moves nothing does not depend on it.
  if (!MovesArrangement(change, header))
    return com::S_OK;
  StockCorrections corrections(call);
  ForEachCorrection(
      change, lines,
      [&](int32_t product, int32_t warehouse, com::Currency arrangement, com::Currency ordered) {
        corrections.Add(product, warehouse, arrangement, ordered);
      });
  return corrections.Apply(static_cast<int16_t>(change.direction));
}

void GatherArrangement(const StockChange& change, ado::Recordset& header, ado::Recordset& lines,
                       ArrangementSums& sums) {
  if (!MovesArrangement(change, header))
    return;
  ForEachCorrection(
      change, lines,
      [&](int32_t product, int32_t warehouse, com::Currency arrangement, com::Currency ordered) {
        // A place met for the first time starts from zero; two lines of one place with arrangement
        // 6 and 3 end as 9. An overflow can leave `sums` partly updated, which is why
        // StockRun::Add passes a map of its own.
        auto& [arranged, orderedSum] =
            sums[{static_cast<int16_t>(change.direction), product, warehouse}];
        AddChecked(arranged, arrangement);
        AddChecked(orderedSum, ordered);
      });
}

com::HRESULT ApplyArrangementSums(const OrderCall& call, const ArrangementSums& sums) {
  com::HRESULT hr = com::S_OK;
  std::optional<int16_t> direction;
  std::optional<StockCorrections> corrections;
  for (const auto& [place, figures] : sums) {
    const auto& [placeDirection, product, warehouse] = place;
    // The map sorts by direction first, so each direction is one unbroken group and gets one
    // batch. The empty optional differs from any value, so the first entry opens a batch too.
    if (direction != placeDirection) {
      // The finished batch must be sent before emplace, which destroys its rows.
      if (corrections)
        hr = corrections->Apply(*direction);
      corrections.emplace(call);
      direction = placeDirection;
    }
    corrections->Add(product, warehouse, figures.first, figures.second);
  }
  // The last group has no later entry to trigger its sending. With empty `sums` no component is
  // created and the answer is S_OK.
  if (corrections)
    hr = corrections->Apply(*direction);
  return hr;
}

}  // namespace nuvnjucregist::regist
