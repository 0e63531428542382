/*
 * Changes one slip on the server (approval, arrival date or a line's sticky note) under record
 * locks, and asks for the credit-limit answer without them. Change, SetArrivalDate and SetNote
 * each hand their server call as a lambda to UnderLocks, which locks, runs it, unlocks and turns
 * the result row into an ApprovalAnswer. A record in use is an ordinary answer with inUse set,
 * while a result without rows is thrown as com::ComError.
 */
#include "client/checklist/SlipApproval.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "client/checklist/ChecklistProgram.h"
#include "client/checklist/SlipTransfer.h"
#include "client/common/ComCheck.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/RecordLocks.h"
#include "platform/com/ErrorInfo.h"
#include "platform/database/SchemaCatalogue.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace j6361 {
namespace {

using Front = com::ComPtr<nuvndfregist::INUVONDfRegistWrap>;

constexpr int16_t kSalesKind = 50;

Front CreateFront() {
  return slipkit::CreateComponent<nuvndfregist::INUVONDfRegistWrap>(
      nuvndfregist::kClsidNUVONDfRegistWrap);
}

using nuvclient::Check;

std::string Trimmed(std::string text) {
  constexpr const char* kBlanks = " \t\r\n";
  // For " ok \n" the last non-blank is at 2, so the text is cut to " ok" and then to "ok". With
  // blanks only, npos + 1 wraps to 0 and the text is emptied; the next search gives npos again,
  // which min brings down to the size.
  text.erase(text.find_last_not_of(kBlanks) + 1);
  text.erase(0, std::min(text.size(), text.find_first_not_of(kBlanks)));
  return text;
}

// Attach takes over the reference the server call returned without adding one, so callers must not
// release the pointer themselves.
ado::RecordsetPtr Rows(com::IDispatch* answer) {
  ado::RecordsetPtr rows =
      ado::Recordset::FromVariant(com::Variant(com::ComPtr<com::IDispatch>::Attach(answer)));
  if (!rows)
    throw com::ComError(com::E_POINTER);
  return rows;
}

// The locks of one write: released on every way out of it. A release that fails after a write
// failed is not reported over the write's own error.
class HeldLocks {
 public:
  HeldLocks(const Front& front, const slipkit::RecordLocks& locks) : front_(front), locks_(locks) {}
  HeldLocks(const HeldLocks&) = delete;
  HeldLocks& operator=(const HeldLocks&) = delete;
  ~HeldLocks() {
    try {
      Release();
    } catch (const com::ComError&) {
    }
  }

  // 0 stands for no lock, so a number is filled in only once its lock is held.
  int32_t order = 0, slip = 0, slip2 = 0, shipment = 0;

  void Release() {
    // The numbers are cleared before the unlocking calls, so the destructor finds none left after
    // an explicit Release, even one that threw.
    const int32_t o = std::exchange(order, 0), s = std::exchange(slip, 0),
                  s2 = std::exchange(slip2, 0), sh = std::exchange(shipment, 0);
    if (o != 0 || s != 0 || s2 != 0)
      Check(front_->UnlockNDfRecord2(o, s, s2));
    locks_.Unlock(sh);
  }

 private:
  // Both are references, so their objects must outlive this one; UnderLocks declares them first,
  // and locals are destroyed in reverse order.
  const Front& front_;
  const slipkit::RecordLocks& locks_;
};

}  // namespace

ApprovalAnswer SlipApproval::Change(bool approve, const ChecklistSlipHeader& header) const {
  return UnderLocks(header, kSlipInUseText, [&](const Front& front) {
    com::IDispatch* result = nullptr;
    Check(front->ApproveDenpyo3("", program_.slipKind(), approve ? -1 : 0, header.NDfhID, userId_,
                                computerName_, program_.programIdUtf8(), kVendorType, &result));
    return Rows(result);
  });
}

ApprovalAnswer SlipApproval::SetArrivalDate(const ChecklistSlipHeader& header, int32_t date) const {
  return UnderLocks(header, kArrivalInUseText, [&](const Front& front) {
    com::IDispatch* result = nullptr;
    // The kind is fixed to sales here, where Change passes the program's own, so only sales slips
    // may be handed in.
    Check(front->UpdateArrivalDate(kSalesKind, header.NDfhID, date, computerName_,
                                   program_.programIdUtf8(), kVendorType, "", &result));
    return Rows(result);
  });
}

ApprovalAnswer SlipApproval::SetNote(const ChecklistSlipHeader& header,
                                     const ChecklistSlipLine& line) const {
  return UnderLocks(header, kSlipInUseText, [&](const Front& front) {
    Check(front->UpdateNFusen(header.NDfhID, program_.slipKind(), line.NDfEda,
                              line.NDfFusenFlag != 0 ? 1 : 0, line.NDfFusenString.Utf8(),
                              program_.programIdUtf8(), kVendorType, ""));
    // The note's write answers no business result: done is a row that says so.
    ado::RecordsetPtr done =
        ado::MakeRecordset({{"HResult", ado::adInteger, 4}, {"Message", ado::adVarWChar, 2}});
    std::vector<com::Variant> values = {com::Variant(int32_t{0}), com::Variant(std::string())};
    done->AppendRow(values);
    return done;
  });
}

// The order matters: the order and slip locks, then the shipment's, then the write. When either
// lock is refused, `write` is not called.
ApprovalAnswer SlipApproval::UnderLocks(
    const ChecklistSlipHeader& header, std::string_view inUseText,
    const std::function<ado::RecordsetPtr(const Front&)>& write) const {
  Front front = CreateFront();
  const std::string programId = program_.programIdUtf8();
  slipkit::RecordLocks records(programId, computerName_);
  HeldLocks held(front, records);
  ApprovalAnswer answer;

  com::Variant orderInfo, slipInfo, orderLock, slipLock, slipLock2, locked;
  Check(front->LockNDfRecord2(header.NDfhNJuchID, header.NDfhID, header.NDfhDfhID,
                              header.NDfhDfhID2, programId, computerName_, &orderInfo, &slipInfo,
                              &orderLock, &slipLock, &slipLock2, &locked));
  // The numbers in `held` are still 0 here, so leaving sends no unlock for these records.
  if (locked.ToI4() != 0) {
    answer.inUse = true;
    answer.message = inUseText;
    return answer;
  }
  // From here on, an exception gives the locks back through the destructor of `held`.
  held.order = orderLock.ToI4();
  held.slip = slipLock.ToI4();
  held.slip2 = slipLock2.ToI4();
  if (program_.sales() && header.NDfhNSykhID != 0) {
    const slipkit::LockAnswer shipment = records.Lock("NSykh", header.NDfhNSykhID);
    if (!shipment.locked) {
      // Released explicitly, because a failure in the destructor would be swallowed and here it
      // reaches the caller.
      held.Release();
      answer.inUse = true;
      answer.message = inUseText;
      return answer;
    }
    held.shipment = shipment.number;
  }

  ado::RecordsetPtr rows = write(front);
  held.Release();
  // No row means no verdict, which is an error. A refusal is a row with a non-zero HResult, and
  // its message goes back with accepted false.
  if (rows->RecordCount() == 0)
    throw com::ComError(com::E_FAIL);
  rows->MoveFirst();
  answer.message = Trimmed(rows->GetValue("Message").ToText());
  answer.accepted = rows->GetValue("HResult").ToI4() == 0;
  return answer;
}

// The slip is sent as it stands in memory, its header and lines written into empty recordsets of
// the catalogue. The answer comes back on its first row, for the caller to read.
ado::RecordsetPtr SlipApproval::CreditLimit(ChecklistSlip& slip, std::u16string_view programId) {
  const database::SchemaCatalogue& schema = database::SchemaCatalogue::Instance();
  ado::RecordsetPtr header = schema.EmptyRecordset("NDfhResult");
  ado::RecordsetPtr detail = schema.EmptyRecordset("NDfID");
  if (!header || !detail)
    throw com::ComError(com::E_FAIL);
  WriteHeaderRs(*header, slip, programId);
  WriteDetailRs(*detail, slip, 0, ChecklistSlip::kLines);
  header->MoveFirst();
  // A slip without lines leaves no first row to move to.
  if (detail->RecordCount() > 0)
    detail->MoveFirst();
  com::IDispatch* answer = nullptr;
  // The temporary front lives until the end of the full expression, which covers the call.
  Check(CreateFront()->CheckLimitAmount2(kSalesKind, header.get(), detail.get(), &answer));
  ado::RecordsetPtr rows = Rows(answer);
  if (rows->RecordCount() == 0)
    throw com::ComError(com::E_POINTER);
  rows->MoveFirst();
  return rows;
}

}  // namespace j6361
