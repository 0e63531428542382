/*
 * Turns what the order screen asks about stored slips into calls on the registration front, a COM
 * component, and keeps no state between them. The caller's slip kind and program id go in as
 * arguments, and Check raises a failed HRESULT before an answer is read. Answers come back in two
 * forms: variants holding recordsets, which are packed into a FetchedSlip, or a bare dispatch
 * pointer, which FirstRowOf adopts and places on its first row. Insert answers the id and update
 * time that a later Approve takes.
 */
#include "client/order/OrderServer.h"

#include "client/common/ComCheck.h"
#include "client/order/ScreenMode.h"

#include "client/slipkit/Components.h"
#include "client/slipkit/FetchedSlip.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/SafeArray.h"
#include "server/order/NJucRegistWrapInterface.h"

namespace j5240 {
namespace {

// COM's true is -1, all bits set, not 1; Insert and Approve pass this value for their flags.
constexpr int16_t kTrue = -1;

com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> Front() {
  return slipkit::CreateComponent<nuvnjucregist::INUVONJucRegistWrap>(
      nuvnjucregist::kClsidNUVONJucRegistWrap);
}

using nuvclient::Check;

// The rows a call answered (the answer adopted), on their first row; null when there are none.
ado::RecordsetPtr FirstRowOf(com::IDispatch* answer) {
  // Attach takes over the reference the call handed out without adding one, so it is released
  // exactly once. The caller must not release `answer` or use it again.
  ado::RecordsetPtr rows =
      ado::Recordset::FromVariant(com::Variant(com::ComPtr<com::IDispatch>::Attach(answer)));
  // The count is tested first because MoveFirst on an empty recordset is an error in ADO; no rows
  // is an ordinary answer here, which the callers receive as null.
  if (!rows || rows->RecordCount() == 0)
    return nullptr;
  rows->MoveFirst();
  return rows;
}

}  // namespace

OrderCaller CallerOf(const ScreenMode& mode) {
  return OrderCaller{mode.slipKind, mode.programIdUtf8()};
}

FetchedSlip OrderServer::Fetch(const OrderCaller& caller, int32_t id) {
  com::Variant rights, status, header, detail;
  Check(Front()->GetNDenpyo(id, caller.slipKind, &rights, &status, &header, &detail));
  // A word the front left Empty becomes 0, so the caller sees no difference between a missing
  // rights or status word and a stored 0.
  return FetchedSlip{rights.IsEmpty() ? 0 : rights.ToI4(), status.IsEmpty() ? 0 : status.ToI4(),
                     ado::Recordset::FromVariant(header), ado::Recordset::FromVariant(detail)};
}

int32_t OrderServer::LastId(const OrderCaller& caller) {
  int32_t id = 0;
  Check(Front()->GetNJuchLastID(caller.slipKind, &id));
  return id;
}

int32_t OrderServer::NeighbourId(const OrderCaller& caller, bool previous,
                                 ado::Recordset& condition) {
  int32_t id = 0;
  // The front is held in a local because either branch may use it; just one of the two calls is
  // made.
  auto front = Front();
  Check(previous ? front->GetNJuchPrevID(caller.slipKind, &condition, &id)
                 : front->GetNJuchNextID(caller.slipKind, &condition, &id));
  return id;
}

FetchedSlip OrderServer::LatestMasters(const SlipRecordsets& sent) {
  com::Variant header, detail;
  // The recordsets are lent to the front as raw pointers, so `sent` keeps ownership and must
  // outlive the call. The call answers no rights or status, hence the two zeros in the result.
  Check(Front()->GetLatestNJucMst(sent.header.get(), sent.detail.get(), &header, &detail));
  return FetchedSlip{0, 0, ado::Recordset::FromVariant(header),
                     ado::Recordset::FromVariant(detail)};
}

// The front builds from the estimate alone (no slip kind, no program): the caller is taken only
// to keep the shape of the other calls.
FetchedSlip OrderServer::FromEstimate(const OrderCaller& /*caller*/, int16_t estimateKind,
                                      int32_t number, ado::Recordset& header, bool& refused) {
  com::Variant built, lines;
  // The code is kept because S_FALSE counts as success: it passes Check, and only the comparison
  // below tells a refusal from a slip that was built. `refused` is left unset when Check throws.
  const com::HRESULT hr = Front()->GetNJucNMit(estimateKind, number, &header, &built, &lines);
  Check(hr);
  refused = hr == com::S_FALSE;
  return FetchedSlip{0, 0, ado::Recordset::FromVariant(built), ado::Recordset::FromVariant(lines)};
}

ado::RecordsetPtr OrderServer::ProductRow(const OrderCaller& caller, ado::Recordset& condition,
                                          int32_t date) {
  // Starts null, so a call that succeeds without setting an answer hands FirstRowOf a null pointer
  // and not an undefined one.
  com::IDispatch* answer = nullptr;
  Check(Front()->GetNJucdNSmsm(caller.slipKind, &condition, date, &answer));
  return FirstRowOf(answer);
}

ado::RecordsetPtr OrderServer::PartyRow(const OrderCaller& caller, int32_t partnerId,
                                        int32_t date) {
  com::IDispatch* answer = nullptr;
  Check(Front()->GetNJuchNTmsm(caller.slipKind, partnerId, 0, 0, date, &answer));
  return FirstRowOf(answer);
}

void OrderServer::Delete(const OrderCaller& caller, int32_t id) {
  Check(Front()->DeleteNDenpyo3(id, caller.slipKind, caller.programId, OrderRecordsets::kVendorType,
                                "", 0, 0));
}

bool OrderServer::LinesDeletable(const OrderCaller& caller, std::span<const int32_t> ids) {
  // The front takes the ids as a COM array of 32-bit integers, filled in the order of `ids`: ids
  // 12, 0, 15 land at indexes 0, 1, 2.
  com::SafeArray array(com::VT_I4, static_cast<uint32_t>(ids.size()));
  for (size_t i = 0; i < ids.size(); ++i)
    array.set(static_cast<int32_t>(i), com::Variant(ids[i]));
  int16_t answer = 0;
  Check(Front()->IsDeleteMeisai(caller.slipKind, &array, &answer));
  // Compared with 0 and not with 1, since a COM true arrives as -1.
  return answer != 0;
}

InsertedSlip OrderServer::Insert(const OrderCaller& caller, const SlipRecordsets& slip,
                                 bool updateJournalNumber) {
  com::IDispatch* answer = nullptr;
  // The journal number flag is cast to int16_t in its false case so that both branches of the
  // conditional have the same type as kTrue.
  Check(Front()->InsertNDenpyo(caller.slipKind, slip.header.get(), slip.detail.get(),
                               updateJournalNumber ? kTrue : int16_t{0}, caller.programId,
                               OrderRecordsets::kVendorType, "", &answer));
  const ado::RecordsetPtr row = FirstRowOf(answer);
  // Without a row there is no id or number to return, so this is raised as an error although the
  // call itself succeeded. A caller that catches it cannot conclude that nothing was stored.
  if (!row)
    throw com::ComError(com::E_POINTER);
  return InsertedSlip{row->GetValue("NJuchID").ToI4(), row->GetValue("NJuchDenno").ToI4(),
                      row->GetValue("NJuchConditionClass").ToI2(),
                      row->GetValue("NJuchUpdateTime")};
}

void OrderServer::Update(const OrderCaller& caller, int32_t id, const SlipRecordsets& slip) {
  Check(Front()->UpdateNDenpyo(id, caller.slipKind, slip.header.get(), slip.detail.get(),
                               caller.programId, OrderRecordsets::kVendorType, ""));
}

com::HRESULT OrderServer::Approve(const OrderCaller& caller, int32_t id,
                                  const com::Variant& updateTime, const std::string& userId,
                                  bool approve) {
  // The success code is returned and not dropped, because a code other than S_OK also passes
  // Check; the caller has to compare it to know that the approval was done.
  const com::HRESULT hr = Front()->ApproveDenpyo("", caller.slipKind, approve ? kTrue : int16_t{0},
                                                 id, updateTime, userId);
  Check(hr);
  return hr;
}

bool OrderServer::NumberTaken(const OrderCaller& caller, int32_t number) {
  com::Variant taken;
  Check(Front()->CheckHanyoDenno(caller.slipKind, number, &taken));
  // An Empty answer counts as not taken and is tested first, so ToI4 is asked only of a variant
  // that holds something.
  return !taken.IsEmpty() && taken.ToI4() != 0;
}

int32_t OrderServer::DrawNumber(const OrderCaller& caller) {
  int32_t number = 0;
  Check(Front()->GetNDenno(caller.slipKind, com::VARIANT_TRUE, &number));
  return number;
}

int32_t OrderServer::LastSlipDate(const OrderCaller& caller) {
  // The preset -1 is what the caller gets when the front succeeds without writing a date.
  int32_t date = -1;
  Check(Front()->GetNJuchLastYmd(caller.slipKind, &date));
  return date;
}

}  // namespace j5240
