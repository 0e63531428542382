// The pending-slip list (IPendingSlipList, ScreenInterfaces.h): the slips of a customer that a
// new slip may still take over, and a list to choose one from.
//
//   kind 1 estimates (NMith) that no order-received slip (80), shipment (25) or sales slip (50)
//          took over;
//   kind 2 order-received slips (NJuch, kind 80) not closed;
//   kind 7 shipment slips (NSykh, kind 25) not cancelled, not deleted and not yet sold (50).
//
// FindSlips with mode 1 finds the slip of a number whatever its state (the list then answers
// -1 for one that is no longer pending); mode 2 finds the customer's pending slips. Values are
// only compared (bound), never part of a query's text.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ScreenInterfaces.h"

namespace components {

class PendingSlipListComponent : public com::Object<PendingSlipListComponent, IPendingSlipList> {
 public:
  static constexpr ComponentInfo kInfo{kClsidPendingSlipList, "PendingSlipList"};

  struct Slip {
    int32_t id = 0;
    int32_t number = 0;
    int32_t date = 0;
    bool pending = true;
  };

  HRESULT FindSlips(const std::string& programId, int32_t kind, int32_t mode, int32_t customerId,
                    int32_t number, int32_t* result) override;
  HRESULT ShowSlipList(WindowHandle owner, WindowHandle anchor, int32_t* selection,
                       int32_t* result) override;

 private:
  std::mutex mutex_;
  int32_t kind_ = 0;  // guarded by mutex_, with found_
  std::vector<Slip> found_;
};

// The slips of `kind` of the customer (0: any), in number order; `number` not 0 keeps that
// slip only. Each says whether it is still pending. Throws ComError E_INVALIDARG for another
// kind.
std::vector<PendingSlipListComponent::Slip> ReadCandidateSlips(int32_t kind, int32_t customerId,
                                                               int32_t number);

}  // namespace components
