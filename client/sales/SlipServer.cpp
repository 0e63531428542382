/*
 * Sends each request to the sales slip front in the same steps: make the front, run the call
 * through Check, then turn the loose Variant or IDispatch answer into a plain value, struct or
 * recordset. Answers are read only after Check has passed, so a failed call leaves by exception
 * with no half-filled result. RequireRows guards the answers that must be a recordset, while
 * HolderLock and LatestMasters put up with a lacking one. No state is kept between calls.
 */
#include "client/sales/SlipServer.h"

#include "client/common/ComCheck.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipRecordsets.h"
#include "client/slipkit/Components.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Text.h"
#include "platform/database/SchemaCatalogue.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace j6360 {
namespace {

com::ComPtr<nuvndfregist::INUVONDfRegistWrap> CreateFront() {
  return slipkit::CreateComponent<nuvndfregist::INUVONDfRegistWrap>(
      nuvndfregist::kClsidNUVONDfRegistWrap);
}

// Turns a lacking recordset into an E_POINTER error, so callers can use the result without a null
// test. A recordset with no rows still passes, and callers that need a row test RecordCount
// themselves.
ado::RecordsetPtr RequireRows(const com::Variant& value) {
  ado::RecordsetPtr rows = ado::Recordset::FromVariant(value);
  if (!rows)
    throw com::ComError(com::E_POINTER);
  return rows;
}

// The holder's lock number from the lock information of a refused lock, 0 when none is given.
int32_t HolderLock(const com::Variant& info) {
  ado::RecordsetPtr rows = ado::Recordset::FromVariant(info);
  if (!rows || rows->FieldIndex("RlockID") < 0 || rows->RecordCount() == 0)
    return 0;
  rows->MoveFirst();
  return rows->GetValue("RlockID").ToI4();
}

}  // namespace

FetchedSlip SlipServer::Fetch(int32_t oldId, int32_t id) {
  com::Variant rights, status, journal, header, detail;
  nuvclient::Check(CreateFront()->GetNDenpyo(oldId, id, kSalesDataKind, &rights, &status, &journal,
                                             &header, &detail));
  // The inner braces fill the slipkit::FetchedSlip base in its member order; journal belongs to
  // the derived struct and so follows outside them.
  return FetchedSlip{{rights.ToI4(), status.ToI4(), RequireRows(header), RequireRows(detail)},
                     journal.ToI4()};
}

int32_t SlipServer::LastOldId() {
  int32_t oldId = 0;
  nuvclient::Check(CreateFront()->GetNDfhLastOldID(kSalesDataKind, &oldId));
  return oldId;
}

int32_t SlipServer::LastSlipDate() {
  int32_t date = -1;
  nuvclient::Check(CreateFront()->GetNDfhLastYmd(kSalesDataKind, &date));
  return date;
}

FetchedSlip SlipServer::LatestMasters(const SalesSlip& slip) {
  ado::RecordsetPtr header = SlipRecordsets::EmptyHeader();
  // The refresh reads the lines in the layout the server answers lines in.
  ado::RecordsetPtr detail = database::SchemaCatalogue::Instance().EmptyRecordset("NDfID");
  SlipRecordsets::WriteHeaderRs(*header, slip.header);
  SlipRecordsets::WriteCurrentDetailRs(*detail, slip, 0, SalesSlip::kLines);
  SlipRecordsets::WriteCurrentTaxLineRs(*detail, slip, 0, SalesSlip::kTaxLines);
  com::Variant latestHeader, latestDetail;
  nuvclient::Check(
      CreateFront()->GetLatestNDfMst(header.get(), detail.get(), &latestHeader, &latestDetail));
  FetchedSlip latest;
  latest.header = RequireRows(latestHeader);
  // A lacking header is an error, but lacking lines become an empty recordset, so the caller need
  // not test either member for null.
  latest.detail = ado::Recordset::FromVariant(latestDetail);
  if (!latest.detail)
    latest.detail = SlipRecordsets::EmptyDetail();
  return latest;
}

ado::RecordsetPtr SlipServer::Customer(int32_t customerOldId, int16_t employeeSelector,
                                       int16_t departmentSelector, int32_t date) {
  com::IDispatch* answer = nullptr;
  nuvclient::Check(CreateFront()->GetNDfhNTmsm(kSalesDataKind, customerOldId, employeeSelector,
                                               departmentSelector, date, &answer));
  // Attach takes over the reference the call handed out without adding another, so it is released
  // once with the pointer.
  return RequireRows(com::Variant(com::ComPtr<com::IDispatch>::Attach(answer)));
}

ProductLookup SlipServer::Product(int32_t productOldId, const SalesSlipHeader& header) {
  ado::RecordsetPtr instruction =
      database::SchemaCatalogue::Instance().EmptyRecordset("NSmsmOldID");
  instruction->AddNew();
  const auto set = [&](std::string_view name, const com::Variant& value) {
    // Names the layout does not hold are skipped silently, so a misspelt name here raises nothing.
    if (instruction->FieldIndex(name) >= 0)
      instruction->SetValue(name, value);
  };
  set("NSmsmOldID", com::Variant(productOldId));
  set("NSetCode", com::Variant(int32_t{0}));
  set("NDfhYmd1", com::Variant(header.NDfhYmd1));
  set("NDfhYmd3", com::Variant(header.NDfhYmd3));
  set("NDfhTax", com::Variant(header.NDfhTax));
  set("NDfhLink1OldID", com::Variant(header.NDfhLink1OldID));
  set("Kan", com::Variant(header.NDfhNTmsmKan));
  set("Hoho", com::Variant(header.NDfhHoho));
  instruction->Update();
  com::IDispatch* answer = nullptr;
  nuvclient::Check(
      CreateFront()->GetNDfNSmsm(kSalesDataKind, instruction.get(), header.NDfhYmd1, &answer));
  ado::RecordsetPtr rows = RequireRows(com::Variant(com::ComPtr<com::IDispatch>::Attach(answer)));
  ProductLookup product;
  // The struct starts with result 0, which means usable, so the refusal has to be set before the
  // early return; an answer without rows comes back as 100.
  product.result = 100;
  if (rows->RecordCount() == 0)
    return product;
  rows->MoveFirst();
  const auto value = [&](std::string_view name) {
    if (rows->FieldIndex(name) < 0)
      return com::Variant();
    com::Variant v = rows->GetValue(name);
    // NULL and a lacking field both become an empty Variant, so the conversions below do not meet
    // a database NULL.
    return v.IsNull() ? com::Variant() : v;
  };
  product.result = value("NSmsmResult").ToI4();
  if (product.result != 0)
    return product;
  product.code = com::text::ToUtf16(value("NSmsmScd").ToText());
  product.cost = value("NSmsmGen").ToCy();
  product.stockClass = value("NSmsmZkbn").ToI2();
  product.komi = value("NSmsmKomi").ToI2();
  product.komi2 = value("NSmsmKomi2").ToI2();
  product.taxKind = value("NSmsmTax").ToI2();
  product.reducedTaxHan = value("NSmsmReducedTaxHan").ToI2();
  product.reducedTaxShi = value("NSmsmReducedTaxShi").ToI2();
  return product;
}

// Makes the same request as Product, but with an instruction the caller has filled, and hands the
// rows back unread. Null means an answer without rows; an answer that is no recordset raises
// E_POINTER.
ado::RecordsetPtr SlipServer::ProductAnswer(ado::Recordset& instruction, int32_t date) {
  com::IDispatch* answer = nullptr;
  nuvclient::Check(CreateFront()->GetNDfNSmsm(kSalesDataKind, &instruction, date, &answer));
  ado::RecordsetPtr rows = RequireRows(com::Variant(com::ComPtr<com::IDispatch>::Attach(answer)));
  if (rows->RecordCount() == 0)
    return {};
  return rows;
}

// Unlike ProductAnswer, an answer without rows is returned as an empty recordset, not as null, so
// test RecordCount before reading.
ado::RecordsetPtr SlipServer::DispPrices(int32_t customerOldId, int32_t productOldId) {
  com::IDispatch* answer = nullptr;
  nuvclient::Check(
      CreateFront()->GetNDfDispPrice(kSalesDataKind, customerOldId, productOldId, &answer));
  return RequireRows(com::Variant(com::ComPtr<com::IDispatch>::Attach(answer)));
}

SlipLocks SlipServer::Lock(int32_t orderId, int32_t slipId, int32_t journalId, int32_t journalId2,
                           const std::string& computerName) {
  com::Variant orderInfo, slipInfo, orderLock, slipLock, slipLock2, locked;
  nuvclient::Check(CreateFront()->LockNDfRecord2(orderId, slipId, journalId, journalId2, kProgramId,
                                                 computerName, &orderInfo, &slipInfo, &orderLock,
                                                 &slipLock, &slipLock2, &locked));
  SlipLocks locks;
  locks.code = locked.ToI4();
  // On these answers order, slip and slip2 stay 0 and the holders are read instead. With code 2, a
  // slipInfo row whose RlockID is 57 and no orderInfo, heldSlip is 57 and heldOrder 0. Other codes
  // go on to the lock numbers.
  if (locks.code == 1 || locks.code == 2 || locks.code == 3) {
    locks.heldOrder = HolderLock(orderInfo);
    locks.heldSlip = HolderLock(slipInfo);
    return locks;
  }
  locks.order = orderLock.ToI4();
  locks.slip = slipLock.ToI4();
  locks.slip2 = slipLock2.ToI4();
  return locks;
}

int32_t SlipServer::NeighbourOldId(bool previous, ado::Recordset& condition) {
  int32_t oldId = 0;
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front = CreateFront();
  nuvclient::Check(previous ? front->GetNDfhPrevOldID(kSalesDataKind, &condition, &oldId)
                            : front->GetNDfhNextOldID(kSalesDataKind, &condition, &oldId));
  return oldId;
}

// Of the header only NDfhID and NDfhConditionClass are sent; its other fields have no bearing on
// the request.
void SlipServer::Delete(const SalesSlipHeader& header, const std::string& computerName) {
  constexpr int16_t kLogical = -1;
  nuvclient::Check(CreateFront()->DeleteNDenpyo2(header.NDfhID, 0, kSalesDataKind,
                                                 header.NDfhConditionClass, computerName,
                                                 kProgramId, 999, "", kLogical));
}

bool SlipServer::SlipNumberTaken(int16_t denku, int32_t denno) {
  com::Variant taken;
  nuvclient::Check(CreateFront()->CheckDenno(kSalesDataKind, denku, denno, &taken));
  // Only the answer 1 means taken; other values count as free.
  return taken.ToI4() == 1;
}

}  // namespace j6360
