#include "server/framework/OrderBacklog.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/SlipKinds.h"

namespace framework {
namespace {

ado::RecordsetPtr Layout(com::HRESULT (*make)(ado::RecordsetPtr&)) {
  ado::RecordsetPtr rows;
  CheckComResult(make(rows));
  if (!rows)
    throw ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

}  // namespace

OrderBacklog::OrderBacklog(const std::string& userContext, ErrorText& errorText,
                           com::HRESULT refusal)
    : userContext_(userContext), errorText_(errorText), refusal_(refusal) {}

void OrderBacklog::Read(int32_t orderId) {
  before_ = ReadCounted(orderId);
}

OrderBacklog::Reading OrderBacklog::ReadCounted(int32_t orderId) const {
  Reading reading;
  if (orderId == 0)
    return reading;
  const auto tables = CreateComponent<components::ITableQueryFactory>(
      components::kClsidOrderSlipTableComponent, errorText_, refusal_);
  const ado::RecordsetPtr header = ComponentQuery::Rows(*tables, database::kTableNJuch)
                                       .Equal("NJuchID", com::Variant(orderId))
                                       .Open(userContext_, 3, 3, 3);
  if (header->IsBOF() && header->IsEOF())
    return reading;
  header->MoveFirst();
  reading.kind = nuvtools::ShortValue(*header, "NJuchDkbn");
  if (nuvtools::ShortValue(*header, "NJuchConditionClass") != 1 ||
      nuvtools::LongValue(*header, "NJuchCloseDate") != 0)
    return reading;
  const ado::RecordsetPtr lines = ComponentQuery::Rows(*tables, database::kTableNJucd)
                                      .Equal("NJucdNHedID", com::Variant(orderId))
                                      .Open(userContext_, 3, 3, 3);
  if (lines->IsBOF() && lines->IsEOF())
    return reading;
  for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext()) {
    const int32_t product = nuvtools::LongValue(*lines, "NJucdNSmsmOldID");
    if (nuvtools::ShortValue(*lines, "NJucdMkbn") != 0 || product == 0 ||
        nuvtools::ShortValue(*lines, "NJucdSumiFlg") != 0)
      continue;
    com::Currency open =
        nuvtools::AmountValue(*lines, "NJucdSuryo") - nuvtools::AmountValue(*lines, "NJucdRuikei");
    if (reading.kind == kOrderReceivedSlip)
      open -= nuvtools::AmountValue(*lines, "NJucdHaraiRuikei");
    reading.open[{product, nuvtools::LongValue(*lines, "NJucdNEmsSoOldID")}] += open;
  }
  return reading;
}

com::HRESULT OrderBacklog::Move(int32_t orderId, std::string_view programClass,
                                int16_t vendorType) {
  Reading after = ReadCounted(orderId);
  const int16_t kind = after.kind != 0 ? after.kind : before_.kind;
  Counted moved = after.open;
  for (const auto& [place, open] : before_.open)
    moved[place] -= open;
  before_ = std::move(after);
  if (kind != kOrderReceivedSlip && kind != kPurchaseOrderSlip)
    return com::S_OK;

  // The difference as a reflected slip of the order's kind, one goods line per place it moved.
  const ado::RecordsetPtr header = Layout(nuvschema::MakeNJuchRecordset);
  header->AddNew();
  header->SetValue("NJuchDkbn", com::Variant(kind));
  header->SetValue("NJuchConditionClass", com::Variant(int16_t{1}));
  header->Update();
  const ado::RecordsetPtr lines = Layout(nuvschema::MakeNJucdRecordset);
  for (const auto& [place, quantity] : moved) {
    if (quantity == com::Currency())
      continue;
    lines->AddNew();
    lines->SetValue("NJucdMkbn", com::Variant(int16_t{0}));
    lines->SetValue("NJucdNSmsmOldID", com::Variant(place.first));
    lines->SetValue("NJucdNEmsSoOldID", com::Variant(place.second));
    lines->SetValue("NJucdSuryo", com::Variant(quantity));
    lines->Update();
  }
  if (lines->RecordCount() == 0)
    return com::S_OK;
  const auto stock = CreateComponent<components::IStockBalanceSlip>(
      components::kClsidStockBalanceComponent, errorText_, refusal_);
  header->MoveFirst();
  lines->MoveFirst();
  const com::HRESULT hr = stock->ApplySlip(kind, header.get(), lines.get(), -1,
                                           std::string(programClass), vendorType, std::string());
  CheckComResult(hr);
  return hr;
}

}  // namespace framework
