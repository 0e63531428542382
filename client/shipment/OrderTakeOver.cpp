/*
 * Builds a shipment slip from an order or estimate in stages that can each refuse. TakeOverOrder
 * checks the source, sends the current header to the shipment server, locks the order, reads the
 * answer into a separate block and only then overwrites the working slip. The approval flag and
 * the order lock id belong to the caller and are changed through references, so failures pass
 * through one lambda that restores them and releases a lock just taken.
 */
#include "client/shipment/OrderTakeOver.h"

#include <memory>
#include <string>

#include "client/shipment/ServerCalls.h"
#include "client/shipment/SlipRecordsets.h"
#include "client/shipment/TaxRates.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/FetchedSlip.h"
#include "client/slipkit/RecordLocks.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/EstimateInterfaces.h"
#include "platform/tools/NumericValues.h"

namespace j9460 {
namespace {

// This code also lies in the range IsShipmentServerRefusal accepts, so it has to be tested first
// or an unreflected source would be reported as a plain refusal.
constexpr com::HRESULT kHeaderInfoRefusal = com::MakeHResult(0x80040203);
constexpr int32_t kServerRefused = 1;

bool IsShipmentServerRefusal(com::HRESULT hr) {
  // Compares all but the lowest byte: 0x80040203 masks to 0x80040200 and is a refusal, while
  // 0x80004005 masks to 0x80004000 and counts as a server error.
  return (static_cast<uint32_t>(hr) & 0xFFFFFF00u) == 0x80040200u;
}

ado::RecordsetPtr EstimateHeader(int32_t estimateId) {
  auto reader =
      slipkit::CreateComponent<components::IEstimateReader>(components::kClsidEstimateReader);
  com::Variant rights, status, header, details;
  com::ThrowIfFailedWithInfo(reader->GetEstimate(
      estimateId, components::IEstimateReader::kEstimateKind, &rights, &status, &header, &details));
  // A header without a recordset is raised as an error, so callers may use the result without a
  // null test; an unknown estimate is told by its record count.
  ado::RecordsetPtr rows = ado::Recordset::FromVariant(header);
  if (!rows)
    throw com::ComError(com::E_POINTER);
  return rows;
}

bool IsApproved(const ado::Recordset& order) {
  return nuvtools::LongValue(order, "NJuchCheckDate") > 0 &&
         !order.GetValue("NJuchCheckUserID").ToText().empty();
}

}  // namespace

bool OrderTakeOver::CheckOrderApproval(int32_t orderId) {
  if (orderId <= 0)
    return false;
  try {
    const OrderSlipAnswer order = fronts::OrderSlip(orderId);
    if (order.header->RecordCount() == 0)
      return false;
    order.header->MoveFirst();
    return IsApproved(*order.header);
  } catch (const com::ComError&) {
    return false;
  }
}

// Reads the source again from the server, so its state is current and not the one seen when it was
// chosen. COM errors pass to TakeOverOrder.
OrderTakeOver::Result OrderTakeOver::CheckSource(int16_t kind) {
  const ShipmentSlipHeader& header = context_.slip.header();
  if (kind == kEstimateKind) {
    const ado::RecordsetPtr estimate = EstimateHeader(header.NSykhNMithID);
    if (estimate->RecordCount() == 0)
      return kNothingToBuild;
    estimate->MoveFirst();
    if (nuvtools::ShortValue(*estimate, "NMithConditionClass") == 0)
      return kEstimateUnreflected;
    if (nuvtools::ShortValue(*estimate, "NMithKamoku") != 0)
      return kEstimateNotShipped;
    return kTakenOver;
  }
  const OrderSlipAnswer order = fronts::OrderSlip(header.NSykhNJuchID);
  if (order.header->RecordCount() == 0)
    return kNothingToBuild;
  order.header->MoveFirst();
  if (nuvtools::ShortValue(*order.header, "NJuchConditionClass") == 0)
    return kOrderUnreflected;
  // The flag is raised here but never cleared, and well before the takeover is certain, which is
  // why a refusal has to restore it.
  if (IsApproved(*order.header))
    context_.orderApproved = true;
  return kTakenOver;
}

OrderTakeOver::Result OrderTakeOver::TakeOverOrder(int16_t kind) {
  const bool sourceKindIsEstimate = kind == kEstimateKind;
  // Any kind but 90 becomes 80, so the check and the server call agree on the source.
  const int16_t sourceKind = sourceKindIsEstimate ? kEstimateKind : kOrderReceivedKind;
  // What a refusal puts back.
  const bool approvedBefore = context_.orderApproved;
  const int32_t lockBefore = context_.orderLockId;
  const slipkit::RecordLocks locks(kProgramClass, slipkit::RecordLocks::ScreenComputerName());
  int32_t newLock = 0;
  // The way out for each failure. newLock is 0 until this call has locked an order, so a lock held
  // from before is not released here. A failed unlock only warns and keeps the original result.
  const auto refuse = [&](Result result) {
    context_.orderApproved = approvedBefore;
    context_.orderLockId = lockBefore;
    if (newLock != 0) {
      try {
        locks.Unlock(newLock);
      } catch (const com::ComError&) {
        context_.showWarning(kUnlockFailedMessage);
      }
    }
    return result;
  };
  try {
    if (const Result checked = CheckSource(sourceKind); checked != kTakenOver)
      return refuse(checked);
    const ado::RecordsetPtr base = SlipRecordsets::EmptyHeader();
    SlipRecordsets::WriteHeaderRs(*base, context_.slip.header(), context_.markDefault);
    base->MoveFirst();
    BuiltSlip built;
    try {
      // Has its own try because errors of this call are sorted into refusals and server failures;
      // those raised elsewhere all end as kServerError.
      built = fronts::TakeOver(sourceKind, *base);
    } catch (const com::ComError& error) {
      if (error.hr() == kHeaderInfoRefusal)
        return refuse(sourceKindIsEstimate ? kEstimateUnreflected : kOrderUnreflected);
      return refuse(IsShipmentServerRefusal(error.hr()) ? kRefused : kServerError);
    }
    if (!built.header || built.header->RecordCount() == 0)
      return refuse(kNothingToBuild);
    built.header->MoveFirst();
    if (nuvtools::LongValue(*built.header, "NSykhResult") == kServerRefused)
      return refuse(kRefused);

    // Only an order is locked, under the id in the header the server built. An estimate leaves
    // newLock at 0.
    if (!sourceKindIsEstimate) {
      const slipkit::LockAnswer lock =
          locks.Lock("NJuch", nuvtools::LongValue(*built.header, "NSykhNJuchID"));
      if (!lock.locked)
        return refuse(kOrderLocked);
      newLock = lock.number;
    }
    // The new slip is read whole before it replaces the one on screen.
    auto block = std::make_unique<ShipmentSlipBlock>();
    context_.slip.InitSlip(block.get());
    context_.taxRates.FillTaxLineRates(*block);
    SlipRecordsets::LoadHeaderRecordset(*built.header, block->header);
    if (built.lines)
      SlipRecordsets::LoadDetailRecordset(*built.lines, context_.taxRates, *block);

    // The previous order is let go only after the new slip was read in full; until then a refusal
    // can still return to it.
    if (newLock != 0 && lockBefore != 0) {
      try {
        locks.Unlock(lockBefore);
      } catch (const com::ComError&) {
        context_.showWarning(kUnlockFailedMessage);
      }
    }
    if (newLock != 0)
      context_.orderLockId = newLock;
    // The used lines are counted from the new content, and the slip is saved last so that the
    // saved copy matches what was taken over.
    context_.slip.working() = *block;
    context_.slip.RecountUsedLines();
    context_.slip.SaveSlip();
    return kTakenOver;
  } catch (const UnloadableSlip&) {
    return refuse(kServerError);
  } catch (const com::ComError&) {
    return refuse(kServerError);
  } catch (const std::exception&) {
    return refuse(kServerError);
  }
}

}  // namespace j9460
