#include "server/arrangement/write/HanTehaiWriteRoads.h"

#include <memory>
#include <set>
#include <vector>

#include "platform/ado/AppendRow.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/arrangement/HanTehaiWInterface.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/arrangement/common/HanTehaiBase.h"
#include "server/arrangement/common/HanTehaiLayouts.h"
#include "server/arrangement/write/HanTehaiWriteChecks.h"
#include "server/arrangement/write/HanTehaiWriteFigureChecks.h"
#include "server/arrangement/write/HanTehaiWriteHeaderRow.h"
#include "server/arrangement/write/HanTehaiWriteOrders.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/FieldTables.h"
#include "server/framework/ProgramLock.h"
#include "server/framework/ProgramLockStep.h"
#include "server/framework/RecordsetRows.h"
#include "server/order/NuvNJucRegistInterfaces.h"

namespace nuvhantehai::write {
namespace {

using com::Variant;
using nuvtools::AmountValue;
using nuvtools::LongValue;

constexpr char kProgramLockId[] = "P5240T";
// WriteRecordsByTable: hand the new ids back, writer mode 1.
constexpr int32_t kHeaderWriteOptions =
    framework::CBOHanCommon::kWriteReturnIds | framework::CBOHanCommon::kWriteKeepStamp;

using framework::HasRows;

com::HRESULT PreWriteCheck(const ArrangementCall& call) {
  const auto check = call.Create<components::IPreWriteCheck>(components::kClsidPreWriteCheck);
  const com::HRESULT hr = check->Check(call.userContext);
  framework::CheckComResult(hr);
  return hr;
}

// What insert and update do before they read the masters: the recordsets hold rows, the
// pre-write check passes, the kind is the arrangement's, the program lock is held (released
// with `lock` on every way out) and the order date is valid.
void BeginWrite(const ArrangementCall& call, const SlipWrite& slip, framework::CProgramLock& lock) {
  if (slip.header == nullptr || slip.lines == nullptr)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  if (!HasRows(slip.header) || slip.header->RecordCount() != 1 || !HasRows(slip.lines))
    call.Refuse(HANTEHAI_E_RSCOUNT, kTextRecordCount);
  slip.header->MoveFirst();
  CheckFigures(call, *slip.header, *slip.lines);
  PreWriteCheck(call);
  if (slip.kind != kArrangementSlip)
    call.Refuse(HANTEHAI_E_DKBN, kTextSlipKind);
  CheckClientValues(call, *slip.header, *slip.lines);
  // Savers of arrangements and purchase orders hold the lock side by side and wait only for the
  // rows they share; master maintenance, which holds it alone, keeps them all out. A lock that
  // could not be asked for is no master deletion: its own error is the call's.
  if (const auto refused = framework::TakeProgramLock(
          call.base, call.base.identity(), slip.method, lock, kProgramLockId, HANTEHAI_E_PRG_LOCK,
          kTextProgramLock, framework::UnaskedLock::kThrown))
    call.Refuse(HANTEHAI_E_PRG_LOCK, *refused);
  slip.header->MoveFirst();
  if (!call.base.IsValidOrderDate(call, LongValue(*slip.header, "HanTehaiYmd1")))
    call.Refuse(HANTEHAI_E_HEAD_INFO, kTextOrderDate);
}

// The product and warehouse ids of the header, then of every line, into the caches.
void LoadMasters(const ArrangementCall& call, const SlipWrite& slip) {
  std::vector<int32_t> products{LongValue(*slip.header, "HanTehaiNSmsmOldID")};
  std::vector<int32_t> warehouses{LongValue(*slip.header, "HanTehaiNEmsSoOldID")};
  for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
    products.push_back(LongValue(*slip.lines, "HanTehaidNSmsmOldID"));
    warehouses.push_back(LongValue(*slip.lines, "HanTehaidNEmsSoOldID"));
  }
  const int32_t date = LongValue(*slip.header, "HanTehaiYmd1");
  const auto productStore =
      call.Create<components::IMasterQuery>(components::kClsidProductMasterComponent);
  const auto warehouseStore =
      call.Create<components::ITableQueryFactory>(components::kClsidWarehouseMasterComponent);
  call.base.masters().LoadProducts(call, *productStore, products, date);
  call.base.masters().LoadWarehouses(call, *warehouseStore, warehouses, date);
}

// Every line names one of the slip's orders, each once, or none with a required quantity of 0.
void RequireOwnOrders(const ArrangementCall& call, int32_t slipId, ado::Recordset& lines) {
  const std::set<int32_t> own = ReadOrderIds(call, slipId);
  std::set<int32_t> seen;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t orderId = LongValue(lines, "HanTehaidNJuchID");
    const bool none = orderId == 0 && AmountValue(lines, "HanTehaidSuryo2") == com::Currency();
    if (!none && (!own.contains(orderId) || !seen.insert(orderId).second))
      call.Refuse(HANTEHAI_E_DITL_INFO, kTextOrderWriteFailed);
  }
}

}  // namespace

ado::RecordsetPtr InsertSlip(const ArrangementCall& call, const SlipWrite& slip,
                             bool updateJournalNumber) {
  const auto writer =
      call.Create<components::IRecordWriter>(components::kClsidArrangementTableComponent);
  framework::CProgramLock lock;
  BeginWrite(call, slip, lock);
  LoadMasters(call, slip);
  slip.header->MoveFirst();
  if (!CheckHeaderMasters(call, *slip.header))
    call.Refuse(HANTEHAI_E_MST_NOT_EXIST, kTextMasterMissing);
  CheckLines(call, *slip.lines, false);

  // Numbered at the commit where the database allows, the slip's number is written with its
  // purchase orders' notes then, and no other saver waits for the series row meanwhile.
  const auto toNumber = std::make_shared<components::ArrangementToNumber>();
  const HeaderRow built = MakeHeaderRow(
      call,
      {slip.kind, updateJournalNumber, slip.programClass, slip.vendorType, false, 0, toNumber},
      *slip.header);
  const ado::RecordsetPtr target = MakeStoredHeaderRecordset(call);
  Variant ids;
  framework::CBOHanCommon::WriteRecordsByTable(
      call.userContext, database::kTableHanTehai, &framework::GetHanTehaiFieldTable, writer.get(),
      target.get(), built.row.get(), kHeaderWriteOptions, &ids);
  const std::vector<int32_t> newIds = framework::CNuvBase::UnpackLongArray(ids, true);
  if (newIds.empty())
    throw framework::ComFailure(com::E_FAIL, std::nullopt);
  built.row->MoveFirst();
  built.row->SetValue("HanTehaiID", Variant(newIds.front()));
  built.row->Update();
  toNumber->slipId = newIds.front();

  RegisterOrders(call, {slip.programClass, slip.vendorType, slip.identity}, *built.row, *slip.lines,
                 toNumber->orderIds);
  built.row->MoveFirst();
  return built.row;
}

void UpdateSlip(const ArrangementCall& call, int32_t slipId, const SlipWrite& slip) {
  const auto writer =
      call.Create<components::IRecordWriter>(components::kClsidArrangementTableComponent);
  framework::CProgramLock lock;
  BeginWrite(call, slip, lock);
  if (!CheckHeaderMasters(call, *slip.header))
    call.Refuse(HANTEHAI_E_MST_NOT_EXIST, kTextMasterMissing);
  CheckLines(call, *slip.lines, true);
  RequireOwnOrders(call, slipId, *slip.lines);

  slip.header->MoveFirst();
  const HeaderRow built = MakeHeaderRow(
      call, {slip.kind, false, slip.programClass, slip.vendorType, true, slipId}, *slip.header);
  framework::CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableHanTehai,
                                            &framework::GetHanTehaiFieldTable, writer.get(),
                                            built.stored.get(), built.row.get());
  // The orders take the header as it now stands.
  const ado::RecordsetPtr header = ReadStoredHeader(call, slipId);
  RewriteOrders(call, {slip.programClass, slip.vendorType, slip.identity}, *header, *slip.lines,
                built.dateChanged);
}

com::HRESULT DeleteSlip(const ArrangementCall& call, int32_t slipId, const SlipWrite& slip,
                        bool ignoreApproval) {
  const auto server =
      call.Create<nuvnjucregist::INUVONJucRegist>(nuvnjucregist::kClsidNUVONJucRegist);
  const auto writer =
      call.Create<components::IRecordWriter>(components::kClsidArrangementTableComponent);
  // The slip is read to be deleted before its purchase orders are: an update committed before
  // that read is seen whole (the orders it dropped are not asked for again), and one after it
  // waits for the delete and finds the slip gone.
  const ado::RecordsetPtr stored = ReadStoredHeader(call, slipId);
  if (stored->IsEOF())
    call.Refuse(HANTEHAI_E_RSCOUNT, kTextArrangementMissing);
  if (LongValue(*stored, "HanTehaiCheckDate") != 0 && !ignoreApproval)
    call.Refuse(HANTEHAI_E_HEAD_INFO, kTextAlreadyApproved);
  const std::set<int32_t> orderIds = ReadOrderIds(call, slipId);
  for (const int32_t orderId : orderIds) {
    if (com::FAILED(server->DeleteNDenpyo2(orderId, kArrangementSlip, slip.programClass,
                                           slip.vendorType, slip.identity,
                                           ignoreApproval ? -1 : 0))) {
      com::GetErrorInfo();
      call.Refuse(HANTEHAI_E_DITL_INFO, kTextOrderDeleteFailed);
    }
  }
  const com::HRESULT checked = PreWriteCheck(call);
  const ado::RecordsetPtr key = MakeStoredHeaderRecordset(call);
  ado::AppendRow(*key, {{"HanTehaiID", Variant(slipId)}});
  framework::CheckComResult(
      writer->DeleteRecords(call.userContext, database::kTableHanTehai, key.get()));
  return checked;
}

}  // namespace nuvhantehai::write
