/*
 * Wraps the COM calls of the shipment, arrangement and statement servers so that a test deals in
 * slips, ids and result codes. Inserts and updates hand over the recordsets of a ClientSlip, and
 * the reads turn the returned variants back into one. Approvals and closings also get a reply
 * object, which BusinessCode folds into the code the caller sees. The shipment and arrangement
 * objects are kept in the class between calls, while statement runs share nothing but the
 * database.
 */
#include "BooksFronts.h"

#include <string>
#include <string_view>

#include "host/JobRows.h"
#include "host/ShipmentJob.h"
#include "host/StatementJob.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/statement/NuvNSstMakingInterfaces.h"

namespace books_test {
namespace {

ado::RecordsetPtr Layout(std::string_view name) {
  ado::RecordsetPtr rows;
  EXPECT_EQ(nuvschema::MakeEmptyRecordset(name, rows), com::S_OK) << name;
  return rows;
}

// The main job's conditions of May 2024, for payment statements as their screen (P7420) sends
// them.
ado::RecordsetPtr Conditions(int16_t kind) {
  ado::RecordsetPtr conditions = host::MayBillingConditions();
  if (kind != 2) {
    conditions->MoveFirst();
    conditions->SetValue("SH_Program", Variant("P7420"));
    conditions->Update();
  }
  return conditions;
}

// Either recordset may come back null, which is why ProposeShipment tests both before it moves
// through the header.
ClientSlip FromVariants(const Variant& header, const Variant& lines) {
  return {ado::Recordset::FromVariant(header), ado::Recordset::FromVariant(lines)};
}

}  // namespace

nuvnsykregist::INUVONSykRegistWrap& OtherFronts::Shipments() {
  if (!shipments_) {
    EXPECT_EQ(com::CreateInstance(nuvnsykregist::kProgIdNUVONSykRegistWrap, shipments_), com::S_OK);
  }
  return *shipments_;
}

nuvhantehai::INUVOHanTehaiWrap& OtherFronts::Arrangements() {
  if (!arrangements_) {
    EXPECT_EQ(com::CreateInstance(nuvhantehai::kProgIdNUVOHanTehaiWrap, arrangements_), com::S_OK);
  }
  return *arrangements_;
}

com::HRESULT OtherFronts::ProposeShipment(int32_t order, int32_t number, int32_t partner,
                                          ClientSlip& slip) {
  const ado::RecordsetPtr screen = host::ShipmentScreenHeader(order, number, partner);
  if (!screen)
    return com::E_FAIL;
  Variant refreshed, noLines;
  // The first pass sends no lines and drops the ones it gets back. Its refreshed header alone goes
  // into the second call, so the two calls can't change places.
  com::HRESULT hr = Shipments().GetLatestNSykMst(screen.get(), nullptr, &refreshed, &noLines);
  if (com::FAILED(hr))
    return hr;
  const ado::RecordsetPtr withCustomer = ado::Recordset::FromVariant(refreshed);
  Variant header, lines;
  hr = Shipments().GetNSykNJucNMit(80, withCustomer.get(), &header, &lines);
  if (com::FAILED(hr))
    return hr;
  slip = FromVariants(header, lines);
  // A successful code doesn't prove that there is a slip: the header needs a row before the result
  // in it can be read.
  if (!slip.header || !slip.lines || slip.header->RecordCount() < 1)
    return com::E_FAIL;
  slip.header->MoveFirst();
  // The server reports a refusal in the header while the call itself succeeds, so it is turned
  // into a failure code here. NSykhResult 0 gives S_OK, and 3, for instance, gives E_FAIL.
  return slip.header->GetValue("NSykhResult").ToI4() == 0 ? com::S_OK : com::E_FAIL;
}

com::HRESULT OtherFronts::InsertShipment(const ClientSlip& slip, int32_t& id) {
  com::IDispatch* out = nullptr;
  const com::HRESULT hr = Shipments().InsertNDenpyo(
      kShipmentKind, slip.header.get(), slip.lines.get(), 0, kShipmentProgram, 0, "", &out);
  // The id is written after a failed call too, so a caller tests the returned code before using
  // it.
  id = WrittenId(out, "NSykhID");
  return hr;
}

com::HRESULT OtherFronts::UpdateShipment(int32_t id, const ClientSlip& slip) {
  return Shipments().UpdateNDenpyo(id, kShipmentKind, slip.header.get(), slip.lines.get(),
                                   kShipmentProgram, 0, "");
}

com::HRESULT OtherFronts::DeleteShipment(int32_t id) {
  return Shipments().DeleteNDenpyo(id, kShipmentKind, kShipmentProgram, 0, "", 0, 0);
}

com::HRESULT OtherFronts::ReadShipment(int32_t id, ClientSlip& slip) {
  Variant earliest, rights, state, header, lines;
  const com::HRESULT hr =
      Shipments().GetNDenpyo(id, kShipmentKind, &earliest, &rights, &state, &header, &lines);
  // After a failed read the caller's slip keeps what it held before.
  if (com::SUCCEEDED(hr))
    slip = FromVariants(header, lines);
  return hr;
}

com::HRESULT OtherFronts::ApproveShipment(int32_t id, const Variant& updateTime, bool approve) {
  com::IDispatch* out = nullptr;
  // Flags go out as 16-bit automation booleans, -1 for true and 0 for false: approving sends -1,
  // withdrawing 0.
  const com::HRESULT hr =
      Shipments().ApproveDenpyo("", kShipmentKind, approve ? int16_t{-1} : int16_t{0}, id,
                                updateTime, kClerk, "PC1", kShipmentProgram, 0, &out);
  return BusinessCode(hr, out);
}

com::HRESULT OtherFronts::CloseShipment(int32_t id, const Variant& updateTime, bool cancel,
                                        int32_t date, int32_t disposalPartner) {
  com::IDispatch* out = nullptr;
  Variant disposalHeader;
  // The disposal flag is derived from the partner: cancelling with partner 0 sends the flags -1
  // and 0, and with any other partner -1 and -1. The one date serves both date arguments. The
  // disposal header that comes back is not passed on.
  const com::HRESULT hr = Shipments().CloseDenpyo(
      "", kShipmentKind, cancel ? int16_t{-1} : int16_t{0}, id, date,
      disposalPartner != 0 ? int16_t{-1} : int16_t{0}, disposalPartner, date, 0, updateTime, kClerk,
      "PC1", kShipmentProgram, 0, &disposalHeader, &out);
  return BusinessCode(hr, out);
}

com::HRESULT OtherFronts::InsertArrangement(const ClientSlip& slip, int32_t& id) {
  com::IDispatch* out = nullptr;
  const com::HRESULT hr = Arrangements().InsertDenpyo(
      kArrangementKind, slip.header.get(), slip.lines.get(), 0, kArrangementProgram, 0, "", &out);
  id = WrittenId(out, "HanTehaiID");
  return hr;
}

com::HRESULT OtherFronts::UpdateArrangement(int32_t id, const ClientSlip& slip) {
  return Arrangements().UpdateDenpyo(id, kArrangementKind, slip.header.get(), slip.lines.get(),
                                     kArrangementProgram, 0, "");
}

com::HRESULT OtherFronts::DeleteArrangement(int32_t id) {
  return Arrangements().DeleteDenpyo(id, kArrangementKind, kArrangementProgram, 0, "", 0);
}

com::HRESULT OtherFronts::ReadArrangement(int32_t id, ClientSlip& slip) {
  Variant right, state, header, lines;
  const com::HRESULT hr =
      Arrangements().GetDenpyo(id, kArrangementKind, &right, &state, &header, &lines);
  if (com::SUCCEEDED(hr))
    slip = FromVariants(header, lines);
  return hr;
}

// The caller gives just the id. The purchase orders (kind 85 whose NJuchNMithID is this slip) and
// the update times are read from the database right before the call, so they match what is stored
// at that moment.
com::HRESULT OtherFronts::ApproveArrangement(int32_t id, bool approve) {
  database::Session& session = *database::Database::ThreadSession();
  const ado::RecordsetPtr orders = Layout("NJuch");
  database::Statement query = session.Prepare(
      "SELECT NJuchDkbn, NJuchID, NJuchUpdateTime FROM NJuch WHERE NJuchDkbn = 85 AND "
      "NJuchNMithID = ? ORDER BY NJuchID");
  query.Bind(1, Variant(id));
  while (query.Step()) {
    host::AddRow(*orders, {{"NJuchDkbn", query.Get(0)},
                           {"NJuchID", query.Get(1)},
                           {"NJuchUpdateTime", query.Get(2)}});
  }
  // The rows were appended one after another, so the cursor goes back to the first before the
  // server gets them. A slip without purchase orders sends an empty recordset, not null.
  if (orders->RecordCount() > 0)
    orders->MoveFirst();
  database::Statement stamp =
      session.Prepare("SELECT HanTehaiUpdateTime FROM HanTehai WHERE HanTehaiID = ?");
  stamp.Bind(1, Variant(id));
  // For an id that isn't stored the time is 0.0 and the call is still made, which leaves the
  // answer to the server.
  const Variant time = stamp.Step() ? stamp.Get(0) : Variant(0.0);
  com::IDispatch* out = nullptr;
  const com::HRESULT hr =
      Arrangements().ApproveDenpyo("", kArrangementKind, approve ? int16_t{-1} : int16_t{0}, id,
                                   time, orders.get(), kClerk, "PC1", kArrangementProgram, 0, &out);
  return BusinessCode(hr, out);
}

com::HRESULT OtherFronts::MakeStatements(int16_t kind) {
  com::ComPtr<nuvnsstmaking::INUVONSstMaking> making;
  com::HRESULT hr = com::CreateInstance(nuvnsstmaking::kProgIdNUVONSstMaking, making);
  if (com::FAILED(hr))
    return hr;
  const ado::RecordsetPtr conditions = Conditions(kind);
  // The call needs somewhere to put its count, but the count isn't handed on: callers learn the
  // outcome from the code alone.
  int32_t registered = 0;
  return making->CalcNSstProc(kind, conditions.get(), &registered);
}

com::HRESULT OtherFronts::DeleteStatements(int16_t kind) {
  com::ComPtr<nuvnsstmaking::INUVONSstMaking> making;
  com::HRESULT hr = com::CreateInstance(nuvnsstmaking::kProgIdNUVONSstMaking, making);
  if (com::FAILED(hr))
    return hr;
  const ado::RecordsetPtr conditions = Conditions(kind);
  return making->DeleteNSstProc(kind, conditions.get());
}

}  // namespace books_test
