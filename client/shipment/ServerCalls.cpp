/*
 * Wraps each server method the shipment screen uses in a plain function that takes and returns C++
 * values and recordsets. A call creates its front, passes the result through Check, which throws
 * on failure, and then converts the answer. Answers come back either as a raw IDispatch pointer,
 * which goes through Adopt, or as variants read by FromVariant. Where a caller cannot go on
 * without the rows, Required turns a missing answer into an error.
 */
#include "client/shipment/ServerCalls.h"

#include "client/common/ComCheck.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/FetchedSlip.h"
#include "client/slipkit/RecordLocks.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"
#include "server/order/NJucRegistWrapInterface.h"
#include "server/sales/NDfRegistWrapInterface.h"
#include "server/shipment/NSykRegistWrapInterface.h"

namespace j9460::fronts {
namespace {

using nuvnsykregist::INUVONSykRegistWrap;

constexpr int16_t kShipment = 25;
// COM's VARIANT_BOOL writes true as -1, not 1, so answers are compared with zero and not with 1.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;
// The identity the screen sends: none, the servers take the caller from the platform.
constexpr char kNoIdentity[] = "";

// Callers use the returned pointer as a temporary: it lives to the end of their statement, so the
// front is still there while Check runs and is released afterwards, also when Check throws.
com::ComPtr<INUVONSykRegistWrap> Front() {
  return slipkit::CreateComponent<INUVONSykRegistWrap>(nuvnsykregist::kClsidNUVONSykRegistWrap);
}

using nuvclient::Check;

// Attach takes over the reference the server handed out without adding one, so the raw pointer
// must not be released or adopted a second time. A null answer becomes a null recordset, and the
// caller decides whether that is an error.
ado::RecordsetPtr Adopt(com::IDispatch* answer) {
  if (answer == nullptr)
    return {};
  return ado::Recordset::FromVariant(com::Variant{com::ComPtr<com::IDispatch>::Attach(answer)});
}

// Lets a function promise a recordset that is not null; without it a missing answer would surface
// later as a null dereference.
ado::RecordsetPtr Required(ado::RecordsetPtr rows) {
  if (!rows)
    throw com::ComError(com::E_POINTER);
  return rows;
}

}  // namespace

ado::RecordsetPtr InsertSlip(ado::Recordset& header, ado::Recordset& lines, bool numberTyped) {
  com::IDispatch* answer = nullptr;
  Check(Front()->InsertNDenpyo(kShipment, &header, &lines, numberTyped ? kTrue : kFalse,
                               kProgramClass, kVendorType, kNoIdentity, &answer));
  return Adopt(answer);
}

void UpdateSlip(int32_t slipId, ado::Recordset& header, ado::Recordset& lines) {
  Check(Front()->UpdateNDenpyo(slipId, kShipment, &header, &lines, kProgramClass, kVendorType,
                               kNoIdentity));
}

void DeleteSlip(int32_t slipId) {
  Check(Front()->DeleteNDenpyo(slipId, kShipment, kProgramClass, kVendorType, kNoIdentity, kFalse,
                               kFalse));
}

void UpdateStickyNote(int32_t slipId, int16_t lineNumber, int16_t flag, const std::string& text) {
  Check(Front()->UpdateNFusen(slipId, kShipment, lineNumber, flag, text, kProgramClass, kVendorType,
                              kNoIdentity));
}

int32_t TakeSlipNumber() {
  int32_t number = 0;
  Check(Front()->GetNDenno(kShipment, kTrue, &number));
  return number;
}

bool SlipNumberTaken(int32_t number) {
  com::Variant answer;
  Check(Front()->CheckHanyoDenno(kShipment, number, &answer));
  // An empty answer counts as "not taken", the same as 0.
  return !answer.IsEmpty() && answer.ToI4() != 0;
}

LoadedSlip LoadSlip(int32_t slipId) {
  com::Variant minimum, rights, state, header, lines;
  Check(Front()->GetNDenpyo(slipId, kShipment, &minimum, &rights, &state, &header, &lines));
  LoadedSlip slip;
  slip.minimumSalesDate = nuvtools::LongValue(minimum);
  slip.rights = nuvtools::LongValue(rights);
  slip.state = nuvtools::LongValue(state);
  // A slip without a header is an error, but the lines may come back null and must be tested
  // before use.
  slip.header = Required(ado::Recordset::FromVariant(header));
  slip.lines = ado::Recordset::FromVariant(lines);
  return slip;
}

ado::RecordsetPtr CustomerOf(int32_t customerId, int16_t staff, int16_t department, int32_t date) {
  com::IDispatch* answer = nullptr;
  Check(Front()->GetNSykhNTmsm(kShipment, customerId, staff, department, date, &answer));
  return Adopt(answer);
}

ado::RecordsetPtr ProductsOf(ado::Recordset& instruction, int32_t date) {
  com::IDispatch* answer = nullptr;
  Check(Front()->GetNSykdNSmsm(kShipment, &instruction, date, &answer));
  return Adopt(answer);
}

int32_t LastSlipId() {
  int32_t id = 0;
  Check(Front()->GetNSykhLastID(kShipment, &id));
  return id;
}

int32_t PrevSlipId(ado::Recordset& condition) {
  // Starts at 0, the value callers read as "no such slip".
  int32_t id = 0;
  Check(Front()->GetNSykhPrevID(kShipment, &condition, &id));
  return id;
}

int32_t NextSlipId(ado::Recordset& condition) {
  int32_t id = 0;
  Check(Front()->GetNSykhNextID(kShipment, &condition, &id));
  return id;
}

ado::RecordsetPtr LastPrices(int32_t customerId, int32_t productId) {
  com::IDispatch* answer = nullptr;
  Check(Front()->GetNSykDispPrice(kShipment, customerId, productId, &answer));
  return Adopt(answer);
}

int32_t LastSlipDate() {
  int32_t date = 0;
  Check(Front()->GetNSykhLastYmd(kShipment, &date));
  return date;
}

ado::RecordsetPtr StockOf(int32_t productId, int32_t warehouseId, int32_t date) {
  com::IDispatch* answer = nullptr;
  Check(Front()->GetNSykDispZaiko(productId, warehouseId, date, &answer));
  return Adopt(answer);
}

BuiltSlip Refresh(ado::Recordset& header, ado::Recordset& lines) {
  com::Variant h, l;
  Check(Front()->GetLatestNSykMst(&header, &lines, &h, &l));
  // As in LoadSlip, the header must be there and the lines need not be.
  return {Required(ado::Recordset::FromVariant(h)), ado::Recordset::FromVariant(l)};
}

BuiltSlip TakeOver(int16_t sourceKind, ado::Recordset& header) {
  com::Variant h, l;
  Check(Front()->GetNSykNJucNMit(sourceKind, &header, &h, &l));
  // Neither part is required here: a null header is the normal sign that there was nothing to
  // build from, so the caller must test it.
  return {ado::Recordset::FromVariant(h), ado::Recordset::FromVariant(l)};
}

bool MayDeleteLines(int32_t orderId, const std::array<int32_t, 200>& ids) {
  // All 200 slots are sent, zeros included, so that each id keeps its line's place: an id of 41
  // for the third line travels as 0, 0, 41, 0 and so on.
  com::SafeArray array(com::VT_I4, static_cast<uint32_t>(ids.size()));
  for (size_t n = 0; n < ids.size(); ++n)
    array.set(static_cast<int32_t>(n), com::Variant(ids[n]));
  int16_t answer = kTrue;
  Check(Front()->IsDeleteMeisai(kShipment, orderId, &array, &answer));
  return answer != 0;
}

ado::RecordsetPtr CheckLimitAmount(ado::Recordset& header, ado::Recordset& lines) {
  com::IDispatch* answer = nullptr;
  Check(Front()->CheckLimitAmount(&header, &lines, &answer));
  // A missing answer throws, so it cannot be mistaken for a result of the limit check.
  return Required(Adopt(answer));
}

void UnlockSlipRecords(int32_t slipLock, int32_t orderLock) {
  const slipkit::RecordLocks locks(kProgramClass, slipkit::RecordLocks::ScreenComputerName());
  locks.Unlock(slipLock);
  locks.Unlock(orderLock);
}

ado::RecordsetPtr TaxRateTable() {
  // The tax rates belong to the sales slip front, so Front() cannot serve here.
  auto front = slipkit::CreateComponent<nuvndfregist::INUVONDfRegistWrap>(
      nuvndfregist::kClsidNUVONDfRegistWrap);
  com::IDispatch* answer = nullptr;
  Check(front->GetNDfNTaxRate(&answer));
  return Required(Adopt(answer));
}

OrderSlipAnswer OrderSlip(int32_t orderId) {
  auto front = slipkit::CreateComponent<nuvnjucregist::INUVONJucRegistWrap>(
      nuvnjucregist::kClsidNUVONJucRegistWrap);
  com::Variant rights, state, header, lines;
  // The order front is asked with the order's kind, 80, where the shipment calls pass 25.
  Check(front->GetNDenpyo(orderId, kOrderReceivedKind, &rights, &state, &header, &lines));
  // Filled by position: rights and state are both integers, so swapping them would compile
  // unnoticed.
  return {nuvtools::LongValue(rights), nuvtools::LongValue(state),
          Required(ado::Recordset::FromVariant(header)), ado::Recordset::FromVariant(lines)};
}

}  // namespace j9460::fronts
