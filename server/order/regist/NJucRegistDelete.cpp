#include "server/order/regist/NJucRegistDelete.h"

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ErrorText.h"
#include "server/framework/OrderBacklog.h"
#include "server/framework/PJManager.h"
#include "server/framework/StepMessages.h"
#include "server/order/common/OrderCall.h"
#include "server/order/regist/NJucRegistLinkedSlips.h"
#include "server/order/regist/NJucRegistMasterChecks.h"
#include "server/order/regist/NJucRegistRowWrites.h"
#include "server/order/regist/NJucRegistStock.h"

namespace nuvnjucregist::regist {
namespace {

constexpr int kListedNumbers = 10;

// Refuses the delete with `text` and up to ten numbers of `referring` (column `number`) when it
// holds a row.
void RefuseListing(const OrderCall& call, ado::Recordset& referring, std::string_view number,
                   std::string text) {
  if (referring.IsBOF() && referring.IsEOF())
    return;
  int listed = 0;
  for (referring.MoveFirst(); !referring.IsEOF(); referring.MoveNext()) {
    if (listed == kListedNumbers) {
      text += "…";
      break;
    }
    text += (listed == 0 ? "" : ",") + std::to_string(LongValue(referring, number));
    ++listed;
  }
  framework::RaiseStep(call.errorText, NJUCREG_E_RSCOUNT, text);
}

// A slip whose lines live sales or purchase slips (or, for an order received, shipment slips)
// still take over cannot go: their deletes give the order back what they took, and their links
// would name lines that are gone. The refusal lists up to ten of their numbers: the unreflected
// slips first, then the reflected ones, then the shipments.
void RefuseWhileReferred(const OrderCall& call, bool orderReceived, int32_t slipId) {
  RefuseListing(call, *SlipsMadeFrom(call, orderReceived, slipId, 0), "NDfhDenno",
                orderReceived
                    ? "未反映売上伝票で参照されている受注伝票の削除はできません。\n売上伝票番号"
                    : "未反映仕入伝票で参照されている発注伝票の削除はできません。\n仕入伝票番号");
  RefuseListing(call, *SlipsMadeFrom(call, orderReceived, slipId, 1), "NDfhDenno",
                orderReceived
                    ? "売上伝票で参照されている受注伝票の削除はできません。\n売上伝票番号"
                    : "仕入伝票で参照されている発注伝票の削除はできません。\n仕入伝票番号");
  if (orderReceived) {
    RefuseListing(call, *ShipmentsMadeFrom(call, slipId), "NSykhDenno",
                  "販売出荷伝票で参照されている受注伝票の削除はできません。\n販売出荷伝票番号");
  }
}

// The stored header, read to be deleted.
ado::RecordsetPtr StoredHeader(const OrderCall& call, components::ITableQueryFactory& tables,
                               const DeleteRequest& request, int16_t kind) {
  return framework::ComponentQuery::Rows(tables, database::kTableNJuch)
      .Equal("NJuchID", com::Variant(request.slipId))
      .Equal("NJuchDkbn", com::Variant(kind))
      .Open(call.userContext, 3, 3, 3);
}

// Refuses the delete of a header that is gone, approved or closed (unless the caller says to
// ignore that).
void RefuseUndeletable(const OrderCall& call, ado::Recordset& header,
                       const DeleteRequest& request) {
  if (header.IsEOF())
    framework::RaiseStep(call.errorText, NJUCREG_E_HEAD_INFO, framework::kSlipDeletedMessage);
  if (LongValue(header, "NJuchCheckDate") != 0 && !request.ignoreApproval)
    framework::RaiseStep(call.errorText, NJUCREG_E_HEAD_INFO, framework::kSlipApprovedMessage);
  if (LongValue(header, "NJuchCloseDate") != 0 && !request.ignoreClose)
    framework::RaiseStep(call.errorText, NJUCREG_E_HEAD_INFO,
                         "取消済みの伝票のため削除、修正はできません。");
}

struct DeletedSlip {
  int16_t kind = 0;
  bool orderReceived = false;
  bool closed = false;
  bool linkedPurchase = false;  // a purchase order made from an estimate
};

// Deletes the header and every line; each goods line is left holding, as its quantity, what the
// stock table still counts of it: only what was not taken over yet.
void DeleteRows(const OrderCall& call, const DeletedSlip& slip, int32_t slipId,
                ado::Recordset& lines) {
  const auto writer =
      call.Create<components::IRecordWriter>(components::kClsidOrderSlipTableComponent);
  const ado::RecordsetPtr headerKey = EmptyLayout(call, nuvschema::MakeNJuchRecordset);
  const ado::RecordsetPtr lineKey = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  headerKey->AddNew();
  headerKey->SetValue("NJuchID", com::Variant(slipId));
  headerKey->Update();
  framework::CheckComResult(
      writer->DeleteRecords(call.userContext, database::kTableNJuch, headerKey.get()));
  lineKey->AddNew();
  lineKey->SetValue("NJucdID", com::Variant(int32_t{0}));
  lineKey->Update();
  if (lines.RecordCount() < 1)
    return;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    lineKey->MoveFirst();
    lineKey->SetValue("NJucdID", com::Variant(LongValue(lines, "NJucdID")));
    lineKey->Update();
    framework::CheckComResult(
        writer->DeleteRecords(call.userContext, database::kTableNJucd, lineKey.get()));
    if (ShortValue(lines, "NJucdMkbn") != 0)
      continue;
    com::Currency taken = AmountValue(lines, "NJucdRuikei");
    if (slip.orderReceived)
      taken = nuvtools::CurrencyAdd(AmountValue(lines, "NJucdHaraiRuikei"), taken);
    if (ShortValue(lines, "NJucdSumiFlg") != 1 && taken == com::Currency())
      continue;
    if (slip.closed && slip.linkedPurchase)
      continue;
    lines.SetValue("NJucdSuryo", com::Variant(nuvtools::CurrencySubtract(
                                     AmountValue(lines, "NJucdSuryo"), taken)));
    lines.Update();
  }
}

// A closed purchase order made from an estimate still holds, in the stock balance, what its goods
// lines had not received; that goes with it.
void CorrectClosedPurchaseStock(const OrderCall& call, ado::Recordset& lines) {
  StockCorrections corrections(call);
  if (lines.RecordCount() > 0) {
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
      const com::Currency rest = nuvtools::CurrencySubtract(AmountValue(lines, "NJucdSuryo2"),
                                                            AmountValue(lines, "NJucdHaraiRuikei"));
      if (ShortValue(lines, "NJucdMkbn") != 0 || rest == com::Currency())
        continue;
      const int32_t product = LongValue(lines, "NJucdNSmsmOldID");
      corrections.Add(product, LongValue(lines, "NJucdNEmsSoOldID"), rest, com::Currency());
    }
  }
  corrections.Apply(0);
}

}  // namespace

void DeleteSlip(const OrderCall& call, const DeleteRequest& request) {
  const bool kind86 = request.slipKind == kPurchaseOrder2;
  DeletedSlip slip;
  slip.kind = kind86 ? kPurchaseOrderSlip : request.slipKind;
  slip.orderReceived = slip.kind == kOrderReceivedSlip;
  const auto check = call.Create<components::IPreWriteCheck>(components::kClsidPreWriteCheck);
  framework::CheckComResult(check->Check(call.userContext));
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);

  // The header is read to be deleted before the slips made from the order are looked for: every
  // road that makes such a slip reads the order's header to rewrite it too, so one made meanwhile
  // has either committed by the time the look is made, or waits until the delete ends and finds
  // the order gone. Looked for first, a slip committed between the look and the delete's first
  // lock would be missed where writers run side by side (PostgreSQL).
  const ado::RecordsetPtr header = StoredHeader(call, *tables, request, slip.kind);
  RefuseWhileReferred(call, slip.orderReceived, request.slipId);
  RefuseUndeletable(call, *header, request);
  slip.closed = LongValue(*header, "NJuchCloseDate") != 0;
  slip.linkedPurchase = slip.kind == kPurchaseOrderSlip && LongValue(*header, "NJuchNMithID") != 0;
  const ado::RecordsetPtr lines = framework::ComponentQuery::Rows(*tables, database::kTableNJucd)
                                      .Equal("NJucdDkbn", com::Variant(slip.kind))
                                      .Equal("NJucdNHedID", com::Variant(request.slipId))
                                      .SortBy("NJucdEda")
                                      .Open(call.userContext, 3, 3, 3);
  framework::CPJManager projects;
  LoadSlipProjects(call, projects, *header, *lines);
  if (!CheckMasters(call, projects, *header, *lines, kind86)) {
    framework::RaiseStep(call.errorText, NJUCREG_E_MST_NOT_EXIST_DEL,
                         framework::kDeleteMasterMissingMessage);
  }

  // What the order still held open leaves the backlog with it.
  framework::OrderBacklog backlog(call.userContext, call.errorText, NJUCREG_E_CREATE_IF);
  backlog.Read(request.slipId);
  DeleteRows(call, slip, request.slipId, *lines);
  backlog.Move(request.slipId, request.programClass, request.vendorType);
  ForgetOrderImages(call, request.slipId);
  header->MoveFirst();
  if (!slip.closed) {
    UpdateArrangement(call,
                      {slip.kind, request.programClass, request.vendorType, StockDirection::Revert,
                       StockOperation::InsertOrDelete},
                      *header, *lines);
  } else if (slip.linkedPurchase) {
    CorrectClosedPurchaseStock(call, *lines);
  }
}

}  // namespace nuvnjucregist::regist
