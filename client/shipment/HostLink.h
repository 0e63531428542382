// What the shipment form says to the host frame and keeps of it: the host value the host gave
// the screen, the program that handed a slip over (called mode), the context menu of registered
// command names, the result record for the calling program and the notice that the screen may
// be closed now.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "client/slipkit/FormTypes.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Types.h"

namespace j9460 {

class HostLink {
 public:
  // The program id the screen answers with.
  static constexpr char16_t kProgramId[] = u"J9460";
  // A caller's program id fills at most 15 characters of its 16.
  static constexpr size_t kMaxCallerLength = 15;

  // `host` gives the host's frame at the time of each call (null while there is none).
  explicit HostLink(std::function<ui::CWnd*()> host) : host_(std::move(host)) {}

  void SetHostValue(int32_t value) { hostValue_ = value; }
  int32_t hostValue() const { return hostValue_; }

  // Takes the caller of a handed-over slip; false, keeping the last caller, when the record is
  // missing or its program id does not fit (a longer text is never cut into another program's
  // id).
  bool TakeCaller(const ui::HostCallerRecord* record);
  const std::u16string& caller() const { return caller_; }
  int32_t callerValue() const { return callerValue_; }

  // The slip screens' context menu at `screenPoint`; the host's answer is returned.
  ui::LRESULT ShowContextMenu(const ui::CPoint& screenPoint) const;
  // The result record of a registration or deletion for the calling program. `values` must
  // stay alive while the host reads the record.
  void FillResult(ui::HostSlipRecord& record, const int32_t (&values)[2]) const;
  // Sends the result (ids lParam then wParam) to the host.
  void SendResult(ui::WPARAM wParam, ui::LPARAM lParam) const;
  // Posts "the screen may be closed now" with the host value.
  void PostMayClose();
  // Whether the screen asked to be closed since the last call (its input then needs no
  // question); the answer is taken.
  bool TakeClosingItself() { return std::exchange(closingItself_, false); }

 private:
  std::function<ui::CWnd*()> host_;
  int32_t hostValue_ = 0;
  bool closingItself_ = false;
  std::u16string caller_;
  int32_t callerValue_ = 0;
};

}  // namespace j9460
