#include "server/sales/regist/NDfRegistApprovalStock.h"

#include "platform/com/Variant.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/NuvBase.h"
#include "server/framework/StepFailure.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistStockBalance.h"

namespace nuvndfregist::regist {
namespace {

using framework::CNuvBase;

constexpr int16_t kOn = -1;
constexpr int16_t kOff = 0;

ado::Recordset& Require(ado::Recordset* rows) {
  if (rows == nullptr)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return *rows;
}

bool Contains(ado::Recordset& rows, std::string_view column, int32_t id) {
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    if (LongValue(rows, column) == id)
      return true;
  }
  return false;
}

ado::RecordsetPtr EmptyLineLayout(const RegistCall& call) {
  ado::RecordsetPtr layout;
  if (com::FAILED(nuvschema::MakeEmptyRecordset("NDfID", layout)) || !layout)
    framework::RaiseStep(call.errorText, NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);
  return layout;
}

// Without linked rows the slip's own lines go: the given switch on the side of the approval
// where the slip counts as it is, its opposite on the other.
com::HRESULT Unlinked(const RegistCall& call, int16_t slipKind, ado::Recordset& header,
                      ado::Recordset& details, int16_t slipState, std::string_view programClass,
                      int16_t vendorType, int16_t stockSwitch, bool afterStep) {
  const bool same = afterStep == (slipState == 1);
  const int16_t applied = same ? stockSwitch : (stockSwitch == kOn ? kOff : kOn);
  return UpdateStockBalance(call, slipKind, header, details, programClass, vendorType, applied);
}

}  // namespace

com::HRESULT UpdateStockForOrderLines(const RegistCall& call, int16_t slipKind,
                                      ado::Recordset* header, ado::Recordset* details,
                                      ado::Recordset* orderHeader, ado::Recordset* orderLines,
                                      int16_t slipState, std::string_view programClass,
                                      int16_t vendorType, int16_t stockSwitch, bool afterStep) {
  ado::Recordset& slip = Require(header);
  ado::Recordset& lines = Require(details);
  const int16_t side = afterStep ? kOn : kOff;
  if (orderHeader == nullptr || !HasAnyRow(*orderHeader) || orderLines == nullptr ||
      !HasAnyRow(*orderLines))
    return Unlinked(call, slipKind, slip, lines, slipState, programClass, vendorType, stockSwitch,
                    afterStep);
  if (side == stockSwitch)
    return UpdateStockBalance(call, slipKind, slip, lines, programClass, vendorType, side);

  // Each linked line counts in its order line's warehouse.
  const ado::RecordsetPtr copies = EmptyLineLayout(call);
  if (HasAnyRow(lines)) {
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
      CNuvBase::CopyRecord(*copies, lines, true);
      if (Contains(*orderLines, "NJucdID", LongValue(lines, "NDfNJucdID"))) {
        copies->SetValue("NDfNEmsSoOldID", orderLines->GetValue("NJucdNEmsSoOldID"));
        copies->Update();
      }
    }
    lines.MoveFirst();
  }
  return UpdateStockBalance(call, slipKind, slip, *copies, programClass, vendorType, side);
}

com::HRESULT UpdateStockForShipmentLines(const RegistCall& call, int16_t slipKind,
                                         ado::Recordset* header, ado::Recordset* details,
                                         ado::Recordset* /*shipmentHeader*/,
                                         ado::Recordset* /*shipmentLines*/, int16_t /*slipState*/,
                                         std::string_view programClass, int16_t vendorType,
                                         int16_t stockSwitch, bool /*afterStep*/) {
  // The stock component leaves out the lines that invoice the shipment, whose goods the shipment
  // took out of stock: the slip's other lines go with the given switch, and the header's
  // condition class decides, on each side of the approval, whether they count.
  return UpdateStockBalance(call, slipKind, Require(header), Require(details), programClass,
                            vendorType, stockSwitch);
}

}  // namespace nuvndfregist::regist
