// The record locks a slip screen takes through the record lock component: a stored slip it
// edits, a slip it takes over, each held under the screen's program id and the machine's name
// until the screen lets it go. The component is created for each call and released after it, as
// every outside component of a screen is.
//
// Results: a lock held by another process is an answer (`locked` false), never an error; a
// component that cannot be created fails as com::ComError(E_FAIL), and a failing call as the
// component's com::ComError with its error information.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace slipkit {

struct LockAnswer {
  bool locked = false;
  // The lock's number when locked; else the number the component answered for the holder.
  int32_t number = 0;
};

class RecordLocks {
 public:
  RecordLocks(std::string programId, std::string computerName)
      : programId_(std::move(programId)), computerName_(std::move(computerName)) {}

  // Locks row `id` of `table` ("NDfh", "NJuch", "NSykh" ...) for this screen.
  LockAnswer Lock(std::string_view table, int32_t id) const;
  // Releases lock `number`; nothing for 0.
  void Unlock(int32_t number) const;

  const std::string& computerName() const { return computerName_; }

  // This machine's name as a screen's locks carry it: at most 15 characters, "" when it cannot
  // be read.
  static std::string ScreenComputerName();

 private:
  std::string programId_;
  std::string computerName_;
};

}  // namespace slipkit
