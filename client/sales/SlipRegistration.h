// Registers a slip through the sales slip front: the header and detail recordsets made from a
// private copy of the slip, then a new slip inserted or a registered one updated. Runs on the
// registration worker, which makes its own front.
#pragma once

#include <cstdint>
#include <string>

#include "client/sales/SalesSlipRecords.h"
#include "client/slipkit/OwedApproval.h"
#include "platform/com/HResult.h"

namespace nuvndfregist {
class INUVONDfRegistWrap;
}

namespace j6360 {

// What the server answers for the registered slip.
struct RegisteredSlip {
  int32_t id = 0;         // NDfhID
  int32_t prevId = 0;     // NDfhPrevID
  int16_t condition = 0;  // NDfhConditionClass
  int32_t number = 0;     // NDfhDenno
};

// A slip stored by the server whose approval then failed: it must not be entered again.
class ApprovalFailed : public com::ComError {
 public:
  ApprovalFailed(const com::ComError& cause, RegisteredSlip slip);
  const RegisteredSlip& slip() const { return slip_; }

 private:
  RegisteredSlip slip_;
};

// How a slip is registered.
struct RegistOptions {
  bool approve = false;  // approved as userId once stored
  std::string userId;
  // The slip keeps the number drawn for it: the number series need not move up to it.
  bool keepsDrawnNumber = false;
};

// The business answer of an arrival-date update: 0 done, else the server's refusal.
struct ArrivalDateResult {
  int32_t hresult = 0;
  std::string message;
};

class SlipRegistration {
 public:
  // A slip with NDfhID 0 is inserted, any other one updated. Throws com::ComError with the
  // front's description when the server refuses the slip, and ApprovalFailed when the slip was
  // stored but could not be approved.
  static RegisteredSlip Register(const SalesSlip& slip, const std::string& computerName,
                                 const RegistOptions& options = {});
  // The calls a slip stored before its run ended is approved by (slipkit::OwedApproval): its
  // number and approval read back, and Approve in the login user's name.
  static slipkit::ApprovalCalls StoredSlipApproval(const std::string& computerName);
  // Updates the arrival date NDfhYmd3 of a stored slip alone. Throws com::ComError when the
  // call fails; a refusal comes back in the result.
  static ArrivalDateResult UpdateArrivalDate(const SalesSlipHeader& header,
                                             const std::string& computerName);
  // Releases the record locks held for a slip (0 = none held). Throws com::ComError.
  static void UnlockRecords(int32_t orderLock, int32_t slipLock, int32_t slipLock2);

 private:
  // Approves stored slip `slipId` as `userId`, as a slip asked to be approved is once stored.
  // Throws com::ComError with the front's description when it is refused.
  static void Approve(nuvndfregist::INUVONDfRegistWrap& front, int32_t slipId,
                      const std::string& userId, const std::string& computerName);
};

}  // namespace j6360
