#include "server/sales/regist/NDfRegistOffsetSlip.h"

#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/NuvBase.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistHeaderRow.h"
#include "server/sales/regist/NDfRegistHeaderTotals.h"
#include "server/sales/regist/NDfRegistRowWrites.h"

namespace nuvndfregist::regist {
namespace {

// A new row of `target` holding every column of its layout from the source's current row.
void AddCopy(ado::Recordset& target, const ado::Recordset& source) {
  target.AddNew();
  for (int32_t i = 0; i < target.FieldCount(); ++i)
    framework::CNuvBase::CopyField(target, source, target.Field(i).name);
}

// A counter slip without a predecessor: made as on insert, from a copy of the source header
// whose version links are cleared, since the counter slip starts a history of its own.
com::HRESULT NewCounterSlip(const RegistCall& call, int16_t slipKind, ado::Recordset& header,
                            ado::Recordset& details) {
  header.MoveFirst();
  ado::RecordsetPtr source = EmptyLayout(call, nuvschema::MakeNDfhRecordset);
  AddCopy(*source, header);
  source->SetValue("NDfhOldID", com::Variant(int32_t{0}));
  source->SetValue("NDfhPrevID", com::Variant(int32_t{0}));
  source->Update();
  const com::HRESULT result = CreateOffsetSlip(call, slipKind, *source, details);
  source->MoveFirst();
  header.MoveFirst();
  header.SetValue("NDfhNMithID", com::Variant(LongValue(*source, "NDfhNMithID")));
  header.Update();
  return result;
}

// The next version of the counter slip `previousId`: its number and history carried over.
com::HRESULT NextCounterVersion(const RegistCall& call, int16_t slipKind, ado::Recordset& header,
                                ado::Recordset& offsetLine, int32_t previousId) {
  const int16_t counterKind = slipKind == kDepositSlip ? kPaymentSlip : kDepositSlip;
  const bool counterPays = counterKind == kPaymentSlip;
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  const ado::RecordsetPtr previous = framework::ComponentQuery::Rows(*slips, database::kTableNDfh)
                                         .Equal("NDfhID", com::Variant(previousId))
                                         .Equal("NDfhDkbn", com::Variant(counterKind))
                                         .Open(call.userContext, 3, 3, 3);
  // A link to no stored counter slip of the other kind is stale input: the new version must not
  // carry a history it cannot name.
  if (previous->IsEOF())
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kSlipChangedMessage);

  header.MoveFirst();
  ado::RecordsetPtr counter = EmptyLayout(call, nuvschema::MakeNDfhRecordset);
  AddCopy(*counter, header);
  counter->SetValue("NDfhDkbn", com::Variant(counterKind));
  if (counterPays)
    counter->SetValue("NDfhKamoku", offsetLine.GetValue("NDfKo"));
  counter->SetValue("NDfhDenno", com::Variant(LongValue(*previous, "NDfhDenno")));
  counter->SetValue("NDfhPrevID", com::Variant(LongValue(*previous, "NDfhID")));
  counter->SetValue("NDfhOldID", com::Variant(LongValue(*previous, "NDfhOldID")));
  counter->SetValue("NDfhLink1OldID", com::Variant(LongValue(offsetLine, "NDfLink1OldID")));
  counter->SetValue("NDfhNMithID", com::Variant(int32_t{0}));
  SetCounterPartnerTax(call, counterPays, *counter);
  counter->Update();

  ado::RecordsetPtr line = EmptyLayout(call, nuvschema::MakeNDfRecordset);
  AddCopy(*line, offsetLine);
  SetCounterLine(*line, counterKind, counterPays, header);
  line->Update();
  // The counter slip's totals are its one line's, not the copied header's.
  SetHeaderTotals(call, *counter, *line);

  counter->MoveFirst();
  int32_t counterId = 0;
  framework::CheckComResult(writer->InsertRecords(call.userContext, database::kTableNDfh,
                                                  counter.get(), 0, 1, &counterId));
  counter->MoveFirst();
  counter->SetValue("NDfhID", com::Variant(counterId));
  counter->Update();
  for (line->MoveFirst(); !line->IsEOF(); line->MoveNext()) {
    line->SetValue("NDfNHedID", com::Variant(counterId));
    line->SetValue("NDfDfID", com::Variant(int32_t{0}));
    line->Update();
  }
  InsertDetailRecords(call, line.get());

  com::HRESULT result = com::S_OK;
  counter->MoveFirst();
  if (ShortValue(*counter, "NDfhConditionClass") == 1)
    result = UpdateRelatedData(call, counter.get(), -1);
  header.MoveFirst();
  header.SetValue("NDfhNMithID", com::Variant(counterId));
  header.Update();
  return result;
}

}  // namespace

com::HRESULT UpdateOffsetSlip(const RegistCall& call, int16_t slipKind, ado::Recordset& header,
                              ado::Recordset& details) {
  if (slipKind != kPaymentSlip && slipKind != kDepositSlip)
    return com::S_OK;
  header.MoveFirst();
  // A version without an offset line has no counter slip: the one the stored version named was
  // retired with it.
  if (!FindOffsetLine(details)) {
    header.SetValue("NDfhNMithID", com::Variant(int32_t{0}));
    header.Update();
    return com::S_OK;
  }
  header.MoveFirst();
  const int32_t previousId = LongValue(header, "NDfhNMithID");
  if (previousId == 0)
    return NewCounterSlip(call, slipKind, header, details);
  return NextCounterVersion(call, slipKind, header, details, previousId);
}

}  // namespace nuvndfregist::regist
